#pragma once

#include <functional>

namespace Lumenfall {

class BreakTipUIForm;

// Either callback may be empty.
struct BreakTipUIFormData {
  std::function<void(BreakTipUIForm&)> ConfirmCallBack;
  std::function<void(BreakTipUIForm&)> CanCelCallBack;
};

struct MoreGoldUIFormData {
  int GoldCount = 0;
  int TodaySurplusCount = 0;
};

}  // namespace Lumenfall
