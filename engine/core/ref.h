// Weak handles. The scene owns its objects; whoever wants to remember one keeps a `Ref`, which reads as absent once
// the object is gone. A plain pointer or reference is fine until the end of the current tick, since nothing is
// destroyed before then.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {

/// Shared by an object and its handles, and freed by the last of them. Main thread only.
struct Pulse {
  int holders = 1;
  bool alive = true;
};

void Release(Pulse* pulse);
[[noreturn]] void PanicAbsent(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can name, and so anything that can own a subscription, a tween or a request.
class Object {
 public:
  Object() : pulse_(new detail::Pulse) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  /// Makes every handle read as absent, ahead of the destructor.
  void Expire() { pulse_->alive = false; }

 private:
  template <class T>
  friend class Ref;
  friend class World;
  detail::Pulse* pulse_;
};

/// `T` may be only forward-declared wherever the handle is not assigned from a pointer or reference.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : Ref(object, object ? static_cast<const Object*>(object)->pulse_ : nullptr) {}
  Ref(const Ref& other) : Ref(other.object_, other.pulse_) {}
  Ref(Ref&& other) noexcept : object_(other.object_), pulse_(std::exchange(other.pulse_, nullptr)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (pulse_) detail::Release(pulse_);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(pulse_, other.pulse_);
    return *this;
  }

  /// The object, or null when it is absent.
  T* Get() const { return pulse_ && pulse_->alive ? object_ : nullptr; }
  operator T*() const { return Get(); }

  /// Using an absent object is a programming error and stops the program.
  T* operator->() const {
    if (!Get()) detail::PanicAbsent(typeid(T*));
    return object_;
  }
  T& operator*() const { return *operator->(); }

 private:
  Ref(T* object, detail::Pulse* pulse) : object_(object), pulse_(pulse) {
    if (pulse_) ++pulse_->holders;
  }

  T* object_ = nullptr;
  detail::Pulse* pulse_ = nullptr;
};

}  // namespace engine
