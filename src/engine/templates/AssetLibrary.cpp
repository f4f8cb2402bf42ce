/*
 * Turns the names of templates, scenes and pictures into files under the root, loads them on first
 * use and keeps them in maps by name or path. A template goes from its expanded source through the
 * builder into m_templates, and TemplateAt reduces a path to the same short name, so both ways in
 * share one copy.
 */
#include "engine/templates/AssetLibrary.h"

#include <filesystem>
#include <stdexcept>

#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateSources.h"

namespace Lumenfall {
namespace {

bool IsScene(const AssetFolders& folders, std::string_view path) {
  return path.starts_with(folders.scenes) && path.ends_with(folders.sceneExtension);
}

}  // namespace

AssetLibrary::AssetLibrary(AssetFolders folders)
    : m_folders(std::move(folders)), m_sources(std::make_unique<TemplateSources>(*this)) {}

// Defined here because the header merely declares TemplateSources, and destroying the unique_ptr
// needs the whole type.
AssetLibrary::~AssetLibrary() = default;

std::string AssetLibrary::FileOf(std::string_view assetPath) const {
  return m_folders.root + "/" + std::string(assetPath);
}

TemplateRef AssetLibrary::TemplateNamed(std::string_view name) {
  if (const auto known = m_templates.find(name); known != m_templates.end()) return known->second;
  // The name stays in m_building while its template is built, so a nested request for it fails
  // here in place of recursing without end.
  const auto [building, added] = m_building.emplace(name);
  if (!added) Origin{name}.Fail("needs itself");
  std::unique_ptr<Node> prototype;
  try {
    prototype = TemplateBuilder::Build(m_sources->Expanded(name));
  } catch (...) {
    // Without this a second try after a failure would be reported as "needs itself".
    m_building.erase(building);
    throw;
  }
  m_building.erase(building);
  return m_templates.emplace(name, std::make_shared<Template>(std::move(prototype))).first->second;
}

std::string AssetLibrary::SourceOf(std::string_view name) const {
  return IsScene(m_folders, name) ? std::string(name)
                                  : m_folders.templates + std::string(name) + m_folders.templateExtension;
}

TemplateRef AssetLibrary::TemplateAt(std::string_view assetPath) {
  if (IsScene(m_folders, assetPath)) return TemplateNamed(assetPath);
  if (!assetPath.starts_with(m_folders.templates) || !assetPath.ends_with(m_folders.templateExtension)) {
    throw std::runtime_error(std::string(assetPath) + ": is not the path of a template");
  }
  assetPath.remove_prefix(m_folders.templates.size());
  assetPath.remove_suffix(m_folders.templateExtension.size());
  return TemplateNamed(assetPath);
}

// "Icons/star" is the sprite "star" of the atlas "Icons" if there is one, else the texture
// "Icons/star.png". Without a slash, npos + 1 wraps to 0 and the whole name serves as both parts.
SpriteRef AssetLibrary::SpriteNamed(std::string_view name) {
  const size_t slash = name.find('/');
  const std::string atlas = m_folders.atlases + std::string(name.substr(0, slash)) + ".spriteatlas";
  if (!m_atlases.contains(atlas) && !std::filesystem::exists(FileOf(atlas))) {
    return TextureAt(m_folders.textures + std::string(name) + ".png");
  }
  SpriteRef sprite = AtlasAt(atlas)->Find(name.substr(slash + 1));
  if (!sprite) throw std::runtime_error("the atlas has no such sprite");
  return sprite;
}

std::shared_ptr<const SpriteAtlas> AssetLibrary::AtlasAt(const std::string& assetPath) {
  // A load that throws stores nothing, so the next call tries again.
  if (!m_atlases.contains(assetPath)) m_atlases.emplace(assetPath, SpriteAtlas::Load(FileOf(assetPath)));
  return m_atlases.at(assetPath);
}

SpriteRef AssetLibrary::TextureAt(const std::string& assetPath) {
  if (!m_textures.contains(assetPath)) m_textures.emplace(assetPath, LoadTexture(FileOf(assetPath)));
  return m_textures.at(assetPath);
}

}  // namespace Lumenfall
