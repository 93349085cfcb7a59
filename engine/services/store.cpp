/*
 * Keeps typed values in memory and notes in `changed_` and `urgent_` which keys were touched and
 * whether they can wait.
 */
#include "engine/services/store.h"

namespace engine {

const Store::Value* Store::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Store::Set(std::string_view key, Value value, Commit commit) {
  const Value* old = Find(key);
  // An equal value still goes on when its key is already marked, so that `ThisTick` can hasten an
  // earlier `Soon` write.
  if (old && *old == value && !changed_.contains(key)) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
  urgent_ = urgent_ || commit == Commit::ThisTick;
}

void Store::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  changed_.emplace(key);
  values_.erase(found);
  urgent_ = true;
}

}  // namespace engine
