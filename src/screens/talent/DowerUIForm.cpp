/*
 * Draws one hero's talent tree from rows and icon cells taken from an item pool, and redraws it
 * whole after each change. Opening stores the hero's id, listens for upgrade and reset messages
 * about that hero, and fills the tree. A tap on an icon opens the talent's own popup and changes
 * nothing here; the result arrives later as a message. Tiers, rows and labels are matched by
 * index, so their order must agree. Cells go back to the pool before each redraw and on closing.
 */
#include <array>
#include <optional>

#include "data/CacheDataTableComponent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/talent/TalentFormData.h"
#include "screens/talent/TalentTree.h"
#include "shell/analytics/StatUtil.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "ui/form/PopupForm.h"
#include "ui/form/UISound.h"
#include "ui/guide/GuideStage.h"
#include "ui/pool/ItemObjectPoolComponent.h"

namespace Lumenfall {
namespace {

constexpr Color kRankUnspent = Color::Hex(0xF3E5B8);
constexpr Color kRankFull = Color::Hex(0xF6D959);
constexpr Color kRankRising = Color::Hex(0xAFDE52);

// An attribute that the talents don't raise has no entry and counts as 0, so its line still shows
// a number.
int ValueOf(const AttributesData& bonus, std::string_view attribute) {
  const auto found = bonus.DataDict.find(attribute);
  return found == bonus.DataDict.end() ? 0 : found->second;
}

// The two elements of each hero's line of attack.
std::optional<std::array<std::string_view, 2>> ElementsOf(int characterId) {
  // A hero without a case here gets no pair, and UpdateUIData then leaves both element texts
  // alone. A new hero needs a case, and names that TalentTree::AttributeKey knows.
  switch (characterId) {
    case 1:
      return std::array<std::string_view, 2>{"Physics", "Fire"};
    case 2:
      return std::array<std::string_view, 2>{"Fire", "Ice"};
    case 3:
      return std::array<std::string_view, 2>{"Ice", "Poison"};
    default:
      return std::nullopt;
  }
}

}  // namespace

// One talent of a tier. A tap shows it in full.
class DowerIconItem : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("m_imgDowerIcon", m_imgDowerIcon);
    field("m_txtDowerRank", m_txtDowerRank);
    field("m_imgMask", m_imgMask);
    field("m_imgFrame", m_imgFrame);
    field("m_btnUpgrade", m_btnUpgrade);
  }

  void OnCreated() override {
    // The ids are read at the tap, not when the handler is connected, so a cell that SetData has
    // given another talent opens the popup for its present one.
    m_btnUpgrade->Clicked.Connect(this, [this] {
      UIExtension::OpenPopup("DowerInfoUIForm", DowerInfoUIFormData{m_characterId, m_skillId});
      PlaySoundOf(&DRMusic::Buttom);
    });
  }

  void SetData(int skillId, int rank, int characterId) {
    m_skillId = skillId;
    m_characterId = characterId;
    const CacheDataTableComponent& tables = Tables();
    m_imgMask->SetSprite(tables.GetSkillMaskById(skillId));
    m_imgFrame->SetSprite(tables.GetSkillFrameById(skillId));
    const int maxRank = tables.GetSkillMaxRank(skillId);
    m_txtDowerRank->SetText(fmt::format("{}/{}", rank, maxRank));
    // Rank 0 is tested first, so a talent shown as 0/0 counts as unspent, not full. With a maximum
    // of 5, rank 0 takes kRankUnspent, 3 takes kRankRising and 5 takes kRankFull.
    m_txtDowerRank->SetColor(rank == 0 ? kRankUnspent : rank >= maxRank ? kRankFull : kRankRising);
    const DRGiftSkill* skill = tables.GetGiftSkillDataRow(skillId);
    // A talent without a table row asks for an empty sprite name instead of reading through a null
    // row.
    m_imgDowerIcon->SetSprite(GameEntry::Icon->GetSprite("skill", skill ? skill->UI : ""));
  }

 private:
  Handle<Image> m_imgDowerIcon;
  Handle<Text> m_txtDowerRank;
  Handle<Image> m_imgMask;
  Handle<Image> m_imgFrame;
  Handle<Button> m_btnUpgrade;
  int m_skillId = 0;
  int m_characterId = 0;
};

