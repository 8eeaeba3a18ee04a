/*
 * Carries objects and components from creation through activation, start, frame passes and
 * destruction. BringIn, SetObjectActive and OnReparented share one path: UpdateActiveFlags first
 * settles the flags of a whole subtree, then RunActivationHooks calls the hooks for what changed.
 * An enabled component waits in startQueue_ until RunStarts, and RunHooks passes over it until
 * then. Destroy only queues; FlushDestroys does the work and compacts objects_ and the hook lists,
 * so it must not run from inside a pass that walks them.
 */
#include "host/core/scene.h"

#include <algorithm>

#include "host/core/field_contracts.h"
#include "host/core/host.h"

namespace host {

Scene::Scene(Host& host) : host_(host) {}

Scene::~Scene() {
  // Tear down without hooks: the host is going away.
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->MarkDead();
    o->MarkDead();
  }
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent, bool bringIn) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = obj.get();
  raw->serial_ = nextSerial_++;
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&raw->transform_);
  } else {
    roots_.push_back(raw);
  }
  if (bringIn && (!parent || parent->inScene_)) BringIn(*raw);
  return raw;
}

void Scene::BringIn(SceneObject& root) { BringIn(std::vector<SceneObject*>{&root}); }

void Scene::BringIn(const std::vector<SceneObject*>& roots) {
  // The whole set is part of the scene, with its active flags known, before any hook runs:
  // an OnCreate that searches the scene finds every active object of it.
  for (SceneObject* root : roots)
    root->VisitTree(true, [](const SceneObject& o) {
      const_cast<SceneObject&>(o).inScene_ = true;
      return true;
    });
  std::vector<SceneObject*> on, off;
  for (SceneObject* root : roots) {
    SceneObject* parent = root->parentObject();
    UpdateActiveFlags(*root, parent ? parent->activeInHierarchy_ : true, on, off);
  }
  RunActivationHooks(on, off);
}

// Lists parents before their children, and only objects whose flag flips. Switching off a parent
// with one active and one inactive child puts the parent and the active child in `off`; the
// inactive child's flag was already false.
void Scene::UpdateActiveFlags(SceneObject& o, bool parentActive, std::vector<SceneObject*>& on,
                              std::vector<SceneObject*>& off) {
  bool now = parentActive && o.activeSelf_ && o.inScene_ && !o.destroyRequested_;
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    (now ? on : off).push_back(&o);
  }
  for (Transform* t : o.transform_.children_) UpdateActiveFlags(t->object(), now, on, off);
}

void Scene::RunActivationHooks(const std::vector<SceneObject*>& on, const std::vector<SceneObject*>& off) {
  // Deactivated children hear it before their parents.
  std::vector<Ref<SceneObject>> offRefs(off.rbegin(), off.rend());
  // A hook can toggle objects later in these lists, so each one's flag is tested again at its
  // turn; the nested change has run its own hooks.
  std::vector<Ref<SceneObject>> onRefs(on.begin(), on.end());
  for (auto& r : offRefs)
    if (SceneObject* o = r.get(); o && !o->activeInHierarchy_) Deactivate(*o);
  for (auto& r : onRefs)
    if (SceneObject* o = r.get(); o && o->activeInHierarchy_) Activate(*o);
}

void Scene::RefreshActive(SceneObject& o, bool parentActive) {
  std::vector<SceneObject*> on, off;
  UpdateActiveFlags(o, parentActive, on, off);
  RunActivationHooks(on, off);
}

void Scene::Activate(SceneObject& o) {
  // Indexed, with the size read anew, because a hook may add a component and reallocate the
  // vector. AttachComponent has already handled the added one, and its flags make the second visit
  // do nothing.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!o.activeInHierarchy_) return;  // a hook turned the object off again
    CreateAndEnable(c);
  }
}

void Scene::CreateAndEnable(Component& c) {
  if (c.destroying_ || !c.IsAlive()) return;
  if (!c.created_) {
    // Set before the hook, as enableDelivered_ is below, so that a hook that leads back here is
    // not run twice.
    c.created_ = true;
    c.OnCreate();
  }
  // Tested after OnCreate because that hook may disable the component or deactivate its object,
  // and OnEnable must then be held back.
  if (c.enabled_ && !c.enableDelivered_ && c.object_->activeInHierarchy_ && !c.destroying_) {
    c.enableDelivered_ = true;
    c.OnEnable();
    QueueStart(c);
  }
}

