#include "host/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/host.h"
#include "host/input/input.h"
#include "host/input/input_system.h"
#include "host/ui/button.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_view.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_rect.h"

namespace host {

namespace {

Vec2 CentreOf(Button& b) {
  auto* rect = b.object().GetComponent<UiRect>();
  if (!rect) return {};
  auto c = rect->WorldCorners();
  return ((c[0] + c[2]) * 0.5f).xy();
}

Vec2 NavigationPressed() {
  Vec2 d{};
  if (Input::KeyPressed(Key::Up) || Input::PadPressed(PadButton::DPadUp)) d.y += 1;
  if (Input::KeyPressed(Key::Down) || Input::PadPressed(PadButton::DPadDown)) d.y -= 1;
  if (Input::KeyPressed(Key::Right) || Input::PadPressed(PadButton::DPadRight)) d.x += 1;
  if (Input::KeyPressed(Key::Left) || Input::PadPressed(PadButton::DPadLeft)) d.x -= 1;
  return d;
}

// The nearest button that way, counting a step sideways double; none when nothing lies that way.
Button* Neighbour(Button& from, Vec2 dir, const std::vector<Button*>& buttons) {
  Vec2 at = CentreOf(from);
  Button* best = nullptr;
  float bestScore = 0;
  for (Button* b : buttons) {
    if (b == &from) continue;
    Vec2 d = CentreOf(*b) - at;
    float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) continue;
    float score = along + 2 * std::fabs(d.x * dir.y - d.y * dir.x);
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  return best;
}

// A tap on its centre would press it: no screen lies over it (a button behind the pause
// screen takes no focus).
bool Uncovered(const Host& host, Button& b) {
  // A button scrolled out of its view's window can take the focus while its view is
  // uncovered: the view then scrolls to it.
  if (ScrollView* view = ScrollViewOf(b.object())) {
    ScreenRect w = view->Window();
    Graphic* hit = RaycastUi(host, (w.lo + w.hi) * 0.5f);
    for (SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parentObject())
      if (o == &view->object()) return true;
    return false;
  }
  Graphic* hit = RaycastUi(host, CentreOf(b));
  return hit && FindPointerHandler(&hit->object(), kHookPointerClick) == &b.object();
}

}  // namespace

void UiFocusSystem::Input() {
  auto* input = host_.Get<InputSystem>();
  if (!input) return;
  for (const InputEvent& e : input->frameEvents()) {
    if (e.type == InputEvent::Type::Down) keysInUse_ = false;
    // The wheel's notches and the middle button come as keys, but they are the mouse's.
    const bool mouse = e.type == InputEvent::Type::Key &&
                       (e.key == Key::WheelUp || e.key == Key::WheelDown || e.key == Key::MouseMiddle);
    if ((e.type == InputEvent::Type::Key || e.type == InputEvent::Type::Pad) && e.down && !mouse) keysInUse_ = true;
  }
  // Without keys in use nothing shows: the buttons on screen need not be looked for.
  if (!keysInUse_) {
    focused_ = nullptr;
    return;
  }
  std::vector<Button*> buttons;
  for (Button* b : host_.scene().FindAll<Button>())
    if (b->isActiveAndEnabled() && b->interactable && b->navigable && b->object().GetComponent<UiRect>() &&
        Uncovered(host_, *b))
      buttons.push_back(b);
  Button* f = focused_.get();
  if (f && std::find(buttons.begin(), buttons.end(), f) == buttons.end()) f = nullptr;
  if (buttons.empty()) {
    focused_ = nullptr;
    return;
  }
  if (!f) {
    // The focus shows first; a key acts on it once it can be seen.
    focused_ = buttons.front();
    return;
  }
  Vec2 dir = NavigationPressed();
  if (dir.x != 0 || dir.y != 0)
    if (Button* next = Neighbour(*f, dir.Normalized(), buttons)) f = next;
  focused_ = f;
  if (ScrollView* view = ScrollViewOf(f->object()))
    if (auto* rect = f->object().GetComponent<UiRect>()) {
      auto c = rect->WorldCorners();
      view->Reveal({{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)}, {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}});
    }
  if (Input::KeyPressed(Key::Enter) || Input::PadPressed(PadButton::South)) {
    f->Click();
    if (!f->isActiveAndEnabled()) focused_ = nullptr;  // its screen closed
  }
}

}  // namespace host
