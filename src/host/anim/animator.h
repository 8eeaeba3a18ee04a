#pragma once
// An animation controller on a scene object: its parameters, and the controller asset it plays.
//
// Parameters are set by code (SetTrigger, SetBool, SetInteger, SetFloat) and read by the
// controller's transitions. A fired trigger stays set until something consumes it: the
// transition that uses it, or ConsumeTrigger. Without a controller (none named, or the file
// cannot be loaded) the animator only keeps its parameters.
//
// Once a frame, after OnFrame and the routines waiting for a frame (the animation pass of
// AnimationSystem), an enabled animator on an active object: enters its default state the first
// time; takes at most one transition whose conditions hold (from "any" state first, then from
// the current one, in file order); advances the state's play time by the frame time times the
// state's speed; writes the clip's tracks at that time; and then makes the calls of the events
// passed, each once per pass through the clip.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/anim/animation_controller.h"
#include "host/core/component.h"

namespace host {

class Animator : public Component {
  HOST_COMPONENT(Animator)
 public:
  void SetTrigger(std::string_view name) { Slot(triggers_, name) = true; }
  void ResetTrigger(std::string_view name) { Slot(triggers_, name) = false; }
  bool IsTriggerSet(std::string_view name) const { return Find(triggers_, name, false); }
  // True once per firing.
  bool ConsumeTrigger(std::string_view name) {
    bool* set = Existing(triggers_, name);
    if (!set || !*set) return false;
    *set = false;
    return true;
  }
  void SetBool(std::string_view name, bool v) { Slot(bools_, name) = v; }
  bool GetBool(std::string_view name) const { return Find(bools_, name, false); }
  void SetInteger(std::string_view name, int v) { Slot(ints_, name) = v; }
  int GetInteger(std::string_view name) const { return Find(ints_, name, 0); }
  void SetFloat(std::string_view name, float v) { Slot(floats_, name) = v; }
  float GetFloat(std::string_view name) const { return Find(floats_, name, 0.0f); }

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The controller file, a path under the content folder ("anim/farmer.controller.json");
  // empty for an animator that only keeps parameters.
  std::string controller;
  // Plays on real time, so that it moves while the game is paused.
  bool unscaledTime = false;

  // Plays a controller built in code (tests, tools), or none; starts at its default state.
  // Declared parameters that have no value yet take their defaults.
  void SetController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* GetController() const { return controller_.get(); }

  // The state playing, or empty before the first pass and without a controller.
  std::string_view currentState() const;
  bool IsInState(std::string_view name) const { return state_ >= 0 && currentState() == name; }
  // Play time in passes through the state's clip (1.5 = half way through the second pass).
  float normalizedTime() const;
  // Goes to a state at once, at its start; false when the controller has no such state.
  bool Play(std::string_view state);

  // One animation pass of `dt` seconds (AnimationSystem calls it once a frame).
  void Advance(float dt);

 private:
  template <class T>
  using Params = std::vector<std::pair<std::string, T>>;

  void SetTriggerByName(const std::string& name) { SetTrigger(name); }
  void PlayByName(const std::string& name) { Play(name); }
  void LoadNamedController();
  void Enter(int state);
  bool Holds(const TransitionCondition& c) const;
  bool TryTransition();
  SceneObject* Target(const std::string& path, const AnimationClip& clip);
  void WriteTracks(const AnimationClip& clip, float time, const AnimationClip* fading, float fadingTime, float w);
  void FireEvents(const std::shared_ptr<const AnimationClip>& clip, double from, double to);

  // The value stored under `name` in `params` (const or not), or none.
  template <class P>
  static auto Existing(P& params, std::string_view name) -> decltype(&params.front().second) {
    for (auto& entry : params)
      if (entry.first == name) return &entry.second;
    return nullptr;
  }
  template <class T>
  static T& Slot(Params<T>& params, std::string_view name) {
    if (T* v = Existing(params, name)) return *v;
    return params.emplace_back(std::string(name), T{}).second;
  }
  // Code that set a parameter before the controller came keeps its value.
  template <class T>
  static void Default(Params<T>& params, const std::string& name, T v) {
    if (!Existing(params, name)) params.emplace_back(name, v);
  }
  template <class T>
  static T Find(const Params<T>& params, std::string_view name, T fallback) {
    const T* v = Existing(params, name);
    return v ? *v : fallback;
  }
  // A controller has a handful of parameters, set and read every frame: a short list searched
  // in place beats a tree of strings.
  Params<bool> triggers_;
  Params<bool> bools_;
  Params<int> ints_;
  Params<float> floats_;

  std::shared_ptr<const AnimatorController> controller_;
  std::string loadedName_;  // the `controller` path that controller_ came from (or failed for)
  int state_ = -1;          // none: the default state is entered on the next pass
  double playTime_ = 0;     // seconds into the state, times its speed
  bool fresh_ = false;      // the state has had no pass yet (its events at 0 are still due)
  // The state being left during a transition's blend: its clip still plays, fading out.
  int fadeFrom_ = -1;
  double fadeFromTime_ = 0;
  float fadeElapsed_ = 0, fadeLength_ = 0;
  // What was already said in the log, so that a looping clip does not repeat it every pass.
  std::vector<std::string> reported_;
};

}  // namespace host
