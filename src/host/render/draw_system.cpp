#include "host/render/draw_system.h"

#include <algorithm>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "host/render/enabled_list.h"
#include "host/render/painter.h"
#include "host/render/renderer.h"

namespace host {

void WorldDrawSystem::Draw() {
  if (!painter_) return;
  Camera* camera = Camera::MainOf(host_);
  painter_->Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
  if (!camera) return;

  struct Item {
    Renderer* r;
    float depth;
    std::uint64_t serial;
  };
  std::vector<Item> items;
  for (Renderer* r : EnabledList<Renderer>::Of(host_))
    items.push_back({r, camera->WorldToScreenPoint(r->transform().position()).z, r->object().serial()});
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.r->order != b.r->order) return a.r->order < b.r->order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
  });
  DrawContext ctx{*painter_, *camera};
  for (const Item& it : items) it.r->Draw(ctx);
}

}  // namespace host
