/*
 * Looks up the saved tower layer on each opening and writes one line for each reward buff that has
 * an ability row. When no line results, a note is shown instead.
 */
#include "battle/BattleRecords.h"
#include "battle/rules/TableCells.h"
#include "data/rows/BattleRows.h"
#include "data/rows/StageRows.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "ui/form/UGuiForm.h"

namespace Lumenfall {

// The reward buffs that the tower's current layer gives every hero.
class BattleEffectAddUIForm : public UGuiForm {
 public:
  void Bind(Fields& field) override {
    UGuiForm::Bind(field);
    field("buff", buff);
    field("m_lines", m_lines);
    field("m_noneYet", m_noneYet);
  }

  void OnOpen(const std::any& userData) override {
    UGuiForm::OnOpen(userData);
    m_lines->DestroyChildren();
    // Without a saved record the default layer is looked up. A layer with no row gives a null
    // pointer and so an empty list.
    if (const auto* layer = BattleRow<DRTower>(BattleTowerData::Load().value_or(BattleTowerData{}).TowerLayer)) {
      for (const int id : layer->RewardBuff) AddLine(id);
    }
    // Counting the lines rather than the ids also shows the note when none of the ids has a row.
    m_noneYet->SetActive(m_lines->ChildCount() == 0);
  }

 private:
  bool ShowsBanner() const override { return true; }

  void AddLine(int abilityId) {
    const auto* ability = BattleRow<DRBattleAbility>(abilityId);
    if (!ability) return;
    Node& line = buff->Clone(*m_lines);
    line.SetActive(true);
    line.GetInChildren<Text>()->SetText(Translate(ability->Describe));
  }

  Handle<Node> buff;  // The hidden line of which the others are copies.
  Handle<Node> m_lines;
  Handle<Node> m_noneYet;
};

LUMENFALL_BEHAVIOUR(BattleEffectAddUIForm);

}  // namespace Lumenfall
