#pragma once
// What the game reads of the player's input: the pointer (the mouse or the first touch, in
// screen pixels from the lower-left corner, y up), the Escape (also the phone's back key),
// Menu and Space keys, and the screen size. Reads the input system of the running host;
// without one the pointer is idle and the screen is 1280 x 720.
#include <cstdint>
#include <string>

#include "host/core/math.h"
#include "host/input/input_script.h"

namespace host {

enum class PointerAction { Down, Move, Up };

class Input {
 public:
  static Vec2 PointerPosition();
  static bool PointerHeld();
  static bool PointerPressedThisFrame();
  static bool PointerReleasedThisFrame();

  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);  // went down this frame
  static bool KeyReleased(Key key);

  static Vec2 ScreenSize();
  static int ScreenWidth();
  static int ScreenHeight();

  // Events for the next frame, through the same path as the window's and a script's.
  static void InjectPointer(PointerAction action, float x, float y);
  static void InjectKey(Key key, bool down);

  static void PlayScript(const InputScript& script);
  static void StartRecording(const std::string& path, std::uint64_t seed);
  static bool StopRecording();
};

}  // namespace host
