#pragma once
// The shepherd's mind: from what a player sees (the dog, the sheep, the corral and the
// fences) it picks where the dog should be and which way to push the stick.
//
// Collect or drive, after Strömbom et al. (2014): with r the flock's spacing and N the sheep
// still outside, when the one farthest from their centre is farther than r·N^(2/3) the dog
// goes to the point r behind that sheep (on the line from the centre through it) and pushes it
// in; otherwise it goes to the point r·√N behind the centre (on the line from the goal through
// the centre) and pushes the flock towards the goal: the middle of the corral, through its
// gap, or a few steps along the sheep's way there when a fence stands between.
// The dog walks a coarse grid around fences, gives the flock a wide berth on its way, and
// slows to the sheep's pace where they feel it, so as not to scatter them. Where it cannot
// stand behind a sheep for a fence, it pushes the sheep along the fence; a sheep in a corner,
// which every push would only press in deeper, it leaves to come out by itself.
// After the win it fetches the bones the farmer throws, nearest first.
#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/math.h"

namespace game {

struct CorralView {
  host::Vec2 min, max;        // the area that counts the sheep
  host::Vec2 gapMouth;        // middle of the gap, on the area's edge
  host::Vec2 inward{1, 0};    // unit: through the gap into the corral
  float gapHalfWidth = 1;
};

struct ShepherdParams {
  // r. The sheep keep about a unit apart, and that spacing sets the scale of both rules, as
  // the agents' interaction distance does in the paper. The dog's push reaches farther (`push`),
  // which is why its drive point, r·√N behind the centre, still reaches the flock's tail.
  float reach = 1.0f;
  float collectBack = 0.75f;  // collecting ends when the straggler is back within this share of the limit
  float push = 2.9f;          // how near the dog must come for a sheep to feel it, learnt by playing
  float dogRadius = 0.45f;    // clearance from scenery
  float sheepClearance = 0.6f;  // the sheep's way to the corral keeps this far off fences
  float cell = 0.5f;          // grid size
  float berth = 3.8f;         // the dog's way round the flock keeps this far from sheep
  float slowNear = 4.5f;      // nearest sheep closer than this: the dog slows down
  float pushSpeed = 0.45f;    // stick length while sheep feel the dog: about their own top speed
  float gain = 1.5f;          // stick length per unit of distance to the point
  float depth = 2.5f;         // the flock is driven this far through the gap
  float lookAhead = 3.0f;     // a flock that cannot see that point follows its way this far ahead
};

class ShepherdPlanner {
 public:
  enum class Mode { Collect, Drive, Hold, Fetch };
  // Whether a circle of `radius` around `centre` meets a fence or other scenery.
  using SolidTest = std::function<bool(host::Vec2 centre, float radius)>;

  explicit ShepherdPlanner(ShepherdParams params = {}) : p_(params) {}

  // The most cells a grid has: a larger pasture is planned on coarser cells.
  static constexpr int kMaxGridCells = 1 << 16;

  // The pasture between `min` and `max`, and where its fences stand.
  void SetWorld(host::Vec2 min, host::Vec2 max, SolidTest solid);
  // The side of one grid cell: the params' cell, or more for a large pasture.
  float cellSize() const { return p_.cell; }
  // The corral: kept clear of the dog (a dog inside spoils the count), and the sheep's way
  // to it round the fences, from everywhere in the pasture.
  void SetCorral(const CorralView& corral);

  // The stick for this moment (length at most 1).
  host::Vec2 Steer(host::Vec2 dog, const std::vector<host::Vec2>& sheep);
  // The stick that runs the dog to the nearest of `spots` (bones lying on the grass), round
  // fences and the sheep. `spots` must not be empty.
  host::Vec2 Fetch(host::Vec2 dog, const std::vector<host::Vec2>& spots, const std::vector<host::Vec2>& sheep);

  Mode mode() const { return mode_; }
  host::Vec2 target() const { return target_; }   // where the dog is heading
  host::Vec2 flockGoal() const { return goal_; }  // where the flock is being driven
  bool InCorral(host::Vec2 p) const;
  // How far a sheep at `p` has to walk to the middle of the corral.
  float WayToCorral(host::Vec2 p) const;

 private:
  using Grid = std::vector<std::uint8_t>;  // 1 where blocked
  int CellOf(host::Vec2 p) const;
  host::Vec2 CenterOf(int cell) const;
  static bool Open(const Grid& g, int cell) { return cell >= 0 && cell < static_cast<int>(g.size()) && !g[cell]; }
  bool ClearLine(const Grid& g, host::Vec2 a, host::Vec2 b) const;
  int NearestOpen(const Grid& g, host::Vec2 p) const;
  bool DogCannotStand(host::Vec2 p) const;
  host::Vec2 WallNormal(host::Vec2 at, float radius) const;
  float Progress(host::Vec2 at, host::Vec2 push, host::Vec2 wall, const std::function<float(host::Vec2)>& cost) const;
  host::Vec2 PushPoint(host::Vec2 anchor, host::Vec2 towards, float distance, float wallProbe,
                       const std::function<float(host::Vec2)>& cost) const;
  host::Vec2 FlockGoal(host::Vec2 centre) const;
  host::Vec2 NextWaypoint(host::Vec2 from, host::Vec2 to, const std::vector<host::Vec2>& avoid);

  ShepherdParams p_;
  float baseCell_ = 0;  // the params' own cell size, before a large pasture coarsened it
  SolidTest solid_;
  host::Vec2 min_{}, max_{};
  int w_ = 0, h_ = 0;
  Grid dogGrid_, sheepGrid_;
  CorralView corral_;
  bool hasCorral_ = false;
  host::Vec2 inside_{};
  std::vector<float> toCorral_;  // each cell's walking distance (for sheep) to `inside_`
  Mode mode_ = Mode::Drive;
  host::Vec2 target_{}, goal_{};
  host::Vec2 collecting_{};  // the straggler being fetched
  // Scratch for the path search, kept between calls.
  std::vector<float> cost_, penalty_;
  std::vector<int> from_;
};

}  // namespace game
