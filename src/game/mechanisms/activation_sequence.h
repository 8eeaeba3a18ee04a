#pragma once
// The sequence shared by SetActiveOnStart and SetActiveOnTriggerEnter: for each object in
// order, wait `wait` seconds, then give it the active flag `active`. Object k is switched
// (k + 1) x wait seconds after the start; a wait of 0 still lasts until a later frame.
#include <vector>

#include "host/core/routine.h"
#include "host/core/scene_object.h"

namespace game {

host::Routine SwitchObjectsInTurn(std::vector<host::Ref<host::SceneObject>> objects, float wait, bool active);

}  // namespace game
