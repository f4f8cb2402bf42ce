#include "playtest/commands/StillWindows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlSurface.h"
#include "engine/sdl/SdlWindow.h"
#include "framework/ui/UIComponent.h"
#include "playtest/Driver.h"
#include "shell/GameEntry.h"
#include "shell/platform/DesktopAndroid.h"

extern char** environ;

namespace Lumenfall {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr PixelSize kWindow{450, 800};
constexpr std::chrono::nanoseconds kShortestFrame(1'000'000'000 / 60 + 1);
// For a window to come up and reach its page; the game's start on a slow machine takes most of it.
constexpr double kReadySeconds = 120;
// After all three are up, before the CPU is counted.
constexpr double kSettleSeconds = 2;
constexpr double kEndingSeconds = 10;
constexpr const char* kIcon = "/Assets/Project/UI/Textures/icon/window.png";

std::string Self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// A process of its own, whose standard output is read here line by line.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments, bool quiet = false) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw PlaytestFailure("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
      close(ends[0]);
      m_pid = 0;
      throw PlaytestFailure("Cannot start " + arguments[0]);
    }
    m_name = arguments[0];
    m_out = fdopen(ends[0], "r");
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    End();
    if (m_out) fclose(m_out);
  }

  // The next line of its output, without its end, when one comes within the time; nothing once the output ended.
  std::optional<std::string> Line(double seconds) {
    pollfd watched{fileno(m_out), POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(seconds * 1000)) <= 0) return std::nullopt;
    std::array<char, 4096> buffer{};
    if (!fgets(buffer.data(), buffer.size(), m_out)) return std::nullopt;
    std::string line = buffer.data();
    if (line.ends_with('\n')) line.pop_back();
    return line;
  }

  void WaitFor(const std::string& wanted, double seconds) {
    const auto until = Stopwatch::now() + std::chrono::duration<double>(seconds);
    for (std::optional<std::string> line; Stopwatch::now() < until;) {
      line = Line(std::chrono::duration<double>(until - Stopwatch::now()).count());
      if (!line) break;
      if (*line == wanted) return;
    }
    throw PlaytestFailure(m_name + " did not say '" + wanted + "' in time");
  }

  // Reads the output to its end and waits for the process: its last line, or a failure with it.
  std::string Finish() {
    std::string last;
    while (std::optional<std::string> line = Line(-1)) last = *line;
    int status = 0;
    waitpid(std::exchange(m_pid, 0), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw PlaytestFailure(m_name + " failed: " + last);
    return last;
  }

  // User and system time of all its threads so far.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; utime and stime are the 12th and 13th fields after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index) {
      if (index >= 11) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Asks it to end, as closing its window would, and makes sure that it did.
  void End() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    for (const auto until = Stopwatch::now() + std::chrono::duration<double>(kEndingSeconds);
         waitpid(m_pid, &status, WNOHANG) == 0;) {
      if (Stopwatch::now() > until) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_pid = 0;
  }

 private:
  pid_t m_pid = 0;
  std::string m_name;
  FILE* m_out = nullptr;
};

// The desktop that the windows open on: DISPLAY's, else a virtual one that lives as long as this.
class Desktop {
 public:
  Desktop() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return;
    m_server.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, true);
    const std::optional<std::string> number = m_server->Line(kReadySeconds);
    if (!number || number->empty()) throw PlaytestFailure("No DISPLAY is set, and Xvfb did not start");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop() {
    if (m_server) unsetenv("DISPLAY");
  }

 private:
  std::optional<Child> m_server;
};

