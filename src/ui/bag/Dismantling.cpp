/*
 * Ties a page's mask to dismantle mode: a tap merely requests the end, and the mask hides once the
 * disabling message arrives.
 */
#include "ui/bag/Dismantling.h"

#include "engine/widgets/Button.h"
#include "state/Common.h"

namespace Lumenfall {

void ConnectBreakMask(Button& mask) {
  mask.SetActive(false);
  Events().Subscribe<EnableBreakModelEventArgs>(&mask, [&mask] { mask.SetActive(true); });
  Events().Subscribe<DisableBreakModelEventArgs>(&mask, [&mask] { mask.SetActive(false); });
  mask.Clicked.Connect(&mask, [&mask] { Events().FireNow(&mask, RequestDisableBreakModelEventArgs::Create(&mask)); });
}

}  // namespace Lumenfall
