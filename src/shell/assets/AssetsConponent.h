#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/templates/Template.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// Keeps the templates of the list cells and of the main view's pages for the whole run, and answers both steps of the
// game-data hand-shake.
class AssetsConponent : public FrameworkComponent {
 public:
  struct PageAsset {
    std::string path;
    TemplateRef loaded;
  };

  static constexpr std::array AllUIItemsAssets{"UIItem",          "CurrencyGradeBoxItem", "FreeBoxItem",
                                               "GoldBoxItem",     "DiamondBoxItem",       "DowerIconItem",
                                               "DowerStatusItem", "SelectHeroItem",       "CallHeroItem",
                                               "StroageSlot",     "TrainShowSuitItem",    "TrainShowEquipMentItem",
                                               "EquipGridItem"};

  AssetsConponent();

  void Start() override;

  // A list item's template by its full path; null when it is not loaded.
  TemplateRef GetAssets(std::string_view path) const;
  TemplateRef GetUIItemFromAssetsPath(std::string_view path) const { return GetAssets(path); }

  // In tab order. The preload procedure loads them.
  std::vector<PageAsset> MainViewDependentAssets;

  // A list item's path, and the reason.
  Signal<const std::string&, const std::string&> LoadFailed;

 private:
  void LoadItemTemplates();
  void StoreItemTemplate(const std::string& path, const TemplateRef& loaded);

  std::map<std::string, TemplateRef, std::less<>> AllAssets;
};

}  // namespace Lumenfall
