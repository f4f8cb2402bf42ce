#pragma once

#include <string>
#include <vector>

namespace Lumenfall {

// What holds after every step of play: each piece is in exactly one place, no currency is below zero, and the screens
// that are up show what the records hold (the top bar's gold and diamonds, each bag's count). Gives one line for each
// breach; empty before start-up is over.
std::vector<std::string> BrokenInvariants();

}  // namespace Lumenfall
