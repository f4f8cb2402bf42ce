/*
 * Advances named countdowns one step a frame and copies their state into the settings store.
 * StartTimer enters a timer in TimerDataDict and launches CountDown, which emits the callbacks,
 * adds up time and takes snapshots until the fraction passes 1. Both it and StopTimer leave
 * through Finish, which drops the entry again. The getters by label prefer the started timer to
 * the store, as its values are newer. A label has to be listed through AddTimerLabel before the
 * savers accept it.
 */
#include "state/timer/TimerComponent.h"

#include "engine/core/Strings.h"
#include "state/Common.h"

namespace Lumenfall {
namespace {

// Holds the registered labels as one string joined by tabs, so a label cannot contain a tab.
constexpr char kLabelsKey[] = "AllTimerLabel";
// These follow the label.
constexpr char kCurrentKey[] = "CurrentTime";
constexpr char kTotalKey[] = "TotalTime";
constexpr char kStatusKey[] = "TimerStatus";
constexpr char kPauseKey[] = "PauseTimerOnApplicationInBackGround";
constexpr char kResumeKey[] = "ResumeTimerOnRestartApplication";

// Start alone while a timer is under way.
int Stage(int status) { return status & (TimerStatus::Start | TimerStatus::ForceStop | TimerStatus::NormalEnd); }

bool SetPaused(const TimerRef& timer, bool paused) {
  // A change is accepted just while the routine runs. It sets a flag that CountDown looks at in
  // its next step, so the Pause and Resume bits and callbacks follow later.
  if (!timer || !timer->Countdown.Running() || Stage(timer->Status) != TimerStatus::Start) return false;
  timer->Pause = paused;
  return true;
}

}  // namespace

std::string TimerComponent::GetTimeFormat(int second) {
  // 3725 gives "1:02:05"; hours are neither padded nor wrapped, so 360000 gives "100:00:00".
  return fmt::format("{}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

std::string TimerComponent::GetTimeFormat(float second) { return GetTimeFormat(Truncate(second)); }

TimerRef TimerComponent::GetOrCreateRunTimeTimerData(const std::string& label, float totalSecond, bool pauseOnLoseFocus,
                                                     bool resumeOnRestart) {
  if (TimerRef started = GetRunTimeTimerData(label)) return started;
  if (TimerRef stored = RebuildTimerFromArchives(label)) return stored;
  auto timer = std::make_shared<TimerData>(label, totalSecond, pauseOnLoseFocus, resumeOnRestart);
  // Registering a new label saves it too. When the label was already listed but its flags were not
  // stored, AddTimerLabel refuses it and the values are written here.
  if (!AddTimerLabel(timer)) SaveTimerDataAllData(timer);
  return timer;
}

TimerRef TimerComponent::RebuildTimerFromArchives(const std::string& label) const {
  const auto pause = IsPauseTimerOnApplicationInBackGround(label);
  const auto resume = IsResumeTimerOnRestartApplication(label);
  if (!pause || !resume) return nullptr;
  auto timer = std::make_shared<TimerData>(label, GetTimerTotalTime(label), *pause, *resume);
  timer->CurrentSecond = GetTimerCurrentTime(label).value_or(0);
  // A status from the store is not taken over, so the result then starts at Null;
  // ResumeStoredTimer reads it separately.
  if (const TimerRef started = GetRunTimeTimerData(label)) timer->Status = started->Status;
  return timer;
}

std::optional<uint64_t> TimerComponent::StartTimer(const TimerRef& data, bool start) {
  if (!data || data->Label.empty() || data->CurrentSecond < 0 || data->CurrentSecond > data->TotalSecond) {
    return std::nullopt;
  }
  if (!TimerDataDict.emplace(data->Label, data).second) {
    Log::Error("计时器重复开启—{}", data->Label);
    return std::nullopt;
  }
  // Has to precede the first save in CountDown, which is refused for an unlisted label. The result
  // is ignored, as the label may be listed from an earlier run.
  AddTimerLabel(data);
  const uint64_t id = data->TimerID = GenericTimerID();
  if (!start) return id;

  data->DOnWillStart.Emit(data->Label, data->UserData);
  if (data->Countdown.Running()) {
    data->Countdown.Stop();
    Log::Error("计时器重复开启——{}", data->Label);
  }
  // A timer that ends in its first step may already have been started again by its owner.
  if (const Task countdown = StartRoutine(CountDown(data)); countdown.Running()) data->Countdown = countdown;
  return id;
}

// Takes its own TimerRef, so the timer lives on across the waits even if its owner lets go of it.
Routine TimerComponent::CountDown(TimerRef timer) {
  timer->IsRuning = true;
  timer->Status = TimerStatus::Start;
  SaveTimerDataAllData(timer);
  timer->DOnStart.Emit(timer->Label, timer->UserData);
  timer->Percent = 0;
  // The first snapshot is due no later than the total: with an interval of 1 and a total of 0.5 it
  // comes after 0.5 seconds. An interval of 0 or less saves in each step.
  float untilSnapshot = std::min(std::max(timer->SaveArchivesTime, 0.0f), timer->TotalSecond);

  // The test is on the fraction of the step before. With a total of 0 that is not a number, which ends it too.
  for (float percent = timer->CurrentSecond / timer->TotalSecond; percent <= 1;) {
    // Of a total of 10, 10.01 seconds reach DOnUpdate as about 1.001; the loop then waits one more
    // frame and ends.
    timer->Percent = percent = timer->CurrentSecond / timer->TotalSecond;
    // Set again in each step, because ResetTimerData can clear the status of a timer that is still
    // running.
    timer->Status |= TimerStatus::Start | TimerStatus::Run;
    timer->DOnUpdate.Emit(timer->Label, percent, timer->UserData);

    if (timer->Pause) {
      timer->Status |= TimerStatus::Pause;
      timer->DOnPause.Emit(timer->Label, timer->UserData);
      do co_await NextFrame();
      while (timer->Pause);
      timer->Status = (timer->Status & ~TimerStatus::Pause) | TimerStatus::Resume;
      timer->DOnResume.Emit(timer->Label, timer->UserData);
    }

    timer->CurrentSecond += DeltaTime() * timer->Power * timer->TimeScale;
    // Leaves out Power and TimeScale: with a Power of 2 a total of 10 is over in about 5 seconds
    // but still saved about once a second.
    untilSnapshot -= DeltaTime();
    if (untilSnapshot <= 0) {
      untilSnapshot = timer->SaveArchivesTime;
      SaveTimerDataAllData(timer);
    }
    co_await NextFrame();
  }
  // Comes before DOnEnd, so that a callback finds the label free and can start it again.
  Finish(timer, TimerStatus::NormalEnd);
  timer->DOnEnd.Emit(timer->Label, timer->UserData);
}

// Adds the reason to the status and leaves Start in place, which IsNormalEnd relies on. The
// cleared handle makes later calls to pause, resume or stop give false.
void TimerComponent::Finish(const TimerRef& timer, TimerStatus::Flag reason) {
  timer->Countdown = {};
  timer->Status |= reason;
  timer->IsRuning = false;
  SaveTimerDataAllData(timer);
  TimerDataDict.erase(timer->Label);
}

bool TimerComponent::PauseTimer(const TimerRef& data) { return SetPaused(data, true); }

bool TimerComponent::ResumeRunTimer(const TimerRef& data) { return SetPaused(data, false); }

bool TimerComponent::StopTimer(const TimerRef& data) {
  if (!data || !data->Countdown.Running()) return false;
  data->Countdown.Stop();
  Finish(data, TimerStatus::ForceStop);
  data->DOnStop.Emit(data->Label, data->UserData);
  return true;
}

void TimerComponent::ResetTimerData(const std::string& label) {
  if (!SaveTimerCurrentTime(label, 0)) return;
  SaveTimerStatus(label, TimerStatus::Null);
  // SaveTimerCurrentTime writes the store alone, so a started timer needs its own time set to 0;
  // it then goes on counting from there.
  if (const TimerRef started = GetRunTimeTimerData(label)) started->CurrentSecond = 0;
}

void TimerComponent::ResumeAllTimer() {
  const std::string labels = Settings().GetString(kLabelsKey);
  for (const std::string_view listed : Split(labels, '\t')) {
    const std::string label(listed);
    if (!label.empty() && !HasRunTimeTimerData(label)) ResumeStoredTimer(label);
  }
}

void TimerComponent::ResumeStoredTimer(const std::string& label) {
  const TimerRef timer = RebuildTimerFromArchives(label);
  const int status = GetTimerStatus(label);
  if (!timer || !timer->ResumeTimerOnRestartApplication) {
    Log::Info("计时器：{} 计时被设置为不需要恢复", label);
  } else if (timer->SurplusSecond() <= 0) {
    Log::Info("计时器：{} 计时已经完成不需要恢复了", label);
  } else if (Stage(status) == TimerStatus::Start) {
    // A stored 36 has the stage Start and resumes; 164 after a normal end, 100 after a forced stop
    // and 0 after a reset do not.
    timer->Status = status;
    // CountDown overwrites Status with Start, so a stored pause takes effect through this flag.
    timer->Pause = (status & TimerStatus::Pause) != 0;
    StartTimer(timer);
    Log::Info("恢复计时器：{}", label);
  }
}

bool TimerComponent::AddTimerLabel(const TimerRef& data) {
  if (!data || data->Label.empty() || HasTimerLabel(data->Label)) return false;
  const std::string labels = Settings().GetString(kLabelsKey);
  // The list is written before the save below, which looks the label up in it.
  Settings().SetString(kLabelsKey, labels.empty() ? data->Label : labels + '\t' + data->Label);
  return SaveTimerDataAllData(data);
}

bool TimerComponent::SaveTimerDataAllData(const TimerRef& data) {
  if (!data || !HasTimerLabel(data->Label)) return false;
  Settings().SetFloat(data->Label + kCurrentKey, data->CurrentSecond);
  Settings().SetFloat(data->Label + kTotalKey, data->TotalSecond);
  SaveTimerStatus(data->Label, data->Status);
  Settings().SetBool(data->Label + kPauseKey, data->PauseOnApplicationLoseFocus);
  Settings().SetBool(data->Label + kResumeKey, data->ResumeTimerOnRestartApplication);
  return true;
}

bool TimerComponent::SaveTimerCurrentTime(const std::string& label, float time) {
  if (!HasTimerLabel(label)) return false;
  Settings().SetFloat(label + kCurrentKey, time);
  return true;
}

bool TimerComponent::SaveTimerTotalTime(const std::string& label, float time) {
  if (!HasTimerLabel(label)) return false;
  Settings().SetFloat(label + kTotalKey, time);
  return true;
}

bool TimerComponent::SaveTimerStatus(const std::string& label, int status) {
  if (!HasTimerLabel(label)) return false;
  if (const TimerRef started = GetRunTimeTimerData(label)) started->Status = status;
  Settings().SetInt(label + kStatusKey, status);
  Settings().Save();
  return true;
}

bool TimerComponent::SavePauseTimerOnApplicationInBackGround(const std::string& label, bool value) {
  if (!HasTimerLabel(label)) return false;
  Settings().SetBool(label + kPauseKey, value);
  return true;
}

bool TimerComponent::SaveResumeTimerOnRestartApplication(const std::string& label, bool value) {
  if (!HasTimerLabel(label)) return false;
  if (const TimerRef started = GetRunTimeTimerData(label)) started->ResumeTimerOnRestartApplication = value;
  Settings().SetBool(label + kResumeKey, value);
  return true;
}

bool TimerComponent::HasTimerLabel(const std::string& label) const {
  const std::string labels = Settings().GetString(kLabelsKey);
  // Compares whole labels, so "Boss" is not found in "BossRush".
  return !label.empty() && std::ranges::count(Split(labels, '\t'), label) > 0;
}

bool TimerComponent::HasRunTimeTimerData(uint64_t timerID) const {
  return std::ranges::any_of(TimerDataDict, [timerID](const auto& entry) { return entry.second->TimerID == timerID; });
}

TimerRef TimerComponent::GetRunTimeTimerData(const std::string& label) const {
  const auto found = TimerDataDict.find(label);
  return found == TimerDataDict.end() ? nullptr : found->second;
}

std::vector<std::string> TimerComponent::TimerLabelNames() const {
  std::vector<std::string> labels;
  for (const auto& [label, timer] : TimerDataDict) labels.push_back(label);
  return labels;
}

std::optional<float> TimerComponent::GetTimerCurrentTime(const std::string& label) const {
  if (const TimerRef started = GetRunTimeTimerData(label)) return started->CurrentSecond;
  if (!HasTimerLabel(label)) return std::nullopt;
  return Settings().GetFloat(label + kCurrentKey);
}

float TimerComponent::GetTimerTotalTime(const std::string& label) const {
  if (const TimerRef started = GetRunTimeTimerData(label)) return started->TotalSecond;
  return HasTimerLabel(label) ? Settings().GetFloat(label + kTotalKey) : 0;
}

int TimerComponent::GetTimerStatus(const std::string& label) const {
  if (const TimerRef started = GetRunTimeTimerData(label)) return started->Status;
  return HasTimerLabel(label) ? Settings().GetInt(label + kStatusKey) : 0;
}

std::optional<bool> TimerComponent::GetFlag(const std::string& label, const char* key, bool TimerData::*flag) const {
  // Tells a value never stored from a stored false, which RebuildTimerFromArchives needs.
  if (!HasTimerLabel(label) || !Settings().HasSetting(label + key)) return std::nullopt;
  const TimerRef started = GetRunTimeTimerData(label);
  return started ? (*started).*flag : Settings().GetInt(label + key) == 1;
}

std::optional<bool> TimerComponent::IsPauseTimerOnApplicationInBackGround(const std::string& label) const {
  return GetFlag(label, kPauseKey, &TimerData::PauseOnApplicationLoseFocus);
}

std::optional<bool> TimerComponent::IsResumeTimerOnRestartApplication(const std::string& label) const {
  return GetFlag(label, kResumeKey, &TimerData::ResumeTimerOnRestartApplication);
}

bool TimerComponent::IsStarted(const std::string& label) const {
  // Finish leaves Start set, so this stays true for a timer that has ended or been stopped.
  return (GetTimerStatus(label) & TimerStatus::Start) != 0;
}

bool TimerComponent::IsNormalEnd(const std::string& label) const {
  // A run to the end leaves 4 | 32 | 128 = 164, which the mask cuts to 132. A forced stop gives 68
  // and so false.
  return Stage(GetTimerStatus(label)) == (TimerStatus::Start | TimerStatus::NormalEnd);
}

}  // namespace Lumenfall
