#include "host/ui/ui_event_system.h"

#include "host/ui/ui_draw_system.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/input/input_system.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_view.h"

namespace host {

namespace {

using Hook = void (Component::*)(const PointerEvent&);

// Every enabled component of `o` with the handler, as the handlers may change the object.
void Send(SceneObject* o, unsigned bit, Hook hook, const PointerEvent& e) {
  if (!o || !o->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : o->components())
    if (c->HookMask() & bit) targets.emplace_back(c.get());
  // A handler that ran earlier in this loop may have destroyed or disabled this component, so both
  // are checked again just before the call.
  for (auto& r : targets)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) (c->*hook)(e);
}

}  // namespace

// The lists are kept from call to call, so that a frame's raycasts allocate nothing; neither
// function is re-entered (the UI runs on one thread, and a raycast calls no game code).
void LayoutCanvases(const Host& host) {
  static std::vector<Canvas*> canvases;
  Canvas::InDrawingOrder(host, canvases);
  for (Canvas* c : canvases) c->Layout();
}

Graphic* RaycastUi(const Host& host, Vec2 screen) {
  static std::vector<Canvas*> canvases;
  static std::vector<Graphic*> graphics;
  Canvas::InDrawingOrder(host, canvases);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    graphics.clear();
    (*it)->CollectGraphics(graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if (!(*g)->raycastTarget || !(*g)->Raycast(screen)) continue;
      // Content scrolled out of its view's window takes no taps.
      if (auto clip = ClipOf((*g)->object()); clip && !clip->Contains(screen)) continue;
      return *g;
    }
  }
  return nullptr;
}

SceneObject* FindPointerHandler(SceneObject* start, unsigned bit) {
  for (SceneObject* o = start; o; o = o->parentObject())
    for (auto& c : o->components())
      if ((c->HookMask() & bit) && c->IsAlive() && c->isActiveAndEnabled()) return o;
  return nullptr;
}

void UiEventSystem::Input() {
  auto* input = host_.Get<InputSystem>();
  if (!input) return;
  const bool events = !input->frameEvents().empty();
  const auto* draw = host_.Get<UiDrawSystem>();
  const bool drawn = draw && draw->painter();
  Vec2 at = input->pointerPosition();
  // Headless, a frame without input has nothing to send and nobody to see the hover.
  if (!events && !drawn && hoverChecked_ && at == hoverAt_) return;
  // A drawn frame was laid out by the last drawing: that is what the player points at.
  if (events || !drawn) LayoutCanvases(host_);
  for (const InputEvent& e : input->frameEvents()) Handle(e);
  hoverAt_ = at;
  hoverChecked_ = true;
  Graphic* hit = RaycastUi(host_, at);
  hover_ = FindPointerHandler(hit ? &hit->object() : nullptr, kHookPointerClick);
  if (pressing_ && hover_.get() != click_.get()) hover_ = nullptr;
}

void UiEventSystem::Handle(const InputEvent& in) {
  if (in.type == InputEvent::Type::Key && in.down && (in.key == Key::WheelUp || in.key == Key::WheelDown)) {
    // A notch of the wheel turns the scroll view under the pointer.
    auto* input = host_.Get<InputSystem>();
    Graphic* hit = input ? RaycastUi(host_, input->pointerPosition()) : nullptr;
    if (!hit) return;
    ScrollView* view = hit->object().GetComponent<ScrollView>();
    if (!view) view = ScrollViewOf(hit->object());
    if (view) view->Wheel(in.key == Key::WheelUp ? 1.0f : -1.0f);
    return;
  }
  if (in.type != InputEvent::Type::Down && in.type != InputEvent::Type::Move && in.type != InputEvent::Type::Up)
    return;
  Vec2 p{in.x, in.y};
  PointerEvent e;
  e.position = p;
  switch (in.type) {
    case InputEvent::Type::Down: {
      Graphic* hit = RaycastUi(host_, p);
      SceneObject* o = hit ? &hit->object() : nullptr;
      down_ = FindPointerHandler(o, kHookPointerDown);
      drag_ = FindPointerHandler(o, kHookPointerDrag);
      up_ = FindPointerHandler(o, kHookPointerUp);
      click_ = FindPointerHandler(o, kHookPointerClick);
      pressing_ = true;
      pressPosition_ = last_ = p;
      e.pressPosition = p;
      Send(down_.get(), kHookPointerDown, &Component::OnPointerDown, e);
      break;
    }
    case InputEvent::Type::Move:
      if (pressing_ && p != last_) {
        e.delta = p - last_;
        e.pressPosition = pressPosition_;
        // A press dragged by something else than what it would click (a scroll view round a
        // button) is no longer a tap once it has gone past the slop.
        if (drag_.get() != click_.get() && (p - pressPosition_).Length() > kTapSlop) click_ = nullptr;
        Send(drag_.get(), kHookPointerDrag, &Component::OnPointerDrag, e);
      }
      last_ = p;
      break;
    case InputEvent::Type::Up: {
      if (!pressing_) break;
      pressing_ = false;
      e.delta = p - last_;
      e.pressPosition = pressPosition_;
      last_ = p;
      Send(up_.get(), kHookPointerUp, &Component::OnPointerUp, e);
      if (SceneObject* clicked = click_.get()) {
        Graphic* hit = RaycastUi(host_, p);
        if (hit && FindPointerHandler(&hit->object(), kHookPointerClick) == clicked)
          Send(clicked, kHookPointerClick, &Component::OnPointerClick, e);
      }
      down_ = drag_ = up_ = click_ = nullptr;
      break;
    }
    default:
      break;
  }
}

}  // namespace host
