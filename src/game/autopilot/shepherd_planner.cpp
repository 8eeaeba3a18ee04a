#include "game/autopilot/shepherd_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace game {

using host::Vec2;

void ShepherdPlanner::BuildGrid(Vec2 min, Vec2 max, const std::function<bool(Vec2, float)>& blocked) {
  min_ = min;
  max_ = max;
  w_ = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / p_.cell)));
  h_ = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / p_.cell)));
  blocked_.assign(static_cast<std::size_t>(w_ * h_), 0);
  for (int i = 0; i < w_ * h_; ++i) blocked_[i] = blocked(CenterOf(i), p_.cell * 0.5f + p_.dogRadius) ? 1 : 0;
}

void ShepherdPlanner::BlockArea(Vec2 min, Vec2 max) {
  for (int i = 0; i < w_ * h_; ++i) {
    Vec2 c = CenterOf(i);
    float m = p_.dogRadius;
    if (c.x > min.x - m && c.x < max.x + m && c.y > min.y - m && c.y < max.y + m) blocked_[i] = 1;
  }
}

// The point `distance` from `from` along `behind`; where a fence or the corral is in the way,
// the free point at that distance whose direction is closest to `behind`.
Vec2 ShepherdPlanner::FreePointBehind(Vec2 from, Vec2 behind, float distance) const {
  Vec2 ideal = from + behind * distance;
  if (blocked_.empty() || Free(CellOf(ideal))) return ideal;
  for (int k = 1; k <= 12; ++k)
    for (int sign : {1, -1}) {
      float a = sign * k * 15.0f * host::kDegToRad;
      Vec2 d{behind.x * std::cos(a) - behind.y * std::sin(a), behind.x * std::sin(a) + behind.y * std::cos(a)};
      Vec2 p = from + d * distance;
      if (Free(CellOf(p))) return p;
    }
  return NearestFree(ideal);
}

Vec2 ShepherdPlanner::NearestFree(Vec2 p) const {
  int c = CellOf(p);
  if (blocked_.empty() || Free(c)) return p;
  float best = std::numeric_limits<float>::infinity();
  Vec2 out = p;
  for (int i = 0; i < w_ * h_; ++i)
    if (!blocked_[i]) {
      float d = (CenterOf(i) - p).LengthSquared();
      if (d < best) {
        best = d;
        out = CenterOf(i);
      }
    }
  return out;
}

int ShepherdPlanner::CellOf(Vec2 p) const {
  int x = static_cast<int>(std::floor((p.x - min_.x) / p_.cell));
  int y = static_cast<int>(std::floor((p.y - min_.y) / p_.cell));
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
  return y * w_ + x;
}

Vec2 ShepherdPlanner::CenterOf(int cell) const {
  return {min_.x + (cell % w_ + 0.5f) * p_.cell, min_.y + (cell / w_ + 0.5f) * p_.cell};
}

bool ShepherdPlanner::Inside(const CorralView& c, Vec2 p, float margin) const {
  return p.x > c.min.x + margin && p.x < c.max.x - margin && p.y > c.min.y + margin && p.y < c.max.y - margin;
}

Vec2 ShepherdPlanner::PlanPoint(Vec2 dog, const std::vector<Vec2>& outside, const CorralView& corral) {
  if (outside.empty()) {
    // Everyone is in: stand in the mouth of the gap, outside, so nobody wanders out.
    mode_ = Mode::Hold;
    Vec2 away = (corral.gapOutside - corral.gapInside).Normalized();
    return corral.gapOutside + away * 0.8f;
  }
  Vec2 centre{};
  for (Vec2 s : outside) centre += s;
  centre = centre / static_cast<float>(outside.size());
  float n = static_cast<float>(outside.size());
  Vec2 farthest = outside.front();
  for (Vec2 s : outside)
    if (Distance(s, centre) > Distance(farthest, centre)) farthest = s;
  // Past the gap's mouth the goal is the inside; before it, the mouth itself.
  Vec2 goal = Distance(centre, corral.gapOutside) < 1.5f ? corral.gapInside : corral.gapOutside;
  float limit = p_.reach * std::pow(n, 2.0f / 3.0f);
  if (Distance(farthest, centre) > limit) {
    mode_ = Mode::Collect;
    pressOn_ = farthest;
    return FreePointBehind(farthest, (farthest - centre).Normalized(), p_.reach);
  }
  mode_ = Mode::Drive;
  Vec2 behind = (centre - goal).Normalized();
  if (behind.LengthSquared() == 0) behind = (corral.gapOutside - corral.gapInside).Normalized();
  pressOn_ = centre;
  (void)dog;
  return FreePointBehind(centre, behind, p_.reach * std::sqrt(n));
}

