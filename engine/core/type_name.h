// The names of classes as they are written in the source.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// "engine::Sprite".
std::string FullTypeName(const std::type_info& type);
/// "Sprite".
std::string TypeName(const std::type_info& type);

}  // namespace engine
