/*
 * Formats game events, level steps and item changes as text lines and hands them to LumenLogger
 * under one tag. It keeps no state between calls, so they may come in any order.
 */
#include "shell/analytics/AnalyticsComponent.h"

#include <fmt/core.h>

#include "shell/analytics/LumenLogger.h"

namespace Lumenfall {

// The map is walked in key order, so equal parameters give equal lines. Event "e" with b=2 and a=1
// becomes "onEvent - eventId:e, a: 1,b: 2".
std::string AnalyticsComponent::EventLine(const std::string& eventId, const std::map<std::string, std::string>& param) {
  if (param.empty()) return fmt::format("onEvent - eventId:{}", eventId);
  std::string pairs;
  for (const auto& [key, value] : param) pairs += fmt::format("{}: {},", key, value);
  // Drops the comma after the last pair. The early return for an empty map guarantees that there
  // is one; pop_back on an empty string is undefined.
  pairs.pop_back();
  return fmt::format("onEvent - eventId:{}, {}", eventId, pairs);
}

void AnalyticsComponent::OnEvent(const std::string& eventId, const std::map<std::string, std::string>& param) {
  LumenLogger::Log(TAG, EventLine(eventId, param));
}

void AnalyticsComponent::StartLevel(int level) {
  LumenLogger::Log(TAG, fmt::format("Level - startLevel - level:{}", level));
}

void AnalyticsComponent::FailedLevel(int level) {
  LumenLogger::Log(TAG, fmt::format("Level - failedLevel - level:{}", level));
}

void AnalyticsComponent::FinishLevel(int level) {
  LumenLogger::Log(TAG, fmt::format("Level - finishLevel - level:{}", level));
}

void AnalyticsComponent::Use(const std::string& item, int amount, double price) {
  LumenLogger::Log(TAG, fmt::format("Item - use - item:{}, amount:{},price:{}", item, amount, price));
}

void AnalyticsComponent::Buy(const std::string& item, int amount, double price) {
  LumenLogger::Log(TAG, fmt::format("Item - buy - item:{}, amount:{},price:{}", item, amount, price));
}

}  // namespace Lumenfall
