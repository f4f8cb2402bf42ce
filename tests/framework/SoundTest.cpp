/*
 * Checks sound at two levels. The Sounds tests drive SoundComponent and its Music group against a
 * fake device that keeps the volume of each playing voice, so they can assert what reached the
 * device. PlaySound only asks for a sound; the voice begins during Frames(), which is why the
 * assertions follow it. The SdlAudio tests run the real device with its output chosen through the
 * environment.
 */
#include <cstdlib>
#include <map>

#include "engine/sdl/SdlAudio.h"
#include "framework/FrameworkTest.h"
#include "framework/sound/SoundComponent.h"

namespace Lumenfall {
namespace {

using testing::Pair;

// Its voices, numbered from 1, play until they are stopped.
struct EndlessAudio : AudioDevice {
  Voice Play(const std::string&, const Playback& playback) override {
    volumes[++last] = playback.volume;
    return last;
  }
  bool IsPlaying(Voice voice) const override { return volumes.contains(voice); }
  void SetVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
  void Stop(Voice voice, float) override { volumes.erase(voice); }

  // Holds exactly the voices still playing, so a key is both the proof of play and the volume last
  // set.
  std::map<Voice, float> volumes;
  Voice last = 0;
};

struct Sounds : FrameworkTest {
  int Play(const PlaySoundParams& params = {}) { return sound.PlaySound(asset, "Music", 0, params); }

  // The order counts: members are built from the top, sound needs device, and group needs sound.
  EndlessAudio device;
  SoundComponent& sound = SceneRoot().Add<SoundComponent>(device);
  SoundGroup& group = sound.AddSoundGroup("Music");
  const std::string asset = WriteAsset("tune.mp3", "");
};

TEST_F(Sounds, LoopStartedWhileMutedIsHeardOnceUnmuted) {
  group.SetVolume(0.5f);
  group.SetMute(true);
  Play({.Loop = true, .VolumeInSoundGroup = 0.5f});
  Play();
  Frames();
  // The loop begins at volume 0 as voice 1, while the plain sound gets no voice at all. Unmuted,
  // the loop is at 0.5 * 0.5 = 0.25.
  EXPECT_THAT(device.volumes, ElementsAre(Pair(1, 0)));
  group.SetMute(false);
  EXPECT_THAT(device.volumes, ElementsAre(Pair(1, 0.25f)));
}

TEST_F(Sounds, StopsWhetherOrNotItHasBegun) {
  sound.StopSound(Play());
  const int begun = Play();
  sound.PlaySound("absent.mp3", "Music", 0);
  Frames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.mp3")));
  sound.StopSound(begun);
  // The sound stopped before Frames() and the absent file used up no voice, so the one that began
  // is voice 1.
  EXPECT_EQ(device.last, 1);
  EXPECT_THAT(device.volumes, IsEmpty());
}

TEST_F(Sounds, FullGroupGivesUpItsOldestUnimportantSound) {
  Play({.Priority = 64});
  for (size_t i = 0; i < SoundGroup::kMostSounds; ++i) Play();
  Play({.Priority = -1});
  Frames();
  EXPECT_TRUE(device.IsPlaying(1));
  EXPECT_FALSE(device.IsPlaying(2));
  // Of the kMostSounds + 2 requests, the one with priority -1 gets no voice. Voice 1 is older than
  // voice 2 but is kept for its priority of 64.
  EXPECT_EQ(device.last, SoundGroup::kMostSounds + 1);
}

constexpr char kEffect[] = LUMENFALL_SOURCE_DIR "/content/audio/UISounds/skill_fire.mp3";

TEST(SdlAudio, PlaysStreamsAndSoundsOnADummyOutput) {
  // SDL reads this when audio starts up, so it is set before SdlAudio is built.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LoggedLines log;
  SdlAudio audio;
  const auto replaced = audio.Play(kEffect, {.loop = true});
  // Held, so that nothing below depends on how fast this runs.
  audio.Suspend(true);
  // A second loop takes the place of the first, whereas the effect below, which does not loop,
  // plays beside it.
  const auto music = audio.Play(kEffect, {.fadeInSeconds = 1, .loop = true});
  EXPECT_FALSE(audio.IsPlaying(replaced));
  const auto effect = audio.Play(kEffect, {.startSeconds = 0.05f});
  EXPECT_TRUE(audio.IsPlaying(effect));
  audio.Stop(effect, 0);
  EXPECT_FALSE(audio.IsPlaying(effect));
  EXPECT_TRUE(audio.IsPlaying(music));

  // A start past the end plays nothing and logs nothing; the one error expected below belongs to
  // the absent file.
  EXPECT_FALSE(audio.IsPlaying(audio.Play(kEffect, {.startSeconds = 60})));
  EXPECT_FALSE(audio.IsPlaying(audio.Play("absent.mp3", {})));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("absent.mp3")));
}

TEST(SdlAudio, IsSilentWithoutAnOutput) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  LoggedLines log;
  SdlAudio audio;
  const auto voice = audio.Play(kEffect, {.loop = true});
  audio.SetVolume(voice, 1);
  audio.Suspend(true);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace Lumenfall
