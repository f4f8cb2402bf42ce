/*
 * Turns a DateTime into ISO 8601 text in UTC and back.
 */
#include "framework/save/IsoTime.h"

#include <fmt/core.h>

#include <ctime>

namespace Lumenfall {

using namespace std::chrono;

std::string FormatIsoTime(DateTime time) {
  // Rounds down, so a second before 1970 is 23:59:59 on the last day of 1969.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

std::optional<DateTime> ParseIsoTime(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  if (!rest) return std::nullopt;

  milliseconds fraction{0};
  if (*rest == '.') {
    // For ".25" this adds 2 * 100 and 5 * 10, 250 ms. From the fourth digit on, worth is 0.
    for (milliseconds worth{100}; *++rest >= '0' && *rest <= '9'; worth /= 10) fraction += (*rest - '0') * worth;
  }
  rest = strptime(rest, "%z", &fields);
  // Refuses days such as February 30.
  const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  if (!rest || *rest != '\0' || !date.ok()) return std::nullopt;
  // 08:00 at "+08:00" has an offset of 28800 seconds; taking it off gives 00:00 UTC.
  return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec - fields.tm_gmtoff) +
         fraction;
}

}  // namespace Lumenfall
