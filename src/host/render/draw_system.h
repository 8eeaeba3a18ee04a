#pragma once
// Draws the world through the main camera: clears to its background, then every enabled
// renderer on an active object by `order`, then farther first, then creation order.
// Without a painter (headless) it draws nothing.
#include "host/core/system.h"

namespace host {

class Host;
class Painter;

class WorldDrawSystem : public HostSystem {
 public:
  explicit WorldDrawSystem(Host& host) : host_(host) {}
  void SetPainter(Painter* painter) { painter_ = painter; }
  Painter* painter() const { return painter_; }
  void Draw() override;

 private:
  Host& host_;
  Painter* painter_ = nullptr;
};

}  // namespace host
