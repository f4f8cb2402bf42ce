#pragma once

namespace Lumenfall {

struct CallHeroUIFormData {
  int CharacterFieldIndex = 0;  // The hero cell that asks.
};

}  // namespace Lumenfall
