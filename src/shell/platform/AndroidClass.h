#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/AndroidBridge.h"

namespace Lumenfall {

// A class on the Android side, whose static methods are called by name.
struct AndroidClass {
  std::string_view name;

  BridgeValue Call(std::string_view method, const std::vector<BridgeValue>& arguments = {}) const {
    return Engine::Current().GetPlatform().bridge.Call(name, method, arguments);
  }

  // Nothing when the other side answers with no value, or with one of another type.
  template <class Result>
  std::optional<Result> Ask(std::string_view method, const std::vector<BridgeValue>& arguments = {}) const {
    const BridgeValue answer = Call(method, arguments);
    const auto* result = std::get_if<Result>(&answer);
    return result ? std::optional(*result) : std::nullopt;
  }
};

}  // namespace Lumenfall
