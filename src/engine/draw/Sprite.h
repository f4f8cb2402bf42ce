#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Lumenfall {

// A baked picture. Its pixels stay on disk until it is first drawn.
struct Sprite {
  std::string name;
  // The picture's path without ".png"; "@half" and "@2x" after it name the other densities.
  std::string stem;
  Vec2 size;
  // The margins that keep their size when a nine-slice is stretched.
  Insets border;
  // The same for every sprite of one stem, for as long as the program runs.
  int id = 0;

  bool IsSliced() const { return border.left + border.top + border.right + border.bottom > 0; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

class SpriteAtlas {
 public:
  // Throws std::runtime_error naming the file and the line.
  static std::shared_ptr<const SpriteAtlas> Load(const std::string& file);

  // Null when there is none of that name.
  SpriteRef Find(std::string_view name) const;

 private:
  std::map<std::string, SpriteRef, std::less<>> m_sprites;
};

// A loose ".png" as a sprite. Throws std::runtime_error naming the file.
SpriteRef LoadTexture(const std::string& file);

}  // namespace Lumenfall
