#include <cstdlib>
#include <filesystem>

#include "screens/HeroPlayer.h"

// Plays through every hero screen in each language and at each screen height, and fails on any text that does not fit
// its place. With LUMENFALL_SCREENSHOTS set to a folder, it also leaves a picture of each screen there.
namespace Lumenfall {
namespace {

constexpr int kAldric = 1;
constexpr int kShortsword = 10101001;
constexpr int kDawnbreakerSword = 10104004;  // A suit piece of the fourth quality.
constexpr int kRimehunterPiece = 10604008;   // A suit piece whose bonuses have the longest words.
constexpr int kHelm = 10601001;
constexpr int kDawnbringer = 10105001;  // A top-quality piece with an ability and a story.
constexpr int kTopLevel = 60;

struct Look {
  const char* language;
  PixelSize screen;
};

class ScreensLook : public testing::TestWithParam<Look> {
 protected:
  ScreensLook() : player({.language = GetParam().language, .screen = GetParam().screen}) {}

  void Check(const std::string& screen) {
    player.Frames(30);
    for (const std::string& line : player.OverflowingTexts()) ADD_FAILURE() << screen << ": " << line;
    if (const char* folder = std::getenv("LUMENFALL_SCREENSHOTS")) {
      std::filesystem::create_directories(folder);
      player.Screenshot(fmt::format("{}/{}-{}-{}.png", folder, screen, GetParam().language, GetParam().screen.height));
    }
  }

  void CloseTop() {
    player.TapAt({-360, 640});
    player.Frames(30);
  }

  HeroPlayer player;
};

TEST_P(ScreensLook, EveryHeroScreenFits) {
  player.Tap("Hero0/m_btnHero");
  player.WaitFor("CallHeroUIForm/CallHeroItem");
  Check("recruit");
  player.Tap("CallHeroUIForm/CallHeroItem/m_btnSelected");
  player.LevelTo(kAldric, kTopLevel);
  player.GivePiece(kDawnbreakerSword, kTopLevel);
  player.Drag("BagSlot/EquipItemView", "Body/MAIN");
  player.GivePiece(kHelm, kTopLevel);
  player.Drag("BagSlot/EquipItemView", "Body/HAT");
  for (const int row : {kRimehunterPiece, kDawnbringer, kShortsword}) player.GivePiece(row, kTopLevel);
  Check("page");

  // Each beside the piece that the hero wears in its place.
  player.Tap("BagSlot[0]/EquipItemView");
  player.WaitFor("EquipPropertyView/btn_equip");
  Check("detail-suit");
  CloseTop();
  player.Tap("BagSlot[1]/EquipItemView");
  player.WaitFor("EquipPropertyView/btn_equip");
  Check("detail-ability");
  CloseTop();
  player.Tap("Body/MAIN/EquipItemView");
  player.WaitFor("EquipPropertyView/btn_equip");
  Check("detail-worn");
  CloseTop();

  player.Tap("btn_detail");
  player.WaitFor("AttributeUIForm");
  Check("sheet");
  player.Tap("AttributeUIForm/Close");
  player.Frames(30);

  player.Tap("btn_talent");
  player.WaitFor("DowerUIForm/AddPoint");
  for (int i = 0; i < 4; ++i) player.Tap("DowerUIForm/AddPoint");
  Check("talents");
  player.Tap("DowerUIForm/Tier2/DowerIconItem/m_btnUpgrade");
  player.WaitFor("DowerInfoUIForm/m_txtLevel");
  player.Tap("DowerInfoUIForm/m_btnUpgrade");
  Check("talent");
  player.Tap("DowerInfoUIForm/Close");
  player.Frames(30);
  player.Tap("DowerUIForm/Reset");
  player.WaitFor("ResetTalentDataUIForm/Accept");
  Check("reset");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensLook,
                         testing::Values(Look{"English", {750, 1334}}, Look{"Chinese", {750, 1334}},
                                         Look{"Traditional", {750, 1334}}, Look{"English", {750, 1666}},
                                         Look{"Chinese", {750, 1666}}, Look{"Traditional", {750, 1666}}),
                         [](const testing::TestParamInfo<Look>& info) {
                           return fmt::format("{}{}", info.param.language, info.param.screen.height);
                         });

}  // namespace
}  // namespace Lumenfall