// A tier of the tree, with a place for each of its talents.
class DowerStatusItem : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("m_goEnable", m_goEnable);
    field("m_goDisable", m_goDisable);
    field("DowerItemParentSet", DowerItemParentSet);
  }

  // Fills the row with one icon per place. The list is emptied first because a pooled row may
  // still hold the icons of its last use. A place whose icon can't be created is passed over, so
  // the set may be shorter than the places, and callers must go by its own size.
  void Init() {
    DowerIconSet.clear();
    for (const Handle<Node>& place : DowerItemParentSet) {
      if (DowerIconItem* icon = GameEntry::MyItem->Create<DowerIconItem>(*place)) {
        icon->GetNode().PlaceUnder(*place);
        DowerIconSet.emplace_back(icon);
      }
    }
  }

  // The limit is inclusive: with needPoint 5, the fifth point spent opens the tier and the fourth
  // doesn't. Exactly one of the two nodes is active afterwards.
  void SetData(int usedPoints, int needPoint) {
    m_goEnable->SetActive(usedPoints >= needPoint);
    m_goDisable->SetActive(usedPoints < needPoint);
  }

  // Filled by Init and indexed by the form, which matches entry k with the tier's skill k. The
  // icons belong to the pool, and the form returns them.
  std::vector<Handle<DowerIconItem>> DowerIconSet;

 private:
  Handle<Node> m_goEnable;
  Handle<Node> m_goDisable;
  std::vector<Handle<Node>> DowerItemParentSet;
};

// The label beside a tier: the points that open it.
class DowerStatusLabelItem : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("m_goEnable", m_goEnable);
    field("m_goDisable", m_goDisable);
    field("m_txtNeedPoint", m_txtNeedPoint);
  }

  // Takes the open state ready-made, so the caller must use the same comparison as
  // DowerStatusItem::SetData, or a row and its label would disagree.
  void SetData(bool open, int needPoint) {
    m_goEnable->SetActive(open);
    m_goDisable->SetActive(!open);
    m_txtNeedPoint->SetNumber(needPoint);
  }

  void ResetData() {
    m_goEnable->SetActive(false);
    m_goDisable->SetActive(false);
    m_txtNeedPoint->SetText("");
  }

 private:
  Handle<Node> m_goEnable;
  Handle<Node> m_goDisable;
  Handle<Text> m_txtNeedPoint;
};

// A hero's talent tree: points spent on the tree open its tiers, points spent on a talent raise its rank.
class DowerUIForm : public PopupForm {
 public:
  void Bind(Fields& field) override {
    PopupForm::Bind(field);
    field("m_btnClose", m_btnClose);
    field("m_btnAddDower", m_btnAddDower);
    field("m_btnResetDower", m_btnResetDower);
    field("m_txtSurplusCount", m_txtSurplusCount);
    field("m_txtHP", m_txtHP);
    field("m_txtMP", m_txtMP);
    field("m_txtElementAttack_0", m_txtElementAttack_0);
    field("m_txtElementAttack_1", m_txtElementAttack_1);
    field("DowerLabelItems", DowerLabelItems);
    field("DowerGradeParentSet", DowerGradeParentSet);
    field("m_sldTalentTree", m_sldTalentTree);
    field("m_tfSliderBottom", m_tfSliderBottom);
  }

  void OnInit(const std::any& userData) override {
    PopupForm::OnInit(userData);
    m_btnClose->Clicked.Connect(this, &DowerUIForm::OnClickedCloseButton);
    m_btnAddDower->Clicked.Connect(this, &DowerUIForm::OnClickedAddDowerPointButton);
    m_btnResetDower->Clicked.Connect(this, &DowerUIForm::OnClickedResetDowerPointButton);
  }

