#include "ui/equip/EquipItemView.h"

#include <fmt/format.h>

#include <typeinfo>

#include "data/rows/EquipmentRows.h"
#include "engine/core/Log.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/analytics/StatUtil.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/FurnaceMessages.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/bag/BagSlot.h"
#include "ui/equip/EquipPropertyViewData.h"
#include "ui/equip/EquipSlot.h"
#include "ui/equip/EquipStar.h"
#include "ui/equip/EquipTexts.h"
#include "ui/form/UISound.h"
#include "ui/guide/GuideStage.h"
#include "ui/storage/StroageSlot.h"

namespace Lumenfall {
namespace {

constexpr float kDraggedAlpha = 0.7f;

std::string ClassName(const Slot& slot) {
  const BehaviourKind* kind = BehaviourKind::Of(slot);
  return kind ? std::string(kind->name) : typeid(slot).name();
}

StatUtil::Parameters WithView(StatUtil::Parameters param, const Node& cell) {
  const Node* parent = cell.Parent();
  const Node* grandparent = parent ? parent->Parent() : nullptr;
  const char* view = nullptr;
  if (grandparent && grandparent->Get<BagSlot>()) {
    view = "1";
  } else if (parent && parent->Get<BagSlot>()) {
    view = "2";
  } else if (grandparent && grandparent->Get<StroageSlot>()) {
    view = "3";
  }
  if (view) param.emplace_back("View", view);
  return StatUtil::WithProgress(std::move(param));
}

}  // namespace

LUMENFALL_BEHAVIOUR(EquipItemView);

EquipRef EquipItemView::PieceOf(const SlotItem* item) {
  const auto* view = dynamic_cast<const EquipItemView*>(item);
  return view ? view->equipModel : nullptr;
}

void EquipItemView::Bind(Fields& field) {
  SlotItem::Bind(field);
  field("selectedFrame", selectedFrame);
  field("img_bg", img_bg);
  field("img_icon", img_icon);
  field("img_border", img_border);
  field("text_level", text_level);
  field("star_list", star_list);
}

void EquipItemView::OnCreated() {
  SlotItem::OnCreated();
  canvasGroup = &GetNode().GetOrAdd<CanvasGroup>();
  selectedFrame->SetActive(false);
}

void EquipItemView::SetEquipModel(EquipRef piece) {
  equipModel = std::move(piece);
  if (!equipModel) return;
  const DREquipment& row = EquipTexts::RowOf(*equipModel);
  img_icon->SetSprite(GameEntry::Icon->GetSprite("equip", row.UI));
  const std::string background =
      row.Suit >= 1 ? fmt::format("pinzhidi1-1{}", row.Quality) : fmt::format("pinzhidi2-{}", row.Quality);
  img_bg->SetSprite(GameEntry::Icon->GetSprite("quality", background));
  img_border->SetSprite(GameEntry::Icon->GetSprite("quality", fmt::format("pinzhikuang{}", row.Quality)));
  text_level->SetText(fmt::format("Lv.{}", equipModel->Level));
  star_list->SetMaxStar(equipModel->MaxStar);
  star_list->SetCurStar(equipModel->CurStar);
}

void EquipItemView::ShowStarsAndLevel(bool shown) {
  star_list->SetActive(shown);
  text_level->SetActive(shown);
}

void EquipItemView::SetCatchesPointer(bool catches) { canvasGroup->SetCatchesPointer(catches); }

void EquipItemView::OnPointerClick(const PointerEvent&) {
  EquipPropertyViewData data;
  data.equipModel = equipModel;
  data.OnTakeOn = [cell = Handle<EquipItemView>(this)] {
    if (cell) cell->OnTakeOn();
  };
  data.OnTakeOff = [cell = Handle<EquipItemView>(this)] {
    if (cell) cell->OnTakeOff();
  };
  data.Container = m_container;
  data.m_slotItem = this;
  UIExtension::OpenPopup("EquipPropertyView", std::move(data));
  if (GuideStage::Is(GuideStage::kTapPiece)) {
    Events().FireNow(this, RequestOpenEquipTutorialUIFromEventArgs::Create(this));
  }
  ReportView();
  PlaySoundOf(&DRMusic::EquipSelected);
}

void EquipItemView::ReportView() const { StatUtil::onEvent("EquipView", WithView({}, GetNode())); }

void EquipItemView::OnBeginDrag() {
  SetCatchesPointer(false);
  canvasGroup->SetAlpha(kDraggedAlpha);
}

void EquipItemView::OnEndDrag() {
  SetCatchesPointer(true);
  canvasGroup->SetAlpha(1);
  selectedFrame->SetActive(false);
}

void EquipItemView::OnSelected() { selectedFrame->SetActive(true); }

void EquipItemView::OnDisSelected() { selectedFrame->SetActive(false); }

void EquipItemView::OnTakeOn() { Events().Fire(this, EquipmentTakeOnEventArgs::Create(Handle<EquipItemView>(this))); }

void EquipItemView::OnTakeOff() { Events().Fire(this, EquipmentTakeOffEventArgs::Create(Handle<EquipItemView>(this))); }

void EquipItemView::OnSwapped(Slot& before, Slot& after) {
  Log::Info("交换 {0}  {1}", ClassName(before), ClassName(after));
  Announce<RequestUpdateOtherBagUIDataEventArgs>(this);
  if (!equipModel) return;
  const int64_t id = equipModel->Id;
  BagComponent& bag = *GameEntry::Bag;
  CharacterComponent& heroes = *GameEntry::Character;
  StroageComponent& storage = *GameEntry::MyStroage;
  auto* bagFrom = dynamic_cast<BagSlot*>(&before);
  auto* bagTo = dynamic_cast<BagSlot*>(&after);
  auto* bodyFrom = dynamic_cast<CharacterEquipSlot*>(&before);
  auto* bodyTo = dynamic_cast<CharacterEquipSlot*>(&after);
  auto* storageFrom = dynamic_cast<StroageSlot*>(&before);
  auto* storageTo = dynamic_cast<StroageSlot*>(&after);
  auto* forgeFrom = dynamic_cast<ForgeSlot*>(&before);
  auto* forgeTo = dynamic_cast<ForgeSlot*>(&after);

  if (bagFrom && bagTo) {
    bag.Swap(id, after.Index);
    PlaySoundOf(&DRMusic::EquipDown);
    Announce<InBagSwapEventArgs>(this);
  } else if (bagFrom && bodyTo) {
    // With no hero hired there is nobody to wear it, and it stays in the bag that the panels redraw.
    if (!heroes.Get(heroes.GetCurrentSelectedId())) return;
    const int64_t old = heroes.ReplaceEquip(heroes.GetCurrentSelectedId(), bodyTo->EquipType, id);
    bag.ReplaceEquip(id, old);
    Announce<UpdateCharacterDataEventArgs>(this);
    StatUtil::onEvent("EquipOperating", WithView({{"Equip", "1"}}, GetNode()));
    PlaySoundOf(&DRMusic::EquipWear);
    Announce<RequestUpdateBagDataEventArgs>(this);
  } else if (bodyFrom && bagTo) {
    bag.AddEquipDirectly(id, after.Index);
    heroes.RemoveEquip(heroes.GetCurrentSelectedId(), bodyFrom->EquipType);
    Announce<UpdateCharacterDataEventArgs>(this);
    PlaySoundOf(&DRMusic::EquipWear);
    Announce<RequestUpdateBagDataEventArgs>(this);
  } else if (bagFrom && storageTo) {
    bag.ReplaceEquip(id, 0);
    storage.AddEquip(after.Index, id);
    m_container = EquipmentContainerType::Stroage;
    PlaySoundOf(&DRMusic::EquipDown);
  } else if (storageFrom && bagTo) {
    bag.AddEquipDirectly(id, after.Index);
    storage.RemoveEquip(before.Index, id);
    m_container = EquipmentContainerType::StroageBag;
    PlaySoundOf(&DRMusic::EquipDown);
  } else if (storageFrom && storageTo) {
    storage.SwapEquip(before.Index, after.Index);
    PlaySoundOf(&DRMusic::EquipDown);
  } else if (bagFrom && forgeTo) {
    ShowStarsAndLevel(false);
    const EquipRef& held = forgeTo->Piece();
    Log::Info("{} {}", bagFrom->Piece() ? EquipTexts::ColoredName(*bagFrom->Piece()) : "",
              held ? EquipTexts::ColoredName(*held) : "");
    PlaySoundOf(&DRMusic::EquipDown);
    Events().FireNow(this, AddForgeSlotEquipmentEventArgs::Create(this, bagFrom, forgeTo));
  } else if (forgeFrom && bagTo) {
    ShowStarsAndLevel(true);
    PlaySoundOf(&DRMusic::EquipDown);
    Events().FireNow(this, RemoveForgeSlotEquipmentEventArgs::Create(this, bagTo, forgeFrom));
  } else if (forgeFrom && forgeTo) {
    PlaySoundOf(&DRMusic::EquipDown);
    Events().FireNow(this, SwapForgeSlotEquipmentEventArgs::Create(this, forgeFrom, forgeTo));
  }
}

}  // namespace Lumenfall
