/*
 * Draws one piece and, after a panel has moved its cell between slots, brings the records into
 * line with the screen. OnSwapped turns both slots into places, finds that pair in kMoves and runs
 * the booking of the row. A booking that returns true keeps the move and plays the row's sound;
 * false, or no row at all, sends the cell back to the slot it came from. Bag, hero and storage
 * moves change the records here, while furnace moves are passed on as messages. Taking on and off
 * from the popup also starts with a message, sent by the cell.
 */
#include "ui/equip/EquipItemView.h"

#include <fmt/format.h>

#include <array>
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

// Prefers the name that the behaviour is registered under; the typeid name is the fallback and
// depends on the compiler.
std::string ClassName(const Slot& slot) {
  const BehaviourKind* kind = BehaviourKind::Of(slot);
  return kind ? std::string(kind->name) : typeid(slot).name();
}

// Adds where the cell was looked at, judged by its ancestors: a BagSlot two levels up gives 1, a
// BagSlot directly above gives 2, a StroageSlot two levels up gives 3. The first match wins, and
// with none the View parameter is left out.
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

// Where a cell lies, as far as booking a move goes.
enum class Place { Other, Bag, Body, Storage, Furnace };

// A dynamic_cast also accepts derived classes, so the first kind that fits decides.
Place PlaceOf(const Slot& slot) {
  if (dynamic_cast<const BagSlot*>(&slot)) return Place::Bag;
  if (dynamic_cast<const CharacterEquipSlot*>(&slot)) return Place::Body;
  if (dynamic_cast<const StroageSlot*>(&slot)) return Place::Storage;
  if (dynamic_cast<const ForgeSlot*>(&slot)) return Place::Furnace;
  return Place::Other;
}

// What the screens have moved: the cell with its piece, from one slot to another (the same one when a panel refused).
struct Moved {
  // The references are good for the length of one booking; nothing may keep a Moved beyond it.
  EquipItemView& cell;
  int64_t id;
  Slot& before;
  Slot& after;
};

// Each booking makes sure that the records hold the piece where the screens showed it, and takes it from its old place
// only once the new one has taken it. False when the records refused the move; they are then as they were.
using Booking = bool (*)(const Moved&);

// The cast is unchecked, so the slot must be one that PlaceOf gives as Body. The rows of kMoves
// see to that.
int PartOf(const Slot& slot) { return static_cast<int>(static_cast<const CharacterEquipSlot&>(slot).EquipType); }

bool WithinBag(const Moved& move) {
  if (!GameEntry::Bag->Swap(move.id, move.after.Index)) return false;
  Announce<InBagSwapEventArgs>(&move.cell);
  return true;
}

// The piece worn there before, if any, takes the bag cell that this one leaves.
bool BagToBody(const Moved& move) {
  CharacterComponent& heroes = *GameEntry::Character;
  BagComponent& bag = *GameEntry::Bag;
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  const int part = PartOf(move.after);
  // Everything that can be checked beforehand is checked here, before either record changes.
  if (!hero || !hero->FindPart(part) || !bag.HasEquipment(move.id)) return false;
  const auto type = static_cast<EquipType>(part);
  // Returns the piece worn until now. If 5 is worn and 7 comes from the bag, the hero gets 7, and
  // the bag then puts 5 where 7 lay.
  const int64_t old = heroes.ReplaceEquip(hero->Id, type, move.id);
  if (!bag.ReplaceEquip(move.id, old)) {
    // The bag refused after the hero had already changed, so the old piece goes back on; otherwise
    // 7 would be both worn and in the bag.
    heroes.ReplaceEquip(hero->Id, type, old);
    return false;
  }
  Announce<UpdateCharacterDataEventArgs>(&move.cell);
  StatUtil::onEvent("EquipOperating", WithView({{"Equip", "1"}}, move.cell.GetNode()));
  Announce<RequestUpdateBagDataEventArgs>(&move.cell);
  return true;
}

bool BodyToBag(const Moved& move) {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  const int part = PartOf(move.before);
  const CharacterEquipData* worn = hero ? hero->FindPart(part) : nullptr;
  // The bag takes the piece first. If it refuses, the hero still wears it and nothing needs
  // undoing. The test of worn also covers a missing hero, so hero can be used below.
  if (!worn || worn->EquipId != move.id || !GameEntry::Bag->AddEquipDirectly(move.id, move.after.Index)) return false;
  GameEntry::Character->RemoveEquip(hero->Id, static_cast<EquipType>(part));
  Announce<UpdateCharacterDataEventArgs>(&move.cell);
  Announce<RequestUpdateBagDataEventArgs>(&move.cell);
  return true;
}

