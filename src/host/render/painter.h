#pragma once
// What the drawing code asks of a back end. Coordinates are screen pixels from the lower-left
// corner, y up, as everywhere in the host; the back end turns them into its own.
#include <span>
#include <string>
#include <string_view>

#include "host/core/math.h"

namespace host {

struct PaintVertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // 0..1 across a picture, v = 0 at its top
};

// 0 is "no picture".
using PictureId = int;

// Where text sits in its box; also used by world-space labels.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
inline constexpr const char* kTextAnchorNames[] = {
    "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
    "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};

struct TextStyle {
  float pixelSize = 14;
  bool bold = false;
  Color color;
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at the box's width
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual Vec2 Size() const = 0;
  // Output pixels per screen pixel: a window larger than the game's screen shows it enlarged,
  // and pictures made for it are made at the size they show.
  virtual float PixelScale() const { return 1; }
  // Fills the picture being drawn (the screen or a layer) with the colour, in one pass.
  virtual void Clear(Color color) = 0;
  // Filled triangles; with a picture its pixels are multiplied by the vertex colours.
  virtual void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                         PictureId picture = 0) = 0;
  // A PNG under the content folder, loaded once; 0 (logged once) when it cannot be read.
  virtual PictureId Picture(const std::string& contentPath) = 0;
  // Pictures read from files are read again when next asked for (their files changed).
  virtual void ForgetFilePictures() {}
  // Size in the picture's own pixels (a layer's: the screen's).
  virtual Vec2 PictureSize(PictureId picture) const = 0;
  // UTF-8 text laid out in the box [boxMin, boxMax]; an empty box places it at that point.
  virtual void Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) = 0;

  // A new picture of `width` x `height` pixels: the triangles (in its pixels, y up from its
  // lower-left corner) over transparency, with the colours they would have over any
  // background. 0 when it cannot be made.
  virtual PictureId PaintPicture(int width, int height, std::span<const PaintVertex> vertices,
                                 std::span<const int> indices) { (void)width, (void)height, (void)vertices, (void)indices; return 0; }
  // Frees a picture made by PaintPicture or NewLayer; its id may be given out again.
  virtual void FreePicture(PictureId picture) { (void)picture; }
  // An opaque picture the size of the screen (at the output's pixels) that drawing can go
  // into; 0 when the back end has none.
  virtual PictureId NewLayer() { return 0; }
  // Sends the drawing that follows into a layer, in screen coordinates as ever; 0 sends it
  // back to the screen.
  virtual void DrawInto(PictureId layer) { (void)layer; }
  // What is drawn from now on shows only inside the screen rectangle [lo, hi], until Unclip.
  virtual void Clip(Vec2 lo, Vec2 hi) { (void)lo, (void)hi; }
  virtual void Unclip() {}
};

// The whole of a picture on the screen rectangle [lo, hi], its pixels multiplied by `tint`.
inline void PaintPictureQuad(Painter& painter, Vec2 lo, Vec2 hi, Color tint, PictureId picture) {
  const PaintVertex quad[4] = {{lo, tint, {0, 1}}, {{hi.x, lo.y}, tint, {1, 1}}, {hi, tint, {1, 0}}, {{lo.x, hi.y}, tint, {0, 0}}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  painter.Triangles(quad, kQuad, picture);
}

}  // namespace host
