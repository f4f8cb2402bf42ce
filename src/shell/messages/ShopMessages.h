#pragma once

#include "framework/event/EventArgs.h"

// Boxes, currencies and the daily extra gold.
namespace Lumenfall {

// --- Free boxes, by their index from 0 ---

struct RequestOpenFreeBoxEventArgs : EventArgs<RequestOpenFreeBoxEventArgs> {
  int Index = 0;
};
struct RequestWatchAdOpenFreeBoxEventArgs : EventArgs<RequestWatchAdOpenFreeBoxEventArgs> {
  int Index = 0;
};
struct RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs : EventArgs<RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs> {};
struct FreeBoxTimeSpeedUpSuccessEventArgs : EventArgs<FreeBoxTimeSpeedUpSuccessEventArgs> {};

// --- Currency boxes ---

struct RequestOpenCurrencyBoxEventArgs : EventArgs<RequestOpenCurrencyBoxEventArgs> {
  int CurrencyType = 0;  // 0 gold, 1 diamonds.
  int GradeRank = 0;
  int Index = 0;  // The box's place on its page.
};
struct RequestWatchAdRefurbishCurrencyBoxEventArgs : EventArgs<RequestWatchAdRefurbishCurrencyBoxEventArgs> {};
struct WatchAdRefurbishCurrencyBoxSuccessEventArgs : EventArgs<WatchAdRefurbishCurrencyBoxSuccessEventArgs> {};
struct UpdateCurrencyBoxDataEventArgs : EventArgs<UpdateCurrencyBoxDataEventArgs> {};
struct CurrencyBoxPageChangedEventArgs : EventArgs<CurrencyBoxPageChangedEventArgs> {
  int PageIndex = 0;
};

// --- The box-odds panel ---

struct OpenBoxResultEventArgs : EventArgs<OpenBoxResultEventArgs> {
  int BoxType = 0;  // 1 free, 2 gold, 3 diamond.
  int BoxQuality = 0;
  int EquipQuality = 0;
  int EquipPart = 0;
  int EquipType = 0;
};
struct TestRequestOpenFreeBoxEventArgs : EventArgs<TestRequestOpenFreeBoxEventArgs> {
  int Index = 0;
};

// --- Currencies: the new total, and the amount added or spent, which is never negated ---

struct GoldChangedEventArgs : PlainEventArgs<GoldChangedEventArgs> {
  double Gold = 0;
  double DeltaGold = 0;
};
struct GemChangedEventArgs : PlainEventArgs<GemChangedEventArgs> {
  int Gem = 0;
  int DeltaGem = 0;
};

struct RequestClaimDailyMoreGoldEventArgs : EventArgs<RequestClaimDailyMoreGoldEventArgs> {
  int GoldCount = 0;
};
struct ClaimDailyMoreGoldSuccessEventArgs : EventArgs<ClaimDailyMoreGoldSuccessEventArgs> {};

}  // namespace Lumenfall
