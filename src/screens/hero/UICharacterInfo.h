#pragma once

#include <memory>

#include "engine/scene/Fields.h"
#include "state/timer/TimerData.h"
#include "ui/bag/Dismantling.h"

namespace Lumenfall {

class AttackModel;
class Button;
class DRCharacterLevel;
class Image;
class Slider;
class Text;

// The selected hero's name, level, experience, power and totals, and the doors to its talents, training and sheet.
class UICharacterInfo : public Behaviour, public DismantleBonusSource {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void Start() override;
  void Update() override;

  float DiamondSplit() const override;

  // Rebuilt at each refresh; the attribute sheet is given it.
  std::shared_ptr<const AttackModel> attackModel;

 private:
  void UpdateCharacter();
  void UpdateInfo(int characterId);
  void CheckTalentRedPointTip();
  void CheckTrainRedPointTip();
  void MainButtonRedPointTip();
  void OnClickedDowerButton();
  void OnClickedTrainButton();
  void ShowDetail();
  Routine Check();

  Handle<Text> nameText;
  Handle<Text> jobText;
  Handle<Text> levelText;
  Handle<Text> hpText;
  Handle<Text> mpText;
  Handle<Text> expText;
  Handle<Text> energyText;
  Handle<Text> physicsText;
  Handle<Text> fireText;
  Handle<Text> iceText;
  Handle<Text> poisonText;
  Handle<Slider> expSlider;
  Handle<Slider> engineSlider;
  Handle<Image> m_imgPowerResumeCD;
  Handle<Button> btnDower;
  Handle<Button> btnTrain;
  Handle<Node> talengTip;
  Handle<Node> m_goTrainTip;
  TimerRef m_timer;
  const DRCharacterLevel* characterLevel = nullptr;
};

}  // namespace Lumenfall
