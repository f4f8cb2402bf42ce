/*
 * Checks that the texts, sprites, textures and sounds named by table rows exist in the content.
 * CheckNames first walks kNames, which covers columns whose values are names as they stand, then
 * handles names that must be built from ids or cut out of a value. Both routes end in Need, which
 * picks the lookup by kind and reports a miss. A last pass hands attribute names to the fonts,
 * since those are drawn directly and not looked up as keys.
 */
#include <fmt/core.h>

#include "bake/check/Checks.h"
#include "data/rows/EquipmentRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/ShopRows.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

enum class Kind { kText, kSprite, kTexture, kSound };

// One column to check. The views point at string literals, so the table can be constexpr and
// nothing is copied.
struct Name {
  std::string_view table;
  std::string_view column;
  Kind kind;
  // The atlas, the texture folder or the sound folder.
  std::string_view folder = {};
  // Empty or "0" names nothing.
  bool noneAllowed = false;
};

// A new column whose values are plain names needs only a row here. Leave noneAllowed unset where a
// name is required, so that an empty value or "0" is looked up and reported like any other.
constexpr Name kNames[] = {
    {"Character", "Name", Kind::kText},
    {"Character", "Profession", Kind::kText},
    {"Character", "Desc", Kind::kText},
    {"Character", "Avatar", Kind::kSprite, "character"},
    {"GiftSkill", "Name", Kind::kText},
    {"GiftSkill", "UI", Kind::kSprite, "skill"},
    {"Equipment", "Name", Kind::kText},
    {"Equipment", "Description", Kind::kText, {}, true},
    {"Equipment", "UI", Kind::kSprite, "equip"},
    {"EquipPart", "Name", Kind::kText},
    {"EquipQuality", "Name", Kind::kText},
    {"EquipQuality", "LightUrl", Kind::kTexture, "bgguan"},
    {"EquipQuality", "BackUrl", Kind::kTexture, "bgguan"},
    {"EquipQuality", "WordUrl", Kind::kSprite, "MainView"},
    {"Suit", "SuitName", Kind::kText},
    {"ShopBoxQuality", "IconUrl", Kind::kSprite, "BoxIcon", true},
    {"ShopBoxQuality", "SuitIconUrl", Kind::kSprite, "BoxIcon", true},
    {"ShopPage", "Name", Kind::kText},
    {"Enmey", "Name", Kind::kText},
    {"Enmey", "ResUrl", Kind::kSprite, "monster"},
    {"Enmey", "AvatarUrl", Kind::kSprite, "monster"},
    {"Stage", "Name", Kind::kText},
    {"Stage", "Describe", Kind::kText},
    {"Stage", "MapUrl", Kind::kTexture, "guanka"},
    {"Stage", "MapBlurUrl", Kind::kTexture, "guanka"},
    {"StageEvent", "Name", Kind::kText},
    {"StageEvent", "TypeIconUrl", Kind::kTexture, "guanka"},
    {"StageEvent", "ProgressText", Kind::kTexture, "guanka"},
    {"Tower", "ReadyUrl", Kind::kTexture, "guanka"},
    {"Tower", "MapUrl", Kind::kTexture, "guanka"},
    {"Tower", "MapBlurUrl", Kind::kTexture, "guanka"},
    {"BattleSkill", "SoundKey", Kind::kSound, "UISounds", true},
    {"BattleSkill", "Name", Kind::kText},
    {"BattleSkill", "Describe", Kind::kText},
    {"BattleAbility", "IconUrl", Kind::kSprite, "skill", true},
    {"BattleAbility", "Describe", Kind::kText, {}, true},
    {"BattleEffect", "PrefabUrl", Kind::kSprite, "skill"},
    {"Music", "Id", Kind::kSound, "Music"},
    {"Music", "Buttom", Kind::kSound, "UISounds"},
    {"Music", "Close", Kind::kSound, "UISounds"},
    {"Music", "Turn", Kind::kSound, "UISounds"},
    {"Music", "BreakDown", Kind::kSound, "UISounds"},
    {"Music", "Reward1", Kind::kSound, "UISounds"},
    {"Music", "EquipWear", Kind::kSound, "UISounds"},
    {"Music", "EquipSelected", Kind::kSound, "UISounds"},
    {"Music", "SortOut", Kind::kSound, "UISounds"},
    {"Music", "EquipDown", Kind::kSound, "UISounds"},
    {"Music", "Reward2", Kind::kSound, "UISounds"},
};

