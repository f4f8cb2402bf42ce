/*
 * Shows one talent of one hero and asks for its next rank. OnInit measures the frame, OnOpen keeps
 * the hero's and the talent's ids in m_data, and UpdateUIData fills the widgets from these and the
 * tables. The upgrade button only sends a request. The form changes when the success event comes
 * back, taking over the new skill id and drawing itself again.
 */
#include <cmath>

#include "data/CacheDataTableComponent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/talent/TalentFormData.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/character/CharacterComponent.h"
#include "ui/form/PopupForm.h"
#include "ui/form/UISound.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

// The Type of a rank whose Param is the id of a battle skill. A rank of another Type has its Param
// looked up among the battle abilities.
constexpr int kActiveSkill = 1;
constexpr Color kUnlearnt = Color::Hex(0xB0B0B0);
constexpr Color kLearnt = Color::Hex(0xC1E9FC);

// What a rank of a talent does, in words.
std::string DescribeRank(const DRGiftSkill& rank) {
  const CacheDataTableComponent& tables = Tables();
  // Param means nothing without Type, which picks the table to search. A row that is not found
  // gives an empty text.
  if (rank.Type == kActiveSkill) {
    const DRBattleSkill* skill = tables.GetBattleSkill(rank.Param);
    return skill ? Translate(skill->Describe) : "";
  }
  const DRBattleAbility* ability = tables.GetBattleAbility(rank.Param);
  return ability ? Translate(ability->Describe) : "";
}

}  // namespace

// One talent in full: what it does now and at the next rank, and the button that raises it.
class DowerInfoUIForm : public BannerPopupForm {
 public:
  void Bind(Fields& field) override {
    BannerPopupForm::Bind(field);
    field("m_imgDowerIcon", m_imgDowerIcon);
    field("m_imgFrame", m_imgFrame);
    field("m_imgMask", m_imgMask);
    field("m_txtName", m_txtName);
    field("m_txtDescription", m_txtDescription);
    field("m_txtMagicConsume", m_txtMagicConsume);
    field("m_txtCDTime", m_txtCDTime);
    field("m_txtLevel", m_txtLevel);
    field("m_txtUpgradeBuff", m_txtUpgradeBuff);
    field("m_txtUpgradeBuffDesc", m_txtUpgradeBuffDesc);
    field("m_btnUpgrade", m_btnUpgrade);
    field("m_btnClose", m_btnClose);
  }

  void OnInit(const std::any& userData) override {
    BannerPopupForm::OnInit(userData);
    m_frame = GetNode().Find("Frame");
    // Has to be read before UpdateUIData first sets the height, or a shortened frame would count
    // as the full one.
    m_fullHeight = m_frame->Size().y;
    // What lies under the text's panel is the upgrade button's room.
    const Node& panel = *GetNode().Find("Now");
    // The panel's lower edge minus its parent's. With the panel at 20, its lower edge 100 below
    // that and the parent's lower edge at -200, the room is 20 - 100 + 200 = 120.
    m_buttonRoom = panel.LocalPosition().y + panel.LocalRect().min.y - panel.Parent()->LocalRect().min.y;
    m_btnClose->Clicked.Connect(this, [this] { Close(); });
    m_btnUpgrade->Clicked.Connect(this, [this] {
      if (m_data)
        Events().FireNow(this,
                         RequestUpgradeTalentSkillRankEventArgs::Create(this, m_data->skillId, m_data->characterId));
      PlaySoundOf(&DRMusic::Buttom);
    });
  }

  void OnOpen(const std::any& userData) override {
    BannerPopupForm::OnOpen(userData);
    Events().Subscribe<UpgradeTalentSkillSuccessEventArgs>(
        WhileOpen(), [this](const UpgradeTalentSkillSuccessEventArgs& message) {
          // Successes of other talents or heroes are passed over, as is one that comes while the
          // form has no data.
          if (!m_data || message.OldSkillId != m_data->skillId || message.CharacterId != m_data->characterId) return;
          // The new id goes in before the redraw. With the old one kept, the next click would ask
          // for the old skill again, and the next success would not match.
          m_data->skillId = message.NewSkillId;
          UpdateUIData();
        });
    m_data = UserDataAs<DowerInfoUIFormData>(userData);
    if (m_data) UpdateUIData();
    if (GuideStage::TalentShowing(GuideStage::kTalent2Key)) AnnounceNow<RequestCloseTutorialUIFromEventArgs>(this);
    GameEntry::MyGameData->OpenInterFaceEvent("1.1");
  }

 protected:
  bool StretchesOnResume() const override { return true; }

