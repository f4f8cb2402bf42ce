#pragma once

#include <string>

namespace Lumenfall {

// Plays sound files. This base is a machine with no sound: every voice is over at once.
class AudioDevice {
 public:
  using Voice = int;

  struct Playback {
    float volume = 1;
    float startSeconds = 0;
    float fadeInSeconds = 0;
    bool loop = false;
  };

  virtual ~AudioDevice() = default;

  virtual Voice Play(const std::string& /*file*/, const Playback&) { return 0; }
  virtual bool IsPlaying(Voice) const { return false; }
  virtual void SetVolume(Voice, float /*volume*/) {}
  virtual void SetPaused(Voice, bool /*paused*/) {}
  virtual void Stop(Voice, float /*fadeOutSeconds*/) {}
  // Holds every voice while the game is out of sight.
  virtual void Suspend(bool /*suspended*/) {}
};

}  // namespace Lumenfall
