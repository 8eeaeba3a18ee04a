/*
 * Sets the world position from the parent's and resets the rotation at each call; without a parent
 * the object stays put.
 */
#include "game/story/hover_over_parent.h"

#include "host/core/scene_object.h"
#include "host/core/transform.h"

namespace game {

void HoverOverParent::Place() {
  host::SceneObject* parent = object().parentObject();
  if (!parent) return;
  transform().SetPosition(parent->transform().position() + offset);
  transform().SetRotation(host::Quat{});
}

}  // namespace game
