/*
 * Keeps the launch count of the current local day in the player preferences, beside the time of
 * the last launch. OnStart handles the very first open itself and passes later ones to LaunchGame,
 * as OnResume does.
 */
#include "shell/analytics/AppUtil.h"

#include "framework/save/SettingComponent.h"
#include "shell/analytics/StatUtil.h"
#include "shell/util/DateUtil.h"

namespace Lumenfall::AppUtil {
namespace {

constexpr char kLaunchTimes[] = "launch_times";
constexpr char kLastLaunchTime[] = "last_launch_time";
constexpr char kFirstOpen[] = "first_open_game";

void RecordLaunch(int count) {
  PlayerPrefs().SetInt(kLaunchTimes, count);
  PlayerPrefs().SetString(kLastLaunchTime, std::to_string(DateUtil::GetTimeStamp(false)));
}

}  // namespace

void OnStart() {
  if (PlayerPrefs().GetInt(kFirstOpen) != 0) return LaunchGame();
  StatUtil::onEvent("1001");
  PlayerPrefs().SetInt(kFirstOpen, 1);
  RecordLaunch(1);
}

void OnResume() { LaunchGame(); }

void LaunchGame() {
  const auto last = ParseNumber<int64_t>(PlayerPrefs().GetString(kLastLaunchTime));
  // Compares calendar dates, not elapsed time: 23:59 and 00:01 are two days. If the stored text
  // gives no number, the count restarts at 1.
  const bool sameDay = last && LocalDate(DateUtil::GetFromTimeStamp(*last)) == LocalDate(Now());
  RecordLaunch(sameDay ? GetLaunchTimes() + 1 : 1);
}

int GetLaunchTimes() { return PlayerPrefs().GetInt(kLaunchTimes); }

}  // namespace Lumenfall::AppUtil
