#pragma once

#include <memory>
#include <vector>

#include "battle/rules/BuffBase.h"

namespace Lumenfall {

// A fighter's buffs, one for each ability, in the order in which they were added.
//
// A buff that fires may change this very table. A buff added during a walk takes no part in that walk, and one
// removed during it does not fire.
class BuffControl {
 public:
  // How many events of one fighter may be under way at once; a further one is dropped. It ends the exchange of two
  // buffs that answer each other.
  static constexpr int kDeepestChain = 3;

  explicit BuffControl(Lumenfall::AttackModel& owner) : AttackModel(owner) {}

  // Does nothing for an id without a row, or for a type of ability that makes no buff.
  void AddBuff(int abilityId);
  // False when the table had a buff of that id, which is then restarted and gains a stack.
  bool AddBuff(const std::shared_ptr<BuffBase>& buff);
  // Refreshes no attribute: a build follows.
  void RemoveAllBuff();
  // Does not tell the view.
  void RemoveBuff(int id);

  // Ages, fires and expires. `dt` is battle time.
  void Update(float dt);
  void TrigByConditions(const BattleEvent& event);

  // Null when the fighter has no buff of that ability.
  BuffBase* Find(int id) const;
  const std::vector<std::shared_ptr<BuffBase>>& Buffs() const { return buffList; }

  bool IsStunned() const;
  bool IsTrapProof() const;
  bool IsCampsiteBuff() const;

  Lumenfall::AttackModel& AttackModel;

 private:
  void Restack(BuffBase& buff);
  std::shared_ptr<BuffBase> TakeOut(size_t position);
  void RemoveExpired();
  void Tell(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) const;

  std::vector<std::shared_ptr<BuffBase>> buffList;
  // The buffs collected for the events under way, the innermost event's last.
  std::vector<std::shared_ptr<BuffCondition>> trigList;
  int m_eventDepth = 0;
};

}  // namespace Lumenfall
