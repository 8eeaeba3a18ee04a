/*
 * Gives tests a fresh host through Init, helpers that build objects with bodies and colliders, and
 * Step to run frames. A test makes its objects, calls Listen on those whose contacts matter,
 * steps, and then compares the journal's lines. Init replaces host and world together, while the
 * journal keeps its old lines until a test clears them.
 */
#pragma once
// A headless host with a 2D world, stepped one physics step per frame, and a component that
// writes every trigger call it receives into a shared journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/box_collider2d.h"
#include "host/physics2d/circle_collider2d.h"
#include "host/physics2d/physics_world.h"

namespace host::test {

struct Journal {
  std::vector<std::string> lines;  // "Self begin Other", "Self stay Other", "Self end Other"
  // Matches whole lines exactly, so objects that share a name, or two listeners on one object, add
  // to the same count.
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

class ContactLog : public Component {
  HOST_COMPONENT(ContactLog)
 public:
  explicit ContactLog(Journal& j) : journal_(j) {}
  void OnTriggerBegin(Collider2D& o) override { Note("begin", o); }
  void OnTriggerStay(Collider2D& o) override { Note("stay", o); }
  void OnTriggerEnd(Collider2D& o) override { Note("end", o); }
  // Null until the first trigger call, then the latest collider heard, whichever hook it came
  // through; it is not reset when a contact ends.
  Collider2D* lastOther = nullptr;

 private:
  void Note(const char* what, Collider2D& o) {
    lastOther = &o;
    journal_.lines.push_back(object().name + " " + what + " " + o.object().name);
  }
  Journal& journal_;
};

class Physics2DTest : public ::testing::Test {
 public:
  Physics2DTest() { Init({}); }

  void Init(Physics2DSettings settings) {
    // The old host goes before the new one is built. Pointers to its objects, components and world
    // are dead from here on.
    host_.reset();
    host_ = std::make_unique<Host>();
    world = host_->AddSystem(std::make_unique<Physics2DWorld>(std::move(settings)));
  }
  Host& host() { return *host_; }
  Scene& scene() { return host_->scene(); }

  SceneObject* Make(const std::string& name, Vec2 at, int layer = 0, SceneObject* parent = nullptr) {
    SceneObject* o = scene().CreateObject(name, parent);
    o->layer = layer;
    o->transform().SetPosition({at.x, at.y, 0});
    return o;
  }
  static Body2D* Body(SceneObject* o, Body2D::Type type = Body2D::Type::Dynamic) {
    Body2D* b = o->AddComponent<Body2D>();
    b->SetBodyType(type);
    return b;
  }
  static CircleCollider2D* Circle(SceneObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return c;
  }
  static BoxCollider2D* Box(SceneObject* o, Vec2 size, bool trigger = false) {
    auto* c = o->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return c;
  }
  ContactLog* Listen(SceneObject* o) { return o->AddComponent<ContactLog>(journal); }
  void Step(int frames = 1) {
    // The frame time is fixed at 0.02 s, so 50 frames make one second.
    for (int i = 0; i < frames; ++i) host_->Frame(0.02f);
  }

  // Members are destroyed in reverse order, so this must stay declared above host_: listeners hold
  // a reference to it.
  Journal journal;  // outlives the host
  std::unique_ptr<Host> host_;
  Physics2DWorld* world = nullptr;
};

}  // namespace host::test
