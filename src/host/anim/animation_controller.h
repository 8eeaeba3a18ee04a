#pragma once
// A controller: named parameters, states that each play a clip, a default state and the
// transitions between states on parameter conditions. Plain data, loaded once per run and
// shared (see docs/animation.md for the file format).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/animation_clip.h"

namespace host {

enum class ParameterKind { Trigger, Bool, Int, Float };

struct ControllerParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Float;
  float defaultValue = 0;  // a flag as 0 or 1
};

enum class ConditionMode { Trigger, True, False, Equals, NotEquals, Greater, Less };

struct TransitionCondition {
  std::string parameter;
  ParameterKind kind = ParameterKind::Trigger;  // the declared parameter's kind
  ConditionMode mode = ConditionMode::Trigger;
  float value = 0;
};

struct ControllerState {
  std::string name;
  std::string clipFile;                        // empty: the state plays nothing
  std::shared_ptr<const AnimationClip> clip;   // none when empty or not loadable
  float speed = 1;
};

struct ControllerTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<TransitionCondition> conditions;  // all must hold
  // Not before this many passes through the state's clip (0.5 = half way through the first).
  std::optional<float> exitTime;
  // Seconds over which the new state's numbers blend in from the old state's (0: at once).
  float duration = 0;
};

struct AnimatorController {
  std::string file;  // path under the content folder, for messages
  std::vector<ControllerParameter> parameters;
  std::vector<ControllerState> states;
  int defaultState = 0;
  std::vector<ControllerTransition> transitions;  // tried in order, "any" ones first

  int FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return static_cast<int>(i);
    return -1;
  }
  const ControllerParameter* FindParameter(std::string_view name) const {
    for (auto& p : parameters)
      if (p.name == name) return &p;
    return nullptr;
  }
};

}  // namespace host
