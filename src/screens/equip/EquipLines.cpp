/*
 * Turns equipment values into the text lines of the detail popup and picks its action.
 * StaticAttributes yields pairs of type and value, AttributeLine words them, and ShowLines puts
 * finished strings on the nodes of a panel. ActionFor stands apart and maps a cell's container to
 * what can be done there.
 */
#include "screens/equip/EquipLines.h"

#include <charconv>
#include <cmath>

#include "data/rows/EquipmentRows.h"
#include "engine/core/Log.h"
#include "engine/widgets/Text.h"
#include "shell/GameEntry.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/equip/EquipTexts.h"

namespace Lumenfall::EquipLines {
namespace {

constexpr float kPercent = 100;

}  // namespace

std::string AttributeLine(std::string_view name, bool percent, int value) {
  return fmt::format("{}{}{}{}", name, value > 0 ? "+" : "", value, percent ? "%" : "");
}

std::string AttributeLine(std::string_view type, int value) {
  const DRAttributes* row = GameEntry::Equip->GetAttributesByTypeName(type);
  if (!row) Log::Error("EquipPropertyView: no Attributes row for {}", type);
  return AttributeLine(row ? std::string_view(row->Name) : type, row && row->Show == "%", value);
}

std::vector<StaticAttribute> StaticAttributes(const DREquipment& row, float secondaryAttributeRate) {
  std::vector<StaticAttribute> shown;
  // Attributes holds type and value in turn, and a type left without a value at the end is
  // ignored. The value text must be a number from end to end: "0.125" at a rate of 1 gives 12.5
  // and so 12, while "0.125x" is skipped.
  for (std::size_t i = 0; i + 1 < row.Attributes.size(); i += 2) {
    const std::string& text = row.Attributes[i + 1];
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value == 0) continue;
    // nearbyint rounds in the default mode, which sends halves to the even neighbour.
    shown.push_back({row.Attributes[i], static_cast<int>(std::nearbyint(value * kPercent * secondaryAttributeRate))});
  }
  return shown;
}

Action ActionFor(EquipmentContainerType container) {
  using enum EquipmentContainerType;
  // The first match wins: a container that passes both the StroageBag and the Bag test offers
  // AddToStorage, not Equip.
  if (HasFlag(container, StroageBag)) return Action::AddToStorage;
  if (HasFlag(container, Bag) || HasFlag(container, CharacterBody)) return Action::Equip;
  if (HasFlag(container, Stroage)) return Action::RemoveFromStorage;
  if (HasFlag(container, TrainCollectableList)) return Action::HandIn;
  if (HasFlag(container, ForgeBag)) return Action::PutInFurnace;
  if (HasFlag(container, Forge)) return Action::TakeFromFurnace;
  return Action::None;
}

void ShowLines(Node& panel, const std::vector<std::string>& texts) {
  if (panel.ChildCount() == 0) return;
  Node& model = panel.Child(0);
  // Three children and five texts reuse three lines and clone two; three children and no texts
  // destroy the last two and hide the first.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Node& line = static_cast<int>(i) < panel.ChildCount() ? panel.Child(static_cast<int>(i)) : model.Clone(panel);
    line.Require<Text>().SetText(texts[i]);
    line.SetActive(true);
  }
  // The model stays, hidden, for the next piece that has lines.
  const std::vector<Node*> lines = panel.Children();
  // Starting at 1 at the least spares child 0, without which the next call would have no model to
  // copy.
  for (std::size_t i = std::max<std::size_t>(texts.size(), 1); i < lines.size(); ++i) lines[i]->Destroy();
  if (texts.empty()) model.SetActive(false);
}

}  // namespace Lumenfall::EquipLines
