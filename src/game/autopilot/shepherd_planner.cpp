#include "game/autopilot/shepherd_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

#include "game/autopilot/turn.h"

namespace game {

using host::Vec2;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};

}  // namespace

// ---------------------------------------------------------------- the grids

void ShepherdPlanner::SetWorld(Vec2 min, Vec2 max, SolidTest solid) {
  solid_ = std::move(solid);
  // Bounds that are no area at all give a grid of one cell rather than a count from NaN.
  if (!(std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y)) ||
      max.x < min.x || max.y < min.y)
    max = min = Vec2{std::isfinite(min.x) ? min.x : 0, std::isfinite(min.y) ? min.y : 0};
  min_ = min;
  max_ = max;
  // A large pasture gets coarser cells, so that the grid and the fence tests it asks for stay
  // within kMaxGridCells however far the content's fences reach.
  if (baseCell_ <= 0) baseCell_ = p_.cell;
  const double area = static_cast<double>(max.x - min.x) * static_cast<double>(max.y - min.y);
  p_.cell = std::max(baseCell_, static_cast<float>(std::sqrt(area / kMaxGridCells)));
  const auto cells = [&](float extent) {
    return static_cast<int>(std::clamp(std::ceil(static_cast<double>(extent) / p_.cell), 1.0, double(kMaxGridCells)));
  };
  w_ = cells(max.x - min.x);
  h_ = cells(max.y - min.y);
  while (static_cast<long long>(w_) * h_ > kMaxGridCells) {
    p_.cell *= 1.25f;
    w_ = cells(max.x - min.x);
    h_ = cells(max.y - min.y);
  }
  dogGrid_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0);
  sheepGrid_ = dogGrid_;
  for (int i = 0; i < w_ * h_; ++i) {
    Vec2 c = CenterOf(i);
    dogGrid_[i] = solid_ && solid_(c, p_.dogRadius) ? 1 : 0;
    sheepGrid_[i] = solid_ && solid_(c, p_.sheepClearance) ? 1 : 0;
  }
}

int ShepherdPlanner::CellOf(Vec2 p) const {
  int x = static_cast<int>(std::floor((p.x - min_.x) / p_.cell));
  int y = static_cast<int>(std::floor((p.y - min_.y) / p_.cell));
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
  return y * w_ + x;
}

Vec2 ShepherdPlanner::CenterOf(int cell) const {
  return {min_.x + (static_cast<float>(cell % w_) + 0.5f) * p_.cell,
          min_.y + (static_cast<float>(cell / w_) + 0.5f) * p_.cell};
}

bool ShepherdPlanner::ClearLine(const Grid& g, Vec2 a, Vec2 b) const {
  float len = Distance(a, b);
  int steps = std::max(1, static_cast<int>(std::ceil(len / (p_.cell * 0.5f))));
  for (int i = 1; i <= steps; ++i)
    if (!Open(g, CellOf(a + (b - a) * (static_cast<float>(i) / steps)))) return false;
  return true;
}

int ShepherdPlanner::NearestOpen(const Grid& g, Vec2 p) const {
  int c = CellOf(p);
  if (Open(g, c)) return c;
  float best = kInf;
  int out = -1;
  for (int i = 0; i < w_ * h_; ++i)
    if (!g[i]) {
      float d = (CenterOf(i) - p).LengthSquared();
      if (d < best) {
        best = d;
        out = i;
      }
    }
  return out;
}

// ---------------------------------------------------------------- the corral

bool ShepherdPlanner::InCorral(Vec2 p) const {
  return hasCorral_ && p.x > corral_.min.x && p.x < corral_.max.x && p.y > corral_.min.y && p.y < corral_.max.y;
}

