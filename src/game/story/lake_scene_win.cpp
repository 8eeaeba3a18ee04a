/*
 * Ends the lake scene once the dog catches the stick. OnStart subscribes FadeOutEvent to the
 * LakeStick's OnComplete; that handler stops the dog and the stick's drift, switches off the
 * trigger, hangs the stick on the dog's head pivot and starts the timed fade. Parts that are
 * missing are mostly logged and passed over, so the fade is started in any case.
 */
#include "game/story/lake_scene_win.h"

#include "game/actors/good_boy.h"
#include "game/story/lake_stick.h"
#include "host/anim/animator.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/transform.h"
#include "host/motion/path.h"
#include "host/motion/path_follower.h"
#include "host/motion/position_constraint.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"

namespace game {

namespace {
constexpr const char* kHeadPivot = "Head_pivot";

// The stick that the trigger follows: the constraint's first source.
host::SceneObject* FirstSource(host::PositionConstraint* c) {
  // Null for a missing constraint, an empty source list or an unset first source, so callers need
  // just one check.
  return c && !c->sources.empty() ? c->sources[0].get() : nullptr;
}
}  // namespace

void LakeSceneWin::Describe(host::FieldVisitor& v) {
  v.Field("FadeOutObject", FadeOutObject, host::Required{});
  v.Field("ls", ls, host::Required{});
  v.Field("SecondsWait", SecondsWait, host::Min{0});
  v.Method("FadeOutEvent", this, &LakeSceneWin::FadeOutEvent);
}

void LakeSceneWin::Validate(host::ContentRules& rules) {
  // These are the objects the catch relies on later. The first source is looked at only when the
  // constraint exists, so a missing constraint gives one problem and not two.
  if (!rules.FindObject(kHeadPivot))
    rules.Problem("", "the scene has no object named \"Head_pivot\" (where the dog carries the stick)");
  LakeStick* stick = ls.get();
  if (!stick) return;
  if (!stick->object().GetComponent<host::Collider2D>())
    rules.Problem("ls", "'" + stick->object().name + "' has no 2D collider for the dog to touch");
  auto* constraint = stick->object().GetComponent<host::PositionConstraint>();
  if (!constraint) rules.Problem("ls", "'" + stick->object().name + "' has no PositionConstraint on the stick");
  else if (!FirstSource(constraint))
    rules.Problem("ls", "the PositionConstraint on '" + stick->object().name + "' has no first source (the stick)");
}

void LakeSceneWin::OnStart() {
  LakeStick* stick = ls.get();
  if (!stick) {
    Problem("ls is not set; the stick ends nothing");
    return;
  }
  // The stick subscribed to is remembered apart from ls, so that OnDestroy removes the handler
  // from that same stick even if ls has changed since.
  subscribedTo_ = stick;
  subscription_ = stick->OnComplete.Add([this] { FadeOutEvent(); });
}

void LakeSceneWin::OnDestroy() {
  // The handler captures this component and must not outlive it.
  if (LakeStick* stick = subscribedTo_.get()) stick->OnComplete.Remove(subscription_);
}

void LakeSceneWin::FadeOutEvent() {
  // Two of the dog's colliders can meet the trigger in the same step: the stick is caught once.
  if (caught_) return;
  // Set before any other work, so a second call finds it set and neither carries the stick again
  // nor starts a second fade.
  caught_ = true;
  StopDog();
  LakeStick* stick = ls.get();
  auto* constraint = stick ? stick->object().GetComponent<host::PositionConstraint>() : nullptr;
  host::SceneObject* carried = FirstSource(constraint);
  // Must come before CarryStick: the follower is looked for on the stick and its ancestors, and
  // hanging the stick on the pivot replaces those ancestors with the dog's.
  StopDrift(carried);
  if (stick) {
    if (auto* collider = stick->object().GetComponent<host::Collider2D>()) collider->SetEnabled(false);
    else Problem("ls: '" + stick->object().name + "' has no 2D collider to switch off");
    // The trigger no longer needs to follow the stick once it is caught.
    if (constraint) constraint->SetEnabled(false);
    else Problem("ls: '" + stick->object().name + "' has no PositionConstraint; no stick to carry");
    if (constraint && !carried)
      Problem("ls: the PositionConstraint on '" + stick->object().name + "' has no first source (sources[0]); no stick to carry");
  } else {
    Problem("ls is not set; no stick to carry");
  }
  if (carried) CarryStick(*carried);
  // Reached even with no stick to carry, so a badly wired scene still goes on to its fade.
  StartRoutine(FadeOut());
}

// A disabled dog would keep sliding at its last velocity and keep its steering aids up: it
// stops where it caught the stick.
void LakeSceneWin::StopDog() {
  GoodBoy* dog = host().scene().FindFirst<GoodBoy>();
  if (!dog) {
    Problem("the scene has no GoodBoy to stop");
    return;
  }
  dog->DeactivateUiElements();
  dog->SetEnabled(false);
  if (auto* body = dog->object().GetComponent<host::Body2D>()) body->SetVelocity({});
  // The body and the animator are optional here: a dog without them is still disabled, and nothing
  // is logged.
  if (auto* anim = dog->object().GetComponentInChildren<host::Animator>()) anim->SetFloat("velocity", 0);
}

// The follower that moves the stick (on it or an ancestor); a scene whose stick is moved some
// other way stops its first follower, as the scene is expected to hold just one.
void LakeSceneWin::StopDrift(host::SceneObject* stick) {
  // With no stick this search is skipped and the scene's first follower is taken.
  host::PathFollower* follower = stick ? stick->GetComponentInParent<host::PathFollower>() : nullptr;
  if (!follower) follower = host().scene().FindFirst<host::PathFollower>();
  if (!follower) {
    Problem("the scene has no PathFollower to stop");
    return;
  }
  follower->SetEnabled(false);
  // The path is a component of its own, so it is switched off along with its follower.
  if (host::Path* path = follower->path.get()) path->SetEnabled(false);
  else Problem("the PathFollower on '" + follower->object().name + "' has no path to stop");
}

void LakeSceneWin::CarryStick(host::SceneObject& stick) {
  host::SceneObject* pivot = host().scene().Find(kHeadPivot);
  if (!pivot) {
    Problem("the scene has no object named \"Head_pivot\"; the stick stays where it was caught");
    return;
  }
  stick.transform().SetParent(&pivot->transform());
  // Taking the pivot's position and rotation drops the pose the stick had in the water; as the
  // pivot's child it then moves with the dog's head.
  stick.transform().SetPosition(pivot->transform().position());
  stick.transform().SetRotation(pivot->transform().rotation());
}

host::Routine LakeSceneWin::FadeOut() {
  // The wait leaves the caught stick in view for SecondsWait before the fade object is switched
  // on.
  co_await host::Wait(SecondsWait);
  if (host::SceneObject* fade = FadeOutObject.get()) fade->SetActive(true);
  else Problem("FadeOutObject is not set; the scene does not close");
}

}  // namespace game
