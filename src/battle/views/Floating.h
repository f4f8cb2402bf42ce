#pragma once

#include "engine/core/Math.h"

namespace Lumenfall {

class Text;

// Shows a copy of a hidden text beside it, which drifts to `to`, fades and is gone after `seconds`.
Text& FloatText(const Text& pattern, Vec2 to, float seconds, float fadeSeconds);

}  // namespace Lumenfall
