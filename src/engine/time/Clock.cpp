/*
 * Asks the running engine for time, and finds a calendar day by shifting the instant first.
 */
#include "engine/time/Clock.h"

#include <ctime>

#include "engine/Engine.h"

namespace Lumenfall {

using namespace std::chrono;

DateTime SystemClock::Now() const { return floor<milliseconds>(system_clock::now()); }

seconds SystemClock::UtcOffset(DateTime at) const {
  const std::time_t time = floor<seconds>(at).time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

DateTime Now() { return Engine::Current().Now(); }

seconds UtcOffset(DateTime at) { return Engine::Current().GetPlatform().clock.UtcOffset(at); }

// With an offset of 3600 seconds, 23:30 UTC becomes 00:30 and gives the next day's date.
year_month_day LocalDate(DateTime at) { return floor<days>(at + UtcOffset(at)); }

}  // namespace Lumenfall
