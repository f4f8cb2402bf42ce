/*
 * Queues requests for assets and answers them from Update. The public loaders differ just in the
 * reader that they hand to Load, which wraps path, reader and callbacks into one closure and
 * stamps it with the game time. Update takes out the requests that are due, sorts them by priority
 * and runs their closures. The path is resolved to its variant when the closure runs, not when the
 * request is made, so a variant set in between still counts.
 */
#include "framework/resource/ResourceComponent.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/templates/AssetLibrary.h"

namespace Lumenfall {
namespace {

AssetLibrary& Assets() { return Engine::Current().Assets(); }

bool Exists(const std::string& path) {
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(Assets().FileOf(path), error);
}

std::string ReadBytes(const std::string& path) {
  auto bytes = ReadFile(Assets().FileOf(path));
  if (!bytes) throw std::runtime_error(Assets().FileOf(path) + ": cannot be read");
  return std::move(*bytes);
}

std::string FindFile(const std::string& path) {
  if (!Exists(path)) throw std::runtime_error(Assets().FileOf(path) + ": no such file");
  return Assets().FileOf(path);
}

}  // namespace

void ResourceComponent::SetCurrentVariant(std::string variant) {
  m_variant = std::move(variant);
  // The remembered answers belong to the variant before.
  m_resolved.clear();
}

const std::string& ResourceComponent::Resolve(const std::string& path) {
  // A path stands for itself until a variant of it is found, and the disk is asked once for each
  // path. The reference stays valid until the variant is set again, since a map does not move its
  // elements.
  const auto [resolved, isNew] = m_resolved.try_emplace(path, path);
  if (isNew && !m_variant.empty()) {
    std::filesystem::path variant(path);
    // For the variant "de", "ui/logo.png" has its extension ".png" replaced by "de.png"; the
    // missing dot is put in, which gives "ui/logo.de.png".
    variant.replace_extension(m_variant + variant.extension().string());
    if (Exists(variant)) resolved->second = variant;
  }
  return resolved->second;
}

void ResourceComponent::InitResources(const Tracked* owner, std::function<void()> onComplete) {
  // Loads nothing: the callback just waits its turn in the queue, like a request of default
  // priority.
  m_requests.push_back({owner, kDefaultPriority, GameTime(), std::move(onComplete)});
}

template <class Asset, class Reader>
void ResourceComponent::Load(const Tracked* owner, std::string path, int priority, Loaded<Asset> loaded, Failed failed,
                             Reader read) {
  auto serve = [this, read, path = std::move(path), loaded = std::move(loaded), failed = std::move(failed)] {
    std::optional<Asset> asset;
    try {
      asset = read(Resolve(path));
    } catch (const std::runtime_error& error) {
      if (failed) return failed(error.what());
      return Log::Error("Can not load asset '{}': {}", path, error.what());
    }
    // Outside the try: what the callback throws is not a failed load.
    loaded(*asset);
  };
  m_requests.push_back({owner, priority, GameTime(), std::move(serve)});
}

void ResourceComponent::LoadBytes(const Tracked* owner, std::string path, int priority, Loaded<std::string> loaded,
                                  Failed failed) {
  Load(owner, std::move(path), priority, std::move(loaded), std::move(failed), ReadBytes);
}

void ResourceComponent::LoadTemplate(const Tracked* owner, std::string path, int priority, Loaded<TemplateRef> loaded,
                                     Failed failed) {
  Load(owner, std::move(path), priority, std::move(loaded), std::move(failed),
       [](const std::string& resolved) { return Assets().TemplateAt(resolved); });
}

void ResourceComponent::LoadAtlas(const Tracked* owner, std::string path, int priority,
                                  Loaded<std::shared_ptr<const SpriteAtlas>> loaded, Failed failed) {
  Load(owner, std::move(path), priority, std::move(loaded), std::move(failed),
       [](const std::string& resolved) { return Assets().AtlasAt(resolved); });
}

void ResourceComponent::LoadTexture(const Tracked* owner, std::string path, int priority, Loaded<SpriteRef> loaded,
                                    Failed failed) {
  Load(owner, std::move(path), priority, std::move(loaded), std::move(failed),
       [](const std::string& resolved) { return Assets().TextureAt(resolved); });
}

void ResourceComponent::Locate(const Tracked* owner, std::string path, int priority, Loaded<std::string> located,
                               Failed failed) {
  Load(owner, std::move(path), priority, std::move(located), std::move(failed), FindFile);
}

void ResourceComponent::Update() {
  if (m_requests.empty()) return;
  // The search needs the requests in order of askedAt, which holds because they are appended with
  // the current game time. The bound is strict: at time 10 with a latency of 2, a request from 7.9
  // is due and one from 8 is not. With no latency, one made at this very time still waits.
  const auto firstNotDue = std::ranges::lower_bound(m_requests, GameTime() - m_latency, {}, &Request::askedAt);
  // Taken out first: a callback may ask for more.
  std::vector<Request> due(std::move_iterator(m_requests.begin()), std::move_iterator(firstNotDue));
  m_requests.erase(m_requests.begin(), firstNotDue);
  // Stable, or requests of equal priority could lose the order in which they were asked.
  std::ranges::stable_sort(due, std::greater(), &Request::priority);
  for (const Request& request : due) {
    // Checked just before each call, as an earlier callback may have ended this owner.
    if (request.owner) request.serve();
  }
}

}  // namespace Lumenfall
