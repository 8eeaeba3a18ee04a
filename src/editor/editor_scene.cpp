#include "editor/editor_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace editor {

bool DrawsOnly(const char* typeName) {
  // The level's screens (its canvases) stay hidden: they are for play, and they would cover
  // the field the designer works on.
  static const std::set<std::string> kept = {"Camera", "SpriteRenderer", "LineRenderer", "TextLabel3D"};
  return kept.count(typeName) != 0;
}

EditorScene::EditorScene(host::Host& host, host::ContentLibrary& content) : host_(host), content_(content) {}

void EditorScene::Show(const SceneDocument& doc) {
  host_.scene().DestroyAllButSurvivors(true);
  objects_.clear();
  order_.clear();
  problems_.Clear();
  std::string rel = doc.file().filename().string();
  std::error_code ec;
  auto relPath = std::filesystem::relative(doc.file(), content_.root(), ec);
  if (!ec && !relPath.empty() && relPath.native()[0] != '.') rel = relPath.generic_string();
  nlohmann::json plain = nlohmann::json::parse(doc.json().dump());
  auto roots = content_.BuildSceneObjects(host_, plain, rel, problems_, [&](const std::string& ptr, host::SceneObject& o) {
    objects_[ptr] = &o;
    order_.push_back(ptr);
  });
  // Still: only what draws is on when the objects enter.
  for (host::SceneObject* r : roots) {
    std::vector<host::SceneObject*> stack{r};
    while (!stack.empty()) {
      host::SceneObject* o = stack.back();
      stack.pop_back();
      for (auto& c : o->components())
        if (!DrawsOnly(c->TypeName())) c->SetEnabled(false);
      for (host::Transform* t : o->transform().children()) stack.push_back(&t->object());
    }
  }
  host_.scene().BringIn(roots);
}

host::SceneObject* EditorScene::ObjectAt(const std::string& pointer) const {
  auto it = objects_.find(pointer);
  return it == objects_.end() ? nullptr : it->second;
}

WorldBox EditorScene::BoxOf(const std::string& pointer) const {
  host::SceneObject* root = ObjectAt(pointer);
  WorldBox box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
               {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  if (!root) return {};
  bool any = false;
  std::vector<host::SceneObject*> stack{root};
  while (!stack.empty()) {
    host::SceneObject* o = stack.back();
    stack.pop_back();
    // What is drawn or collides spans its scaled unit square; UI has no place in the world.
    bool shaped = false;
    for (auto& c : o->components()) {
      std::string t = c->TypeName();
      if (t == "SpriteRenderer" || t == "BoxCollider2D" || t == "CircleCollider2D" || t == "PolygonCollider2D") shaped = true;
      if (t == "Canvas") shaped = false;
    }
    if (shaped) {
      host::Transform& tr = o->transform();
      for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
          host::Vec3 w = tr.TransformPoint({sx, sy, 0});
          box.lo.x = std::min(box.lo.x, w.x);
          box.lo.y = std::min(box.lo.y, w.y);
          box.hi.x = std::max(box.hi.x, w.x);
          box.hi.y = std::max(box.hi.y, w.y);
        }
      any = true;
    }
    for (host::Transform* t : o->transform().children())
      if (t->object().GetComponentByTypeName("Canvas") == nullptr) stack.push_back(&t->object());
  }
  if (!any) {
    // An empty marker or a group: a small square at its place.
    host::Vec3 p = root->transform().position();
    return {{p.x - 0.35f, p.y - 0.35f}, {p.x + 0.35f, p.y + 0.35f}};
  }
  // Thin fences are still easy to click.
  const float least = 0.3f;
  if (box.hi.x - box.lo.x < least) box.lo.x -= least / 2, box.hi.x += least / 2;
  if (box.hi.y - box.lo.y < least) box.lo.y -= least / 2, box.hi.y += least / 2;
  return box;
}

std::string EditorScene::PickAt(host::Vec2 world) const {
  std::string best;
  float bestArea = std::numeric_limits<float>::max();
  for (const std::string& p : order_) {
    WorldBox b = BoxOf(p);
    // A deeper object wins over the group around it of the same size.
    if (b.Contains(world) && b.Area() <= bestArea) {
      best = p;
      bestArea = b.Area();
    }
  }
  return best;
}

std::vector<std::string> EditorScene::PickIn(const WorldBox& box) const {
  std::vector<std::string> out;
  for (const std::string& p : order_) {
    // Whole objects only, and top ones: a box around a pen takes the pen, not each wall.
    WorldBox b = BoxOf(p);
    if (b.lo.x >= box.lo.x && b.hi.x <= box.hi.x && b.lo.y >= box.lo.y && b.hi.y <= box.hi.y) {
      bool inside = false;
      for (const std::string& q : out)
        if (p.rfind(q + "/", 0) == 0) inside = true;
      if (!inside) out.push_back(p);
    }
  }
  return out;
}

host::Vec2 EditorScene::WorldToOwn(const std::string& pointer, host::Vec2 world) const {
  host::SceneObject* o = ObjectAt(pointer);
  if (!o || !o->transform().parent()) return world;
  host::Vec3 local = o->transform().parent()->InverseTransformPoint({world.x, world.y, o->transform().position().z});
  return {local.x, local.y};
}

host::Vec2 EditorScene::WorldPosition(const std::string& pointer) const {
  host::SceneObject* o = ObjectAt(pointer);
  if (!o) return {};
  host::Vec3 p = o->transform().position();
  return {p.x, p.y};
}

}  // namespace editor
