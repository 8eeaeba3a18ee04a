/*
 * Turns pointer events into clicks and a tint. Pointer down and up keep pressed_, the late frame
 * refreshes hovered_ from the UI event system, and ApplyTint picks one colour from both. Pointer
 * clicks and direct calls of Click take the same path, so the same checks hold for both.
 */
#include "host/ui/button.h"

#include "host/audio/audio.h"
#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/ui/ui_event_system.h"

namespace host {

namespace {
// In the order of the Transition enum.
constexpr const char* kTransitions[] = {"none", "colorTint"};
}

void Button::Describe(FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("transition", transition, kTransitions);
  v.Field("targetGraphic", targetGraphic);
  v.Field("normalColor", normalColor);
  v.Field("hoverColor", hoverColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
  v.Field("onClick", onClick);
  v.Field("navigable", navigable);
  v.Field("clickSound", clickSound);
  v.Method("Click", this, &Button::Click);
  v.Method("SetInteractable", this, &Button::SetInteractable);
}

void Button::OnCreate() {
  if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
  ApplyTint();
}

void Button::OnLateFrame() {
  auto* events = host().Get<UiEventSystem>();
  hovered_ = events && events->hoverTarget() == &object();
  ApplyTint();
}

void Button::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  // Sets the normal colour directly; ApplyTint would choose the disabled one for a button that is
  // not interactable.
  if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->SetTint(normalColor);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Cleared without asking for interactable, so a button switched off during a press does not stay
  // pressed.
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (!clickSound.empty()) {
    EffectOptions o;
    o.volume = 0.5f;
    Audio::PlayEffect(clickSound, o);
  }
  onClick.Invoke();
  onClickCallbacks.Invoke();
}

void Button::SetInteractable(bool on) {
  interactable = on;
  if (!on) pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  // The order is the priority: disabled beats pressed, and pressed beats hovered, which matters
  // because a pressed button usually has the pointer over it too.
  g->SetTint(!interactable ? disabledColor : pressed_ ? pressedColor : hovered_ ? hoverColor : normalColor);
}

}  // namespace host
