#pragma once
// Plays a designer's plan step by step: it says, each frame, what the autopilot's hands do
// (steer, stand, tap somewhere, or leave the rest of the level to the corral play).
#include <optional>

#include "game/autopilot/autopilot_plan.h"
#include "game/autopilot/level_view.h"
#include "game/autopilot/shepherd_planner.h"
#include "host/core/host.h"
#include "host/core/ref.h"

namespace game {

struct PlanOrder {
  enum class Kind { Steer, Tap, Corral };
  Kind kind = Kind::Steer;
  host::Vec2 stick{};  // Steer: the stick (zero: stand)
  host::Vec2 tapAt{};  // Tap: screen pixels
};

class PlanRunner {
 public:
  explicit PlanRunner(AutopilotPlan& plan) : plan_(&plan) {}

  // What the hands do now; `view` holds the dog and the sheep as they are.
  PlanOrder Next(host::Host& host, const LevelView& view, float dt);
  // The tap asked for has been made: the step is over.
  void Tapped();
  // The index of the step in play (-1 before the first, or once the plan is through).
  int index() const { return index_; }

 private:
  void Begin(host::Host& host, const LevelView& view, int index);
  void Finish(host::Host& host, const LevelView& view);
  bool Over(const PlanStep& step, const LevelView& view) const;

  host::Ref<AutopilotPlan> plan_;
  int index_ = -1;
  bool started_ = false;
  bool through_ = false;
  bool tapped_ = false;
  float elapsed_ = 0;
  ShepherdPlanner planner_;
  LevelView world_;   // the pasture as it was when the step began
  CorralView area_;   // Herd: the area the flock goes into
};

}  // namespace game
