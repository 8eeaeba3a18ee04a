/*
 * Answers what lies under a screen point: both pointer questions end in HitTest, which takes the
 * graphic found by RaycastUi and returns its object, or null.
 */
#include "host/ui/event_system.h"

#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/ui/graphic.h"
#include "host/ui/ui_event_system.h"

namespace host {

bool EventSystem::IsPointerOverUiObject() const { return IsPointerOverUiObject(Input::PointerPosition()); }

bool EventSystem::IsPointerOverUiObject(Vec2 screen) const { return HitTest(screen) != nullptr; }

SceneObject* EventSystem::HitTest(Vec2 screen) const {
  Graphic* g = RaycastUi(host(), screen);
  return g ? &g->object() : nullptr;
}

}  // namespace host
