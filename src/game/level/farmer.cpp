#include "game/level/farmer.h"

#include <algorithm>
#include <cstdio>

#include "game/level/game_manager.h"
#include "host/anim/animation_controller.h"
#include "host/anim/animator.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/transform.h"
#include "host/physics3d/body3d.h"

namespace game {

namespace {

// Size of the random spin given to every bone.
constexpr float kSpin = 180;

// How long after a "throw" its release may come: the longest clip a state entered on "throw"
// plays, and a little more for the frame the trigger waits for.
float ReleaseDeadline(const host::AnimatorController& c) {
  float longest = 0;
  for (const host::ControllerTransition& t : c.transitions)
    for (const host::TransitionCondition& cond : t.conditions)
      if (cond.parameter == "throw" && t.to >= 0 && t.to < static_cast<int>(c.states.size()))
        if (const auto& clip = c.states[static_cast<std::size_t>(t.to)].clip)
          longest = std::max(longest, clip->length / std::max(c.states[static_cast<std::size_t>(t.to)].speed, 0.01f));
  return (longest > 0 ? longest : 1.0f) + 0.25f;
}

}  // namespace

void Farmer::Describe(host::FieldVisitor& v) {
  v.Field("Bone", Bone, host::Required{});
  v.Field("ThrowPoint", ThrowPoint, host::Required{});
  v.Field("forceRandomRadius", forceRandomRadius);
  v.Field("force", force);
  v.Field("state", state);
  v.Field("BoneSpawner", BoneSpawner, host::Required{});
  v.Method("ThrowBone", this, &Farmer::ThrowBone);
  v.Method("PraiseDogOnWin", this, &Farmer::PraiseDogOnWin);
}


host::Animator* Farmer::Anim() const { return object().GetComponent<host::Animator>(); }

void Farmer::OnStart() {
  for (std::size_t i = 0; i < state.size(); ++i)
    if (state[i] < static_cast<int>(CurrentState::Standing) || state[i] > static_cast<int>(CurrentState::Pointing))
      Problem("state[" + std::to_string(i) + "] is " + std::to_string(state[i]) +
                       ", not a pose (0 to 3); he just stands for it");
  StartRoutine(PassiveChangeState());
}

host::Routine Farmer::PassiveChangeState() {
  if (state.empty()) {
    Problem("state lists no idle pose; he keeps the one he has");
    co_return;
  }
  for (;;) {
    int pose = state[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(state.size())))];
    co_await host::Wait(static_cast<float>(host::Random::Range(10, 20)));
    if (host::Animator* anim = Anim()) anim->SetInteger("state", pose);
  }
}

host::Routine Farmer::ThrowBones(int count) {
  for (int i = 0; i < count; ++i) {
    co_await host::Wait(host::Random::Range(0.5f, 1.5f));
    host::Animator* anim = Anim();
    if (anim) anim->SetTrigger("throw");
    if (anim && anim->GetController()) StartRoutine(MakeSureItGoes(++asked_, ReleaseDeadline(*anim->GetController())));
    if (!anim || !anim->GetController()) {
      // No throw clip would call back at the release: the bone goes at once, so the level
      // still ends and pays.
      if (i == 0) Problem("no animation controller plays the throw; the bones go without it");
      ThrowBone();
    }
  }
}

host::Routine Farmer::MakeSureItGoes(int expected, float seconds) {
  co_await host::Wait(seconds);
  if (thrown_ >= expected) co_return;
  char within[32];
  std::snprintf(within, sizeof within, "%.2f", seconds);
  // Said once: the problem helper logs each distinct problem once.
  Problem(std::string("the throw clip did not call ThrowBone within ") + within + " s; the bone goes without it");
  ThrowBone();
}

void Farmer::ThrowBone() {
  ++thrown_;
  host::SceneObject* spawner = BoneSpawner.get();
  host::SceneObject* copy = nullptr;
  if (!Bone.IsSet()) Problem("Bone is not set");
  else if (!spawner) Problem("BoneSpawner is not set");
  else copy = host::Instantiate(Bone, spawner->transform().position(), spawner->transform().rotation());
  if (!copy) {
    // A bone that cannot be made goes straight to the dog: the level must still end and pay.
    if (GameManager* gm = GameManager::instance.get()) gm->RewardClaimed();
    return;
  }
  auto* body = copy->GetComponentInChildren<host::Body3D>(true);
  if (!body) {
    Problem("the Bone template has no Body3D; the bone lies where it was made");
    return;
  }
  host::Vec3 from = spawner->transform().position();
  host::Vec3 aim{};
  if (host::SceneObject* target = ThrowPoint.get()) {
    // Normalised in 3D, then flattened: a throw point above or below the hand shortens the throw.
    host::Vec3 d = (target->transform().position() - from).Normalized();
    aim = {d.x * force, d.y * force, 0};
  } else {
    Problem("ThrowPoint is not set; the bone only gets the random part");
  }
  host::Vec2 spread = host::Random::InsideUnitCircle() * forceRandomRadius;
  body->AddImpulse({aim.x + spread.x, aim.y + spread.y, 0});
  body->AddTorqueImpulse(host::Random::InsideUnitSphere() * kSpin);
}

}  // namespace game