struct TempFolder {
  TempFolder() {
    path = std::filesystem::temp_directory_path() / "lumenfall-still-XXXXXX";
    if (!mkdtemp(path.data())) throw PlaytestFailure("Cannot make " + path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// The game as a player has it, in a real window on the wall clock; the pointer only takes it to its page.
class WindowPlayer : public Driver {
 public:
  explicit WindowPlayer(const std::string& dataDir)
      : Driver(m_unused),
        m_window("Lumenfall", kWindow, std::string(LUMENFALL_ASSET_DIR) + kIcon),
        m_game({LUMENFALL_ASSET_DIR, m_window.Size(), m_clock, m_random, m_audio, m_android, m_window.GetClipboard()},
               {dataDir, "English"}) {}

  Game& GetGame() { return m_game; }
  SdlWindow& Window() { return m_window; }

  void TapAwayTheHint() {
    if (Shows("TutorialFirstOpen/Dim")) Tap("TutorialFirstOpen/Dim");
  }

 private:
  void AfterFrame() override { m_window.Present(m_game.GetEngine()); }

  // Frames are stepped by their length, whatever this says; the game reads the wall clock.
  ManualClock m_unused;
  SdlWindow m_window;
  SystemClock m_clock;
  SeededRandom m_random{1};
  SdlAudio m_audio;
  DesktopAndroid m_android;
  Game m_game;
};

// Every free box that is ready is opened, so that each shows its timer.
void OpenFreeBoxes(WindowPlayer& player) {
  const size_t boxes = player.FindAll("FreeBoxItem").size();
  for (size_t index = 0; index < boxes; ++index) {
    const std::vector<Node*> found = player.FindAll("FreeBoxItem");
    if (index >= found.size() || !player.CanReach(*found[index])) continue;
    player.Tap(*found[index]);
    player.Advance(0.5f);
    if (player.Shows("AwardUIForm/Close")) player.Tap("AwardUIForm/Close");
    player.Advance(0.5f);
  }
}

}  // namespace

void RunGameWindow(const std::string& dataDir, const std::string& page) {
  // The music plays as it would, into no device.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  WindowPlayer player(dataDir);
  player.WaitUntil([&] { return player.GetGame().ReachedMain() && !GameEntry::UI->IsLoadingAnyUIForm(); },
                   "the main view", static_cast<float>(kReadySeconds));
  player.Advance(1);
  player.TapAwayTheHint();
  player.Tap(page + "Tab/m_btnSelect");
  player.Advance(1);
  player.TapAwayTheHint();
  if (page == "Shop") OpenFreeBoxes(player);
  player.Advance(1);
  std::cout << "ready" << std::endl;
  player.Window().Run(player.GetGame().GetEngine());
}

void RunBareStillWindow() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw PlaytestFailure(std::string("No video: ") + SDL_GetError());
  const SdlOwner<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindow.width, kWindow.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  const SdlOwner<SDL_Renderer, SDL_DestroyRenderer> renderer(
      window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr);
  const std::string backdrop = std::string(LUMENFALL_ASSET_DIR) + kBenchBackdrop;
  const SdlOwner<SDL_Texture, SDL_DestroyTexture> picture(renderer ? IMG_LoadTexture(renderer.get(), backdrop.c_str())
                                                                   : nullptr);
  PixelSize size;
  if (renderer) SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
  const SdlOwner<SDL_Texture, SDL_DestroyTexture> frame(
      picture
          ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height)
          : nullptr);
  if (!frame) throw PlaytestFailure(std::string("The bare window cannot draw: ") + SDL_GetError());
  SDL_SetRenderTarget(renderer.get(), frame.get());
  SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer.get(), nullptr);
  bool ready = false;
  for (auto due = Stopwatch::now();;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_RenderCopy(renderer.get(), frame.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    if (!std::exchange(ready, true)) std::cout << "ready" << std::endl;
    due = std::max(due + kShortestFrame, Stopwatch::now());
    std::this_thread::sleep_until(due);
  }
}

nlohmann::ordered_json MeasureStillWindows(double seconds) {
  const Desktop desktop;
  const TempFolder folder;
  const std::string played = folder.path + "/played";
  // A day of play, as the campaign plays it.
  Child({Self(), "campaign", "--seed", "1", "--days", "1", "--data-dir", played}).Finish();
  for (const char* copy : {"/storage", "/shop"}) std::filesystem::copy(played, folder.path + copy);

  Child bare({Self(), "bench", "--bare-still"});
  Child still({Self(), "bench", "--window-page", "Storage", "--data-dir", folder.path + "/storage"});
  Child countdown({Self(), "bench", "--window-page", "Shop", "--data-dir", folder.path + "/shop"});
  for (Child* child : {&bare, &still, &countdown}) child->WaitFor("ready", kReadySeconds);
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));

  const std::array before{bare.CpuSeconds(), still.CpuSeconds(), countdown.CpuSeconds()};
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const std::array after{bare.CpuSeconds(), still.CpuSeconds(), countdown.CpuSeconds()};
  return {{"seconds", seconds},
          {"bare_cpu", after[0] - before[0]},
          {"still_cpu", after[1] - before[1]},
          {"countdown_cpu", after[2] - before[2]}};
}

}  // namespace Lumenfall
