#pragma once

#include <chrono>

namespace Lumenfall {

// An instant, the same in every time zone.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The wall clock and the time zone.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  virtual std::chrono::seconds UtcOffset(DateTime at) const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  std::chrono::seconds UtcOffset(DateTime at) const override;
};

// Moves only when told to.
class ManualClock : public Clock {
 public:
  DateTime Now() const override { return std::chrono::floor<std::chrono::milliseconds>(m_now); }
  std::chrono::seconds UtcOffset(DateTime) const override { return m_offset; }

  void Set(DateTime now) { m_now = now; }
  void Advance(double seconds) { m_now += std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)); }
  void SetUtcOffset(std::chrono::seconds offset) { m_offset = offset; }

 private:
  std::chrono::sys_time<std::chrono::microseconds> m_now =
      std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(8);
  std::chrono::seconds m_offset{0};
};

// The running engine's wall clock as it stood when this frame began.
DateTime Now();
// What the running engine's calendar shows at an instant.
std::chrono::year_month_day LocalDate(DateTime at);
std::chrono::seconds UtcOffset(DateTime at);

inline double SecondsBetween(DateTime earlier, DateTime later) {
  return std::chrono::duration<double>(later - earlier).count();
}

}  // namespace Lumenfall
