#pragma once
// Where the collider index keeps each collider, by slot: small circles in a grid of cells by
// their centre, everything else in b2DynamicTrees split by layer and by kind (solid, trigger),
// so that a masked query walks only its layers and a search for partners never meets
// solid-solid pairs. A tree that holds only a few colliders (fences, zones) is stood in for by
// a plain list of its slots, which a masked query scans instead of walking the tree.
//
// It knows boxes, circles and slots, not colliders or pairs: the index decides what is filed
// where and with what margin.
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "host/physics2d/circle_grid.h"
#include "host/physics2d/collider_shape.h"

namespace host {

class ColliderFiling {
 public:
  enum Kind { kSolid = 0, kTrigger = 1 };

  // Files `slot` in the tree of its kind and layer; returns the box the tree holds (the given
  // box and the tree's own margin).
  const b2AABB& FileInTree(int slot, Kind kind, int layer, const b2AABB& box);
  // Moves a slot filed in a tree; `displacement` lets the tree stretch the box ahead of a mover.
  const b2AABB& MoveInTree(int slot, const b2AABB& box, b2Vec2 displacement);
  void TakeFromTree(int slot);
  bool InTree(int slot) const { return slot < static_cast<int>(filed_.size()) && filed_[slot].proxy >= 0; }

  bool GridAccepts(b2Vec2 center, float reach) const { return grid_.Accepts(center, reach); }
  // Files `item` in the grid, or files it anew where it is there already.
  void FileInGrid(const CircleGrid::Item& item);
  void TakeFromGrid(int slot);
  bool InGrid(int slot) const { return grid_.Holds(slot); }

  // Takes the slot out of wherever it is filed.
  void Take(int slot) {
    if (InGrid(slot)) TakeFromGrid(slot);
    else TakeFromTree(slot);
  }

  // What `slot` is filed as: its box in a tree, or its item in the grid; none when elsewhere.
  const b2AABB* TreeBoxOf(int slot) const { return InTree(slot) ? &filed_[slot].box : nullptr; }
  const CircleGrid::Item* GridItemOf(int slot) const { return grid_.Find(slot); }

  // Layers with a slot in a tree, and layers with a slot in the grid.
  std::uint32_t treeLayers() const { return treeLayers_; }
  std::uint32_t gridLayers() const { return gridLayers_; }

  // Calls f(slot) for every slot of the masked layers whose filed box meets `box`: trees (or
  // their lists), then the grid.
  template <class F>
  void Visit(const b2AABB& box, std::uint32_t mask, F& f) const {
    for (std::uint32_t layers = mask & treeLayers_; layers; layers &= layers - 1) {
      int layer = std::countr_zero(layers);
      for (int kind : {kSolid, kTrigger}) {
        if (counts_[kind][layer] == 0) continue;
        if (const Few& few = few_[kind][layer]; few.valid) {
          for (int slot : few.slots)
            if (b2TestOverlap(filed_[slot].box, box)) f(slot);
          continue;
        }
        QueryTree(trees_[kind][layer], box, f);
      }
    }
    if (!(mask & gridLayers_)) return;
    grid_.ForEachNear(box, [&](const CircleGrid::Item& it) {
      if ((mask >> it.layer & 1u) && b2TestOverlap(CircleBox(it.center, it.reach), box)) f(it.slot);
    });
  }
  // Calls f(slot) for every slot in the trees of `layers` whose box meets `box`: trigger trees,
  // and solid trees too when `withSolids`.
  template <class F>
  void SearchTrees(const b2AABB& box, std::uint32_t layers, bool withSolids, F& f) const {
    for (layers &= treeLayers_; layers; layers &= layers - 1) {
      int layer = std::countr_zero(layers);
      for (int kind : {kTrigger, kSolid}) {
        if (kind == kSolid && !withSolids) continue;
        if (counts_[kind][layer] == 0) continue;
        QueryTree(trees_[kind][layer], box, f);
      }
    }
  }
  // Calls f(item) for the grid's items in the cells that `box` touches.
  template <class F>
  void SearchGrid(const b2AABB& box, F&& f) const {
    grid_.ForEachNear(box, f);
  }

  // What is wrong with the filing, one line a fault: the counts, the layer masks and the lists
  // that stand for small trees must agree with the slots filed. `live` says which slots hold a
  // collider. For tests; it walks everything.
  void Check(const std::vector<bool>& live, std::vector<std::string>& faults) const;

 private:
  struct Filed {
    int proxy = -1;  // in a tree; below 0: not in a tree
    int kind = kSolid;
    int layer = 0;
    b2AABB box{};    // the tree's fat box
  };
  // A tree of no more than this many slots is stood in for by a list. The list is dropped when
  // the tree grows past it and made again when it shrinks to half of it.
  static constexpr int kFewMost = 16;
  struct Few {
    std::vector<int> slots;
    bool valid = true;
  };

  template <class F>
  static void QueryTree(const b2DynamicTree& tree, const b2AABB& box, F& f) {
    struct Callback {
      const b2DynamicTree* tree;
      F* f;
      bool QueryCallback(int32 proxy) {
        (*f)(static_cast<int>(reinterpret_cast<std::intptr_t>(tree->GetUserData(proxy))));
        return true;
      }
    };
    Callback cb{&tree, &f};
    tree.Query(&cb, box);
  }
  void Join(int kind, int layer, int slot);
  void Leave(int kind, int layer, int slot);

  std::array<b2DynamicTree, 32> trees_[2];
  std::array<int, 32> counts_[2]{};
  std::array<Few, 32> few_[2];
  std::uint32_t treeLayers_ = 0;
  std::vector<Filed> filed_;  // by slot
  CircleGrid grid_;
  std::array<int, 32> gridCounts_{};
  std::uint32_t gridLayers_ = 0;
};

}  // namespace host
