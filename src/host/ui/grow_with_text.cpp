/*
 * Widens a text's rectangle and its frame by the same extra amount whenever the text changes.
 * OnCreate records both widths before any growth; OnLateFrame measures a changed text and adds to
 * those recorded widths, not to the last result, so a shorter text lets both shrink back.
 */
#include "host/ui/grow_with_text.h"

#include <algorithm>

#include "host/core/fields.h"
#include "host/core/scene_object.h"
#include "host/render/text_metrics.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace host {

void GrowWithText::Describe(FieldVisitor& v) {
  v.Field("text", text);
  v.Field("padding", padding, Min{0});
}

void GrowWithText::OnCreate() {
  if (auto* r = object().GetComponent<UiRect>()) frameWidth_ = r->sizeDelta.x;
  if (Text* t = text.get())
    if (auto* r = t->object().GetComponent<UiRect>()) textWidth_ = r->width();
}

void GrowWithText::Grow(UiRect& rect, float baseWidth, float width) {
  float grown = std::max(baseWidth, width);
  float delta = grown - rect.sizeDelta.x;
  if (delta == 0) return;
  // Keep the edge nearer the anchor where it was.
  float anchor = (rect.anchorMin.x + rect.anchorMax.x) * 0.5f;
  // The edge to hold, as a fraction of the width. With the right edge held, a pivot of 0.5 and 40
  // units added, the position moves by (0.5 - 1) * 40 = -20.
  float keep = anchor >= 0.5f ? 1.0f : 0.0f;
  Vec2 p = rect.anchoredPosition();
  rect.sizeDelta.x = grown;
  rect.SetAnchoredPosition({p.x + (rect.pivot.x - keep) * delta, p.y});
}

void GrowWithText::OnLateFrame() {
  Text* t = text.get();
  if (!t) return;
  if (measuredOnce_ && measured_ == t->text) return;
  measured_ = t->text;
  measuredOnce_ = true;
  // In the text's own units: its font size is one unit a pixel.
  TextBlock b = TextMetrics::Shared().Layout(t->text, static_cast<float>(t->fontSize), t->bold, 0);
  float need = b.width() + 2 * padding;
  float extra = std::max(0.0f, need - textWidth_);
  auto* textRect = t->object().GetComponent<UiRect>();
  // A stretched text takes its width from its parent, so growing it too would count the extra
  // twice.
  bool stretched = textRect && textRect->anchorMin.x != textRect->anchorMax.x;
  if (textRect && !stretched && &t->object() != &object()) Grow(*textRect, textWidth_, textWidth_ + extra);
  if (auto* own = object().GetComponent<UiRect>()) Grow(*own, frameWidth_, frameWidth_ + extra);
}

}  // namespace host
