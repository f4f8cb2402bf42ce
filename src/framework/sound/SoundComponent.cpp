/*
 * Looks up sound assets and hands them to a group to play, under serial ids by which callers stop
 * or pause them. An id is in m_loading while its file is being located; afterwards its voice is
 * found by searching the groups' m_sounds. StopSound and SetPaused look in both places, so they
 * work at either stage.
 */
#include "framework/sound/SoundComponent.h"

#include "engine/core/Log.h"
#include "framework/resource/ResourceComponent.h"

namespace Lumenfall {

SoundGroup& SoundComponent::AddSoundGroup(const std::string& name) {
  // A group that exists already is returned as it is, with its sounds and volume.
  return m_groups.try_emplace(name, m_device).first->second;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
  const auto found = m_groups.find(name);
  return found == m_groups.end() ? nullptr : &found->second;
}

int SoundComponent::PlaySound(const std::string& assetName, std::string_view groupName, int loadPriority,
                              const PlaySoundParams& params) {
  // Ids start at 1, and one is used up even when the group is unknown; stopping such an id finds
  // nothing to do.
  const int serialId = ++m_lastSerialId;
  SoundGroup* group = GetSoundGroup(groupName);
  if (!group) {
    Log::Error("Can not play sound '{}': there is no sound group '{}'.", assetName, groupName);
    return serialId;
  }
  m_loading.emplace(serialId, Loading{});
  Require<ResourceComponent>().Locate(
      this, assetName, loadPriority,
      [this, serialId, group, params](const std::string& file) {
        // Finds nothing if the sound was stopped meanwhile; otherwise it carries over a pause
        // asked for while loading.
        if (const auto loading = m_loading.extract(serialId))
          group->Play(serialId, file, params, loading.mapped().paused);
      },
      [this, serialId](const std::string& error) {
        m_loading.erase(serialId);
        Log::Error("Can not play sound {}", error);
      });
  return serialId;
}

std::optional<AudioDevice::Voice> SoundComponent::VoiceOf(int serialId) const {
  for (const auto& [name, group] : m_groups) {
    for (const auto& sound : group.m_sounds) {
      if (sound.serialId == serialId) return sound.voice;
    }
  }
  return std::nullopt;
}

void SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
  m_loading.erase(serialId);
  if (const auto voice = VoiceOf(serialId)) m_device.Stop(*voice, fadeOutSeconds);
}

void SoundComponent::SetPaused(int serialId, bool paused) {
  if (const auto loading = m_loading.find(serialId); loading != m_loading.end()) loading->second.paused = paused;
  if (const auto voice = VoiceOf(serialId)) m_device.SetPaused(*voice, paused);
}

void SoundComponent::StopAllSounds() {
  m_loading.clear();
  for (const auto& [name, group] : m_groups) {
    // The entries stay in m_sounds until MakeRoom finds that their voices have ended.
    for (const auto& sound : group.m_sounds) m_device.Stop(sound.voice, 0);
  }
}

}  // namespace Lumenfall
