/*
 * Each physics step sets the body's velocity from the current positions of wolf and sheep, so the
 * wolf follows a moving target. Trigger contacts drive the rest: the player's sets `scared`, which
 * reverses the run and schedules the destruction, and a sheep's body calls the listeners in
 * OnMeetSheep. WolfSpawner also calls ChangeSpeedRunBack and HideArrow directly when its waves are
 * over.
 */
#include "game/actors/wolf.h"

#include <cmath>

#include "game/actors/good_boy.h"
#include "game/level/game_manager.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/host.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"

namespace game {

void Wolf::Describe(host::FieldVisitor& v) {
  v.Field("TargetSheep", TargetSheep);
  v.Field("MaxSpeed", MaxSpeed);
  v.Field("arrowRadius", arrowRadius);
  v.Field("arrow", arrow);
  v.Method("ChangeSpeedRunBack", this, &Wolf::ChangeSpeedRunBack);
}

void Wolf::OnStart() {
  myBody = object().GetComponent<host::Body2D>();
  if (!myBody) Problem("no Body2D to run with");
  ArrowPos();
}

// Places the arrow once, on the line from the sheep to the wolf. With the sheep at (0, 0), the
// wolf at (6, 8) and a radius of 5, `away` is (0.6, 0.8) and the arrow lands at (3, 4), keeping
// its own z.
void Wolf::ArrowPos() {
  host::SceneObject* a = arrow.get();
  if (!a) return;
  // As a child of the wolf the arrow would be carried along when the wolf runs.
  a->transform().SetParent(nullptr);
  host::SceneObject* sheep = TargetSheep.get();
  if (!sheep) return;
  host::Vec3 at = sheep->transform().position();
  host::Vec3 away = (transform().position() - at).Normalized();
  host::Vec3 placed = at + away * arrowRadius;
  placed.z = a->transform().position().z;
  a->transform().SetPosition(placed);
}

void Wolf::OnPhysicsStep() {
  host::Body2D* body = myBody.get();
  host::SceneObject* sheep = TargetSheep.get();
  if (!body) return;
  if (!sheep) {
    // Its sheep is gone (or was never set): the wolf stands where it is.
    Problem("TargetSheep is not set");
    body->SetVelocity({});
    return;
  }
  host::Vec3 d = (sheep->transform().position() - transform().position()).Normalized();
  host::Vec3 v = scared ? d * (-MaxSpeed * 2) : d * MaxSpeed;
  body->SetVelocity({v.x, v.y});
  host::Vec2 now = body->velocity();
  // Near standstill the velocity gives no steady angle, so the wolf keeps its facing; otherwise it
  // turns about a fifth of the way each step.
  if (now.Length() > 0.2f) {
    float angle = std::atan2(now.y, now.x) * host::kRadToDeg;
    host::Quat facing = host::Lerp(transform().rotation(), host::Quat::Euler(0, 0, angle), 0.2f);
    transform().SetRotation(facing);
    if (host::SceneObject* a = arrow.get()) a->transform().SetRotation(facing);
  }
}

void Wolf::ChangeSpeedRunBack() {
  if (scared) return;  // already on its way out: one destruction is enough
  scared = true;
  host().scene().Destroy(object(), kScaredLifetime);
}

void Wolf::HideArrow() {
  if (host::SceneObject* a = arrow.get()) a->SetActive(false);
}

void Wolf::OnTriggerBegin(host::Collider2D& other) {
  host::SceneObject& o = other.object();
  if (o.CompareTag("player")) {
    // Tested before ChangeSpeedRunBack sets `scared`, so one wolf counts once however often the
    // dog touches it.
    if (!scared)
      if (GameManager* gm = GameManager::instance.get()) gm->wolvesTurned += 1;
    ChangeSpeedRunBack();
    HideArrow();
    if (GoodBoy* dog = o.GetComponent<GoodBoy>()) dog->Select();
  }
  // A sheep's own body, not the wide circle it feels its neighbours with: a wolf two units
  // off has not reached anyone yet.
  if (o.CompareTag("sheep") && !other.isTrigger()) OnMeetSheep.Invoke();
}

}  // namespace game
