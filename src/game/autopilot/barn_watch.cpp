/*
 * Holds the dog back until enough sheep are in sight or none has come for too long. Read hands the
 * doors and the goal to Set, and Steer then keeps its own clock from the dt of each call. Once it
 * gives up waiting it returns no stick until Set runs again.
 */
#include "game/autopilot/barn_watch.h"

#include "game/actors/sheeping.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace game {

using host::Vec2;

void BarnWatch::Read(host::Host& host) {
  std::vector<Vec2> doors;
  for (Sheeping* s : host.scene().FindAll<Sheeping>())
    if (s->SpawnPoint) doors.push_back(s->SpawnPoint->transform().position().xy());
  auto* corral = host.scene().FindFirst<SheepsInsideCorral>();
  Set(std::move(doors), corral ? corral->goalCount : 0);
}

void BarnWatch::Set(std::vector<Vec2> doors, int wanted) {
  doors_ = std::move(doors);
  wanted_ = wanted;
  done_ = doors_.empty();
}

std::optional<Vec2> BarnWatch::Steer(Vec2 dog, const std::vector<Vec2>& sheep, float dt) {
  if (done_) return std::nullopt;
  int seen = static_cast<int>(sheep.size());
  if (seen > seen_) sinceNew_ = 0;
  else sinceNew_ += dt;
  seen_ = seen;
  // With the defaults an empty field gets 12 seconds, but after the first sheep only 6 seconds may
  // pass between arrivals.
  float patience = seen == 0 ? p_.firstWait : p_.patience;
  // Once the herding starts it goes on: sheep that come later are collected as stragglers.
  if (seen >= wanted_ || sinceNew_ > patience) {
    done_ = true;
    return std::nullopt;
  }
  Vec2 nearest{};
  // Starting at the clearance makes farther doors drop out.
  float best = p_.clearance;
  for (Vec2 d : doors_)
    if (host::Distance(dog, d) < best) {
      best = host::Distance(dog, d);
      nearest = d;
    }
  if (best >= p_.clearance) return Vec2{};
  Vec2 away = (dog - nearest).Normalized();
  return away * p_.walk;
}

}  // namespace game
