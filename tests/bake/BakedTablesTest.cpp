#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bake/output/TableWriter.h"
#include "data/RowTypes.h"
#include "framework/data/BinaryReader.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(LUMENFALL_SOURCE_DIR) / "content/tables";
const fs::path kBaked = fs::path(LUMENFALL_ASSET_DIR) / "Assets/Project/DataTables";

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

TEST(BakedTables, TwinsOfTheShopTablesShareTheirColumns) {
  for (const auto& [table, twins] :
       {std::pair{"ShopBox", std::array{"TestShopBox", "Test_ShopBox"}},
        std::pair{"ShopBoxQuality", std::array{"TestShopBoxQuality", "Test_ShopBoxQuality"}},
        std::pair{"ShopGroup", std::array{"TestShopGroup", "Test_ShopGroup"}}}) {
    const std::string source = ReadFile(kSources / (std::string(table) + ".txt"));
    std::string unused;
    const std::string baked = BakeAndReadBack(*FindRowType(table), source, unused);
    for (const char* twin : twins) {
      std::string reread;
      EXPECT_EQ(BakeAndReadBack(*FindRowType(twin), source, reread), baked) << twin;
      EXPECT_EQ(reread, baked) << twin;
    }
  }
}

}  // namespace
}  // namespace Lumenfall
