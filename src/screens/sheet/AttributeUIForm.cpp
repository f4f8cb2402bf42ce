/*
 * Writes the fighter handed over at opening into the sheet's texts. Bind ties each name in kFields
 * to a text in m_lines, and SetAttributeInfo finds the text for each line by that name, so Bind
 * has to come first.
 */
#include <map>
#include <memory>

#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "screens/sheet/AttributeSheet.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

// Every attribute of the selected hero as a fight would have it. It shows the fighter that it is opened with, once.
class AttributeUIForm : public BannerPopupForm {
 public:
  void Bind(Fields& field) override {
    BannerPopupForm::Bind(field);
    // Indexing creates the handle that is bound. A map does not move its entries, so handles bound
    // earlier stay in place as more are added.
    for (const std::string_view name : kFields) field(name, m_lines[name]);
  }

  void OnOpen(const std::any& userData) override {
    BannerPopupForm::OnOpen(userData);
    // This form of any_cast gives null for another type instead of throwing; then, as with an
    // empty pointer, no text is set.
    if (const auto* fighter = std::any_cast<std::shared_ptr<const AttackModel>>(&userData); fighter && *fighter)
      SetAttributeInfo(**fighter);
  }

  void SetAttributeInfo(const AttackModel& attackModel) {
    for (const auto& line : AttributeSheet::Lines(attackModel, BattleManager::Instance().SecondaryAttributeLimit))
      m_lines.at(line.field)->SetText(Translate(line.key, line.value));
  }

 private:
  // Must hold each field name of AttributeSheet's rows, because the lookup with at throws for a
  // name that is absent.
  static constexpr std::string_view kFields[] = {
      "m_Hp",          "m_Mp",        "m_MpRecover", "m_HpRecover",    "m_PhysicalAtt", "m_FireAtt",
      "m_IceAtt",      "m_PoisonAtt", "m_HitRate",   "m_Puncture",     "m_Haste",       "m_Critical",
      "m_PhysicalDef", "m_FireDef",   "m_IceDef",    "m_PoisonDef",    "m_Defense",     "m_Dodge",
      "m_Tenacity",    "m_GoldAdd",   "m_ExpAdd",    "m_KillMpRegain", "m_KillHpRegain"};

  std::map<std::string_view, Handle<Text>> m_lines;
};

LUMENFALL_BEHAVIOUR(AttributeUIForm);

}  // namespace Lumenfall
