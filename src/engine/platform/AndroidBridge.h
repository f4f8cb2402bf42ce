#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Lumenfall {

using BridgeValue = std::variant<std::monostate, bool, int, double, std::string>;

// The way to the Android side. This base is a side that is not there: it takes every call and never answers.
class AndroidBridge {
 public:
  struct Reply {
    std::string object;
    std::string method;
    std::string text;
  };

  virtual ~AndroidBridge() = default;

  // A static method of a class on the other side.
  virtual BridgeValue Call(std::string_view /*className*/, std::string_view /*method*/,
                           const std::vector<BridgeValue>& /*arguments*/) {
    return {};
  }

  // At the beginning of the next frame it reaches Behaviour::OnMessage on the node of that name.
  void Send(Reply reply) { m_replies.push_back(std::move(reply)); }
  std::vector<Reply> TakeReplies() { return std::exchange(m_replies, {}); }

 private:
  std::vector<Reply> m_replies;
};

}  // namespace Lumenfall
