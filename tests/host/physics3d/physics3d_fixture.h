/*
 * Gives the 3D physics tests a ready world and short builders for objects, bodies and shapes. A
 * test makes objects, attaches parts, calls Step and reads positions or the journal. Calling Init
 * again swaps in a new host with other settings, which ends the life of every object made before
 * but leaves the journal as it is.
 */
#pragma once
// A headless host with a 3D world, stepped one physics step per frame, and a component that
// writes every 3D trigger begin it hears into a shared journal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/physics3d_world.h"
#include "host/physics3d/plane_collider3d.h"
#include "host/physics3d/sphere_collider3d.h"

namespace host::test {

class BeginLog3D : public Component {
  HOST_COMPONENT(BeginLog3D)
 public:
  explicit BeginLog3D(std::vector<std::string>& j) : journal_(j) {}
  // The listener's own object comes first, then the object holding the other collider, which can
  // be a child of the body.
  void OnTriggerBegin3D(Collider3D& other) override {
    journal_.push_back(object().name + " begin " + other.object().name);
  }

 private:
  std::vector<std::string>& journal_;
};

class Physics3DTest : public ::testing::Test {
 public:
  Physics3DTest() { Init({}); }

  void Init(Physics3DSettings settings) {
    // The old host is destroyed before the new one is built, so two worlds never exist side by
    // side.
    host_.reset();
    host_ = std::make_unique<Host>();
    world = host_->AddSystem(std::make_unique<Physics3DWorld>(std::move(settings)));
  }
  Scene& scene() { return host_->scene(); }

  // The position is set after parenting and is in world space, also for a child: a knob at x = 4.5
  // under a bone at x = 4 ends up at 4.5.
  SceneObject* Make(const std::string& name, Vec3 at, int layer = 0, SceneObject* parent = nullptr) {
    SceneObject* o = scene().CreateObject(name, parent);
    o->layer = layer;
    o->transform().SetPosition(at);
    return o;
  }
  // Adds no shape; a body without a collider still falls but touches nothing.
  static Body3D* Body(SceneObject* o, float mass = 1, bool kinematic = false) {
    auto* b = o->AddComponent<Body3D>();
    b->SetMass(mass);
    b->SetKinematic(kinematic);
    return b;
  }
  static SphereCollider3D* Sphere(SceneObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<SphereCollider3D>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return c;
  }
  static BoxCollider3D* Box(SceneObject* o, Vec3 size, bool trigger = false) {
    auto* c = o->AddComponent<BoxCollider3D>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return c;
  }
  // The ground: the plane z = 0, facing the viewer.
  PlaneCollider3D* Ground() { return Make("Ground", {0, 0, 0})->AddComponent<PlaneCollider3D>(); }
  BeginLog3D* Listen(SceneObject* o) { return o->AddComponent<BeginLog3D>(journal); }
  // 50 frames make one simulated second.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) host_->Frame(0.02f);
  }

  // Declared before host_, so it is destroyed after it: the listeners hold a reference to this
  // vector and must go first.
  std::vector<std::string> journal;
  std::unique_ptr<Host> host_;
  // Not owned; it points into host_ and is renewed by Init.
  Physics3DWorld* world = nullptr;
};

}  // namespace host::test
