/*
 * Files slots in the trees or the grid and, with each filing and removal, updates the counts,
 * layer masks and short lists that queries read to skip empty layers and small trees. A slot
 * enters through FileInTree or FileInGrid and leaves through the matching Take call; moving within
 * a tree changes none of that bookkeeping. The count is changed first, because Join and Leave
 * decide from the new count whether the tree keeps a list. Check recounts everything from the
 * slots themselves and compares.
 */
#include "host/physics2d/collider_filing.h"

#include <algorithm>

namespace host {
namespace {
// The slot number itself travels as the proxy's user data, so there is nothing to allocate or
// free; readers cast it back.
void* SlotData(int slot) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)); }
bool SameBox(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x == b.lowerBound.x && a.lowerBound.y == b.lowerBound.y && a.upperBound.x == b.upperBound.x &&
         a.upperBound.y == b.upperBound.y;
}
}  // namespace

// The slot must not be in a tree already, or its old proxy number would be overwritten and that
// proxy never destroyed. The returned reference points into filed_, so it holds only until a
// higher slot makes that vector grow.
const b2AABB& ColliderFiling::FileInTree(int slot, Kind kind, int layer, const b2AABB& box) {
  if (slot >= static_cast<int>(filed_.size())) filed_.resize(slot + 1);
  Filed& f = filed_[slot];
  f.kind = kind;
  f.layer = layer;
  f.proxy = trees_[kind][layer].CreateProxy(box, SlotData(slot));
  f.box = trees_[kind][layer].GetFatAABB(f.proxy);
  ++counts_[kind][layer];
  treeLayers_ |= 1u << layer;
  Join(kind, layer, slot);
  return f.box;
}

const b2AABB& ColliderFiling::MoveInTree(int slot, const b2AABB& box, b2Vec2 displacement) {
  Filed& f = filed_[slot];
  b2DynamicTree& tree = trees_[f.kind][f.layer];
  tree.MoveProxy(f.proxy, box, displacement);
  // Read back after each move, since the tree decides whether to keep its old fat box or make a
  // new one.
  f.box = tree.GetFatAABB(f.proxy);
  return f.box;
}

void ColliderFiling::TakeFromTree(int slot) {
  Filed& f = filed_[slot];
  trees_[f.kind][f.layer].DestroyProxy(f.proxy);
  // Cleared before Leave, whose rebuild scan would otherwise list this slot again.
  f.proxy = -1;
  // Both kinds share one layer bit, so it goes only when the other kind's tree is empty too.
  if (--counts_[f.kind][f.layer] == 0 && counts_[1 - f.kind][f.layer] == 0) treeLayers_ &= ~(1u << f.layer);
  Leave(f.kind, f.layer, slot);
}

void ColliderFiling::FileInGrid(const CircleGrid::Item& item) {
  if (grid_.Holds(item.slot)) {
    // The counts stay as they are, so an item filed anew must keep its layer.
    grid_.Update(item);
    return;
  }
  grid_.Insert(item);
  if (gridCounts_[item.layer]++ == 0) gridLayers_ |= 1u << item.layer;
}

void ColliderFiling::TakeFromGrid(int slot) {
  // Copied out first, as the item is gone after Remove.
  std::uint32_t layer = grid_.Find(slot)->layer;
  grid_.Remove(slot);
  if (--gridCounts_[layer] == 0) gridLayers_ &= ~(1u << layer);
}

void ColliderFiling::Join(int kind, int layer, int slot) {
  Few& few = few_[kind][layer];
  if (!few.valid) return;
  // The 17th slot drops the list; it is not remade at 16, only once Leave sees 8, so a tree
  // hovering near the limit does not rescan filed_ over and over.
  if (counts_[kind][layer] > kFewMost) {
    few.valid = false;
    few.slots.clear();
    return;
  }
  few.slots.push_back(slot);
}

