#pragma once

#include "bake/Problems.h"
#include "bake/source/Content.h"

namespace Lumenfall {

// Checks the parsed content as a whole: what its rows name, how they are numbered, and what the game assumes of
// them. The tables are checked against each other only when every one of them could be read.
void CheckContent(const Content& content, Problems& problems);

}  // namespace Lumenfall
