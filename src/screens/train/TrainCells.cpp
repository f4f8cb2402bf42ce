/*
 * Fills the pooled cells of the training popup and answers their taps. A suit row creates a cell
 * for each of its parts; a tap on a part not yet handed in sends a message that moves the cursor
 * among the part cells and has the form list the matching pieces. Taps on a collected part or a
 * listed piece open the property popup instead. Cells forget their ids when disabled, so SetData
 * must run again before a reused cell can draw or react.
 */
#include "screens/train/TrainCells.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/assets/IconComponent.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/train/TrainComponent.h"
#include "ui/equip/EquipPropertyViewData.h"
#include "ui/equip/EquipStar.h"
#include "ui/pool/ItemObjectPoolComponent.h"

namespace Lumenfall {
namespace {

// SetData of the suit row dereferences the parsed colour without a check, so both strings must
// stay parseable.
constexpr char kFinishedColor[] = "#6666BC";
constexpr char kUnfinishedColor[] = "#9F8E72";

// The quality number is part of the sprite names. Quality 3 gives the frame "pinzhikuang3" and the
// background "pinzhidi1-13" for a suit piece or "pinzhidi2-3" for any other.
void ShowRowPicture(Image& background, Image& icon, Image& frame, const DREquipment& row, bool suitBackground) {
  const IconComponent& icons = *GameEntry::Icon;
  icon.SetSprite(icons.GetSprite("equip", row.UI));
  background.SetSprite(icons.GetSprite("quality", suitBackground ? fmt::format("pinzhidi1-1{}", row.Quality)
                                                                 : fmt::format("pinzhidi2-{}", row.Quality)));
  frame.SetSprite(icons.GetSprite("quality", fmt::format("pinzhikuang{}", row.Quality)));
}

// Takes the reference by value so that it can be moved into the popup's data. An empty reference
// opens nothing, so callers can pass a lookup's result straight in.
void ShowDetail(EquipRef piece, EquipmentContainerType container, int characterId) {
  if (!piece) return;
  UIExtension::OpenPopup(
      "EquipPropertyView",
      EquipPropertyViewData{.equipModel = std::move(piece), .Container = container, .CharacterId = characterId});
}

}  // namespace

LUMENFALL_BEHAVIOUR(TrainShowEquipMentItem);
LUMENFALL_BEHAVIOUR(TrainShowSuitItem);
LUMENFALL_BEHAVIOUR(EquipGridItem);

// --- A part of a suit ---

void TrainShowEquipMentItem::Bind(Fields& field) {
  field("PartSet", PartSet);
  field("m_imgBackGround", m_imgBackGround);
  field("m_imgEquipIcon", m_imgEquipIcon);
  field("m_imgFrame", m_imgFrame);
  field("m_goEquipment", m_goEquipment);
  field("m_goCursor", m_goCursor);
  field("m_goAdd", m_goAdd);
  field("m_btnAdd", m_btnAdd);
  field.Action("OnClickedAddButton", this, &TrainShowEquipMentItem::OnClickedAddButton);
}

// Every shown part cell hears the message, and each compares the sender with itself. The tapped
// cell turns its cursor on and the others turn theirs off, so no cell has to remember which was
// chosen before.
void TrainShowEquipMentItem::OnEnabled() {
  m_whileShown = std::make_unique<Tracked>();
  Events().Subscribe<ClieckAddSuitButtonEventArgs>(
      m_whileShown.get(), [this](const auto& message) { m_goCursor->SetActive(Holds(message.UserData, this)); });
}

void TrainShowEquipMentItem::OnDisabled() {
  m_whileShown.reset();
  m_characterId.reset();
  m_suitDataRowId.reset();
  m_suitEquipmentId.reset();
  m_trainDataRowId.reset();
}

void TrainShowEquipMentItem::SetData(int characterId, int suitId, int equipmentId, int trainId) {
  m_characterId = characterId;
  m_suitDataRowId = suitId;
  m_suitEquipmentId = equipmentId;
  m_trainDataRowId = trainId;
  Draw();
}

// Reads m_suitDataRowId unchecked, so callers test it first. A suit without a training row has
// limit 0, which any hero reaches.
int TrainShowEquipMentItem::LimitLevel() const {
  const DRTrain* train = Tables().GetTrainDataRowBySuitId(*m_suitDataRowId);
  return train ? train->LimitLevel : 0;
}

// Needs m_characterId to be set. An unknown hero counts as level 0 and so stays below any positive
// limit.
int TrainShowEquipMentItem::HeroLevel() const {
  const CharacterData* hero = GameEntry::Character->Get(*m_characterId);
  return hero ? hero->level : 0;
}

void TrainShowEquipMentItem::Draw() {
  if (!m_characterId || !m_suitDataRowId || !m_suitEquipmentId) return;
  const DREquipment* row = Tables().GetEquipmentDataRowById(*m_suitEquipmentId);
  if (!row) return;
  const int part = Tables().GetPartTypeByEquipmentId(*m_suitEquipmentId);
  // Part types count from 1 and the list from 0: part 3 shows PartSet[2], and a part outside the
  // list shows none.
  for (size_t i = 0; i < PartSet.size(); ++i) PartSet[i]->SetActive(part == static_cast<int>(i) + 1);
  ShowRowPicture(*m_imgBackGround, *m_imgEquipIcon, *m_imgFrame, *row, true);

  const TrainComponent& train = *GameEntry::MyTrain;
  const int limit = LimitLevel();
  const bool reached = HeroLevel() >= limit;
  const bool collected = train.Item(*m_characterId, *m_suitDataRowId, *m_suitEquipmentId);
  // Asks for pieces of exactly this equipment row at the limit level, the same query that the form
  // uses to list them.
  const bool offered = !train.GetEquipArchieveIdByEquipmentDataRowId(*m_characterId, *m_suitEquipmentId, limit).empty();
  // Below the limit level both nodes stay hidden, even for a collected part. From the limit on, a
  // collected part shows its equipment, and an uncollected one shows the add mark only while the
  // suit is unfinished and a fitting piece exists.
  m_goEquipment->SetActive(collected && reached);
  m_goAdd->SetActive(reached && offered && !train.IsFinishedTrain(*m_characterId, *m_suitDataRowId) && !collected);
  m_goCursor->SetActive(false);
}

void TrainShowEquipMentItem::OnClickedAddButton() {
  if (!m_characterId || !m_suitDataRowId || !m_suitEquipmentId || !m_trainDataRowId) return;
  // The part's state is asked for again at the tap, so the choice doesn't rest on what was last
  // drawn. An uncollected part sends the message even when no add mark is shown; the form then
  // finds no pieces and shows its empty tip.
  if (!GameEntry::MyTrain->Item(*m_characterId, *m_suitDataRowId, *m_suitEquipmentId)) {
    Events().FireNow(this,
                     ClieckAddSuitButtonEventArgs::Create(this, *m_characterId, *m_suitEquipmentId, LimitLevel()));
    return;
  }
  const DRTrain* train = Tables().GetTrainDataRow(*m_trainDataRowId);
  if (!train) return;
  // A sample of what was handed in: the piece itself is gone.
  ShowDetail(GameEntry::Equip->CreateEquip(*m_suitEquipmentId, train->LimitLevel, false),
             EquipmentContainerType::TrainCollectedList, *m_characterId);
}

// --- A suit ---

void TrainShowSuitItem::Bind(Fields& field) {
  field("m_goEnable", m_goEnable);
  field("m_txtName", m_txtName);
  field("m_txtCondition", m_txtCondition);
  field("m_txtPropertiesDesc", m_txtPropertiesDesc);
  field("m_tfParent", m_tfParent);
}

// The form gives the part cells back to their pool together with the rows.
void TrainShowSuitItem::OnDisabled() {
  items.clear();
  m_suit = nullptr;
}

void TrainShowSuitItem::SetData(int characterId, int trainId) {
  const DRTrain* train = Tables().GetTrainDataRow(trainId);
  m_suit = train ? Tables().GetSuitDataRow(train->SuitId) : nullptr;
  // Covers a missing training row as well, since m_suit is then null too. Past this point train
  // can be used unchecked.
  if (!m_suit) {
    Log::Error("Train {}: no Suit row", trainId);
    return;
  }
  for (const int part : m_suit->SuitPart) {
    TrainShowEquipMentItem* item = GameEntry::MyItem->Create<TrainShowEquipMentItem>(*m_tfParent);
    if (!item) continue;
    item->SetData(characterId, train->SuitId, part, trainId);
    items.emplace_back(item);
  }

  int collected = 0;
  int total = 0;
  // The last two arguments are filled in by the call and give the "(2/6)" part of the name.
  GameEntry::MyTrain->GetCollectProgress(characterId, train->SuitId, collected, total);
  m_txtName->SetText(
      fmt::format("<color={}>{}({}/{})</color>", m_suit->Color, Translate(m_suit->SuitName), collected, total));
  m_txtCondition->SetText(Translate("MinEquipLevel", train->LimitLevel));

  std::string bonuses;
  // Names and values alternate in one list: Hp, 50, Mp, 20 gives "Hp+50 Mp+20 " with the names
  // translated. Testing i + 1 skips a last name without a value, and an empty list can't underflow
  // the unsigned size.
  for (size_t i = 0; i + 1 < train->Attribute.size(); i += 2) {
    bonuses += fmt::format("{}+{} ", Translate(train->Attribute[i]), train->Attribute[i + 1]);
  }
  const bool finished = GameEntry::MyTrain->IsFinishedTrain(characterId, train->SuitId);
  m_goEnable->SetActive(finished);
  m_txtPropertiesDesc->SetText(bonuses);
  m_txtPropertiesDesc->SetColor(*Color::Parse(finished ? kFinishedColor : kUnfinishedColor));
}

// --- A piece that can be handed in ---

void EquipGridItem::Bind(Fields& field) {
  field("m_imgBackGround", m_imgBackGround);
  field("m_imgEquipIcon", m_imgEquipIcon);
  field("m_imgFrame", m_imgFrame);
  field("m_equipStar", m_equipStar);
  field("m_txtLevel", m_txtLevel);
  field("m_btnEquip", m_btnEquip);
  field.Action("OnClickedEquipButton", this, &EquipGridItem::OnClickedEquipButton);
}

void EquipGridItem::OnDisabled() { Clear(); }

void EquipGridItem::Clear() {
  m_characterId.reset();
  m_equipmentId.reset();
  m_level.reset();
  m_equip.reset();
}

// The ids are stored before the row lookup, so a piece without a table row still opens its details
// when tapped, though its pictures are not set.
void EquipGridItem::SetData(int characterId, int equipmentId, int level, int64_t equip, const EquipModel& em) {
  m_characterId = characterId;
  m_equipmentId = equipmentId;
  m_level = level;
  m_equip = equip;
  const DREquipment* row = Tables().GetEquipmentDataRowById(equipmentId);
  if (!row) return;
  ShowRowPicture(*m_imgBackGround, *m_imgEquipIcon, *m_imgFrame, *row, row->Suit >= 1);
  m_txtLevel->SetText(fmt::format("Lv.{}", level));
  // Stars mean nothing until the furnace is open.
  const bool starsShown = Config().FurnaceUnlock < GameEntry::Character->GetMaxDeblockedStage();
  // Zero is written instead of skipping the call, because a reused cell would keep its old stars.
  // The comparison is strict: with FurnaceUnlock 10, stars appear from stage 11.
  m_equipStar->SetMaxStar(starsShown ? em.MaxStar : 0);
  m_equipStar->SetCurStar(starsShown ? em.CurStar : 0);
}

void EquipGridItem::OnClickedEquipButton() {
  if (!m_equip || !m_characterId) return;
  // The piece is looked up by id at the tap. If the lookup finds nothing, no popup opens.
  ShowDetail(GameEntry::Equip->GetEquip(*m_equip), EquipmentContainerType::TrainCollectableList, *m_characterId);
}

}  // namespace Lumenfall
