#pragma once

#include <string_view>

#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// Where a remote analytics service would be attached. Nothing calls it; the game's hooks are in StatUtil.
class AnalyticsComponent : public FrameworkComponent {
 public:
  static constexpr std::string_view TAG = "LumenAnalysis";
};

}  // namespace Lumenfall
