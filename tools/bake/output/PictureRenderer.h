#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bake/source/Pictures.h"

namespace Lumenfall {

// Raise it whenever the same drawing would give other pixels, so that nothing baked or cached before is reused.
inline constexpr int kRendererVersion = 1;

// What follows a picture's name for each density, largest first.
inline constexpr std::array<std::string_view, 3> kDensityEndings = {"@2x.png", ".png", "@half.png"};
using PngFiles = std::array<std::string, kDensityEndings.size()>;

// Straight alpha, or no alpha when the picture is opaque. May run on several threads; throws std::runtime_error.
PngFiles RenderPicture(const Picture& picture);

}  // namespace Lumenfall
