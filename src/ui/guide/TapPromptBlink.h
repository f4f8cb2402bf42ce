#pragma once

namespace Lumenfall {

class Behaviour;
class Text;

// The line of a guide popup that asks for a tap fades out and in again, a second each way. It starts the first time
// the popup shows and goes on for good, however often the popup is covered and shown again.
class TapPromptBlink {
 public:
  // Nothing happens without a line, or once it blinks already.
  void Start(const Behaviour& owner, Text* line);

 private:
  bool m_started = false;
};

}  // namespace Lumenfall
