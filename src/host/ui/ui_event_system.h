#pragma once
// Sends the pointer to the UI, once per frame in the input phase, after the input system.
// The hit is the top-most raycast-target graphic under the pointer (the last drawn: later
// canvases, children and later siblings are on top). Each event goes to the components of the
// hit object or of its nearest ancestor that has a handler for it: down, drag while held, up,
// and click when the pointer comes up over the object that took the press (unless a drag
// handler above it, a scroll view, took the press further than a tap). Drag and up go to
// the objects chosen at the press, wherever the pointer is then. The hover target is the object
// that a click at the pointer would reach, while no press is in progress elsewhere. The mouse
// wheel goes to the scroll view under the pointer.
#include "host/core/ref.h"
#include "host/core/system.h"
#include "host/ui/pointer_event.h"

namespace host {

class Graphic;
class Host;
class SceneObject;
struct InputEvent;

class UiEventSystem : public HostSystem {
 public:
  // Screen pixels a press may travel and still be a tap when something drags it.
  static constexpr float kTapSlop = 12;
  explicit UiEventSystem(Host& host) : host_(host) {}
  void Input() override;
  // The press in progress, if any.
  SceneObject* pressTarget() const { return down_.get(); }
  SceneObject* hoverTarget() const { return hover_.get(); }

 private:
  void Handle(const InputEvent& e);

  Host& host_;
  Ref<SceneObject> down_, drag_, up_, click_, hover_;
  bool pressing_ = false;
  Vec2 pressPosition_{}, last_{};
  bool hoverChecked_ = false;
  Vec2 hoverAt_{};
};

// Lays out every canvas of the host (the UI draw system runs it each drawn frame, the UI
// event system in a frame with input).
void LayoutCanvases(const Host& host);
// The top-most raycast-target graphic under a screen point, or none.
Graphic* RaycastUi(const Host& host, Vec2 screen);
// The object itself or its nearest ancestor with an enabled component that has the handler.
SceneObject* FindPointerHandler(SceneObject* start, unsigned hookBit);

}  // namespace host