bool BagToStorage(const Moved& move) {
  BagComponent& bag = *GameEntry::Bag;
  // The storage has to accept the piece before the bag gives it up, or a refusal would lose it.
  if (!bag.HasEquipment(move.id) || !GameEntry::MyStroage->AddEquip(move.after.Index, move.id)) return false;
  // An id of 0 puts no piece in its place.
  bag.ReplaceEquip(move.id, 0);
  // The popup is told this container when the cell is tapped, so it has to follow the piece.
  move.cell.m_container = EquipmentContainerType::Stroage;
  return true;
}

// False for an index without an entry as well as for one that holds another piece.
bool StoresAt(int index, int64_t id) {
  const StroageItemData* cell = GameEntry::MyStroage->Item(index);
  return cell && cell->EquipId == id;
}

bool StorageToBag(const Moved& move) {
  // The storage must really hold this piece at the old index, and it lets go only after the bag
  // has taken it.
  if (!StoresAt(move.before.Index, move.id) || !GameEntry::Bag->AddEquipDirectly(move.id, move.after.Index))
    return false;
  GameEntry::MyStroage->RemoveEquip(move.before.Index, move.id);
  // The bag beside the storage has a container type of its own, different from that of the hero
  // page.
  move.cell.m_container = EquipmentContainerType::StroageBag;
  return true;
}

bool WithinStorage(const Moved& move) {
  if (!StoresAt(move.before.Index, move.id)) return false;
  // Dropping a piece back on its own cell, say from 3 to 3, succeeds without touching the record.
  return move.before.Index == move.after.Index || GameEntry::MyStroage->SwapEquip(move.before.Index, move.after.Index);
}

// The furnace panels book their holding list themselves when they hear of it.
bool BagToFurnace(const Moved& move) {
  // These casts are unchecked too and rely on the row's places, Bag and Furnace.
  const EquipRef& left = static_cast<const EquipSlot&>(move.before).Piece();
  const EquipRef& held = static_cast<const EquipSlot&>(move.after).Piece();
  Log::Info("{} {}", left ? EquipTexts::ColoredName(*left) : "", held ? EquipTexts::ColoredName(*held) : "");
  auto* bag = static_cast<BagSlot*>(&move.before);
  auto* furnace = static_cast<ForgeSlot*>(&move.after);
  Events().FireNow(&move.cell, AddForgeSlotEquipmentEventArgs::Create(&move.cell, bag, furnace));
  // There is no answer to wait for, so the move on screen stands and its sound plays.
  return true;
}

bool FurnaceToBag(const Moved& move) {
  // The bag is now the slot after the move and the furnace the one before, but the message still
  // takes the bag first.
  auto* bag = static_cast<BagSlot*>(&move.after);
  auto* furnace = static_cast<ForgeSlot*>(&move.before);
  Events().FireNow(&move.cell, RemoveForgeSlotEquipmentEventArgs::Create(&move.cell, bag, furnace));
  return true;
}

bool WithinFurnace(const Moved& move) {
  auto* from = static_cast<ForgeSlot*>(&move.before);
  auto* to = static_cast<ForgeSlot*>(&move.after);
  // Here the order is the direction of the move: from, then to.
  Events().FireNow(&move.cell, SwapForgeSlotEquipmentEventArgs::Create(&move.cell, from, to));
  return true;
}

// The sound is a pointer to a member of DRMusic, not a value, so the table can be constexpr and
// the sound is looked up when it is played.
struct PieceMove {
  Place from;
  Place to;
  Booking book;
  int DRMusic::*sound;
};

// Every move that the records know; a new place gets its rows here.
constexpr std::array kMoves{
    PieceMove{Place::Bag, Place::Bag, &WithinBag, &DRMusic::EquipDown},
    PieceMove{Place::Bag, Place::Body, &BagToBody, &DRMusic::EquipWear},
    PieceMove{Place::Body, Place::Bag, &BodyToBag, &DRMusic::EquipWear},
    PieceMove{Place::Bag, Place::Storage, &BagToStorage, &DRMusic::EquipDown},
    PieceMove{Place::Storage, Place::Bag, &StorageToBag, &DRMusic::EquipDown},
    PieceMove{Place::Storage, Place::Storage, &WithinStorage, &DRMusic::EquipDown},
    PieceMove{Place::Bag, Place::Furnace, &BagToFurnace, &DRMusic::EquipDown},
    PieceMove{Place::Furnace, Place::Bag, &FurnaceToBag, &DRMusic::EquipDown},
    PieceMove{Place::Furnace, Place::Furnace, &WithinFurnace, &DRMusic::EquipDown},
};

