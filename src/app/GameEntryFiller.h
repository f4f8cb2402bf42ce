#pragma once

namespace Lumenfall {

// Points every member of GameEntry at the component of its type. Call it once every component exists and before any
// has started, since they subscribe through it when they start.
void FillGameEntry();
// Leaves every member null, for when the scene is gone.
void ClearGameEntry();

}  // namespace Lumenfall
