#pragma once

#include "battle/views/slot/BattleSlot.h"

namespace Lumenfall {

class DRTower;

// The tower: layer after layer of some chapter's enemies, under random buffs, paid only when a layer is passed.
class BattleTowerScene : public BattleSlot {
 public:
  // Every fifth layer has a second enemy buff, and a lasting reward.
  static bool IsRewardLayer(int layer) { return layer > 0 && layer % 5 == 0; }

  void Bind(Fields& field) override;

 private:
  const DRStage& Stage() const override;
  int Length() const override;

  void Restore() override;
  void OnIdleBreak() override;
  const char* IdleBreakKey() const override { return "UI/Examine"; }

  void OnRunStarted() override;
  void InitBattle() override;
  void OnStepStarted() override;
  void StartEvent() override;
  void StartBattle(int enemyId) override;
  void EnemyDie() override;
  void OnSecond() override;
  BattleFinaleView::Result Conclude() override;
  void PayOut() override;

  const DRTower& Layer() const;
  std::string LayerName() const;
  std::string TimeLeft() const;
  // Shows the record's layer with the enemies of this chapter, and stores that.
  void StageInfo(int chapter);
  void RandomTowerBuff();
  // New buffs and a new chapter, from the first step.
  void DrawLayerAnew();
  void OnRefresh();

  Handle<Node> refreshBtn;
  Handle<Text> effectTxt_1;
  Handle<Text> effectTxt_2;
  Handle<Text> effectTxt_3;
  Handle<Text> goldTxt;
  Handle<Text> diamondTxt;
  Handle<Text> effectTxt;
  Handle<Node> awardEffect;
  Handle<Node> effect3;
  Handle<Image> imBg;

  BattleTowerData battleTowerData;
  // Seconds left on the clock, which is only shown and ends nothing; below 0 once the time is up.
  int nowTowerTime = 0;
};

}  // namespace Lumenfall
