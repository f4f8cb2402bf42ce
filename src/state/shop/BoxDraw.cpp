/*
 * Draws shop boxes in steps: a table rule picks the body part, the part gives an equipment type,
 * and the box quality's weights give the piece's quality and then its number within that type.
 * FreeBox, Page and TestPageBox are the entry points, and Source selects the game tables or their
 * test twins. Helpers report unusable table data by throwing DataError, which OrLogError turns
 * into a log line and an empty result. Random calls happen in a fixed sequence, so moving one
 * changes what a given seed yields.
 */
#include "state/shop/BoxDraw.h"

#include "engine/core/Random.h"
#include "shell/util/RandomTool.h"
#include "state/Common.h"

namespace Lumenfall::BoxDraw {
namespace {

// Far more than tables with any chance of success need.
constexpr int kMostFreeBoxDraws = 100;
constexpr int kMostQualityDraws = 10000;

constexpr int kPlainBoxQuality = 1;
constexpr int kBestGoldBoxQuality = 5;
constexpr int kBestDiamondBoxQuality = 25;

// Only DataError is caught. The empty value is that of the draw's own return type: no result for a
// single box, a page without boxes for Page, even if some were already drawn.
template <class Draw>
auto OrLogError(Draw draw) -> decltype(draw()) {
  try {
    return draw();
  } catch (const DataError& error) {
    Log::Error("Cannot draw a box: {}", error.what());
    return {};
  }
}

template <class Row>
const Row& Need(const Row* row, std::string_view what, int key) {
  if (!row) throw DataError(fmt::format("no {} {}", what, key));
  return *row;
}

int Pick(const BraceList& rule, std::string_view column, const DataRow& row) {
  const auto value = RandomTool::GetRandomValue(rule);
  if (!value) throw DataError(fmt::format("{} of row {} is empty", column, row.Id()));
  return *value;
}

// The index is a position in the table, not a row id, hence the range check before the access.
const DRShopBox& FreeBoxRow(Source source, int index) {
  const auto at = [index](const auto& rows) -> const DRShopBox* {
    return index >= 0 && index < rows.Count() ? &rows[index] : nullptr;
  };
  return source == Source::Game ? Need(at(Tables().ShopBox), "ShopBox row at", index)
                                : Need(at(Tables().TestShopBox), "TestShopBox row at", index);
}

const DRShopBoxQuality& QualityRow(Source source, int id) {
  if (source == Source::Game) return Need(Tables().GetShopBoxQualityDataRowByQuality(id), "ShopBoxQuality row", id);
  return Need(Tables().GetTestShopBoxQualityDataRowByQuality(id), "TestShopBoxQuality row", id);
}

// The currency type is used as an index into the page's Pi list, whose entry is the id of the
// group.
const DRShopGroup& GroupRow(Source source, int gradeRank, int currencyType) {
  const DRShopPage& page = Need(Tables().GetShopPageByGradeRank(gradeRank), "ShopPage row", gradeRank);
  if (currencyType < 0 || currencyType >= std::ssize(page.Pi)) {
    throw DataError(fmt::format("ShopPage.Pi of row {} has no entry {}", gradeRank, currencyType));
  }
  const int id = page.Pi[currencyType];
  if (source == Source::Game) return Need(Tables().GetShopGroupByID(id), "ShopGroup row", id);
  return Need(Tables().GetTestShopGroupByID(id), "TestShopGroup row", id);
}

const DREquipType& FirstTypeOf(int part) {
  return Need(Tables().GetEquipTypeDataRowByPart(part), "EquipType row for part", part);
}

const DREquipType& AnyTypeOf(int part) {
  const auto types = Tables().GetDataRowSet(part);
  // A random number is spent only when there is a choice between types. A part with one type, or
  // none, goes to FirstTypeOf, which throws if there is no row.
  return types.size() > 1 ? *types[Random::Range(0, static_cast<int>(types.size()))] : FirstTypeOf(part);
}

struct Piece {
  Result result;
  int count = 0;   // Of rows of its type and quality.
  int number = 0;  // Among those, from 1.

