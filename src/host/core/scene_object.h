#pragma once
// An entity of the scene: name, tag, layer, active flags, transform, children, components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/core/transform.h"

namespace host {

class Scene;

class SceneObject : public Lifetime {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  Host& host() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  bool CompareTag(std::string_view t) const { return tag == t; }
  bool survivesSceneLoads() const { return surviveLoads_; }
  bool destroyRequested() const { return destroyRequested_; }
  // Position in creation order, stable for the object's life.
  std::uint64_t serial() const { return serial_; }

  // Adds a component; on an active object it is created and enabled at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* Attach(std::unique_ptr<Component> c);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    constexpr unsigned family = FamilyOf<T>();
    for (auto& c : components_) {
      if (family && !(c->families() & family)) continue;
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // Calls `f(T&)` for each live component of the type, in order, building no list: for the
  // passes that run every frame.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    constexpr unsigned family = FamilyOf<T>();
    for (auto& c : components_) {
      if (family && !(c->families() & family)) continue;
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) f(*t);
    }
  }
  Component* GetComponentByTypeName(const std::string& type) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parentObject())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // This object first, then descendants depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const SceneObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const SceneObject& o) {
      o.ForEachComponent<T>([&](T& t) { out.push_back(&t); });
      return true;
    });
    return out;
  }

  SceneObject* parentObject() const;
  SceneObject* FindChild(const std::string& childName) const;  // direct child by name
  std::vector<SceneObject*> Children() const;

  // Walks this object and its descendants depth-first; the visitor returns false to stop.
  template <class F>
  bool VisitTree(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!f(*this)) return false;
    for (Transform* t : transform_.children())
      if (!t->object().VisitTree(includeInactive, f)) return false;
    return true;
  }

 private:
  friend class Scene;
  Scene& scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the scene brings it in
  bool inScene_ = false;            // built and handed to the lifecycle
  bool surviveLoads_ = false;
  bool destroyRequested_ = false;
  std::uint64_t serial_ = 0;
};

}  // namespace host