// Null for a pair without a row, such as Body to Storage. Otherwise it points into the constant
// table and stays valid.
const PieceMove* FindMove(Place from, Place to) {
  const auto found =
      std::ranges::find_if(kMoves, [=](const PieceMove& move) { return move.from == from && move.to == to; });
  return found == kMoves.end() ? nullptr : &*found;
}

}  // namespace

LUMENFALL_BEHAVIOUR(EquipItemView);

// Null for a null item and for one of another kind, as well as for a cell without a piece.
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
  // Dragging and SetCatchesPointer use this group without a check, so it must exist from here on.
  // It is added if the template has none.
  canvasGroup = &GetNode().GetOrAdd<CanvasGroup>();
  selectedFrame->SetActive(false);
}

void EquipItemView::SetEquipModel(EquipRef piece) {
  equipModel = std::move(piece);
  // Null drops the piece but leaves the pictures and texts of the last one, so the caller has to
  // hide or remove the cell.
  if (!equipModel) return;
  const DREquipment& row = EquipTexts::RowOf(*equipModel);
  img_icon->SetSprite(GameEntry::Icon->GetSprite("equip", row.UI));
  // With Quality 3, a Suit of 1 or more gives pinzhidi1-13 and a Suit of 0 gives pinzhidi2-3; the
  // border is pinzhikuang3 in both cases.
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
  // The popup can call back after this cell is gone, so both callbacks hold a handle and test it
  // instead of capturing this.
  data.OnTakeOn = [cell = Handle<EquipItemView>(this)] {
    if (cell) cell->OnTakeOn();
  };
  data.OnTakeOff = [cell = Handle<EquipItemView>(this)] {
    if (cell) cell->OnTakeOff();
  };
  data.Container = m_container;
  data.m_slotItem = this;
  UIExtension::OpenPopup("EquipPropertyView", std::move(data));
  // The tutorial hears of the tap only during the step that asks for it.
  if (GuideStage::Is(GuideStage::kTapPiece)) {
    Events().FireNow(this, RequestOpenEquipTutorialUIFromEventArgs::Create(this));
  }
  ReportView();
  PlaySoundOf(&DRMusic::EquipSelected);
}

void EquipItemView::ReportView() const { StatUtil::onEvent("EquipView", WithView({}, GetNode())); }

// The dragged cell lies under the pointer, so it must stop catching it for the slot beneath to
// receive the drop.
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

// Changes no record itself; it merely announces the request, with a handle to the cell.
void EquipItemView::OnTakeOn() { Events().Fire(this, EquipmentTakeOnEventArgs::Create(Handle<EquipItemView>(this))); }

void EquipItemView::OnTakeOff() { Events().Fire(this, EquipmentTakeOffEventArgs::Create(Handle<EquipItemView>(this))); }

// The bag's cells are drawn again from its record after every move. One that the records refused, or that no booking
// covers, is put back on screen, and the storage is drawn again from its record too.
void EquipItemView::OnSwapped(Slot& before, Slot& after) {
  Log::Info("交换 {0}  {1}", ClassName(before), ClassName(after));
  Announce<RequestUpdateOtherBagUIDataEventArgs>(this);
  // Without a piece there is nothing to book, and the swap on screen stands.
  if (!equipModel) return;
  const PieceMove* move = FindMove(PlaceOf(before), PlaceOf(after));
  // The id is copied into the Moved before the booking runs, so it holds even if a listener
  // changes this cell's piece meanwhile.
  if (move && move->book({*this, equipModel->Id, before, after})) {
    PlaySoundOf(move->sound);
    return;
  }
  // The panel had already left the cell in its own slot, so there is nothing to put back.
  if (&before == &after) return;
  // Undoes the panel's swap by returning this cell to the slot that it left.
  before.Swap(*this);
  Announce<RequestUpdateStroageUIDataEventArgs>(this);
}

}  // namespace Lumenfall
