/*
 * Lists the fields of plans and steps for a visitor, reports unplayable entries to the content
 * rules and finds the step behind an entry. PlanRunner and AutopilotPlan::Validate both look steps
 * up through Step, so a bad index, an empty slot and an object without a PlanStep all come out as
 * null. A step checks its own references, while the plan checks what depends on its length.
 */
#include "game/autopilot/autopilot_plan.h"

#include <array>
#include <string>

#include "host/core/content_rules.h"
#include "host/core/fields.h"
#include "host/core/scene_object.h"
#include "host/physics2d/box_collider2d.h"

namespace game {

namespace {
// Keep these in the order of PlanStep::Kind: KindName uses the enum's value as the index, so
// Kind::Herd, value 2, reads the third name.
constexpr std::array<const char*, 5> kKinds = {"GoTo", "Wait", "Herd", "Corral", "Tap"};
constexpr std::array<const char*, 4> kUntil = {"Active", "Inactive", "Near", "Seconds"};
}  // namespace

const char* PlanStep::KindName(Kind k) { return kKinds[static_cast<std::size_t>(k)]; }

void PlanStep::Describe(host::FieldVisitor& v) {
  v.Field("kind", kind, kKinds);
  v.Field("target", target);
  v.Field("place", place);
  v.Field("until", until, kUntil);
  v.Field("radius", radius, host::Min{0});
  v.Field("count", count, host::Min{0});
  v.Field("seconds", seconds, host::Min{0});
  v.Field("timeout", timeout, host::Min{0});
  v.Field("next", next, host::Min{-1});
}

void PlanStep::Validate(host::ContentRules& rules) {
  // Corral finds its area in the scene and a timed Wait watches only the clock, so neither needs a
  // target.
  bool needsTarget = kind == Kind::GoTo || kind == Kind::Herd || kind == Kind::Tap ||
                     (kind == Kind::Wait && until != Until::Seconds);
  if (needsTarget && !target) {
    rules.Problem("target", std::string("is not set; a ") + KindName(kind) + " step needs it");
    // Stops here because the Herd check below dereferences target.
    return;
  }
  if (kind == Kind::Wait && until == Until::Near && !place)
    rules.Problem("place", "is not set; a Wait until Near needs the place to wait for");
  if (kind == Kind::Herd && !target->GetComponent<host::BoxCollider2D>())
    rules.Problem("target", "'" + target->name + "' has no box collider to herd the flock into");
}

PlanStep* AutopilotPlan::Step(int i) const {
  // An index past the end is also how a plan finishes: the runner asks for the following step and
  // takes null as the end.
  if (i < 0 || i >= static_cast<int>(steps.size())) return nullptr;
  host::SceneObject* o = steps[static_cast<std::size_t>(i)].get();
  return o ? o->GetComponent<PlanStep>() : nullptr;
}

void AutopilotPlan::Describe(host::FieldVisitor& v) { v.Field("steps", steps); }

void AutopilotPlan::Validate(host::ContentRules& rules) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::string entry = "entry " + std::to_string(i) + " ";
    PlanStep* step = Step(static_cast<int>(i));
    // The empty slot is tested first, as the other messages read the object's name. With 3 steps a
    // next of 2 passes and 3 is reported.
    if (!steps[i]) rules.Problem("steps", entry + "is empty; every entry must name an object with a PlanStep");
    else if (!step) rules.Problem("steps", entry + "'" + steps[i]->name + "' has no PlanStep");
    else if (step->next >= static_cast<int>(steps.size()))
      rules.Problem("steps", entry + "'" + steps[i]->name + "' goes on at step " + std::to_string(step->next) +
                                 ", but the plan has " + std::to_string(steps.size()) + " steps");
  }
}

}  // namespace game
