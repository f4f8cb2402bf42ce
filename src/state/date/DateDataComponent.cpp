/*
 * Stores typed values in the settings under keys made of date, label and type, and keeps a
 * tab-separated list of all the keys used. Each access to today's values goes through
 * RegisterToday, which builds the key and enters it in the list before the value is read or
 * written. The getters for a given day consult that list first, so they can tell a day without a
 * record from a stored zero or empty value.
 */
#include "state/date/DateDataComponent.h"

#include "engine/core/Strings.h"
#include "engine/time/Clock.h"
#include "state/Common.h"

namespace Lumenfall {
namespace {

constexpr char kInt[] = "Int";
constexpr char kFloat[] = "Float";
constexpr char kString[] = "String";
constexpr char kBool[] = "Bool";

// For label "Win" and type Int, 5 March 2024 gives "03/05/2024 00:00:00WinInt". The type at the
// end keeps an int and a float of one label apart. Stored values are found only by this exact
// text, so a change of format would lose them.
std::string DayKey(DateDataComponent::Day day, const std::string& label, const char* type) {
  return fmt::format("{:02}/{:02}/{:04} 00:00:00{}{}", unsigned{day.month()}, unsigned{day.day()}, int{day.year()},
                     label, type);
}

}  // namespace

std::string DateDataComponent::RegisterToday(const std::string& label, const char* type) {
  std::string key = DayKey(LocalDate(Now()), label, type);
  // The list grows for ever, and screens ask often.
  if (key != m_lastRegistered) AddDateDataLabel(key);
  return m_lastRegistered = key;
}

// Even a mere read registers the key, so GetIntDateDataByDateDay later gives a value for this day
// although no count was set.
int DateDataComponent::GetOrCreateTodayCount(const std::string& label) {
  return Settings().GetInt(RegisterToday(label, kInt));
}

void DateDataComponent::SetOrAddDateDataOnToday(const std::string& label, int value) {
  Settings().SetInt(RegisterToday(label, kInt), value);
}

void DateDataComponent::SetOrAddDateDataOnToday(const std::string& label, float value) {
  Settings().SetFloat(RegisterToday(label, kFloat), value);
}

void DateDataComponent::SetOrAddDateDataOnToday(const std::string& label, bool value) {
  Settings().SetBool(RegisterToday(label, kBool), value);
}

void DateDataComponent::SetOrAddDateDataOnToday(const std::string& label, const std::string& value) {
  Settings().SetString(RegisterToday(label, kString), value);
}

// The type must be the one used for writing: a value stored as float is not found here, as its key
// ends differently.
std::optional<int> DateDataComponent::GetIntDateDataByDateDay(const std::string& label, Day day) const {
  const std::string key = DayKey(day, label, kInt);
  return HasDateDataLabel(key) ? std::optional(Settings().GetInt(key)) : std::nullopt;
}

std::optional<float> DateDataComponent::GetFloatDateDataByDateDay(const std::string& label, Day day) const {
  const std::string key = DayKey(day, label, kFloat);
  return HasDateDataLabel(key) ? std::optional(Settings().GetFloat(key)) : std::nullopt;
}

std::optional<std::string> DateDataComponent::GetStringDateDataByDateDay(const std::string& label, Day day) const {
  const std::string key = DayKey(day, label, kString);
  return HasDateDataLabel(key) ? std::optional(Settings().GetString(key)) : std::nullopt;
}

std::optional<bool> DateDataComponent::GetBoolDateDataByDateDay(const std::string& label, Day day) const {
  const std::string key = DayKey(day, label, kBool);
  return HasDateDataLabel(key) ? std::optional(Settings().GetBool(key)) : std::nullopt;
}

bool DateDataComponent::HasDateDataLabel(const std::string& key) const {
  // The tabs on both sides force a match of the whole key. Without them, the key for "Win" would
  // be found inside that for "WinIntro", because "WinInt" begins "WinIntroInt".
  return Settings().GetString(DateData).find('\t' + key + '\t') != std::string::npos;
}

bool DateDataComponent::AddDateDataLabel(const std::string& key) {
  if (key.empty() || HasDateDataLabel(key)) return false;
  const std::string list = Settings().GetString(DateData);
  // The first key also brings the leading tab, and after that neighbours share one: A and then B
  // give "\tA\tB\t". HasDateDataLabel depends on this form, so a key must not contain a tab
  // itself.
  Settings().SetString(DateData, (list.empty() ? "\t" : list) + key + '\t');
  return true;
}

std::optional<std::vector<std::string>> DateDataComponent::GetAllDateDataLabel() const {
  const std::string list = Settings().GetString(DateData);
  // An empty list means that no key was ever registered.
  if (list.empty()) return std::nullopt;
  const auto keys = Split(list, '\t');
  return std::vector<std::string>(keys.begin(), keys.end());
}

}  // namespace Lumenfall
