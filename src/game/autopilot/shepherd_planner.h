#pragma once
// The shepherd's mind: from what a player sees (the dog, the sheep, the corral and the
// fences) it picks where the dog should be and which way to push the stick.
//
// Collect or drive, after Strömbom et al. (2014): with r the reach between sheep and N the
// sheep still outside, when the one farthest from their centre is farther than r·N^(2/3) the dog
// goes to the point r behind that sheep (on the line from the centre through it) and pushes it
// in; otherwise it goes to the point r·√N behind the centre (on the line from the goal through
// the centre) and pushes the flock towards the goal. The goal is the corral's gap, then its
// inside. The dog walks a coarse grid around fences and gives the flock a wide berth on its
// way, and slows down near sheep so as not to scatter them.
#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/math.h"

namespace game {

struct CorralView {
  host::Vec2 min, max;    // the inside
  host::Vec2 gapOutside;  // just outside the gap
  host::Vec2 gapInside;   // just inside it
};

struct ShepherdParams {
  float reach = 1.2f;         // r
  float dogRadius = 0.5f;     // kept clear of fences
  float cell = 0.5f;          // grid size
  float berth = 2.2f;         // the flock's space that the dog's path goes around
  float slowNear = 3.0f;      // distance to the nearest sheep below which the dog slows
  float slowest = 0.35f;      // stick length when touching sheep
  float arrive = 0.35f;       // close enough to the point
};

class ShepherdPlanner {
 public:
  enum class Mode { Collect, Drive, Hold };

  explicit ShepherdPlanner(ShepherdParams params = {}) : p_(params) {}

  // Marks grid cells the dog cannot stand in; `blocked(center, halfSize)` asks the world.
  void BuildGrid(host::Vec2 min, host::Vec2 max, const std::function<bool(host::Vec2, float)>& blocked);

  // Keeps the dog out of an area (the corral: a dog inside it spoils the count).
  void BlockArea(host::Vec2 min, host::Vec2 max);

  // The stick direction for this moment (length at most 1).
  host::Vec2 Steer(host::Vec2 dog, const std::vector<host::Vec2>& sheep, const CorralView& corral);

  Mode mode() const { return mode_; }
  host::Vec2 target() const { return target_; }

 private:
  bool Inside(const CorralView& c, host::Vec2 p, float margin = 0) const;
  host::Vec2 PlanPoint(host::Vec2 dog, const std::vector<host::Vec2>& outside, const CorralView& corral);
  host::Vec2 NextWaypoint(host::Vec2 from, host::Vec2 to, const std::vector<host::Vec2>& avoid);
  int CellOf(host::Vec2 p) const;
  host::Vec2 CenterOf(int cell) const;
  host::Vec2 NearestFree(host::Vec2 p) const;
  host::Vec2 FreePointBehind(host::Vec2 from, host::Vec2 behind, float distance) const;
  bool Free(int cell) const { return cell >= 0 && cell < static_cast<int>(blocked_.size()) && !blocked_[cell]; }

  ShepherdParams p_;
  host::Vec2 min_{}, max_{};
  int w_ = 0, h_ = 0;
  std::vector<std::uint8_t> blocked_;
  Mode mode_ = Mode::Drive;
  host::Vec2 target_{};
  host::Vec2 pressOn_{};  // what the dog leans towards once at its point
  // Scratch for the path search, kept between calls.
  std::vector<float> cost_;
  std::vector<int> from_;
};

}  // namespace game
