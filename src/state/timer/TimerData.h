#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/time/Task.h"

namespace Lumenfall {

// A status is a set of these.
struct TimerStatus {
  enum Flag : int { Null = 0, Idle = 2, Start = 4, Pause = 8, Resume = 16, Run = 32, ForceStop = 64, NormalEnd = 128 };
};

// One named countdown. Its owner may change its times between frames.
struct TimerData {
  // Called with the label and the user data.
  using Callbacks = Signal<const std::string&, const std::any&>;

  TimerData(std::string label, float totalSecond, bool pauseOnLoseFocus, bool resumeOnRestart)
      : Label(std::move(label)),
        TotalSecond(totalSecond),
        PauseOnApplicationLoseFocus(pauseOnLoseFocus),
        ResumeTimerOnRestartApplication(resumeOnRestart) {}

  float SurplusSecond() const { return std::max(TotalSecond - CurrentSecond, 0.0f); }
  bool Runing() const { return IsRuning.value_or(false); }

  // Drops every callback that `owner` has connected.
  void Disconnect(const Tracked* owner) {
    for (Callbacks* callbacks : {&DOnWillStart, &DOnStart, &DOnPause, &DOnResume, &DOnStop, &DOnEnd}) {
      callbacks->Disconnect(owner);
    }
    DOnUpdate.Disconnect(owner);
  }

  uint64_t TimerID = 0;
  std::string Label;
  float TotalSecond = 0;
  float Percent = 0;
  float CurrentSecond = 0;
  int Status = TimerStatus::Null;
  std::optional<bool> IsRuning;  // Absent before the first start.
  bool SaveData = false;
  Task Countdown;
  bool Pause = false;
  bool PauseOnApplicationLoseFocus = false;
  bool ResumeTimerOnRestartApplication = false;
  float SaveArchivesTime = 1;  // Seconds between two snapshots.
  float Power = 1;
  float TimeScale = 1;

  Callbacks DOnWillStart;
  Callbacks DOnStart;
  Signal<const std::string&, float, const std::any&> DOnUpdate;  // Also gets the fraction, which can exceed 1.
  Callbacks DOnPause;
  Callbacks DOnResume;
  Callbacks DOnStop;
  Callbacks DOnEnd;
  std::any UserData;
};

using TimerRef = std::shared_ptr<TimerData>;

}  // namespace Lumenfall
