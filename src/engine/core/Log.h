#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// Warnings and errors go to the error stream; the rest only when asked for. A line that is off is never formatted.
namespace Lumenfall::Log {

enum class Level { Info, Warning, Error };

void SetVerbose(bool verbose);
bool IsVerbose();
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerbose()) Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

// While one lives, lines go to it and not to the error stream. The newest one gets them.
class Capture {
 public:
  using Sink = std::function<void(Level, std::string_view)>;

  explicit Capture(Sink sink);
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  ~Capture();

 private:
  Sink m_sink;
};

}  // namespace Lumenfall::Log
