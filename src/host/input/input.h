#pragma once
// What the game reads of the player's input: the pointer (the mouse or the first touch, in
// screen pixels from the lower-left corner, y up), the keys (Escape is also the phone's back
// key), the gamepad, and the screen size. Reads the input system of the running host;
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

  // Held includes a tap pressed and released within this frame.
  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);  // went down this frame
  static bool KeyReleased(Key key);

  static bool PadHeld(PadButton button);
  static bool PadPressed(PadButton button);
  static float PadAxis(host::PadAxis axis);
  // The left stick, y up, with a dead zone around its rest: length 0 to 1.
  static Vec2 StickDirection();
  // Where the arrows or WASD point (length 1), else the stick: a direction of length at most 1.
  static Vec2 MoveDirection();

  // What the keyboard typed this frame (UTF-8), for text fields.
  static std::string TypedText();

  static Vec2 ScreenSize();
  static int ScreenWidth();
  static int ScreenHeight();

  // Events for the next frame, through the same path as the window's and a script's.
  static void InjectPointer(PointerAction action, float x, float y);
  static void InjectKey(Key key, bool down);
  static void InjectPad(PadButton button, bool down);
  static void InjectAxis(host::PadAxis axis, float value);
  static void Inject(const InputEvent& e);

  static void PlayScript(const InputScript& script);
  static void StartRecording(const std::string& path, std::uint64_t seed);
  static bool StopRecording();
};

}  // namespace host
