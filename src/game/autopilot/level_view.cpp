#include "game/autopilot/level_view.h"

#include <algorithm>

#include "game/actors/good_boy.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/scene.h"
#include "host/physics2d/box_collider2d.h"
#include "host/physics2d/physics_queries.h"

namespace game {

using host::Vec2;

static bool SolidAt(Vec2 center, float half, std::uint32_t mask) {
  std::vector<host::Collider2D*> hits;
  host::Physics2D::OverlapBoxAll(center, {half * 2, half * 2}, 0, hits, mask);
  return std::any_of(hits.begin(), hits.end(), [](host::Collider2D* c) { return !c->isTrigger(); });
}

bool ReadCorral(host::Host& host, std::uint32_t fenceMask, CorralView& out) {
  auto* corral = host.scene().FindFirst<SheepsInsideCorral>();
  auto* area = corral ? corral->object().GetComponent<host::Collider2D>() : nullptr;
  if (!area) return false;
  host::Bounds2D b = area->bounds();
  out.min = b.min;
  out.max = b.max;
  // Walk just outside each edge; the longest run of free samples is the gap.
  struct Edge {
    Vec2 a, b, outward;
  };
  const float pad = 0.45f;
  Edge edges[4] = {{{b.min.x - pad, b.min.y}, {b.min.x - pad, b.max.y}, {-1, 0}},
                   {{b.max.x + pad, b.min.y}, {b.max.x + pad, b.max.y}, {1, 0}},
                   {{b.min.x, b.min.y - pad}, {b.max.x, b.min.y - pad}, {0, -1}},
                   {{b.min.x, b.max.y + pad}, {b.max.x, b.max.y + pad}, {0, 1}}};
  float best = 0;
  for (const Edge& e : edges) {
    const int samples = 40;
    int runStart = -1;
    for (int i = 0; i <= samples + 1; ++i) {
      bool free = i <= samples && !SolidAt(e.a + (e.b - e.a) * (static_cast<float>(i) / samples), 0.1f, fenceMask);
      if (free && runStart < 0) runStart = i;
      if (!free && runStart >= 0) {
        float len = (e.b - e.a).Length() * (i - runStart) / samples;
        if (len > best) {
          best = len;
          float mid = (runStart + i - 1) * 0.5f / samples;
          Vec2 at = e.a + (e.b - e.a) * mid - e.outward * pad;
          out.gapOutside = at + e.outward * 1.2f;
          out.gapInside = at - e.outward * 1.6f;
        }
        runStart = -1;
      }
    }
  }
  return best > 0;
}

void ReadActors(host::Host& host, LevelView& view) {
  view.sheep.clear();
  if (auto* dog = host.scene().FindFirst<GoodBoy>()) view.dog = dog->transform().position().xy();
  for (host::SceneObject* s : host.scene().FindWithTag("sheep")) view.sheep.push_back(s->transform().position().xy());
}

bool FenceBounds(host::Host& host, std::uint32_t fenceMask, Vec2& min, Vec2& max) {
  bool any = false;
  for (host::Collider2D* c : host.scene().FindAll<host::Collider2D>()) {
    if (c->isTrigger() || !((fenceMask >> c->object().layer) & 1u)) continue;
    host::Bounds2D b = c->bounds();
    if (!any) {
      min = b.min;
      max = b.max;
      any = true;
    }
    min = {std::min(min.x, b.min.x), std::min(min.y, b.min.y)};
    max = {std::max(max.x, b.max.x), std::max(max.y, b.max.y)};
  }
  return any;
}

void BuildFenceGrid(ShepherdPlanner& planner, Vec2 min, Vec2 max, std::uint32_t fenceMask) {
  planner.BuildGrid(min, max, [fenceMask](Vec2 c, float half) { return SolidAt(c, half, fenceMask); });
}

}  // namespace game
