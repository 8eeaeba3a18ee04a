#pragma once
// Draws the canvases over the world in screen space, after the world draw system. Lays them
// out first in every display mode, so that a headless run and a drawn one stay the same. The
// keyboard's focus is framed last, over everything.
#include "host/core/system.h"

namespace host {

class Host;
class Painter;

class UiDrawSystem : public HostSystem {
 public:
  explicit UiDrawSystem(Host& host) : host_(host) {}
  void SetPainter(Painter* painter) { painter_ = painter; }
  void Draw() override;

 private:
  void DrawFocus();
  Host& host_;
  Painter* painter_ = nullptr;
};

}  // namespace host
