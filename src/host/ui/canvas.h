#pragma once
// The root of a piece of UI drawn over the world. It scales from `referenceResolution` to the
// screen: with w = log2(screen width / reference width) and h the same for heights, the scale
// factor is 2^min(lerp(w, h, matchWidthOrHeight), w, h), so the reference rectangle always
// fits on the screen, whatever its shape. The canvas object sits at the screen's centre
// with that scale, so world positions below it are screen pixels. Canvases draw by
// `sortingOrder`, then creation order; a canvas inside another belongs to the outer one.
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Graphic;
class Host;

class Canvas : public Component {
  HOST_COMPONENT(Canvas)
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  void Describe(FieldVisitor& v) override;
  void OnCreate() override { Place(); }
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rectangle in canvas units (the screen divided by the scale factor).
  Vec2 size() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Puts the object at the screen's centre with the scale factor.
  void Place();
  // Brings the anchored positions of every UI rectangle below it up to date.
  void Layout();
  // Enabled graphics on active objects below it, in drawing order (parents before children,
  // earlier siblings first).
  void CollectGraphics(std::vector<Graphic*>& out) const;

  // Root canvases of a host, bottom first; the first fills a list the caller keeps.
  static void InDrawingOrder(const Host& host, std::vector<Canvas*>& out);
  static std::vector<Canvas*> InDrawingOrder(const Host& host);
};

}  // namespace host
