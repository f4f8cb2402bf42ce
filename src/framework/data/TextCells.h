#pragma once

#include <string_view>

namespace Lumenfall {

std::string_view TrimText(std::string_view text, std::string_view characters = " \t\r\n");

// Decimal text that reads the same in every locale. White space around it is accepted; anything else throws DataError.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
// "True" or "False" in any letter case.
bool ParseBool(std::string_view text);

}  // namespace Lumenfall
