#pragma once

#include <optional>

#include "state/shop/ShopData.h"

// What the boxes hold, drawn from the shop tables. The order of the draws is part of the rules. A draw that the tables
// cannot satisfy logs an error and gives nothing.
namespace Lumenfall::BoxDraw {

// The twin tables serve the box-odds panel.
enum class Source { Game, Test };

struct Result {
  BoxData box;
  int equipQuality = 0;
  int equipType = 0;
};

std::optional<Result> FreeBox(Source source, int index, int level);

// A video raises each box by one quality.
BoxPage Page(int gradeRank, int currencyType, bool video);
std::optional<Result> TestPageBox(int gradeRank, int currencyType);

}  // namespace Lumenfall::BoxDraw
