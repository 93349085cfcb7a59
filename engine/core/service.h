// State that exists once for each run of the engine. `Service<T>()` builds a `T` on first use; when the `Engine`
// ends, all of them are destroyed, newest first. Use it in place of a mutable global, so that a test can start the
// game twice in one process and find nothing left over.
#pragma once

namespace engine {

namespace detail {

void AtEngineEnd(void (*cleanUp)());
void EndServices();

template <class T>
inline T* service = nullptr;

}  // namespace detail

template <class T>
T& Service() {
  if (!detail::service<T>) {
    detail::service<T> = new T();
    detail::AtEngineEnd([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

}  // namespace engine
