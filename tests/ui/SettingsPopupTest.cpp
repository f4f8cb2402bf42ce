/*
 * Mutes the music in the settings popup and follows the choice through a kill and then an ordinary
 * quit. Both the sound groups and the popup's own Off mark are read back.
 */
#include "framework/save/SettingComponent.h"
#include "shell/sound/SoundExtension.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

class SettingsPopup : public ShopPlayer {
 protected:
  void OpenSettings() {
    player.Tap("m_btnSetting");
    player.Advance(0.5f);
  }
  bool ShowsMusicOff() const { return player.Shows("SettingUIForm/m_btnMusic/Off"); }
};

// A kill right after the tap, before the popup is closed, must not lose the choice either.
TEST_F(SettingsPopup, MusicMutedThereStartsMutedAtTheNextLaunch) {
  // The first launch must already have saved a muted flag and a volume of 0.5 for each group,
  // before any setting is touched.
  for (const char* group : {"Music", "Sound", "UISound"}) {
    EXPECT_TRUE(GameEntry::Setting->HasSetting(fmt::format("Setting.{}Muted", group))) << group;
    EXPECT_EQ(GameEntry::Setting->GetFloat(fmt::format("Setting.{}Volume", group)), 0.5f) << group;
  }
  OpenSettings();
  ASSERT_FALSE(ShowsMusicOff());
  player.Tap("SettingUIForm/m_btnMusic");
  EXPECT_TRUE(ShowsMusicOff());

  player.KillAndRestart();
  EXPECT_TRUE(SoundExtension::IsMuted(SoundExtension::kMusicGroup));
  // The button mutes the music group alone, so the other two must come back unmuted.
  EXPECT_FALSE(SoundExtension::IsMuted(SoundExtension::kUISoundGroup));
  EXPECT_FALSE(SoundExtension::IsMuted(SoundExtension::kSoundGroup));
  OpenSettings();
  EXPECT_TRUE(ShowsMusicOff());

  player.Tap("SettingUIForm/m_btnMusic");
  // Unmuting is checked through a normal quit, the other way out of the game.
  player.QuitAndRestart();
  EXPECT_FALSE(SoundExtension::IsMuted(SoundExtension::kMusicGroup));
}

}  // namespace
}  // namespace Lumenfall
