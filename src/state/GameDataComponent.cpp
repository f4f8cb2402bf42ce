/*
 * Runs the furnace's holding list and piece conversion, and pays gold for time away and for
 * watched videos. Messages subscribed in Start drive it: one loads the stored records, a later one
 * settles what they imply. The stored CacheList names every held piece, while m_waiting, which is
 * not stored, marks those of them that only wait for a bag cell. Pieces leave the list through
 * Return, which LateUpdate retries as soon as the bag has room. An id in m_waiting must therefore
 * also be in CacheList.
 */
#include "state/GameDataComponent.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "shell/ads/Adverts.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/util/RandomTool.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/date/DateDataComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/reward/AwardLedger.h"
#include "state/shop/ShopComponent.h"

namespace Lumenfall {
namespace {

constexpr char kDailyGoldCounter[] = "DailyMoreGoldClaimCount";
constexpr char kFirstEnterKey[] = "IsFirstEnterGame";
constexpr float kSecondsPerMinute = 60;

// From a TransformQualityRate such as "3_70/4_30"; nothing when it is malformed.
std::optional<int> DrawTargetQuality(std::string_view rates) {
  // The two lists run in parallel, so the index drawn from the weights picks the quality.
  // "3_70/4_30" gives qualities 3, 4 and weights 70, 30; a draw of 85 falls in the second section
  // and yields 4. One bad entry rejects the whole text.
  std::vector<int> qualities;
  std::vector<int> weights;
  for (const std::string_view entry : Split(rates, '/')) {
    const auto halves = Split(entry, '_');
    if (halves.size() != 2) return std::nullopt;
    const auto quality = ParseNumber<int>(halves[0]);
    const auto weight = ParseNumber<int>(halves[1]);
    if (!quality || !weight) return std::nullopt;
    qualities.push_back(*quality);
    weights.push_back(*weight);
  }
  const auto index = RandomTool::GetRandomIndexByProbability(weights);
  return index ? std::optional(qualities[*index]) : std::nullopt;
}

// Works in two draws: first the target quality by the rates of the old one, then one of the rows
// of that quality which already show at this level. Null, with an error logged, when either has
// nothing to draw from.
const DREquipment* DrawConversionResult(int level, int quality) {
  // Qualities count from 1 and rows from 0, so this check keeps the index quality - 1 inside the
  // table.
  const bool known = quality >= 1 && quality <= Tables().EquipQuality.Count();
  const auto target = known ? DrawTargetQuality(Tables().EquipQuality[quality - 1].TransformQualityRate) : std::nullopt;
  if (!target) {
    Log::Error("Cannot convert: EquipQuality has no usable TransformQualityRate for quality {}", quality);
    return nullptr;
  }
  const auto candidates = Tables().Equipment.Where(
      [=](const DREquipment& row) { return row.Quality == *target && row.MinShowLevel <= level; });
  if (candidates.empty()) {
    Log::Error("Cannot convert: no Equipment row of quality {} shows at level {}", *target, level);
    return nullptr;
  }
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

void GameDataComponent::Start() {
  Events().Subscribe<StartInitGameDataEventArgs>(this, [this] { Load(); });
  Events().Subscribe<InitiaGameDataFinishedEventArgs>(this, [this] { OnGameDataReady(); });
  Events().Subscribe<MainViewChangedEventArgs>(this,
                                               [this](const auto& message) { m_currentUIFormIndex = message.Index; });
  Events().Subscribe<RequestClaimDailyMoreGoldEventArgs>(this, [this](const auto& request) {
    // The amount is captured by value, so the callback does not depend on the request message.
    Adverts::ShowVideo(this, [this, gold = request.GoldCount] { ClaimDailyMoreGold(gold); });
  });
}

// A record that is not stored yet is written at once with its default content.
void GameDataComponent::Load() {
  if (!Restore(m_data)) Store(m_data);
  if (!Restore(m_cache)) Store(m_cache);
  m_book.Load();
}

void GameDataComponent::OnGameDataReady() {
  SettleAwards();
  OfferGoldForTimeAway();
  // After loading, no piece counts as lying in a slot: the whole stored list waits, and whatever
  // fits goes back to the bag at once.
  m_waiting = m_cache.CacheList;
  ReturnWaitingPieces();
  Announce<RequestCheckRedPointTipEventArgs>(this);
}

// Runs every frame, so it leaves early unless a piece waits and a cell is free. The messages go
// out after the move, to let views catch up with it.
void GameDataComponent::LateUpdate() {
  if (m_waiting.empty() || !GameEntry::Bag->HasEmptyGrid()) return;
  ReturnWaitingPieces();
  Announce<RequestUpdateUIDataEventArgs>(this);
  Announce<RequestCheckTrainRedPointTipEventArgs>(this);
}

void GameDataComponent::AddEquipmentCache(int64_t equipId, int tabIndex) {
  if (GameEntry::Bag->HasEquipment(equipId)) GameEntry::Bag->RemoveEquip(equipId);
  // A piece placed again while it waited now lies in a slot, and LateUpdate must no longer send it
  // back to the bag.
  std::erase(m_waiting, equipId);
  if (!HasEquipmentIdInCache(equipId)) {
    m_cache.CacheList.push_back(equipId);
    Store(m_cache);
  }
  Events().Fire(this, RequestCheckForgeEquipmentEventArgs::Create(tabIndex));
}

bool GameDataComponent::RemoveEquipmentCache(int64_t equipId, int tabIndex) {
  const bool held = HasEquipmentIdInCache(equipId);
  if (held) {
    // Return adds the id to m_waiting again if the bag is full; without this erase it would stand
    // there twice.
    std::erase(m_waiting, equipId);
    Return(equipId);
  }
  if (m_currentUIFormIndex == MainPage::kFurnace)
    Events().Fire(this, RequestCheckForgeEquipmentEventArgs::Create(tabIndex));
  return held;
}

// A piece that no longer exists skips the bag and is just struck off the list. One that finds no
// cell stays on the list and is marked as waiting. AddEquip also succeeds for a piece already in
// the bag, so that one is struck off too.
void GameDataComponent::Return(int64_t equipId) {
  if (GameEntry::Equip->GetEquip(equipId) && !GameEntry::Bag->AddEquip(equipId)) {
    m_waiting.push_back(equipId);
    return;
  }
  std::erase(m_cache.CacheList, equipId);
  Store(m_cache);
}

void GameDataComponent::ReturnWaitingPieces() {
  // The list is emptied before the loop because Return appends to m_waiting the pieces that still
  // find no cell; looping over the member itself would break its iterators.
  for (const int64_t id : std::exchange(m_waiting, {})) Return(id);
}

// True for waiting pieces too, since they stay on the list until the bag takes them.
bool GameDataComponent::HasEquipmentIdInCache(int64_t equipId) const {
  return std::ranges::count(m_cache.CacheList, equipId) > 0;
}

// List order is placing order, so this is the earliest placed piece that is not waiting.
// ForgeLevel, ForgeQuality and ForgeStar all describe this one piece.
EquipRef GameDataComponent::FirstPieceInSlot() const {
  for (const int64_t id : m_cache.CacheList) {
    if (std::ranges::count(m_waiting, id) == 0) return GameEntry::Equip->GetEquip(id);
  }
  return nullptr;
}

std::optional<int> GameDataComponent::ForgeLevel() const {
  const EquipRef piece = FirstPieceInSlot();
  return piece ? std::optional(piece->Level) : std::nullopt;
}

std::optional<int> GameDataComponent::ForgeQuality() const {
  const EquipRef piece = FirstPieceInSlot();
  return piece ? std::optional(GameEntry::Equip->GetQuality(*piece)) : std::nullopt;
}

std::optional<int> GameDataComponent::ForgeStar() const {
  const EquipRef piece = FirstPieceInSlot();
  return piece ? std::optional(piece->CurStar) : std::nullopt;
}

std::optional<int> GameDataComponent::GetTransformConsumeDiamondCount(int level, int quality) const {
  const auto* levelRow = FindRow<DRFurnaceLevel>(level);
  const auto* qualityRow = FindRow<DRFurnaceQuality>(quality);
  if (!levelRow || !qualityRow) return std::nullopt;
  // The level sets the base cost and the quality scales it; the fraction is dropped, so 25 at a
  // rate of 1.5 costs 37.
  return Truncate(levelRow->TransformCost * qualityRow->TransformCostRate);
}

bool GameDataComponent::StartTransformEquipment(int level, int quality) {
  const DREquipment* row = DrawConversionResult(level, quality);
  // The bag makes the piece, so one cell must be empty beforehand; with a full bag AddEquip gives
  // 0 and the conversion fails.
  const EquipRef piece = row ? GameEntry::Equip->GetEquip(GameEntry::Bag->AddEquip(row->Id(), level)) : nullptr;
  if (!piece) return false;
  ShowAward({.Data = piece, .isRefresh = true});
  Log::Info("装备ID:{}  装备等级:{}", piece->CfgId, level);
  return true;
}

// Adds up the heroes' highest chapters: a LevelGold of 10 and a LeaveGoldAdd of 0.5 at step 5 give
// 10 + 2 = 12. A hero without data or stage row adds nothing. The sum is kept in 64 bits and
// limited to int at the end, and a sum of 0 becomes 1, so time away still earns something.
int GameDataComponent::GetGoldIncome() const {
  int64_t income = 0;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    const CharacterData* hero = GameEntry::Character->Get(id);
    const DRStage* stage = hero ? Tables().GetStageDataRowById(hero->HighestChapter()) : nullptr;
    if (!stage) continue;
    income += stage->LevelGold;
    income += Truncate(stage->LeaveGoldAdd * static_cast<float>(hero->StepInHighestChapter()));
  }
  return income == 0 ? 1 : Saturate(income);
}

void GameDataComponent::OfferGoldForTimeAway() const {
  const int away = GameEntry::MyShop->OffLineTime();
  if (!Settings().HasSetting(kOffLineKey) || away < Config().OfflineGoldMinTime) {
    OfferOfflineGold(std::nullopt);
    return;
  }
  // Time beyond the maximum is not paid, although the doubling below is judged by the full time
  // away.
  const int paidSeconds = std::min(away, Config().OfflineGoldMaxTime);
  // Multiplying before dividing keeps part minutes: 90 seconds at 30 a minute give 45. The product
  // is taken in 64 bits, as it can exceed an int.
  const int gold = Truncate(static_cast<float>(int64_t{paidSeconds} * GetGoldIncome()) / kSecondsPerMinute);
  OfferOfflineGold(OffLineRewardUIFormData{.OffLineTime = paidSeconds,
                                           .RewardGoldCount = gold,
                                           .EnableDoubleReward = away >= Config().OfflineGoldDouTime,
                                           .AdRewardGoldCount = Saturate(int64_t{2} * gold)});
}

int GameDataComponent::DailyMoreGoldClaimCount() const {
  return GameEntry::MyDate->GetOrCreateTodayCount(kDailyGoldCounter);
}

void GameDataComponent::ClaimDailyMoreGold(int gold) {
  const int claims = DailyMoreGoldClaimCount();
  // Besides enforcing the limit, this keeps claims + 1 from overflowing, the limit being the
  // largest int.
  if (claims >= DailyMoreGoldMaxClaimCount) return;
  ShowAward(AwardUIFormData::Currency(gold, 0));
  GameEntry::MyDate->SetTodayCount(kDailyGoldCounter, claims + 1);
  // Sent only after the new count is set, because handlers run at once and may read it.
  AnnounceNow<ClaimDailyMoreGoldSuccessEventArgs>(this);
}

// The stored value is the opposite of what the key says: 0 means that the first entry is still to
// come. The setter negates its argument to match.
bool GameDataComponent::IsFirstEnterGame() const { return PlayerPrefs().GetInt(kFirstEnterKey) == 0; }

void GameDataComponent::SetIsFirstEnterGame(bool first) { PlayerPrefs().SetBool(kFirstEnterKey, !first); }

// Alpha is forced to 1, whatever the text gives.
Color GameDataComponent::GetColor(std::string_view text) { return Color::Parse(text).value_or(kWhite).WithAlpha(1); }

void GameDataComponent::OpenInterFaceEvent(const std::string& faceId) const {
  StatUtil::onEvent("OpenInterface", StatUtil::WithProgress({{"FaceId", faceId}}));
}

}  // namespace Lumenfall
