#include "game/autopilot/plan_runner.h"

#include <string>

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics2d/collider2d.h"
#include "host/render/camera.h"
#include "host/ui/ui_rect.h"

namespace game {

using host::Vec2;

namespace {

Vec2 Where(const host::SceneObject& o) { return o.transform().position().xy(); }

// Where a finger taps `target`: the middle of its rectangle on a canvas, else the point of
// the screen it is seen at.
std::optional<Vec2> TapPoint(const host::SceneObject& target) {
  if (auto* rect = target.GetComponent<host::UiRect>()) {
    auto c = rect->WorldCorners();
    return ((c[0] + c[2]) * 0.5f).xy();
  }
  host::Camera* cam = host::Camera::main();
  if (!cam) return std::nullopt;
  return cam->WorldToScreenPoint(target.transform().position()).xy();
}

int SheepIn(const CorralView& area, const std::vector<Vec2>& sheep) {
  int n = 0;
  for (Vec2 s : sheep)
    if (s.x > area.min.x && s.x < area.max.x && s.y > area.min.y && s.y < area.max.y) ++n;
  return n;
}

}  // namespace

void PlanRunner::Begin(host::Host& host, const LevelView& view, int index) {
  AutopilotPlan* plan = plan_.get();
  PlanStep* step = plan ? plan->Step(index) : nullptr;
  if (!step) {
    // Past the end, or a slot the checker would have named: the plan is through.
    if (plan && index >= 0 && index < static_cast<int>(plan->steps.size()))
      plan->Problem("steps/" + std::to_string(index) + " has no PlanStep; the plan stops here");
    index_ = -1;
    through_ = true;
    host::Log::Info("Autopilot: the plan is through");
    return;
  }
  index_ = index;
  elapsed_ = 0;
  tapped_ = false;
  host::Log::Info("Autopilot: step " + std::to_string(index) + " " + PlanStep::KindName(step->kind));
  // Gates swing and rafts move between steps: each step sees the pasture as it is now.
  world_ = view;
  planner_ = ShepherdPlanner{};
  if (!ReadFences(host, world_)) {
    world_.worldMin = view.dog - Vec2{50, 50};
    world_.worldMax = view.dog + Vec2{50, 50};
  }
  BuildFenceGrid(planner_, world_);
  if (step->kind == PlanStep::Kind::Herd) {
    host::SceneObject* target = step->target.get();
    auto* box = target ? target->GetComponent<host::Collider2D>() : nullptr;
    if (!box || !ReadArea(*box, world_, area_)) {
      step->Problem("target has no area with an open side to herd into");
      Finish(host, view);
      return;
    }
    planner_.SetCorral(area_);
  }
}

void PlanRunner::Finish(host::Host& host, const LevelView& view) {
  PlanStep* step = plan_ ? plan_->Step(index_) : nullptr;
  int next = step && step->next >= 0 ? step->next : index_ + 1;
  Begin(host, view, next);
}

bool PlanRunner::Over(const PlanStep& step, const LevelView& view) const {
  if (step.timeout > 0 && elapsed_ >= step.timeout) return true;
  host::SceneObject* target = step.target.get();
  switch (step.kind) {
    case PlanStep::Kind::GoTo:
      return !target || host::Distance(view.dog, Where(*target)) <= step.radius;
    case PlanStep::Kind::Wait:
      switch (step.until) {
        case PlanStep::Until::Active: return !target || target->activeInHierarchy();
        case PlanStep::Until::Inactive: return !target || !target->activeInHierarchy();
        case PlanStep::Until::Near: {
          host::SceneObject* place = step.place.get();
          return !target || !place || host::Distance(Where(*target), Where(*place)) <= step.radius;
        }
        case PlanStep::Until::Seconds: return elapsed_ >= step.seconds;
      }
      return true;
    case PlanStep::Kind::Herd: {
      int want = step.count > 0 ? step.count : static_cast<int>(view.sheep.size());
      return SheepIn(area_, view.sheep) >= want;
    }
    case PlanStep::Kind::Corral: return false;
    case PlanStep::Kind::Tap: return !target || tapped_;
  }
  return true;
}

PlanOrder PlanRunner::Next(host::Host& host, const LevelView& view, float dt) {
  if (!started_) {
    started_ = true;
    Begin(host, view, 0);
  }
  // A step whose condition already holds gives way at once, but not more than a plan's
  // length of them a frame: a loop of steps that are all over would never end.
  for (std::size_t guard = plan_ ? plan_->steps.size() : 0; !through_ && guard > 0; --guard) {
    PlanStep* step = plan_ ? plan_->Step(index_) : nullptr;
    if (!step) break;
    if (!Over(*step, view)) break;
    Finish(host, view);
  }
  PlanStep* step = !through_ && plan_ ? plan_->Step(index_) : nullptr;
  if (!step) return {};
  elapsed_ += dt;
  host::SceneObject* target = step->target.get();
  PlanOrder order;
  switch (step->kind) {
    case PlanStep::Kind::GoTo:
      order.stick = planner_.Fetch(view.dog, {Where(*target)}, view.sheep);
      break;
    case PlanStep::Kind::Herd:
      order.stick = planner_.Steer(view.dog, view.sheep);
      break;
    case PlanStep::Kind::Corral:
      order.kind = PlanOrder::Kind::Corral;
      break;
    case PlanStep::Kind::Tap:
      if (auto at = TapPoint(*target)) {
        order.kind = PlanOrder::Kind::Tap;
        order.tapAt = *at;
      } else {
        step->Problem("no camera to see '" + target->name + "' through");
        Finish(host, view);
      }
      break;
    case PlanStep::Kind::Wait:
      break;
  }
  return order;
}

void PlanRunner::Tapped() {
  // The tap's step ends at the next look, where the view is at hand.
  if (PlanStep* step = plan_ ? plan_->Step(index_) : nullptr; step && step->kind == PlanStep::Kind::Tap)
    tapped_ = true;
}

}  // namespace game
