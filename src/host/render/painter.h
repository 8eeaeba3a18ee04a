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
  virtual void Clear(Color color) = 0;
  // Filled triangles; with a picture its pixels are multiplied by the vertex colours.
  virtual void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                         PictureId picture = 0) = 0;
  // A PNG under the content folder, loaded once; 0 (logged once) when it cannot be read.
  virtual PictureId Picture(const std::string& contentPath) = 0;
  virtual Vec2 PictureSize(PictureId picture) const = 0;
  // UTF-8 text laid out in the box [boxMin, boxMax]; an empty box places it at that point.
  virtual void Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) = 0;
};

}  // namespace host
