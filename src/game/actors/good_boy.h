#pragma once
// The player's dog: turns the joystick (or, in tap mode, a held pointer) into its velocity,
// faces its heading, shows its steering aids, and is what selection selects.
#include <vector>

#include "game/level/selectable.h"
#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace host {
class Animator;
class Body2D;
class LineRenderer;
}  // namespace host

namespace game {

class GameManager;
class FloatingJoystick;

class GoodBoy : public host::Component, public ISelectable {
  HOST_COMPONENT(GoodBoy)
 public:
  float MaxSpeed = 0;
  // The approach assist: within approachRadius of the nearest sheep the joystick's top speed
  // eases down to approachSpeed (a share of MaxSpeed), so a full push walks up to the flock
  // instead of running into it. The stick held at its rim for approachRunAfter seconds runs.
  bool approachAssist = false;
  float approachRadius = 3.5f;
  float approachSpeed = 0.45f;
  float approachRunAfter = 0.5f;
  host::Ref<host::Body2D> myBody;
  host::Ref<GameManager> ActualGameManager;
  bool UseJoystick = false;
  host::Ref<FloatingJoystick> joy;
  host::Ref<host::SceneObject> DialogueBox;
  host::Ref<host::SceneObject> ArrowPointer;
  host::Ref<host::SceneObject> DottedLine;
  float dottedLineOffset = 0.3f;
  host::Ref<host::SceneObject> DestinationIcon;
  host::Ref<host::SceneObject> ObstacleFinder;
  host::LayerMask ObstaclesLayerMask;
  host::Vec3 Destination{};
  host::CallbackList OnSelected;
  host::CallbackList OnDeselected;
  std::vector<host::Vec3> path;
  host::Ref<host::LineRenderer> DottedLineRenderer;
  host::Ref<host::SceneObject> eventSys;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Select() override;
  void Deselect() override;
  float GetSize() override { return 0.3f; }

  void RotateTowardsSpeed();
  void SetDestinationFromCameraView();
  host::Vec2 SpeedByDistanceToDestination();
  void DrawUiElements();
  void DeactivateUiElements();
  bool IsPointerOverUIObject();

 private:
  host::Animator* Anim();
  void SetLine(host::Vec3 a, host::Vec3 b);
  host::Vec2 CarrierVelocity() const;
  // The share of MaxSpeed the assist allows for the stick `d` this step (1 without it).
  float ApproachScale(host::Vec2 d, float dt);
  float rimHeld_ = 0;  // seconds the stick has been at its rim
  host::Ref<host::Animator> animator_;
  // Selected and not since deselected: a level manager placed before the dog in its scene
  // selects it before the dog has switched to joystick mode.
  bool selected_ = false;
};

}  // namespace game