 private:
  // A talent not learnt yet is shown at its first rank.
  void UpdateUIData() {
    const auto [characterId, skillId] = *m_data;
    const CharacterComponent& heroes = *GameEntry::Character;
    const CacheDataTableComponent& tables = Tables();
    const CharacterData* hero = heroes.Get(characterId);
    // Null when the hero is not found or has no entry for this talent; both count as rank 0 below.
    const int* stored = hero ? hero->talentData.TalendSkill.Find(skillId) : nullptr;
    const int shownRank = std::max(stored ? *stored : 0, 1);
    const DRGiftSkill* rank = tables.GetGiftSkillDataRow(skillId, shownRank);
    // Nothing has been touched yet at this point, so a missing row leaves the whole form as it
    // was.
    if (!rank) return;

    m_imgDowerIcon->SetSprite(GameEntry::Icon->GetSprite("skill", rank->UI));
    m_imgMask->SetSprite(tables.GetSkillMaskById(skillId));
    m_imgFrame->SetSprite(tables.GetSkillFrameById(skillId));
    m_txtName->SetText(Translate(rank->Name));
    m_txtDescription->SetText(DescribeRank(*rank));

    // Unlike shownRank, this one can be 0. An unlearnt talent with five ranks thus reads "0/5"
    // over the description of its first rank, in the unlearnt colour.
    const int current = heroes.GetSkillRankFromSkillArray(characterId, skillId);
    const int maxRank = tables.GetSkillMaxRank(skillId);
    m_txtLevel->SetText(fmt::format("{}/{}", current, maxRank));
    // Only a learnt talent below its last rank has a next one to show. Of five ranks, rank 3 shows
    // the text of rank 4, while 0 and 5 hide both upgrade texts.
    const DRGiftSkill* next =
        current >= 1 && current < maxRank ? tables.GetGiftSkillDataRow(skillId, shownRank + 1) : nullptr;
    m_txtUpgradeBuff->SetActive(next != nullptr);
    m_txtUpgradeBuffDesc->SetActive(next != nullptr);
    if (next) m_txtUpgradeBuffDesc->SetText(DescribeRank(*next));
    m_txtDescription->SetColor(current == 0 ? kUnlearnt : kLearnt);

    const DRGift* tier = tables.GetGiftDataRowByGiftSkillId(characterId, skillId);
    const int used = hero ? hero->talentData.TalenTreeUsedPointCount : 0;
    // The tier opens by the points already used in the tree: at a tier Level of 10, 9 used points
    // hide the button and 10 let it show, provided that a rank is left.
    const bool upgradable = hero && tier && used >= tier->Level && current < maxRank;
    m_btnUpgrade->SetActive(upgradable);
    // Worked out from the full height each time, not from the current one, so repeated redraws do
    // not shrink the frame further: 600 with a room of 120 gives 480 however often it runs.
    m_frame->SetHeight(upgradable ? m_fullHeight : m_fullHeight - m_buttonRoom);

    const DRBattleSkill* skill = rank->Type == kActiveSkill ? tables.GetBattleSkill(rank->Param) : nullptr;
    if (skill && hero) {
      const DRCharacterLevel* own = tables.GetCharacterLevelDataRow(hero->Id, hero->level);
      // Without a row for the hero's level the skill's own cost stands. Otherwise it is scaled and
      // cut: 15 at a ratio of 1.5 is 22.5 and shows as 22.
      const float ratio = own ? own->MpRatio : 1;
      const auto cost = static_cast<long long>(std::trunc(ratio * static_cast<float>(skill->ManaCost)));
      m_txtMagicConsume->SetText(fmt::format("{}:{}", Translate("MagicConsume"), cost));
      m_txtCDTime->SetText(fmt::format("{}:{}{}", Translate("CDTime"), skill->CoolTime, Translate("Second")));
    } else {
      // Emptied and not just skipped, since the texts may still hold the cost and cooldown of a
      // skill shown before.
      m_txtMagicConsume->SetText("");
      m_txtCDTime->SetText("");
    }
  }

  Handle<Image> m_imgDowerIcon;
  Handle<Image> m_imgFrame;
  Handle<Image> m_imgMask;
  Handle<Text> m_txtName;
  Handle<Text> m_txtDescription;
  Handle<Text> m_txtMagicConsume;
  Handle<Text> m_txtCDTime;
  Handle<Text> m_txtLevel;
  Handle<Text> m_txtUpgradeBuff;
  Handle<Text> m_txtUpgradeBuffDesc;
  Handle<Button> m_btnUpgrade;
  Handle<Button> m_btnClose;
  // The popup's frame, its height with the upgrade button, and what the button takes of it.
  Handle<Node> m_frame;
  float m_fullHeight = 0;
  float m_buttonRoom = 0;
  // Empty until the form is opened with fitting data; the button and the success handler both test
  // it before use.
  std::optional<DowerInfoUIFormData> m_data;
};

LUMENFALL_BEHAVIOUR(DowerInfoUIForm);

}  // namespace Lumenfall
