/*
 * Compares the baked tables with their text sources and with what the game's own classes read from
 * them. Each source row is parsed, encoded, read back and encoded again, and the two encodings
 * must agree. The baked folder is only read here, so it has to be up to date with the sources. A
 * second test covers row types that have classes of their own but read the rows of another table.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <typeindex>

#include "bake/output/TableWriter.h"
#include "data/RowTypes.h"
#include "data/rows/ShopRows.h"
#include "framework/data/BinaryReader.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(LUMENFALL_SOURCE_DIR) / "content/tables";
const fs::path kBaked = fs::path(LUMENFALL_ASSET_DIR) / "Assets/Project/DataTables";

// Binary mode keeps line endings as they are, which the byte comparisons need. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Each row of a table source as the baker writes it, read back by the game's binary reader and written again.
std::string BakeAndReadBack(const RowType& type, const std::string& source, std::string& rereadBytes) {
  std::string baked;
  for (const TextLine& line : SplitDataLines(source)) {
    const auto written = type.createRow();
    written->ParseDataRow(line.text);
    const std::string framed = EncodeRow(*written);
    baked += framed;

    BinaryReader reader(AsBytes(framed));
    const auto reread = type.createRow();
    // The count in front of the row is its length in bytes, so it is read first and the row then
    // gets exactly its own bytes.
    reread->ParseDataRow(reader.ReadBytes(reader.ReadCount()));
    rereadBytes += EncodeRow(*reread);
  }
  return baked;
}

TEST(BakedTables, AreTheTextRowsInBinaryAndReadBackTheSame) {
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(kSources)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    // Attributes.zh-cn gives Attributes, as the language variants share a row type; a name without
    // a dot is taken whole, since substr stops at the end.
    const RowType* type = FindRowType(name.substr(0, name.find('.')));
    ASSERT_NE(type, nullptr) << name;
    SCOPED_TRACE(name);

    const std::string source = ReadFile(entry.path());
    std::string reread;
    const std::string baked = BakeAndReadBack(*type, source, reread);
    EXPECT_EQ(reread, baked);
    if (type->name == "UIForm") {
      EXPECT_EQ(ReadFile(kBaked / (name + ".txt")), source);
    } else {
      // Tells a missing file from an empty one, which ReadFile does not.
      ASSERT_TRUE(fs::exists(kBaked / (name + ".bytes")));
      EXPECT_EQ(ReadFile(kBaked / (name + ".bytes")), baked);
      // The game's table reader takes the whole file as well.
      const auto table = type->createTable();
      EXPECT_NO_THROW(table->ParseData(name + ".bytes", baked));
      EXPECT_EQ(table->Count(), std::ssize(SplitDataLines(source)));
    }
    ++tables;
  }
  // Forty game tables, two more variants of Attributes, and the form table.
  EXPECT_EQ(tables, 43);
}

// A twin found by its name makes rows and tables of its own class, which read the rows of the table it copies.
template <class Twin>
void ExpectTwin(std::string_view name, const char* original) {
  SCOPED_TRACE(name);
  const RowType* type = FindRowType(name);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->type, std::type_index(typeid(Twin)));
  const std::unique_ptr<DataRow> row = type->createRow();
  // typeid on a reference to a polymorphic class gives the class of the object, so the check below
  // sees Twin rather than DataRow.
  const DataRow& made = *row;
  EXPECT_EQ(std::type_index(typeid(made)), std::type_index(typeid(Twin)));
  const std::unique_ptr<DataTableBase> table = type->createTable();
  const auto* own = dynamic_cast<const DataTable<Twin>*>(table.get());
  ASSERT_NE(own, nullptr);
  const std::string source = ReadFile(kSources / (std::string(original) + ".txt"));
  table->ParseData(std::string(name) + ".txt", source);
  // own points to the same table, so it counts the rows parsed through the base class.
  EXPECT_EQ(own->Count(), std::ssize(SplitDataLines(source)));
}

TEST(BakedTables, TwinsOfTheShopTablesAreClassesOfTheirOwnThatReadTheShopRows) {
  ExpectTwin<DRTestShopBox>("TestShopBox", "ShopBox");
  ExpectTwin<DRTest_ShopBox>("Test_ShopBox", "ShopBox");
  ExpectTwin<DRTestShopBoxQuality>("TestShopBoxQuality", "ShopBoxQuality");
  ExpectTwin<DRTest_ShopBoxQuality>("Test_ShopBoxQuality", "ShopBoxQuality");
  ExpectTwin<DRTestShopGroup>("TestShopGroup", "ShopGroup");
  ExpectTwin<DRTest_ShopGroup>("Test_ShopGroup", "ShopGroup");
}

}  // namespace
}  // namespace Lumenfall
