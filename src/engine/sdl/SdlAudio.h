#pragma once

#include <memory>
#include <optional>

#include "engine/platform/AudioDevice.h"

namespace Lumenfall {

// The machine's sound output, opened with the first sound so that the first picture does not wait for it. Without
// one it stays silent. A loop is streamed from its file, one at a time; other sounds are decoded once and kept.
class SdlAudio : public AudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;

  Voice Play(const std::string& file, const Playback& playback) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice, float fadeOutSeconds) override;
  void Suspend(bool suspended) override;

 private:
  struct Mixer;

  // Nothing for a voice that is over.
  std::optional<int> ChannelOf(Voice voice) const;

  std::unique_ptr<Mixer> m_mixer;
  Voice m_lastVoice = 0;
  bool m_triedToOpen = false;
};

}  // namespace Lumenfall
