#pragma once

#include "data/rows/ConfigRows.h"

namespace Lumenfall {

// Plays the interface sound that a column of the sound row names, from `time` seconds into it:
//
//   PlaySoundOf(&DRMusic::Buttom);
void PlaySoundOf(int DRMusic::*column, float time = 0);

}  // namespace Lumenfall
