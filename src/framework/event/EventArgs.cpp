/*
 * Numbers the message types from 0 up; EventComponent uses these ids as indexes into its channels.
 */
#include "framework/event/EventArgs.h"

namespace Lumenfall {

int NextEventId() {
  static int next = 0;
  return next++;
}

}  // namespace Lumenfall
