#include "game/autopilot/gate_closer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/missions/gates_locker.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/hinge_joint2d.h"

namespace game {

using host::Vec2;

namespace {

// How far off the leaf's line the dog counts as behind it, and how deep into its face it aims
// (a dog's radius and half a leaf are about 0.5): aiming a little inside keeps it pushing.
constexpr float kBehind = 0.35f;
constexpr float kInto = 0.42f;
constexpr float kPi = std::numbers::pi_v<float>;

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x); }

}  // namespace

Vec2 ShutLeafStick(Vec2 dog, const LeafView& leaf) {
  Vec2 d = (leaf.tip - leaf.pin).Normalized();
  float r = Distance(leaf.tip, leaf.pin);
  if (r <= 0) return {};
  float turn = AngleOf(leaf.shut - leaf.pin) - AngleOf(d);
  while (turn > kPi) turn -= 2 * kPi;
  while (turn < -kPi) turn += 2 * kPi;
  // The way the leaf's face has to move.
  Vec2 n = Vec2{-d.y, d.x} * (turn > 0 ? 1.0f : -1.0f);
  Vec2 rel = dog - leaf.pin;
  float along = Dot(rel, d), side = Dot(rel, n);
  Vec2 target;
  float speed = 1.0f;
  if (side < -kBehind && along > 0 && along < r + 0.8f) {
    // Behind the leaf: into its face two thirds of the way out, gently as it nears shut.
    target = leaf.pin + d * (r * 0.65f) - n * kInto;
    if (side > -1.2f) speed = 0.4f + 0.45f * host::Clamp01(std::abs(turn) / 0.8f);
  } else if (along > r + 0.5f) {
    target = leaf.pin + d * (r + 0.6f) - n * 1.0f;  // past the end: round to the back
  } else {
    target = leaf.pin + d * (r + 1.1f) + n * std::max(0.8f, side);  // out past the end first
  }
  Vec2 way = target - dog;
  float dist = way.Length();
  return dist > 0 ? way / dist * std::min(speed, dist * 2.0f + 0.2f) : Vec2{};
}

void GateCloser::Read(host::Host& host) {
  gates_.clear();
  for (GatesLocker* locker : host.scene().FindAll<GatesLocker>()) {
    host::Body2D* leaf = locker->gate.get();
    if (!leaf) continue;
    auto* hinge = leaf->object().GetComponent<host::HingeJoint2D>();
    host::Collider2D* latch = nullptr;
    for (host::Collider2D* c : leaf->object().GetComponentsInChildren<host::Collider2D>())
      if (c->object().CompareTag("locker")) latch = c;
    if (hinge && latch) gates_.push_back({locker, hinge, latch});
  }
}

std::optional<Vec2> GateCloser::Steer(Vec2 dog) {
  for (std::size_t i = 0; i < gates_.size(); ++i) {
    Gate& g = gates_[i];
    GatesLocker* locker = g.locker.get();
    host::HingeJoint2D* hinge = g.hinge.get();
    host::Collider2D* latch = g.latch.get();
    if (!locker || !hinge || !latch || locker->Locked()) continue;
    if (told_ != static_cast<int>(i)) {
      told_ = static_cast<int>(i);
      host::SceneObject* gate = locker->object().parentObject();
      host::Log::Info("Autopilot: shutting gate '" + (gate ? gate : &locker->object())->name + "'");
    }
    LeafView view;
    view.pin = hinge->transform().TransformPoint({hinge->anchor.x, hinge->anchor.y, 0}).xy();
    view.tip = latch->transform().position().xy();
    view.shut = locker->transform().position().xy();
    return ShutLeafStick(dog, view);
  }
  return std::nullopt;
}

}  // namespace game
