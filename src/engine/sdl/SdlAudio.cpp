/*
 * Plays sounds through SDL_mixer, which is opened at the first Play. Looped playback uses the
 * single music stream, so a new loop replaces the last; anything else takes a free mixer channel.
 * A successful start gets a new voice number, stored in the slot it plays on. Later calls find the
 * slot through ChannelOf, so a number whose sound has ended or been replaced has no effect.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace Lumenfall {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// Stands for the streamed voice where a channel's number is expected.
constexpr int kStream = kChannels;

struct Free {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Free>;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped.
int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
int Milliseconds(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

bool OpenOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format is allowed, so that offsets into a sound can be worked out from these numbers.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    // Undoes the initialisation above, so that a failed opening leaves the audio subsystem as it
    // was.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

// Shares the samples of `sound`.
Chunk TailOf(const Mix_Chunk& sound, float startSeconds) {
  constexpr Uint32 kFrameBytes = 2 * sizeof(Sint16);
  // Cut to whole frames before the multiplication, so that the offset never splits a sample or
  // swaps left and right. Half a second is 22050 frames, or 88200 bytes.
  const auto skipped = static_cast<Uint32>(std::max(startSeconds, 0.0f) * kSampleRate) * kFrameBytes;
  // Freeing a chunk made this way leaves the samples alone, so `sound` must outlive it. A start at
  // or past the end gives null.
  return Chunk(skipped < sound.alen ? Mix_QuickLoad_RAW(sound.abuf + skipped, sound.alen - skipped) : nullptr);
}

}  // namespace

struct SdlAudio::Mixer {
  struct Channel {
    Voice voice = 0;
    bool paused = false;
    Chunk playing;
  };

  // The order matters: playback halts first, then the tails go before the sounds whose samples
  // they point into, and all of them before the mixer closes.
  ~Mixer() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music.reset();
    channels = {};
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::optional<int> StartStream(const std::string& file, const Playback& playback) {
    // Halted first: freeing music that is fading out would wait for the fade.
    Mix_HaltMusic();
    // SDL_TRUE hands the opened file to the mixer, which closes it. The music streams from it
    // while playing.
    music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    Mix_VolumeMusic(Level(playback.volume));
    if (music &&
        Mix_FadeInMusicPos(music.get(), -1, Milliseconds(playback.fadeInSeconds), playback.startSeconds) == 0) {
      return kStream;
    }
    Log::Error("{}: {}", file, Mix_GetError());
    return std::nullopt;
  }

  std::optional<int> StartSound(const std::string& file, const Playback& playback) {
    // A file is read at its first use and kept until the mixer goes, so later starts cost no
    // loading.
    const auto [sound, isNew] = sounds.try_emplace(file);
    if (isNew) sound->second.reset(Mix_LoadWAV(file.c_str()));
    if (isNew && !sound->second) Log::Error("{}: {}", file, Mix_GetError());
    // Gives -1 when all 32 channels are busy; the new sound is then dropped rather than cutting
    // off another.
    const int channel = Mix_GroupAvailable(-1);
    if (!sound->second || channel < 0) return std::nullopt;

    // Replaces the tail of the channel's last sound, which has ended. A chunk of its own for each
    // start lets two voices of one file have different volumes.
    Chunk& tail = channels[channel].playing = TailOf(*sound->second, playback.startSeconds);
    if (!tail) return std::nullopt;
    // The loudness is the chunk's, since the channel's belongs to the fades.
    Mix_VolumeChunk(tail.get(), Level(playback.volume));
    Mix_Volume(channel, MIX_MAX_VOLUME);
    if (playback.fadeInSeconds > 0) {
      Mix_FadeInChannel(channel, tail.get(), 0, Milliseconds(playback.fadeInSeconds));
    } else {
      Mix_PlayChannel(channel, tail.get(), 0);
    }
    return channel;
  }

  void ApplyPause(int channel) const {
    // Two reasons to hold are kept apart, so that ending a suspension does not wake a voice that
    // was paused by itself.
    const bool held = suspended || channels[channel].paused;
    if (channel == kStream) {
      held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
      held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
  }

  // A file that could not be read is kept as null, so that it is reported once.
  std::map<std::string, Chunk> sounds;
  // The extra slot, at index kStream, belongs to the music.
  std::array<Channel, kChannels + 1> channels;
  std::unique_ptr<Mix_Music, Free> music;
  bool suspended = false;
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() = default;

AudioDevice::Voice SdlAudio::Play(const std::string& file, const Playback& playback) {
  if (!m_triedToOpen) {
    // Set before the attempt, so that a failed opening is logged once and not repeated; later
    // calls return 0 quietly.
    m_triedToOpen = true;
    if (OpenOutput()) m_mixer = std::make_unique<Mixer>();
    if (!m_mixer) Log::Info("Playing without sound: {}", SDL_GetError());
  }
  if (!m_mixer) return 0;
  const auto channel = playback.loop ? m_mixer->StartStream(file, playback) : m_mixer->StartSound(file, playback);
  if (!channel) return 0;
  // Clears what the slot's previous voice left behind. ApplyPause then holds a sound that was
  // started during a suspension.
  m_mixer->channels[*channel].paused = false;
  m_mixer->ApplyPause(*channel);
  return m_mixer->channels[*channel].voice = ++m_lastVoice;
}

std::optional<int> SdlAudio::ChannelOf(Voice voice) const {
  // Slots that have not been used hold 0, so voice 0 must not be looked up.
  for (int channel = 0; m_mixer && voice != 0 && channel <= kStream; ++channel) {
    if (m_mixer->channels[channel].voice != voice) continue;
    // A slot keeps its number after the sound ends, so the mixer is asked too. It counts a paused
    // sound as playing, which lets a paused voice be found and resumed.
    if (channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel)) return channel;
  }
  return std::nullopt;
}

bool SdlAudio::IsPlaying(Voice voice) const { return ChannelOf(voice).has_value(); }

void SdlAudio::SetVolume(Voice voice, float volume) {
  const auto channel = ChannelOf(voice);
  // An empty optional equals no channel, so an unknown voice passes both branches untouched.
  if (channel == kStream) {
    Mix_VolumeMusic(Level(volume));
  } else if (channel) {
    // Set on the chunk, so a fade running on the channel goes on undisturbed.
    Mix_VolumeChunk(m_mixer->channels[*channel].playing.get(), Level(volume));
  }
}

void SdlAudio::SetPaused(Voice voice, bool paused) {
  if (const auto channel = ChannelOf(voice)) {
    m_mixer->channels[*channel].paused = paused;
    m_mixer->ApplyPause(*channel);
  }
}

void SdlAudio::Stop(Voice voice, float fadeOutSeconds) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  // A paused voice would never come to the end of its fade.
  const int fade = m_mixer->channels[*channel].paused ? 0 : Milliseconds(fadeOutSeconds);
  if (channel == kStream) {
    fade > 0 ? Mix_FadeOutMusic(fade) : Mix_HaltMusic();
  } else {
    fade > 0 ? Mix_FadeOutChannel(*channel, fade) : Mix_HaltChannel(*channel);
  }
}

void SdlAudio::Suspend(bool suspended) {
  if (!m_mixer) return;
  m_mixer->suspended = suspended;
  for (int channel = 0; channel <= kStream; ++channel) m_mixer->ApplyPause(channel);
}

}  // namespace Lumenfall
