/*
 * Plays a level in fixed steps and reports how it ended, together with the longest hold of a
 * pushed sheep. After each host frame the loop checks the scene name, then the manager, and only
 * then lets the probe measure, so a frame that has left the level adds nothing to the figures. The
 * probe carries its times from frame to frame, so each run has its own.
 */
#include "game/autopilot/level_run.h"

#include <algorithm>
#include <memory>

#include "game/actors/good_boy.h"
#include "game/level/game_manager.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/circle_collider2d.h"
#include "host/physics2d/point_effector2d.h"

namespace game {

using host::Vec2;

namespace {

// How far the dog's push reaches: its repelling area's radius, or 0 without one.
float PushReach(const GoodBoy& dog) {
  for (auto* effector : dog.object().GetComponentsInChildren<host::PointEffector2D>())
    if (auto* area = effector->object().GetComponent<host::CircleCollider2D>()) return area->radius();
  return 0;
}

}  // namespace

void PocketProbe::Frame(host::Host& host, float dt) {
  host::Scene& scene = host.scene();
  const GoodBoy* dog = scene.FindFirst<GoodBoy>();
  std::vector<host::SceneObject*> sheep = scene.FindWithTag("sheep");
  // Times go by index in this list, so they carry over only while it keeps its order; added
  // entries start at 0.
  held_.resize(sheep.size(), 0.0f);
  if (!dog) return;
  const float reach = PushReach(*dog);
  const Vec2 at = dog->transform().position().xy();
  const auto* dogBody = dog->object().GetComponent<host::Body2D>();
  const Vec2 dogVelocity = dogBody ? dogBody->velocity() : Vec2{};
  // Pens are tested by their bounding boxes, edges included.
  std::vector<host::Bounds2D> pens;
  for (SheepsInsideCorral* pen : scene.FindAll<SheepsInsideCorral>())
    if (auto* area = pen->object().GetComponent<host::Collider2D>()) pens.push_back(area->bounds());
  for (std::size_t i = 0; i < sheep.size(); ++i) {
    Vec2 p = sheep[i]->transform().position().xy();
    const auto* body = sheep[i]->GetComponent<host::Body2D>();
    bool penned = std::any_of(pens.begin(), pens.end(), [&](const host::Bounds2D& b) {
      return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
    });
    // Pushing: coming at the sheep, or pressed up against it.
    Vec2 away = p - at;
    float distance = away.Length();
    // The dot product is the closing speed times the distance, so scaling kComing avoids dividing
    // by zero. With the sheep 3 m off and a product of 1.5, the dog closes at 0.5 m/s: 1.5 > 0.9,
    // pushing. A reach of 0 never pushes.
    bool pushing = distance < reach && (distance < kPressing || host::Dot(dogVelocity, away) > kComing * distance);
    bool pinned = !penned && pushing && body && body->velocity().Length() < kStill;
    // One frame unpinned starts the count again, so only unbroken holds add up.
    held_[i] = pinned ? held_[i] + dt : 0.0f;
    if (held_[i] > longest_.seconds) longest_ = {held_[i], p};
  }
}

LevelRunResult RunLevel(host::Host& host, float limit) {
  constexpr float kFrame = 1.0f / 60.0f;
  LevelRunResult r;
  PocketProbe probe;
  const std::string scene = host.activeSceneName();
  // The manager says when its goals are met; a story level ends by moving on to its next scene.
  auto won = std::make_shared<bool>(false);
  host::Ref<GameManager> watched;
  for (float t = 0; t < limit; t += kFrame) {
    host.Frame(kFrame);
    if (host.activeSceneName() != scene) {
      r.outcome = *won || watched ? LevelRunResult::Outcome::Won : LevelRunResult::Outcome::NotALevel;
      return r;
    }
    GameManager* manager = GameManager::instance.get();
    if (!manager) return r;
    if (watched.get() != manager) {
      watched = manager;
      // The listener shares ownership of the flag, since the manager may still hold it after this
      // function returns.
      manager->OnWin.Add([won] { *won = true; });
    }
    r.seconds = static_cast<float>(host::Time::timeSinceLevelLoad());
    probe.Frame(host, kFrame);
    r.hold = probe.longest();
    // Tested before the manager's state, so a win that also disables the manager is not counted as
    // a loss.
    if (*won) {
      r.outcome = LevelRunResult::Outcome::Won;
      return r;
    }
    if (!manager->isActiveAndEnabled()) {
      r.outcome = LevelRunResult::Outcome::Lost;
      return r;
    }
  }
  r.outcome = LevelRunResult::Outcome::Unfinished;
  return r;
}

const char* OutcomeName(LevelRunResult::Outcome outcome) {
  switch (outcome) {
    case LevelRunResult::Outcome::Won: return "won";
    case LevelRunResult::Outcome::Lost: return "lost";
    case LevelRunResult::Outcome::Unfinished: return "unfinished";
    case LevelRunResult::Outcome::NotALevel: break;
  }
  return "not-a-level";
}

}  // namespace game
