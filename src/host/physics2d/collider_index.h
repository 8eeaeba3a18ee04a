#pragma once
// The host's own index of every 2D collider, solid or trigger, each with its shape as a
// standalone Box2D shape. It finds trigger contacts (Box2D's sensors are not used) and answers
// overlap queries.
//
// Each collider is filed with a margin round it: a circle as a larger circle round where it
// was, anything else as a fat AABB; where it is filed (a grid of small circles, or trees by
// layer and kind) is ColliderFiling's. A collider is searched for new partners only when it
// leaves what it was filed as, and a pair record lives while the two filed regions meet. After
// every step each pair whose sides could have changed it is tested exactly: for two circles,
// once their travels add up to the distance they were from changing over. A step costs one
// pass over the near pairs (mostly a table read) plus a search for the colliders that moved
// far; the begins and ends it finds come out in the order their colliders were made.
//
// A pair is a candidate when at least one side is a trigger, at least one side moves with a
// body, the sides do not move with the same body, and their layers meet.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "host/physics2d/collider_filing.h"
#include "host/physics2d/collider_shape.h"

namespace host {

class Collider2D;

struct TriggerEvent {
  enum class Kind { Begin, End };
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  Kind kind = Kind::Begin;
};

class ColliderIndex {
 public:
  // What a pose update reads comes first: the pose, the tree and, at the shape's head, a
  // circle's centre and radius.
  struct Entry {
    b2Transform xf{b2Vec2_zero, b2Rot(0)};
    int layer = 0;
    Collider2D* collider = nullptr;  // none: a free slot
    std::uint64_t serial = 0;
    std::uint32_t listens = 0;       // the owner's bits for the entry (see SetListens)
    bool trigger = false;
    bool leaving = false;            // switched off during a delivery; out once it ends
    ColliderShape shape;
    b2AABB Bounds() const { return shape.Bounds(xf); }
  };

  explicit ColliderIndex(const std::array<std::uint32_t, 32>& collides);
  ColliderIndex(const ColliderIndex&) = delete;
  ColliderIndex& operator=(const ColliderIndex&) = delete;

  int Add(Collider2D* collider, const void* body, int layer, bool trigger, std::uint64_t serial,
          const ColliderShape& shape, const b2Transform& xf);
  // Takes the entry out; its touching pairs are appended to `ends`.
  void Remove(int slot, std::vector<TriggerEvent>& ends);
  void SetPose(int slot, const b2Transform& xf);
  void SetShape(int slot, const ColliderShape& shape, const b2Transform& xf);
  const Entry& entry(int slot) const { return entries_[slot]; }
  // A leaving collider gets no more stays; it is taken out after the delivery.
  void SetLeaving(int slot, bool leaving) { entries_[slot].leaving = leaving; }
  int slotCount() const { return static_cast<int>(entries_.size()); }
  // Bits the owner keeps with an entry (the world: which trigger hooks its object answers),
  // so that a pass over the pairs can skip the ones nobody listens to, or skip itself.
  void SetListens(int slot, std::uint32_t bits);
  bool AnyListens(std::uint32_t bits) const { return (listening_ & bits) != 0; }

