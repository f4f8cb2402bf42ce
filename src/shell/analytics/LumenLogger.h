#pragma once

#include <string_view>

// Where a logging service could be attached. None is: the lines go nowhere.
namespace Lumenfall::LumenLogger {

inline constexpr std::string_view TAG = "LumenLogger";

inline void Log(std::string_view /*tag*/, std::string_view /*msg*/) {}
inline void Log(std::string_view msg) { Log(TAG, msg); }
inline void LogWarning(std::string_view /*tag*/, std::string_view /*msg*/) {}
inline void LogWarning(std::string_view msg) { LogWarning(TAG, msg); }

}  // namespace Lumenfall::LumenLogger
