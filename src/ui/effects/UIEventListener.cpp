/*
 * Calls an action with the listener, the event and an empty std::any, if set.
 */
#include "ui/effects/UIEventListener.h"

#include "engine/scene/Fields.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(UIEventListener);

void UIEventListener::Relay(const Action& action, const PointerEvent& pointer) {
  if (action) action(*this, pointer, {});
}

}  // namespace Lumenfall
