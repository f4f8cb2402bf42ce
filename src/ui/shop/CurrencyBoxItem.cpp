/*
 * Draws the priced boxes of the shop and the page that lays them out by grade. A page asks the
 * shop for the box at each place, takes a cell from the pool and hands it the data. The cell keeps
 * its box until it is disabled, recolours the price when gold or gems change, and on a click sends
 * a request instead of paying itself.
 */
#include "ui/shop/CurrencyBoxItem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/ShopMessages.h"
#include "state/Common.h"
#include "state/property/PropertyComponent.h"
#include "state/shop/ShopComponent.h"
#include "ui/pool/ItemObjectPoolComponent.h"

namespace Lumenfall {
namespace {

// This version names three body parts by what is worn on them.
std::string PartName(int partId) {
  constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
      {"手指", "戒指"}, {"手部", "手套"}, {"胸部", "衣服"}};
  std::string name = Translate(Tables().GetEquipPartByPartId(partId)->Name);
  for (const auto& [part, worn] : kRenamed) {
    // Compares the translated text, so it acts only where Translate() gives one of these Chinese
    // names: "手指" becomes "戒指". Under any other version string the name is left alone.
    if (name == part && std::string_view(LUMENFALL_VERSION) == "1.0.2") name = worn;
  }
  return name;
}

template <class Cell>
void FillRow(const std::vector<Handle<Node>>& places, int currencyType, int gradeRank) {
  for (int index = 0; index < std::ssize(places); ++index) {
    const BoxData* box = GameEntry::MyShop->Item(currencyType, gradeRank, index);
    // A place for which the shop has no box gets no cell.
    if (box) GameEntry::MyItem->Create<Cell>(*places[index])->SetBoxData(*box);
  }
}

}  // namespace

LUMENFALL_BEHAVIOUR(GoldBoxItem);
LUMENFALL_BEHAVIOUR(DiamondBoxItem);
LUMENFALL_BEHAVIOUR(CurrencyGradeBoxItem);

void CurrencyBoxItem::Bind(Fields& field) {
  field("m_imgBackGround", m_imgBackGround);
  field("m_imgBoxIcon", m_imgBoxIcon);
  field("m_txtConsumeCount", m_txtConsumeCount);
  field("m_txtPart", m_txtPart);
  field("m_goConsume", m_goConsume);
  field("m_goFree", m_goFree);
  field.Action("Open", this, &CurrencyBoxItem::OnClickedOpenButton);
}

// Subscribed once for the life of the cell, so messages can arrive while it holds no box;
// ShowPrice() ignores those. Both currencies redraw, whichever one the cell uses.
void CurrencyBoxItem::OnCreated() {
  Events().Subscribe<GoldChangedEventArgs>(this, [this] { ShowPrice(); });
  Events().Subscribe<GemChangedEventArgs>(this, [this] { ShowPrice(); });
}

void CurrencyBoxItem::SetBoxData(const BoxData& data) {
  MyBoxData = data;
  // Without a quality row the pictures stay as they were, but the part, the free mark and the
  // price are still set.
  if (const DRShopBoxQuality* quality = Tables().GetShopBoxQualityDataRowByQuality(data.BoxQuality)) {
    const DREquipment* piece = Tables().GetEquipmentDataRowById(data.EquipID);
    // The suit background needs a known piece with a nonzero suit; anything else gets the plain
    // one.
    const std::string& background = piece && piece->Suit != 0 ? quality->SuitIconUrl : quality->IconUrl;
    if (!background.empty()) m_imgBackGround->SetSprite(GameEntry::Icon->GetSprite("BoxIcon", background));
    // The table must hold a path with a backslash, of which the second part is the sprite's name:
    // "a\b" gives "b".
    m_imgBoxIcon->SetSprite(GameEntry::Icon->GetSprite("BoxIcon", Split(quality->BoxIconUrl, '\\').at(1)));
    m_imgBoxIcon->SetNativeSize();
  }
  m_txtPart->SetText(PartName(data.PartID));
  m_goConsume->SetActive(!data.Free);
  m_goFree->SetActive(data.Free);
  ShowPrice();
}

void CurrencyBoxItem::ShowPrice() {
  if (!MyBoxData) return;
  const PropertyComponent& purse = *GameEntry::Property;
  const double owned = m_currencyType == kGoldCurrency ? purse.GetGold() : purse.GetGem();
  const int price = MyBoxData->EquipPrice;
  // Owning exactly the price is enough: 100 gold for a price of 100 is not red.
  m_txtConsumeCount->SetText(fmt::format("<color={}>{}</color>", owned >= price ? "#F3E2B7" : "#FF8072", price));
}

void CurrencyBoxItem::OnClickedOpenButton() {
  // The request names the shop page, which is found by the box's equipment level. With no box or
  // no such page the click does nothing.
  const DRShopPage* page = MyBoxData ? Tables().GetShopPageByEquipLevel(MyBoxData->EquipLevel) : nullptr;
  if (!page) return;
  Events().FireNow(this, RequestOpenCurrencyBoxEventArgs::Create(this, m_currencyType, page->Id(), MyBoxData->Index));
}

void CurrencyGradeBoxItem::Bind(Fields& field) {
  field("GoldBoxPositionSet", GoldBoxPositionSet);
  field("DiamondBoxPositionSet", DiamondBoxPositionSet);
}

void CurrencyGradeBoxItem::ShowGrade(int gradeRank) {
  FillRow<GoldBoxItem>(GoldBoxPositionSet, kGoldCurrency, gradeRank);
  FillRow<DiamondBoxItem>(DiamondBoxPositionSet, kDiamondCurrency, gradeRank);
}

}  // namespace Lumenfall
