/*
 * Switches the leaf's constraints on trigger events and runs the lock indicator's fades as
 * routines. OnStart freezes the leaf and prepares a first fade-out for a gate that begins locked;
 * after that the player's entry and exit freeze or free the leaf and start the opposite fades.
 */
#include "game/missions/set_gates_freeze.h"

#include <vector>

#include "game/missions/gates_locker.h"
#include "host/core/log.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/render/sprite_renderer.h"

namespace game {

namespace {
constexpr int kFadePasses = 15;  // passes 0..15: the first repeats the starting alpha
}

void SetGatesFreeze::Describe(host::FieldVisitor& v) {
  v.Field("LockerIndicator", LockerIndicator);
  v.Field("AlwaysVisible", AlwaysVisible);
}

host::Body2D* SetGatesFreeze::leaf() const { return object().GetComponentInParent<host::Body2D>(); }

GatesLocker* SetGatesFreeze::locker() const {
  host::SceneObject* parent = object().parentObject();
  host::SceneObject* grandparent = parent ? parent->parentObject() : nullptr;
  // A missing parent or grandparent gives null, which the callers treat like an unlocked gate:
  // nothing fades.
  return grandparent ? grandparent->GetComponentInChildren<GatesLocker>() : nullptr;
}

void SetGatesFreeze::Freeze(bool frozen) {
  host::Body2D* body = leaf();
  if (!body) {
    Problem("no Body2D on it or above it to freeze");
    return;
  }
  body->SetConstraints(frozen ? host::Body2D::Constraints::Frozen : host::Body2D::Constraints::None);
}

void SetGatesFreeze::OnStart() {
  Freeze(true);
  StartRoutine(OnStartVisibility());
}

host::Routine SetGatesFreeze::OnStartVisibility() {
  // Two steps, so that a leaf placed on its latch has reported its contact.
  co_await host::NextPhysicsStep();
  co_await host::NextPhysicsStep();
  GatesLocker* l = locker();
  // The longer wait, 3 s against 1 s after a visit, leaves the indicator on view for a while when
  // the level begins.
  if (Fades() && l && l->Locked()) StartRoutine(IndicatorSetVisible(false, 3));
}

void SetGatesFreeze::OnTriggerBegin(host::Collider2D& other) {
  if (!other.object().CompareTag("player")) return;
  Freeze(false);
  if (!Fades()) return;
  // Without this, a fade-out still in its wait would run after the fade-in and hide the indicator
  // while the dog is inside.
  StopAllRoutines();  // a pending fade-out among them
  StartRoutine(IndicatorSetVisible(true, 1));
}

void SetGatesFreeze::OnTriggerStay(host::Collider2D& other) {
  // Acts on every stay report, so a leaf resting here undoes the freeze of the player's exit at
  // the next report.
  if (other.object().CompareTag("gate")) Freeze(false);
}

void SetGatesFreeze::OnTriggerEnd(host::Collider2D& other) {
  if (!other.object().CompareTag("player")) return;
  Freeze(true);
  if (Fades()) StartRoutine(IndicatorSetVisible(false, 1));
}

host::Routine SetGatesFreeze::IndicatorSetVisible(bool Visible, float DisappearTime) {
  GatesLocker* l = locker();
  // The lock is tested once, before the wait; a gate locked later needs a new call to fade.
  if (!l || !l->Locked()) co_return;
  if (!Visible) co_await host::Wait(DisappearTime);
  host::SceneObject* indicator = LockerIndicator.get();
  if (!indicator) co_return;
  // Kept as Refs because the fade spans many waits; a sprite destroyed between two passes is
  // skipped.
  std::vector<host::Ref<host::SpriteRenderer>> sprites;
  for (host::SpriteRenderer* s : indicator->GetComponentsInChildren<host::SpriteRenderer>()) sprites.push_back(s);
  if (sprites.empty()) {
    Problem("LockerIndicator '" + indicator->name +
                     "' has no sprite to fade");
    co_return;
  }
  // The second sprite sets the starting alpha; an indicator of one sprite uses its own.
  float a0 = sprites[sprites.size() > 1 ? 1 : 0]->color.a;
  // A fade-in runs from a0 to 1, a fade-out from a0 to 0. With a0 = 0.4, pass 5 has step 1/3 and
  // gives 0.6 on the way in and about 0.27 on the way out; pass 15 lands exactly on the end value.
  for (int i = 0; i <= kFadePasses; ++i) {
    float step = static_cast<float>(i) / kFadePasses;
    float alpha = Visible ? a0 + (1 - a0) * step : a0 - a0 * step;
    for (auto& s : sprites)
      if (host::SpriteRenderer* r = s.get()) r->color.a = alpha;
    co_await host::Wait(0.001f);
  }
}

}  // namespace game
