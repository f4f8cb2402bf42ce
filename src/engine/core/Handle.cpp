/*
 * Makes type names readable and throws for empty handles.
 */
#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace Lumenfall {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searches backwards from the first '<', so that colons inside template arguments do not count:
  // a::B<c::D> gives B<c::D>.
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ThrowEmptyHandle() { throw std::logic_error("A handle was used that is empty or whose object is gone."); }

}  // namespace Lumenfall
