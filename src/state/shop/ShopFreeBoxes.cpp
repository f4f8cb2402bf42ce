// The part of ShopComponent that opens the free boxes and runs their cool-downs.

#include "shell/ads/AdComponent.h"
#include "shell/messages/MainViewMessages.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/date/DateDataComponent.h"
#include "state/reward/AwardLedger.h"
#include "state/shop/BoxDraw.h"
#include "state/shop/ShopComponent.h"
#include "state/timer/TimerComponent.h"

namespace Lumenfall {
namespace {

constexpr char kSpeedUpCounter[] = "TodayFreeBoxTimeSpeedUpCount";
constexpr int kSecondsPerHour = 3600;

}  // namespace

void ShopComponent::CreateFreeBoxTimers(bool newGame) {
  for (int index = 0; index < kFreeBoxCount; ++index) {
    const auto firstTime = static_cast<float>(Tables().ShopBox.At(index).FirstTime);
    const TimerRef timer = FreeBoxTimer[index] =
        GameEntry::MyTimer->GetOrCreateRunTimeTimerData(fmt::format("FreeBoxTimer_{}", index), firstTime, false, false);
    timer->SaveData = true;
    // Only a new game waits FirstTime. Later the total belongs to StartCoolDown, which sets it
    // from Time, and resetting it at every start would change a cool-down under way.
    if (newGame) GameEntry::MyTimer->SaveTimerTotalTime(timer->Label, timer->TotalSecond = firstTime);
  }
}

const BoxData* ShopComponent::Item(int index) const {
  return index >= 0 && index < std::ssize(m_data.FreeBoxData) ? &m_data.FreeBoxData[index] : nullptr;
}

// Item does the range check, which the array's own subscript does not.
TimerRef ShopComponent::GetTimer(int index) const { return Item(index) ? FreeBoxTimer[index] : nullptr; }

int ShopComponent::GetTimerIndexByTimerData(const std::string& label) const {
  // Ends when Item gives null, past the last box or at once while none are loaded.
  for (int index = 0; Item(index); ++index) {
    if (FreeBoxTimer[index]->Label == label) return index;
  }
  return -1;
}

// An index outside the boxes is never ready, which also keeps it from reaching the array.
bool ShopComponent::IsReady(int index) const { return Item(index) && FreeBoxTimer[index]->SurplusSecond() <= 0; }

bool ShopComponent::IsAnyFreeBoxReady() const {
  for (int index = 0; index < kFreeBoxCount; ++index) {
    if (IsReady(index)) return true;
  }
  return false;
}

int ShopComponent::TodayFreeBoxTimeSpeedUpCount() const {
  return GameEntry::MyDate->GetOrCreateTodayCount(kSpeedUpCounter);
}

int ShopComponent::TodayFreeBoxTimeSpeedUpSurplusCount() const {
  // Subtracted in 64 bits so that it cannot overflow. The result is negative when more speed-ups
  // were used than the limit now allows, hence the test for zero or less in SpeedUpFreeBoxes.
  return Saturate(int64_t{Config().FreeBoxDaySpeedUpTime} - TodayFreeBoxTimeSpeedUpCount());
}

void ShopComponent::OpenFreeBox(int index) {
  if (!Item(index) || !HasRoomOrToast()) return;
  if (!IsReady(index)) {
    Log::Info("开启免费宝箱失败,冷却时间未结束/没有观看广告");
    return;
  }
  const int level = GameEntry::Character->GetCharacterLevelNormalize();
  // The first box is not drawn at all; its fixed contents are wrapped as a result so that both
  // cases go on alike.
  const auto drawn = IsFirstBox() ? BoxDraw::Result{FirstBox()} : BoxDraw::FreeBox(BoxDraw::Source::Game, index, level);
  const EquipRef piece = drawn ? Unpack(drawn->box) : nullptr;
  // Leaving here, after a failed draw or a failed creation, starts no cool-down, so the box stays
  // ready.
  if (!piece) return;

  CountUp(m_data.FreeBoxData[index].OpenCount);
  // The award is shown before AutoDecompose, which may remove the piece.
  ShowAward({piece});
  Log::Info("装备ID:{}  装备等级:{}", piece->CfgId, piece->Level);
  StartCoolDown(index);
  AutoDecompose(*piece);
  ReportOpenedBox(drawn->box, 0);
  SaveData();
  // Asked after the cool-down has begun, so the answer reflects the box just opened as well as the
  // others.
  Events().FireNow(this, RequestMainRedPointTipEventArgs::Create(this, MainPage::kShop, IsAnyFreeBoxReady()));
}

void ShopComponent::OpenFreeBoxByVideo(int index) {
  if (!IsReady(index)) return;
  const bool accepted = GameEntry::Ad->ShowRewardVideo(AdConfig::AD_ID_REWARD, [this, index](const auto&) {
    // The reward goes out as an ordinary open request, so OpenFreeBox checks room and readiness
    // again when the video is over.
    Events().FireNow(this, RequestOpenFreeBoxEventArgs::Create(this, index));
    StatUtil::VideoInfo("3", "3");
  });
  if (accepted) StatUtil::VideoInfo("3", "2");
}

void ShopComponent::StartCoolDown(int index) {
  const TimerRef& timer = FreeBoxTimer[index];
  // A box is ready up to two frames before its timer notices.
  GameEntry::MyTimer->StopTimer(timer);
  // Elapsed time and total are both reset before the start, since the total may still be FirstTime
  // from a new game.
  timer->CurrentSecond = 0;
  timer->TotalSecond = static_cast<float>(Tables().ShopBox.At(index).Time);
  GameEntry::MyTimer->StartTimer(timer);
}

void ShopComponent::SpeedUpFreeBoxes() {
  if (TodayFreeBoxTimeSpeedUpSurplusCount() <= 0) return;
  const int seconds = Config().FreeBoxReduceCD;
  bool anyCooling = false;
  for (const TimerRef& timer : FreeBoxTimer) {
    if (timer->SurplusSecond() <= 0) continue;
    // Capped at the total: 9000 of 14400 seconds plus 7200 would be 16200 and becomes 14400, which
    // makes the box ready.
    SetElapsed(*timer, std::clamp(timer->CurrentSecond + static_cast<float>(seconds), 0.0f, timer->TotalSecond));
    anyCooling = true;
  }
  // Returns before the day's count is raised, so a speed-up that finds no box cooling is not used
  // up.
  if (!anyCooling) {
    UIExtension::ShowToast("Shop/SpeedUpTips1");
    return;
  }
  GameEntry::MyDate->SetTodayCount(kSpeedUpCounter, TodayFreeBoxTimeSpeedUpCount() + 1);
  AnnounceNow<FreeBoxTimeSpeedUpSuccessEventArgs>(this);
  // Whole hours: 7200 seconds are shown as 2.
  UIExtension::ShowToast("Shop/SpeedUpTips", seconds / kSecondsPerHour);
}

}  // namespace Lumenfall
