/*
 * Formats each line and hands it to the newest living Capture, or to the error stream when there
 * is none.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <vector>

namespace Lumenfall::Log {
namespace {

bool g_verbose = false;
// Points into the captures themselves, so a Capture must stay at one address.
std::vector<const Capture::Sink*> g_captures;

spdlog::logger MakeLogger() {
  spdlog::logger logger("lumenfall", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger.set_pattern("%T.%e %l: %v");
  return logger;
}

}  // namespace

void SetVerbose(bool verbose) { g_verbose = verbose; }

bool IsVerbose() { return g_verbose; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  if (!g_captures.empty()) return (*g_captures.back())(level, line);
  static spdlog::logger logger = MakeLogger();
  // Indexed by Level, so both must keep the same order.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(line));
}

Capture::Capture(Sink sink) : m_sink(std::move(sink)) { g_captures.push_back(&m_sink); }

// Erases by address, so captures may end in any order.
Capture::~Capture() { std::erase(g_captures, &m_sink); }

}  // namespace Lumenfall::Log
