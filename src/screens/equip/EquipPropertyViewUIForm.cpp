/*
 * Shows a piece beside the one worn in its place and carries out the single action offered for its
 * container. OnOpen puts the EquipPropertyViewData into m_data, draws the panels and picks the
 * button through EquipLines::ActionFor; the click handlers then work from m_data and close the
 * popup once they are done. Wearing runs through callbacks in the data, storage moves go straight
 * to the bag and the storage, and the train and furnace actions are sent as events. An opening
 * without a piece leaves m_data empty, and each handler then returns without effect.
 */
#include "data/CacheDataTableComponent.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "screens/equip/EquipLines.h"
#include "screens/equip/EquipPropertyPanel.h"
#include "shell/analytics/StatUtil.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/equip/EquipPropertyViewData.h"
#include "ui/form/PopupForm.h"
#include "ui/form/UISound.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

// The reward popup lies under the lower part of the screen.
constexpr float kRewardOffset = 300;

}  // namespace

// A piece in full beside the one that the selected hero wears there, with the one action that its place offers.
class EquipPropertyViewUIForm : public PopupForm {
 public:
  void Bind(Fields& field) override {
    PopupForm::Bind(field);
    field("EquipProperty0", EquipProperty0);
    field("EquipProperty1", EquipProperty1);
    field("btn_equip", btn_equip);
    field("m_btnAddStroage", m_btnAddStroage);
    field("m_btnRemoveStroage", m_btnRemoveStroage);
    field("m_btnSelect", m_btnSelect);
    field("m_btnSelected", m_btnSelected);
    field("m_btnCancel", m_btnCancel);
    field("equipText", equipText);
    field("horizontalLayoutGroup", horizontalLayoutGroup);
  }

  void OnInit(const std::any& userData) override {
    PopupForm::OnInit(userData);
    btn_equip->Clicked.Connect(this, &EquipPropertyViewUIForm::OnEquip);
    m_btnAddStroage->Clicked.Connect(this, &EquipPropertyViewUIForm::OnClickedAddStroageButton);
    m_btnRemoveStroage->Clicked.Connect(this, &EquipPropertyViewUIForm::OnClickedRemoveStroageButton);
    m_btnSelect->Clicked.Connect(this, &EquipPropertyViewUIForm::OnClickedSelectButton);
    m_btnSelected->Clicked.Connect(this, [this] { ToFurnace<RequestSelectedEquipmentToForgeEventArgs>(); });
    m_btnCancel->Clicked.Connect(this, [this] { ToFurnace<RequestCancelEquipmentToForgeEventArgs>(); });
  }

  void OnOpen(const std::any& userData) override {
    PopupForm::OnOpen(userData);
    const auto* data = std::any_cast<EquipPropertyViewData>(&userData);
    // Cleared before the check, so an opening without a piece cannot act on the one from an
    // earlier opening.
    m_data.reset();
    if (!data || !data->equipModel) return;
    m_data = *data;
    const EquipmentContainerType container = m_data->Container.value_or(EquipmentContainerType::Null);
    Log::Info("容器类型：{}", static_cast<int>(container));
    if (GuideStage::Is(GuideStage::kTapPiece)) UIExtension::OpenPopup("Tutorial4UIForm");

    const EquipRef& piece = m_data->equipModel;
    EquipProperty1->SetEquipModel(piece);
    // ShowButtons also hides EquipProperty0, so it runs before the comparison below, which may
    // show it again.
    ShowButtons(container);

    const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
    if (!hero) {
      // Nobody to wear it.
      btn_equip->SetActive(false);
      return;
    }
    const CharacterEquipData* worn = hero->FindPart(GameEntry::Equip->GetEquipType(piece->CfgId));
    const int64_t wornId = worn ? worn->EquipId : 0;
    // The worn piece is set beside this one only for a bag cell, and only when it is a different
    // piece; an id of 0 stands for nothing worn.
    if (wornId >= 1 && wornId != piece->Id && HasFlag(container, EquipmentContainerType::Bag)) {
      if (EquipRef other = GameEntry::Equip->GetEquip(wornId)) {
        EquipProperty0->GetNode().SetActive(true);
        EquipProperty0->SetEquipModel(std::move(other));
        // Both panels have to be drawn by now: SetEquipModel works out the strengths and hides the
        // arrows that this call may show.
        EquipProperty1->SetCompareStrength(EquipProperty0->Strength());
      }
    }
    // With piece 7 opened and piece 7 worn, the button takes it off; with piece 9 or nothing worn,
    // it puts 7 on.
    isTakeOn = wornId != piece->Id;
    equipText->SetText(Translate(isTakeOn ? "UI/TakeOn" : "UI/TakeOff"));
  }

  void OnClose(bool isShutdown, const std::any& userData) override {
    // Only the container is dropped; the rest of m_data stays until the next OnOpen resets it.
    if (m_data) m_data->Container.reset();
    PopupForm::OnClose(isShutdown, userData);
  }

