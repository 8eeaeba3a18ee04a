#pragma once
// Timed pointer and key events, as played by --input and written by --record.
//
// File format (JSON):
//   { "seed": 7, "size": [1280, 720], "timeSteps": [0.0166667, ...],
//     "events": [ { "frame": 12, "t": 0.2, "type": "down", "x": 640, "y": 360 },
//                 { "frame": 14, "type": "move", "x": 650, "y": 380 },
//                 { "frame": 20, "type": "up", "x": 650, "y": 380 },
//                 { "frame": 30, "type": "key", "key": "Escape", "down": true } ] }
// Pointer positions are screen pixels from the lower-left corner, y up. An event happens in
// the frame numbered "frame" (the first frame is 1); without "frame" it happens in the first
// frame whose unscaled time reaches "t"; with neither, in the same frame as the event before
// it. Events are kept in file order. "timeSteps" (frame lengths, first frame first) and "seed"
// let a recorded session replay exactly; "size" is the screen it was played on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Key { Escape, Menu, Space };
const char* KeyName(Key key);

struct InputEvent {
  enum class Type { Down, Move, Up, Key };
  Type type = Type::Move;
  float x = 0, y = 0;  // pointer events
  Key key = Key::Escape;
  bool down = false;  // key events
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
