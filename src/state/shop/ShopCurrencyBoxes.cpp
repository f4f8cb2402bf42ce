// The part of ShopComponent that sells boxes for gold and diamonds.

#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/reward/AwardLedger.h"
#include "state/shop/BoxDraw.h"
#include "state/shop/ShopComponent.h"

namespace Lumenfall {
namespace {

constexpr std::array kCurrencies{kGoldCurrency, kDiamondCurrency};

// Grades run from 1 to the table's page count. Both Item and SetItem ask this first, so an unknown
// currency or grade never reaches the maps through them.
bool IsPage(int currencyType, int gradeRank) {
  return std::ranges::count(kCurrencies, currencyType) > 0 && gradeRank > 0 &&
         gradeRank <= Tables().GetShopPageMaxCount();
}

// Takes const and non-const data alike. Every currency other than gold lands on the diamond pages,
// so the type has to be checked beforehand.
auto& PagesOf(auto& data, int currencyType) {
  return currencyType == kGoldCurrency ? data.GoldBoxData : data.DiamondBoxData;
}

// Asking is paying: when this returns true, the price has already been taken.
bool PayOrToast(int currencyType, int price) {
  const bool gold = currencyType == kGoldCurrency;
  const bool paid = gold ? GameEntry::Property->MinusGold(price) : GameEntry::Property->MinusGem(price);
  if (!paid) UIExtension::ShowToast(gold ? "GoldNotEnough" : "DiamondNotEnough");
  return paid;
}

}  // namespace

const BoxPage* ShopComponent::Item(int currencyType, int gradeRank) const {
  if (!IsPage(currencyType, gradeRank)) return nullptr;
  const auto& pages = PagesOf(m_data, currencyType);
  const auto found = pages.find(gradeRank);
  return found == pages.end() ? nullptr : &found->second;
}

const BoxData* ShopComponent::Item(int currencyType, int gradeRank, int index) const {
  const BoxPage* page = Item(currencyType, gradeRank);
  return page && index >= 0 && index < std::ssize(*page) ? &(*page)[index] : nullptr;
}

void ShopComponent::SetItem(int currencyType, int gradeRank, BoxPage page) {
  if (IsPage(currencyType, gradeRank)) PagesOf(m_data, currencyType)[gradeRank] = std::move(page);
}

BoxPage ShopComponent::RefurbishCurrencyBox(int gradeRank, int currencyType, bool video) const {
  return BoxDraw::Page(gradeRank, currencyType, video);
}

void ShopComponent::RedrawPage(int currencyType, int gradeRank, bool video) {
  BoxPage page = RefurbishCurrencyBox(gradeRank, currencyType, video);
  // A draw that fails keeps the old page, so its boxes stay on offer.
  if (!page.empty()) SetItem(currencyType, gradeRank, std::move(page));
}

// All of them in a new game, and later those of grades that the tables have gained.
void ShopComponent::DrawMissingPages() {
  for (int grade = 1; grade <= Tables().GetShopPageMaxCount(); ++grade) {
    for (const int currency : kCurrencies) {
      if (!Item(currency, grade)) RedrawPage(currency, grade, false);
    }
    // Leaves the flags of known grades alone. A grade added later starts as not viewed; grade 1
    // counts as viewed from the beginning.
    m_data.CurrencyBoxPageOpenData.try_emplace(grade, grade == 1);
  }
}

int ShopComponent::DeblockMaxPageIndex() const {
  // Levels 0 to 9 give grade 1, 10 to 19 grade 2, and so on; level 35 gives 4 unless the table has
  // fewer pages.
  const int grade = GameEntry::Character->GetCharacterLevelNormalize() / 10 + 1;
  return std::min(grade, Tables().GetShopPageMaxCount());
}

int ShopComponent::InitPageIndex() const {
  int lastViewed = 1;
  // The map runs in ascending grade, and the first page not viewed ends the search. With grades 1,
  // 2 and 4 viewed but not 3, the result is index 1, the page of grade 2.
  for (const auto& [grade, viewed] : m_data.CurrencyBoxPageOpenData) {
    if (!viewed) break;
    lastViewed = grade;
  }
  return lastViewed - 1;
}

bool ShopComponent::CheckCurrencyBoxPageRedPointTip() const {
  const auto found = m_data.CurrencyBoxPageOpenData.find(DeblockMaxPageIndex());
  // A grade without an entry counts as not viewed.
  return found == m_data.CurrencyBoxPageOpenData.end() || !found->second;
}

void ShopComponent::OpenCurrencyBox(int currencyType, int gradeRank, int index) {
  const BoxData* offered = Item(currencyType, gradeRank, index);
  if (!offered || !HasRoomOrToast()) return;
  // Copied because RedrawPage replaces the page that `offered` points into, while the box is still
  // needed for the report.
  const BoxData box = *offered;
  // The first box changes only what is inside; price, the Free flag and the report still follow
  // the box on offer.
  const BoxData contents = IsFirstBox() ? FirstBox() : box;
  // Checked before payment, so that nothing is charged for a piece that cannot be made.
  if (!GameEntry::Equip->CanCreateEquip(contents.EquipID, contents.EquipLevel)) return;
  if (!box.Free && !PayOrToast(currencyType, box.EquipPrice)) return;

  // Must come before Unpack, which marks the first box as opened.
  if (IsFirstBox()) StatUtil::onEvent("NewGuide_12");
  const EquipRef piece = Unpack(contents);
  if (!piece) return;
  // Redrawn before the announcement, so that listeners find the new offers.
  RedrawPage(currencyType, gradeRank, false);
  AnnounceNow<UpdateCurrencyBoxDataEventArgs>(this);
  ShowAward({piece});
  AutoDecompose(*piece);
  CountUp(PagesOf(m_data, currencyType).at(gradeRank).at(index).OpenCount);
  SaveData();
  ReportOpenedBox(box, currencyType + 1);
}

void ShopComponent::RefurbishByVideo() {
  // Redraws the highest open grade in both currencies, whichever page is on screen.
  for (const int currency : kCurrencies) RedrawPage(currency, DeblockMaxPageIndex(), true);
  SaveData();
  AnnounceNow<UpdateCurrencyBoxDataEventArgs>(this);
  AnnounceNow<WatchAdRefurbishCurrencyBoxSuccessEventArgs>(this);
  UIExtension::ShowToast("Shop/RefreshTips");
}

}  // namespace Lumenfall
