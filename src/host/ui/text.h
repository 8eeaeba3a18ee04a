#pragma once
// A UI text in its rectangle: `fontSize` in the rectangle's units, DejaVu Sans (bold when
// asked), broken into lines at the rectangle's width unless `wrap` is off. With `shrinkToFit`
// (the default) a text too large for its rectangle is drawn smaller, down to
// `smallestFontSize` (0: half of `fontSize`), until every line fits its width and all of them
// its height; below that it overflows. The fitted layout is kept until the text, its fields or
// its rectangle on the screen change.
#include <string>

#include "host/render/painter.h"
#include "host/render/text_metrics.h"
#include "host/ui/graphic.h"

namespace host {

class Text : public Graphic {
  HOST_COMPONENT(Text)
 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;
  bool shrinkToFit = true;
  int smallestFontSize = 0;

  // How the text lies on the screen, in screen pixels.
  struct Fitted {
    Vec2 boxMin, boxMax;      // its rectangle
    Vec2 drawnMin, drawnMax;  // what its glyphs cover (boxMin twice when nothing shows)
    TextStyle style;          // pixelSize is the size it is drawn at
    TextBlock block;
  };

  void Describe(FieldVisitor& v) override;
  void Paint(Painter& painter) override;
  void SetText(const std::string& t) {
    text = t;
    whole_.clear();
  }
  // Shows the start of `whole` as it is typed out, at the size the whole of it takes, so the
  // size does not jump as it grows.
  void SetTypedText(const std::string& shown, const std::string& whole) {
    text = shown;
    whole_ = whole;
  }
  // The layout it is drawn with at `pixelScale` output pixels per screen pixel.
  const Fitted& Fit(float pixelScale = 1);
  // The smallest size, in the rectangle's units, that shrinking may reach.
  float leastFontSize() const;

 private:
  struct Key {
    Vec2 boxMin, boxMax;
    float ppu = 0, pixelScale = 0;
    int fontSize = 0, smallest = 0;
    bool bold = false, wrap = false, shrink = false;
    int alignment = 0;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  std::string keyText_, keyWhole_;
  std::string whole_;
  bool fitted_ = false;
  Fitted fit_;
};

}  // namespace host