  // The buttons share one place.
  void LateUpdate() override {
    // btn_equip leads and the others copy its position each frame, even while it is hidden. They
    // do not cover one another, since ShowButtons activates at most one of the six.
    const Vec2 place = btn_equip->GetNode().Position();
    for (Button* button : OtherButtons()) button->GetNode().SetPosition(place);
  }

 private:
  std::array<Button*, 5> OtherButtons() const {
    return {m_btnSelected, m_btnCancel, m_btnSelect, m_btnAddStroage, m_btnRemoveStroage};
  }

  void ShowButtons(EquipmentContainerType container) {
    using enum EquipLines::Action;
    const EquipLines::Action action = EquipLines::ActionFor(container);
    EquipProperty0->GetNode().SetActive(false);
    btn_equip->SetActive(action == Equip);
    m_btnRemoveStroage->SetActive(action == RemoveFromStorage);
    m_btnAddStroage->SetActive(action == AddToStorage);
    m_btnSelect->SetActive(action == HandIn);
    m_btnSelected->SetActive(action == PutInFurnace);
    m_btnCancel->SetActive(action == TakeFromFurnace);
    Insets padding = horizontalLayoutGroup->Padding();
    // Both cases write the bottom padding, or the offset of a reward opening would stay for the
    // next one.
    padding.bottom = HasFlag(container, EquipmentContainerType::Reward) ? kRewardOffset : 0;
    horizontalLayoutGroup->SetPadding(padding);
  }

  void OnEquip() {
    if (!m_data) return;
    const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
    // A hero of level 10 is refused a piece of level 12, and the popup stays open; an equal level
    // passes.
    if (hero && hero->level < m_data->equipModel->Level) {
      UIExtension::ShowToast("Equip/LowLevel");
      return;
    }
    // A piece that is taken off needs a free bag cell to go to.
    if (!isTakeOn && !GameEntry::Bag->HasEmptyGrid()) {
      UIExtension::ShowToast("BagSpaceNotEnough");
      return;
    }
    const std::function<void()>& act = isTakeOn ? m_data->OnTakeOn : m_data->OnTakeOff;
    if (act) act();
    if (GuideStage::Is(GuideStage::kChooseHero)) {
      StatUtil::onEvent("NewGuide_18");
      AnnounceNow<RequestWearEquipTutorialUIFromEventArgs>(this);
    }
    Close();
    PlaySoundOf(&DRMusic::EquipWear);
  }

  void OnClickedAddStroageButton() {
    if (!m_data) return;
    const int64_t id = m_data->equipModel->Id;
    // Storage takes the piece first, and only then is the bag cell emptied by an id of 0, so a
    // refusal leaves the piece in the bag. A piece that is no longer in the bag is not moved, but
    // the update event still goes out.
    if (GameEntry::Bag->HasEquipment(id)) {
      if (!GameEntry::MyStroage->AddEquip(id)) {
        Log::Error("仓库满了");
        return;
      }
      GameEntry::Bag->ReplaceEquip(id, 0);
    }
    AnnounceNow<RequestUpdateStroageUIDataEventArgs>(this);
    Close();
  }

  // The same piece, with its id, values and stars, goes to the first empty bag cell.
  void OnClickedRemoveStroageButton() {
    if (!m_data) return;
    const int64_t id = m_data->equipModel->Id;
    StroageComponent& storage = *GameEntry::MyStroage;
    // The bag cell is filled before storage lets go, with 0 naming an empty cell, so a refusal
    // leaves the piece in storage.
    if (storage.HasEquip(id)) {
      if (!GameEntry::Bag->ReplaceEquip(0, id)) {
        Log::Error("背包满了");
        return;
      }
      storage.RemoveEquip(id);
    }
    AnnounceNow<RequestUpdateStroageUIDataEventArgs>(this);
    Close();
  }

  void OnClickedSelectButton() {
    if (!m_data || !m_data->CharacterId) return;
    const EquipModel& piece = *m_data->equipModel;
    Events().FireNow(this, RequestAddEquipToTrainEventArgs::Create(this, *m_data->CharacterId, piece.CfgId, piece.Id));
    Close();
  }

  template <class Request>
  void ToFurnace() {
    if (!m_data) return;
    // Sent before Close, while the container in m_data is still set; OnClose clears it.
    // ConversionPanel is one receiver of these requests.
    Events().FireNow(this, Request::Create(*m_data));
    Close();
  }

  Handle<EquipPropertyPanel> EquipProperty0;
  Handle<EquipPropertyPanel> EquipProperty1;
  Handle<Button> btn_equip;
  Handle<Button> m_btnAddStroage;
  Handle<Button> m_btnRemoveStroage;
  Handle<Button> m_btnSelect;
  Handle<Button> m_btnSelected;
  Handle<Button> m_btnCancel;
  Handle<Text> equipText;
  Handle<LayoutGroup> horizontalLayoutGroup;
  std::optional<EquipPropertyViewData> m_data;
  bool isTakeOn = true;
};

LUMENFALL_BEHAVIOUR(EquipPropertyViewUIForm);

}  // namespace Lumenfall
