#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/sound/SoundGroup.h"

namespace Lumenfall {

// Plays sound assets in named groups.
class SoundComponent : public FrameworkComponent {
 public:
  explicit SoundComponent(AudioDevice& device) : m_device(device) {}

  SoundGroup& AddSoundGroup(const std::string& name);
  // Null for an unknown name.
  SoundGroup* GetSoundGroup(std::string_view name);

  // Gives a serial id; the sound begins on a later frame. A missing asset or group is logged as an error.
  int PlaySound(const std::string& assetName, std::string_view groupName, int loadPriority,
                const PlaySoundParams& params = {});

  // These also reach a sound that has not begun yet, and do nothing for one that is over.
  void StopSound(int serialId, float fadeOutSeconds = 0);
  void PauseSound(int serialId) { SetPaused(serialId, true); }
  void ResumeSound(int serialId) { SetPaused(serialId, false); }
  void StopAllSounds();

 private:
  struct Loading {
    bool paused = false;
  };

  std::optional<AudioDevice::Voice> VoiceOf(int serialId) const;
  void SetPaused(int serialId, bool paused);

  AudioDevice& m_device;
  std::map<std::string, SoundGroup, std::less<>> m_groups;
  std::map<int, Loading> m_loading;
  int m_lastSerialId = 0;
};

}  // namespace Lumenfall
