/*
 * Defines the stored shop record and the constants that size it. Each Members template hands a
 * visitor every field with its name, so a single list describes the record to whatever visits it.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/time/Clock.h"

namespace Lumenfall {

// The currency types.
inline constexpr int kGoldCurrency = 0;
inline constexpr int kDiamondCurrency = 1;

// Sizes both the timer array and, in Load, FreeBoxData, so one index fits the two.
inline constexpr int kFreeBoxCount = 3;
inline constexpr int kBoxesPerPage = 3;

// A free box uses only OpenCount.
struct BoxData {
  int EquipID = 0;  // DREquipment.
  int EquipLevel = 0;
  int PartID = 0;
  int EquipPrice = 0;
  int BoxQuality = 0;  // DRShopBoxQuality.
  // When set, OpenCurrencyBox skips the payment, whatever EquipPrice says.
  bool Free = false;
  int Index = 0;
  int OpenCount = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("EquipID", EquipID);
    member("EquipLevel", EquipLevel);
    member("PartID", PartID);
    member("EquipPrice", EquipPrice);
    member("BoxQuality", BoxQuality);
    member("Free", Free);
    member("Index", Index);
    member("OpenCount", OpenCount);
  }
};

using BoxPage = std::vector<BoxData>;

// The maps are keyed by grade, from 1.
struct ShopData {
  static constexpr const char* kKey = "MyShopData";

  std::vector<BoxData> FreeBoxData;
  std::map<int, BoxPage> GoldBoxData;
  std::map<int, BoxPage> DiamondBoxData;
  std::map<int, bool> CurrencyBoxPageOpenData;  // Whether the page has been viewed.
  // Empty until the first save; ApplyOfflineTime then counts no absence.
  std::optional<DateTime> LastExitGameTime;

  template <class Visitor>
  void Members(Visitor& member) {
    member("FreeBoxData", FreeBoxData);
    member("GoldBoxData", GoldBoxData);
    member("DiamondBoxData", DiamondBoxData);
    member("CurrencyBoxPageOpenData", CurrencyBoxPageOpenData);
    member("LastExitGameTime", LastExitGameTime);
  }
};

}  // namespace Lumenfall
