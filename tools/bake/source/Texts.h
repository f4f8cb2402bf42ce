/*
 * Declares the map of localisation keys to their translations, and the function that fills it.
 */
#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/Problems.h"
#include "bake/source/Fonts.h"
#include "bake/source/SourceFiles.h"

namespace Lumenfall {

// The order is that of the cells after the key and of SourceText::translations; ReadTexts relies
// on English being first.
inline constexpr std::array<std::string_view, 3> kLanguages = {"English", "Chinese", "Traditional"};

struct SourceText {
  Place place;
  std::array<std::string, kLanguages.size()> translations;
};

// By localisation key.
using Texts = std::map<std::string, SourceText, std::less<>>;

Texts ReadTexts(const SourceFiles& files, const Fonts& fonts, Problems& problems);

}  // namespace Lumenfall
