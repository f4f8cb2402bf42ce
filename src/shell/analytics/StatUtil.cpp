#include "shell/analytics/StatUtil.h"

#include "engine/scene/Node.h"
#include "shell/analytics/AppUtil.h"

namespace Lumenfall::StatUtil {

Parameters WithProgress(Parameters param) {
  const auto* source = SceneRoot().GetInChildren<ProgressSource>();
  const Progress progress = source ? source->GetProgress() : Progress{};
  param.emplace_back("MaxStage", progress.MaxStage);
  param.emplace_back("Maxpoint", progress.Maxpoint);
  param.emplace_back("MaxLevel", progress.MaxLevel);
  return param;
}

void onEvent(std::string_view /*eventId*/, const Parameters& /*param*/) {}

void VideoInfo(std::string_view type, std::string_view state) {
  onEvent("VideoInfo", WithProgress({{"Type", type}, {"State", state}, {"Sum", AppUtil::GetLaunchTimes()}}));
}

}  // namespace Lumenfall::StatUtil
