#include "host/physics2d/collider_index.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "host/physics2d/collider2d.h"

namespace host {
namespace {
// A circle that was something else before has come from anywhere.
constexpr double kFarTravel = 1e9;
// A collider is filed this much larger than it is (a circle's radius, a box's sides; a tree adds
// its own 0.1 and, for boxes, a share of the last move), so that a grazing flock seldom leaves
// what it was filed as: a collider that does is searched for new partners, which costs far
// more than the extra near pairs.
constexpr float kFatMargin = 0.3f;
// A box grown further than this (a fast mover that slowed) is made again.
constexpr float kTooFat = kFatMargin + 0.6f;
b2AABB Grown(const b2AABB& box) {
  b2AABB g;
  g.lowerBound.Set(box.lowerBound.x - kFatMargin, box.lowerBound.y - kFatMargin);
  g.upperBound.Set(box.upperBound.x + kFatMargin, box.upperBound.y + kFatMargin);
  return g;
}
std::pair<std::uint64_t, std::uint64_t> PairKey(const TriggerEvent& e) {
  std::uint64_t a = e.a->creationSerial(), b = e.b->creationSerial();
  return {std::min(a, b), std::max(a, b)};
}
// Begins and ends found together go out in the order their colliders were made, whatever slots
// the pairs happen to sit in: how the index keeps its pairs never shows in the game.
void SortByPair(std::vector<TriggerEvent>& events, std::size_t from) {
  std::sort(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(),
            [](const TriggerEvent& x, const TriggerEvent& y) { return PairKey(x) < PairKey(y); });
}
bool SameFat(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound == b.lowerBound && a.upperBound == b.upperBound;
}
// Pairs within a millimetre of changing over are tested every pass, whatever rounding says.
constexpr float kSlackMargin = 1e-3f;
}  // namespace

ColliderIndex::ColliderIndex(const std::array<std::uint32_t, 32>& collides) {
  for (int i = 0; i < 32; ++i)
    for (int j = 0; j < 32; ++j)
      if ((collides[i] >> j & 1u) && (collides[j] >> i & 1u)) rows_[i] |= 1u << j;
}

bool ColliderIndex::Overlaps(const ColliderShape& a, const b2Transform& xa, const ColliderShape& b,
                             const b2Transform& xb) {
  if (a.isCircle && b.isCircle) {
    b2Vec2 d = b2Mul(xb, b.circle.m_p) - b2Mul(xa, a.circle.m_p);
    float r = a.circle.m_radius + b.circle.m_radius;
    return b2Dot(d, d) < r * r;
  }
  return b2TestOverlap(&a.get(), 0, &b.get(), 0, xa, xb);
}

int ColliderIndex::Add(Collider2D* collider, const void* body, int layer, bool trigger, std::uint64_t serial,
                       const ColliderShape& shape, const b2Transform& xf) {
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(entries_.size());
    entries_.emplace_back();
    hot_.emplace_back();
    motion_.emplace_back();
    movers_.emplace_back();
    partners_.emplace_back();
    marks_.push_back(0);
  }
  Entry& e = entries_[slot];
  hot_[slot] = Hot{};
  motion_[slot] = Motion{};
  movers_[slot] = Mover{body, false};
  e.collider = collider;
  e.layer = layer;
  e.trigger = trigger;
  e.serial = serial;
  e.leaving = false;
  e.listens = 0;
  e.shape = shape;
  e.xf = xf;
  Place(slot);
  if (hot_[slot].radius >= 0) RefileCircle(slot);
  else FileInTree(slot, Grown(e.Bounds()));
  MarkMoved(slot);
  return slot;
}

void ColliderIndex::RefileCircle(int slot) {
  Hot& h = hot_[slot];
  h.anchor = h.center;
  h.reach = h.radius + kFatMargin;
  if (filing_.GridAccepts(h.anchor, h.reach)) {
    if (filing_.InTree(slot)) filing_.TakeFromTree(slot);
    FileInGrid(slot);
    return;
  }
  if (filing_.InGrid(slot)) filing_.TakeFromGrid(slot);
  if (!filing_.InTree(slot)) {
    FileInTree(slot, CircleBox(h.anchor, h.reach));
    return;
  }
  // The margin is round the circle, not ahead of it.
  h.fat = filing_.MoveInTree(slot, CircleBox(h.anchor, h.reach), b2Vec2_zero);
}