  // After a step: new pairs for the colliders that moved far, then an exact test of every
  // pair; begins and ends are appended to `events`.
  void UpdatePairs(std::vector<TriggerEvent>& events);
  template <class F>
  void ForEachTouchingPair(F&& f) const {
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
      if (!touching_[i]) continue;
      const Entry& a = entries_[pairs_[i].entry[0]];
      const Entry& b = entries_[pairs_[i].entry[1]];
      if (!a.leaving && !b.leaving) f(*a.collider, *b.collider);
    }
  }
  // The touching pairs in which a side listens for one of `bits`: f(a, b, aListens, bListens).
  template <class F>
  void ForEachTouchingPairListening(std::uint32_t bits, F&& f) const {
    if (!AnyListens(bits)) return;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
      if (!touching_[i]) continue;
      const Entry& a = entries_[pairs_[i].entry[0]];
      const Entry& b = entries_[pairs_[i].entry[1]];
      bool la = (a.listens & bits) != 0, lb = (b.listens & bits) != 0;
      if ((la || lb) && !a.leaving && !b.leaving) f(*a.collider, *b.collider, la, lb);
    }
  }
  template <class F>
  void ForEachTouching(int slot, F&& f) const {
    for (const Partner& m : partners_[slot])
      if (touching_[m.pair]) f(*entries_[m.slot].collider);
  }
  bool IsTouching(int a, int b) const;
  // Pair records alive, touching or only filed near each other: they go as their sides part.
  std::size_t pairCount() const {
    return static_cast<std::size_t>(std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.entry[0] >= 0; }));
  }

  // Overlap queries on the layers in `mask`, triggers included. "First" is the collider made
  // first; "All" appends in that order.
  Collider2D* FirstOverlap(const ColliderShape& shape, const b2Transform& xf, std::uint32_t mask) const;
  // The same for a circle of `radius` round `center`, without building a shape (probes ask
  // this every step).
  Collider2D* FirstOverlapCircle(b2Vec2 center, float radius, std::uint32_t mask) const;
  void AllOverlaps(const ColliderShape& shape, const b2Transform& xf, std::uint32_t mask,
                   std::vector<Collider2D*>& out) const;
  Collider2D* FirstAtPoint(b2Vec2 point, std::uint32_t mask) const;
  void AllAtPoint(b2Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) const;

  static bool Overlaps(const ColliderShape& a, const b2Transform& xa, const ColliderShape& b,
                       const b2Transform& xb);

  // What is wrong with the index, one line a fault; empty when it is sound. Call it after a
  // step's UpdatePairs: every collider filed once and round where it is, the hot copies true to
  // the entries, every pair a candidate listed by both sides, its touching flag what an exact
  // test says, and a pair for every two candidates whose filed regions meet. For tests: it
  // compares every two colliders.
  std::vector<std::string> Check() const;

 private:
  // What the pair pass reads of each side, packed apart from the rest of the entry.
  struct Hot {
    b2AABB fat{};                 // the tree's fat AABB; in the grid, its filed circle's box
    b2Vec2 center{0, 0};          // a circle's centre in the world
    float radius = -1;            // a circle's radius; below 0: a polygon
    // A circle is filed as a larger circle round where it was (in the grid, or in a tree as that
    // circle's box): pairs are kept while the filed circles meet, and a circle that leaves its
    // filed circle is searched for new partners. Below 0: filed as a box (`fat`).
    b2Vec2 anchor{0, 0};
    float reach = -1;
  };
  // What the pair pass reads of every side, in an array of its own so that it stays in cache.
  struct Motion {
    // How far a circle's rim may have moved since it joined: its centre's path plus its
    // radius changes. Double, so that a long session's metres still count a millimetre.
    double travel = 0;
    std::uint32_t changedAt = 0;  // pass in which the pose or shape last changed
  };
  // What the pair search reads of every candidate.
  struct Mover {
    const void* body = nullptr;  // the body it moves with; none: follows its transform
    bool moved = false;          // waiting in the move buffer
  };
  // A pair as the pass over all pairs reads it, 16 bytes; whether it touches is in touching_,
  // its places in the two sides' lists of partners in places_.
  struct Pair {
    int entry[2] = {-1, -1};  // entry[0] below 0: a free pair
    // Two circles that were this far from changing over cannot have done so while their
    // travels add up to less: the pair needs no test until then. 0 for other shapes, and for
    // a new pair, whose searching side changed in the pass that made it.
    double until = 0;
  };
  // One of an entry's pairs, as its list of partners holds it: a search walks the list in
  // order instead of hopping from pair to pair.
  struct Partner {
    int slot = -1;
    int pair = -1;
  };

  static int Side(const Pair& p, int slot) { return p.entry[0] == slot ? 0 : 1; }
  void MarkMoved(int slot);
  void RefileCircle(int slot);  // round where it is now, in the grid or its tree
  void FileInTree(int slot, const b2AABB& box);
  CircleGrid::Item GridItem(int slot) const;
  void FileInGrid(int slot);  // files it anew if it is there already
  static bool CirclesMeet(b2Vec2 a, float ra, b2Vec2 b, float rb) {
    b2Vec2 d = b - a;
    float r = ra + rb;
    return b2Dot(d, d) < r * r;
  }
  // Whether two sides' filed regions meet: while they do not, the sides cannot touch.
  static bool FiledNear(const Hot& a, const Hot& b) {
    if (a.reach >= 0 && b.reach >= 0) return CirclesMeet(a.anchor, a.reach, b.anchor, b.reach);
    return b2TestOverlap(a.fat, b.fat);
  }
  void Place(int slot);  // the hot copy of the pose, after the entry's shape or pose changed
  void FindPairs(int slot);
  void ConsiderPair(int q, int o, bool filedNear);  // filedNear: already known to meet
  void CreatePair(int a, int b);
  void DestroyPair(int p);
  void Link(int p, int side);
  void Unlink(int p, int side);
  void RemovePairs(int slot, std::vector<TriggerEvent>& ends);
  void Sorted(std::vector<Collider2D*>& out, std::size_t from) const;
  bool Candidates(int a, int b) const;  // the pair rule (see the top of this file)

  // Calls f(entry) for every entry of the masked layers whose filed box meets `box`.
  template <class F>
  void Visit(const b2AABB& box, std::uint32_t mask, F& f) const {
    auto of = [&](int slot) { f(entries_[slot]); };
    filing_.Visit(box, mask, of);
  }

  std::array<std::uint32_t, 32> rows_{};  // bit j of rows_[i]: layers i and j meet
  ColliderFiling filing_;
  std::vector<Entry> entries_;
  std::vector<Hot> hot_;  // by slot, as entries_
  std::vector<std::uint32_t> marks_;  // by slot: partners of the collider FindPairs searches for
  std::uint32_t markToken_ = 0;
  std::vector<int> freeSlots_;
  std::vector<int> moveBuffer_;
  std::vector<Motion> motion_;  // by slot, as entries_
  std::vector<Mover> movers_;   // by slot, as entries_
  std::vector<Pair> pairs_;
  std::vector<std::uint8_t> touching_;  // by pair, as pairs_
  std::vector<int> due_;                // the pairs this pass tests
  std::vector<std::vector<Partner>> partners_;  // by slot, as entries_
  // By pair, as pairs_: where the pair sits in each side's list of partners; for a free pair,
  // [0] is the next free one.
  std::vector<std::array<int, 2>> places_;
  int freePair_ = -1;
  std::uint32_t pass_ = 1;
  std::array<int, 32> listenCounts_{};  // entries listening, by bit
  std::uint32_t listening_ = 0;         // bits with a listener
};

}  // namespace host
