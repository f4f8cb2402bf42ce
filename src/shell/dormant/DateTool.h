#pragma once

#include <string>

#include "engine/time/Clock.h"

// Parts of a date's text, "2026/3/2 8:05:09" on the device's calendar. Nothing in the game reads them.
namespace Lumenfall::DateTool {

// The date's default text: year/month/day, a blank, then the time of day.
std::string DateText(DateTime date);

// The text before the first blank.
std::string GetTodayYearMonthDay();
std::string GetTodyYear();
std::string GetTodyMonth();
std::string GetTodyDay();
// The first, second and third "/"-separated part of the date's text.
std::string GetYear(DateTime date);
std::string GetMonth(DateTime date);
std::string GetDay(DateTime date);

}  // namespace Lumenfall::DateTool