void ColliderIndex::FileInTree(int slot, const b2AABB& box) {
  const Entry& e = entries_[slot];
  hot_[slot].fat = filing_.FileInTree(slot, e.trigger ? ColliderFiling::kTrigger : ColliderFiling::kSolid, e.layer, box);
}

CircleGrid::Item ColliderIndex::GridItem(int slot) const {
  const Entry& e = entries_[slot];
  const Hot& h = hot_[slot];
  return {h.anchor, h.reach, slot, static_cast<std::uint32_t>(e.layer), e.trigger};
}

void ColliderIndex::FileInGrid(int slot) {
  Hot& h = hot_[slot];
  filing_.FileInGrid(GridItem(slot));
  h.fat = CircleBox(h.anchor, h.reach);
}

void ColliderIndex::Remove(int slot, std::vector<TriggerEvent>& ends) {
  Entry& e = entries_[slot];
  RemovePairs(slot, ends);
  SetListens(slot, 0);
  filing_.Take(slot);
  e.collider = nullptr;
  movers_[slot] = Mover{};
  freeSlots_.push_back(slot);
}

void ColliderIndex::RemovePairs(int slot, std::vector<TriggerEvent>& ends) {
  const std::size_t from = ends.size();
  std::vector<Partner>& partners = partners_[slot];
  while (!partners.empty()) {
    int p = partners.back().pair;
    if (touching_[p])
      ends.push_back({entries_[pairs_[p].entry[0]].collider, entries_[pairs_[p].entry[1]].collider,
                      TriggerEvent::Kind::End});
    DestroyPair(p);
  }
  SortByPair(ends, from);
}

void ColliderIndex::MarkMoved(int slot) {
  Mover& m = movers_[slot];
  if (m.moved) return;
  m.moved = true;
  moveBuffer_.push_back(slot);
}

void ColliderIndex::Place(int slot) {
  const Entry& e = entries_[slot];
  Hot& h = hot_[slot];
  Motion& m = motion_[slot];
  m.changedAt = pass_;
  if (e.shape.isCircle) {
    b2Vec2 center = b2Mul(e.xf, e.shape.circle.m_p);
    float radius = e.shape.circle.m_radius;
    if (h.radius >= 0) m.travel += static_cast<double>((center - h.center).Length()) + std::fabs(radius - h.radius);
    else m.travel += kFarTravel;  // was no circle: no pair may trust its distance
    h.center = center;
    h.radius = radius;
  } else {
    h.radius = -1;
  }
}

void ColliderIndex::SetPose(int slot, const b2Transform& xf) {
  Entry& e = entries_[slot];
  b2Vec2 d = xf.p - e.xf.p;
  e.xf = xf;
  Place(slot);
  Hot& h = hot_[slot];
  if (h.radius >= 0) {
    // A circle stays filed while it lies inside the circle it was filed with, which is not
    // much too big: the tree or grid stays as it is.
    if (h.reach >= 0 && h.reach - h.radius < kTooFat && (h.center - h.anchor).Length() + h.radius <= h.reach) return;
    RefileCircle(slot);
    MarkMoved(slot);
    return;
  }
  h.reach = -1;
  b2AABB box = e.Bounds();
  if (filing_.InGrid(slot)) {  // was a circle
    filing_.TakeFromGrid(slot);
    FileInTree(slot, Grown(box));
    MarkMoved(slot);
    return;
  }
  // Still inside the fat box the tree holds, which is not much too big: the tree stays as it is.
  const b2AABB& fat = h.fat;
  if (fat.Contains(box) && box.lowerBound.x - fat.lowerBound.x < kTooFat && box.lowerBound.y - fat.lowerBound.y < kTooFat &&
      fat.upperBound.x - box.upperBound.x < kTooFat && fat.upperBound.y - box.upperBound.y < kTooFat)
    return;
  h.fat = filing_.MoveInTree(slot, Grown(box), d);
  MarkMoved(slot);
}

