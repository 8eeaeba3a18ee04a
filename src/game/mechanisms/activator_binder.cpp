/*
 * Resolves the mechanism objects once, then hands every living activator a copy of the result.
 */
#include "game/mechanisms/activator_binder.h"

#include "host/core/scene_object.h"

namespace game {

void ActivatorBinder::Describe(host::FieldVisitor& v) {
  v.Field("Dedication", Dedication);
  v.Field("MyActivators", MyActivators);
  v.Field("Mechanisms", Mechanisms);
  v.Method("Bind", this, &ActivatorBinder::Bind);
}

void ActivatorBinder::OnStart() { Bind(); }

void ActivatorBinder::Bind() {
  MechanismList list = FirstOfEach<IActivatable>(Mechanisms, *this, "Mechanisms", "mechanism");
  // Each list is replaced whole, so calling Bind again also gives a list back to an activator that
  // had lost it.
  for (auto& a : MyActivators)
    if (Activators* activator = a.get()) activator->MyMechanisms = list;
}

}  // namespace game
