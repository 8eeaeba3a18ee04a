#include "host/ui/ui_draw_system.h"

#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/ui_event_system.h"

namespace host {

void UiDrawSystem::Draw() {
  LayoutCanvases(host_);
  if (!painter_) return;
  std::vector<Graphic*> graphics;
  for (Canvas* c : Canvas::InDrawingOrder(host_)) {
    graphics.clear();
    c->CollectGraphics(graphics);
    for (Graphic* g : graphics) g->Paint(*painter_);
  }
}

}  // namespace host
