#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace Lumenfall {

struct GameOptions {
  // Holds the save; made if it is missing.
  std::string dataDir;
  // "English", "Chinese" or "Traditional"; without one, the system's.
  std::optional<std::string> language;
};

// The whole game on an engine of its own; stepping that engine plays it. There is one at a time, and destroying it is
// a kill: nothing more is saved.
class Game {
 public:
  // Throws SaveError when the save is unreadable or in use, and std::runtime_error for an unknown language or a broken
  // start-up template.
  Game(const Platform& platform, const GameOptions& options);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  Engine& GetEngine() { return m_engine; }
  // True once start-up is over. The main view opens on a later frame.
  bool ReachedMain() const;

  // Above the main view and every popup: the loading page, and the story that follows it on the first launch.
  static constexpr char kStartScreenTemplate[] = "Main/StartScreen";
  static constexpr int kStartScreenOrder = 10000;
  static constexpr int kDefaultGroupDepth = 0;
  static constexpr int kPopupGroupDepth = 1000;

 private:
  Engine m_engine;
};

}  // namespace Lumenfall
