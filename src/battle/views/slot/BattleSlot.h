#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRecords.h"
#include "battle/views/slot/BattleFinaleView.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/Template.h"
#include "shell/analytics/StatUtil.h"

namespace Lumenfall {

class DRStage;
class Button;
class LevelView;
class OtherEventView;
class RoleView;
class SlotSpeedUp;
struct RequestSelectHeroGoToBattleEventArgs;

// What an adventure slot and the tower have in common: a hero, a run of steps that cost one power each, and a result
// that waits until it is collected.
//
//   idle -> GoBattle -> (walk, then a fight or an event) for each step -> BattleFinal -> result -> Collect -> idle
class BattleSlot : public Behaviour {
 public:
  // Both at normal speed.
  static constexpr float kWalkSeconds = 1.5f;
  static constexpr float kIntroSeconds = 1;

  void Bind(Fields& field) override;
  void Start() override;

  int Index() const { return index; }
  int CharacterId() const { return characterId; }
  // The tower's is its layer.
  int ChapterId() const { return chapterId; }
  // The step under way, from 1.
  int Step() const { return level; }
  float Speed() const;

  bool Opened() const;
  void Open();
  bool IsBattle() const { return isBattle; }
  // A finished run whose result waits on the panel to be collected.
  bool HasResult() const { return hasResult; }
  // A busy slot keeps its hero, who cannot be sent anywhere else.
  virtual bool IsBusy() const { return isBattle || HasResult(); }

  // False when there is no hero, or no power.
  virtual bool GoBattle();
  // Retreats during a run; otherwise opens the slot's popup.
  void Break();

 protected:
  enum class Look { Idle, Loading, Walking, Fighting, Result };

  // The chapter whose enemies are met, and the number of steps.
  virtual const DRStage& Stage() const = 0;
  virtual int Length() const = 0;

  // Shows what the slot holds, and the stored result if one waits.
  virtual void Restore() = 0;
  virtual void ClickBattle() { GoBattle(); }
  virtual void OnHeroTaken() {}
  virtual void OnIdleBreak() = 0;
  virtual void OnRetreat() {}
  virtual const char* IdleBreakKey() const = 0;

  // The parts of a run, in the order in which they come.
  virtual void OnRunStarted() = 0;
  virtual void InitBattle();
  virtual void OnStepStarted() = 0;
  virtual void StartEvent() = 0;
  virtual void StartBattle(int enemyId) = 0;
  virtual void EnemyDie() { StartBattleFlow(); }
  virtual void OnPowerRanOut() {}
  virtual void OnCalledOff() {}
  virtual void OnSecond() = 0;
  // Records the outcome, and says what the result panel shows.
  virtual BattleFinaleView::Result Conclude() = 0;
  virtual void OnResultShown() {}
  virtual void PayOut() = 0;

  void StartBattleFlow();
  void BattleFinal();
  void CallOff();
  // Takes up the stored result; false when none waits.
  bool LoadWaitingResult();
  void SetFinalData();
  void UpdateHeroState() const;

  void Show(Look look);
  void ShowPlace(const std::string& mapUrl, const std::string& mapBlurUrl, bool isTower);
  void ShowBestStep(int step);
  void ShowStep(const std::string& placeName);
  // Once the enemy's model is built.
  void Engage(int enemyId, const std::string& caption, bool isTower);
  void RegainAfterStep();
  StatUtil::Parameters RunReport(bool unlocked) const;

  int index = 0;
  int characterId = 0;
  int chapterId = 1;
  int level = 0;
  bool isBattle = false;
  bool hasResult = false;
  bool isPass = false;
  bool isEvent = false;
  // What the run has earned so far, and how long it has taken.
  BattleFinalData battleFinalData;

  Handle<Text> text_level;
  Handle<Text> text_chapter_info;
  Handle<Text> text_time;
  Handle<RoleView> role;
  Handle<RoleView> enemy;
  Handle<LevelView> levelView;
  Handle<OtherEventView> otherEventView;
  Handle<BattleFinaleView> battleFinaleView;

 private:
  void OnHeroChosen(const RequestSelectHeroGoToBattleEventArgs& choice);
  void OnClickedSelectHeroButton();
  void UpdateHeroHeadIcon();
  void ShowLockText();
  void ShowHeroIsKept() const;
  Routine BattleLoading();
  void EventOrBattle();
  // The boss on the last step, otherwise one of the monsters.
  int DrawEnemy() const;
  void PlayIntro();
  bool WonWithHeroDown() const;
  void OnEnemyFallen();
  void OnHeroFallen();
  void Collect();

  Task m_stepRoutine;
  Task m_runClock;

  Handle<SlotSpeedUp> m_speedUp;
  Handle<Node> img_lock;
  Handle<Text> text_lock;
  Handle<Image> img_battle;
  Handle<Image> Bg;
  Handle<Text> text_enemy;
  Handle<Text> text_btn;
  Handle<Node> btn_break;
  Handle<Text> text_progress;
  TemplateRef enemyIconItem;
  Handle<Node> content;
  Handle<Image> m_imgHeadIcon;
  Handle<Image> m_imgHero;
  Handle<Node> m_noHero;
  Handle<Button> m_btnSelectHero;
  // What belongs to each look.
  std::vector<Handle<Node>> m_idleParts;
  std::vector<Handle<Node>> m_runParts;
  Handle<Node> battleLoading;
  Handle<Node> panle_battle;
  Handle<Node> enemyPanel;
  Handle<Node> startFight;
};

}  // namespace Lumenfall
