#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "bake/Problems.h"

namespace Lumenfall {

// The installed font files that the game is given.
class Fonts {
 public:
  // Throws std::runtime_error when one cannot be read.
  Fonts();

  // Reports each character of `text` that some text style could not draw.
  void CheckDrawable(std::string_view text, const Place& place, std::string_view column, Problems& problems) const;

  const std::string body;
  const std::string title;
  // Stands in for whatever the other two lack.
  const std::string cjk;

  // The basic multilingual plane; the fonts have next to nothing beyond it.
  using Characters = std::bitset<0x10000>;

 private:
  Characters m_drawable;
};

}  // namespace Lumenfall
