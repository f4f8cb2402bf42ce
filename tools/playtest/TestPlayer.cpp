/*
 * Runs the real game inside the test process, on a clock the tests move by hand. Launch builds a
 * Game over the player's own clock, random source, audio, Android side and clipboard, so these and
 * the data folder outlive it and a restart goes on with them. Log lines are only gathered as they
 * arrive; AfterFrame then judges them, checks the pieces and calls the watcher. Kill, Quit and
 * LeaveFor differ in whether the game loses focus and whether it survives.
 */
#include "playtest/TestPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include "app/Game.h"

#include "framework/save/SaveFile.h"
#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

constexpr float kFadeInSeconds = 0.35f;
constexpr float kStorySeconds = 6;
constexpr size_t kMostSoundsKept = 256;

std::string MakeTempFolder() {
  std::string path = std::filesystem::temp_directory_path() / "lumenfall-XXXXXX";
  // mkdtemp writes the chosen name over the six X's in place, so path holds the real folder
  // afterwards.
  if (!mkdtemp(path.data())) throw PlaytestFailure("Cannot make " + path);
  return path;
}

// The new-player guide's keys as a player who recruited through it has them, and as every adventure slot leaves the
// stage.
void PutTheGuideBehind(const std::string& folder) {
  struct Store : KeyValueStore {};
  Store settings;
  Store prefs;
  SaveFile save(folder, settings, prefs);
  settings.SetInt(GuideStage::kRecruitedKey, 1);
  settings.SetInt(GuideStage::kStageKey, GuideStage::kDone);
  save.Commit();
}

}  // namespace

AudioDevice::Voice RecordingAudio::Play(const std::string& file, const Playback&) {
  // At 256 names the oldest 128 go at once, so the list stays bounded without shifting on each
  // later sound.
  if (Played.size() == kMostSoundsKept) Played.erase(Played.begin(), Played.begin() + kMostSoundsKept / 2);
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the name starts at the
  // beginning; "ui/tap.ogg" gives "tap".
  const size_t name = file.rfind('/') + 1;
  Played.push_back(file.substr(name, file.rfind('.') - name));
  return 0;
}

TestPlayer::TestPlayer(PlayerOptions options)
    : Driver(Clock),
      m_options(std::move(options)),
      m_ownsDataDir(m_options.dataDir.empty()),
      m_random(m_options.seed),
      m_capture([this](Log::Level level, std::string_view line) { OnLogLine(level, line); }) {
  if (m_ownsDataDir) m_options.dataDir = MakeTempFolder();
  if (m_options.assetRoot.empty()) m_options.assetRoot = LUMENFALL_ASSET_DIR;
}

TestPlayer::~TestPlayer() {
  // The game goes before its folder does, and the error code keeps a failed removal from throwing
  // out of the destructor.
  Kill();
  std::error_code ignored;
  if (m_ownsDataDir) std::filesystem::remove_all(m_options.dataDir, ignored);
}

void TestPlayer::Launch() {
  if (!m_options.newPlayer && !std::filesystem::exists(std::filesystem::path(m_options.dataDir) / "save.db")) {
    PutTheGuideBehind(m_options.dataDir);
  }
  m_game =
      std::make_unique<Game>(Platform{m_options.assetRoot, m_options.screen, Clock, m_random, Audio, Android, Board},
                             GameOptions{m_options.dataDir, m_options.language});
}

void TestPlayer::Start() {
  Launch();
  WaitUntil([this] { return m_game->ReachedMain() && !GameEntry::UI->IsLoadingAnyUIForm(); }, "the main view");
  Advance(kFadeInSeconds);
}

void TestPlayer::TellTheStory() {
  if (!Shows("StoryView")) return;
  Tap("StoryView");
  // A tap before the last line is shown does nothing; one after it closes the story.
  Advance(kStorySeconds);
  if (Shows("StoryView")) Tap("StoryView");
}

int64_t TestPlayer::GivePiece(int rowId, int level) {
  const int64_t id = GameEntry::Bag->AddEquip(rowId, level);
  Frames(2);
  return id;
}

// Answers that were on their way die with the process.
void TestPlayer::Kill() {
  m_game.reset();
  m_piecePlaces = {};
  Android.TakeReplies();
}

void TestPlayer::Quit() {
  m_game->GetEngine().SetFocus(false);
  // No frame follows, so errors logged on losing focus are judged here; otherwise they would wait
  // for a frame of the next game.
  AfterFrame();
  Kill();
}

void TestPlayer::KillAndRestart(double secondsAway) {
  Kill();
  // The clock moves while no game exists, so the next one finds the time gone at its start.
  Clock.Advance(secondsAway);
  Start();
}

void TestPlayer::QuitAndRestart(double secondsAway) {
  Quit();
  KillAndRestart(secondsAway);
}

void TestPlayer::LeaveFor(double seconds) {
  m_game->GetEngine().SetFocus(false);
  Clock.Advance(seconds);
  m_game->GetEngine().SetFocus(true);
  Frames();
}

bool TestPlayer::LoggedError(std::string_view fragment) const {
  return std::ranges::any_of(m_errors, [=](const std::string& error) { return error.find(fragment) != error.npos; });
}

void TestPlayer::OnLogLine(Log::Level level, std::string_view line) {
  // Throwing waits for AfterFrame, as this runs inside the game's own log call.
  if (level == Log::Level::Error) m_errors.emplace_back(line);
  if (Log::IsVerbose()) fmt::print(stderr, "{}\n", line);
}

void TestPlayer::AfterFrame() {
  while (m_errorsJudged < m_errors.size()) {
    // The index moves on before the judgement, so an error that throws is not raised again by a
    // later frame.
    const std::string& error = m_errors[m_errorsJudged++];
    const auto allows = [&error](const std::string& fragment) { return error.find(fragment) != error.npos; };
    if (std::ranges::none_of(m_allowedErrors, allows)) throw PlaytestFailure("The game logged an error: " + error);
  }
  // The records exist once start-up is over.
  if (m_game && m_game->ReachedMain() && ++m_framesSincePlacesCheck >= m_options.framesPerPlacesCheck) {
    m_framesSincePlacesCheck = 0;
    const std::vector<std::string> breaches = m_piecePlaces.Check(*GameEntry::Setting);
    if (!breaches.empty()) throw PlaytestFailure(fmt::format("Pieces out of place: {}", fmt::join(breaches, "; ")));
  }
  if (OnFrame) OnFrame();
}

}  // namespace Lumenfall
