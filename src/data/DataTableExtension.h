#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/util/BraceList.h"

namespace Lumenfall {

class DataTableComponent;

namespace DataTableExtension {

inline constexpr std::string_view DataRowClassPrefixName = "Lumenfall.DR";
inline constexpr char DataSplitSeparators = '\t';
inline constexpr std::string_view DataTrimSeparators = "\"";

// Creates the table of the record class "DR" + name and starts reading it; the outcome arrives as the component's
// success or failure event. "Stage_Hard" is a second table of DRStage, named "Hard". A name that is malformed or has
// no record class is logged and gives no table and no event.
void LoadDataTable(DataTableComponent& component, std::string_view dataTableName, const std::string& assetName,
                   std::any userData);

// Comma lists; the empty text is the empty list. Every parser here throws DataError on a malformed cell.
std::vector<int> ParseIntArray(std::string_view value);
std::vector<float> ParseFloatArray(std::string_view value);
std::vector<double> ParseDoubleArray(std::string_view value);
std::vector<std::string> ParseStringArray(std::string_view value);

BraceList ParseObject(std::string_view value);

// Comma lists of a fixed length, for column kinds that no table has yet.
std::array<std::uint8_t, 4> ParseColor32(std::string_view value);
std::array<float, 2> ParseVector2(std::string_view value);
std::array<float, 3> ParseVector3(std::string_view value);
std::array<float, 4> ParseVector4(std::string_view value);
inline constexpr auto ParseColor = ParseVector4;
inline constexpr auto ParseQuaternion = ParseVector4;
inline constexpr auto ParseRect = ParseVector4;

}  // namespace DataTableExtension
}  // namespace Lumenfall