  void OnOpen(const std::any& userData) override {
    PopupForm::OnOpen(userData);
    // The pointer form of any_cast gives null for empty or foreign data instead of throwing, so
    // such an opening ends up without a hero.
    const auto* data = std::any_cast<DowerUIFormData>(&userData);
    // Cleared first so that an opening without usable data can't show the hero of an earlier one.
    m_characterId.reset();
    if (data && data->dr_cl) m_characterId = data->dr_cl->CharacterId;
    // An empty optional equals no id, so without a hero every message is ignored. The handlers
    // below outlive this call, so they copy the lambda, which holds only the form's pointer.
    const auto redrawFor = [this](int characterId) {
      if (characterId == m_characterId) UpdateUIData();
    };
    Events().Subscribe<UpgradeTalentSkillSuccessEventArgs>(
        WhileOpen(),
        [redrawFor](const UpgradeTalentSkillSuccessEventArgs& message) { redrawFor(message.CharacterId); });
    Events().Subscribe<ResetCharacterTalentDataSuccessEventArgs>(
        WhileOpen(),
        [redrawFor](const ResetCharacterTalentDataSuccessEventArgs& message) { redrawFor(message.CharacterId); });
    UpdateUIData();
    // Either talent guide is enough here, while the add button reacts to the first one only.
    if (GuideStage::TalentShowing(GuideStage::kTalent1Key) || GuideStage::TalentShowing(GuideStage::kTalent2Key))
      AnnounceNow<RequestCloseTutorialUIFromEventArgs>(this);
  }

  void OnClose(bool isShutdown, const std::any& userData) override {
    ReturnToPools();
    PopupForm::OnClose(isShutdown, userData);
  }

 protected:
  bool StretchesOnResume() const override { return true; }

 private:
  // The pool is emptied by cell type, icons as well as rows. DowerItems is cleared along with it,
  // because a returned cell may be handed out again and must not be reached through an old handle.
  void ReturnToPools() {
    GameEntry::MyItem->UnspawnAll<DowerIconItem>();
    GameEntry::MyItem->UnspawnAll<DowerStatusItem>();
    DowerItems.clear();
  }

  // Rebuilds everything from the current state instead of patching single cells, so it can be
  // called after any change. The steps run in order: bare rows, talents and locks, texts, then the
  // bar, which needs the final label positions.
  void UpdateUIData() {
    ReturnToPools();
    for (const Handle<Node>& place : DowerGradeParentSet) {
      DowerStatusItem* row = GameEntry::MyItem->Create<DowerStatusItem>(*place);
      if (!row) continue;
      row->GetNode().PlaceUnder(*place);
      row->Init();
      // Every icon starts hidden, and the loop below shows only those that get a talent. Places
      // beyond the tier's skills therefore stay empty.
      for (const Handle<DowerIconItem>& icon : row->DowerIconSet) icon->SetActive(false);
      DowerItems.emplace_back(row);
    }
    // Without a hero the bare rows stay, and the texts and bar are not touched.
    if (!m_characterId) return;
    const int characterId = *m_characterId;
    CharacterComponent& heroes = *GameEntry::Character;
    const CharacterData* hero = heroes.Get(characterId);
    const int used = hero ? hero->talentData.TalenTreeUsedPointCount : 0;

    const std::vector<const DRGift*> tiers = Tables().GetAllSkillNotEmptyGiftDataRow(characterId);
    std::vector<int> levels;
    std::vector<Vec2> labels;
    // The shortest of the three lists decides: 6 tiers with 5 rows and 5 labels draw 5 tiers.
    for (std::size_t j = 0; j < tiers.size() && j < DowerItems.size() && j < DowerLabelItems.size(); ++j) {
      const DRGift& tier = *tiers[j];
      for (int k = 0; k < tier.Skill_Count() && k < std::ssize(DowerItems[j]->DowerIconSet); ++k) {
        const int skillId = tier.GetSkill_At(k);
        // An id of 0 or less is a gap. The index still moves on, so skills 101, 0, 103 fill the
        // first and third places and leave the second hidden.
        if (skillId <= 0) continue;
        DowerIconItem& icon = *DowerItems[j]->DowerIconSet[k];
        icon.SetActive(true);
        icon.SetData(skillId, heroes.GetSkillRankFromSkillArray(characterId, skillId), characterId);
      }
      if (hero) {
        DowerLabelItems[j]->SetData(used >= tier.Level, tier.Level);
        DowerItems[j]->SetData(used, tier.Level);
      }
      // Gets one entry per drawn tier, so levels[j] belongs to DowerLabelItems[j] and the loop
      // over levels below stays within the labels.
      levels.push_back(tier.Level);
    }

    m_txtSurplusCount->SetText(
        fmt::format("{}{}", Translate("EnableTalentPointCount:"), heroes.GetCharacterSurplusTalentPoint(characterId)));
    const AttributesData bonus = heroes.GetTalentAttriburesData(characterId);
    m_txtHP->SetText(Translate("Character/HpValue", bonus.Hp));
    m_txtMP->SetText(Translate("Character/MpValue", bonus.Mp));
    // The same name serves twice, as the key of the text and as the key of the value. Hero 1 gets
    // the "Character/Physical" line with the "Physics" bonus, and the "Character/Fire" line with
    // the "Fire" bonus.
    if (const auto elements = ElementsOf(characterId)) {
      m_txtElementAttack_0->SetText(
          Translate(TalentTree::AttributeKey((*elements)[0]), ValueOf(bonus, (*elements)[0])));
      m_txtElementAttack_1->SetText(
          Translate(TalentTree::AttributeKey((*elements)[1]), ValueOf(bonus, (*elements)[1])));
    }
    // The labels stand where the layout puts them.
    GetNode().UpdateLayout();
    labels.clear();
    for (std::size_t j = 0; j < levels.size(); ++j)
      labels.push_back(DowerLabelItems[j]->GetNode().WorldRect().Center());
    // The start and the labels are both world positions, so their distances can be compared.
    // Progress uses only ratios of them, so the scale of the screen cancels out.
    m_sldTalentTree->SetValue(TalentTree::Progress(used, levels, m_tfSliderBottom->WorldRect().Center(), labels));
  }

