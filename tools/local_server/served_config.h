// The remote configuration that the local server hands out: all of the game's keys, with the review presentation
// off and the ape boss at its table's strength. A value may be overridden for one run.
#pragma once

#include <string>
#include <string_view>

#include "engine/services/json.h"

#include "foundation/prelude.h"

namespace brawlora::local_server {

class ServedConfig {
 public:
  ServedConfig();

  /// "KEY=VALUE", the value read as the key's type. Throws `InputError` for an unknown key or a value of another type.
  void Override(std::string_view assignment);
  /// The object under "data" of the reply, its keys in the game's order.
  const engine::Json& Data() const { return data_; }

 private:
  engine::Json data_;
};

}  // namespace brawlora::local_server
