#pragma once
// How an animal shows its animation controller's state: it bobs while it walks (the
// "velocity" float), and a trigger (a sheep's "food", the marker's "selection") swaps in a
// second picture or a pulse for a moment. Sits on the child that carries the sprite, so that
// scaling the picture never scales the body's colliders.
#include <string>

#include "host/core/component.h"
#include "host/core/ref.h"

namespace host {
class Animator;
class SpriteRenderer;
}  // namespace host

namespace game {

class AnimatedLook : public host::Component {
  HOST_COMPONENT(AnimatedLook)
 public:
  std::string velocityParameter = "velocity";
  float walkSpeed = 0.3f;       // above this the walk shows
  float bobAmount = 0.06f;      // fraction of the size
  float bobRate = 9;            // bobs per second at speed 1
  std::string momentTrigger;    // e.g. "food"
  std::string momentSprite;     // picture shown during the moment (empty: keep)
  float momentSeconds = 2.5f;
  float momentPulse = 0;        // extra scale at the moment's start, easing out

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  host::Animator* Controller() const;
  mutable host::Ref<host::Animator> controller_;  // found once, not searched every frame
  host::Ref<host::SpriteRenderer> sprite_;
  host::Vec3 baseScale_{1, 1, 1};
  std::string baseSprite_;
  float phase_ = 0;
  float momentLeft_ = 0;
  bool momentShown_ = false;  // the moment's picture is up
};

}  // namespace game
