#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/templates/Template.h"

namespace Lumenfall {

class TemplateSources;

// Where the engine finds what templates name. All but `root` are relative to it.
struct AssetFolders {
  std::string root;
  std::string templates = "Assets/Project/UI/UIPrefabs/";
  std::string templateExtension = ".prefab";
  // A scene is a template that is named by its whole asset path.
  std::string scenes = "Assets/Project/Scenes/";
  std::string sceneExtension = ".scene";
  std::string atlases = "Assets/Project/UI/Atlas/";
  std::string textures = "Assets/Project/UI/Textures/";
  std::string fonts = "Assets/Project/Fonts/";
};

// Reads templates and pictures at once and keeps them. Every failure throws std::runtime_error saying where and why.
class AssetLibrary {
 public:
  explicit AssetLibrary(AssetFolders folders);
  ~AssetLibrary();

  const AssetFolders& Folders() const { return m_folders; }
  std::string FileOf(std::string_view assetPath) const;

  // By short name: "Popup/TipUIForm", and "<atlas or texture folder>/<name>".
  TemplateRef TemplateNamed(std::string_view name);
  SpriteRef SpriteNamed(std::string_view name);

  // By asset path, relative to the root: a template's or a scene's.
  TemplateRef TemplateAt(std::string_view assetPath);
  // The asset that a short name or a scene's path is read from.
  std::string SourceOf(std::string_view name) const;
  std::shared_ptr<const SpriteAtlas> AtlasAt(const std::string& assetPath);
  SpriteRef TextureAt(const std::string& assetPath);

 private:
  AssetFolders m_folders;
  std::unique_ptr<TemplateSources> m_sources;
  std::map<std::string, TemplateRef, std::less<>> m_templates;
  std::set<std::string, std::less<>> m_building;
  std::map<std::string, std::shared_ptr<const SpriteAtlas>> m_atlases;
  std::map<std::string, SpriteRef> m_textures;
};

}  // namespace Lumenfall
