#pragma once

#include <string>

namespace Lumenfall {

// This base keeps the text to itself; a window's clipboard is the desktop's.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual std::string GetText() const { return m_text; }
  virtual void SetText(const std::string& text) { m_text = text; }

 private:
  std::string m_text;
};

}  // namespace Lumenfall
