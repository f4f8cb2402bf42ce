#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// Values kept per calendar day. The date is part of each key, so a new day needs no reset.
class DateDataComponent : public FrameworkComponent {
 public:
  using Day = std::chrono::year_month_day;

  static constexpr const char* DateData = "AllDateData";

  int GetOrCreateTodayCount(const std::string& label);
  void SetTodayCount(const std::string& label, int count) { SetOrAddDateDataOnToday(label, count); }

  void SetOrAddDateDataOnToday(const std::string& label, int value);
  void SetOrAddDateDataOnToday(const std::string& label, float value);
  void SetOrAddDateDataOnToday(const std::string& label, bool value);
  void SetOrAddDateDataOnToday(const std::string& label, const std::string& value);
  // Or a literal would be taken for a bool.
  void SetOrAddDateDataOnToday(const std::string& label, const char* value) {
    SetOrAddDateDataOnToday(label, std::string(value));
  }

  std::optional<int> GetIntDateDataByDateDay(const std::string& label, Day day) const;
  std::optional<float> GetFloatDateDataByDateDay(const std::string& label, Day day) const;
  std::optional<std::string> GetStringDateDataByDateDay(const std::string& label, Day day) const;
  std::optional<bool> GetBoolDateDataByDateDay(const std::string& label, Day day) const;

  bool HasDateDataLabel(const std::string& key) const;
  bool AddDateDataLabel(const std::string& key);
  // The first and last entries are empty.
  std::optional<std::vector<std::string>> GetAllDateDataLabel() const;
  uint64_t GenericID() { return m_id++; }

 private:
  std::string RegisterToday(const std::string& label, const char* type);

  std::string m_lastRegistered;
  uint64_t m_id = 0;
};

}  // namespace Lumenfall
