#include "game/autopilot/novice_player.h"

#include <algorithm>
#include <cmath>

namespace game {

using host::Vec2;

NovicePlayer::NovicePlayer(std::uint64_t seed, NoviceParams params) : p_(params), state_(seed ^ 0x6e6f76696365ull) {}

float NovicePlayer::Uniform() {
  // splitmix64: the novice's own stream, so that its dice leave the game's generator alone.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float NovicePlayer::Gaussian() {
  float u = std::max(Uniform(), 1e-7f), v = Uniform();
  return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

void NovicePlayer::See(LevelView& view, float dt, const Sight& sight) {
  now_ += dt;
  // A sheep never seen yet is taken where it is: the level starts with the flock in view or
  // with the player scrolling over it.
  if (lastSeen_.size() != view.sheep.size()) lastSeen_ = view.sheep;
  for (std::size_t i = 0; i < view.sheep.size(); ++i)
    if (sight(view.sheep[i])) lastSeen_[i] = view.sheep[i];
  glimpses_.push_back({now_, view.dog, lastSeen_});
  // Act on the newest glimpse that is at least a reaction old.
  while (glimpses_.size() > 1 && glimpses_[1].at <= now_ - p_.reaction) glimpses_.pop_front();
  view.dog = glimpses_.front().dog;
  view.sheep = glimpses_.front().sheep;
}

Vec2 NovicePlayer::Hands(Vec2 wanted, float dt) {
  strokeLeft_ -= dt;
  if (strokeLeft_ > 0) return stick_;
  float asked = std::min(wanted.Length(), 1.0f);
  // A thumb that was pushing all the way keeps on for a moment when the mind lets up.
  if (stick_.Length() > p_.gentle + 0.01f && asked < p_.gentleBelow && !overshot_) {
    overshot_ = true;
    strokeLeft_ = p_.overshoot;
    return stick_;
  }
  overshot_ = false;
  strokeLeft_ = p_.strokeMin + (p_.strokeMax - p_.strokeMin) * Uniform();
  if (asked < p_.idleBelow) return stick_ = {};
  float length = asked < p_.gentleBelow ? p_.gentle : 1.0f;
  float turn = Gaussian() * p_.aimError * 0.017453293f;
  Vec2 d = wanted / wanted.Length();
  float c = std::cos(turn), s = std::sin(turn);
  stick_ = Vec2{d.x * c - d.y * s, d.x * s + d.y * c} * length;
  return stick_;
}

}  // namespace game
