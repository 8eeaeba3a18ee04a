#pragma once
// The farmer at the field's edge: idles through a few poses while the level is played and,
// once it is won, throws the reward bones to the dog one after another.
//
// The throw is the animation's: ThrowBones only fires "throw" on the farmer's animator, and
// the throw clip calls ThrowBone at the moment of release, so each "throw" yields one bone.
// A bone whose call has not come once the throw clip is over goes anyway, with one line, so
// the level still ends and pays.
#include <vector>

#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"

namespace host {
class Animator;
}

namespace game {

// The idle poses, as the animator's integer parameter "state" takes them.
enum class CurrentState { Standing = 0, Standing2 = 1, Wawing = 2, Pointing = 3 };

class Farmer : public host::Component {
  HOST_COMPONENT(Farmer)
 public:
  // A template with a Bone, a 2D trigger and, on itself or a descendant, a Body3D.
  host::TemplateRef Bone;
  host::Ref<host::SceneObject> ThrowPoint;
  float forceRandomRadius = 3;
  float force = 10;
  // CurrentState values to pick the idle poses from.
  std::vector<int> state;
  host::Ref<host::SceneObject> BoneSpawner;

  void Describe(host::FieldVisitor& v) override;
  std::vector<std::string> AnimationEventsNeeded() const override { return {"ThrowBone"}; }
  void OnStart() override;

  host::Routine ThrowBones(int count);
  void PraiseDogOnWin(int rewardCount) { StartRoutine(ThrowBones(rewardCount)); }
  // Creates one bone at the spawner and sends it flying, spinning, toward the throw point.
  void ThrowBone();
  host::Routine PassiveChangeState();

 private:
  // Throws the bone itself when fewer than `expected` bones have gone `seconds` after the
  // expected-th "throw".
  host::Routine MakeSureItGoes(int expected, float seconds);
  host::Animator* Anim() const;
  int asked_ = 0;   // throws fired on the animator
  int thrown_ = 0;  // bones that went
};

}  // namespace game
