#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Lumenfall {

// What the bare windows show, under the baked assets.
inline constexpr const char* kBenchBackdrop = "/Assets/Project/UI/Textures/bgguan/back_1.png";

// What a window costs while nothing on it moves: the game on a still page and on the shop page, whose free-box timers
// count down, against a bare window that shows one full-window texture 60 times a second, all three side by side on
// one desktop. Without a DISPLAY a virtual desktop is started for them.
nlohmann::ordered_json MeasureStillWindows(double seconds);

// The processes that it measures. Each says "ready" on a line of its own once it shows what it is to show, and plays
// on until it is told to end.
void RunGameWindow(const std::string& dataDir, const std::string& page);
void RunBareStillWindow();

}  // namespace Lumenfall