// A* over the grid; cells near sheep cost more, so the dog walks round the flock.
Vec2 ShepherdPlanner::NextWaypoint(Vec2 from, Vec2 to, const std::vector<Vec2>& avoid) {
  int start = CellOf(from), goal = CellOf(to);
  if (blocked_.empty() || start < 0 || goal < 0 || start == goal || !Free(goal)) return to;
  std::size_t cells = blocked_.size();
  cost_.assign(cells, std::numeric_limits<float>::infinity());
  from_.assign(cells, -1);
  auto penalty = [&](int c) {
    Vec2 p = CenterOf(c);
    float extra = 0;
    for (Vec2 s : avoid) {
      float d = Distance(p, s);
      if (d < p_.berth) extra += (p_.berth - d) * 4.0f;
    }
    return extra;
  };
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  cost_[start] = 0;
  open.push({0, start});
  const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  while (!open.empty()) {
    auto [f, c] = open.top();
    open.pop();
    if (c == goal) break;
    int cx = c % w_, cy = c / w_;
    for (int k = 0; k < 8; ++k) {
      int nx = cx + dx[k], ny = cy + dy[k];
      if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
      int nc = ny * w_ + nx;
      if (!Free(nc) && nc != start) continue;
      // No cutting corners past a blocked cell.
      if (k >= 4 && (!Free(cy * w_ + nx) || !Free(ny * w_ + cx))) continue;
      float step = (k < 4 ? 1.0f : 1.4142f) * p_.cell;
      float g = cost_[c] + step + penalty(nc) * p_.cell;
      if (g < cost_[nc]) {
        cost_[nc] = g;
        from_[nc] = c;
        open.push({g + Distance(CenterOf(nc), to), nc});
      }
    }
  }
  if (from_[goal] < 0) return to;
  // Walk back to the first cell after the start, then look ahead while the way is straight.
  std::vector<int> path;
  for (int c = goal; c != start && c >= 0; c = from_[c]) path.push_back(c);
  std::reverse(path.begin(), path.end());
  std::size_t look = std::min<std::size_t>(path.size(), 3);
  return path.size() <= 1 ? to : CenterOf(path[look - 1]);
}

Vec2 ShepherdPlanner::Steer(Vec2 dog, const std::vector<Vec2>& sheep, const CorralView& corral) {
  std::vector<Vec2> outside;
  for (Vec2 s : sheep)
    if (!Inside(corral, s, -0.35f)) outside.push_back(s);  // as the corral counts: the body touches the area
  target_ = NearestFree(PlanPoint(dog, outside, corral));
  float toTarget = Distance(dog, target_);
  if (toTarget < p_.arrive) {
    if (mode_ == Mode::Hold) return {};
    // At the point: keep a gentle pressure on the sheep (or the flock) being moved.
    return (pressOn_ - dog).Normalized() * p_.slowest;
  }
  // Walk round the flock to the point; near it, step straight in.
  Vec2 way = toTarget > 1.5f ? NextWaypoint(dog, target_, outside) : target_;
  Vec2 dir = (way - dog).Normalized();
  float nearest = std::numeric_limits<float>::infinity();
  for (Vec2 s : outside) nearest = std::min(nearest, Distance(dog, s));
  float speed = 1.0f;
  if (nearest < p_.slowNear) speed = std::max(p_.slowest, nearest / p_.slowNear);
  // Ease in on the point itself.
  speed = std::min(speed, std::max(p_.slowest, toTarget / 1.5f));
  return dir * speed;
}

}  // namespace game
