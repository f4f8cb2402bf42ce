#pragma once

#include <string>

#include "data/DataRow.h"

namespace Lumenfall {

// The row as it stands in a binary table: its length, then its columns. A table is its rows back to back.
std::string EncodeRow(DataRow& row);

}  // namespace Lumenfall
