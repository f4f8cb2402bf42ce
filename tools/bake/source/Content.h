#pragma once

#include "bake/source/Pictures.h"
#include "bake/source/Tables.h"
#include "bake/source/Texts.h"

namespace Lumenfall {

// Everything that the designers made, parsed. What could not be parsed is reported and left out.
struct Content {
  Content(SourceFiles sourceFiles, Problems& problems)
      : files(std::move(sourceFiles)),
        tables(ReadTables(files, problems)),
        texts(ReadTexts(files, fonts, problems)),
        pictures(ReadPictures(files, problems)) {}

  const SourceFiles files;
  const Fonts fonts;
  const Tables tables;
  const Texts texts;
  const Pictures pictures;
};

}  // namespace Lumenfall
