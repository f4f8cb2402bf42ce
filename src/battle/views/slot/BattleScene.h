#pragma once

#include "battle/views/popups/BattlePopupData.h"
#include "battle/views/slot/BattleSlot.h"

namespace Lumenfall {

// An adventure slot: its hero walks a chapter for gold and experience, and in auto mode again and again.
class BattleScene : public BattleSlot {
 public:
  void Bind(Fields& field) override;

  // Makes this the slot's chapter, unless a run or its result is using the present one.
  void StageInfo(int chapter);
  bool IsAuto() const { return isAuto; }
  bool IsBusy() const override { return isAuto || BattleSlot::IsBusy(); }
  bool GoBattle() override;

 private:
  const DRStage& Stage() const override;
  int Length() const override;

  void Restore() override;
  void ClickBattle() override;
  void OnHeroTaken() override;
  void OnIdleBreak() override;
  void OnRetreat() override { SetAuto(false); }
  const char* IdleBreakKey() const override { return "UI/Exchange"; }

  void OnRunStarted() override;
  void OnStepStarted() override;
  void StartEvent() override;
  void StartBattle(int enemyId) override;
  void OnPowerRanOut() override { SettleGoldAndExp(level); }
  void OnCalledOff() override { SetAuto(false); }
  void OnSecond() override;
  BattleFinaleView::Result Conclude() override;
  void OnResultShown() override;
  void PayOut() override;

  int HeroChapterCount() const;
  void ShowChapter();
  void SettleGoldAndExp(int step);
  // True when it unlocked the next chapter.
  bool RecordProgress();
  void SetNewChapter(bool unseen);

  void ClickAutoFight();
  void SetAuto(bool on);
  Routine StartAutoFight();

  void ReportBegin() const;
  void ReportComplete(bool unlocked) const;

  Handle<Text> text_gold;
  Handle<Node> img_gold;
  Handle<Node> redTips;
  Handle<Node> autoImg;

  bool isAuto = false;
  // A chapter was unlocked and the picker has not been opened since.
  bool newChapter = false;
  // Of the latest event step; 0 unless it was a gold event.
  int eventGold = 0;
  Task m_nextAutoRun;
};

}  // namespace Lumenfall
