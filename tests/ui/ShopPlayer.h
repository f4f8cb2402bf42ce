#pragma once

#include <gtest/gtest.h>

#include <string>

#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/shop/ShopComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {

// A player who has heard the story, hired the first hero and is past the first guide.
class ShopPlayer : public testing::Test {
 protected:
  static constexpr int kFirstHero = 1;

  ShopPlayer() {
    player.Start();
    PastTheStory();
  }

  // The story is told on the first launch only, and the hero stays hired.
  void PastTheStory() {
    player.TellTheStory();
    GuideStage::Set(GuideStage::kMoreBoxes);
    GuideStage::Set(GuideStage::kRecruitedKey, 1);
    if (!GameEntry::Character->Get(kFirstHero)) {
      GameEntry::Character->HireCharacter(kFirstHero);
      GameEntry::Character->SetCurrentSelectedId(kFirstHero);
    }
    player.Frames(2);
  }

  void OpenShop() {
    player.Tap("ShopTab/m_btnSelect");
    player.Advance(0.5f);
  }
  // Once the shop asks for videos, the first free box is opened and its timer runs out: it asks for one next.
  void OpenAFreeBoxAndWaitItOut() {
    GameEntry::MyShop->Orvik = true;
    OpenShop();
    player.Tap("FreeBoxItem[0]");
    CloseAward();
    TimerData& timer = *GameEntry::MyShop->GetTimer(0);
    timer.CurrentSecond = timer.TotalSecond;
    player.Advance(1.5f);
  }
  // Lets a popup fade in, or out.
  void Settle() { player.Advance(0.5f); }
  void CloseAward() {
    player.Tap("AwardUIForm/Close");
    Settle();
  }

  double Gold() const { return GameEntry::Property->GetGold(); }
  int Gems() const { return GameEntry::Property->GetGem(); }
  float Left(int box) const { return GameEntry::MyShop->GetTimer(box)->SurplusSecond(); }
  void FailVideos() { player.Android.VideoAnswer = CallBackStatus::CALL_FALIED; }

  TestPlayer player;
};

}  // namespace Lumenfall
