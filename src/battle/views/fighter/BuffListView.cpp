/*
 * Keeps one icon item for each shown buff. BuffCall adds, refreshes or removes items as the action
 * says, and an item then reads its buff's clock itself on every fixed step, through a pointer it
 * does not own.
 */
#include "battle/views/fighter/BuffListView.h"

#include "battle/views/Common.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BuffItemView);
LUMENFALL_BEHAVIOUR(BuffListView);

void BuffItemView::Bind(Fields& field) {
  field("img_icon", img_icon);
  field("img_time", img_time);
  field("text_time", text_time);
}

void BuffItemView::Show(const BuffBase& buff) {
  m_buff = &buff;
  img_icon->SetSprite(GameEntry::Icon->GetSprite("skill", RowOf<DRBattleAbility>(buff.id).IconUrl));
  text_time->SetNumber(buff.curTimes);
}

void BuffItemView::FixedUpdate() {
  // A buff without a duration would divide by zero, so its time image is left alone.
  if (m_buff && m_buff->lastFor > 0) img_time->SetFillAmount(m_buff->curTime / m_buff->lastFor);
}

void BuffListView::Bind(Fields& field) { field("buffItem", buffItem); }

void BuffListView::BuffCall(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) {
  using enum BuffBase::BUFF_ACTIOIN;
  if (RowOf<DRBattleAbility>(buff.id).IconUrl == "0") return;
  if (action == ADD) return list.emplace_back(&CloneShown(*buffItem, GetNode()))->Show(buff);

  // Buffs are matched by address, so two with the same id keep separate items.
  const auto item = std::ranges::find_if(list, [&buff](const auto& shown) { return shown->Shows(buff); });
  if (item == list.end()) return;
  if (action == REFRESH) return (*item)->Show(buff);
  (*item)->GetNode().Destroy();
  list.erase(item);
}

}  // namespace Lumenfall
