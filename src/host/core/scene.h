#pragma once
// The live scene graph: owns every scene object, runs the lifecycle and queued destroys.
// Changes made while the graph is walked take effect safely: new components wait for the next
// frame's start pass, destroys wait for the end of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace host {

class Host;

class Scene {
 public:
  explicit Scene(Host& host);
  ~Scene();

  Host& host() const { return host_; }

  // An object made by code is part of the scene at once. Loaders build trees with
  // bringIn = false and call BringIn on the root when the whole tree is wired.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr, bool bringIn = true);
  void BringIn(SceneObject& root);
  void BringIn(const std::vector<SceneObject*>& roots);

  // Destroys at the end of the frame, or once `delay` game seconds have passed.
  void Destroy(SceneObject& object, float delay = 0);
  void Destroy(Component& component);
  void KeepAcrossLoads(SceneObject& object);

  const std::vector<SceneObject*>& roots() const { return roots_; }
  // Hierarchy order: each root, then its children depth-first.
  template <class F>
  void VisitAll(bool includeInactive, F&& f) const {
    auto snapshot = roots_;
    for (SceneObject* r : snapshot)
      if (r->inScene_ && !r->VisitTree(includeInactive, f)) return;
  }
  SceneObject* Find(const std::string& name) const;  // first active object with the name
  std::vector<SceneObject*> FindWithTag(const std::string& tag) const;
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    T* found = nullptr;
    VisitAll(includeInactive, [&](const SceneObject& o) {
      for (auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) { found = t; return false; }
      return true;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitAll(includeInactive, [&](const SceneObject& o) {
      o.template ForEachComponent<T>([&](T& t) { out.push_back(&t); });
      return true;
    });
    return out;
  }
  // Grows whenever a component is attached to or taken off an object, so that systems that
  // cache what an object's components answer know when to look again.
  std::uint64_t componentsVersion() const { return componentsVersion_; }

  // Frame passes, called by the host.
  void RunStarts();
  void RunPhysicsStepHooks();
  void RunFrameHooks();
  void RunLateFrameHooks();
  void FlushDestroys(double now);
  // Tears the scene down (a scene load, or the host going away). The objects hear OnDisable
  // and OnDestroy, but no contacts: nothing is won or saved on the way out.
  void DestroyAllButSurvivors(bool survivorsToo = false);
  // True while DestroyAllButSurvivors runs; a single destroy during play is not a teardown.
  bool tearingDown() const { return tearingDown_; }

  // Used by SceneObject, Component and Transform.
  void SetObjectActive(SceneObject& o, bool active);
  void SetComponentEnabled(Component& c, bool enabled);
  Component* AttachComponent(SceneObject& o, std::unique_ptr<Component> c);
  void OnReparented(SceneObject& o, bool wasRoot);

 private:
  void Activate(SceneObject& o);    // object became active in hierarchy
  void Deactivate(SceneObject& o);  // object stopped being active in hierarchy
  void CreateAndEnable(Component& c);
  void DisableIfDelivered(Component& c);
  void QueueStart(Component& c);
  void RefreshActive(SceneObject& o, bool parentActive);
  void UpdateActiveFlags(SceneObject& o, bool parentActive, std::vector<SceneObject*>& on,
                         std::vector<SceneObject*>& off);
  void RunActivationHooks(const std::vector<SceneObject*>& on, const std::vector<SceneObject*>& off);
  void DestroyNow(SceneObject& o);
  void DestroyComponentNow(Component& c);
  void RemoveFromHooks(Component& c);
  void RunHooks(std::vector<Component*>& list, void (Component::*hook)());

  Host& host_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> frameHooks_, stepHooks_, lateHooks_;
  bool hooksDirty_ = false;
  bool objectsDirty_ = false;
  bool tearingDown_ = false;
  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due = 0;
    bool immediate = true;
  };
  std::vector<PendingDestroy> destroys_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t componentsVersion_ = 0;
};

}  // namespace host
