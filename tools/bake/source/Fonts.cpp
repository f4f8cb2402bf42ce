/*
 * Loads three font files and works out which characters they can draw, so that texts can be
 * checked before the game shows them. The constructor folds the fonts' character maps into one
 * bitset, and CheckDrawable looks characters up in it. Members are initialised in the order of
 * their declaration, so the font bytes must stay declared before m_drawable.
 */
#include "bake/source/Fonts.h"

#include <fmt/core.h>
#include <freetype/freetype.h>

#include <memory>
#include <stdexcept>

#include "engine/core/File.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

std::string ReadFont(const std::string& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(file + ": the font cannot be read");
  return std::move(*bytes);
}

Fonts::Characters CharactersOf(const std::string& font, std::string_view file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot be started");
  // Ending the library also closes its face.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  // FreeType reads the face from these bytes in place, so `font` must live until the library is
  // closed on return.
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()), std::ssize(font), 0, &face) != 0) {
    throw std::runtime_error(fmt::format("{}: not a font", file));
  }
  Fonts::Characters characters;
  FT_UInt glyph = 0;
  // Glyph 0 marks the end of the font's map. Codes come in rising order, so the first one beyond
  // the bitset can end the loop too.
  for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0 && code < characters.size();
       code = FT_Get_Next_Char(face, code, &glyph)) {
    characters.set(code);
  }
  return characters;
}

}  // namespace

// A character counts if body and title both have it, or if cjk does; one that only body has would
// be missing from a title.
Fonts::Fonts()
    : body(ReadFont(LUMENFALL_BODY_FONT)),
      title(ReadFont(LUMENFALL_TITLE_FONT)),
      cjk(ReadFont(LUMENFALL_CJK_FONT)),
      m_drawable((CharactersOf(body, LUMENFALL_BODY_FONT) & CharactersOf(title, LUMENFALL_TITLE_FONT)) |
                 CharactersOf(cjk, LUMENFALL_CJK_FONT)) {
  // Malformed UTF-8 reads as the replacement character, and is refused whether or not a font draws that.
  m_drawable.reset(0xFFFD);
}

void Fonts::CheckDrawable(std::string_view text, const Place& place, std::string_view column,
                          Problems& problems) const {
  while (!text.empty()) {
    const char* const start = text.data();
    // Takes the character off the front of `text`, so its bytes lie between `start` and the new
    // beginning.
    const std::uint32_t character = TakeCharacter(text);
    if (character < m_drawable.size() && m_drawable[character]) continue;
    const std::string_view shown(start, text.data());
    problems.Add(place, column, fmt::format("the fonts lack '{}' (U+{:04X})", shown, character));
  }
}

}  // namespace Lumenfall
