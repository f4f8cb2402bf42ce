/*
 * Makes sprites from two sources: an atlas text file with one sprite to a line, and the header of
 * a loose PNG. Both go through MakeSprite, which takes ids from one table shared by the whole
 * program, so loading a stem again gives a new Sprite with the old id.
 */
#include "engine/draw/Sprite.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/File.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

SpriteRef MakeSprite(const std::string& stem, Vec2 size, Insets border) {
  static std::unordered_map<std::string, int> ids;
  // A known stem keeps its id. A new one gets the number of stems before it, so ids run 0, 1, 2
  // without gaps.
  const int id = ids.try_emplace(stem, static_cast<int>(ids.size())).first->second;
  return std::make_shared<Sprite>(Sprite{stem.substr(stem.rfind('/') + 1), stem, size, border, id});
}

std::string WithoutExtension(const std::string& file) { return file.substr(0, file.rfind('.')); }

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::string& file) {
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error(file + ": cannot be read");
  const auto atlas = std::make_shared<SpriteAtlas>();
  int lineNumber = 0;
  for (const std::string_view line : Split(*text, '\n')) {
    ++lineNumber;
    const auto words = Words(line);
    if (words.empty()) continue;
    std::array<float, 6> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
      // With any other word count the first turn already has no number and throws, so words[i + 1]
      // never reads past the end.
      const auto number = words.size() == numbers.size() + 1 ? ParseNumber<float>(words[i + 1]) : std::nullopt;
      if (!number) throw std::runtime_error(fmt::format("{}:{}: expected a name and six numbers", file, lineNumber));
      numbers[i] = *number;
    }
    const auto [width, height, left, top, right, bottom] = numbers;
    const std::string name(words[0]);
    // The file "ui/main.txt" and the name "ok" give the stem "ui/main/ok". When a name comes
    // twice, the later line wins.
    atlas->m_sprites[name] =
        MakeSprite(WithoutExtension(file) + "/" + name, {width, height}, {left, top, right, bottom});
  }
  return atlas;
}

SpriteRef SpriteAtlas::Find(std::string_view name) const {
  const auto found = m_sprites.find(name);
  return found == m_sprites.end() ? nullptr : found->second;
}

// Only the header is read, for the size.
SpriteRef LoadTexture(const std::string& file) {
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  std::string header(kHeightOffset + 4, '\0');
  if (!std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header)) || header.substr(1, 3) != "PNG") {
    throw std::runtime_error(file + ": is missing or is not a picture");
  }
  const auto bigEndian = [&header](size_t offset) {
    float value = 0;
    // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. The cast keeps bytes above 127 from
    // counting as negative where char is signed.
    for (size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(header[offset + i]);
    return value;
  };
  return MakeSprite(WithoutExtension(file), {bigEndian(kWidthOffset), bigEndian(kHeightOffset)}, {});
}

}  // namespace Lumenfall
