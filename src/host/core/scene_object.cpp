/*
 * Passes the calls that change scene state on to Scene, which runs the lifecycle, and answers
 * lookups of components, parent and children from the object's own list and transform.
 */
#include "host/core/scene_object.h"

#include "host/core/scene.h"

namespace host {

SceneObject::SceneObject(Scene& scene, std::string n) : name(std::move(n)), scene_(scene), transform_(*this) {}

SceneObject::~SceneObject() = default;

Host& SceneObject::host() const { return scene_.host(); }

void SceneObject::SetActive(bool active) { scene_.SetObjectActive(*this, active); }

Component* SceneObject::Attach(std::unique_ptr<Component> c) { return scene_.AttachComponent(*this, std::move(c)); }

Component* SceneObject::GetComponentByTypeName(const std::string& type) const {
  // Only the name TypeName returns counts; dead components are passed over and the first match
  // wins.
  for (auto& c : components_)
    if (c->IsAlive() && type == c->TypeName()) return c.get();
  return nullptr;
}

SceneObject* SceneObject::parentObject() const {
  return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
  // Inactive children are found too, unlike in Scene::Find, and the first of several with one name
  // wins.
  for (Transform* t : transform_.children())
    if (t->object().name == childName) return &t->object();
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> out;
  for (Transform* t : transform_.children()) out.push_back(&t->object());
  return out;
}

}  // namespace host
