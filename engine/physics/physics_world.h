// The engine's side of physics: one step moves the rigid bodies, finds what touches what and calls the hooks.
//
// Game code owns all positions and changes them at will, so there is no simulated world to keep in step with it. Each
// tick the shapes are taken afresh from their objects and handed to Box2D's collision routines. A fight has a few
// dozen colliders, for which that is cheap.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider& collider);
  void Add(RigidBody& body);
  void Step();

 private:
  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec2 point;
    /// One of the two has been switched on anew since they began to touch, which makes it a new contact.
    bool stale = false;

    bool Joins(const Contact& other) const;
  };

  void MoveBodies();
  std::vector<Contact> FindContacts();
  static void Tell(const Contact& contact, bool began);

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<RigidBody>> bodies_;
  std::vector<Contact> contacts_;
};

}  // namespace engine
