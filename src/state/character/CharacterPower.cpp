// The part of CharacterComponent that spends power and gives it back.

#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/shop/ShopComponent.h"
#include "state/timer/TimerComponent.h"

namespace Lumenfall {
namespace {

// Whatever PowerResumeCD says.
constexpr int kBackgroundSecondsPerPower = 60;

// Clears the elapsed time both in memory and in the stored value under the timer's label, so the
// two agree about a fresh countdown.
void Rewind(TimerData& timer) {
  timer.CurrentSecond = 0;
  GameEntry::MyTimer->SaveTimerCurrentTime(timer.Label, 0);
}

// A full hero needs no countdown, and one already running is left to finish.
void StartUnlessFull(const CharacterData& hero, const TimerRef& timer) {
  if (hero.power < hero.maxPower && !timer->Runing()) GameEntry::MyTimer->StartTimer(timer);
}

}  // namespace

// The power is taken before the timer is looked at, because StartUnlessFull compares the new
// amount with maxPower. A hero going from 20 of 20 to 15 thus starts a countdown.
bool CharacterComponent::DecreateCharacterPower(int characterId, int power) {
  CharacterData* hero = Get(characterId);
  if (!hero || hero->power < power) return false;
  ChangePower(*hero, -int64_t{power});
  StartCharacterPowerCDTimer(*hero);
  return true;
}

void CharacterComponent::AddCharacterPower(int characterId, int power) {
  if (CharacterData* hero = Get(characterId)) ChangePower(*hero, power);
}

void CharacterComponent::ChangePower(CharacterData& hero, int64_t change) {
  // The sum is made in 64 bits before it is narrowed. The cap applies to every change, so a hero
  // lifted to 25 of 20 by a level-up ends at 20 even when only 1 is spent. The outer max keeps the
  // result from going below 0.
  hero.power = std::max(std::min(Saturate(hero.power + change), hero.maxPower), 0);
  SaveData(hero.Id);
  AnnounceNow<UpdateCharacterDataEventArgs>(this);
}

TimerRef CharacterComponent::GetTimerData(int id) const {
  const auto found = CharacterPowerCDTimer.find(id);
  return found == CharacterPowerCDTimer.end() ? nullptr : found->second;
}

void CharacterComponent::UpdateCharacterPowerCDTimer(const CharacterData& hero) {
  const TimerRef timer = CharacterPowerCDTimer[hero.Id] = GameEntry::MyTimer->GetOrCreateRunTimeTimerData(
      fmt::format("CharacterPowerCDTimer_{}", hero.Id), static_cast<float>(Config().PowerResumeCD), false, false);
  timer->SaveData = true;
  // Captures the id and not the hero, so the record is looked up afresh when the countdown ends.
  timer->DOnEnd.Connect(this, [this, id = hero.Id](const auto&...) { OnPowerCDTimerEnd(id); });
  // A countdown with nothing left begins again from zero; one with time left keeps its progress.
  if (timer->SurplusSecond() <= 0) Rewind(*timer);
  StartUnlessFull(hero, timer);
}

void CharacterComponent::StartCharacterPowerCDTimer(const CharacterData& hero) {
  const TimerRef timer = GetTimerData(hero.Id);
  // Spending again during a countdown must not restart it, or the wait for the next point would
  // grow with each purchase.
  if (!timer || timer->Runing()) return;
  Rewind(*timer);
  StartUnlessFull(hero, timer);
}

// Adds the point first, then clears the timer and stores it, then decides whether to go on. From
// 18 of 20 the hero gets 19 and the countdown restarts; from 19 he gets 20 and it rests until
// power is spent. The length is read from the configuration again for the next round.
void CharacterComponent::OnPowerCDTimerEnd(int characterId) {
  AddCharacterPower(characterId, 1);
  const TimerRef timer = GetTimerData(characterId);
  timer->CurrentSecond = 0;
  timer->Percent = 0;
  timer->Status = TimerStatus::Null;
  timer->TotalSecond = static_cast<float>(Config().PowerResumeCD);
  GameEntry::MyTimer->SaveTimerDataAllData(timer);
  StartUnlessFull(*Get(characterId), timer);
}

void CharacterComponent::AddPowerToAll(int power) {
  // Nothing to add means no saving and no events for the heroes.
  if (power <= 0) return;
  for (auto& [id, hero] : characterDic) ChangePower(hero, power);
}

void CharacterComponent::GiveOfflinePower() {
  // Only whole points count: 1000 seconds away at 300 seconds a point give 3. The check also keeps
  // a zero interval out of the division.
  if (Config().PowerResumeCD > 0) AddPowerToAll(GameEntry::MyShop->OffLineTime() / Config().PowerResumeCD);
}

void CharacterComponent::OnFocus(bool focus) {
  if (!focus) {
    CacheTime = Now();
  } else if (const auto left = std::exchange(CacheTime, std::nullopt)) {
    // An absence of 150 seconds gives 2 points, and the odd 30 seconds are dropped. If the clock
    // was set back, the negative result is ignored by AddPowerToAll.
    AddPowerToAll(Truncate(SecondsBetween(*left, Now()) / kBackgroundSecondsPerPower));
  }
}

}  // namespace Lumenfall
