/*
 * Drives the dog from its input and shows the steering aids. OnCreate finds and hides the
 * joystick; OnStart switches to joystick mode and looks up the manager and body that the physics
 * step needs. OnFrame handles the arrow, the heading and the animator's speed, while OnPhysicsStep
 * writes the velocity: from the joystick's direction, or in tap mode from Destination, which
 * OnFrame moves to a held pointer. Both take steering only while the manager's LockPlayer is true.
 */
#include "game/actors/good_boy.h"

#include <algorithm>
#include <cmath>

#include "game/actors/floating_joystick.h"
#include "game/level/game_manager.h"
#include "game/progress/update_current_scene_name.h"
#include "game/story/loaclized_dog_barkings.h"
#include "host/anim/animator.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/physics_queries.h"
#include "host/render/camera.h"
#include "host/render/line_renderer.h"
#include "host/ui/event_system.h"

namespace game {

void GoodBoy::Describe(host::FieldVisitor& v) {
  v.Field("MaxSpeed", MaxSpeed, host::Min{0});
  v.Field("approachAssist", approachAssist);
  v.Field("approachRadius", approachRadius, host::Min{0});
  v.Field("approachSpeed", approachSpeed, host::Min{0});
  v.Field("approachRunAfter", approachRunAfter, host::Min{0});
  v.Field("DialogueBox", DialogueBox);
  v.Field("ArrowPointer", ArrowPointer);
  v.Field("DottedLine", DottedLine);
  v.Field("dottedLineOffset", dottedLineOffset);
  v.Field("DestinationIcon", DestinationIcon);
  v.Field("ObstacleFinder", ObstacleFinder);
  v.Field("ObstaclesLayerMask", ObstaclesLayerMask);
  v.Field("path", path);
  v.Method("Select", this, &GoodBoy::Select);
  v.Method("Deselect", this, &GoodBoy::Deselect);
}

// The dog steers with the joystick named "Floating Joystick" and answers to the level manager on
// the main camera; it looks for no substitutes, so the scene must hold both.
void GoodBoy::Validate(host::ContentRules& rules) {
  host::SceneObject* j = rules.FindObject("Floating Joystick");
  if (!j) rules.Problem("", "the scene has no object named \"Floating Joystick\" (the dog's joystick)");
  else if (!j->GetComponent<FloatingJoystick>()) rules.Problem("", "\"Floating Joystick\" has no FloatingJoystick");
  host::Camera* main = nullptr;
  // A camera tagged "MainCamera" replaces an untagged one found earlier and then stays; with none
  // tagged, the first one found is checked.
  for (host::SceneObject* root : rules.Roots())
    for (host::Camera* c : root->GetComponentsInChildren<host::Camera>(true))
      if (!main || (c->object().CompareTag("MainCamera") && !main->object().CompareTag("MainCamera"))) main = c;
  if (!main || !main->object().GetComponent<GameManager>())
    rules.Problem("", "the main camera's object has no GameManager");
  if (!DottedLine || !DottedLine->GetComponentInChildren<host::LineRenderer>(true))
    rules.Problem("DottedLine", "must be an object with a LineRenderer on it or under it (the dog's heading line)");
}

void GoodBoy::OnCreate() {
  host::SceneObject* j = host().scene().Find("Floating Joystick");
  if (!j) {
    Problem("the scene has no object named \"Floating Joystick\"");
    return;
  }
  joy = j->GetComponent<FloatingJoystick>();
  if (!joy) Problem("\"Floating Joystick\" has no FloatingJoystick");
  // Hidden until the dog is selected; if Select has already run by OnStart, the joystick is shown
  // there.
  j->SetActive(false);
}

void GoodBoy::OnStart() {
  RecordCurrentScene(host());
  eventSys = host().scene().Find("EventSystem");
  UseJoystick = true;
  if (selected_)
    if (FloatingJoystick* j = joy.get()) j->object().SetActive(true);
  ActualGameManager = nullptr;
  if (host::Camera* cam = host::Camera::main()) ActualGameManager = cam->object().GetComponent<GameManager>();
  if (!ActualGameManager)
    Problem("the main camera's object has no GameManager");
  myBody = object().GetComponent<host::Body2D>();
  // Gives tap mode a distance of 0 to begin with; the field's initial value would send the dog to
  // the world's origin.
  Destination = transform().position();
  DottedLineRenderer = DottedLine ? DottedLine->GetComponentInChildren<host::LineRenderer>(true) : nullptr;
}

// Found once: the dog's controller is looked up every step and every frame.
host::Animator* GoodBoy::Anim() {
  if (!animator_) animator_ = object().GetComponentInChildren<host::Animator>();
  return animator_.get();
}

// Without an event system nothing counts as UI, and the press is taken as one on the world.
bool GoodBoy::IsPointerOverUIObject() {
  auto* events = host().scene().FindFirst<host::EventSystem>();
  return events && events->IsPointerOverUiObject(host::Input::PointerPosition());
}

void GoodBoy::OnFrame() {
  GameManager* gm = ActualGameManager.get();
  // In joystick mode only a press that the joystick took steers: one held on the pause screen
  // or above the joystick's area shows no arrow.
  FloatingJoystick* j = joy.get();
  bool steering = !UseJoystick || (j && j->IsHeld() && j->object().activeInHierarchy());
  if (gm && gm->LockPlayer && host::Input::PointerHeld() && steering) {
    if (host::SceneObject* arrow = ArrowPointer.get()) arrow->SetActive(true);
    if (!UseJoystick && !IsPointerOverUIObject()) SetDestinationFromCameraView();
  }
  RotateTowardsSpeed();
  if (auto* anim = Anim())
    anim->SetFloat("velocity", myBody ? myBody->velocity().Length() : 0.0f);
}

// At a speed of 1 or less the last heading is kept, as the direction of a nearly still body means
// little. Angle 0 faces along +x: a velocity of (0, 2) gives 90 degrees.
void GoodBoy::RotateTowardsSpeed() {
  if (!myBody) return;
  host::Vec2 v = myBody->velocity();
  if (v.Length() <= 1) return;
  float a = std::atan2(v.y, v.x) * host::kRadToDeg;
  host::Vec3 e = transform().eulerAngles();
  transform().SetEulerAngles({e.x, e.y, a});
  if (host::SceneObject* arrow = ArrowPointer.get()) arrow->transform().SetEulerAngles({e.x, e.y, a});
}

void GoodBoy::SetDestinationFromCameraView() {
  if (host::SceneObject* arrow = ArrowPointer.get()) arrow->SetActive(true);
  if (host::SceneObject* icon = DestinationIcon.get()) icon->SetActive(true);
  Destination = GameManager::PointerWorldPoint();
  if (host::SceneObject* icon = DestinationIcon.get()) icon->transform().SetPosition(Destination);
}

// With MaxSpeed 8 the dog aims for 8 beyond 4 units, for 5 between 1 and 4, and for 0 from 1
// inwards, so it slows before it arrives. The caller eases towards this value.
host::Vec2 GoodBoy::SpeedByDistanceToDestination() {
  host::Vec3 d = Destination - transform().position();
  host::Vec3 n = d.Normalized();
  float len = d.Length();
  if (len > 4) return (n * MaxSpeed).xy();
  if (len > 1) return (n * MaxSpeed / 1.6f).xy();
  return {};
}

void GoodBoy::SetLine(host::Vec3 a, host::Vec3 b) {
  if (host::LineRenderer* line = DottedLineRenderer.get()) line->SetPositions({a, b});
}

void GoodBoy::DrawUiElements() {
  host::Vec3 pos = transform().position();
  host::Vec3 n = (Destination - pos).Normalized();
  host::Vec3 start = pos + n * 0.6f;
  // The line starts 0.6 from the dog, and 1.9 more makes the arrow's full reach of 2.5. A
  // destination 5 away puts the tip at 2.5; one 2 away leaves 1.4, so the tip sits on the
  // destination instead of past it.
  host::Vec3 tip = host::Distance(start, Destination) >= 1.9f ? pos + n * 2.5f : Destination;
  if (host::SceneObject* arrow = ArrowPointer.get()) arrow->transform().SetPosition(tip);
  SetLine(start, tip);
}

void GoodBoy::DeactivateUiElements() {
  if (host::SceneObject* arrow = ArrowPointer.get()) arrow->SetActive(false);
  if (host::SceneObject* icon = DestinationIcon.get()) icon->SetActive(false);
  SetLine({}, {});
  // Ends a tap-mode walk: the next step measures a distance of 0 and does not steer.
  Destination = transform().position();
}

// Adds up the bodies on the dog's own object and on those above it, so a moving parent contributes
// to the dog's velocity. Objects tagged "player" are skipped; a dog object without that tag would
// feed its own velocity back into itself.
host::Vec2 GoodBoy::CarrierVelocity() const {
  host::Vec2 sum{};
  for (host::SceneObject* o = &object(); o; o = o->parentObject()) {
    if (o->CompareTag("player")) continue;
    for (host::Body2D* b : o->GetComponents<host::Body2D>()) sum += b->velocity();
  }
  return sum;
}

// Call it once per physics step, since it also counts the rim time. With a radius of 3.5, a share
// of 0.45 and the nearest sheep at 1.75, t and eased are both 0.5 and the result is 0.725; with no
// sheep inside the radius it is 1.
float GoodBoy::ApproachScale(host::Vec2 d, float dt) {
  constexpr float kRim = 0.95f;
  // One step below the rim restarts the count, so a run ends as soon as the stick is eased back.
  rimHeld_ = d.Length() >= kRim ? rimHeld_ + dt : 0.0f;
  if (!approachAssist || approachRadius <= 0 || rimHeld_ > approachRunAfter) return 1;
  const host::Vec2 at = transform().position().xy();
  float nearest = approachRadius;
  for (host::SceneObject* s : host().scene().FindWithTag("sheep"))
    nearest = std::min(nearest, (s->transform().position().xy() - at).Length());
  float t = nearest / approachRadius;
  float eased = t * t * (3 - 2 * t);
  return approachSpeed + (1 - approachSpeed) * eased;
}

void GoodBoy::OnPhysicsStep() {
  bool nearWall = false;
  if (host::SceneObject* probe = ObstacleFinder.get())
    nearWall = host::Physics2D::OverlapCircle(probe->transform().position().xy(), 0.1f, ObstaclesLayerMask.value) != nullptr;
  // Set ahead of the early return below, so the animator hears of a wall even while steering is
  // off.
  if (auto* anim = Anim()) anim->SetBool("nearWall", nearWall);

  GameManager* gm = ActualGameManager.get();
  if (!gm || !gm->LockPlayer || !myBody) return;
  host::Vec3 pos = transform().position();
  host::Vec3 toViewer{0, 0, -dottedLineOffset};
  if (UseJoystick) {
    host::Vec2 d = joy ? joy->Direction() : host::Vec2{};
    // The easing below stays as it is; the assist only lowers the speed it eases to.
    host::Vec2 target = d * (MaxSpeed * ApproachScale(d, host().clock().fixedDeltaTime));
    host::Vec3 ahead = pos + host::Vec3{d.x, d.y, 0} * 2.5f;
    // Each step closes 30% of the gap: from rest towards 10, with no carrier, the speed is 3, then
    // 5.1. The carrier's velocity joins after the easing and is not scaled by it.
    myBody->SetVelocity(host::Lerp(myBody->velocity(), target, 0.3f) + CarrierVelocity());
    if (host::SceneObject* arrow = ArrowPointer.get()) arrow->transform().SetPosition(ahead + toViewer);
    SetLine(pos + host::Vec3{d.x, d.y, 0} * 0.3f + toViewer, ahead + toViewer);
    // Has to follow SetLine, because it clears the line that was just drawn.
    if (target.Length() < 1) DeactivateUiElements();
    // Keys and the stick hold no pointer, so the arrow that a held finger shows is shown here.
    else if (joy && joy->keysSteering)
      if (host::SceneObject* arrow = ArrowPointer.get()) arrow->SetActive(true);
    return;
  }
  if (host::Distance(pos, Destination) < 1) {
    DeactivateUiElements();
  } else {
    myBody->SetVelocity(host::Lerp(myBody->velocity(), SpeedByDistanceToDestination(), 0.3f));
    DrawUiElements();
  }
}

void GoodBoy::Select() {
  selected_ = true;
  if (UseJoystick)
    if (FloatingJoystick* j = joy.get()) j->object().SetActive(true);
  OnSelected.Invoke();
  if (host::SceneObject* box = DialogueBox.get()) {
    if (auto* barks = box->GetComponent<LoaclizedDogBarkings>()) barks->Refresh();
    box->SetActive(true);
  }
}

// The movement code does not ask selected_, and tap mode keeps its Destination here, so a walk
// already begun in that mode goes on.
void GoodBoy::Deselect() {
  host::Log::Info("Deselect");
  selected_ = false;
  if (UseJoystick) {
    if (FloatingJoystick* j = joy.get()) j->object().SetActive(false);
    DeactivateUiElements();
  }
  OnDeselected.Invoke();
}

}  // namespace game
