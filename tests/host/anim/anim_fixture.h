/*
 * Prepares a small scene for animator tests: an actor with a child named "Arm", and a host that
 * advances them. The free functions assemble a controller in memory, without files: clips get
 * tracks and events, states get clips, then parameters and links are added. Play hands the
 * finished controller to the animator, Run plays it, and calls reports how many events arrived.
 */
#pragma once
// A host with the animation pass, an object with an animator and a Recorder (whose "Bump"
// method counts event calls), and helpers that build controllers and clips in code.
#include <memory>
#include <string>

#include "host/anim/animation_system.h"
#include "host/anim/animator.h"
#include "host/setup/host_types.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "support/recorder.h"

namespace anim_test {

struct AnimStage {
  AnimStage() {
    host::RegisterHostTypes();
    testing_support::RegisterTestComponents();
    host::Log::Clear();
    host.AddSystem(std::make_unique<host::AnimationSystem>());
    actor = host.scene().CreateObject("Actor", nullptr, false);
    animator = actor->AddComponent<host::Animator>();
    recorder = actor->AddComponent<testing_support::Recorder>();
    child = host.scene().CreateObject("Arm", actor, false);
    // The actor enters the scene only after its components and its child exist, so the animator
    // starts with a complete object below it.
    host.scene().BringIn(*actor);
  }
  void Play(std::shared_ptr<host::AnimatorController> c) { animator->SetController(std::move(c)); }
  // Whole frames of `dt` seconds.
  void Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) host.Frame(dt);
  }
  int calls() const { return recorder->number; }

  host::Host host;
  host::SceneObject* actor = nullptr;
  host::SceneObject* child = nullptr;
  host::Animator* animator = nullptr;
  testing_support::Recorder* recorder = nullptr;
};

// The component is always "Recorder"; a test that needs another target overwrites it afterwards.
// Passing another method name gives an event that has nothing to call.
inline host::ClipEvent Bump(float time, std::string method = "Bump") {
  host::ClipEvent e;
  e.time = time;
  e.component = "Recorder";
  e.method = std::move(method);
  return e;
}

inline std::shared_ptr<host::AnimationClip> Clip(float length, bool loop) {
  auto c = std::make_shared<host::AnimationClip>();
  c->file = "clip";
  c->length = length;
  c->loop = loop;
  return c;
}

// Each key carries four numbers, of which `size` says how many count. Shorter lists are filled
// with zeros, so {0.5f} is stored as 0.5, 0, 0, 0. Text values are not set here and have to be
// added to the keys later.
inline host::ClipTrack Track(std::string path, host::ClipProperty p, int size,
                             std::initializer_list<std::pair<float, std::array<float, 4>>> keys) {
  host::ClipTrack t;
  t.path = std::move(path);
  t.property = p;
  t.size = size;
  for (auto& [time, v] : keys) {
    host::ClipKey k;
    k.time = time;
    for (int i = 0; i < 4; ++i) k.v[i] = v[i];
    t.keys.push_back(k);
  }
  return t;
}

// A controller of the named states (each with its clip or none) and no transitions yet.
inline std::shared_ptr<host::AnimatorController> Controller(
    std::initializer_list<std::pair<const char*, std::shared_ptr<host::AnimationClip>>> states) {
  auto c = std::make_shared<host::AnimatorController>();
  c->file = "controller";
  for (auto& [name, clip] : states) {
    host::ControllerState s;
    s.name = name;
    s.clip = clip;
    c->states.push_back(s);
  }
  return c;
}

// The default is a float for every kind, so a bool that starts out true is declared with 1.
inline void Declare(host::AnimatorController& c, std::string name, host::ParameterKind kind, float value = 0) {
  c.parameters.push_back({std::move(name), kind, value});
}

// Both states must already be in the controller, because the names are looked up at once. "any" is
// reserved for a link from every state. Links are kept in the order of the calls, and a blend
// duration is set on the stored transition afterwards.
inline void Link(host::AnimatorController& c, const char* from, const char* to,
                 std::vector<host::TransitionCondition> conditions, std::optional<float> exitTime = {}) {
  host::ControllerTransition t;
  t.from = std::string(from) == "any" ? host::ControllerTransition::kAnyState : c.FindState(from);
  t.to = c.FindState(to);
  t.conditions = std::move(conditions);
  t.exitTime = exitTime;
  c.transitions.push_back(std::move(t));
}

inline host::TransitionCondition When(std::string parameter, host::ParameterKind kind, host::ConditionMode mode,
                                      float value = 0) {
  return {std::move(parameter), kind, mode, value};
}

}  // namespace anim_test
