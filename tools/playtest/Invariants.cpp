#include "playtest/Invariants.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagData.h"
#include "state/property/PropertyComponent.h"
#include "ui/bag/BagPanel.h"
#include "ui/main/CurrencyBars.h"

namespace Lumenfall {
namespace {

template <class Behaviour>
void CollectShown(const Node& under, std::vector<const Node*>& found) {
  for (int i = 0; i < under.ChildCount(); ++i) {
    const Node& child = under.Child(i);
    if (!child.ActiveInHierarchy()) continue;
    if (child.Get<Behaviour>()) found.push_back(&child);
    CollectShown<Behaviour>(child, found);
  }
}

template <class Behaviour>
std::vector<const Node*> Shown() {
  std::vector<const Node*> found;
  CollectShown<Behaviour>(SceneRoot(), found);
  return found;
}

// The first text under the node that is shown and says something.
std::string ShownText(const Node& node, std::string_view name = {}) {
  for (const Node* child : node.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (!name.empty() && child->Name() == name) return ShownText(*child);
    const Text* text = child->Get<Text>();
    if (name.empty() && text && !text->GetText().empty()) return text->GetText();
    if (std::string found = ShownText(*child, name); !found.empty()) return found;
  }
  return {};
}

void CheckShown(std::string_view what, const std::string& shown, const std::string& held,
                std::vector<std::string>& breaches) {
  if (!shown.empty() && shown != held)
    breaches.push_back(fmt::format("{} shows {}, the record holds {}", what, shown, held));
}

}  // namespace

std::vector<std::string> BrokenInvariants() {
  if (!GameEntry::Setting) return {};
  const SettingComponent& store = *GameEntry::Setting;
  std::vector<std::string> breaches = CheckPiecePlaces(store);

  const PropertyData property = store.GetObject<PropertyData>(PropertyData::kKey).value_or(PropertyData{});
  if (property.gold < 0) breaches.push_back(fmt::format("the gold is {}", property.gold));
  if (property.gem < 0) breaches.push_back(fmt::format("the diamonds are {}", property.gem));
  for (const Node* bar : Shown<GoldBar>())
    CheckShown("the gold bar", ShownText(*bar), GoldBar::Format(property.gold), breaches);
  for (const Node* bar : Shown<GemBar>())
    CheckShown("the diamond bar", ShownText(*bar), fmt::format("{}", property.gem), breaches);

  const BagData bag = store.GetObject<BagData>(BagData::kKey).value_or(BagData{});
  const auto pieces = std::ranges::count_if(bag.BagItems, [](const BagItemData& cell) { return cell.ItemId != 0; });
  for (const Node* panel : Shown<BagPanel>()) {
    const std::string count = ShownText(*panel, "Count");
    const std::string held = fmt::format("{}/", pieces);
    if (!count.empty() && !count.starts_with(held)) {
      breaches.push_back(fmt::format("{} counts {}, the bag holds {}", panel->Path(), count, pieces));
    }
  }
  return breaches;
}

}  // namespace Lumenfall
