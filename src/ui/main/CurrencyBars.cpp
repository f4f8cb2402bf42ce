/*
 * Keeps a gem label and a gold label equal to the player's amounts. Each bar subscribes to its
 * change message in Start, then reads the amount once, because a message comes only with a change.
 */
#include "ui/main/CurrencyBars.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/event/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/ShopMessages.h"
#include "state/property/PropertyComponent.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(GemBar);
LUMENFALL_BEHAVIOUR(GoldBar);

void GemBar::Bind(Fields& field) {
  Behaviour::Bind(field);
  field("gemText", gemText);
}

void GemBar::Start() {
  GameEntry::Event->Subscribe<GemChangedEventArgs>(
      this, [this](const GemChangedEventArgs& message) { gemText->SetNumber(message.Gem); });
  gemText->SetNumber(GameEntry::Property->GetGem());
}

void GoldBar::Bind(Fields& field) {
  Behaviour::Bind(field);
  field("goldText", goldText);
}

void GoldBar::Start() {
  GameEntry::Event->Subscribe<GoldChangedEventArgs>(
      this, [this](const GoldChangedEventArgs& message) { goldText->SetText(Format(message.Gold)); });
  goldText->SetText(Format(GameEntry::Property->GetGold()));
}

// The default format gives the shortest digits that read back as the same double: 1500.0 becomes
// 1500 and 0.5 stays 0.5.
std::string GoldBar::Format(double gold) { return fmt::format("{}", gold); }

}  // namespace Lumenfall
