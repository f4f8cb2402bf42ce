/*
 * Writes a moment as text on the local calendar and cuts year, month and day back out of that
 * text. DateText alone decides the format, and Part depends on its blank and its slashes, so a
 * change to one needs a change to the other.
 */
#include "shell/dormant/DateTool.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace Lumenfall::DateTool {
namespace {

std::string Part(DateTime date, size_t index) {
  const std::string text = DateText(date);
  // The parts look into this string, so it must outlive them.
  const std::string day = text.substr(0, text.find(' '));
  const auto parts = Split(day, '/');
  // For "2026/3/2", index 1 gives "3", without a leading zero.
  return index < parts.size() ? std::string(parts[index]) : std::string();
}

}  // namespace

std::string DateText(DateTime date) {
  using namespace std::chrono;
  // The offset goes in before the split into day and time, so 23:30 UTC at +2 hours already counts
  // as the next day.
  const auto local = date + UtcOffset(date);
  const auto day = floor<days>(local);
  const year_month_day ymd(day);
  const hh_mm_ss time(floor<seconds>(local - day));
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

std::string GetTodayYearMonthDay() {
  const std::string text = DateText(Now());
  return text.substr(0, text.find(' '));
}

std::string GetTodyYear() { return GetYear(Now()); }
std::string GetTodyMonth() { return GetMonth(Now()); }
std::string GetTodyDay() { return GetDay(Now()); }
std::string GetYear(DateTime date) { return Part(date, 0); }
std::string GetMonth(DateTime date) { return Part(date, 1); }
std::string GetDay(DateTime date) { return Part(date, 2); }

}  // namespace Lumenfall::DateTool
