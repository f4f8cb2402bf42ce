#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The hooks at which an analytics service could be attached. None is: they send nothing and cannot fail.
//
//   StatUtil::onEvent("NewGuide_3");
//   StatUtil::onEvent("NewCharacter", StatUtil::WithProgress({{"CharacterId", id}, {"Num", count}}));
namespace Lumenfall::StatUtil {

inline constexpr std::string_view TAG = "LumenAnalysis";

enum class BonusSource { FIGHT_VICTORY, REWARD_VIDEO, TREASURE_GET };

struct Parameter {
  // Takes a text or a number.
  template <class Value>
  Parameter(std::string parameterName, const Value& parameterValue)
      : name(std::move(parameterName)), value(fmt::format("{}", parameterValue)) {}

  std::string name;
  std::string value;
};
using Parameters = std::vector<Parameter>;

// How far the player has come; all 0 before the first hero.
struct Progress {
  int MaxStage = 0;
  int Maxpoint = 0;
  int MaxLevel = 0;
};

// The component that owns the heroes also derives from this. The one made last is asked, until it is destroyed:
// events come often, and a search of the scene for it each time is far from free.
class ProgressSource {
 public:
  ProgressSource() { Latest() = this; }
  ProgressSource(const ProgressSource&) = delete;
  ProgressSource& operator=(const ProgressSource&) = delete;
  virtual ~ProgressSource() {
    if (Latest() == this) Latest() = nullptr;
  }
  virtual Progress GetProgress() const = 0;

  static ProgressSource*& Latest();
};

// Adds "MaxStage", "Maxpoint" and "MaxLevel", which nearly every event carries.
Parameters WithProgress(Parameters param = {});

void onEvent(std::string_view eventId, const Parameters& param = {});

// Marks a step of a rewarded-video offer. `state` is "1" taken, "2" requested, "3" granted.
void VideoInfo(std::string_view type, std::string_view state);

}  // namespace Lumenfall::StatUtil
