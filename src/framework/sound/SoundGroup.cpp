/*
 * Plays a limited number of sounds on the audio device, each at its own volume times the group's.
 * Play asks MakeRoom for a place first, and a change of volume or mute is passed on to the voices
 * already listed.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>

namespace Lumenfall {

void SoundGroup::SetMute(bool mute) {
  m_mute = mute;
  ApplyLoudness();
}

void SoundGroup::SetVolume(float volume) {
  m_volume = volume;
  ApplyLoudness();
}

void SoundGroup::Play(int serialId, const std::string& file, const PlaySoundParams& params, bool paused) {
  // A muted loop still starts, at loudness 0, so that unmuting can bring it in; a muted single
  // sound is dropped.
  if ((m_mute && !params.Loop) || !MakeRoom(params.Priority)) return;
  const auto voice = m_device.Play(file, {Loudness(params), params.Time, params.FadeInSeconds, params.Loop});
  if (paused) m_device.SetPaused(voice, true);
  m_sounds.push_back({serialId, voice, params});
}

bool SoundGroup::MakeRoom(int priority) {
  std::erase_if(m_sounds, [this](const Sound& sound) { return !m_device.IsPlaying(sound.voice); });
  if (m_sounds.size() < kMostSounds) return true;
  // Of equals min_element gives the first, which is the oldest. In a full group whose sounds all
  // have priority 0, a new sound of 0 replaces the oldest, and one of -1 is refused.
  const auto least = std::ranges::min_element(m_sounds, {}, [](const Sound& sound) { return sound.params.Priority; });
  if (least->params.Priority > priority) return false;
  m_device.Stop(least->voice, 0);
  m_sounds.erase(least);
  return true;
}

float SoundGroup::Loudness(const PlaySoundParams& params) const {
  return m_mute ? 0 : m_volume * params.VolumeInSoundGroup;
}

void SoundGroup::ApplyLoudness() {
  for (const Sound& sound : m_sounds) m_device.SetVolume(sound.voice, Loudness(sound.params));
}

}  // namespace Lumenfall
