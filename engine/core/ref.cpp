/*
 * Ends an object's pulse and reports the use of absent handles.
 */
#include "engine/core/ref.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace engine {

Object::~Object() {
  // Must precede `Release`, which may free the pulse; remaining handles still read it.
  Expire();
  detail::Release(pulse_);
}

void detail::Release(Pulse* pulse) {
  if (--pulse->holders == 0) delete pulse;
}

void detail::PanicAbsent(const std::type_info& pointerType) {
  Panic(fmt::format("used an absent {}", FullTypeName(pointerType)));
}

}  // namespace engine
