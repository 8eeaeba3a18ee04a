#pragma once
// The size of the picture the game draws, in pixels, as the display the app picked says it is.
// Cameras, canvases, the pointer and recordings read it; 1280 x 720 until a display sets it.
#include "host/core/math.h"

namespace host {

struct Screen {
  int width = 1280;
  int height = 720;

  void SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
  }
  Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  // The running host's screen; the usual 1280 x 720 when no host runs.
  static Screen Current();
};

}  // namespace host
