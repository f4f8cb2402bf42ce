#pragma once

namespace Lumenfall {

class DRCharacterLevel;

// The arguments of the talent popups.
struct DowerUIFormData {
  const DRCharacterLevel* dr_cl = nullptr;  // Only its hero is read.
};

struct DowerInfoUIFormData {
  int characterId = 0;
  int skillId = 0;  // A talent.
};

struct ResetTalentDataUIFormData {
  int CharacterId = 0;
};

}  // namespace Lumenfall
