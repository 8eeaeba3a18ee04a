/*
 * Moves one sheep by flocking rules. Trigger callbacks keep the neighbour list and loosen cohesion
 * near effectors, and a routine started in OnStart drifts the wander over many frames. Each
 * physics step turns the list into cohesion, separation and alignment speeds, which SetVelocity
 * blends, steers round obstacles and caps; the sheep then turns to face the result.
 */
#include "game/actors/sheep_movement.h"

#include <algorithm>
#include <cmath>

#include "game/actors/wolf.h"
#include "host/anim/animator.h"
#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/effector2d.h"
#include "host/physics2d/physics_world.h"

namespace game {
namespace {
constexpr std::size_t kUsualNeighbours = 48;  // a sheep in a grazing flock lists about 35
}  // namespace

void SheepMovement::Describe(host::FieldVisitor& v) {
  v.Field("cohesion_weight", cohesion_weight);
  v.Field("cohesion_radius", cohesion_radius, host::Min{0});
  v.Field("separation_weight", separation_weight);
  v.Field("separation_radius", separation_radius, host::Min{0});
  v.Field("average_speed_weight", average_speed_weight);
  v.Field("maxSpeed", maxSpeed, host::Min{0});
  v.Field("rotateSpeedDegrees", rotateSpeedDegrees);
  v.Field("ObstacleLayer", ObstacleLayer);
  v.Field("LeftCheck", LeftCheck);
  v.Field("MidCheck", MidCheck);
  v.Field("RightCheck", RightCheck);
  v.Field("unstucker", unstucker);
  v.Field("rand_weight", rand_weight);
  v.Field("view_radius_init", view_radius_init, host::Min{0});
}

host::Animator* SheepMovement::Anim() const {
  if (!animator_) animator_ = object().GetComponentInChildren<host::Animator>();
  return animator_.get();
}

void SheepMovement::OnStart() {
  myBody = object().GetComponent<host::Body2D>();
  // Reserving above the usual count spares the list from growing while the flock gathers.
  MyGroup.Reserve(kUsualNeighbours);
  cohesion_weight_init = cohesion_weight;
  separation_weight_init = separation_weight;
  StartRoutine(ResetRandomSpeed());
}

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1).
host::Vec2 SheepMovement::Rotate(host::Vec2 v, float degrees) {
  float a = degrees * 0.017453292f;
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

static host::Body2D* BodyOnOrAbove(host::SceneObject& o) { return o.GetComponentInParent<host::Body2D>(); }

void SheepMovement::OnPhysicsStep() {
  host::Body2D* body = myBody.get();
  if (!body) return;
  host::Vec3 own = transform().position();
  // Where the neighbours are and how they move, as physics last left them.
  const host::Physics2DWorld* world = host().Get<host::Physics2DWorld>();
  host::NeighbourBodies::Sums sums =
      MyGroup.Sum(world ? world->bodyStates() : host::BodyStates{}, own, separation_radius);
  middle_point = sums.position;
  separation_position = sums.closePosition;
  average_speed = sums.velocity;
  if (sums.gone) {
    // A neighbour destroyed while listed: start the list afresh and skip this step.
    MyGroup.Clear();
    return;
  }
  float count = static_cast<float>(MyGroup.size());
  // An empty list would divide by zero; using the sheep's own position makes the cohesion pull
  // zero instead.
  middle_point = MyGroup.empty() ? own : middle_point / count;
  cohesion_speed = host::Distance(own, middle_point) > cohesion_radius ? (middle_point - own).xy() : host::Vec2{};
  // The point lies separation_radius away from the sheep, opposite the average of the close
  // neighbours. With a radius of 1, the sheep at the origin and that average at (0.5, 0), it is
  // (-1, 0), and separation_speed becomes (1, 0). That points at the neighbours, which is why the
  // blends subtract it.
  separation_position =
      sums.close >= 1 ? own + (own - separation_position / static_cast<float>(sums.close)).Normalized() * separation_radius
                      : own;
  separation_speed = (own - separation_position).xy();
  average_speed = MyGroup.empty() ? host::Vec2{} : average_speed / count;
  target_position = (separation_position + middle_point) * 0.5f;

  SetVelocity();

  host::Vec2 v = body->velocity();
  // A sheep slower than this keeps its heading instead of twitching with tiny velocities.
  if (v.Length() > 0.2f) {
    float angle = std::atan2(v.y, v.x) * host::kRadToDeg;
    transform().SetRotation(host::Lerp(transform().rotation(), host::Quat::Euler(0, 0, angle), 0.2f));
  }
  if (host::Animator* anim = Anim()) anim->SetFloat("velocity", v.Length());
}

void SheepMovement::SetVelocity() {
  host::Body2D* body = myBody.get();
  host::Vec2 desired = settled ? SettledVelocity()
                               : cohesion_speed * cohesion_weight + average_speed * average_speed_weight -
                                     separation_speed * separation_weight + RandomVelocity * rand_weight;
  // A tenth of the gap is closed per step: from rest towards 2 gives 0.2, then 0.38. The cap comes
  // last so that it also holds for what CheckObstacles returns.
  host::Vec2 v = host::Lerp(body->velocity(), desired, 0.1f);
  v = CheckObstacles(v);
  if (v.Length() > maxSpeed) v = v.Normalized() * maxSpeed;
  body->SetVelocity(v);
}

host::Vec2 SheepMovement::SettledVelocity() const {
  // Only a trace of the wander is left, and an amble (m/s at most) to the middle of the pen
  // that stops a metre short of it.
  constexpr float kWander = 0.1f, kAmble = 0.5f, kShort = 1.0f;
  host::Vec2 toHome = home - transform().position().xy();
  float d = toHome.Length();
  // Dividing by d takes the distance out of toHome, and d is above 1 here, so it cannot be zero.
  // At 1.5 from home the amble is 0.25; from 2 outwards it is 0.5.
  host::Vec2 amble = d > kShort ? toHome * (std::min(d - kShort, 1.0f) * kAmble / d) : host::Vec2{};
  return amble + RandomVelocity * (rand_weight * kWander) - separation_speed * separation_weight;
}

// Turns the velocity by which probes are blocked. With 5 degrees, left alone gives -5, left and
// middle -10, and all three -10 plus an unstucker.
host::Vec2 SheepMovement::CheckObstacles(host::Vec2 v) {
  ObstacleAvoid = {};
  bool l = false, m = false, r = false;
  const std::uint32_t mask = ObstacleLayer.value;
  // One joint test first; the three single tests run only when it reports a possible hit.
  if (probes_.MayBeBlocked(transform(), {&LeftCheck, &MidCheck, &RightCheck}, mask)) {
    l = probes_.Blocked(LeftCheck, mask);
    m = probes_.Blocked(MidCheck, mask);
    r = probes_.Blocked(RightCheck, mask);
  }
  float d = rotateSpeedDegrees;
  if (!m) {
    if (l) return Rotate(v, -d);  // left wins when both sides are blocked
    if (r) return Rotate(v, d);
    return v;
  }
  if (l && r) {
    if (!IsUnstacking && unstucker.IsSet()) StartRoutine(Unstuck());
    return Rotate(v, -2 * d);
  }
  if (l) return Rotate(v, -2 * d);
  if (r) return Rotate(v, 2 * d);
  // With only the middle blocked neither side is better, so the turn the routine last picked
  // decides. The speed becomes 1, whatever it was.
  return Rotate(v, d * TurnDirection).Normalized();
}

host::Routine SheepMovement::Unstuck() {
  // Stays set through the wait, so a sheep that remains boxed in does not place another copy each
  // step.
  IsUnstacking = true;
  host::Vec3 at = MidCheck ? MidCheck->transform().position() : transform().position();
  host::Ref<host::SceneObject> copy = host::Instantiate(unstucker, at, host::Quat{});
  co_await host::Wait(2);
  if (host::SceneObject* c = copy.get()) host().scene().Destroy(*c);
  IsUnstacking = false;
}

host::Routine SheepMovement::ResetRandomSpeed() {
  for (;;) {
    if (host::Random::Range(0, 100) > 60)
      if (host::Animator* anim = Anim()) anim->SetTrigger("food");
    // Held for a whole round, so a sheep facing an obstacle does not waver between left and right.
    TurnDirection = host::Random::Range(-11, 10) < 0 ? -1.0f : 1.0f;
    co_await host::Wait(host::Random::Range(4.0f, 14.0f));
    host::Vec2 target = host::Random::InsideUnitCircle();
    // Counted in frames, not seconds: after 10 about 65% of the way to the target is covered, and
    // after 100 practically all of it.
    for (int i = 0; i < 100; ++i) {
      co_await host::NextFrame();
      RandomVelocity = host::Lerp(RandomVelocity, target, 0.1f);
    }
  }
}

static bool CarriesEffector(host::SceneObject& o) { return o.GetComponent<host::Effector2D>() != nullptr; }

void SheepMovement::OnTriggerBegin(host::Collider2D& other) {
  host::SceneObject& o = other.object();
  if (host::Body2D* body = o.CompareTag("sheep") ? BodyOnOrAbove(o) : nullptr) MyGroup.Add(o, *body);
  // OnTriggerEnd multiplies by the same 1.5, so the two must change together. A weight of 1 drops
  // to about 0.67 in one effector and 0.44 in two, and returns to 1 once both are left.
  if (CarriesEffector(o)) cohesion_weight /= 1.5f;
  // A wolf close by scares a settled sheep out of its calm.
  if (o.GetComponentInParent<Wolf>()) settled = false;
}

void SheepMovement::OnTriggerEnd(host::Collider2D& other) {
  host::SceneObject& o = other.object();
  if (o.CompareTag("sheep")) MyGroup.Remove(o);
  if (CarriesEffector(o)) cohesion_weight *= 1.5f;
}

}  // namespace game