void ShepherdPlanner::SetCorral(const CorralView& corral) {
  corral_ = corral;
  hasCorral_ = true;
  // The dog's body must not touch the area: keep its centre a body's width off it.
  for (int i = 0; i < w_ * h_; ++i)
    if (DogCannotStand(CenterOf(i))) dogGrid_[i] = 1;
  // The sheep's walking distance to the middle of the corral, through the gap.
  // The point to drive to: `depth` through the gap, or half way across a smaller corral.
  Vec2 extent = corral.max - corral.min;
  float across = std::abs(corral.inward.x) * extent.x + std::abs(corral.inward.y) * extent.y;
  inside_ = corral.gapMouth + corral.inward * std::min(p_.depth, across * 0.5f);
  toCorral_.assign(sheepGrid_.size(), kInf);
  int start = NearestOpen(sheepGrid_, inside_);
  if (start < 0) return;
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  toCorral_[start] = Distance(CenterOf(start), inside_);
  open.push({toCorral_[start], start});
  while (!open.empty()) {
    auto [d, c] = open.top();
    open.pop();
    if (d > toCorral_[c]) continue;
    int cx = c % w_, cy = c / w_;
    for (int k = 0; k < 8; ++k) {
      int nx = cx + kDx[k], ny = cy + kDy[k];
      if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
      int nc = ny * w_ + nx;
      if (!Open(sheepGrid_, nc) || (k >= 4 && (!Open(sheepGrid_, cy * w_ + nx) || !Open(sheepGrid_, ny * w_ + cx))))
        continue;
      float nd = d + (k < 4 ? 1.0f : 1.4142f) * p_.cell;
      if (nd < toCorral_[nc]) {
        toCorral_[nc] = nd;
        open.push({nd, nc});
      }
    }
  }
}

float ShepherdPlanner::WayToCorral(Vec2 p) const {
  if (toCorral_.empty()) return hasCorral_ ? Distance(p, inside_) : 0;
  int c = CellOf(p);
  if (!Open(sheepGrid_, c) || toCorral_[c] == kInf) c = NearestOpen(sheepGrid_, p);
  if (c < 0 || toCorral_[c] == kInf) return Distance(p, inside_) * 4;
  return toCorral_[c] + Distance(p, CenterOf(c));
}

// Where the flock goes next: straight to the middle of the corral when nothing stands between,
// otherwise a few steps along its way there.
Vec2 ShepherdPlanner::FlockGoal(Vec2 centre) const {
  if (!hasCorral_ || ClearLine(sheepGrid_, centre, inside_) || toCorral_.empty()) return inside_;
  int c = NearestOpen(sheepGrid_, centre);
  if (c < 0 || toCorral_[c] == kInf) return inside_;
  int steps = static_cast<int>(p_.lookAhead / p_.cell);
  for (int step = 0; step < steps; ++step) {
    int best = c, cx = c % w_, cy = c / w_;
    for (int k = 0; k < 8; ++k) {
      int nx = cx + kDx[k], ny = cy + kDy[k];
      if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
      int nc = ny * w_ + nx;
      if (toCorral_[nc] < toCorral_[best]) best = nc;
    }
    if (best == c) break;
    c = best;
  }
  return CenterOf(c);
}

// ---------------------------------------------------------------- where the dog stands

bool ShepherdPlanner::DogCannotStand(Vec2 p) const {
  if (hasCorral_) {
    float m = p_.dogRadius + 0.1f;
    if (p.x > corral_.min.x - m && p.x < corral_.max.x + m && p.y > corral_.min.y - m && p.y < corral_.max.y + m)
      return true;
  }
  return solid_ && solid_(p, p_.dogRadius);
}

// Which way the nearest fence within `radius` stands from `at` (unit), or zero in the open.
Vec2 ShepherdPlanner::WallNormal(Vec2 at, float radius) const {
  if (!solid_) return {};
  float dist[16];
  float nearest = kInf;
  for (int k = 0; k < 16; ++k) {
    Vec2 d = Turn({1, 0}, static_cast<float>(k) * 22.5f);
    dist[k] = kInf;
    for (int i = 0; 0.3f + 0.1f * static_cast<float>(i) <= radius + 1e-3f; ++i) {
      float r = 0.3f + 0.1f * static_cast<float>(i);
      if (solid_(at + d * r, 0.05f)) {
        dist[k] = r;
        break;
      }
    }
    nearest = std::min(nearest, dist[k]);
  }
  if (nearest == kInf) return {};
  Vec2 sum{};
  for (int k = 0; k < 16; ++k)
    if (dist[k] <= nearest + 0.05f) sum += Turn({1, 0}, static_cast<float>(k) * 22.5f);
  return sum.Normalized();
}

// How much nearer by `cost` a sheep at `at` comes when pushed one short step along `push`:
// against the fence whose normal is `wall` only the part of the push along the fence moves it,
// and in a corner it goes nowhere.
float ShepherdPlanner::Progress(Vec2 at, Vec2 push, Vec2 wall, const std::function<float(Vec2)>& cost) const {
  float into = Dot(push, wall);
  if (into > 0) push = push - wall * into;
  if (push.Length() < 0.2f) return 0;
  Vec2 q = at + push * 0.6f;
  if (solid_ && solid_(q, 0.3f)) return 0;
  return cost(at) - cost(q);
}

