#pragma once

namespace Lumenfall {

// The argument of "TrainUIForm".
struct TrainUIFormData {
  int CharacterId = 0;
};

}  // namespace Lumenfall
