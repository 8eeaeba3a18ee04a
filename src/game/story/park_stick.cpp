/*
 * Runs the game of fetch as a loop driven by 2D contacts. Touching the dog hangs the stick on its
 * head, and touching the farmer's area leads through HandOver to FarmerThrow, whose clip calls
 * PickUpStick and ThrowStickAway. The stick's 3D body is kinematic while it is carried and dynamic
 * after LetGo, and the 2D trigger stays off from the farmer's throw until a delay after the
 * release. `throwCount` rises when a throw starts, so at a hand-over it equals the fetches brought
 * back.
 */
#include "game/story/park_stick.h"

#include <algorithm>

#include "host/anim/animator.h"
#include "host/core/content_rules.h"
#include "host/core/log.h"
#include "host/core/math.h"
#include "host/core/random.h"
#include "host/core/transform.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/body3d.h"
#include "host/render/particle_effect.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace game {

namespace {

// The throw's fixed parts: its least strength, the lift (along -z, away from the grass) and
// the size of the random spin.
constexpr float kLeastStrength = 10;
constexpr float kLift = 8;
constexpr float kSpin = 180;

}  // namespace

void ParkStick::Describe(host::FieldVisitor& v) {
  v.Field("FarmerAnim", FarmerAnim, host::Required{});
  v.Field("DogHead", DogHead, host::Required{});
  v.Field("FarmersHand", FarmersHand, host::Required{});
  v.Field("stickThatFly", stickThatFly, host::Required{});
  v.Field("stickTrigger2D", stickTrigger2D, host::Required{});
  v.Field("farmerTrigger", farmerTrigger, host::Required{});
  v.Field("throwPoints", throwPoints);
  v.Field("NotSureCanDoFar", NotSureCanDoFar, host::Required{});
  v.Field("FinalThrow", FinalThrow, host::Required{});
  v.Field("smoke", smoke);
  v.Field("fillableScale", fillableScale);
  v.Field("howMuchLeftText", howMuchLeftText);
  v.Field("maxThrowCount", maxThrowCount, host::Min{0});
  v.Field("forceRandomRadius", forceRandomRadius);
  v.Field("force", force);
  v.Field("throwCount", throwCount);
  v.Method("PickUpStick", this, &ParkStick::PickUpStick);
  v.Method("ThrowStickAway", this, &ParkStick::ThrowStickAway);
  v.Method("FarmerThrow", this, &ParkStick::FarmerThrow);
}

// The first check concerns the aim, the others the objects that the throw and the contacts need.
// An unset reference is passed over here, since Describe already marks those fields as required.
void ParkStick::Validate(host::ContentRules& rules) {
  if (throwPoints.empty()) rules.Problem("throwPoints", "lists no spot to throw at");
  if (stickTrigger2D && stickTrigger2D.get() != &object())
    rules.Problem("stickTrigger2D", "must be the object ParkStick is on: only that object hears its collider's contacts");
  if (stickTrigger2D && !stickTrigger2D->GetComponent<host::Collider2D>())
    rules.Problem("stickTrigger2D", "carries no 2D collider");
  if (stickThatFly && !stickThatFly->GetComponent<host::Body3D>())
    rules.Problem("stickThatFly", "carries no Body3D to throw");
}

void ParkStick::Missing(const std::string& field, const std::string& consequence, const char* problem) {
  Problem(field + " " + problem + "; " + consequence);
}

void ParkStick::OnStart() {
  RollTrhowPoint();
  // Before the first hand-over the display already says how many fetches the farmer wants.
  if (host::Text* text = howMuchLeftText.get()) text->SetText("0/" + std::to_string(maxThrowCount));
  if (host::Image* bar = fillableScale.get()) bar->SetFillAmount(0);
}

void ParkStick::RollTrhowPoint() {
  if (throwPoints.empty()) {
    Missing("throwPoints", "the farmer throws without aiming", "lists no spot");
    currentThrowPoint = nullptr;
    return;
  }
  // The upper bound is the list's size, so the index relies on Range leaving that bound out.
  currentThrowPoint = throwPoints[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(throwPoints.size())))];
}