// Where the dog stands to push what is at `anchor` towards `towards` (unit), `distance` from
// it: straight behind, in the open. Against a fence, or where the dog cannot stand there, the
// point whose push brings the anchor furthest along by `cost`, the distance still to go. When
// every push would only press it into a corner, the dog stands back and lets it come out.
Vec2 ShepherdPlanner::PushPoint(Vec2 anchor, Vec2 towards, float distance, float wallProbe,
                                const std::function<float(Vec2)>& cost) const {
  Vec2 behind = -towards;
  Vec2 ideal = anchor + behind * distance;
  Vec2 wall = WallNormal(anchor, wallProbe);
  if (!DogCannotStand(ideal) && wall.LengthSquared() == 0) return ideal;
  float bestScore = 0.05f;
  std::optional<Vec2> best;
  for (int k = 0; k < 24; ++k) {
    float degrees = static_cast<float>(k <= 12 ? k : k - 24) * 15.0f;
    Vec2 p = anchor + Turn(behind, degrees) * distance;
    if (DogCannotStand(p)) continue;
    float score = Progress(anchor, (anchor - p).Normalized(), wall, cost) - std::abs(degrees) * 1e-3f;
    if (score > bestScore) {
      bestScore = score;
      best = p;
    }
  }
  if (best) return *best;
  Vec2 open = wall.LengthSquared() > 0 ? -wall : behind;
  for (int k = 0; k <= 12; ++k)
    for (int sign : {1, -1}) {
      Vec2 p = anchor + Turn(open, static_cast<float>(sign * k) * 15.0f) * (p_.push + 1.0f);
      if (!DogCannotStand(p)) return p;
    }
  int c = NearestOpen(dogGrid_, ideal);
  return c < 0 ? ideal : CenterOf(c);
}

// ---------------------------------------------------------------- the dog's way

// A* over the grid; cells near sheep cost more, so the dog walks round the flock. Returns the
// farthest point a few cells along the way that the dog can walk to in a straight line.
Vec2 ShepherdPlanner::NextWaypoint(Vec2 from, Vec2 to, const std::vector<Vec2>& avoid) {
  int start = CellOf(from), goal = NearestOpen(dogGrid_, to);
  if (dogGrid_.empty() || start < 0 || goal < 0 || start == goal) return to;
  std::size_t cells = dogGrid_.size();
  cost_.assign(cells, kInf);
  from_.assign(cells, -1);
  penalty_.assign(cells, 0);
  for (std::size_t i = 0; i < cells; ++i) {
    if (dogGrid_[i]) continue;
    Vec2 p = CenterOf(static_cast<int>(i));
    for (Vec2 s : avoid) {
      float d = Distance(p, s);
      if (d < p_.berth) penalty_[i] += (p_.berth - d) * 6.0f;
    }
  }
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  cost_[start] = 0;
  open.push({Distance(CenterOf(start), to), start});
  while (!open.empty()) {
    auto [f, c] = open.top();
    open.pop();
    if (c == goal) break;
    if (f - Distance(CenterOf(c), to) > cost_[c] + 1e-4f) continue;
    int cx = c % w_, cy = c / w_;
    for (int k = 0; k < 8; ++k) {
      int nx = cx + kDx[k], ny = cy + kDy[k];
      if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
      int nc = ny * w_ + nx;
      if (!Open(dogGrid_, nc)) continue;
      // No cutting corners past a blocked cell.
      if (k >= 4 && (!Open(dogGrid_, cy * w_ + nx) || !Open(dogGrid_, ny * w_ + cx))) continue;
      float g = cost_[c] + ((k < 4 ? 1.0f : 1.4142f) + penalty_[nc]) * p_.cell;
      if (g < cost_[nc]) {
        cost_[nc] = g;
        from_[nc] = c;
        open.push({g + Distance(CenterOf(nc), to), nc});
      }
    }
  }
  if (from_[goal] < 0) return to;
  std::vector<int> path;
  for (int c = goal; c != start && c >= 0; c = from_[c]) path.push_back(c);
  std::reverse(path.begin(), path.end());
  std::size_t pick = 0;
  for (std::size_t i = 0; i < path.size() && i < 4; ++i)
    if (ClearLine(dogGrid_, from, CenterOf(path[i]))) pick = i;
  return pick + 1 == path.size() ? to : CenterOf(path[pick]);
}

