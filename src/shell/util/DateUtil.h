#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/Clock.h"

namespace Lumenfall::DateUtil {

// Unix time: to the nearest second when `bflag` is true, else in milliseconds.
inline int64_t GetTimeStamp(bool bflag) {
  const auto sinceEpoch = Now().time_since_epoch();
  return bflag ? std::chrono::round<std::chrono::seconds>(sinceEpoch).count() : sinceEpoch.count();
}

// From milliseconds. LocalDate gives the day on which the instant falls here.
inline DateTime GetFromTimeStamp(int64_t timeStamp) { return DateTime(std::chrono::milliseconds(timeStamp)); }

}  // namespace Lumenfall::DateUtil