// Looks the body up anew for each use and reports what is missing, so callers need only test for
// null. A stick without a body can still be parented to the head or the hand.
host::Body3D* ParkStick::StickBody() {
  host::SceneObject* stick = stickThatFly.get();
  if (!stick) {
    Missing("stickThatFly", "there is no stick to carry or throw");
    return nullptr;
  }
  auto* body = stick->GetComponent<host::Body3D>();
  if (!body) Missing("stickThatFly", "the stick is carried but never flies", "has no Body3D");
  return body;
}

void ParkStick::SetTriggerOn(bool on) {
  host::SceneObject* holder = stickTrigger2D.get();
  auto* collider = holder ? holder->GetComponent<host::Collider2D>() : nullptr;
  if (collider) collider->SetEnabled(on);
  else Missing("stickTrigger2D", "the stick cannot be switched off while it is held", "has no Collider2D");
}

// Leaves the parent first and then hands the stick to the physics, so that the body does not start
// moving while it still hangs on a head or hand.
void ParkStick::LetGo() {
  if (host::SceneObject* stick = stickThatFly.get()) stick->transform().SetParent(nullptr, true);
  if (host::Body3D* body = StickBody()) body->SetKinematic(false);
}

// The three tests are independent: one contact can match more than one of them, and they run in
// this order.
void ParkStick::OnTriggerBegin(host::Collider2D& other) {
  host::SceneObject& o = other.object();
  if (o.CompareTag("player")) CarryOnDogHead();
  if (&o == farmerTrigger.get()) HandOver();
  if (o.name == "firestarter") PlaySmoke();
}

void ParkStick::CarryOnDogHead() {
  host::SceneObject* stick = stickThatFly.get();
  host::SceneObject* head = DogHead.get();
  if (!head) {
    Missing("DogHead", "the dog cannot carry the stick");
    return;
  }
  // Kinematic before it is placed, so gravity and leftover speed do not pull the stick off the
  // head.
  if (host::Body3D* body = StickBody()) body->SetKinematic(true);
  if (!stick) return;
  host::Transform& t = stick->transform();
  host::Transform& h = head->transform();
  t.SetPosition(h.position());
  // Across the mouth: a quarter turn about the head's own left axis.
  t.SetLocalRotation(h.rotation() * host::Quat::AxisAngle({-1, 0, 0}, 90));
  t.SetParent(&h, true);
}

// With `maxThrowCount` 3, the first hand-over only drops the stick and shows the remark, and
// FarmerThrow then makes throw 1. The next two hand-overs find `throwCount` at 1 and 2 and start
// throws 2 and 3 at random spots. The one after finds 3, aims at `FinalThrow` and invokes
// OnComplete. The aim has to be chosen before FarmerThrow, because without a clip the stick flies
// within that call.
void ParkStick::HandOver() {
  StartRoutine(FillStickSkale());
  if (firstTime) {
    // Off until FarmerThrow's release delay has passed, so the dropped stick cannot be picked up
    // while the remark is showing.
    SetTriggerOn(false);
    LetGo();
    firstTime = false;
    if (host::SceneObject* remark = NotSureCanDoFar.get()) {
      remark->SetActive(true);
    } else {
      // Nothing would be there to dismiss and start the game: the farmer throws at once.
      Missing("NotSureCanDoFar", "the farmer throws without his remark");
      FarmerThrow();
    }
    return;
  }
  if (throwCount < maxThrowCount) {
    RollTrhowPoint();
  } else {
    currentThrowPoint = FinalThrow;
    if (!FinalThrow) Missing("FinalThrow", "the last throw goes without aiming");
    OnComplete.Invoke();
  }
  FarmerThrow();
}

void ParkStick::PlaySmoke() {
  host::SceneObject* holder = smoke.get();
  auto* effect = holder ? holder->GetComponentInChildren<host::ParticleEffect>(true) : nullptr;
  if (effect) effect->Play(true);
  else Missing("smoke", "the fire starter gives no smoke", holder ? "has no ParticleEffect" : "is not set");
}

