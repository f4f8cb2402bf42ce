#pragma once

#include <string_view>
#include <vector>

namespace Lumenfall {

// Empty pieces are kept, so the result always has one piece more than the text has separators.
std::vector<std::string_view> SplitText(std::string_view text, char separator);
std::string_view TrimText(std::string_view text, std::string_view characters = " \t\r\n");

// Decimal text that reads the same in every locale. White space around it is accepted; anything else throws DataError.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
// "True" or "False" in any letter case.
bool ParseBool(std::string_view text);

}  // namespace Lumenfall
