// The desktop game: one window, the mouse as the finger.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"
#include "framework/save/SaveError.h"
#include "shell/platform/DesktopAndroid.h"

namespace {

using namespace Lumenfall;

// The exit codes keep the causes apart for a calling script: 0 for a normal end, 1 for a fault, 2
// for bad arguments, 3 for the save.
constexpr int kUsageError = 2;
constexpr int kSaveError = 3;
constexpr int kFault = 1;

// The baked assets lie beside the program, wherever it is started from.
std::string AssetRoot() {
  std::error_code error;
  // The link names the running program. If it cannot be read, the error code is set instead of an
  // exception thrown, and the current directory stands in.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::current_path() : program.parent_path()) / "assets";
}

std::string DefaultDataDir() {
  // An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/lumenfall;
  // with neither variable it is a folder relative to the current directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/lumenfall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lumenfall";
  return ".lumenfall";
}

struct Options {
  GameOptions game{DefaultDataDir(), std::nullopt};
  // Either empty, or exactly width and height in that order, as the option's expected(2) ensures;
  // Play indexes both without a further test.
  std::vector<int> size;
};

int Play(const Options& options) {
  const std::optional<PixelSize> size =
      options.size.empty() ? std::nullopt : std::optional<PixelSize>({options.size[0], options.size[1]});
  const std::string assets = AssetRoot();
  // The window and the services after it are declared before the game, which is given them, so
  // they outlive it. The window also stays usable for the error box in the handler.
  SdlWindow window("Lumenfall", size, assets + "/Assets/Project/UI/Textures/icon/window.png");
  SystemClock clock;
  SeededRandom random(std::random_device{}());
  SdlAudio audio;
  DesktopAndroid android;
  try {
    Game game({assets, window.Size(), clock, random, audio, android, window.GetClipboard()}, options.game);
    window.Run(game.GetEngine());
  } catch (const SaveError& error) {
    // The game is gone by now, and with it anything that could still write; a player who started it from a menu
    // sees no terminal, so the box tells the same.
    std::cerr << error.what() << '\n';
    window.ShowError("Lumenfall", error.what());
    return kSaveError;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Lumenfall: an idle role-playing game in a portrait window. The mouse is the finger.");
  Options options;
  app.set_version_flag("--version", LUMENFALL_VERSION);
  app.add_option("--data-dir", options.game.dataDir, "The folder that holds the save")
      ->capture_default_str()
      ->type_name("DIR");
  // The check refuses other names during parsing, so they end as a usage error rather than as an
  // exception from Game.
  app.add_option("--language", options.game.language,
                 "The language of the texts; without it, the system locale's, else English")
      ->check(CLI::IsMember({"English", "Chinese", "Traditional"}));
  // 750x1334 is split at the x into two values, and the range applies to each of them.
  app.add_option("--size", options.size, "The window's size in pixels; without it, as large as the desktop allows")
      ->delimiter('x')
      ->expected(2)
      ->type_name("WxH")
      ->check(CLI::Range(100, 10000));
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Log everything, not only warnings and errors");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version through this exception as well, with code 0; real
    // mistakes get one common code in place of the library's own.
    const int code = app.exit(error);
    return code == 0 ? 0 : kUsageError;
  }

  try {
    return Play(options);
  } catch (const SaveError& error) {
    // Reached by a SaveError thrown outside the try block in Play, which handles those of the game
    // itself.
    std::cerr << error.what() << '\n';
    return kSaveError;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return kFault;
  }
}
