/*
 * Fetches rows, sprites and formatted text for the battle page, so that its sources share one way
 * of naming and looking them up.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"

// What the sources of the battle page share. No header includes it.
namespace Lumenfall {

inline bool BattlePageIsShown() { return GameEntry::MyGameData->CurrentUIFormIndex() == MainPage::kBattle; }

// For ids that the bake has checked.
template <class Row>
const Row& RowOf(int id) {
  // A missing row throws with its type and id, so callers can use the reference without a null
  // test.
  const Row* row = FindRow<Row>(id);
  if (!row) throw std::out_of_range(fmt::format("There is no {} row {}.", TypeName(typeid(Row)), id));
  return *row;
}

template <class Row>
int RowCount() {
  return GameEntry::DataTable->GetDataTable<Row>()->Count();
}

inline SpriteRef HeroHead(int characterId) {
  return GameEntry::Icon->GetSprite("character", fmt::format("character_{}", characterId));
}

inline void LoadStagePicture(Image& image, const std::string& name) {
  // The callback holds the image by reference, so the image must still exist when it runs.
  UIExtension::LoadSprite(&image, "guanka", name, [&image](const SpriteRef& sprite) { image.SetSprite(sprite); });
}

// Empty for no ability.
inline std::string AbilityText(int abilityId) {
  return abilityId > 0 ? Translate(RowOf<DRBattleAbility>(abilityId).Describe) : "";
}

inline std::string ClockText(int minutes, int seconds) {
  // Two digits are a minimum: 3 and 7 become "03" and "07", while 120 minutes stay "120".
  return Translate("UI/BattleTime", fmt::format("{:02}", minutes), fmt::format("{:02}", seconds));
}

}  // namespace Lumenfall
