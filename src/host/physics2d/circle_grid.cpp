#include "host/physics2d/circle_grid.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
struct Window {
  long x0, y0, x1, y1;  // cells, inclusive
  long Cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};
// The window that takes cell (cx, cy): grown by half again on the side it must grow, so that a
// spreading flock does not make the cells again at every step.
Window Grown(const Window& w, bool empty, long cx, long cy) {
  if (empty) return {cx - 8, cy - 8, cx + 8, cy + 8};
  Window g = w;
  long growX = std::max(8L, (w.x1 - w.x0 + 1) / 2), growY = std::max(8L, (w.y1 - w.y0 + 1) / 2);
  if (cx < g.x0) g.x0 = cx - growX;
  if (cx > g.x1) g.x1 = cx + growX;
  if (cy < g.y0) g.y0 = cy - growY;
  if (cy > g.y1) g.y1 = cy + growY;
  return g;
}
// Circles this far out are never kept (their cells would lie past what the window may reach).
constexpr float kFarthest = 1e8f;
}  // namespace

bool CircleGrid::Accepts(b2Vec2 center, float reach) const {
  if (!(reach <= kCell) || !(std::fabs(center.x) < kFarthest) || !(std::fabs(center.y) < kFarthest)) return false;
  long cx = CellCoord(center.x), cy = CellCoord(center.y);
  if (InWindow(cx, cy)) return true;
  Window w{originX_, originY_, originX_ + width_ - 1, originY_ + height_ - 1};
  return Grown(w, width_ == 0, cx, cy).Cells() <= kMostCells;
}

int CircleGrid::CellOf(b2Vec2 p) const {
  return static_cast<int>((CellCoord(p.y) - originY_) * width_ + (CellCoord(p.x) - originX_));
}

void CircleGrid::Cover(b2Vec2 p) {
  long cx = CellCoord(p.x), cy = CellCoord(p.y);
  if (InWindow(cx, cy)) return;
  Window w{originX_, originY_, originX_ + width_ - 1, originY_ + height_ - 1};
  Window g = Grown(w, width_ == 0, cx, cy);
  std::vector<std::vector<Item>> old;
  old.swap(cells_);
  originX_ = g.x0;
  originY_ = g.y0;
  width_ = static_cast<int>(g.x1 - g.x0 + 1);
  height_ = static_cast<int>(g.y1 - g.y0 + 1);
  cells_.assign(static_cast<std::size_t>(width_) * height_, {});
  // Refiled cell by cell, in the order they were kept: where the window lies never changes
  // the order a search meets the items of one cell in.
  for (auto& cell : old)
    for (const Item& item : cell) {
      Place& at = places_[item.slot];
      at.cell = CellOf(item.center);
      at.index = static_cast<int>(cells_[at.cell].size());
      cells_[at.cell].push_back(item);
    }
}

void CircleGrid::Put(const Item& item) {
  Cover(item.center);
  if (item.slot >= static_cast<int>(places_.size())) places_.resize(item.slot + 1);
  Place& at = places_[item.slot];
  at.cell = CellOf(item.center);
  at.index = static_cast<int>(cells_[at.cell].size());
  cells_[at.cell].push_back(item);
  maxReach_ = std::max(maxReach_, item.reach);
}

void CircleGrid::Take(int slot) {
  Place& at = places_[slot];
  std::vector<Item>& cell = cells_[at.cell];
  if (at.index != static_cast<int>(cell.size()) - 1) {
    cell[at.index] = cell.back();
    places_[cell[at.index].slot].index = at.index;
  }
  cell.pop_back();
  at = Place{};
}

void CircleGrid::Insert(const Item& item) {
  Put(item);
  ++count_;
}

void CircleGrid::Update(const Item& item) {
  Place& at = places_[item.slot];
  if (InWindow(CellCoord(item.center.x), CellCoord(item.center.y)) && CellOf(item.center) == at.cell) {
    cells_[at.cell][at.index] = item;
    maxReach_ = std::max(maxReach_, item.reach);
    return;
  }
  Take(item.slot);
  Put(item);
}

void CircleGrid::Remove(int slot) {
  Take(slot);
  --count_;
}

void CircleGrid::Check(std::vector<std::string>& faults) const {
  int seen = 0;
  for (int c = 0; c < static_cast<int>(cells_.size()); ++c)
    for (int i = 0; i < static_cast<int>(cells_[c].size()); ++i) {
      const Item& item = cells_[c][i];
      const std::string who = "grid item of slot " + std::to_string(item.slot);
      ++seen;
      if (item.slot < 0 || item.slot >= static_cast<int>(places_.size()) || places_[item.slot].cell != c ||
          places_[item.slot].index != i)
        faults.push_back(who + ": its place is not where it is kept");
      if (CellOf(item.center) != c) faults.push_back(who + ": kept in a cell that is not its centre's");
      if (item.reach > maxReach_) faults.push_back(who + ": reaches further than searches look");
    }
  if (seen != count_)
    faults.push_back("grid: counts " + std::to_string(count_) + " items but keeps " + std::to_string(seen));
}

}  // namespace host
