/*
 * Steps the bodies and works out contacts from scratch in each step, keeping only the list of the
 * last step's contacts to compare with. `Step` first moves the bodies, then places every collider
 * in the world and tests the pairs; bodies that sink into ground are lifted during that search.
 * The difference between the old and the new list decides which hooks are called: ends first, then
 * beginnings. Colliders and bodies enter the lists from `OnEnable` and leave them at the start of
 * a step once they are no longer in play.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>

#include "engine/core/service.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// Box2D cannot work with a shape that has been scaled away to nothing.
constexpr float kSmallestExtent = 0.005f;

/// A collider as it stands in the world in this tick.
struct PlacedShape {
  Collider* collider = nullptr;
  RigidBody* body = nullptr;
  bool isRound = false;
  b2CircleShape circle;
  b2PolygonShape box;
  b2Transform transform;
  b2AABB bounds;

  const b2Shape& Shape() const { return isRound ? static_cast<const b2Shape&>(circle) : box; }
};

struct Overlap {
  Vec2 point;
  /// From the first shape towards the second.
  Vec2 normal;
  float depth;
};

bool IsInPlay(const Component* component) { return component && component->IsLive() && !component->Owner().IsDoomed(); }

PlacedShape Place(Collider& collider) {
  // The body may sit on a parent, so several colliders below it act as one body. It stays null for
  // a collider without one.
  PlacedShape placed{&collider, collider.Owner().GetInParents<RigidBody>()};
  const Affine world = collider.Owner().WorldTransform();
  const Vec2 stretch(Length(world.xAxis), Length(world.yAxis));
  const Vec2 center = world * collider.offset;
  placed.transform.Set({center.x, center.y}, Radians(AngleOf(world.xAxis)));
  if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
    placed.isRound = true;
    // A circle stays a circle under uneven scale and takes the larger stretch: radius 0.5 at scale
    // 2 by 1 becomes 1.
    placed.circle.m_radius = std::max(circle->radius * std::max(stretch.x, stretch.y), kSmallestExtent);
  } else {
    // `SetAsBox` takes half extents: a box of 2 by 1 stretched by 3 and 1 gives 3 and 0.5.
    const Vec2 half = dynamic_cast<const BoxCollider&>(collider).size * stretch * 0.5f;
    placed.box.SetAsBox(std::max(half.x, kSmallestExtent), std::max(half.y, kSmallestExtent));
  }
  placed.Shape().ComputeAABB(&placed.bounds, placed.transform, 0);
  return placed;
}

std::optional<Overlap> FindOverlap(const PlacedShape& a, const PlacedShape& b) {
  // Box2D offers this pairing only with the polygon first. The shapes are swapped for the call and
  // the normal is turned round, so that it still leads from `a` to `b`.
  if (a.isRound && !b.isRound) {
    auto reversed = FindOverlap(b, a);
    if (reversed) reversed->normal = -reversed->normal;
    return reversed;
  }
  b2Manifold manifold;
  if (a.isRound) {
    b2CollideCircles(&manifold, &a.circle, a.transform, &b.circle, b.transform);
  } else if (b.isRound) {
    b2CollidePolygonAndCircle(&manifold, &a.box, a.transform, &b.circle, b.transform);
  } else {
    b2CollidePolygons(&manifold, &a.box, a.transform, &b.box, b.transform);
  }
  if (manifold.pointCount == 0) return std::nullopt;

  b2WorldManifold world;
  world.Initialize(&manifold, a.transform, a.Shape().m_radius, b.transform, b.Shape().m_radius);
  const int last = manifold.pointCount - 1;
  // Two boxes can touch in two points, and the middle one is reported. With a single point `last`
  // is 0, and the point is averaged with itself.
  const b2Vec2 point = 0.5f * (world.points[0] + world.points[last]);
  // Separations are negative where shapes overlap, so the smallest one, negated, is the greatest
  // depth.
  return Overlap{
      {point.x, point.y}, {world.normal.x, world.normal.y}, -std::min(world.separations[0], world.separations[last])};
}

/// Stops a body that is moving into the ground, and lifts it until it only just touches.
void Land(const PlacedShape& faller, const PlacedShape& ground, Vec2 up, float depth) {
  if (!IsInPlay(faller.body) || faller.collider->isTrigger || ground.collider->isTrigger) return;
  RigidBody& body = *faller.body;
  // The speed against `up`: velocity (3, -4) with `up` (0, 1) gives 4, and the body goes on with
  // (3, 0). A second level tile under the same body then finds no sinking left and does not lift
  // it again.
  const float sinking = -Dot(body.velocity, up);
  if (sinking <= 0 || !ground.collider->Owner().Get<Ground>()) return;
  body.velocity += up * sinking;
  // Box2D gives polygons a thin skin, and the depth between two boxes includes both skins. Leaving
  // that much overlap keeps a resting body in contact; lifted by the full depth, it could lose the
  // contact and begin it anew while it rests.
  body.Owner().SetWorldPosition(body.Owner().WorldPosition() + up * std::max(depth - 2 * b2_polygonRadius, 0.0f));
}

}  // namespace

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(*this); }

PhysicsWorld& PhysicsWorld::Get() { return Service<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
  // Enabling again must not list the collider twice, or it would be paired twice with every other.
  std::erase(colliders_, &collider);
  colliders_.emplace_back(collider);
  for (Contact& contact : contacts_) {
    // A collider switched off and on between two steps may touch the same things as before. The
    // stale mark makes the next step tell an end and a new beginning.
    if (contact.a == &collider || contact.b == &collider) contact.stale = true;
  }
}

void PhysicsWorld::Add(RigidBody& body) {
  std::erase(bodies_, &body);
  bodies_.emplace_back(body);
}

bool PhysicsWorld::Contact::Joins(const Contact& other) const {
  // Comparing `a` with `a` and `b` with `b` is enough, because erasing keeps the order of the list
  // and so the order within a pair. Only `Add` moves a collider to the end, and that marks its
  // contacts stale.
  return !stale && !other.stale && a.Get() == other.a.Get() && b.Get() == other.b.Get();
}

void PhysicsWorld::Step() {
  // With no time passing, the contact list stays as it is, so a pause neither ends contacts nor
  // begins them.
  if (Time::Delta() == 0) return;
  std::erase_if(colliders_, [](const Collider* collider) { return !IsInPlay(collider); });
  std::erase_if(bodies_, [](const RigidBody* body) { return !IsInPlay(body); });
  MoveBodies();

  // The hooks run last and on copies, so they can do what they like to the scene.
  const std::vector<Contact> now = FindContacts();
  // The new list is stored before any hook runs. A hook that enables a collider thus marks
  // contacts for the next step, while the loops below work on their own lists.
  const std::vector<Contact> before = std::exchange(contacts_, now);
  const auto isAmong = [](const Contact& contact, const std::vector<Contact>& list) {
    return std::ranges::any_of(list, [&](const Contact& other) { return contact.Joins(other); });
  };
  for (const Contact& contact : before) {
    if (!isAmong(contact, now)) Tell(contact, false);
  }
  for (const Contact& contact : now) {
    // An earlier hook in this step may have disabled or doomed one of the two, so both are checked
    // again just before the call.
    if (!isAmong(contact, before) && IsInPlay(contact.a) && IsInPlay(contact.b)) Tell(contact, true);
  }
}

void PhysicsWorld::MoveBodies() {
  const float delta = Time::Delta();
  for (RigidBody* body : bodies_) {
    // Gravity changes the velocity before the move uses it: from rest, a tick of 0.02 s gives
    // -0.1962 and a fall of 0.003924. The freezes come after it, so gravity cannot build up speed
    // on a frozen axis.
    body->velocity.y += RigidBody::kGravity * body->gravityScale * delta;
    if (body->freezeX) body->velocity.x = 0;
    if (body->freezeY) body->velocity.y = 0;
    if (body->freezeRotation) body->angularVelocity = 0;
    GameObject& object = body->Owner();
    if (body->velocity != Vec2(0)) object.SetWorldPosition(object.WorldPosition() + body->velocity * delta);
    object.rotation += body->angularVelocity * delta;
  }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
  // Placed once, after the bodies have moved. `Land` changes the object but not its placed shape,
  // so all pairs are tested at the positions from before any landing.
  std::vector<PlacedShape> shapes;
  shapes.reserve(colliders_.size());
  for (Collider* collider : colliders_) shapes.push_back(Place(*collider));

  std::vector<Contact> found;
  for (auto a = shapes.begin(); a != shapes.end(); ++a) {
    for (auto b = a + 1; b != shapes.end(); ++b) {
      const bool oneBody = (a->body && a->body == b->body) || &a->collider->Owner() == &b->collider->Owner();
      if (oneBody || !b2TestOverlap(a->bounds, b->bounds)) continue;
      const auto overlap = FindOverlap(*a, *b);
      if (!overlap) continue;
      // The normal leads from `a` to `b`, so `a` is pushed out against it and `b` along it. Either
      // of the two may be the faller.
      Land(*a, *b, -overlap->normal, overlap->depth);
      Land(*b, *a, overlap->normal, overlap->depth);
      found.push_back({a->collider, b->collider, overlap->point});
    }
  }
  return found;
}

void PhysicsWorld::Tell(const Contact& contact, bool began) {
  if (!contact.a || !contact.b) return;
  // One trigger is enough to send both sides to the trigger hooks.
  const auto hook = contact.a->isTrigger || contact.b->isTrigger
                        ? (began ? &Component::OnTriggerEnter : &Component::OnTriggerExit)
                        : (began ? &Component::OnCollisionEnter : &Component::OnCollisionExit);
  const auto tellSide = [&](Collider& own, Collider& other) {
    const Collision collision{own, other, other.Owner(), contact.point};
    const GameObject& hearer = own.Owner();
    // By index, since a hook may add components.
    for (std::size_t i = 0; i < hearer.Components().size(); ++i) {
      Component* component = hearer.Components()[i].get();
      // Tested for each component in turn, since the hook before it may have switched this one
      // off.
      if (IsInPlay(component)) (component->*hook)(collision);
    }
  };
  tellSide(*contact.a, *contact.b);
  tellSide(*contact.b, *contact.a);
}

}  // namespace engine