// The top quality's row also names the pictures of a currency reward.
constexpr int kTopQuality = 5;

// Reports under the column it is given, which for a name built from an id is "Id". Texts have one
// key space, so the folder is ignored for them.
void Need(const ContentIndex& index, const Place& place, std::string_view column, Kind kind, std::string_view folder,
          std::string_view name) {
  switch (kind) {
    case Kind::kText:
      if (!index.HasText(name)) index.problems().Add(place, column, fmt::format("no text '{}'", name));
      break;
    case Kind::kSprite:
      if (!index.HasSprite(folder, name)) {
        index.problems().Add(place, column, fmt::format("no sprite '{}' in the atlas {}", name, folder));
      }
      break;
    case Kind::kTexture:
      if (!index.HasTexture(folder, name)) {
        index.problems().Add(place, column, fmt::format("no texture '{}' in {}", name, folder));
      }
      break;
    case Kind::kSound:
      // Sounds are looked up among the source files themselves: folder UISounds and name click
      // need audio/UISounds/click.mp3.
      if (!index.HasFile(fmt::format("audio/{}/{}.mp3", folder, name))) {
        index.problems().Add(place, column, fmt::format("no sound '{}' in {}", name, folder));
      }
      break;
  }
}

}  // namespace

void CheckNames(const ContentIndex& index) {
  for (const Name& name : kNames) {
    const SourceTable* const table = index.Table(name.table);
    if (!table) continue;
    for (const SourceRow& row : table->rows) {
      // A column can yield several values, and each is checked by itself, so one row may give
      // several reports at the same place.
      for (const std::string& value : row.Values(name.column)) {
        if (name.noneAllowed && (value.empty() || value == "0")) continue;
        Need(index, row.place, name.column, name.kind, name.folder, value);
      }
    }
  }

  // Names made from ids.
  for (const auto& [row, place] : index.Rows<DRCharacter>("Character")) {
    // Hero 3 needs both character_3 and character_p_3 in the character atlas.
    Need(index, place, "Id", Kind::kSprite, "character", fmt::format("character_{}", row.Id()));
    Need(index, place, "Id", Kind::kSprite, "character", fmt::format("character_p_{}", row.Id()));
  }
  for (const auto& [row, place] : index.Rows<DREquipType>("EquipType")) {
    Need(index, place, "Id", Kind::kText, {}, fmt::format("EquipType{}", row.Id()));
  }
  for (const auto& [row, place] : index.Rows<DREquipQuality>("EquipQuality")) {
    Need(index, place, "Id", Kind::kText, {}, fmt::format("Character/quality{}", row.Id()));
    // Every quality needs its text, such as Character/quality2, but only the top one goes on to
    // the textures below. Its WordUrl must therefore exist twice: as a sprite in MainView, through
    // kNames, and as a texture in wenzi.
    if (row.Id() != kTopQuality) continue;
    Need(index, place, "WordUrl", Kind::kTexture, "wenzi", row.WordUrl);
    Need(index, place, "BgBoxUrl", Kind::kTexture, "kuang", row.BgBoxUrl);
  }
  for (const auto& [row, place] : index.Rows<DRShopBoxQuality>("ShopBoxQuality")) {
    // The value holds a path with a backslash, so it cannot go through kNames. From "Box\gold" the
    // second part, "gold", is looked up in the BoxIcon atlas; the part before the backslash is not
    // checked.
    const auto parts = Split(row.BoxIconUrl, '\\');
    if (parts.size() < 2) {
      index.problems().Add(place, "BoxIconUrl", fmt::format("'{}' has no backslash before the sprite", row.BoxIconUrl));
    } else {
      Need(index, place, "BoxIconUrl", Kind::kSprite, "BoxIcon", parts[1]);
    }
  }
  // Attribute names are shown as they stand, so every language's fonts must draw them.
  for (const std::string_view variant : {"en-us", "zh-cn", "zh-tw"}) {
    // Each variant is a table of its own, such as Attributes.en-us. A variant without a table
    // yields no rows and so no report.
    for (const auto& [row, place] : index.Rows<DRAttributes>(fmt::format("Attributes.{}", variant))) {
      index.content().fonts.CheckDrawable(row.Name, place, "Name", index.problems());
    }
  }
}

}  // namespace Lumenfall
