// The level manager's part in selecting objects: a pointer release picks the closest
// selectable object under it and moves the selection marker onto it.
#include "game/level/game_manager.h"
#include "game/level/selectable.h"
#include "host/input/input.h"
#include "host/physics2d/collider2d.h"
#include "host/core/log.h"
#include "host/physics2d/physics_queries.h"
#include "host/render/camera.h"

namespace game {

static ISelectable* SelectableOn(host::SceneObject& o) {
  for (auto& c : o.components())
    if (auto* s = dynamic_cast<ISelectable*>(c.get()); s && c->IsAlive()) return s;
  return nullptr;
}

host::Vec3 GameManager::PointerWorldPoint() {
  host::Camera* cam = host::Camera::main();
  host::Vec2 p = host::Input::PointerPosition();
  if (!cam) return {p.x, p.y, 0};
  // The camera's position is taken off the screen point first, depth included: the depth
  // in front of a camera at z = -10 is then 10, which lands the point on the playfield.
  host::Vec3 c = cam->transform().position();
  return cam->ScreenToWorldPoint({p.x - c.x, p.y - c.y, 0 - c.z});
}

void GameManager::SelectObject() {
  host::Vec3 p = PointerWorldPoint();
  std::vector<host::Collider2D*> hits;
  host::Physics2D::OverlapCircleAll({p.x, p.y}, 0.5f, hits);
  std::vector<host::SceneObject*> candidates;
  for (host::Collider2D* c : hits)
    if (!c->isTrigger() && SelectableOn(c->object())) candidates.push_back(&c->object());
  if (candidates.empty()) return;
  host::SceneObject* q = FindClosestToPointer(candidates, p);
  if (q->CompareTag("player")) {
    if (q != SelectedObject.get()) LockPlayer = true;
  } else if (LockPlayer) {
    return;
  }
  AttachSelector(*q);
}

host::SceneObject* GameManager::FindClosestToPointer(const std::vector<host::SceneObject*>& list, host::Vec3 point) {
  if (list.empty()) return nullptr;
  host::SceneObject* best = list.front();
  for (host::SceneObject* o : list)
    if (host::Distance(o->transform().position(), point) < host::Distance(best->transform().position(), point))
      best = o;
  return best;
}

void GameManager::AttachSelector(host::SceneObject& selected) {
  ISelectable* s = SelectableOn(selected);
  host::SceneObject* marker = SelectorObject.get();
  if (!s) return;
  if (marker) {
    float size = s->GetSize();
    marker->transform().SetLocalScale({size, size, size});
    if (host::Animator* anim = SelectorAnim.get()) anim->SetTrigger("selection");
    marker->transform().SetPosition(selected.transform().position() + host::Vec3{0, 0, -SelectorOffset});
    marker->transform().SetParent(&selected.transform(), true);
  } else {
    Problem("SelectorObject is not set");
  }
  SelectedObject = &selected;
  s->Select();
}

}  // namespace game