void ParkStick::FarmerThrow() {
  // While the remark is visible the call does nothing, so the scene has to hide it before calling
  // here.
  if (host::SceneObject* remark = NotSureCanDoFar.get(); remark && remark->activeSelf()) return;
  SetTriggerOn(false);
  LetGo();
  host::Animator* anim = FarmerAnim.get();
  if (anim) anim->SetTrigger("throw");
  // Counted at the start of the throw, not at the release, so the clip's calls do not change the
  // count.
  throwCount += 1;
  if (!anim || !anim->GetController()) {
    // No throw clip would call back: the stick goes from where it is, so the game goes on.
    Missing("FarmerAnim", "the stick is thrown without the farmer's throw", anim ? "plays no controller" : "is not set");
    PickUpStick();
    ThrowStickAway();
  }
}

// Holds the body still and hangs the stick on the hand, which then moves it along with the clip.
// Without a hand the stick stays frozen in place until ThrowStickAway releases it.
void ParkStick::PickUpStick() {
  if (host::Body3D* body = StickBody()) body->SetKinematic(true);
  host::SceneObject* stick = stickThatFly.get();
  host::SceneObject* hand = FarmersHand.get();
  if (!hand) Missing("FarmersHand", "the stick waits where it is for the throw");
  else if (stick) stick->transform().SetParent(&hand->transform(), true);
}

void ParkStick::ThrowStickAway() {
  // Has to come before the impulses, since a kinematic body does not respond to forces.
  LetGo();
  host::Body3D* body = StickBody();
  if (body) {
    // At the default `force` of 10 both ends of the range are equal, so the strength is 10; a
    // larger `force` makes it vary.
    float strength = host::Random::Range(kLeastStrength, force);
    // Stays zero without a target, which leaves just the random spread and the lift to move the
    // stick.
    host::Vec3 aim{};
    if (host::SceneObject* target = currentThrowPoint.get())
      aim = (target->transform().position() - stickThatFly->transform().position()).Normalized();
    host::Vec2 spread = host::Random::InsideUnitCircle() * forceRandomRadius;
    // An aim of (0.6, 0.8), strength 10 and spread (1, -1) give an impulse of (7, 7, 0). The aim's
    // z is dropped, so the height comes from the lift alone.
    body->AddImpulse({aim.x * strength + spread.x, aim.y * strength + spread.y, 0});
    body->AddImpulse({0, 0, -kLift});
    body->AddTorqueImpulse(host::Random::InsideUnitSphere() * kSpin);
  }
  // Started even when there is no body, or the trigger would stay off and the dog could never
  // fetch again.
  StartRoutine(Set2DTriggerActiveInSeconds(kPickUpDelay));
}

host::Routine ParkStick::Set2DTriggerActiveInSeconds(float seconds) {
  co_await host::Wait(seconds);
  SetTriggerOn(true);
}

host::Routine ParkStick::FillStickSkale() {
  // Taken now, before FarmerThrow counts the throw it starts: the fetches brought back. Never
  // more than asked for: the last throw is brought back too, and "4/3" reads as a fault.
  if (host::Text* text = howMuchLeftText.get())
    text->SetText(std::to_string(std::min(throwCount, maxThrowCount)) + "/" + std::to_string(maxThrowCount));
  // The zero case avoids a division by zero and leaves the bar empty.
  float target = maxThrowCount == 0 ? 0.0f : host::Clamp01(static_cast<float>(throwCount) / maxThrowCount);
  for (int i = 0; i < kFillFrames; ++i) {
    // Each frame covers a tenth of the remaining way: from 0 toward 0.5 the bar goes to 0.05, then
    // 0.095. After 200 frames the remainder is too small to see. The pace follows the frame rate,
    // not the clock.
    if (host::Image* bar = fillableScale.get()) bar->SetFillAmount(host::Lerp(bar->fillAmount, target, 0.1f));
    co_await host::NextFrame();
  }
}

}  // namespace game
