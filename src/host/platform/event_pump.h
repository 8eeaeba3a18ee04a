#pragma once
// The window's events, read from SDL once a frame: the pointer (the mouse's left button, or
// the first finger down), the game's keys, and every game controller as the one gamepad.
// Controllers are opened as they are plugged in (those present at the start arrive the same
// way). Everything goes into the input system's queue; the pointer's y is turned to point up.
#include <functional>
#include <memory>

namespace host {

class InputSystem;

class EventPump {
 public:
  // `height` is the picture's height in logical pixels.
  EventPump(InputSystem& input, int width, int height);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Takes every waiting event; false once the window was closed.
  bool Pump();
  // Called when the player presses F11.
  void OnToggleFullscreen(std::function<void()> f) { toggleFullscreen_ = std::move(f); }

 private:
  class Devices;
  std::unique_ptr<Devices> devices_;
  std::function<void()> toggleFullscreen_;
};

}  // namespace host
