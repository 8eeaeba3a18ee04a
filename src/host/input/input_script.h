#pragma once
// Timed pointer, key and gamepad events, as played by --input and written by --record.
//
// File format (JSON):
//   { "seed": 7, "size": [1280, 720], "timeSteps": [0.0166667, ...],
//     "events": [ { "frame": 12, "t": 0.2, "type": "down", "x": 640, "y": 360 },
//                 { "frame": 14, "type": "move", "x": 650, "y": 380 },
//                 { "frame": 20, "type": "up", "x": 650, "y": 380 },
//                 { "frame": 30, "type": "key", "key": "Escape", "down": true },
//                 { "frame": 31, "type": "pad", "button": "south", "down": true },
//                 { "frame": 32, "type": "axis", "axis": "leftX", "value": -0.5 } ] }
// Pointer positions are screen pixels from the lower-left corner, y up. An event happens in
// the frame numbered "frame" (the first frame is 1); without "frame" it happens in the first
// frame whose unscaled time reaches "t"; with neither, in the same frame as the event before
// it. Events are kept in file order. "timeSteps" (frame lengths, first frame first) and "seed"
// let a recorded session replay exactly; "size" is the screen it was played on.
// Keys: "Escape", "Menu", "Space", "Up", "Down", "Left", "Right", "W", "A", "S", "D", "Tab",
// "Enter", and for the editor "Delete", "Backspace", "F5", "F6", "Ctrl", "Shift", "R", "G", "F",
// "Z", "Y", "N", "Plus", "Minus", "Period", "0" to "9", "WheelUp", "WheelDown", "MouseMiddle".
// Gamepad buttons: "south", "east", "west", "north", "start", "back", "dpadUp",
// "dpadDown", "dpadLeft", "dpadRight". A "text" event carries typed text: { "type": "text", "text": "Pen" }. Stick axes "leftX" and "leftY" (y up), -1 to 1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Key {
  Escape, Menu, Space, Up, Down, Left, Right, W, A, S, D, Tab, Enter,
  // The level editor's keys; the mouse wheel's notches and the middle button read as keys too.
  Delete, Backspace, F5, F6, Ctrl, Shift, R, G, F, Z, Y, N, Plus, Minus, Period,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  WheelUp, WheelDown, MouseMiddle,
};
inline constexpr int kKeyCount = 41;
const char* KeyName(Key key);

// The game controller's buttons by place (south is the lower face button).
enum class PadButton { South, East, West, North, Start, Back, DPadUp, DPadDown, DPadLeft, DPadRight };
inline constexpr int kPadButtonCount = 10;
const char* PadButtonName(PadButton button);

enum class PadAxis { LeftX, LeftY };
inline constexpr int kPadAxisCount = 2;

struct InputEvent {
  enum class Type { Down, Move, Up, Key, Pad, Axis, Text };
  Type type = Type::Move;
  float x = 0, y = 0;  // pointer events
  Key key = Key::Escape;
  bool down = false;  // key and pad button events
  PadButton button = PadButton::South;
  PadAxis axis = PadAxis::LeftX;
  float value = 0;  // axis events
  std::string text;  // text events: what the keyboard typed (UTF-8), for the editor's fields
  // When it happens; see the file format above.
  std::optional<std::uint64_t> frame;
  std::optional<double> t;

  bool operator==(const InputEvent&) const = default;
};

struct InputScript {
  std::optional<std::uint64_t> seed;
  std::optional<int> width, height;
  std::vector<float> timeSteps;
  std::vector<InputEvent> events;

  // Length of frame `frame` (1-based) as recorded, or `fallback` past the recorded frames.
  float TimeStep(std::uint64_t frame, float fallback) const;
};

// Reads a script; on a damaged or malformed file logs "FILE: /json/pointer: what is wrong"
// and returns nullopt.
std::optional<InputScript> LoadInputScript(const std::string& path);
std::optional<InputScript> ParseInputScript(const std::string& json, const std::string& nameForErrors);
std::string InputScriptToJson(const InputScript& script);
// Writes the whole file at once (a crash never leaves half of it); false and logged on failure.
bool SaveInputScript(const InputScript& script, const std::string& path);

}  // namespace host
