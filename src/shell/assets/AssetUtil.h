/*
 * Declares functions that turn short asset names into project paths, so that callers need not know
 * the folder layout. Each result owns its text, so the views passed in need to last only for the
 * call.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Asset paths from short names.
namespace Lumenfall::AssetUtil {

std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
std::string GetUIFormAsset(std::string_view assetName);
std::string GetUIItemAsset(std::string_view assetName);
std::string GetUIIconSpriteAtlasAsset(std::string_view assetName);
std::string GetUIIconSpriteAsset(std::string_view assetName);
// Both parameters are string views, so swapped arguments still compile and give a wrong path.
std::string GetUISpriteAsset(std::string_view folderName, std::string_view assetName);
std::string GetMusicAsset(std::string_view assetName);
std::string GetUISoundAsset(std::string_view assetName);
std::string GetSoundAsset(std::string_view assetName);
std::string GetFontAsset(std::string_view assetName);
std::string GetEntityAsset(std::string_view assetName);
std::string GetEquipmentIconAsset(std::string_view assetName);
std::string GetUIQualitySpriteAsset(std::string_view assetName);
std::string GetAllIconAsset();
std::string GetSceneAsset(std::string_view assetName);

// What start-up loads, in the order of its requests.
std::vector<std::string> GetDataTableNames();
// These are names, not paths; LoadSpriteAtlas adds the folder and extension itself.
std::vector<std::string> GetSpriteAtlas();

}  // namespace Lumenfall::AssetUtil
