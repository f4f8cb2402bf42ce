#pragma once

// Counts today's launches in the player preferences. The game only reads the count, so it stays 0.
namespace Lumenfall::AppUtil {

void OnStart();
void OnResume();
void LaunchGame();
int GetLaunchTimes();

}  // namespace Lumenfall::AppUtil
