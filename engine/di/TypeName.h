#pragma once
// Readable (demangled) type names for the container's error messages.

#include <string>
#include <typeindex>

namespace engine {

std::string TypeName(std::type_index type);

}  // namespace engine
