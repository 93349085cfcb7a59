// Bases that give a manager one reachable instance. They differ in who creates it, whether it outlives its scene and
// which of two rivals stays. A class that overrides `Awake` or `OnDestroy` calls its base's first. The hooks run on
// the main thread. The two `Core` accessors hold a lock of their type while they look, a reentrant one, since a
// manager that `Instance` is creating may ask for itself as it wakes.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "foundation/prelude.h"

namespace brawlora {

namespace Core {

/// Placed by a scene; the first to wake is the instance, and later ones destroy their objects.
template <class T>
class Singleton : public Component {
 public:
  /// Null while there is none. It never searches and never creates.
  static T* Instance() {
    const std::lock_guard guard(lock_);
    return static_cast<T*>(instance_.Get());
  }

  /// Set it before the component wakes.
  bool IsDontDestroyOnLoad = false;

 protected:
  void Awake() override {
    if (instance_) {
      Owner().Destroy();
      return;
    }
    instance_ = this;
    if (IsDontDestroyOnLoad) Owner().KeepAcrossScenes();
  }

  void OnDestroy() override {
    if (instance_.Get() == this) instance_ = nullptr;
  }

 private:
  static inline Ref<Singleton> instance_;
  static inline std::recursive_mutex lock_;
};

namespace Model {

/// Found in the scene, or else created on first use and kept for the rest of the run.
template <class T>
class Singleton : public Component {
 public:
  /// Never null.
  static T* Instance() {
    const std::lock_guard guard(lock_);
    if (!instance_) instance_ = Scene::Find<T>();
    if (!instance_) {
      GameObject& object = GameObject::Draft("(singleton) " + FullTypeName(typeid(T)));
      instance_ = object.Add<T>();
      object.SetParent(nullptr);
      object.KeepAcrossScenes();
    }
    return static_cast<T*>(instance_.Get());
  }

 private:
  static inline Ref<Singleton> instance_;
  static inline std::recursive_mutex lock_;
};

}  // namespace Model
}  // namespace Core

namespace QLSDK::Singleton {

/// The accessor that the three bases below share.
template <class T>
class FoundOrCreated : public Component {
 public:
  /// Never null.
  static T* Instance() {
    if (!instance_) instance_ = Scene::Find<T>();
    if (!instance_) instance_ = GameObject::Create().Add<T>();
    return static_cast<T*>(instance_.Get());
  }

 protected:
  static inline Ref<FoundOrCreated> instance_;
};

/// The first lives for the rest of the run; later ones destroy their objects.
template <class T>
class MSDK_PersistentSingleton : public FoundOrCreated<T> {
 protected:
  void Awake() override {
    if (!this->instance_) this->instance_ = this;
    if (this->instance_.Get() == this) {
      this->Owner().KeepAcrossScenes();
    } else {
      this->Owner().Destroy();
    }
  }
};

/// The last to wake is the instance. It ends with its scene.
template <class T>
class MSDK_Singleton : public FoundOrCreated<T> {
 protected:
  void Awake() override { this->instance_ = this; }
};

/// Outlives its scene, but gives way to a newer one. Those of one tick all stay.
template <class T>
class MSDK_PersistentHumbleSingleton : public FoundOrCreated<T> {
 public:
  /// Game seconds since the run began.
  double InitializationTime = Time::Elapsed();

 protected:
  void Awake() override {
    InitializationTime = Time::Elapsed();
    this->Owner().KeepAcrossScenes();
    for (const T* other : Scene::FindAll<T>()) {
      if (other->InitializationTime < InitializationTime) other->Owner().Destroy();
    }
    if (!this->instance_) this->instance_ = this;
  }
};

}  // namespace QLSDK::Singleton

}  // namespace brawlora
