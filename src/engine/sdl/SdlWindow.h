#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/draw/Fonts.h"

namespace Lumenfall {

// The desktop window: it feeds an engine with the mouse, the keyboard and time, and draws it.
class SdlWindow {
 public:
  // Without a size it takes the design's proportions and fits the desktop. Throws std::runtime_error.
  SdlWindow(const std::string& title, std::optional<PixelSize> size, const std::string& iconFile);
  // One that nobody sees and that needs no desktop, for taking pictures.
  explicit SdlWindow(PixelSize size);
  ~SdlWindow();

  PixelSize Size() const;
  Clipboard& GetClipboard() const;
  // A message box over the window, where there is a desktop to show it; returns once the player has answered it.
  void ShowError(const std::string& title, const std::string& message) const;

  // Plays until the window is closed or the process is told to end. Focus has been lost by the time it returns.
  void Run(Engine& engine);

  // Draws the scene as it stands and shows it, unless nothing changed and the window still shows the last frame:
  // whether it showed one.
  bool Present(Engine& engine);
  // Waits until what was shown last is really drawn. A driver may draw behind the program's back, and run far behind.
  void Finish();
  // Draws it into a PNG file in place of showing it.
  void SavePicture(Engine& engine, const std::string& file);
  // Draws it and reads it back, in place of showing it.
  Bitmap TakePicture(Engine& engine);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace Lumenfall
