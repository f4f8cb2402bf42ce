#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "data/RowTypes.h"
#include "framework/data/BinaryReader.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {
namespace {

namespace fs = std::filesystem;

const fs::path kBaked = fs::path(LUMENFALL_ASSET_DIR) / "Assets/Project/DataTables";
constexpr int kMutationsPerTable = 400;
// The bytes that most often change what a reader does: an end, a continuation, a sign, a brace.
constexpr std::uint8_t kTellingBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '{', '}', ','};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Encoded, these are the lengths and counts that a reader must not trust: negative, huge, just past a byte.
constexpr int kTellingInts[] = {-1, 0x7FFFFFFF, 0x10000000, 128, 127};

std::string Encoded(int value) {
  std::string bytes;
  auto bits = static_cast<std::uint32_t>(value);
  for (; bits >= 0x80; bits >>= 7) bytes += static_cast<char>(bits | 0x80);
  return bytes + static_cast<char>(bits);
}

// The same on every machine, unlike std::hash.
std::uint32_t SeedOf(std::string_view name) {
  std::uint32_t seed = 2166136261u;
  for (const char letter : name) seed = (seed ^ static_cast<std::uint8_t>(letter)) * 16777619u;
  return seed;
}

// The rows of a baked table, each with its length in front.
std::vector<std::string> FramedRows(const std::string& file) {
  std::vector<std::string> rows;
  BinaryReader reader({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
  std::size_t start = 0;
  while (!reader.AtEnd()) {
    const auto body = reader.ReadBytes(reader.ReadCount());
    const auto end = static_cast<std::size_t>(reinterpret_cast<const char*>(body.data() + body.size()) - file.data());
    rows.push_back(file.substr(start, end - start));
    start = end;
  }
  return rows;
}

// Changes one to three things at random places: a byte, a bit, a byte too many or too few, a number, an early end.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : m_random(seed) {}

  std::string Mutate(std::string bytes) {
    for (auto changes = 1 + Below(3); changes > 0 && !bytes.empty(); --changes) {
      const std::size_t at = Below(bytes.size());
      switch (Below(6)) {
        case 0:
          bytes[at] = static_cast<char>(kTellingBytes[Below(std::size(kTellingBytes))]);
          break;
        case 1:
          bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
          break;
        case 2:
          bytes.insert(at, 1, static_cast<char>(Below(256)));
          break;
        case 3:
          bytes.erase(at, 1);
          break;
        case 4:
          bytes.replace(at, 1, Encoded(kTellingInts[Below(std::size(kTellingInts))]));
          break;
        default:
          bytes.resize(at);
          break;
      }
    }
    return bytes;
  }

  std::size_t Below(std::size_t bound) { return m_random() % bound; }

 private:
  std::mt19937 m_random;
};

TEST(MutatedTables, NeverCrashAReaderAndAreMostlyRefused) {
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(kBaked)) {
    if (entry.path().extension() != ".bytes") continue;
    const std::string name = entry.path().stem().string();
    const RowType* type = FindRowType(name.substr(0, name.find('.')));
    ASSERT_NE(type, nullptr) << name;
    const auto rows = FramedRows(ReadFile(entry.path()));
    ASSERT_FALSE(rows.empty()) << name;

    Mutator mutator(SeedOf(name));
    int refused = 0;
    for (int mutation = 0; mutation < kMutationsPerTable; ++mutation) {
      const std::size_t at = mutator.Below(rows.size());
      // The row after the changed one shows whether the change upsets the framing.
      const std::string next = at + 1 < rows.size() ? rows[at + 1] : std::string();
      const std::string file = mutator.Mutate(rows[at]) + next;
      const auto table = type->createTable();
      try {
        table->ParseData(name + ".bytes", file);
      } catch (const DataError&) {
        ++refused;
        EXPECT_EQ(table->Count(), 0) << name;
      } catch (const std::exception& error) {
        ADD_FAILURE() << name << " mutation " << mutation << ": " << error.what();
      }
    }
    EXPECT_GT(refused, 0) << name;
    EXPECT_LT(refused, kMutationsPerTable) << name;
    ++tables;
  }
  EXPECT_EQ(tables, 42);
}

}  // namespace
}  // namespace Lumenfall