void ColliderIndex::SetListens(int slot, std::uint32_t bits) {
  Entry& e = entries_[slot];
  std::uint32_t gone = e.listens & ~bits, added = bits & ~e.listens;
  for (; gone; gone &= gone - 1) {
    int bit = std::countr_zero(gone);
    if (--listenCounts_[bit] == 0) listening_ &= ~(1u << bit);
  }
  for (; added; added &= added - 1) {
    int bit = std::countr_zero(added);
    if (listenCounts_[bit]++ == 0) listening_ |= 1u << bit;
  }
  e.listens = bits;
}

void ColliderIndex::SetShape(int slot, const ColliderShape& shape, const b2Transform& xf) {
  entries_[slot].shape = shape;
  SetPose(slot, xf);
}

void ColliderIndex::UpdatePairs(std::vector<TriggerEvent>& events) {
  const std::size_t from = events.size();
  for (int slot : moveBuffer_)
    if (entries_[slot].collider && movers_[slot].moved) FindPairs(slot);
  for (int slot : moveBuffer_) movers_[slot].moved = false;
  moveBuffer_.clear();

  // First the pairs that need a test, in a tight pass that only reads; then their tests.
  due_.clear();
  {
    const Pair* pairs = pairs_.data();
    const Motion* motion = motion_.data();
    const std::uint32_t pass = pass_;
    for (int i = 0, n = static_cast<int>(pairs_.size()); i < n; ++i) {
      const Pair& p = pairs[i];
      if (p.entry[0] < 0) continue;
      const Motion& ma = motion[p.entry[0]];
      const Motion& mb = motion[p.entry[1]];
      if (ma.travel + mb.travel < p.until) continue;
      // Neither side changed since the last pass: nor did the pair.
      if (ma.changedAt != pass && mb.changedAt != pass) continue;
      due_.push_back(i);
    }
  }
  for (int i : due_) {
    Pair& p = pairs_[i];
    const Motion& ma = motion_[p.entry[0]];
    const Motion& mb = motion_[p.entry[1]];
    // Touching implies that the sides' filed regions meet; only a pair apart can have drifted out of reach.
    const Hot& a = hot_[p.entry[0]];
    const Hot& b = hot_[p.entry[1]];
    bool touching, near;
    if (a.radius >= 0 && b.radius >= 0) {
      b2Vec2 d = b.center - a.center;
      float r = a.radius + b.radius;
      float d2 = b2Dot(d, d);
      touching = d2 < r * r;
      near = touching || FiledNear(a, b);
      // How far the rims are from meeting or parting, less a margin for rounding.
      float slack = std::fabs(std::sqrt(d2) - r) - kSlackMargin;
      p.until = slack > 0 ? ma.travel + mb.travel + slack : 0;
    } else {
      near = FiledNear(a, b);
      const Entry& ea = entries_[p.entry[0]];
      const Entry& eb = entries_[p.entry[1]];
      touching = near && Overlaps(ea.shape, ea.xf, eb.shape, eb.xf);
      p.until = 0;
    }
    if (touching != static_cast<bool>(touching_[i]))
      events.push_back({entries_[p.entry[0]].collider, entries_[p.entry[1]].collider,
                        touching ? TriggerEvent::Kind::Begin : TriggerEvent::Kind::End});
    touching_[i] = touching;
    if (!near) DestroyPair(i);
  }
  SortByPair(events, from);
  ++pass_;
}

