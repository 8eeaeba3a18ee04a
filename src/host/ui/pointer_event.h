#pragma once
// What a UI element is told about the pointer: positions in screen pixels (lower-left
// origin, y up), the movement since the last event for a drag, and where it went down.
#include "host/core/math.h"

namespace host {

struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  int button = 0;  // 0: the mouse's left button or the first touch
};

}  // namespace host
