#pragma once

#include <vector>

#include "engine/platform/AudioDevice.h"

namespace Lumenfall {

struct PlaySoundParams {
  // Seconds into the sound.
  float Time = 0;
  bool Loop = false;
  // In a full group a sound takes the place of the oldest of the lowest priority, unless that is higher than its own.
  int Priority = 0;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
};

// Sounds that share a volume and a mute switch. A muted loop plays on unheard.
class SoundGroup {
 public:
  static constexpr size_t kMostSounds = 12;

  explicit SoundGroup(AudioDevice& device) : m_device(device) {}

  bool Mute() const { return m_mute; }
  void SetMute(bool mute);
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

 private:
  friend class SoundComponent;

  struct Sound {
    int serialId;
    AudioDevice::Voice voice;
    PlaySoundParams params;
  };

  void Play(int serialId, const std::string& file, const PlaySoundParams& params, bool paused);
  bool MakeRoom(int priority);
  float Loudness(const PlaySoundParams& params) const;
  void ApplyLoudness();

  AudioDevice& m_device;
  // Oldest first. Those that have ended are only dropped when room is needed.
  std::vector<Sound> m_sounds;
  float m_volume = 1;
  bool m_mute = false;
};

}  // namespace Lumenfall
