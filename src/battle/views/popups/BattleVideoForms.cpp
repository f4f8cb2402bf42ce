#include <algorithm>

#include "battle/BattleRecords.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Translate.h"
#include "shell/GameEntry.h"
#include "shell/ads/Adverts.h"
#include "shell/messages/BattleMessages.h"
#include "ui/form/UGuiForm.h"

namespace Lumenfall {

// Offers something of the battle page for a rewarded video, and closes once it is given.
class BattleVideoForm : public UGuiForm {
 public:
  void Bind(Fields& field) override {
    UGuiForm::Bind(field);
    field.Action("ClickRefreshAD", this, &BattleVideoForm::ClickRefreshAD);
  }

 private:
  // Settled when the video starts, so that it holds even if the form is closed or reopened before the answer.
  virtual std::function<void()> Reward() = 0;

  bool ShowsBanner() const override { return true; }

  void ClickRefreshAD() {
    Adverts::ShowVideo(this, [this, reward = Reward(), opening = Handle<const Tracked>(WhileOpen())] {
      reward();
      if (opening) Close();
    });
  }
};

// Double speed for one slot, whose index is the user data.
class BattleTimeSpeedUpUIForm : public BattleVideoForm {
 public:
  void Bind(Fields& field) override {
    BattleVideoForm::Bind(field);
    field("residueTxt", residueTxt);
  }

  void OnOpen(const std::any& userData) override {
    BattleVideoForm::OnOpen(userData);
    index = std::any_cast<int>(userData);
    nowTime = BattleSpeedUpTimeData::SecondsLeft(index);
    m_ticking = InvokeRepeating(1, 1, [this] { Tick(); });
    Tick();
  }

  void OnClose(bool isShutdown, const std::any& userData) override {
    m_ticking.Stop();
    BattleVideoForm::OnClose(isShutdown, userData);
  }

 private:
  std::function<void()> Reward() override {
    return [this, slot = index] { GameEntry::Event->FireNow(this, OnBattleSpeedUpTimeEventArgs::Create(this, slot)); };
  }

  void Tick() {
    nowTime = std::max(nowTime, 1) - 1;
    if (nowTime == 0) m_ticking.Stop();
    residueTxt->SetText(
        Translate("UI/ResidueTime", fmt::format("{:02}", nowTime / 60), fmt::format("{:02}", nowTime % 60)));
  }

  Handle<Text> residueTxt;
  int index = 0;
  int nowTime = 0;
  Task m_ticking;
};

// New buffs and enemies for the tower's layer.
class BattleRefreshTowerUIForm : public BattleVideoForm {
 public:
  void Bind(Fields& field) override {
    BattleVideoForm::Bind(field);
    field("TimeText", TimeText);
  }

  void OnOpen(const std::any& userData) override {
    BattleVideoForm::OnOpen(userData);
    TimeText->SetText(Translate("UI/ResidueOne", BattleTowerData::Load().value_or(BattleTowerData{}).RefreshNum));
  }

 private:
  std::function<void()> Reward() override {
    return [this] { GameEntry::Event->FireNow(this, BattleRefreshTowerEventArgs::Create(this)); };
  }

  Handle<Text> TimeText;
};

LUMENFALL_BEHAVIOUR(BattleTimeSpeedUpUIForm);
LUMENFALL_BEHAVIOUR(BattleRefreshTowerUIForm);

}  // namespace Lumenfall
