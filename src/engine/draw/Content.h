#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Fonts.h"

namespace Lumenfall {

// Where a picture is not wholly clear, in its shares (from (0, 0) at its bottom left to (1, 1)), with the pixels next
// to it that filtering may blend in. Empty for a picture that is clear all over. `bitmap` holds rows from the top,
// four bytes a pixel with alpha last.
Rect ContentOf(const Bitmap& bitmap);

}  // namespace Lumenfall
