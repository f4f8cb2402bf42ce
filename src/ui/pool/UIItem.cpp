#include "engine/scene/Fields.h"

namespace Lumenfall {

// The empty list cell. Start-up loads its template with the others, but no screen takes one.
class UIItem : public Behaviour {};

LUMENFALL_BEHAVIOUR(UIItem);

}  // namespace Lumenfall
