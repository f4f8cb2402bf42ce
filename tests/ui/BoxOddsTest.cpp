/*
 * Plays the TestShopUIForm popup through its input fields and buttons and reads the draws back as
 * lines of text. The fixture opens the popup before the test body runs; a test then types counts,
 * taps a button and splits the result text. The tables behind the draws are not loaded by the
 * fixture, so a test that expects draws has to load them first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "data/CacheDataTableComponent.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "framework/data/DataTableComponent.h"
#include "shell/ui/UIExtension.h"
#include "state/bag/BagComponent.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

using testing::SizeIs;
using testing::StartsWith;

// Parses the bytes of a shipped table into rows of type Twin. The file is opened in binary mode so
// that no platform translates line ends inside the data.
template <class Twin>
void LoadTwin(const std::string& shippedTable) {
  std::ifstream file(LUMENFALL_ASSET_DIR "/Assets/Project/DataTables/" + shippedTable + ".bytes", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  GameEntry::DataTable->CreateDataTable<Twin>().ParseData(shippedTable + ".bytes", bytes.str());
}

// The designer's panel, which no screen opens.
class BoxOdds : public ShopPlayer {
 protected:
  BoxOdds() {
    UIExtension::OpenPopup("TestShopUIForm");
    Settle();
  }

  // The game loads no test tables; these are copies of the shipped shop tables.
  static void LoadTheTestTables() {
    LoadTwin<DRTestShopBox>("ShopBox");
    LoadTwin<DRTestShopBoxQuality>("ShopBoxQuality");
    LoadTwin<DRTestShopGroup>("ShopGroup");
    // Comes last because Fill is handed the table component, which has to hold the three tables by
    // then.
    GameEntry::MyCDT->Fill(*GameEntry::DataTable);
  }

  void Type(const std::string& input, const std::string& text) {
    player.Find("TestShopUIForm/" + input).Get<InputField>()->SetText(text);
  }
  // An empty result text gives no lines at all, and a line break at the very end adds no empty
  // line, so the size is the number of draws listed.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream text(player.Find("TestShopUIForm/m_txtResult").Get<Text>()->GetText());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(BoxOdds, WithoutTheTestTablesADrawSaysWhyAndListsNothing) {
  player.AllowError("Cannot draw a box");
  Type("m_ipfFree", "5");
  player.Tap("TestShopUIForm/Free");
  Type("m_ipfPage", "1");
  Type("m_ipfGold", "5");
  player.Tap("TestShopUIForm/Gold");
  EXPECT_TRUE(player.LoggedError("Cannot draw a box"));
  EXPECT_THAT(Lines(), SizeIs(0));
  EXPECT_TRUE(player.Shows("TestShopUIForm"));
}

TEST_F(BoxOdds, ListsEachDrawOfTheTestTablesAndGrantsNothing) {
  LoadTheTestTables();
  const double gold = Gold();
  Type("m_ipfFree", "4");
  player.Tap("TestShopUIForm/Free");
  Type("m_ipfPage", "1");
  Type("m_ipfGold", "2");
  player.Tap("TestShopUIForm/Gold");
  Type("m_ipfDiamond", "3");
  player.Tap("TestShopUIForm/Diamond");
  const auto lines = Lines();
  // 4 free, 2 gold and 3 diamond draws make 9 lines. The leading number runs on from button to
  // button: index 4 is the first gold draw and starts with 5, index 8 the last diamond draw and
  // starts with 9.
  ASSERT_THAT(lines, SizeIs(9));
  EXPECT_THAT(lines[0], StartsWith("1/1/"));
  EXPECT_THAT(lines[4], StartsWith("5/2/"));
  EXPECT_THAT(lines[8], StartsWith("9/3/"));
  EXPECT_EQ(GameEntry::Bag->GetEquipCount(), 0);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Gems(), 0);

  player.Tap("TestShopUIForm/Copy");
  EXPECT_THAT(player.Board.GetText(), StartsWith("1/1/"));
  player.Tap("TestShopUIForm/Clear");
  EXPECT_THAT(Lines(), SizeIs(0));
}

TEST_F(BoxOdds, CountsThatAreNoneOrNoNumberDrawNothing) {
  LoadTheTestTables();
  Type("m_ipfPage", "1");
  for (const char* count : {"0", "-3", "many", ""}) {
    Type("m_ipfFree", count);
    player.Tap("TestShopUIForm/Free");
    Type("m_ipfGold", count);
    player.Tap("TestShopUIForm/Gold");
  }
  // Now the other way round: the count of 2 is good, and the page that is no number has to stop
  // the draw by itself.
  Type("m_ipfPage", "first");
  Type("m_ipfDiamond", "2");
  player.Tap("TestShopUIForm/Diamond");
  EXPECT_THAT(Lines(), SizeIs(0));
}

TEST_F(BoxOdds, SetsTheRankAndShowsTheLegendOnDemand) {
  Type("m_ipf", "2");
  player.Tap("TestShopUIForm/SetRank");
  EXPECT_EQ(GameEntry::Character->MaxRank(), 2);
  EXPECT_FALSE(player.Shows("TestShopUIForm/m_goInfo"));
  player.Tap("TestShopUIForm/Info");
  EXPECT_TRUE(player.Shows("TestShopUIForm/m_goInfo"));
}

}  // namespace
}  // namespace Lumenfall
