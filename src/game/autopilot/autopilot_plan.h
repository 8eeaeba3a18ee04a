#pragma once
// A designer's plan for the autopilot, for levels the corral play alone cannot win: go to the
// button, wait for the raft, herd the flock aboard, then the ordinary corral play. Each step is
// a `PlanStep` on an object of its own, listed in `steps` in the order they are played.
#include <vector>

#include "host/core/component.h"
#include "host/core/ref.h"

namespace game {

class PlanStep : public host::Component {
  HOST_COMPONENT(PlanStep)
 public:
  enum class Kind { GoTo, Wait, Herd, Corral, Tap };
  enum class Until { Active, Inactive, Near, Seconds };

  Kind kind = Kind::GoTo;
  host::Ref<host::SceneObject> target;
  host::Ref<host::SceneObject> place;
  Until until = Until::Active;
  float radius = 1;
  int count = 0;        // Herd: sheep that must be in the area (0: all of them)
  float seconds = 0;    // Wait "Seconds"
  float timeout = 0;    // the step is over after this long in any case (0: never)
  int next = -1;        // the step after this one (-1: the following)

  static const char* KindName(Kind k);

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
};

class AutopilotPlan : public host::Component {
  HOST_COMPONENT(AutopilotPlan)
 public:
  std::vector<host::Ref<host::SceneObject>> steps;

  // The step on entry i of `steps`, or none (a slot without an object or a step).
  PlanStep* Step(int i) const;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
};

}  // namespace game
