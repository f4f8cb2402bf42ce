/*
 * Shows the result of a finished run and lets it be collected once. The slot sets action and then
 * calls Finale to fill the panel; the button, or another caller of Collect, later announces the
 * collection and runs that action.
 */
#include "battle/views/slot/BattleFinaleView.h"

#include "battle/views/Common.h"
#include "battle/views/slot/BattleTowerScene.h"
#include "engine/time/Tween.h"
#include "shell/messages/BattleMessages.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BattleFinaleView);

void BattleFinaleView::Bind(Fields& field) {
  field("Icon", Icon);
  field("m_Light", m_Light);
  field("gold_Text", gold_Text);
  field("exp_Text", exp_Text);
  field("finaleProgress", finaleProgress);
  field("newUnLock", newUnLock);
  field("title", title);
  field("timeText", timeText);
  field("speedImg", speedImg);
  field("towerBuff", towerBuff);
  field.Action("Get", this, &BattleFinaleView::Get);
}

void BattleFinaleView::Start() {
  constexpr float kTurnSeconds = 10;
  Tweens::Spin(*this, *m_Light, kTurnSeconds);
}

void BattleFinaleView::Finale(const Result& result) {
  speedImg->SetActive(result.isSpeed);
  title->SetText(result.title);
  timeText->SetText(Translate(result.timeKey) + fmt::format("{:02}:{:02}", result.minutes, result.seconds));
  // Without a hero, id 0, the icon is cleared.
  Icon->SetSprite(result.heroId > 0 ? HeroHead(result.heroId) : nullptr);
  finaleProgress->SetText(Translate("UI/Explore", result.step, result.length));
  gold_Text->SetText(fmt::format("+{}", result.gold));
  exp_Text->SetText(fmt::format("+{}", result.exp));
  newUnLock->SetActive(result.isNew);
  const bool hasBuff = BattleTowerScene::IsRewardLayer(result.towerLayer);
  towerBuff->SetActive(hasBuff);
  if (hasBuff) towerBuff->SetText(AbilityText(RowOf<DRTower>(result.towerLayer).BuffRewardView));
}

void BattleFinaleView::Get() {
  // Auto mode calls Collect directly and so goes without the sound.
  Collect();
  PlaySoundOf(&DRMusic::Reward2);
}

void BattleFinaleView::Collect() {
  if (!action) return;
  AnnounceNow<GetBattleRewardEventArgs>(this);
  // The action is emptied before it runs, so a second click, or a Collect from inside it, finds
  // nothing and cannot pay twice.
  std::exchange(action, {})();
}

}  // namespace Lumenfall
