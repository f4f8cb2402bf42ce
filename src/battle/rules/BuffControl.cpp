/*
 * Keeps a fighter's buff table while buffs are added, stacked, aged, fired and removed. An id that
 * is already held is restacked, so the table has one entry for each ability. Buffs that fire can
 * call back into this table, so the walks here work by index or on collected copies instead of
 * trusting iterators. Removal goes through TakeOut, which hands the buff to the caller so that it
 * can still be reported or used to refresh attributes.
 */
#include "battle/rules/BuffControl.h"

#include <algorithm>

#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "engine/core/Log.h"
#include "framework/localization/Translate.h"

namespace Lumenfall {
namespace {

using enum BuffBase::BUFF_ACTIOIN;

// Both ends count, so ids 500101 to 500104 stun.
constexpr int kFirstStun = 500101;
constexpr int kLastStun = 500104;
constexpr int kCampsite = 600104;
constexpr int kTrapWard = 600105;

// Null tells AddBuff that the ability makes no buff.
std::shared_ptr<BuffBase> MakeBuff(const BattleAbility& ability) {
  switch (ability.type) {
    case BattleAbility::Type::Attributes:
      if (ability.condition) return std::make_shared<BuffConditionProperty>(ability);
      return std::make_shared<BuffProperty>(ability);
    case BattleAbility::Type::SkillModifier:
      return std::make_shared<BuffSkill>(ability);
    case BattleAbility::Type::Triggered:
      if (ability.overTime) return std::make_shared<BuffDot>(ability);
      return std::make_shared<BuffCondition>(ability);
    case BattleAbility::Type::Marker:
      return std::make_shared<BuffBase>(ability);
  }
  return nullptr;
}

}  // namespace

void BuffControl::AddBuff(int abilityId) {
  const BattleAbility* ability = BattleManager::Instance().Abilities.FindAbility(abilityId);
  if (!ability) return;
  if (Log::IsVerbose())
    Log::Info("zrk: 添加buff: {0}, 类型: {1}", Translate(ability->row->Describe), ability->row->Type);

  // Looked up before anything is made, so a repeated ability restarts the held buff and keeps its
  // state.
  if (BuffBase* held = Find(abilityId)) return Restack(*held);
  const auto buff = MakeBuff(*ability);
  if (!buff) return;
  AddBuff(buff);
  // Has to follow the insertion: it reads the holder through BuffControl, which is null until
  // then.
  if (auto* dot = dynamic_cast<BuffDot*>(buff.get())) dot->SetAttackerAndDefencer();
}

bool BuffControl::AddBuff(const std::shared_ptr<BuffBase>& buff) {
  if (BuffBase* held = Find(buff->id)) {
    Restack(*held);
    return false;
  }
  buffList.push_back(buff);
  // Set before the refresh, because the bonus of a conditional buff finds the fighter through this
  // pointer.
  buff->BuffControl = this;
  buff->OnAdd();
  AttackModel.RefreshPropertyByBuff(*buff);
  Tell(*buff, ADD);
  return true;
}

// The time restarts even at full stacks: with maxTimes 3, successive adds give 1, 2, 3, 3.
void BuffControl::Restack(BuffBase& buff) {
  buff.Reset();
  buff.curTimes = std::min(buff.curTimes + 1, buff.maxTimes);
  buff.OnAdd();
  AttackModel.RefreshPropertyByBuff(buff);
  Tell(buff, REFRESH);
}

// The pointer is moved out before the erase, so the buff survives it. OnRemove can still reach the
// holder; clearing BuffControl afterwards is what tells a running TrigByConditions to skip this
// buff.
std::shared_ptr<BuffBase> BuffControl::TakeOut(size_t position) {
  auto buff = std::move(buffList[position]);
  buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(position));
  buff->OnRemove();
  buff->BuffControl = nullptr;
  return buff;
}

void BuffControl::RemoveAllBuff() {
  while (!buffList.empty()) {
    const auto buff = TakeOut(0);
    // Makes GetEnd() true even for an endless buff by the time the view hears of its removal.
    buff->SetToEnd();
    Tell(*buff, REMOVE);
  }
}

void BuffControl::RemoveBuff(int id) {
  for (size_t i = 0; i < buffList.size(); ++i) {
    // The returned pointer keeps the buff alive until the refresh is done.
    if (buffList[i]->id == id) return AttackModel.RefreshPropertyByBuff(*TakeOut(i));
  }
}

void BuffControl::Update(float dt) {
  bool anyEnded = false;
  // Buffs added by a firing one lie beyond this count and start ageing with the next step. The
  // second test in the loop covers a table that has shrunk meanwhile.
  const size_t count = buffList.size();
  for (size_t i = 0; i < count && i < buffList.size(); ++i) {
    BuffBase& buff = *buffList[i];
    // Only a periodic buff runs other code, which it has to outlive.
    const std::shared_ptr<BuffBase> keptAlive = buff.trigGap > 0 ? buffList[i] : nullptr;
    buff.Update(dt);
    anyEnded |= buff.GetEnd();
  }
  if (anyEnded) RemoveExpired();
}

// Asks again, because a buff that ran out may have been restarted by a later one of the same step.
void BuffControl::RemoveExpired() {
  for (size_t i = 0; i < buffList.size();) {
    if (!buffList[i]->GetEnd()) {
      ++i;
      continue;
    }
    // The next buff moves into position i, so the index advances only past buffs that stay.
    const auto buff = TakeOut(i);
    Tell(*buff, REMOVE);
    AttackModel.RefreshPropertyByBuff(*buff);
  }
}

void BuffControl::TrigByConditions(const BattleEvent& event) {
  if (m_eventDepth == kDeepestChain) return;

  // The list serves as a stack shared by nested events. If the outer event collected 2 buffs, a
  // nested one starts at 2 and cuts the list back to 2, leaving the outer walk intact.
  const size_t first = trigList.size();
  for (const auto& buff : buffList) {
    if (auto listener = std::dynamic_pointer_cast<BuffCondition>(buff)) trigList.push_back(std::move(listener));
  }

  ++m_eventDepth;
  for (size_t i = first; i < trigList.size(); ++i) {
    BuffCondition& buff = *trigList[i];
    // Null means the buff was removed after it was collected. The list still owns it, so asking is
    // valid.
    if (buff.BuffControl && buff.Matches(event)) buff.Trig();
  }
  --m_eventDepth;
  trigList.resize(first);
}

BuffBase* BuffControl::Find(int id) const {
  const auto found = std::ranges::find(buffList, id, &BuffBase::id);
  return found == buffList.end() ? nullptr : found->get();
}

bool BuffControl::IsStunned() const {
  return std::ranges::any_of(
      buffList, [](int id) { return id >= kFirstStun && id <= kLastStun; }, &BuffBase::id);
}

bool BuffControl::IsTrapProof() const { return Find(kTrapWard) != nullptr; }

bool BuffControl::IsCampsiteBuff() const { return Find(kCampsite) != nullptr; }

void BuffControl::Tell(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) const {
  if (AttackModel.roleView) AttackModel.roleView->BuffCall(buff, action);
}

}  // namespace Lumenfall
