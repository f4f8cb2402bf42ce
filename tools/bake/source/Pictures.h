#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/Problems.h"
#include "bake/source/SourceFiles.h"

namespace Lumenfall {

struct Picture {
  std::string file;
  // A document that stands alone: the drawing with its bases and the shared definitions worked in.
  std::string svg;
  int width = 0;
  int height = 0;
  // Left, top, right and bottom of a nine-slice.
  std::array<int, 4> border{};
};

// Both by "<atlas or folder>/<name>".
struct Pictures {
  std::map<std::string, Picture, std::less<>> sprites;
  std::map<std::string, Picture, std::less<>> textures;
};

Pictures ReadPictures(const SourceFiles& files, Problems& problems);

}  // namespace Lumenfall
