#pragma once
// The two contracts of designer-wired mechanisms: something that acts when activated, and
// something that reports a yes/no state when asked.
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/log.h"
#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace game {

class IActivatable {
 public:
  virtual ~IActivatable() = default;
  // Performs the mechanism's action once.
  virtual void Activate() = 0;
};

class ISignal {
 public:
  virtual ~ISignal() = default;
  // The current state; asking has no side effect.
  virtual bool CheckSignal() = 0;
};

// A weak reference to a component seen through one of the contracts: a destroyed component
// reads as none.
template <class I>
class ContractRef {
 public:
  ContractRef() = default;
  explicit ContractRef(host::Component* c) : component_(c) {}
  I* get() const { return component_ ? dynamic_cast<I*>(component_.get()) : nullptr; }
  host::Component* component() const { return component_.get(); }

 private:
  host::Ref<host::Component> component_;
};

// The first component of `o` that answers the contract I; none when it carries none.
template <class I>
ContractRef<I> FirstWithContract(const host::SceneObject* o) {
  if (!o) return {};
  for (auto& c : o->components())
    if (c->IsAlive() && dynamic_cast<I*>(c.get())) return ContractRef<I>(c.get());
  return {};
}

// A binder's list: element i is the first component on objects[i] that answers I. An object
// that carries none leaves an empty slot and one log line naming the binder and the field.
template <class I>
std::vector<ContractRef<I>> FirstOfEach(const std::vector<host::Ref<host::SceneObject>>& objects,
                                        const host::Component& binder, const char* field, const char* what) {
  std::vector<ContractRef<I>> list(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    list[i] = FirstWithContract<I>(objects[i].get());
    if (!list[i].get())
      binder.Problem(std::string(field) + "/" + std::to_string(i) +
                     (objects[i] ? ": '" + objects[i]->name + "' carries no " + what : ": no object"));
  }
  return list;
}

}  // namespace game
