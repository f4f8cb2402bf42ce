/*
 * Lists a hero's training suits and, for the part last tapped, the pieces that fit it. The cells
 * don't call the form: a tapped part fires a message with its equipment id and level, and the form
 * answers by filling the candidate list. A successful hand-in rebuilds the suits and empties that
 * list, since its pieces belonged to the old state. Both lists use pooled cells, which are given
 * back before each refill and on closing.
 */
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "screens/train/TrainCells.h"
#include "screens/train/TrainUIFormData.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/train/TrainComponent.h"
#include "ui/form/PopupForm.h"
#include "ui/pool/ItemObjectPoolComponent.h"

namespace Lumenfall {
namespace {

constexpr char kFirstOpenKey[] = "firstopentrain";

}  // namespace

// A hero's training suits, one row each, and the pieces that can be handed in for the part last tapped.
class TrainUIForm : public PopupForm {
 public:
  void Bind(Fields& field) override {
    PopupForm::Bind(field);
    field("m_btnClose", m_btnClose);
    field("m_txtEmptyEquipTip", m_txtEmptyEquipTip);
    field("m_tfSuitParent", m_tfSuitParent);
    field("m_tfEquipmentParent", m_tfEquipmentParent);
    field("firstOpen", firstOpen);
    field.Action("FirstOpen", [this] { firstOpen->SetActive(false); });
  }

  void OnOpen(const std::any& userData) override {
    PopupForm::OnOpen(userData);
    Events().Subscribe<ClieckAddSuitButtonEventArgs>(WhileOpen(), [this](const auto& message) {
      UpdateCollecableSuitEquipmentList(message.EquipmentId, message.Level);
    });
    Events().Subscribe<AddSuitEquipToTrainSuccessEventArgs>(WhileOpen(), [this] {
      UpdateUIData();
      ClearCandidates();
    });
    // The key must be looked up before the next line writes it, or the first-open hint would never
    // show.
    firstOpen->SetActive(!Settings().HasSetting(kFirstOpenKey));
    Settings().SetInt(kFirstOpenKey, 1);
    m_data = UserDataAs<TrainUIFormData>(userData);
    ClearCandidates();
    if (m_data) UpdateUIData();
  }

  void OnClose(bool isShutdown, const std::any& userData) override {
    UnspawnSuits();
    ClearCandidates();
    PopupForm::OnClose(isShutdown, userData);
  }

 protected:
  bool StretchesOnResume() const override { return true; }

 private:
  // Part cells are pooled apart from the rows that hold them, so both types have to be given back.
  static void UnspawnSuits() {
    GameEntry::MyItem->UnspawnAll<TrainShowSuitItem>();
    GameEntry::MyItem->UnspawnAll<TrainShowEquipMentItem>();
  }

  // The empty tip is the resting state: it comes on with each clearing and goes off only when a
  // piece is really listed.
  void ClearCandidates() {
    GameEntry::MyItem->UnspawnAll<EquipGridItem>();
    m_txtEmptyEquipTip->SetActive(true);
  }

  void UpdateUIData() {
    UnspawnSuits();
    for (const DRTrain* train : Tables().GetCharacterTrainDataTable(m_data->CharacterId)) {
      TrainShowSuitItem* row = GameEntry::MyItem->Create<TrainShowSuitItem>(*m_tfSuitParent);
      if (!row) continue;
      Node& node = row->GetNode();
      // A pooled row may keep the transform of its last use, so it is set back before the row is
      // filled.
      node.SetLocalPosition({});
      node.SetRotation(0);
      node.SetScale(1);
      row->SetData(m_data->CharacterId, train->Id());
    }
  }

  void UpdateCollecableSuitEquipmentList(int equipmentId, int level) {
    ClearCandidates();
    if (!m_data) return;
    const CharacterData* hero = GameEntry::Character->Get(m_data->CharacterId);
    // A hero below the level gets no candidates, and the tip from ClearCandidates stays. The limit
    // itself is enough: level 20 passes for 20.
    if (!hero || hero->level < level) return;
    for (const int64_t id :
         GameEntry::MyTrain->GetEquipArchieveIdByEquipmentDataRowId(m_data->CharacterId, equipmentId, level)) {
      const EquipRef piece = GameEntry::Equip->GetEquip(id);
      // An id whose piece can't be found is left out and doesn't end the list.
      if (!piece) continue;
      EquipGridItem* cell = GameEntry::MyItem->Create<EquipGridItem>(*m_tfEquipmentParent);
      if (!cell) continue;
      cell->SetData(m_data->CharacterId, piece->CfgId, piece->Level, piece->Id, *piece);
      // Stands after both checks, so the tip stays on when ids were found but no cell could be
      // filled.
      m_txtEmptyEquipTip->SetActive(false);
    }
  }

  std::optional<TrainUIFormData> m_data;
  Handle<Button> m_btnClose;
  Handle<Node> m_txtEmptyEquipTip;
  Handle<Node> m_tfSuitParent;
  Handle<Node> m_tfEquipmentParent;
  Handle<Node> firstOpen;
};

LUMENFALL_BEHAVIOUR(TrainUIForm);

}  // namespace Lumenfall