  bool HasRow() const { return Tables().GetEquipmentDataRowById(result.box.EquipID) != nullptr; }
};

Piece DrawPiece(const DREquipType& type, const DRShopBoxQuality& boxQuality, int level) {
  const int quality = Pick(boxQuality.QualityWeight, "ShopBoxQuality.QualityWeight", boxQuality);
  if (type.EquipCount.empty()) throw DataError(fmt::format("EquipType.EquipCount of row {} is empty", type.Id()));
  // Only the lookup is clamped: with four entries, quality 6 uses the fourth count, while the id
  // below is still built with 6.
  const int count = type.EquipCount[std::clamp(quality, 1, static_cast<int>(type.EquipCount.size())) - 1];
  // The upper bound is exclusive, so one is added to let the last number be drawn. A count of 8
  // gives 1 to 8.
  const int number = Random::Range(1, Saturate(int64_t{count} + 1));
  // Type 12, quality 3 and number 7 give 10000000 + 1200000 + 3000 + 7 = 11203007. The sum is
  // taken in 64 bits and then limited to int. Nothing here checks that the row exists; callers ask
  // HasRow.
  const int id = Saturate(10000000 + type.Id() * int64_t{100000} + quality * int64_t{1000} + number);
  const BoxData box{.EquipID = id, .EquipLevel = level, .PartID = type.Part, .BoxQuality = boxQuality.Id()};
  return {{box, quality, type.Id()}, count, number};
}

Piece DrawPageBox(Source source, const DRShopGroup& group, int gradeRank, int boxQuality) {
  const DREquipType& type = AnyTypeOf(Pick(group.PartRule, "ShopGroup.PartRule", group));
  const DRShopBoxQuality& qualityRow = QualityRow(source, boxQuality);
  // Grade ranks 1, 2 and 3 give levels 1, 10 and 20; max keeps the first from being 0.
  Piece piece = DrawPiece(type, qualityRow, std::max(gradeRank * 10 - 10, 1));
  BoxData& box = piece.result.box;
  box.EquipPrice = Saturate(int64_t{group.BoxPrice} * qualityRow.PriceRatio);
  // A missing row is only logged here and the box is still returned, whereas FreeBox draws again.
  if (!piece.HasRow()) {
    Log::Error("没有找到装备ID!_id:{}_type:{}_count:{}_randomValue:{}_quality:{}_part:{}", box.EquipID, type.Id(),
               piece.count, piece.number, piece.result.equipQuality, box.PartID);
  }
  return piece;
}

int DrawBoxQuality(const DRShopGroup& group) { return Pick(group.QualityRule, "ShopGroup.QualityRule", group); }

std::array<int, kBoxesPerPage> DrawBoxQualities(const DRShopGroup& group) {
  std::array<int, kBoxesPerPage> qualities{};
  for (int draws = 0; draws < kMostQualityDraws; ++draws) {
    for (int& quality : qualities) quality = DrawBoxQuality(group);
    // A page made up entirely of quality 1 is thrown away and drawn afresh as a whole, so a
    // returned page has at least one better box. The limit on draws ends the loop for a rule that
    // yields nothing else.
    if (std::ranges::count(qualities, kPlainBoxQuality) < kBoxesPerPage) return qualities;
  }
  throw DataError(fmt::format("ShopGroup.QualityRule of row {} gives only quality 1", group.Id()));
}

}  // namespace

std::optional<Result> FreeBox(Source source, int index, int level) {
  return OrLogError([=]() -> std::optional<Result> {
    const DRShopBox& row = FreeBoxRow(source, index);
    // Each attempt repeats the whole draw, part included, until the id has an Equipment row.
    for (int draws = 0; draws < kMostFreeBoxDraws; ++draws) {
      const DREquipType& type = FirstTypeOf(Pick(row.PartRule, "ShopBox.PartRule", row));
      const Piece piece = DrawPiece(type, QualityRow(source, row.Quality), level);
      if (piece.HasRow()) return piece.result;
      Log::Error("没有找到装备ID!_id:{}_rank:{}_type:{}_quality:{}_part:{}_randomValue:{}_Index:{}",
                 piece.result.box.EquipID, level, type.Id(), piece.result.equipQuality, type.Part, piece.number, index);
    }
    throw DataError(fmt::format("free box {} keeps drawing pieces that have no Equipment row", index));
  });
}

BoxPage Page(int gradeRank, int currencyType, bool video) {
  return OrLogError([=] {
    const DRShopGroup& group = GroupRow(Source::Game, gradeRank, currencyType);
    const int best = currencyType == kGoldCurrency ? kBestGoldBoxQuality : kBestDiamondBoxQuality;
    BoxPage page;
    // All the qualities are settled before the first piece is drawn.
    for (const int quality : DrawBoxQualities(group)) {
      BoxData box =
          DrawPageBox(Source::Game, group, gradeRank, video ? std::min(quality, best - 1) + 1 : quality).result.box;
      box.Index = static_cast<int>(page.size());
      page.push_back(box);
    }
    return page;
  });
}

std::optional<Result> TestPageBox(int gradeRank, int currencyType) {
  return OrLogError([=]() -> std::optional<Result> {
    const DRShopGroup& group = GroupRow(Source::Test, gradeRank, currencyType);
    // A single quality is drawn, without the page's rule that one box must be better than quality
    // 1.
    return DrawPageBox(Source::Test, group, gradeRank, DrawBoxQuality(group)).result;
  });
}

}  // namespace Lumenfall::BoxDraw
