#pragma once

#include <functional>

namespace Lumenfall {

// The numbers of both enumerations cross the bridge to the Android side.
enum class AdsType {
  AT_Banner_Top = 1,
  AT_Banner_Bottom,
  AT_Interstitial,
  AT_RewardVideo,
  AT_Native,
  AT_FullScreenVideo
};

enum class CallBackStatus {
  CALL_SUCCESS = 1,
  CALL_FALIED,
  CALL_SURE,
  CALL_CANCEL,
  CALL_GO,
  CALL_LOADFALIED,
  CALL_ERROR,
  CALL_AD_SHOW,
  CALL_AD_CLICK,
  CALL_AD_LOADED,
  CALL_START,
  CALL_UPDATE,
  CALL_INVALID,
  CALL_SKIPPED,
  CALL_CLOSE,
};

using PlatformCallback = std::function<void(int type, CallBackStatus status)>;

}  // namespace Lumenfall
