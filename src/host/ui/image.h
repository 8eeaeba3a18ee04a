#pragma once
// A UI image: a PNG picture or vector art stretched over its rectangle, or without a picture
// a vector shape (rectangle, rounded rectangle, circle or ring) in its colour. `fillAmount`
// shows part of it: from one side (horizontal, vertical) or as a clock hand sweeping from
// `fillOrigin` (radial360). Vector art is always shown whole.
#include <string>
#include <vector>

#include "host/render/mesh.h"
#include "host/ui/graphic.h"

namespace host {

struct VectorArt;

class Image : public Graphic {
  HOST_COMPONENT(Image)
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };
  enum class FillOrigin { Bottom, Right, Top, Left };
  enum class Shape { Rect, RoundRect, Circle, Ring };

  std::string sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  Shape shape = Shape::Rect;
  float cornerRadius = 10;  // roundRect, in the rectangle's units
  float ringWidth = 10;     // ring

  void Describe(FieldVisitor& v) override;
  void Paint(Painter& painter) override;

  void SetSprite(const std::string& path) { sprite = path; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

 private:
  // Vector art as one picture of it made at the size it shows; false: draw its triangles.
  bool PaintArtPicture(Painter& painter, const VectorArt& art, const UiRect& r, Color c);
  // A rounded box as a tinted copy of its picture; false: draw its triangles.
  bool PaintRoundedBoxPicture(Painter& painter, const UiRect& r, Color c);
  Mesh mesh_;
  std::vector<Vec2> fan_;
};

}  // namespace host
