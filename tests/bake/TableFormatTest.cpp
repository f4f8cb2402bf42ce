/*
 * Pins the binary form of a data table by checking it against bytes written out by hand. The
 * arrays below are the columns of one row; Join glues them into a body, Framed puts the length in
 * front, and ReadTable parses the result into EveryKind rows. The writer is then held to the same
 * bytes, so that reader and writer cannot drift away from the format together. The remaining tests
 * feed in malformed rows and expect a DataError.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "bake/output/TableWriter.h"
#include "data/DataRow.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One column of each kind that a game table has.
class EveryKind : public DataRow {
 public:
  int Count = 0;
  float Ratio = 0;
  std::string Name;
  std::vector<int> Ints;
  std::vector<float> Floats;
  std::vector<std::string> Names;
  BraceList Rule;

 private:
  // The order of these calls is the order of the columns in a row's bytes, after the Id, which
  // comes first. Moving one breaks the hand-written arrays and the tab-separated row below.
  void Columns(const ColumnVisitor& column) override {
    column("Count", &Count);
    column("Ratio", &Ratio);
    column("Name", &Name);
    column("Ints", &Ints);
    column("Floats", &Floats);
    column("Names", &Names);
    column("Rule", &Rule);
  }
};

using Bytes = std::vector<int>;

std::string Join(std::initializer_list<Bytes> parts) {
  std::string joined;
  for (const Bytes& part : parts) {
    for (const int byte : part) joined += static_cast<char>(byte);
  }
  return joined;
}

std::string Framed(const std::string& body) {
  // Every body here is shorter than 128 bytes, so its length takes one byte.
  return static_cast<char>(body.size()) + body;
}

// The columns of one row, byte by byte as the format lays them out.
const Bytes kId300 = {0xAC, 0x02};
// An int goes out as unsigned, seven bits a byte, lowest first, with the high bit set while more
// follow. So 300 is 0x2C + 0x80 and then 2, and -1 is 32 ones: four full groups of seven and 0x0F
// for the last four.
const Bytes kCountMinus1 = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
const Bytes kRatio1_5 = {0x00, 0x00, 0xC0, 0x3F};
const Bytes kNameE = {0x02, 0xC3, 0xA9};                        // "é", two bytes of UTF-8
const Bytes kInts127And128 = {0x02, 0x7F, 0x80, 0x01};          // 127 takes one byte, 128 two
const Bytes kFloatsMinus2 = {0x01, 0x00, 0x00, 0x00, 0xC0};     // [-2.0]
const Bytes kNamesEmptyAndAb = {0x02, 0x00, 0x02, 0x61, 0x62};  // ["", "ab"]
const Bytes kRule = {0x0F, '{', '{', '1', ',', '5', '0', '}', ',', '{', '2', ',', '3', '0', '}', '}'};
const Bytes kEmptyColumns = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Built when the program starts. It has to stay below the arrays and above kBadRows, since such
// globals of one file are initialized in the order they are written.
const std::string kRow =
    Join({kId300, kCountMinus1, kRatio1_5, kNameE, kInts127And128, kFloatsMinus2, kNamesEmptyAndAb, kRule});

std::vector<EveryKind> ReadTable(const std::string& file) {
  DataTable<EveryKind> table;
  table.ParseData("Kinds.bytes", file);
  return table.GetAllDataRows();
}

TEST(BinaryTable, ReadsEveryKindOfColumnFromBytesWrittenByHand) {
  // 127 is the largest Id that fits one byte, and 128 the smallest Count that needs two.
  const std::string secondRow = Join({{0x7F}, {0x80, 0x01}, kEmptyColumns});
  // A byte that the row's columns do not take is skipped.
  const auto rows = ReadTable(Framed(kRow + '\xEE') + Framed(secondRow));

  ASSERT_EQ(rows.size(), 2u);
  const EveryKind& row = rows[0];
  EXPECT_EQ(row.Id(), 300);
  EXPECT_EQ(row.Count, -1);
  EXPECT_EQ(row.Ratio, 1.5f);
  EXPECT_EQ(row.Name, "\xC3\xA9");
  EXPECT_THAT(row.Ints, ElementsAre(127, 128));
  EXPECT_THAT(row.Floats, ElementsAre(-2.0f));
  EXPECT_THAT(row.Names, ElementsAre("", "ab"));
  EXPECT_EQ(row.Rule.ToString(), "{{1,50},{2,30}}");
  ASSERT_EQ(row.Rule.items.size(), 2u);
  EXPECT_EQ(row.Rule.items[1].items[0].text, "2");

  EXPECT_EQ(rows[1].Id(), 127);
  EXPECT_EQ(rows[1].Count, 128);
  EXPECT_TRUE(rows[1].Ints.empty());
  EXPECT_TRUE(rows[1].Name.empty());
}

TEST(BinaryTable, WriterLaysOutTheSameBytes) {
  auto rows = ReadTable(Framed(kRow));
  EXPECT_EQ(EncodeRow(rows[0]), Framed(kRow));
}

TEST(BinaryTable, WriterFramesALongRowWithATwoByteLength) {
  EveryKind row;
  ASSERT_TRUE(row.ParseDataRow(std::string("1\t0\t0\t") + std::string(200, 'x') + "\t\t\t\t{}"));
  const std::string encoded = EncodeRow(row);
  // The body: Id, Count, four bytes of Ratio, two of Name's length and its 200, three empty lists and "{}".
  ASSERT_EQ(encoded.size(), 2u + 214);
  EXPECT_EQ(encoded.substr(0, 2), Join({{0xD6, 0x01}}));
  // Name's length starts at byte 8: two of frame, one of Id, one of Count and four of Ratio. 200
  // is 0x48 + 0x80 and then 1.
  EXPECT_EQ(encoded.substr(8, 2), Join({{0xC8, 0x01}}));
  EXPECT_EQ(ReadTable(encoded)[0].Name, std::string(200, 'x'));
}

// `error` need only occur somewhere in the message, so many entries leave out the table and row in
// front of the column.
struct BadRow {
  const char* what;
  std::string file;
  const char* error;
};

// The error says which table, which row and which column.
const BadRow kBadRows[] = {
    {"an empty row", Framed(""), "Kinds: row 1: Id: the data ends too early"},
    {"a sixth byte of an int", Framed(Join({{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}})),
     "Id: 7 bit encoded int is invalid."},
    {"a sixth byte of a text length",
     Framed(Join({kId300, kCountMinus1, kRatio1_5, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}})),
     "Name: Too many bytes in what should have been a 7 bit encoded Int32."},
    {"a negative text length", Framed(Join({kId300, kCountMinus1, kRatio1_5, kCountMinus1, kEmptyColumns})),
     "Name: a length of -1"},
    {"a text past its row", Framed(Join({kId300, kCountMinus1, kRatio1_5, {0x10, 'a'}})), "Name: a length of 16"},
    {"a negative count", Framed(Join({kId300, kCountMinus1, kRatio1_5, kNameE, kCountMinus1})), "Ints: a length of -1"},
    {"a huge count", Framed(Join({kId300, kCountMinus1, kRatio1_5, kNameE, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}})),
     "Ints: a length of 2147483647"},
    {"floats counted past the row",
     Framed(Join({kId300, kCountMinus1, kRatio1_5, kNameE, kInts127And128, {0x03}, kRatio1_5, kRatio1_5})),
     "Floats: a length of 3 does not fit"},
    {"a float cut short", Framed(Join({kId300, kCountMinus1, {0x00, 0x00}})), "Ratio: the data ends too early"},
    {"an unclosed brace list",
     Framed(Join({kId300,
                  kCountMinus1,
                  kRatio1_5,
                  kNameE,
                  kInts127And128,
                  kFloatsMinus2,
                  kNamesEmptyAndAb,
                  {0x04, '{', '1', ',', '2'}})),
     "Rule: no closing brace"},
    {"a row past the end of the file", Framed(kRow) + Join({{0x30, 0x01}}), "Kinds: row 2: a length of 48"},
    {"a negative row length", Join({kCountMinus1}), "Kinds: row 1: a length of -1"},
    {"a row length cut short", Framed(kRow) + Join({{0x80}}), "Kinds: row 2: the data ends too early"},
    {"a repeated id", Framed(kRow) + Framed(kRow), "Already exist '300' in data table 'Kinds'."},
};

TEST(BinaryTable, MalformedRowsFailTheTableAndSayWhere) {
  for (const BadRow& bad : kBadRows) {
    DataTable<EveryKind> table;
    try {
      table.ParseData("Assets/Project/DataTables/Kinds.bytes", bad.file);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the next case.
      ADD_FAILURE() << bad.what << " was read";
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr(bad.error)) << bad.what;
    }
    // A table fails as a whole: some files open with a good row, such as the one with the repeated
    // id, and that row must not stay behind.
    EXPECT_EQ(table.Count(), 0) << bad.what;
  }
}

TEST(BinaryTable, BracesNestOnlySoDeep) {
  // The 80 braces are balanced, so it is their depth that is refused. With 28 bytes of other
  // columns and one of length the body is 109 bytes, still within what Framed can handle.
  const std::string deep = std::string(40, '{') + std::string(40, '}');
  std::string body = Join({kId300, kCountMinus1, kRatio1_5, kNameE, kInts127And128, kFloatsMinus2, kNamesEmptyAndAb});
  body += static_cast<char>(deep.size()) + deep;
  EXPECT_THROW(ReadTable(Framed(body)), DataError);
}

}  // namespace
}  // namespace Lumenfall
