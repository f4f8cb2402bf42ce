#pragma once

#include "bake/output/OutputFolder.h"
#include "bake/output/PictureCache.h"

namespace Lumenfall {

// Writes the atlases and the loose textures, rendering on several threads those that have changed.
void WritePictures(const Pictures& pictures, const PictureCache& cache, OutputFolder& output, Problems& problems);

}  // namespace Lumenfall
