#pragma once
// Shows or hides a designer-set object of a panel; an unset one is skipped.
#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace game {

inline void ShowObject(const host::Ref<host::SceneObject>& object, bool on) {
  if (host::SceneObject* o = object.get()) o->SetActive(on);
}

}  // namespace game