void ColliderIndex::FindPairs(int slot) {
  const Entry& e = entries_[slot];
  const b2AABB fat = hot_[slot].fat;
  // Its partners are marked once, so that each candidate is one look-up, not a list walk.
  if (++markToken_ == 0) {
    std::fill(marks_.begin(), marks_.end(), 0u);
    markToken_ = 1;
  }
  for (const Partner& m : partners_[slot]) marks_[m.slot] = markToken_;
  // A trigger meets solids and triggers; a solid meets only triggers.
  auto consider = [this, slot](int o) { ConsiderPair(slot, o, false); };
  filing_.SearchTrees(fat, rows_[e.layer], e.trigger, consider);
  if (!(filing_.gridLayers() & rows_[e.layer])) return;
  const Hot& h = hot_[slot];
  const std::uint32_t row = rows_[e.layer];
  const bool trigger = e.trigger;
  filing_.SearchGrid(fat, [&](const CircleGrid::Item& it) {
    if (!(row >> it.layer & 1u) || (!trigger && !it.trigger)) return;
    // The item's own copy of its filed circle answers whether the filed regions meet, without a
    // look-up (its hot copy's box is that circle's box).
    bool near = h.reach >= 0 ? CirclesMeet(h.anchor, h.reach, it.center, it.reach)
                             : b2TestOverlap(CircleBox(it.center, it.reach), fat);
    if (near) ConsiderPair(slot, it.slot, true);
  });
}

void ColliderIndex::ConsiderPair(int q, int o, bool filedNear) {
  if (o == q) return;
  const Mover& a = movers_[q];
  const Mover& b = movers_[o];
  if (!a.body && !b.body) return;
  if (a.body == b.body) return;
  // Both moved: the search from the higher slot makes the pair.
  if (b.moved && o > q) return;
  if (marks_[o] == markToken_) return;  // already partners
  if (!filedNear && !FiledNear(hot_[q], hot_[o])) return;  // boxes meet, but not the circles they stand for
  CreatePair(q, o);
  marks_[o] = markToken_;
}

bool ColliderIndex::IsTouching(int a, int b) const {
  if (partners_[b].size() < partners_[a].size()) std::swap(a, b);
  for (const Partner& m : partners_[a])
    if (m.slot == b) return touching_[m.pair];
  return false;
}

void ColliderIndex::CreatePair(int a, int b) {
  int id;
  if (freePair_ >= 0) {
    id = freePair_;
    freePair_ = places_[id][0];
  } else {
    id = static_cast<int>(pairs_.size());
    pairs_.emplace_back();
    places_.emplace_back();
    touching_.push_back(0);
  }
  Pair& p = pairs_[id];
  p = Pair{};
  touching_[id] = 0;
  p.entry[0] = a;
  p.entry[1] = b;
  Link(id, 0);
  Link(id, 1);
}

void ColliderIndex::DestroyPair(int id) {
  Unlink(id, 0);
  Unlink(id, 1);
  pairs_[id].entry[0] = -1;
  touching_[id] = 0;
  places_[id][0] = freePair_;
  freePair_ = id;
}

void ColliderIndex::Link(int id, int side) {
  const Pair& p = pairs_[id];
  std::vector<Partner>& partners = partners_[p.entry[side]];
  places_[id][side] = static_cast<int>(partners.size());
  partners.push_back({p.entry[1 - side], id});
}

void ColliderIndex::Unlink(int id, int side) {
  int slot = pairs_[id].entry[side];
  std::vector<Partner>& partners = partners_[slot];
  int at = places_[id][side];
  const Partner last = partners.back();
  partners.pop_back();
  if (last.pair == id) return;
  partners[at] = last;
  places_[last.pair][Side(pairs_[last.pair], slot)] = at;
}

Collider2D* ColliderIndex::FirstOverlap(const ColliderShape& shape, const b2Transform& xf, std::uint32_t mask) const {
  const Entry* best = nullptr;
  auto f = [&](const Entry& e) {
    if (best && e.serial >= best->serial) return;
    if (Overlaps(shape, xf, e.shape, e.xf)) best = &e;
  };
  Visit(shape.Bounds(xf), mask, f);
  return best ? best->collider : nullptr;
}