void Scene::QueueStart(Component& c) {
  if (c.started_ || c.queuedForStart_) return;
  c.queuedForStart_ = true;
  startQueue_.push_back(&c);
}

void Scene::Deactivate(SceneObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) DisableIfDelivered(*o.components_[i]);
}

void Scene::DisableIfDelivered(Component& c) {
  host_.routines().StopAll(&c);
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.OnDisable();
}

void Scene::SetObjectActive(SceneObject& o, bool active) {
  if (o.activeSelf_ == active) return;
  o.activeSelf_ = active;
  SceneObject* parent = o.parentObject();
  RefreshActive(o, parent ? parent->activeInHierarchy_ : true);
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (!c.object_->activeInHierarchy_) return;
  if (enabled) CreateAndEnable(c);
  else DisableIfDelivered(c);
}

Component* Scene::AttachComponent(SceneObject& o, std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = &o;
  o.components_.push_back(std::move(c));
  ++componentsVersion_;
  unsigned mask = raw->HookMask();
  raw->hooks_ = mask;
  raw->families_ = raw->FamilyMask();
  // These lists hold plain pointers in attach order, which is the order the hooks run in.
  // RemoveFromHooks has to clear them before the component is freed.
  if (mask & kHookFrame) frameHooks_.push_back(raw);
  if (mask & kHookPhysicsStep) stepHooks_.push_back(raw);
  if (mask & kHookLateFrame) lateHooks_.push_back(raw);
  if (o.activeInHierarchy_) CreateAndEnable(*raw);
  return raw;
}

void Scene::RunStarts() {
  // Starts queued by these OnStart calls run in the next frame's pass.
  auto queue = std::move(startQueue_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  startQueue_.clear();
  for (auto& ref : queue) {
    Component* c = ref.get();
    if (!c) continue;
    // Cleared even when the component is skipped below, so its next OnEnable can queue it again.
    c->queuedForStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
#if FLOCKWORK_CHECKS
    if (!c->fieldsRead_) CheckFieldContracts(*c);
#endif
    c->OnStart();
  }
}

void Scene::RunHooks(std::vector<Component*>& list, void (Component::*hook)()) {
  // The count is fixed up front: with three entries, a fourth attached by the first hook waits for
  // the next pass. Entries are read by index since that attach may move the storage.
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enabled_ && !c->destroying_ && c->object_->activeInHierarchy_) (c->*hook)();
  }
}

void Scene::RunPhysicsStepHooks() { RunHooks(stepHooks_, &Component::OnPhysicsStep); }
void Scene::RunFrameHooks() { RunHooks(frameHooks_, &Component::OnFrame); }
void Scene::RunLateFrameHooks() { RunHooks(lateHooks_, &Component::OnLateFrame); }

void Scene::Destroy(SceneObject& o, float delay) {
  PendingDestroy d;
  d.object = &o;
  d.immediate = delay <= 0;
  // At time 10 a delay of 2.5 gives due 12.5. The clock is scaled time, so a pause holds the
  // destroy back.
  d.due = host_.clock().time + delay;
  destroys_.push_back(d);
}

void Scene::Destroy(Component& c) {
  PendingDestroy d;
  d.component = &c;
  destroys_.push_back(d);
}

void Scene::KeepAcrossLoads(SceneObject& o) {
  // Only whole trees survive: the root of the object's tree is kept.
  SceneObject* root = &o;
  while (root->parentObject()) root = root->parentObject();
  root->surviveLoads_ = true;
}

// Gives up after 64 rounds if hooks keep requesting more; the rest stays in destroys_ for the next
// flush.
void Scene::FlushDestroys(double now) {
  // Destroys requested by OnDestroy hooks are honoured in the same flush.
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
      if (d.immediate || now + 1e-9 >= d.due) due.push_back(d);
      else later.push_back(d);
    }
    // Replaced before any hook runs, so new requests go into destroys_ and not into the list being
    // walked.
    destroys_ = std::move(later);
    if (due.empty()) break;
    for (auto& d : due) {
      if (Component* c = d.component.get()) DestroyComponentNow(*c);
      if (SceneObject* o = d.object.get()) DestroyNow(*o);
    }
  }
  // Dead objects are freed only after the rounds, so raw pointers to them stay valid while the
  // hooks run.
  if (objectsDirty_) {
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& p) { return !p->IsAlive(); });
    objectsDirty_ = false;
  }
  if (hooksDirty_) {
    for (auto* list : {&frameHooks_, &stepHooks_, &lateHooks_})
      list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    hooksDirty_ = false;
  }
}

