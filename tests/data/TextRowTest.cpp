/*
 * Checks how text tables become typed values: comma lists, brace lists, single numbers and whole
 * tab-separated rows. The tests go from small to large, first the cell parsers alone, then
 * ParseDataRow on one line, then a DataTable that reads several lines and reports where one
 * failed. Cells that cannot be read are expected to throw DataError. The tests share no data, but
 * one fixture replaces the process-wide locale and has to put it back.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <locale>
#include <string>

#include "data/DataTableExtension.h"
#include "data/rows/ConfigRows.h"
#include "data/rows/EquipmentRows.h"
#include "data/rows/HeroRows.h"
#include "framework/data/DataTable.h"
#include "framework/data/TextCells.h"

namespace Lumenfall {
namespace {

using namespace DataTableExtension;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(CommaLists, ReadPiecesBetweenCommas) {
  EXPECT_THAT(ParseIntArray("1,2,3"), ElementsAre(1, 2, 3));
  EXPECT_THAT(ParseIntArray(" -4 , 5"), ElementsAre(-4, 5));
  EXPECT_THAT(ParseIntArray(""), IsEmpty());
  // These values have exact binary forms, so they can be compared without a tolerance.
  EXPECT_THAT(ParseFloatArray("0.25,-1e2"), ElementsAre(0.25f, -100.0f));
  // Texts are neither trimmed nor dropped when empty.
  EXPECT_THAT(ParseStringArray("a, b,,c"), ElementsAre("a", " b", "", "c"));
  // An empty cell is a list of nothing, although an empty piece between commas counts as a text.
  EXPECT_THAT(ParseStringArray(""), IsEmpty());

  // In turn: an empty piece inside, an empty piece at the end, a letter, one more than the largest
  // 32-bit int, and a fraction.
  for (const char* bad : {"1,,2", "1,", "1,x", "2147483648", "1.5"}) {
    EXPECT_THROW(ParseIntArray(bad), DataError) << bad;
  }
  // "1e99" is beyond the range of a float. "0,5x" splits into 0 and "5x", and the second piece
  // fails.
  for (const char* bad : {"0.5,", "nan", "1e99", "0,5x"}) EXPECT_THROW(ParseFloatArray(bad), DataError) << bad;
}

struct BraceCase {
  const char* cell;
  const char* tree;  // As it would be written back.
};

TEST(BraceLists, ReadAsTreesOfTexts) {
  // Unlike in ParseStringArray, the empty piece in "{a,,b}" is dropped. Text after the matching
  // brace is ignored, and input that ends right after a comma still gives the pieces before it.
  const BraceCase cases[] = {
      {"{1,2}", "{1,2}"},  {"{{1,50},{2,30}}", "{{1,50},{2,30}}"},
      {"{}", "{}"},        {"", "{}"},
      {"{a,,b}", "{a,b}"}, {"{ 1 , 2}", "{ 1 , 2}"},
      {"{1,", "{1}"},      {"{1,2}} and more", "{1,2}"},
  };
  for (const auto& [cell, tree] : cases) EXPECT_EQ(ParseObject(cell).ToString(), tree) << cell;

  const BraceList pairs = ParseObject("{{1,50},{2,30}}");
  ASSERT_EQ(pairs.items.size(), 2u);
  // A leaf holds its text and no items.
  EXPECT_THAT(pairs.items[0].items, ElementsAre(BraceList{"1", {}}, BraceList{"50", {}}));
  // One pair is a flat list of two texts, not a list of pairs.
  EXPECT_THAT(ParseObject("{1,50}").items, ElementsAre(BraceList{"1", {}}, BraceList{"50", {}}));
  EXPECT_EQ(ParseObject("{ 1 , 2}").items[0].text, " 1 ");

  // Here the input ends inside a piece, which is an error, whereas "{1," above is read.
  EXPECT_THROW(ParseObject("{1,2"), DataError);
  EXPECT_THROW(ParseObject(std::string(64, '{')), DataError);
}

// A locale that writes one and a half as "1,5".
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

class InACommaDecimalLocale : public testing::Test {
 protected:
  // The name is copied into a string at once, because later setlocale calls may overwrite the
  // buffer it came from.
  InACommaDecimalLocale() : m_cLocale(std::setlocale(LC_NUMERIC, nullptr)) {
    // The locale owns the facet and deletes it with its last copy. A locale combined like this has
    // no name, so making it global leaves the C library's locale alone, which is why that is set
    // separately.
    m_previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // The C library's numbers too, where the machine has such a locale.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
      // For an unknown name setlocale returns null and changes nothing. If none is found, the test
      // still covers the C++ locale.
      if (std::setlocale(LC_NUMERIC, name)) break;
    }
  }
  ~InACommaDecimalLocale() override {
    std::locale::global(m_previous);
    // This comes last because making a named locale global also sets the C library's locale,
    // LC_NUMERIC included.
    std::setlocale(LC_NUMERIC, m_cLocale.c_str());
  }

 private:
  std::string m_cLocale;
  std::locale m_previous;
};

TEST_F(InACommaDecimalLocale, NumbersReadAsEverywhere) {
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(ParseDouble("-0.125"), -0.125);
  EXPECT_THROW(ParseFloat("1,5"), DataError);
  EXPECT_THAT(ParseFloatArray("0,5"), ElementsAre(0.0f, 5.0f));
  // With "." as the thousands separator this could pass for 1000.
  EXPECT_THROW(ParseInt("1.000"), DataError);

  DRFurnaceLevel row;
  ASSERT_TRUE(row.ParseDataRow("3\t0.5\t1.25\t2.5\t10.75"));
  EXPECT_EQ(row.TransformCost, 2.5f);
  EXPECT_EQ(row.Split, 10.75f);
}

TEST(TextRows, CellsFollowTheColumns) {
  DRCarteReward row;
  // Quotes around a cell go; a cell past the last column is ignored.
  ASSERT_TRUE(row.ParseDataRow("\"4\"\t12\t\"30\"\t5\tremark"));
  EXPECT_EQ(row.Id(), 4);
  EXPECT_EQ(row.MaxProgress, 30);

  DataTable<DRCarteReward> table;
  try {
    table.ParseData("CarteReward.txt", "#Id\tCount\tMaxProgress\tGemNum\n\n1\t2\t3\t4\r\n2\t2\t3\n");
    ADD_FAILURE() << "a row with a cell missing was read";
  } catch (const DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("CarteReward: line 4: GemNum: the cell is missing"));
  }
}

TEST(TextRows, FormRowsLoseEveryQuote) {
  DRUIForm row;
  ASSERT_TRUE(row.ParseDataRow("note\t\"12\"\tname\t\"Popup/Award\"\t\"Def\"ault\"\tTRUE\tfalse"));
  EXPECT_EQ(row.Id(), 12);
  EXPECT_EQ(row.AssetName, "Popup/Award");
  EXPECT_EQ(row.UIGroupName, "Default");
  EXPECT_TRUE(row.AllowMultiInstance);
  EXPECT_FALSE(row.PauseCoveredUIForm);
  // One cell short: the last flag is missing.
  EXPECT_THROW(row.ParseDataRow("note\t12\tname\tPopup/Award\tDefault\tTrue"), DataError);
  EXPECT_THROW(row.ParseDataRow("note\t12\tname\tPopup/Award\tDefault\tyes\tNo"), DataError);
}

template <class Call>
std::string ErrorOf(Call call) {
  // Other kinds of exception pass through and fail the test.
  try {
    call();
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  return "no error";
}

TEST(NumberedColumns, ByNumberAndByPosition) {
  DRGift row;
  // The last four cells are the numbered columns. Numbers start at 1 and positions at 0, so number
  // 3 gives 303 and position 0 gives 301.
  ASSERT_TRUE(row.ParseDataRow("1\t1\t2\t0\tHp,5\t301\t302\t303\t304"));
  EXPECT_EQ(row.Skill_Count(), 4);
  EXPECT_EQ(row.GetSkill_(3), 303);
  EXPECT_EQ(row.GetSkill_At(0), 301);
  EXPECT_EQ(ErrorOf([&] { row.GetSkill_(0); }), "GetSkill_ with invalid id '0'.");
  EXPECT_EQ(ErrorOf([&] { row.GetSkill_At(4); }), "GetSkill_At with invalid index '4'.");
}

}  // namespace
}  // namespace Lumenfall