// Called once the slot is out of its tree (its record still names the kind and layer).
void ColliderFiling::Leave(int kind, int layer, int slot) {
  Few& few = few_[kind][layer];
  if (few.valid) {
    std::erase(few.slots, slot);
    return;
  }
  if (counts_[kind][layer] > kFewMost / 2) return;
  few.valid = true;
  for (int i = 0; i < static_cast<int>(filed_.size()); ++i) {
    const Filed& f = filed_[i];
    if (f.proxy >= 0 && f.kind == kind && f.layer == layer) few.slots.push_back(i);
  }
}

void ColliderFiling::Check(const std::vector<bool>& live, std::vector<std::string>& faults) const {
  auto where = [](int kind, int layer) {
    return std::string(kind == kTrigger ? "trigger" : "solid") + " tree of layer " + std::to_string(layer);
  };
  std::array<int, 32> inTrees[2]{}, inGrid{};
  const int slots = static_cast<int>(std::max(live.size(), filed_.size()));
  for (int slot = 0; slot < slots; ++slot) {
    const bool isLive = slot < static_cast<int>(live.size()) && live[slot];
    const bool tree = InTree(slot), grid = InGrid(slot);
    const std::string who = "slot " + std::to_string(slot);
    // Equal flags mean both or neither, and a live slot must be in exactly one place.
    if (isLive && tree == grid) faults.push_back(who + (tree ? ": filed in a tree and in the grid" : ": not filed"));
    if (!isLive && (tree || grid)) faults.push_back(who + ": filed, but holds no collider");
    if (tree) {
      const Filed& f = filed_[slot];
      ++inTrees[f.kind][f.layer];
      const b2DynamicTree& t = trees_[f.kind][f.layer];
      if (reinterpret_cast<std::intptr_t>(t.GetUserData(f.proxy)) != slot)
        faults.push_back(who + ": its proxy in the " + where(f.kind, f.layer) + " names another slot");
      else if (!SameBox(t.GetFatAABB(f.proxy), f.box))
        faults.push_back(who + ": its box is not the one the " + where(f.kind, f.layer) + " holds");
    }
    if (grid) ++inGrid[grid_.Find(slot)->layer];
  }
  for (int kind : {kSolid, kTrigger})
    for (int layer = 0; layer < 32; ++layer) {
      const int n = inTrees[kind][layer];
      if (counts_[kind][layer] != n)
        faults.push_back(where(kind, layer) + ": counts " + std::to_string(counts_[kind][layer]) + ", holds " +
                         std::to_string(n));
      const Few& few = few_[kind][layer];
      if (!few.valid) {
        // From 9 to 16 slots, having a list or not are both right, depending on whether the tree
        // grew or shrank to that size.
        if (n <= kFewMost / 2) faults.push_back(where(kind, layer) + ": small enough for its list, but has none");
        continue;
      }
      if (n > kFewMost) faults.push_back(where(kind, layer) + ": too large for a list, but keeps one");
      std::vector<int> listed = few.slots;
      std::sort(listed.begin(), listed.end());
      // No duplicates, the same size and every member in this tree together prove that the list is
      // exactly the tree's slots.
      bool right = std::adjacent_find(listed.begin(), listed.end()) == listed.end() &&
                   static_cast<int>(listed.size()) == n;
      for (int slot : listed)
        right = right && InTree(slot) && filed_[slot].kind == kind && filed_[slot].layer == layer;
      if (!right) faults.push_back(where(kind, layer) + ": its list is not the slots in the tree");
    }
  for (int layer = 0; layer < 32; ++layer) {
    if (((treeLayers_ >> layer) & 1u) != (inTrees[0][layer] + inTrees[1][layer] > 0 ? 1u : 0u))
      faults.push_back("layer " + std::to_string(layer) + ": the mask of layers in trees is wrong");
    if (gridCounts_[layer] != inGrid[layer] || ((gridLayers_ >> layer) & 1u) != (inGrid[layer] > 0 ? 1u : 0u))
      faults.push_back("layer " + std::to_string(layer) + ": the grid's count or mask is wrong");
  }
  grid_.Check(faults);
}

}  // namespace host
