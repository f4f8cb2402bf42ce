#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// Where a remote analytics service would be attached: each operation writes its line to LumenLogger. Nothing calls it;
// the game's hooks are in StatUtil.
class AnalyticsComponent : public FrameworkComponent {
 public:
  static constexpr std::string_view TAG = "LumenAnalysis";

  void OnEvent(const std::string& eventId) { OnEvent(eventId, {}); }
  void OnEvent(const std::string& eventId, const std::map<std::string, std::string>& param);
  void StartLevel(int level);
  void FailedLevel(int level);
  void FinishLevel(int level);
  void Use(const std::string& item, int amount, double price);
  void Buy(const std::string& item, int amount, double price);

  // The line that OnEvent writes.
  static std::string EventLine(const std::string& eventId, const std::map<std::string, std::string>& param);
};

}  // namespace Lumenfall