Collider2D* ColliderIndex::FirstOverlapCircle(b2Vec2 center, float radius, std::uint32_t mask) const {
  // As FirstOverlap with a circle shape round `center`: the same box and the same tests.
  const float r = std::max(radius, kMinShapeExtent);
  b2AABB box;
  box.lowerBound.Set(center.x - r, center.y - r);
  box.upperBound.Set(center.x + r, center.y + r);
  b2Transform at;
  at.p = center;
  at.q.SetIdentity();  // as b2Rot(0), without the sine and cosine
  b2CircleShape circle;
  circle.m_radius = r;
  const Entry* best = nullptr;
  auto f = [&](const Entry& e) {
    if (best && e.serial >= best->serial) return;
    const Hot& h = hot_[&e - entries_.data()];
    bool hit;
    if (h.radius >= 0) {
      b2Vec2 d = h.center - center;
      float rr = r + h.radius;
      hit = b2Dot(d, d) < rr * rr;
    } else {
      hit = b2TestOverlap(&circle, 0, &e.shape.get(), 0, at, e.xf);
    }
    if (hit) best = &e;
  };
  Visit(box, mask, f);
  return best ? best->collider : nullptr;
}

void ColliderIndex::AllOverlaps(const ColliderShape& shape, const b2Transform& xf, std::uint32_t mask,
                                std::vector<Collider2D*>& out) const {
  std::size_t from = out.size();
  auto f = [&](const Entry& e) {
    if (Overlaps(shape, xf, e.shape, e.xf)) out.push_back(e.collider);
  };
  Visit(shape.Bounds(xf), mask, f);
  Sorted(out, from);
}

Collider2D* ColliderIndex::FirstAtPoint(b2Vec2 point, std::uint32_t mask) const {
  const Entry* best = nullptr;
  auto f = [&](const Entry& e) {
    if (best && e.serial >= best->serial) return;
    if (e.shape.get().TestPoint(e.xf, point)) best = &e;
  };
  Visit(b2AABB{point, point}, mask, f);
  return best ? best->collider : nullptr;
}

void ColliderIndex::AllAtPoint(b2Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) const {
  std::size_t from = out.size();
  auto f = [&](const Entry& e) {
    if (e.shape.get().TestPoint(e.xf, point)) out.push_back(e.collider);
  };
  Visit(b2AABB{point, point}, mask, f);
  Sorted(out, from);
}

void ColliderIndex::Sorted(std::vector<Collider2D*>& out, std::size_t from) const {
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->creationSerial() < b->creationSerial(); });
}

