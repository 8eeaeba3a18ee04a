#pragma once
// Base of every behaviour on a scene object.
//
// Lifecycle, in the order the host calls it:
//   OnCreate      the first time the object is active (even if the component is disabled)
//   OnEnable      each time the component becomes enabled on an active object
//   OnStart       once, before the component's first frame or physics step
//   OnPhysicsStep every fixed step, before the physics world steps
//   OnFrame       every frame, after input
//   OnLateFrame   every frame, after routines waiting for a frame
//   OnDisable     each time it stops being enabled and active (also on the way to destroy)
//   OnDestroy     once, when the object or component is destroyed (only if OnCreate ran)
// Frame and step hooks reach only enabled components on active objects. Trigger hooks reach
// every component of the object, enabled or not.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/fields.h"
#include "host/core/ref.h"
#include "host/core/routine.h"

namespace host {

class SceneObject;
class Transform;
class Host;
class Collider2D;
class Collider3D;
class ContentRules;
struct PointerEvent;

enum HookBits : unsigned {
  kHookFrame = 1u << 0,
  kHookPhysicsStep = 1u << 1,
  kHookLateFrame = 1u << 2,
  // UI pointer handlers, so the event system can find the nearest object that answers.
  kHookPointerDown = 1u << 3,
  kHookPointerDrag = 1u << 4,
  kHookPointerUp = 1u << 5,
  kHookPointerClick = 1u << 6,
  // 2D trigger contacts: a delivery calls only the components that answer it.
  kHookTriggerBegin = 1u << 7,
  kHookTriggerStay = 1u << 8,
  kHookTriggerEnd = 1u << 9,
  // 3D trigger contacts, likewise.
  kHookTriggerBegin3D = 1u << 10,
};

// Kinds of component that are looked up on other objects often (in contact handlers, every
// step): a look-up for one of them passes over every other component without a dynamic_cast.
// A base class names its family in `kFamily`; its concrete classes are members from then on.
enum ComponentFamily : unsigned {
  kFamilyBody2D = 1u << 0,
  kFamilyCollider2D = 1u << 1,
  kFamilyEffector2D = 1u << 2,
};

class Component : public Lifetime {
 public:
  ~Component() override = default;

  virtual const char* TypeName() const = 0;
  // Designer-set fields and designer-callable methods, described once.
  virtual void Describe(FieldVisitor&) {}
  // Rules that span objects (an object the scene must hold under a fixed name, a list as long
  // as another), run on every component of a scene file once its fields are read.
  virtual void Validate(ContentRules&) {}
  // Methods of this component that clip events of its object's animator must call for it to
  // work (the farmer lets go of a bone when his throw clip says so). `flockwork check` names an
  // animator whose controller can reach no state that calls one of them.
  virtual std::vector<std::string> AnimationEventsNeeded() const { return {}; }
  // Which per-frame, pointer and trigger hooks the class overrides, so the host calls only those.
  virtual unsigned HookMask() const { return 0; }
  // Which ComponentFamily the class belongs to (see FamilyOf).
  virtual unsigned FamilyMask() const { return 0; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerBegin(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerEnd(Collider2D&) {}
  virtual void OnTriggerBegin3D(Collider3D&) {}

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Host& host() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  // HookMask(), as read when the component was attached to its object.
  unsigned hooks() const { return hooks_; }
  // FamilyMask(), as read when the component was attached to its object.
  unsigned families() const { return families_; }

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // A problem of the content this component was given (a field not set, a name that finds
  // nothing), logged as "Type on 'Object': what". Each distinct problem is logged once per
  // component, so a check that meets it every frame says it once.
  void Problem(const std::string& what) const;
  // The content loader read this component's fields and held them to their contracts.
  void MarkFieldsRead() { fieldsRead_ = true; }
  bool fieldsRead() const { return fieldsRead_; }

 private:
  friend class Scene;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  unsigned hooks_ = 0;
  unsigned families_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable is owed
  bool queuedForStart_ = false;
  bool destroying_ = false;
  bool fieldsRead_ = false;
  mutable std::unique_ptr<std::vector<std::string>> problemsTold_;  // made at the first problem
};

template <class T>
unsigned HookMaskOf() {
  unsigned m = 0;
  if (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= kHookFrame;
  if (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) m |= kHookPhysicsStep;
  if (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) m |= kHookLateFrame;
  using PointerHook = void (Component::*)(const PointerEvent&);
  if (!std::is_same_v<decltype(&T::OnPointerDown), PointerHook>) m |= kHookPointerDown;
  if (!std::is_same_v<decltype(&T::OnPointerDrag), PointerHook>) m |= kHookPointerDrag;
  if (!std::is_same_v<decltype(&T::OnPointerUp), PointerHook>) m |= kHookPointerUp;
  if (!std::is_same_v<decltype(&T::OnPointerClick), PointerHook>) m |= kHookPointerClick;
  using TriggerHook = void (Component::*)(Collider2D&);
  if (!std::is_same_v<decltype(&T::OnTriggerBegin), TriggerHook>) m |= kHookTriggerBegin;
  if (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) m |= kHookTriggerStay;
  if (!std::is_same_v<decltype(&T::OnTriggerEnd), TriggerHook>) m |= kHookTriggerEnd;
  if (!std::is_same_v<decltype(&T::OnTriggerBegin3D), void (Component::*)(Collider3D&)>) m |= kHookTriggerBegin3D;
  return m;
}

// The family of T and of the classes derived from it; 0 for components outside the families.
template <class T>
constexpr unsigned FamilyOf() {
  if constexpr (requires { T::kFamily; }) return T::kFamily;
  else return 0;
}

// Put at the top of every concrete component class.
#define HOST_COMPONENT(T)                                                \
 public:                                                                 \
  static constexpr const char* kTypeName = #T;                           \
  const char* TypeName() const override { return kTypeName; }            \
  unsigned HookMask() const override { return ::host::HookMaskOf<T>(); } \
  unsigned FamilyMask() const override { return ::host::FamilyOf<T>(); }

// For abstract bases that other components derive from (found by base type).
#define HOST_COMPONENT_BASE(T) \
 public:                       \
  static constexpr const char* kTypeName = #T;

}  // namespace host
