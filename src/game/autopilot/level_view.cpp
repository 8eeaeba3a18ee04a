#include "game/autopilot/level_view.h"

#include <algorithm>

#include "game/actors/good_boy.h"
#include "game/level/reward.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/physics_queries.h"
#include "host/physics3d/body3d.h"
#include "host/render/camera.h"
#include "host/ui/ui_rect.h"

namespace game {

using host::Vec2;

namespace {

// A bone this slow and this near the grass has landed: a player would run for it now.
constexpr float kRestingSpeed = 0.3f;
constexpr float kRestingHeight = 0.3f;
// Metres; larger scenery does not set the pasture's bounds.
constexpr float kMaxFenceExtent = 1000;

bool Resting(const Bone& bone) {
  // Height above the grass is counted along negative z, so a bone at z = -0.5 is still in the air.
  if (-bone.transform().position().z > kRestingHeight) return false;
  const auto* body = bone.object().GetComponentInChildren<host::Body3D>(true);
  return !body || body->velocity().Length() < kRestingSpeed;
}

}  // namespace

bool IsScenery(const host::Collider2D& c) {
  if (c.isTrigger()) return false;
  // A gate leaf stops dog and sheep like a fence; the dog moves it only when it means to.
  if (c.object().CompareTag("gate")) return true;
  // Colliders without a body, or with one that is not dynamic, count as scenery. The gate test has
  // to come first, or a leaf on a dynamic body would be left out.
  const host::Body2D* b = c.attachedBody();
  return !b || b->bodyType() != host::Body2D::Type::Dynamic;
}

static bool SceneryIn(Vec2 center, float radius) {
  std::vector<host::Collider2D*> hits;
  host::Physics2D::OverlapCircleAll(center, radius, hits, host::Physics2D::kAllLayers);
  return std::any_of(hits.begin(), hits.end(), [](const host::Collider2D* c) { return IsScenery(*c); });
}

bool ReadFences(host::Host& host, LevelView& view) {
  bool any = false;
  for (host::Collider2D* c : host.scene().FindAll<host::Collider2D>()) {
    if (!IsScenery(*c)) continue;
    host::Bounds2D b = c->bounds();
    // Scenery larger than any pasture (the checker names it) is no fence the flock walks along;
    // taking its bounds would make the pasture as large.
    if (!(b.max.x - b.min.x <= kMaxFenceExtent && b.max.y - b.min.y <= kMaxFenceExtent)) continue;
    if (!any) {
      view.worldMin = b.min;
      view.worldMax = b.max;
      any = true;
    }
    view.worldMin = {std::min(view.worldMin.x, b.min.x), std::min(view.worldMin.y, b.min.y)};
    view.worldMax = {std::max(view.worldMax.x, b.max.x), std::max(view.worldMax.y, b.max.y)};
  }
  return any;
}

bool ReadCorral(host::Host& host, const LevelView& view, CorralView& out) {
  auto* corral = host.scene().FindFirst<SheepsInsideCorral>();
  auto* area = corral ? corral->object().GetComponent<host::Collider2D>() : nullptr;
  return area && ReadArea(*area, view, out);
}

bool ReadArea(const host::Collider2D& area, const LevelView& view, CorralView& out) {
  host::Bounds2D b = area.bounds();
  out.min = b.min;
  out.max = b.max;
  // Walk along each edge just outside the area, where the corral's walls stand; the longest
  // run of open samples is the gap. An edge on the pasture's border leads nowhere.
  struct Edge {
    Vec2 a, b, outward;
  };
  const Edge edges[4] = {{{b.min.x, b.min.y}, {b.min.x, b.max.y}, {-1, 0}},
                         {{b.max.x, b.min.y}, {b.max.x, b.max.y}, {1, 0}},
                         {{b.min.x, b.min.y}, {b.max.x, b.min.y}, {0, -1}},
                         {{b.min.x, b.max.y}, {b.max.x, b.max.y}, {0, 1}}};
  auto wallAt = [](Vec2 p, Vec2 outward) {
    // Three circles of radius 0.12 overlap to cover from 0.03 to 0.67 outside the edge, so a thin
    // wall anywhere in that band is found.
    for (float pad : {0.15f, 0.35f, 0.55f})
      if (SceneryIn(p + outward * pad, 0.12f)) return true;
    return false;
  };
  float best = 0;
  const int samples = 60;
  for (const Edge& e : edges) {
    Vec2 beyond = (e.a + e.b) * 0.5f + e.outward * 1.5f;
    if (beyond.x < view.worldMin.x || beyond.y < view.worldMin.y || beyond.x > view.worldMax.x ||
        beyond.y > view.worldMax.y)
      continue;
    int runStart = -1;
    // The extra step past the last sample counts as closed, which ends a run that reaches the
    // edge's far corner.
    for (int i = 0; i <= samples + 1; ++i) {
      bool open = i <= samples && !wallAt(e.a + (e.b - e.a) * (static_cast<float>(i) / samples), e.outward);
      if (open && runStart < 0) runStart = i;
      if (!open && runStart >= 0) {
        // Here i is the first closed sample. On an edge 12 long with samples 20 to 29 open, i is
        // 30, the gap is 2 wide and its middle lies at 24.5 / 60 of the edge, 4.9 from its start.
        float len = (e.b - e.a).Length() * static_cast<float>(i - runStart) / samples;
        // On a tie the earlier edge keeps the gap, in the order left, right, bottom, top.
        if (len > best) {
          best = len;
          float mid = static_cast<float>(runStart + i - 1) * 0.5f / samples;
          out.gapMouth = e.a + (e.b - e.a) * mid;
          out.inward = -e.outward;
          out.gapHalfWidth = len * 0.5f;
        }
        runStart = -1;
      }
    }
  }
  return best > 0;
}

void ReadActors(host::Host& host, LevelView& view) {
  view.sheep.clear();
  // Without a dog in the scene the view keeps the last position it had.
  if (auto* dog = host.scene().FindFirst<GoodBoy>()) view.dog = dog->transform().position().xy();
  for (host::SceneObject* s : host.scene().FindWithTag("sheep")) view.sheep.push_back(s->transform().position().xy());
  view.bones.clear();
  for (Bone* b : host.scene().FindAll<Bone>())
    if (Resting(*b)) view.bones.push_back(b->transform().position().xy());
}

bool OnScreen(host::Host& host, Vec2 world) {
  const host::Camera* camera = host::Camera::MainOf(host);
  if (!camera) return true;
  host::Vec3 at = camera->WorldToScreenPoint({world.x, world.y, 0});
  Vec2 size = camera->screenSize();
  if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) return false;
  host::SceneObject* bar = host.scene().Find("HUD bar");
  const auto* rect = bar ? bar->GetComponent<host::UiRect>() : nullptr;
  if (!rect) return true;
  auto corners = rect->WorldCorners();
  return !(at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y && at.y <= corners[2].y);
}

void BuildFenceGrid(ShepherdPlanner& planner, const LevelView& view) {
  // The planner asks many times a frame: keep one list of hits for all of them.
  auto solid = [hits = std::vector<host::Collider2D*>()](Vec2 c, float radius) mutable {
    hits.clear();
    host::Physics2D::OverlapCircleAll(c, radius, hits, host::Physics2D::kAllLayers);
    return std::any_of(hits.begin(), hits.end(), [](const host::Collider2D* h) { return IsScenery(*h); });
  };
  planner.SetWorld(view.worldMin, view.worldMax, solid);
}

}  // namespace game
