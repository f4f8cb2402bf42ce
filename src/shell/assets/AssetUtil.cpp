/*
 * Builds asset paths from short names, and lists the data tables and atlases by such names. Every
 * path goes through Path, which fixes the root and the order of folder, name and extension.
 * Nothing here checks that the asset exists, so a wrong name only shows when the path is loaded.
 */
#include "shell/assets/AssetUtil.h"

#include <fmt/core.h>

namespace Lumenfall::AssetUtil {
namespace {

// The name may contain a slash: "Storage/StorageView" in UI/UIPrefabs gives
// Assets/Project/UI/UIPrefabs/Storage/StorageView.prefab.
std::string Path(std::string_view folder, std::string_view name, std::string_view extension) {
  return fmt::format("Assets/Project/{}/{}.{}", folder, name, extension);
}

}  // namespace

// The flag changes only the extension, so both forms of a table share folder and name: "Stage" is
// DataTables/Stage.bytes or DataTables/Stage.txt under the project root.
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
  return Path("DataTables", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
  return Path("Configs", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetUISpriteAsset(std::string_view folderName, std::string_view assetName) {
  // The temporary folder string lives until the end of the full expression, so the view that Path
  // receives stays valid. "pinzhi" and "a" give Assets/Project/UI/Textures/pinzhi/a.png.
  return Path(fmt::format("UI/Textures/{}", folderName), assetName, "png");
}

std::string GetUIFormAsset(std::string_view assetName) { return Path("UI/UIPrefabs", assetName, "prefab"); }
std::string GetUIItemAsset(std::string_view assetName) { return Path("UI/UIPrefabs/UIItems", assetName, "prefab"); }
std::string GetUIIconSpriteAtlasAsset(std::string_view assetName) { return Path("UI/Atlas", assetName, "spriteatlas"); }
std::string GetUIIconSpriteAsset(std::string_view assetName) { return Path("UI/Icon", assetName, "png"); }
std::string GetMusicAsset(std::string_view assetName) { return Path("Audio/Music", assetName, "mp3"); }
std::string GetUISoundAsset(std::string_view assetName) { return Path("Audio/UISounds", assetName, "mp3"); }
std::string GetSoundAsset(std::string_view assetName) { return Path("Audio/Sounds", assetName, "mp3"); }
std::string GetFontAsset(std::string_view assetName) { return Path("Fonts", assetName, "ttf"); }
std::string GetEntityAsset(std::string_view assetName) { return Path("Entities", assetName, "prefab"); }
std::string GetEquipmentIconAsset(std::string_view assetName) { return Path("UI/icon", assetName, "png"); }
std::string GetSceneAsset(std::string_view assetName) { return Path("Scenes", assetName, "scene"); }
std::string GetUIQualitySpriteAsset(std::string_view assetName) { return GetUISpriteAsset("pinzhi", assetName); }
std::string GetAllIconAsset() { return GetUIItemAsset("AllSpriteItem"); }

// GetDataTableAsset puts these names into the path unchanged, so a spelling such as "Enmey" is
// part of the file name it yields; altering it here alone changes the path that is requested.
std::vector<std::string> GetDataTableNames() {
  return {"Attributes",
          "Character",
          "CharacterLevel",
          "ClientConfig",
          "Enmey",
          "EnmeyLevel",
          "BattleAbility",
          "BattleAction",
          "BattleAdd",
          "BattleAttack",
          "BattleAttributes",
          "BattleChance",
          "BattleCondition",
          "BattleEffect",
          "BattleSkill",
          "BattleWeapon",
          "Equipment",
          "EquipPart",
          "EquipQuality",
          "EquipType",
          "Gift",
          "MainAttribute",
          "ShopBox",
          "ShopBoxQuality",
          "ShopGroup",
          "ShopPage",
          "Skill",
          "Stage",
          "FurnaceLevel",
          "FurnaceQuality",
          "Suit",
          "BagConstList",
          "StageEvent",
          "GiftSkill",
          "AdverntureConst",
          "Music",
          "Train",
          "CarteReward",
          "Tower",
          "TowerRankBuff"};
}

// Short names for GetUIIconSpriteAtlasAsset: "equip" becomes
// Assets/Project/UI/Atlas/equip.spriteatlas. IconComponent stores an atlas under the name it was
// loaded by, and the lookup is case-sensitive, so GetSprite needs the same spelling.
std::vector<std::string> GetSpriteAtlas() {
  return {"BoxIcon", "character", "equip", "monster", "quality", "skill", "MainView"};
}

}  // namespace Lumenfall::AssetUtil
