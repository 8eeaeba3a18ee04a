#pragma once
// Small filed circles (a flock's bodies and neighbour zones) kept in square cells by their
// centre. A search for the circles near a box reads the few cells round it in order, where a
// tree walk would hop between nodes spread over memory: with thousands of such circles that
// is most of what a pair search costs.
//
// The cells cover a window of the world that grows as circles arrive outside it; a circle
// the window cannot take (too large, or too far out) is refused and the caller files it
// elsewhere.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <box2d/box2d.h>

namespace host {

class CircleGrid {
 public:
  struct Item {
    b2Vec2 center{0, 0};
    float reach = 0;          // the filed circle's radius
    int slot = -1;            // the caller's name for it
    std::uint32_t layer = 0;
    bool trigger = false;
  };

  // Circles larger than this go elsewhere: a search reaches one cell round its box.
  static constexpr float kCell = 2.5f;

  // Whether an item of this reach round `center` can be kept.
  bool Accepts(b2Vec2 center, float reach) const;
  // Keeps `item` (Accepts must have said yes); item.slot names it from then on.
  void Insert(const Item& item);
  // Refiles a kept item (Accepts must have said yes for its new place).
  void Update(const Item& item);
  void Remove(int slot);
  bool Holds(int slot) const { return slot < static_cast<int>(places_.size()) && places_[slot].cell >= 0; }
  // The kept item of `slot`, or none.
  const Item* Find(int slot) const { return Holds(slot) ? &cells_[places_[slot].cell][places_[slot].index] : nullptr; }
  int size() const { return count_; }
  // What is wrong with the cells, one line a fault: every item in the cell of its centre, at
  // the place its slot says, counted once, within the reach searches allow for. For tests.
  void Check(std::vector<std::string>& faults) const;

  // Calls f(item) for every kept item whose centre lies within its reach of `box`'s cells: a
  // superset of the items whose filed circles meet `box`.
  template <class F>
  void ForEachNear(const b2AABB& box, F&& f) const {
    if (count_ == 0) return;
    int x0 = CellX(box.lowerBound.x - maxReach_), x1 = CellX(box.upperBound.x + maxReach_);
    int y0 = CellY(box.lowerBound.y - maxReach_), y1 = CellY(box.upperBound.y + maxReach_);
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 >= width_) x1 = width_ - 1;
    if (y1 >= height_) y1 = height_ - 1;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        for (const Item& item : cells_[y * width_ + x]) f(item);
  }

 private:
  struct Place {
    int cell = -1;
    int index = -1;
  };
  // The window may hold at most this many cells (about 1.3 km square).
  static constexpr long kMostCells = 1L << 18;

  // The cell column or row of a coordinate; coordinates past a billion (or not numbers) are
  // held there, so that a search from far away still converts safely.
  static long CellCoord(float v) { return static_cast<long>(std::floor(std::fmax(-1e9f, std::fmin(v, 1e9f)) / kCell)); }
  int CellX(float x) const { return Clamp(CellCoord(x) - originX_); }
  int CellY(float y) const { return Clamp(CellCoord(y) - originY_); }
  static int Clamp(long v) { return v < -1 ? -1 : v > (1L << 30) ? (1 << 30) : static_cast<int>(v); }
  bool InWindow(long cx, long cy) const {
    return width_ > 0 && cx >= originX_ && cx < originX_ + width_ && cy >= originY_ && cy < originY_ + height_;
  }
  int CellOf(b2Vec2 p) const;
  void Cover(b2Vec2 p);  // grows the window so that p's cell is in it
  void Put(const Item& item);
  void Take(int slot);

  std::vector<std::vector<Item>> cells_;
  std::vector<Place> places_;  // by slot
  long originX_ = 0, originY_ = 0;
  int width_ = 0, height_ = 0;
  int count_ = 0;
  float maxReach_ = 0;  // the largest reach ever kept, so that a search reaches every item
};

}  // namespace host