// ---------------------------------------------------------------- the stick

Vec2 ShepherdPlanner::Steer(Vec2 dog, const std::vector<Vec2>& sheep) {
  auto toCorral = [this](Vec2 p) { return WayToCorral(p); };
  std::vector<Vec2> outside;
  for (Vec2 s : sheep)
    if (!InCorral(s)) outside.push_back(s);
  if (outside.empty()) {
    // Everyone is in: stand in front of the gap, so that nobody wanders out.
    mode_ = Mode::Hold;
    goal_ = inside_;
    target_ = PushPoint(corral_.gapMouth, corral_.inward, p_.dogRadius + 1.0f, 0.7f, toCorral);
  } else {
    Vec2 centre{};
    for (Vec2 s : outside) centre += s;
    float n = static_cast<float>(outside.size());
    centre = centre / n;
    Vec2 farthest = outside.front();
    for (Vec2 s : outside)
      if (Distance(s, centre) > Distance(farthest, centre)) farthest = s;
    float spread = Distance(farthest, centre);
    float limit = p_.reach * std::pow(n, 2.0f / 3.0f);
    bool wasCollecting = mode_ == Mode::Collect;
    if (wasCollecting) mode_ = spread < limit * p_.collectBack ? Mode::Drive : Mode::Collect;
    else mode_ = spread > limit ? Mode::Collect : Mode::Drive;
    if (mode_ == Mode::Collect && wasCollecting) {
      // Stay with the straggler already being fetched while it is about as far out as any
      // (two sheep are always equally far from their centre).
      float nearestToLast = kInf;
      for (Vec2 s : outside)
        if (Distance(s, centre) >= spread * 0.8f && Distance(s, collecting_) < nearestToLast) {
          nearestToLast = Distance(s, collecting_);
          farthest = s;
        }
    }
    collecting_ = farthest;
    goal_ = FlockGoal(centre);
    if (mode_ == Mode::Collect) {
      Vec2 towards = (centre - farthest).Normalized();
      target_ = PushPoint(farthest, towards, p_.reach, 0.7f, [centre](Vec2 p) { return Distance(p, centre); });
    } else {
      Vec2 towards = (goal_ - centre).Normalized();
      if (towards.LengthSquared() == 0) towards = corral_.inward;
      // r·√N behind the centre, but never so far that the flock's tail would not feel the dog.
      float tail = 0;
      for (Vec2 s : outside) tail = std::max(tail, Dot(centre - s, towards));
      float distance = std::min(p_.reach * std::sqrt(n), tail + p_.push * 0.85f);
      target_ = PushPoint(centre, towards, distance, 1.0f, toCorral);
    }
  }

  float toTarget = Distance(dog, target_);
  Vec2 way = toTarget > 1.0f ? NextWaypoint(dog, target_, outside) : target_;
  Vec2 dir = (way - dog).Normalized();
  float nearest = kInf;
  for (Vec2 s : sheep) nearest = std::min(nearest, Distance(dog, s));
  // Sheep that feel the dog run at their own pace: the dog goes no faster, or it scatters them.
  float felt = p_.push + 0.3f;
  float speed = 1.0f;
  if (nearest < p_.slowNear)
    speed = p_.pushSpeed + (1 - p_.pushSpeed) * host::Clamp01((nearest - felt) / (p_.slowNear - felt));
  speed = std::min(speed, toTarget * p_.gain);
  return dir * speed;
}

Vec2 ShepherdPlanner::Fetch(Vec2 dog, const std::vector<Vec2>& spots, const std::vector<Vec2>& sheep) {
  mode_ = Mode::Fetch;
  target_ = spots.front();
  for (Vec2 s : spots)
    if (Distance(dog, s) < Distance(dog, target_)) target_ = s;
  float toTarget = Distance(dog, target_);
  Vec2 way = toTarget > 1.0f ? NextWaypoint(dog, target_, sheep) : target_;
  // Full tilt: running over a bone picks it up, there is nothing to stop for.
  return (way - dog).Normalized() * std::min(1.0f, toTarget * p_.gain);
}

}  // namespace game