std::vector<std::string> ColliderIndex::Check() const {
  std::vector<std::string> faults;
  const int slots = static_cast<int>(entries_.size());
  std::vector<bool> live(entries_.size());
  for (int i = 0; i < slots; ++i) live[i] = entries_[i].collider != nullptr;
  filing_.Check(live, faults);
  auto name = [](int slot) { return "slot " + std::to_string(slot); };
  constexpr float kRounding = 1e-4f;

  for (int i = 0; i < slots; ++i) {
    if (!live[i]) continue;
    const Entry& e = entries_[i];
    const Hot& h = hot_[i];
    if (e.shape.isCircle) {
      b2Vec2 center = b2Mul(e.xf, e.shape.circle.m_p);
      if (h.radius != e.shape.circle.m_radius || !(h.center == center))
        faults.push_back(name(i) + ": the hot copy of its circle is not where the circle is");
      if (!(h.reach >= 0) || (h.center - h.anchor).Length() + h.radius > h.reach + kRounding)
        faults.push_back(name(i) + ": the circle is not inside the circle it is filed as");
      if (const CircleGrid::Item* it = filing_.GridItemOf(i)) {
        if (!(it->center == h.anchor) || it->reach != h.reach || it->layer != static_cast<std::uint32_t>(e.layer) ||
            it->trigger != e.trigger)
          faults.push_back(name(i) + ": the grid keeps another circle than the one it is filed as");
        if (!SameFat(h.fat, CircleBox(h.anchor, h.reach))) faults.push_back(name(i) + ": its box is not its filed circle's");
      }
    } else {
      if (h.radius >= 0 || h.reach >= 0) faults.push_back(name(i) + ": a polygon whose hot copy says circle");
      if (!h.fat.Contains(e.Bounds())) faults.push_back(name(i) + ": lies outside the box it is filed with");
    }
    if (const b2AABB* box = filing_.TreeBoxOf(i); box && !SameFat(*box, h.fat))
      faults.push_back(name(i) + ": its hot box is not the one its tree holds");
  }
  for (int i = 0; i < slots; ++i)
    if (!live[i] && !partners_[i].empty()) faults.push_back(name(i) + ": free, but has partners");

  int livePairs = 0, listed = 0;
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < slots; ++i) listed += static_cast<int>(partners_[i].size());
  for (int id = 0; id < static_cast<int>(pairs_.size()); ++id) {
    const Pair& p = pairs_[id];
    if (p.entry[0] < 0) {
      if (touching_[id]) faults.push_back("pair " + std::to_string(id) + ": free, but touching");
      continue;
    }
    ++livePairs;
    const int a = p.entry[0], b = p.entry[1];
    const std::string who = "pair " + std::to_string(id) + " (" + name(a) + ", " + name(b) + ")";
    if (a == b || a >= slots || b >= slots || !live[a] || !live[b]) {
      faults.push_back(who + ": a side holds no collider");
      continue;
    }
    if (!seen.insert({std::min(a, b), std::max(a, b)}).second) faults.push_back(who + ": the two are paired twice");
    for (int side : {0, 1}) {
      const auto& list = partners_[p.entry[side]];
      int at = places_[id][side];
      if (at < 0 || at >= static_cast<int>(list.size()) || list[at].pair != id || list[at].slot != p.entry[1 - side])
        faults.push_back(who + ": side " + std::to_string(side) + " does not list it where the pair says");
    }
    if (!Candidates(a, b)) faults.push_back(who + ": not a pair the index should keep");
    const Entry& ea = entries_[a];
    const Entry& eb = entries_[b];
    if (static_cast<bool>(touching_[id]) != Overlaps(ea.shape, ea.xf, eb.shape, eb.xf))
      faults.push_back(who + ": says " + (touching_[id] ? "touching" : "apart") + ", an exact test says otherwise");
  }
  if (listed != 2 * livePairs)
    faults.push_back("partner lists hold " + std::to_string(listed) + " entries for " + std::to_string(livePairs) + " pairs");
  int freePairs = 0;
  for (int id = freePair_; id >= 0 && freePairs <= static_cast<int>(pairs_.size()); id = places_[id][0]) {
    if (pairs_[id].entry[0] >= 0) faults.push_back("pair " + std::to_string(id) + ": in the free list, but in use");
    ++freePairs;
  }
  if (freePairs + livePairs != static_cast<int>(pairs_.size()))
    faults.push_back("pairs: " + std::to_string(livePairs) + " in use and " + std::to_string(freePairs) +
                     " free of " + std::to_string(pairs_.size()));

  // Completeness: no two candidates whose filed regions meet go without a pair.
  for (int a = 0; a < slots; ++a) {
    if (!live[a]) continue;
    for (int b = a + 1; b < slots; ++b) {
      if (!live[b] || !Candidates(a, b) || !FiledNear(hot_[a], hot_[b])) continue;
      if (!seen.count({a, b})) {
        faults.push_back(name(a) + " and " + name(b) + ": filed near each other, but not paired");
        if (faults.size() > 50) return faults;
      }
    }
  }
  return faults;
}

bool ColliderIndex::Candidates(int a, int b) const {
  const Entry& ea = entries_[a];
  const Entry& eb = entries_[b];
  const Mover& ma = movers_[a];
  const Mover& mb = movers_[b];
  if (!ea.trigger && !eb.trigger) return false;
  if (!ma.body && !mb.body) return false;
  if (ma.body == mb.body) return false;
  return (rows_[ea.layer] >> eb.layer & 1u) != 0;
}

}  // namespace host