void Scene::RemoveFromHooks(Component& c) {
  // Slots are nulled, not erased, because RunHooks may be partway through the list with a fixed
  // count; FlushDestroys compacts them later.
  for (auto* list : {&frameHooks_, &stepHooks_, &lateHooks_})
    for (auto& p : *list)
      if (p == &c) { p = nullptr; hooksDirty_ = true; }
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  // Set first: it stops a second destroy from within the hooks and keeps CreateAndEnable from
  // enabling the component again.
  c.destroying_ = true;
  DisableIfDelivered(c);
  if (c.created_) c.OnDestroy();
  c.MarkDead();
  // Must come before the erase below, which frees the component.
  RemoveFromHooks(c);
  auto& list = c.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
  ++componentsVersion_;
}

// Works in passes over the whole tree, so each OnDisable that is due runs before the first
// OnDestroy. The tree is listed parents first, so here parents hear OnDisable before their
// children, unlike in RunActivationHooks.
void Scene::DestroyNow(SceneObject& root) {
  if (root.destroyRequested_) return;
  std::vector<SceneObject*> tree;
  root.VisitTree(true, [&](const SceneObject& o) {
    tree.push_back(const_cast<SceneObject*>(&o));
    return true;
  });
  // First the contacts end, while both sides still exist.
  for (SceneObject* o : tree) host_.NotifyBeforeDestroy(*o);
  for (SceneObject* o : tree) {
    // Set here and not when Destroy queues the object. From now on UpdateActiveFlags computes
    // false for it, so no hook can make it active again.
    o->destroyRequested_ = true;
    bool wasActive = o->activeInHierarchy_;
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) {
      c->destroying_ = true;
      host_.routines().StopAll(c.get());
      if (c->enableDelivered_ && wasActive) {
        c->enableDelivered_ = false;
        c->OnDisable();
      }
    }
  }
  for (SceneObject* o : tree)
    for (auto& c : o->components_)
      if (c->created_) c->OnDestroy();
  for (SceneObject* o : tree) {
    for (auto& c : o->components_) {
      c->MarkDead();
      RemoveFromHooks(*c);
    }
    o->MarkDead();
  }
  if (root.transform_.parent_) root.transform_.DetachFromParent();
  else roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
  objectsDirty_ = true;
}

void Scene::DestroyAllButSurvivors(bool survivorsToo) {
  struct Flag {
    bool& flag;
    bool was;
    ~Flag() { flag = was; }
  } flag{tearingDown_, tearingDown_};
  tearingDown_ = true;
  destroys_.clear();
  // DestroyNow removes entries from roots_, so the loop walks a copy.
  auto snapshot = roots_;
  for (SceneObject* r : snapshot)
    if (survivorsToo || !r->surviveLoads_) DestroyNow(*r);
  FlushDestroys(host_.clock().time);
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [](auto& r) { return !r; }),
                    startQueue_.end());
}

// Expects the new parent link to be in place already, with wasRoot telling how it stood before. A
// move from one parent to another leaves roots_ alone.
void Scene::OnReparented(SceneObject& o, bool wasRoot) {
  bool isRoot = o.transform_.parent_ == nullptr;
  if (wasRoot && !isRoot) roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
  if (!wasRoot && isRoot) roots_.push_back(&o);
  if (!o.inScene_) return;
  SceneObject* parent = o.parentObject();
  RefreshActive(o, parent ? parent->activeInHierarchy_ : true);
}

SceneObject* Scene::Find(const std::string& name) const {
  SceneObject* found = nullptr;
  VisitAll(false, [&](const SceneObject& o) {
    // Returning false ends the walk over the remaining roots too, so with duplicate names the
    // first in hierarchy order wins; no match gives null.
    if (o.name == name) { found = const_cast<SceneObject*>(&o); return false; }
    return true;
  });
  return found;
}

std::vector<SceneObject*> Scene::FindWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  VisitAll(false, [&](const SceneObject& o) {
    if (o.tag == tag) out.push_back(const_cast<SceneObject*>(&o));
    return true;
  });
  return out;
}

}  // namespace host
