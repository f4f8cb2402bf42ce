#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TestEngine.h"

namespace Lumenfall {

// The shipped assets seen through links, so that a test can spoil one file without copying the rest.
class ShippedAssets {
 public:
  ShippedAssets() { std::filesystem::create_directory_symlink(LUMENFALL_ASSET_DIR "/Assets", Path("Assets")); }

  static constexpr char kTemplates[] = "Assets/Project/UI/UIPrefabs/";

  const std::string& Root() const { return m_root.Path(); }

  std::string Read(const std::string& asset) const {
    std::ifstream in(Path(asset), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Replace(const std::string& asset, const std::string& content) const {
    Remove(asset);
    std::ofstream(Path(asset), std::ios::binary) << content;
  }
  // The main view's pages as bare holders, so that a test of the view does not depend on what they show.
  void WithBarePages() const {
    for (const char* page :
         {"Storage/StorageView", "Tavern/TavernView", "Battle/BattleView", "Main/ShopUIForm", "Furnace/FurnaceView"}) {
      const std::string name = std::filesystem::path(page).filename();
      Replace(std::string(kTemplates) + page + ".prefab", "<Node name=\"" + name + "\"/>");
    }
  }

  void Remove(const std::string& asset) const {
    Unshare(std::filesystem::path(asset).parent_path());
    std::filesystem::remove(Path(asset));
  }

 private:
  std::filesystem::path Path(const std::filesystem::path& asset) const { return m_root.Path() / asset; }

  // Turns each linked folder on the way into a real one that links to what the shipped one holds.
  void Unshare(const std::filesystem::path& folder) const {
    std::filesystem::path walked;
    for (const auto& step : folder) {
      walked /= step;
      const std::filesystem::path here = Path(walked);
      if (!std::filesystem::is_symlink(here)) continue;
      const std::filesystem::path shipped = std::filesystem::read_symlink(here);
      std::filesystem::remove(here);
      std::filesystem::create_directory(here);
      for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::filesystem::create_symlink(entry.path(), here / entry.path().filename());
      }
    }
  }

  TempFolder m_root;
};

}  // namespace Lumenfall
