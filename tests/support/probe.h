// A component whose hooks are set from outside, and which notes the order in which they are called.
#pragma once

#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

class Probe : public engine::Component {
 public:
  // The journal belongs to the caller and must outlive the probe, which still writes to it in
  // `OnDestroy`. Without one, nothing is noted.
  explicit Probe(std::string* journal = nullptr) : journal_(journal) {}

  engine::Callback onAwake;
  engine::Callback onUpdate;
  std::function<void(const engine::Collision&)> onEnter;

 private:
  // On an object named "a" this adds "a.awake ". The note comes before the callback, so whatever
  // the callback sets off is noted after it.
  void Note(const char* hook, const engine::Callback& then = {}) {
    if (journal_) *journal_ += Owner().name + "." + hook + " ";
    if (then) then();
  }

  void Awake() override { Note("awake", onAwake); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update", onUpdate); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    // Counted first, so that `onEnter` sees a number that includes this collision. Collisions are
    // not written to the journal.
    ++entries;
    if (onEnter) onEnter(collision);
  }
  void OnCollisionExit(const engine::Collision& /*collision*/) override { ++exits; }
  void OnTriggerEnter(const engine::Collision& /*collision*/) override { ++triggerEntries; }

  std::string* journal_;

 public:
  int entries = 0;
  int exits = 0;
  int triggerEntries = 0;
};
