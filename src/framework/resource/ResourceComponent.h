#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/templates/Template.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// Loads assets by path. Every request is answered on a later frame, higher priorities first and equal ones in the
// order asked, unless its owner is gone by then. A failure that has no callback is logged as an error.
class ResourceComponent : public FrameworkComponent {
 public:
  static constexpr int kDefaultPriority = 0;

  template <class Asset>
  using Loaded = std::function<void(const Asset&)>;
  using Failed = std::function<void(const std::string& errorMessage)>;

  // With the variant "en-us", "a/b.en-us.png" stands in for "a/b.png" where it exists.
  void SetCurrentVariant(std::string variant);

  void InitResources(const Tracked* owner, std::function<void()> onComplete);

  // Each answer comes no sooner than this many seconds of game time after its request, as from a slow disk; 0 at
  // first, for the next frame.
  void SetLatency(double seconds) { m_latency = seconds; }

  void LoadBytes(const Tracked* owner, std::string path, int priority, Loaded<std::string> loaded, Failed failed = {});
  void LoadTemplate(const Tracked* owner, std::string path, int priority, Loaded<TemplateRef> loaded,
                    Failed failed = {});
  void LoadAtlas(const Tracked* owner, std::string path, int priority,
                 Loaded<std::shared_ptr<const SpriteAtlas>> loaded, Failed failed = {});
  void LoadTexture(const Tracked* owner, std::string path, int priority, Loaded<SpriteRef> loaded, Failed failed = {});
  // Gives the name of the asset's file, for a device that reads it by itself.
  void Locate(const Tracked* owner, std::string path, int priority, Loaded<std::string> located, Failed failed = {});

  void Update() override;

 private:
  struct Request {
    Handle<const Tracked> owner;
    int priority;
    double askedAt;
    std::function<void()> serve;
  };

  template <class Asset, class Reader>
  void Load(const Tracked* owner, std::string path, int priority, Loaded<Asset> loaded, Failed failed, Reader read);
  const std::string& Resolve(const std::string& path);

  std::string m_variant;
  std::map<std::string, std::string> m_resolved;
  std::vector<Request> m_requests;
  double m_latency = 0;
};

}  // namespace Lumenfall
