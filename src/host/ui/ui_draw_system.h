#pragma once
// Draws the canvases over the world in screen space, after the world draw system, laying them
// out first; headless, where nothing reads that layout, it does neither (the UI event system
// lays the canvases out for a frame's input). The keyboard's focus is framed last, over
// everything.
#include <vector>

#include "host/core/system.h"
#include "host/render/art_pictures.h"
#include "host/ui/shape_pictures.h"

namespace host {

class Canvas;
class Graphic;
class Host;
class Painter;

class UiDrawSystem : public HostSystem {
 public:
  explicit UiDrawSystem(Host& host) : host_(host) {}
  void SetPainter(Painter* painter) {
    pictures_.Forget();
    shapes_.Forget();
    painter_ = painter;
  }
  Painter* painter() const { return painter_; }
  // Vector art on the canvases, drawn once into pictures at the size it shows.
  ArtPictures& artPictures() { return pictures_; }
  ShapePictures& shapePictures() { return shapes_; }
  void Draw() override;
  // How long the last drawing took, in milliseconds (for the draw bench).
  double lastDrawMs() const { return lastDrawMs_; }

 private:
  void DrawFocus();
  Host& host_;
  Painter* painter_ = nullptr;
  std::vector<Canvas*> canvases_;  // kept from frame to frame, for their memory
  std::vector<Graphic*> graphics_;
  ArtPictures pictures_;
  ShapePictures shapes_;
  double lastDrawMs_ = 0;
};

}  // namespace host
