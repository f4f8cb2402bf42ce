#pragma once

#include <map>

#include "framework/FrameworkComponent.h"
#include "state/timer/TimerData.h"

namespace Lumenfall {

// Runs named countdowns and mirrors them into the settings store. Time spent away is for their owners to add.
// A label is registered once it is in the store; for any other, calls give false, nothing or 0.
class TimerComponent : public FrameworkComponent {
 public:
  // As "H:MM:SS".
  static std::string GetTimeFormat(int second);
  static std::string GetTimeFormat(float second);

  // The started timer of that label, else one rebuilt from the store, else a new, registered one. Starts nothing.
  TimerRef GetOrCreateRunTimeTimerData(const std::string& label, float totalSecond, bool pauseOnLoseFocus,
                                       bool resumeOnRestart);
  TimerRef RebuildTimerFromArchives(const std::string& label) const;

  // Gives the timer's number, or nothing when its times make no sense or its label is already started.
  std::optional<uint64_t> StartTimer(const TimerRef& data, bool start = true);
  bool PauseTimer(const TimerRef& data);
  bool ResumeRunTimer(const TimerRef& data);
  bool StopTimer(const TimerRef& data);
  void ResetTimerData(const std::string& label);
  // Starts the stored timers that were running when the game ended and ask to be resumed.
  void ResumeAllTimer();
  uint64_t GenericTimerID() { return ++m_timerID; }

  bool AddTimerLabel(const TimerRef& data);
  bool SaveTimerDataAllData(const TimerRef& data);
  bool SaveTimerCurrentTime(const std::string& label, float time);
  bool SaveTimerTotalTime(const std::string& label, float time);
  bool SaveTimerStatus(const std::string& label, int status);
  bool SavePauseTimerOnApplicationInBackGround(const std::string& label, bool value);
  bool SaveResumeTimerOnRestartApplication(const std::string& label, bool value);

  bool HasTimerLabel(const std::string& label) const;
  bool HasRunTimeTimerData(const std::string& label) const { return TimerDataDict.contains(label); }
  bool HasRunTimeTimerData(uint64_t timerID) const;
  TimerRef GetRunTimeTimerData(const std::string& label) const;
  std::vector<std::string> TimerLabelNames() const;
  std::optional<float> GetTimerCurrentTime(const std::string& label) const;
  float GetTimerTotalTime(const std::string& label) const;
  int GetTimerStatus(const std::string& label) const;
  std::optional<bool> IsPauseTimerOnApplicationInBackGround(const std::string& label) const;
  std::optional<bool> IsResumeTimerOnRestartApplication(const std::string& label) const;
  bool IsStarted(const std::string& label) const;
  bool IsNormalEnd(const std::string& label) const;

  bool PauseTimerOnBackGround = false;

 private:
  Routine CountDown(TimerRef timer);
  void Finish(const TimerRef& timer, TimerStatus::Flag reason);
  void ResumeStoredTimer(const std::string& label);
  std::optional<bool> GetFlag(const std::string& label, const char* key, bool TimerData::*flag) const;

  std::map<std::string, TimerRef> TimerDataDict;
  uint64_t m_timerID = 0;
};

}  // namespace Lumenfall
