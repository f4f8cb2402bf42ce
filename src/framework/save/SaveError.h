#pragma once

#include <stdexcept>

namespace Lumenfall {

// The save cannot be used. The message is fit to show and names the file, which has been left as it was.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Lumenfall
