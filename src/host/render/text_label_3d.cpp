/*
 * Draws a text label at the screen point its object projects to, sized for its depth.
 */
#include "host/render/text_label_3d.h"

#include "host/core/transform.h"
#include "host/render/camera.h"

namespace host {

void TextLabel3D::Describe(FieldVisitor& v) {
  Renderer::Describe(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize);
  v.Field("color", color);
  v.Field("alignment", alignment, kTextAnchorNames);
  v.Field("bold", bold);
  v.Method("SetText", this, &TextLabel3D::SetText);
}

void TextLabel3D::Draw(const DrawContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  Vec3 p = transform().position();
  Vec2 at;
  if (!ctx.Project(p, at)) return;
  TextStyle style;
  // A fontSize of 0.5, a scale of 2 and 40 pixels per unit give 40 pixels. The absolute value
  // keeps the size positive on a mirrored object.
  style.pixelSize = fontSize * std::fabs(transform().lossyScale().y) * ctx.camera.PixelsPerUnitAt(ctx.camera.WorldToScreenPoint(p).z);
  style.bold = bold;
  style.color = color;
  style.anchor = alignment;
  style.wrap = false;
  // The box is a single point, so the alignment alone places the text around it.
  if (style.pixelSize >= 1) ctx.painter.Text(text, at, at, style);
}

}  // namespace host
