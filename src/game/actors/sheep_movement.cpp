#include "game/actors/sheep_movement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/anim/animator.h"
#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/effector2d.h"
#include "host/physics2d/physics_queries.h"
#include "host/physics2d/physics_world.h"

namespace game {
namespace {
constexpr float kProbeRadius = 0.2f;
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
  groupBodies_.reserve(kUsualNeighbours);
  cohesion_weight_init = cohesion_weight;
  separation_weight_init = separation_weight;
  StartRoutine(ResetRandomSpeed());
}

host::Vec2 SheepMovement::Rotate(host::Vec2 v, float degrees) {
  float a = degrees * 0.017453292f;
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

static host::Body2D* BodyOnOrAbove(host::SceneObject& o) { return o.GetComponentInParent<host::Body2D>(); }

// A neighbour whose body left the world since its contact began: read from the object itself.
// None: it is gone.
std::optional<SheepMovement::Seen> SheepMovement::NeighbourFromObject(std::size_t i) const {
  host::SceneObject* n = MyGroup[i].get();
  if (!n) return std::nullopt;
  host::Body2D* b = BodyOnOrAbove(*n);
  return Seen{n->transform().position(), b ? b->velocity() : host::Vec2{}};
}

void SheepMovement::OnPhysicsStep() {
  host::Body2D* body = myBody.get();
  if (!body) return;
  const host::Physics2DWorld* world = host().Get<host::Physics2DWorld>();
  host::Vec3 own = transform().position();
  // Summed in locals whose address never escapes: nothing the loop reads can change them behind
  // the compiler's back, so they stay in registers.
  host::Vec3 middle{}, separation{};
  host::Vec2 speed{};
  int close = 0;
  bool gone = false;
  auto add = [&](host::Vec3 p, host::Vec2 velocity, float distance) {
    middle += p;
    if (distance < separation_radius) {
      ++close;
      separation += p;
    }
    speed += velocity;
  };
  // The neighbours' bodies as their contacts found them, read from the world's body states:
  // where physics last left them (a flock lives in one plane).
  const bool byBody = world && groupBodies_.size() == MyGroup.size();
  const host::BodyStates states = byBody ? world->bodyStates() : host::BodyStates{};
  const host::BodyHandle* handles = groupBodies_.data();
  for (std::size_t i = 0, n = MyGroup.size(); i < n; ++i) {
    if (const host::BodyState* s = byBody ? states.Find(handles[i]) : nullptr) {
      // At the sheep's own height: the height drops out of the distance exactly, so it is
      // measured in the plane.
      float dx = s->position.x - own.x, dy = s->position.y - own.y;
      add({s->position.x, s->position.y, own.z}, s->velocity, std::sqrt(dx * dx + dy * dy));
    } else if (std::optional<Seen> seen = NeighbourFromObject(i)) {
      add(seen->position, seen->velocity, host::Distance(seen->position, own));
    } else {
      gone = true;
      break;
    }
  }
  middle_point = middle;
  separation_position = separation;
  average_speed = speed;
  if (gone) {
    // A neighbour destroyed while listed: start the list afresh and skip this step.
    MyGroup.clear();
    groupBodies_.clear();
    return;
  }
  float count = static_cast<float>(MyGroup.size());
  middle_point = MyGroup.empty() ? own : middle_point / count;
  cohesion_speed = host::Distance(own, middle_point) > cohesion_radius ? (middle_point - own).xy() : host::Vec2{};
  separation_position =
      close >= 1 ? own + (own - separation_position / static_cast<float>(close)).Normalized() * separation_radius : own;
  separation_speed = (own - separation_position).xy();
  average_speed = MyGroup.empty() ? host::Vec2{} : average_speed / count;
  target_position = (separation_position + middle_point) * 0.5f;

  SetVelocity();

  host::Vec2 v = body->velocity();
  if (v.Length() > 0.2f) {
    float angle = std::atan2(v.y, v.x) * host::kRadToDeg;
    transform().SetRotation(host::Lerp(transform().rotation(), host::Quat::Euler(0, 0, angle), 0.2f));
  }
  if (host::Animator* anim = Anim()) anim->SetFloat("velocity", v.Length());
}

void SheepMovement::SetVelocity() {
  host::Body2D* body = myBody.get();
  host::Vec2 desired = cohesion_speed * cohesion_weight + average_speed * average_speed_weight -
                       separation_speed * separation_weight + RandomVelocity * rand_weight;
  host::Vec2 v = host::Lerp(body->velocity(), desired, 0.1f);
  v = CheckObstacles(v);
  if (v.Length() > maxSpeed) v = v.Normalized() * maxSpeed;
  body->SetVelocity(v);
}

bool SheepMovement::Blocked(const host::Ref<host::SceneObject>& probe) const {
  host::SceneObject* p = probe.get();
  return p && host::Physics2D::OverlapCircle(p->transform().position().xy(), kProbeRadius, ObstacleLayer.value) != nullptr;
}

void SheepMovement::MeasureProbeReach() const {
  ProbeReach r;
  r.measured = true;
  r.childMoves = transform().childMoves();
  const host::Ref<host::SceneObject>* probes[3] = {&LeftCheck, &MidCheck, &RightCheck};
  for (int i = 0; i < 3; ++i) {
    r.probes[i] = probes[i]->assigned();
    host::SceneObject* p = probes[i]->get();
    if (!p) continue;  // gone for good: it reaches nothing
    if (p->transform().parent() != &transform()) r.elsewhere = true;
    r.local = std::max(r.local, p->transform().localPosition().Length());
  }
  probeReach_ = r;
}

// Every probe's circle lies inside one circle round the sheep that reaches past the farthest
// probe: when nothing is in that one, no probe can be blocked. Most of a flock grazes far from
// any fence, so most sheep ask once instead of three times, without reading their probes.
bool SheepMovement::NearObstacle() const {
  const ProbeReach& r = probeReach_;
  if (!r.measured || r.childMoves != transform().childMoves() || r.probes[0] != LeftCheck.assigned() ||
      r.probes[1] != MidCheck.assigned() || r.probes[2] != RightCheck.assigned())
    MeasureProbeReach();
  if (r.elsewhere) return true;  // placed elsewhere: ask each probe
  float reach = r.local;
  // No scale on the way up stretches an offset by more than its largest factor.
  for (const host::Transform* t = &transform(); t; t = t->parent()) {
    host::Vec3 s = t->localScale();
    reach *= std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  }
  constexpr float kRounding = 1e-3f;  // world positions and overlap tests round a little
  return host::Physics2D::OverlapCircle(transform().position().xy(), reach + kProbeRadius + kRounding,
                                        ObstacleLayer.value) != nullptr;
}

host::Vec2 SheepMovement::CheckObstacles(host::Vec2 v) {
  ObstacleAvoid = {};
  bool l = false, m = false, r = false;
  if (NearObstacle()) {
    l = Blocked(LeftCheck);
    m = Blocked(MidCheck);
    r = Blocked(RightCheck);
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
  return Rotate(v, d * TurnDirection).Normalized();
}

host::Routine SheepMovement::Unstuck() {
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
    TurnDirection = host::Random::Range(-11, 10) < 0 ? -1.0f : 1.0f;
    co_await host::Wait(host::Random::Range(4.0f, 14.0f));
    host::Vec2 target = host::Random::InsideUnitCircle();
    for (int i = 0; i < 100; ++i) {
      co_await host::NextFrame();
      RandomVelocity = host::Lerp(RandomVelocity, target, 0.1f);
    }
  }
}

static bool CarriesEffector(host::SceneObject& o) { return o.GetComponent<host::Effector2D>() != nullptr; }

void SheepMovement::OnTriggerBegin(host::Collider2D& other) {
  host::SceneObject& o = other.object();
  host::Body2D* body = o.CompareTag("sheep") ? BodyOnOrAbove(o) : nullptr;
  if (body && std::none_of(MyGroup.begin(), MyGroup.end(), [&](auto& r) { return r.Is(&o); })) {
    MyGroup.push_back(&o);
    groupBodies_.push_back(body->handle());
  }
  if (CarriesEffector(o)) cohesion_weight /= 1.5f;
}

void SheepMovement::OnTriggerEnd(host::Collider2D& other) {
  host::SceneObject& o = other.object();
  if (o.CompareTag("sheep")) {
    auto it = std::find_if(MyGroup.begin(), MyGroup.end(), [&](auto& r) { return r.Is(&o); });
    if (it != MyGroup.end()) {
      if (groupBodies_.size() == MyGroup.size()) groupBodies_.erase(groupBodies_.begin() + (it - MyGroup.begin()));
      MyGroup.erase(it);
    }
  }
  if (CarriesEffector(o)) cohesion_weight *= 1.5f;
}

}  // namespace game
