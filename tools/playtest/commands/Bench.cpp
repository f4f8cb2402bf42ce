/*
 * Times the game against a bare SDL window that only draws a backdrop and sprites, and reports the
 * ratios between the two. RunBench has the bare window measured in a child process, prepares a
 * busy save, launches the game on it with drawing on, and times its start and its frames. Then it
 * closes the window and plays hours of fights undrawn, for the speed of the simulation and the
 * growth of memory. Real windows are measured last. Hidden options make the same program do just
 * one of the window jobs.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "app/Game.h"
#include "battle/BattleRecords.h"
#include "data/CacheDataTableComponent.h"
#include "engine/sdl/SdlWindow.h"
#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "playtest/Saves.h"
#include "playtest/TestPlayer.h"
#include "playtest/commands/Command.h"
#include "playtest/commands/StillWindows.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/guide/GuideStage.h"
#include "ui/storage/StoragePanel.h"

namespace Lumenfall {
namespace {

using Seconds = std::chrono::duration<double>;
using Stopwatch = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr PixelSize kScreen{750, 1334};
constexpr int kSlots = 3;
constexpr int kPowerForHours = 100000;
// Experience enough to reach the highest level.
constexpr int kLevellingGifts = 8;
constexpr int kLargestGift = std::numeric_limits<int>::max();
constexpr int kSpriteSide = 80;
constexpr double kHour = 3600;
// Between page changes while the frames are timed.
constexpr int kFramesOnAPage = 90;
constexpr std::array kTabs{"Shop", "Heroes", "Storage", "Furnace", "Battle"};
constexpr const char* kSprite = "/Assets/Project/UI/Textures/icon/window.png";

struct BenchOptions {
  int frames = 1200;
  int sprites = 300;
  double hours = 10;
  double simulatedSeconds = 120;
  bool bareOnly = false;
  double windowSeconds = 10;
  // For the processes that the window figures measure.
  bool bareStill = false;
  std::string windowPage;
  std::string dataDir;
};

// Works on its own copy, so the caller's order of frames stays. An even count gives the upper
// middle: 1, 2, 3, 4 gives 3. No values give 0.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The index is cut down to a whole number: 150 values at 0.99 give 148, the second largest. The
  // cap keeps a share of 1 inside the vector.
  return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

// In bytes, from the kernel's own count.
double ResidentMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in kB, so "VmRSS: 2048 kB" becomes 2097152; stod stops at the unit.
    // Without such a line the result is 0.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024;
  }
  return 0;
}

// Reading a pixel back waits for the frame to be drawn: a driver that draws on threads of its own otherwise only
// queues the work, and the time would be spent in whichever frame happens to need the queue emptied.
void FinishDrawing(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// The least a window of this size can do each frame: one backdrop and a crowd of sprites, on the same driver.
nlohmann::ordered_json BareWindow(const BenchOptions& options) {
  // The watch starts before SDL's video does, so the first frame includes opening the window and
  // loading both textures, as the game's start time includes its window.
  const auto launched = Stopwatch::now();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw PlaytestFailure(std::string("No video: ") + SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreen.width,
                                        kScreen.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  const std::string assets = LUMENFALL_ASSET_DIR;
  SDL_Texture* backdrop = renderer ? IMG_LoadTexture(renderer, (assets + kBenchBackdrop).c_str()) : nullptr;
  SDL_Texture* sprite = renderer ? IMG_LoadTexture(renderer, (assets + kSprite).c_str()) : nullptr;
  if (!backdrop || !sprite) throw PlaytestFailure(std::string("The bare window cannot draw: ") + SDL_GetError());

  std::mt19937 random(1);
  std::vector<SDL_FRect> places(options.sprites);
  const auto draw = [&] {
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (SDL_FRect& place : places) {
      place.x = std::uniform_real_distribution<float>(0, kScreen.width - kSpriteSide)(random);
      place.y = std::uniform_real_distribution<float>(0, kScreen.height - kSpriteSide)(random);
      place.w = place.h = kSpriteSide;
      SDL_RenderCopyF(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    FinishDrawing(renderer);
  };
  draw();
  const Seconds firstFrame = Stopwatch::now() - launched;
  std::vector<double> frames;
  for (auto last = Stopwatch::now(); static_cast<int>(frames.size()) < options.frames;) {
    draw();
    frames.push_back(Seconds(Stopwatch::now() - last).count());
    last = Stopwatch::now();
  }
  nlohmann::ordered_json bare{
      {"first_frame", firstFrame.count()}, {"median_frame", Median(frames)}, {"memory", ResidentMemory()}};
  SDL_DestroyTexture(sprite);
  SDL_DestroyTexture(backdrop);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return bare;
}

// The bare window in a process of its own, so that its memory is its own.
nlohmann::ordered_json BareWindowApart(const BenchOptions& options) {
  // The running program starts itself again; --bare makes RunBench return after the bare window,
  // so the child starts no child of its own.
  const std::string command =
      fmt::format("'{}' bench --bare --frames {} --sprites {}",
                  std::filesystem::read_symlink("/proc/self/exe").string(), options.frames, options.sprites);
  FILE* child = popen(command.c_str(), "r");
  if (!child) throw PlaytestFailure("Cannot start the bare window");
  std::string output;
  // Each read overwrites the one before, so only the last line is kept. The child must print its
  // report there, as one line of fewer than 4096 characters.
  for (char buffer[4096]; fgets(buffer, sizeof buffer, child);) output = buffer;
  if (pclose(child) != 0) throw PlaytestFailure("The bare window failed: " + output);
  return nlohmann::ordered_json::parse(output).at("bare");
}

// The game, drawn into a window that nobody sees after every frame, while `drawing` is on; each frame is timed.
class BenchPlayer : public TestPlayer {
 public:
  using TestPlayer::TestPlayer;

  void OpenWindow() { m_window = std::make_unique<SdlWindow>(kScreen); }
  void CloseWindow() { m_window.reset(); }
  // Frames are also recorded while the game starts and the fights begin. Clearing them and
  // resetting m_last keeps that time out of the figures.
  void StartTiming() {
    FrameTimes.clear();
    DrawTimes.clear();
    ShownFrameTimes.clear();
    m_last = Stopwatch::now();
  }

  bool drawing = false;
  std::vector<double> FrameTimes;
  std::vector<double> DrawTimes;
  // Of the frames in which something changed, so that the window showed them.
  std::vector<double> ShownFrameTimes;

 private:
  // Takes the place of TestPlayer's AfterFrame, so its checks of errors and pieces do not run here
  // and cost the figures nothing; OnFrame is not called either.
  void AfterFrame() override {
    if (!drawing || !m_window) return;
    const auto before = Stopwatch::now();
    const bool shown = m_window->Present(GetGame().GetEngine());
    m_window->Finish();
    const auto now = Stopwatch::now();
    DrawTimes.push_back(Seconds(now - before).count());
    // Frame times run from the end of one frame to the end of the next, so they hold the
    // simulation, the drawing and whatever lies between; draw times hold only Present and Finish.
    FrameTimes.push_back(Seconds(now - std::exchange(m_last, now)).count());
    if (shown) ShownFrameTimes.push_back(FrameTimes.back());
  }

  std::unique_ptr<SdlWindow> m_window;
  Stopwatch::time_point m_last;
};

// A finished save with a hero of the highest level in each adventure slot, on the last chapter, with power enough for
// hours of fights. Passing the last chapter opens no other, which would stop the fights.
void PrepareBusiestSave(BenchPlayer& player) {
  player.Start();
  // Must come before the loop below, which puts heroes 1 to 3 into the slots of the same number.
  PrepareSave(player, SaveStage::Finished);
  // Counts up until the table has no next row, so it relies on stage ids that run on from 1
  // without a gap.
  int last = 1;
  while (GameEntry::MyCDT->GetStageDataRowById(last + 1)) ++last;
  for (int slot = 1; slot <= kSlots; ++slot) {
    BattleData::StoreHero(slot, slot);
    GameEntry::Character->SetCharacterChapterData(slot, last, 1);
    for (int gift = 0; gift < kLevellingGifts; ++gift) GameEntry::Character->AddExp(slot, kLargestGift);
    GameEntry::Character->AddCharacterPower(slot, kPowerForHours);
  }
  // A player this far on has long been shown where talent points go, and what the storage is for.
  GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentOver);
  GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentOver);
  PlayerPrefs().SetInt(StoragePanel::kFirstVisitKey, 1);
  player.Frames(2);
  // RunBench launches this same player again, on the folder that the quit leaves behind, so the
  // timed start loads this save.
  player.Quit();
}

void StartFights(BenchPlayer& player) {
  player.Tap("BattleTab/m_btnSelect");
  player.Advance(1);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string button = fmt::format("Slot{}/btn_auto", slot);
    player.ScrollTo(button);
    player.Tap(button);
  }
  player.Advance(3);
}

void MeasureDrawing(BenchPlayer& player, const BenchOptions& options, nlohmann::ordered_json& report) {
  // The zero entry gives the comparison below a value to beat, and keeps the key in the report
  // when a run is too short for a page change.
  report["slowest_page_change"] = {{"page", ""}, {"seconds", 0.0}};
  player.StartTiming();
  // Ends by the frames timed, not by the passes made, so any frames that a tap plays itself count
  // too.
  for (int frame = 0; static_cast<int>(player.FrameTimes.size()) < options.frames; ++frame) {
    // Pass 89 opens Shop, 179 Heroes, 269 Storage, and 539 Shop again.
    if (frame % kFramesOnAPage == kFramesOnAPage - 1) {
      const std::string tab = kTabs[(frame / kFramesOnAPage) % kTabs.size()];
      // A page's first visit opens a hint over everything; the player taps it away.
      if (player.Shows("TutorialFirstOpen/Dim")) player.Tap("TutorialFirstOpen/Dim");
      // The watch starts after the hint is tapped away, so only the tap on the tab is charged to
      // the page.
      const auto tapped = Stopwatch::now();
      player.Tap(tab + "Tab/m_btnSelect");
      const double seconds = Seconds(Stopwatch::now() - tapped).count();
      if (seconds > report["slowest_page_change"].value("seconds", 0.0)) {
        report["slowest_page_change"] = {{"page", tab}, {"seconds", seconds}};
      }
    } else {
      player.Frames();
    }
  }
  report["game_median_frame"] = Median(player.FrameTimes);
  report["game_p99_frame"] = Percentile(player.FrameTimes, 0.99);
  report["game_median_draw"] = Median(player.DrawTimes);
  report["game_p99_draw"] = Percentile(player.DrawTimes, 0.99);
  report["game_unchanged_frames"] = player.FrameTimes.size() - player.ShownFrameTimes.size();
  report["game_median_shown_frame"] = Median(player.ShownFrameTimes);
  report["game_p99_shown_frame"] = Percentile(player.ShownFrameTimes, 0.99);
}

void RunBench(const BenchOptions& options, nlohmann::ordered_json& report) {
  // The hidden modes come first and return, so a child process measures one thing and never
  // reaches the full run. Of the three, only --bare fills the report.
  if (options.bareOnly) {
    report["bare"] = BareWindow(options);
    return;
  }
  if (options.bareStill) return RunBareStillWindow();
  if (!options.windowPage.empty()) return RunGameWindow(options.dataDir, options.windowPage);
  const nlohmann::ordered_json bare = BareWindowApart(options);
  report["bare"] = bare;

  BenchPlayer player;
  PrepareBusiestSave(player);

  player.drawing = true;
  const auto launched = Stopwatch::now();
  player.OpenWindow();
  // Launch and not Start, which would also play the fade-in and add it to the start time.
  player.Launch();
  player.WaitUntil([&] { return player.GetGame().ReachedMain() && !GameEntry::UI->IsLoadingAnyUIForm(); },
                   "the main view");
  const Seconds start = Stopwatch::now() - launched;
  report["game_start"] = start.count();
  StartFights(player);
  MeasureDrawing(player, options, report);
  // Read before the window closes, to match the bare figure, which is also taken with its window
  // open.
  const double memory = ResidentMemory();
  report["game_memory"] = memory;
  player.drawing = false;
  player.CloseWindow();
  player.Tap("BattleTab/m_btnSelect");

  const auto simulated = Stopwatch::now();
  player.Advance(static_cast<float>(options.simulatedSeconds));
  const double simSpeed = options.simulatedSeconds / Seconds(Stopwatch::now() - simulated).count();

  // The hours are counted from the fights' start.
  const double goldBefore = GameEntry::Property->GetGold();
  // With the defaults, 3600 less the 120 just played leaves 3480: three steps of 900 and one of
  // 780. At --sim-seconds 3600 nothing is left and the loop is skipped.
  const double firstHour = std::min(kHour, options.hours * kHour) - options.simulatedSeconds;
  for (double left = firstHour; left > 0; left -= kHour / 4)
    player.Advance(static_cast<float>(std::min(left, kHour / 4)));
  const double hourOne = ResidentMemory();
  // Ten hours leave 32400 seconds, 36 steps of a quarter hour. At one hour the loop does not run,
  // and the two memory readings follow each other directly.
  for (double left = (options.hours - 1) * kHour; left > 0; left -= kHour / 4) {
    player.Advance(static_cast<float>(std::min(left, kHour / 4)));
  }
  const double hourTen = ResidentMemory();

  report["frame_ratio"] = report["game_median_frame"].get<double>() / bare.at("median_frame").get<double>();
  // Of the frames shown: one in which nothing changed shows nothing and costs far less, and no hitch can be seen in it.
  report["hitch_ratio"] =
      report["game_p99_shown_frame"].get<double>() / report["game_median_shown_frame"].get<double>();
  report["start_ratio"] = start.count() / bare.at("first_frame").get<double>();
  report["memory_ratio"] = memory / bare.at("memory").get<double>();
  report["sim_speed"] = simSpeed;
  // Growth since the end of the first hour, so what the game gathers before then does not count:
  // 200 MB rising to 210 gives 5.
  report["growth_percent"] = (hourTen - hourOne) / hourOne * 100;
  report["memory_hour_1"] = hourOne;
  report["memory_last_hour"] = hourTen;
  // Counted from after the timed simulation, so the gold won in those seconds is left out.
  report["gold_won_while_fighting"] = GameEntry::Property->GetGold() - goldBefore;

  if (options.windowSeconds <= 0) return;
  const nlohmann::ordered_json windows = MeasureStillWindows(options.windowSeconds);
  report["windows"] = windows;
  report["still_cpu_ratio"] = windows.at("still_cpu").get<double>() / windows.at("bare_cpu").get<double>();
  report["countdown_cpu_ratio"] = windows.at("countdown_cpu").get<double>() / windows.at("bare_cpu").get<double>();
}

}  // namespace

Command BenchCommand(CLI::App& app) {
  // The parser writes into these fields after this function has returned, and the command reads
  // them later still; the copy of the pointer in the lambda keeps them alive.
  const auto options = std::make_shared<BenchOptions>();
  app.add_option("--frames", options->frames, "Frames to time, in the game and in the bare window")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--sprites", options->sprites, "Sprites that the bare window draws")->capture_default_str();
  app.add_option("--hours", options->hours, "Game hours of fighting over which memory must not grow")
      ->capture_default_str()
      ->check(CLI::Range(1.0, 1000.0));
  app.add_option("--sim-seconds", options->simulatedSeconds, "Game seconds played undrawn to time the simulation")
      ->capture_default_str()
      ->check(CLI::Range(1.0, 3600.0));
  app.add_option("--window-seconds", options->windowSeconds,
                 "Seconds over which real windows' CPU is counted while nothing moves; 0 leaves them out")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 600.0));
  // An empty group keeps an option out of the help text.
  app.add_flag("--bare", options->bareOnly, "Only the bare window")->group("");
  app.add_flag("--bare-still", options->bareStill, "Only a bare real window that shows one texture")->group("");
  app.add_option("--window-page", options->windowPage, "Only the game in a real window, on this page")->group("");
  app.add_option("--data-dir", options->dataDir, "The save of the game in a real window")->group("");
  return [options](nlohmann::ordered_json& report) { RunBench(*options, report); };
}

}  // namespace Lumenfall
