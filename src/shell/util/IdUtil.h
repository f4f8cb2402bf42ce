#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace Lumenfall::IdUtil {

// The first eight bytes of a version-4 unique identifier: sixty random bits under the version number, so an id is
// positive and never the 0 that marks an empty place.
inline int64_t GenerateId() {
  constexpr uint64_t kVersion = uint64_t{4} << 60;
  return static_cast<int64_t>(Random::Bits() >> 4 | kVersion);
}

}  // namespace Lumenfall::IdUtil
