/*
 * Asks SoundExtension for music, sounds and group settings, then reads from NotingAudio what
 * reached the audio device and from the setting component what was stored. Requests start on the
 * next frame, so frames are run before looking. The settings test also relaunches the game on the
 * same save.
 */
#include "shell/ShellTest.h"
#include "shell/sound/SoundExtension.h"

namespace Lumenfall {
namespace {

using testing::EndsWith;
using testing::SizeIs;

class SoundSettings : public ShellTest {
 protected:
  // Empty files will do, since NotingAudio notes the path and opens nothing.
  SoundSettings() {
    for (const char* file : {"Music/1", "Music/2", "UISounds/7", "UISounds/Click", "Sounds/Hit"}) {
      assets.Write(fmt::format("Assets/Project/Audio/{}.mp3", file), "");
    }
  }
  // A sound begins on the frame after it was asked for.
  const NotingAudio::Played& Begun(size_t index) {
    // The reference points into a vector that grows with each sound, so it is good only until the
    // next one begins. An index that has not begun makes at() throw.
    Frames();
    return audio.played.at(index);
  }
};

TEST_F(SoundSettings, ANewTrackFadesTheOldOneOut) {
  // Stopping while nothing plays must pass without an error, which TearDown would report.
  SoundExtension::StopMusic();
  SoundExtension::PlayMusic(1);
  // A copy, because the second track may make the vector move its elements.
  const NotingAudio::Played first = Begun(0);
  EXPECT_THAT(first.file, EndsWith("Audio/Music/1.mp3"));
  EXPECT_TRUE(first.playback.loop);
  EXPECT_EQ(first.playback.fadeInSeconds, SoundExtension::FadeVolumeDuration);

  SoundExtension::PlayMusic(2);
  Begun(1);
  EXPECT_TRUE(audio.played[0].stopped);
  EXPECT_EQ(audio.played[0].fadeOutSeconds, SoundExtension::FadeVolumeDuration);
  EXPECT_FALSE(audio.played[1].stopped);

  SoundExtension::StopMusic();
  // The second stop finds the track already ending and must not start or disturb anything.
  SoundExtension::StopMusic();
  Frames();
  EXPECT_TRUE(audio.played[1].stopped);
  EXPECT_THAT(audio.played, SizeIs(2));
}

TEST_F(SoundSettings, InterfaceSoundsStartAtTheirOffsetAndNeverLoop) {
  // All three are asked for within one frame and begin in that order, which the indices below rely
  // on.
  SoundExtension::PlayUISound(7, 0.25f);
  SoundExtension::PlayUISound("Click");
  SoundExtension::PlaySound("Hit", true);
  Frames();
  ASSERT_THAT(audio.played, SizeIs(3));
  EXPECT_THAT(audio.played[0].file, EndsWith("Audio/UISounds/7.mp3"));
  EXPECT_EQ(audio.played[0].playback.startSeconds, 0.25f);
  EXPECT_FALSE(audio.played[0].playback.loop);
  EXPECT_THAT(audio.played[1].file, EndsWith("Audio/UISounds/Click.mp3"));
  EXPECT_EQ(audio.played[1].playback.startSeconds, 0);
  EXPECT_THAT(audio.played[2].file, EndsWith("Audio/Sounds/Hit.mp3"));
  EXPECT_TRUE(audio.played[2].playback.loop);
}

TEST_F(SoundSettings, ChoicesAreKeptUnderTheirGroupsKeysAcrossALaunch) {
  SoundExtension::Mute("Music", true);
  SoundExtension::SetVolume("UISound", 0.25f);
  SoundExtension::SetVolume("Sound", 0.75f);
  // Restart runs no frame itself, so this is the one frame between the choices and the kill.
  Frames();
  Restart();
  EXPECT_TRUE(GameEntry::Setting->GetBool("Setting.MusicMuted"));
  EXPECT_EQ(GameEntry::Setting->GetFloat("Setting.UISoundVolume"), 0.25f);
  // Setting a volume stores no mute choice; a group without one comes back audible below.
  EXPECT_FALSE(GameEntry::Setting->HasSetting("Setting.UISoundMuted"));

  // The stored values are handed to the groups here, after the launch, before the groups
  // themselves are asked.
  for (const char* group : {"Music", "Sound", "UISound"}) SoundExtension::ApplyStoredSettings(group);
  EXPECT_TRUE(SoundExtension::IsMuted("Music"));
  EXPECT_FALSE(SoundExtension::IsMuted("UISound"));
  EXPECT_EQ(SoundExtension::GetVolume("UISound"), 0.25f);
  EXPECT_EQ(SoundExtension::GetVolume("Sound"), 0.75f);
}

TEST_F(SoundSettings, AnUnknownGroupIsSilentAndUnchangeable) {
  for (const char* group : {"", "Drums"}) {
    SoundExtension::Mute(group, true);
    SoundExtension::SetVolume(group, 1);
    EXPECT_TRUE(SoundExtension::IsMuted(group));
    EXPECT_EQ(SoundExtension::GetVolume(group), 0);
  }
  // Two names times four calls, reads included; entry 4 is thus the first warning about "Drums".
  EXPECT_THAT(log.warnings, SizeIs(8));
  EXPECT_THAT(log.warnings[0], "Sound group is invalid.");
  EXPECT_THAT(log.warnings[4], "Sound group 'Drums' is invalid.");
  EXPECT_FALSE(GameEntry::Setting->HasSetting("Setting.DrumsMuted"));
  EXPECT_FALSE(GameEntry::Setting->HasSetting("Setting.DrumsVolume"));
}

}  // namespace
}  // namespace Lumenfall
