/*
 * Sends advert requests to the backend and brings the replies back to whoever asked. `ShowAd`
 * stores the callback under its placement and calls the backend; the reply comes in by method name
 * through `OnMessage`, is parsed by `ReadReply`, and its placement leads `OnVideoAdReward` to the
 * callback. A callback runs at most once, as it leaves the map before it is called.
 */
#include "shell/platform/PlatformComponent.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "framework/save/SettingComponent.h"

namespace Lumenfall {
namespace {

struct AdReply {
  int type;
  CallBackStatus status;
  std::string_view placeId;
};

// `leastFields` must be at least 3, because the first three fields are read once the count has
// passed. For example, "4#1#home" gives type 4, status 1 and placement "home", while "4#x#home" is
// logged and gives nothing.
std::optional<AdReply> ReadReply(std::string_view data, size_t leastFields) {
  const auto fields = Split(data, '#');
  if (fields.size() >= leastFields) {
    const auto type = ParseNumber<int>(fields[0]);
    const auto status = ParseNumber<int>(fields[1]);
    if (type && status) return AdReply{*type, static_cast<CallBackStatus>(*status), fields[2]};
  }
  Log::Error("Malformed advert reply '{}': expected {} fields between '#', the first two of them integers.", data,
             leastFields);
  return std::nullopt;
}

// The prefix keeps placements apart from the "Login" entry in the same map.
std::string CallbackKey(std::string_view placeId) { return fmt::format("AD_{}", placeId); }

// The names must stay in the order of `AdsType`, which counts from 1: AT_RewardVideo is 4 and
// reads entry 3. A number outside the enum makes `at` throw.
std::string_view NameOf(AdsType type) {
  constexpr std::array kNames{"AT_Banner_Top",  "AT_Banner_Bottom", "AT_Interstitial",
                              "AT_RewardVideo", "AT_Native",        "AT_FullScreenVideo"};
  return kNames.at(static_cast<size_t>(type) - 1);
}

void CountAnswer(AdsType type) {
  if (type != AdsType::AT_Interstitial && type != AdsType::AT_RewardVideo) return;
  const char* key = type == AdsType::AT_Interstitial ? "AD_Insert" : "AD_Rewarded";
  int count = PlayerPrefs().GetInt(key);
  CountUp(count);
  PlayerPrefs().SetInt(key, count);
}

}  // namespace

PlatformComponent& PlatformComponent::Instance() {
  // The object must bear this name, since replies are addressed to it. Once the component is gone
  // the handle is empty, and the next call makes a new one.
  if (!_instance) _instance = &SceneRoot().AddChild(std::string(kPlatformObject)).Add<PlatformComponent>();
  return *_instance;
}

void PlatformComponent::ShowAd(AdsType type, Text placeId, PlatformCallback callBack) {
  Log::Info("播放广告，type：{},placeId:{}", NameOf(type), placeId);
  TestPlaceId = placeId;
  // Stored before the backend is called, because a backend may answer within that call, as
  // `PlatformInterface::ShowAd` does. An empty callback leaves one already waiting for this
  // placement in place.
  if (callBack) mCallBacks[CallbackKey(placeId)] = std::move(callBack);
  mIsShowingAd = true;
  Platform().ShowAd(type, placeId);
}

void PlatformComponent::CloseAd(AdsType type) {
  Log::Info("关闭banner");
  Platform().CloseAd(type);
}

void PlatformComponent::OnMessage(std::string_view method, std::string_view text) {
  if (method == "OnVideoAdReward") OnVideoAdReward(text);
  if (method == "AdStatusListen") AdStatusListen(text);
  if (method == "LoginData") LoginData(text);
}

// Parsed only so that a malformed text gets logged; the result is not used.
void PlatformComponent::AdStatusListen(std::string_view data) { ReadReply(data, 6); }

void PlatformComponent::OnVideoAdReward(std::string_view data) {
  const auto reply = ReadReply(data, 3);
  if (!reply) return;
  // Shown and clicked are steps on the way, so the callback keeps waiting. Every other status is
  // final, failures and closing included.
  const bool isProgress =
      reply->status == CallBackStatus::CALL_AD_SHOW || reply->status == CallBackStatus::CALL_AD_CLICK;
  if (!isProgress) {
    mIsShowingAd = false;
    // Taken out first: the callback may ask for another advert at the same placement.
    if (auto waiting = mCallBacks.extract(CallbackKey(reply->placeId))) waiting.mapped()(reply->type, reply->status);
  }
  CountAnswer(static_cast<AdsType>(reply->type));
}

}  // namespace Lumenfall
