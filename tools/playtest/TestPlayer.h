#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Clipboard.h"
#include "playtest/Driver.h"
#include "shell/platform/DesktopAndroid.h"
#include "state/PiecePlaces.h"

namespace Lumenfall {

class Game;

// Notes what is played, and plays nothing.
class RecordingAudio : public AudioDevice {
 public:
  Voice Play(const std::string& file, const Playback& playback) override;

  // The names of the latest files, without folder or extension; oldest first.
  std::vector<std::string> Played;
};

struct PlayerOptions {
  // Empty for the shipped content, which lies beside the build's programs.
  std::string assetRoot;
  // Empty for a folder of its own that is gone afterwards.
  std::string dataDir;
  std::string language = "English";
  PixelSize screen{750, 1334};
  uint64_t seed = 1;
  // How many frames pass between checks that each piece lies in exactly one place; long runs check less often, as
  // the check reads every record.
  int framesPerPlacesCheck = 1;
  // False for a save that starts with the new-player guide behind it, as it was for a player who recruited through
  // it on an earlier launch; true for a first launch that the guide leads.
  bool newPlayer = false;
};

// The real game with no window. An error in the log that was not expected fails the frame in which it was written.
class TestPlayer : public Driver {
 public:
  explicit TestPlayer(PlayerOptions options = {});
  ~TestPlayer() override;

  // Launches the game and plays until the main view is up and has faded in.
  void Start();
  // Launches it and plays no frame.
  void Launch();
  // Taps through the story that the first launch on an empty save tells, when it is up.
  void TellTheStory();
  // Puts a new piece into the first empty cell of the bag, and lets the screens catch up. Its id.
  int64_t GivePiece(int rowId, int level = 1);
  bool Running() const { return m_game != nullptr; }
  Game& GetGame() const { return *m_game; }

  // Ends it as SIGKILL would: nothing more is written.
  void Kill();
  // Ends it as closing the window would.
  void Quit();
  void KillAndRestart(double secondsAway = 0);
  void QuitAndRestart(double secondsAway = 0);
  // Minimises it, and comes back later. Negative seconds set the clock back.
  void LeaveFor(double seconds);

  // From now on an error that contains this is no failure.
  void AllowError(std::string fragment) { m_allowedErrors.push_back(std::move(fragment)); }
  // Whether any error so far contained this.
  bool LoggedError(std::string_view fragment) const;

  const PlayerOptions& Options() const { return m_options; }
  // Takes effect at the first launch on an empty save.
  void SetNewPlayer(bool newPlayer) { m_options.newPlayer = newPlayer; }

  // Called after every frame, for a player who watches the game as it runs.
  std::function<void()> OnFrame;

  ManualClock Clock;
  DesktopAndroid Android;
  RecordingAudio Audio;
  Clipboard Board;

 private:
  void AfterFrame() override;
  void OnLogLine(Log::Level level, std::string_view line);

  PlayerOptions m_options;
  bool m_ownsDataDir;
  SeededRandom m_random;
  PiecePlacesWatch m_piecePlaces;
  std::vector<std::string> m_allowedErrors;
  std::vector<std::string> m_errors;
  size_t m_errorsJudged = 0;
  int m_framesSincePlacesCheck = 0;
  Log::Capture m_capture;
  std::unique_ptr<Game> m_game;
};

}  // namespace Lumenfall
