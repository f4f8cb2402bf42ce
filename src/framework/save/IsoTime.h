#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace Lumenfall {

// "2026-03-02T08:00:00.000Z": always in UTC, so that it means the same after a change of time zone.
std::string FormatIsoTime(DateTime time);

// Also takes a time without the fraction, and one with an offset such as "+08:00" in place of the "Z".
std::optional<DateTime> ParseIsoTime(std::string_view text);

}  // namespace Lumenfall
