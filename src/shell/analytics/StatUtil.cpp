/*
 * Builds the parameters of the game's events and adds the player's progress, taken from the
 * registered ProgressSource.
 */
#include "shell/analytics/StatUtil.h"

#include "shell/analytics/AppUtil.h"

namespace Lumenfall::StatUtil {

// The function-local static is ready on first use, even for a source constructed during static
// initialisation. The reference lets the source's constructor and destructor set the pointer.
ProgressSource*& ProgressSource::Latest() {
  static ProgressSource* latest = nullptr;
  return latest;
}

Parameters WithProgress(Parameters param) {
  const ProgressSource* source = ProgressSource::Latest();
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