  // Redraws at once instead of waiting for a message. The click sounds even when there is no hero
  // to give the point to.
  void OnClickedAddDowerPointButton() {
    if (m_characterId) {
      GameEntry::Character->AddTalentTreePoint(*m_characterId);
      UpdateUIData();
      if (GuideStage::TalentShowing(GuideStage::kTalent1Key)) AnnounceNow<RequestCloseTutorialUIFromEventArgs>(this);
    }
    PlaySoundOf(&DRMusic::Buttom);
  }

  // Changes nothing itself: the popup asks first, and the tree is redrawn when the reset message
  // for this hero arrives.
  void OnClickedResetDowerPointButton() {
    if (!m_characterId) return;
    StatUtil::VideoInfo("4", "1");
    UIExtension::OpenPopup("ResetTalentDataUIForm", ResetTalentDataUIFormData{*m_characterId});
  }

  // The skill guide waits for the tree to close while the first hero still has a point to spend.
  void OnClickedCloseButton() {
    const CharacterComponent& heroes = *GameEntry::Character;
    const std::vector<int>& hired = heroes.GetCharacterIdList();
    // The empty test must stand before front(), which is undefined on an empty list. The hero
    // asked about is the first in the list, not necessarily the one shown here.
    if (GuideStage::Get(GuideStage::kTalent2Key) == GuideStage::kTalentPutOff && !hired.empty() &&
        heroes.GetCharacterSurplusTalentPoint(hired.front()) > 0) {
      // Leaving kTalentPutOff keeps the next closing from opening the tutorial again.
      GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentAsked);
      UIExtension::OpenPopup("TalentTutorial");
    }
    Close();
  }

  Handle<Button> m_btnClose;
  Handle<Button> m_btnAddDower;
  Handle<Button> m_btnResetDower;
  Handle<Text> m_txtSurplusCount;
  Handle<Text> m_txtHP;
  Handle<Text> m_txtMP;
  Handle<Text> m_txtElementAttack_0;
  Handle<Text> m_txtElementAttack_1;
  std::vector<Handle<DowerStatusLabelItem>> DowerLabelItems;
  std::vector<Handle<Node>> DowerGradeParentSet;
  Handle<Slider> m_sldTalentTree;
  Handle<Node> m_tfSliderBottom;
  // The rows now on screen, one per place that got a row. They are borrowed from the pool and
  // dropped by ReturnToPools.
  std::vector<Handle<DowerStatusItem>> DowerItems;
  // Empty when the form was opened without a hero, so each use checks it first.
  std::optional<int> m_characterId;
};

LUMENFALL_BEHAVIOUR(DowerIconItem);
LUMENFALL_BEHAVIOUR(DowerStatusItem);
LUMENFALL_BEHAVIOUR(DowerStatusLabelItem);
LUMENFALL_BEHAVIOUR(DowerUIForm);

}  // namespace Lumenfall
