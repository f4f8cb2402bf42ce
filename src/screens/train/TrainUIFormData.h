#pragma once

namespace Lumenfall {

// The argument of the popup "TrainUIForm".
struct TrainUIFormData {
  int CharacterId = 0;
};

}  // namespace Lumenfall
