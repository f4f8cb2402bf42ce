/*
 * Loads the shop record, makes up for the time spent away, and routes request messages to the
 * handlers that open, speed up and redraw boxes. Start mainly subscribes; the state is filled when
 * the load message runs Load, which restores the record, creates the timers and draws missing
 * pages before it credits the offline seconds. From then on a routine and the focus changes save
 * the last-exit time from which the next start measures the absence. The helpers for first box,
 * unpacking, dismantling and reporting serve free and bought boxes alike.
 */
#include "state/shop/ShopComponent.h"

#include <algorithm>

#include "framework/save/IsoTime.h"
#include "shell/ads/Adverts.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/shop/BoxDraw.h"
#include "state/timer/TimerComponent.h"

#ifdef LUMENFALL_DEVELOPMENT_AIDS
#include "engine/Engine.h"
#include "state/reward/AwardLedger.h"
#endif

namespace Lumenfall {
namespace {

constexpr char kFirstBoxKey[] = "OneceOpenBox";
// The last-exit time alone, written with every frame's changes; the shop record keeps its own copy, written with the
// rest of the record, so that a busy frame does not write the whole shop again for the time.
constexpr char kLastExitKey[] = "LastExitGameTime";

// `boxType` is 1 for a free box, 2 for gold and 3 for diamonds.
void AnnounceTestDraw(ShopComponent* shop, int boxType, const BoxDraw::Result& drawn) {
  Events().FireNow(shop, OpenBoxResultEventArgs::Create(shop, boxType, drawn.box.BoxQuality, drawn.equipQuality,
                                                        drawn.box.PartID, drawn.equipType));
}

}  // namespace

void ShopComponent::Start() {
  EventComponent& events = Events();
  events.Subscribe<StartInitGameDataEventArgs>(this, [this] { Load(); });
  events.Subscribe<InitiaGameDataFinishedEventArgs>(this, [this] { m_initFinished = true; });
  events.Subscribe<OnApplicationFocusEventArgs>(this, [this](const auto& message) { OnFocus(message.Focus); });

  events.Subscribe<RequestOpenFreeBoxEventArgs>(this, [this](const auto& request) { OpenFreeBox(request.Index); });
  events.Subscribe<RequestWatchAdOpenFreeBoxEventArgs>(
      this, [this](const auto& request) { OpenFreeBoxByVideo(request.Index); });
  events.Subscribe<RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs>(
      this, [this] { Adverts::ShowVideo(this, [this] { SpeedUpFreeBoxes(); }); });

  events.Subscribe<RequestOpenCurrencyBoxEventArgs>(
      this, [this](const auto& request) { OpenCurrencyBox(request.CurrencyType, request.GradeRank, request.Index); });
  events.Subscribe<RequestWatchAdRefurbishCurrencyBoxEventArgs>(
      this, [this] { Adverts::ShowVideo(this, [this] { RefurbishByVideo(); }); });
  // Pages count from 0 and the record's grades from 1, so viewing page 0 marks grade 1. The mark
  // is only set in memory here and is stored with the next SaveData.
  events.Subscribe<CurrencyBoxPageChangedEventArgs>(
      this, [this](const auto& message) { m_data.CurrencyBoxPageOpenData[message.PageIndex + 1] = true; });
#ifdef LUMENFALL_DEVELOPMENT_AIDS
  Engine::Current().KeyPressed.Connect(this, &ShopComponent::OnDeveloperKey);
#endif
}

#ifdef LUMENFALL_DEVELOPMENT_AIDS
// A developer's purse: G fills it through the reward popup, the keypad's minus empties it again. Not before the
// currencies have been read.
void ShopComponent::OnDeveloperKey(std::string_view key) {
  constexpr int kPurse = 10000;
  if (!m_initFinished) return;
  if (key == "G") ShowAward(AwardUIFormData::Currency(kPurse, kPurse));
  if (key == "Keypad -") {
    GameEntry::Property->MinusGold(kPurse);
    GameEntry::Property->MinusGem(kPurse);
  }
}
#endif

void ShopComponent::Load() {
  const bool isNew = !Restore(m_data);
  if (Settings().HasSetting(kLastExitKey)) {
    const auto kept = ParseIsoTime(Settings().GetString(kLastExitKey));
    if (!kept) Settings().ThrowUnreadable(kLastExitKey, "it is not a time");
    // The later of the two copies wins: with 10:00 in the record and 10:05 under the key, the
    // absence counts from 10:05. A record without a time takes the key's.
    m_data.LastExitGameTime = std::max(m_data.LastExitGameTime.value_or(*kept), *kept);
  }
  // A new game gets default boxes here, while a restored one keeps its open counts. Item(index)
  // gives null until this has run.
  m_data.FreeBoxData.resize(kFreeBoxCount);
  // The timers have to exist before ApplyOfflineTime adds seconds to them.
  CreateFreeBoxTimers(isNew);
  DrawMissingPages();
  ApplyOfflineTime();
  // Started only after the offline seconds are in, so a box whose cool-down ended during the
  // absence stays stopped and is simply ready.
  for (const TimerRef& timer : FreeBoxTimer) {
    if (timer->SurplusSecond() > 0) GameEntry::MyTimer->StartTimer(timer);
  }
  m_keepAlive.Stop();
  m_keepAlive = StartRoutine(KeepAlive());
  // Whatever a frame writes was played up to now, so the time away after a kill starts here and counts no second
  // twice.
  Settings().Committing.Connect(this, [this] { Settings().SetString(kLastExitKey, FormatIsoTime(Now())); });
  AnnounceNow<UpdateCurrencyBoxDataEventArgs>(this);
}

void ShopComponent::ApplyOfflineTime() {
  // Without a stored time both ends are the present, which gives zero. A clock that was set back
  // gives a negative span, raised to zero so that no timer loses progress.
  m_offLineTime = std::max(Truncate(SecondsBetween(m_data.LastExitGameTime.value_or(Now()), Now())), 0);
  if (m_offLineTime > 0) {
    for (const TimerRef& timer : FreeBoxTimer)
      SetElapsed(*timer, timer->CurrentSecond + static_cast<float>(m_offLineTime));
    Log::Info("离线时长:{}秒", m_offLineTime);
  } else {
    Log::Info("首次登陆");
  }
  // Has to come after the absence is worked out, because it overwrites the time from which that
  // was measured.
  SaveLasetExitGameTime();
}

// Changes the timer in memory and hands the same value on under its label. Nothing is clamped
// here: time away may carry a timer past its total, which IsReady accepts, since it asks only for
// a surplus of zero or less.
void ShopComponent::SetElapsed(TimerData& timer, float seconds) {
  timer.CurrentSecond = seconds;
  GameEntry::MyTimer->SaveTimerCurrentTime(timer.Label, seconds);
}

// Waits before it saves, as Load has just saved through ApplyOfflineTime. The loop has no end of
// its own; it runs until m_keepAlive is stopped.
Routine ShopComponent::KeepAlive() {
  for (;;) {
    co_await WaitSeconds(static_cast<float>(Config().OnlineRecord));
    SaveLasetExitGameTime();
  }
}

void ShopComponent::OnApplicationFocus(bool focus) {
  // Focus changes are dropped until the finished message has arrived, because OnFocus stores
  // m_data whichever way the focus goes.
  if (m_initFinished) Events().FireNow(this, OnApplicationFocusEventArgs::Create(this, focus));
}

void ShopComponent::OnFocus(bool focus) {
  if (!focus) {
    CacheTime = Now();
  } else if (const auto left = std::exchange(CacheTime, std::nullopt)) {
    const auto away = static_cast<float>(std::max(SecondsBetween(*left, Now()), 0.0));
    for (const TimerRef& timer : FreeBoxTimer) {
      if (timer->Runing()) SetElapsed(*timer, timer->CurrentSecond + away);
    }
  }
  SaveLasetExitGameTime();
}

void ShopComponent::SaveLasetExitGameTime() {
  m_data.LastExitGameTime = Now();
  SaveData();
}

void ShopComponent::SaveData() { Store(m_data); }

// Only reads the mark, so it can be asked repeatedly, unlike TotalOpenCount.
bool ShopComponent::IsFirstBox() const { return Settings().GetInt(kFirstBoxKey) == 0; }

// Returns the value from before the call: 0 once, then 1, since the setting is not raised any
// further here.
int ShopComponent::TotalOpenCount() {
  const int count = Settings().GetInt(kFirstBoxKey);
  if (count == 0) Settings().SetInt(kFirstBoxKey, 1);
  return count;
}

bool ShopComponent::HasRoomOrToast() {
  const bool room = GameEntry::Bag->HasEmptyGrid();
  if (!room) UIExtension::ShowToast("BagSpaceNotEnough");
  return room;
}

BoxData ShopComponent::FirstBox() { return {.EquipID = Config().FirstEquipment, .EquipLevel = 1}; }

// TotalOpenCount is reached only when the piece exists, so a failed creation leaves the first box
// still to be opened. Whoever needs IsFirstBox for the same box has to ask before calling this.
EquipRef ShopComponent::Unpack(const BoxData& box) {
  const EquipRef piece = GameEntry::Equip->GetEquip(GameEntry::Bag->AddEquip(box.EquipID, box.EquipLevel));
  if (!piece) {
    Log::Error("添加装备失败");
  } else if (TotalOpenCount() == 0) {
    Log::Info("首次开箱获得装备:{}", box.EquipID);
  }
  return piece;
}

void ShopComponent::AutoDecompose(const EquipModel& piece) {
  const int setting = Settings().GetInt(kAutoDecomposeKey, -1);
  const DREquipment& row = *Tables().GetEquipmentDataRowById(piece.CfgId);
  // With a setting of 2, a piece of quality 3 is dismantled (3 - 1 is not above 2) and one of
  // quality 4 is kept.
  if (setting < 0 || row.Quality - 1 > setting) return;
  if (row.Suit != 0 && Settings().GetBool(kDecomposeRetainKey)) return;

  // The diamonds are worked out while the piece still exists. It then has to leave both the bag
  // and the equipment component, as Unpack adds it through the one and finds it in the other.
  GameEntry::Property->AddGem(GameEntry::Equip->GetBreakDiamond(piece));
  GameEntry::Bag->RemoveEquip(piece.Id);
  GameEntry::Equip->RemoveEquip(piece.Id);
}

void ShopComponent::ReportOpenedBox(const BoxData& box, int boxType) const {
  const int maxBoxLevel = GameEntry::Character->GetCharacterLevelNormalize();
  StatUtil::onEvent("ShopBox", StatUtil::WithProgress({{"MaxBoxLevel", maxBoxLevel},
                                                       {"BoxLevel", box.EquipLevel},
                                                       {"BoxType", boxType},
                                                       {"BoxQuality", box.BoxQuality}}));
  Log::Info("打点 最大章节:{} 最大等级区间：{} 宝箱等级：{} 宝箱类型：{} 宝箱品质：{}",
            GameEntry::Character->GetMaxDeblockedStage(), maxBoxLevel, box.EquipLevel, boxType, box.BoxQuality);
}

bool ShopComponent::TestOpenFreeBox(int index, int& id, int& level) {
  const auto drawn = BoxDraw::FreeBox(BoxDraw::Source::Test, index, GameEntry::Character->GetCharacterLevelNormalize());
  // On failure `id` and `level` keep whatever the caller put in them.
  if (!drawn) return false;
  id = drawn->box.EquipID;
  level = drawn->box.EquipLevel;
  AnnounceTestDraw(this, 1, *drawn);
  return true;
}

BoxPage ShopComponent::TestRefurbishCurrencyBox(int gradeRank, int currencyType) {
  const auto drawn = BoxDraw::TestPageBox(gradeRank, currencyType);
  if (!drawn) return {};
  // Adding 2 turns gold (0) into 2 and diamonds (1) into 3, as AnnounceTestDraw expects. A box
  // whose equipment has no table row is still returned, but not announced.
  if (Tables().GetEquipmentDataRowById(drawn->box.EquipID)) AnnounceTestDraw(this, currencyType + 2, *drawn);
  return {drawn->box};
}

}  // namespace Lumenfall
