#pragma once
// The scene's handle on the UI events: asks what the pointer is over. The events themselves
// are sent by the host's UI event system whether or not a scene has this component.
#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Graphic;
class SceneObject;

class EventSystem : public Component {
  HOST_COMPONENT(EventSystem)
 public:
  // Is the pointer over a raycast-target graphic.
  bool IsPointerOverUiObject() const;
  bool IsPointerOverUiObject(Vec2 screen) const;
  // The top-most raycast-target graphic's object under a screen point, or none.
  SceneObject* HitTest(Vec2 screen) const;
};

}  // namespace host
