/*
 * Turns input scripts from JSON text into InputScript values and back. Reading parses the text,
 * puts it through a second, strict check, then reads the header and the events through field
 * readers that share one list of problems; a single entry in that list fails the whole script.
 * Writing uses the same name tables, so names survive the round trip, and lays the text out by
 * hand. Loading and saving wrap these two steps with the file access and its error messages.
 */
#include "host/input/input_script.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "host/content/json_fields.h"
#include "host/content/json_text.h"
#include "host/content/problems.h"
#include "host/core/json_error.h"
#include "host/core/log.h"
#include "host/services/durable_file.h"

namespace host {

using json = nlohmann::json;

namespace {

// Indexed by the Key value, so the order must be the enum's: Key::Space is 2 and "Space" stands at
// 2.
constexpr const char* kKeyNames[] = {
    "Escape", "Menu", "Space", "Up", "Down", "Left", "Right", "W", "A", "S", "D", "Tab", "Enter",
    "Delete", "Backspace", "F5", "F6", "Ctrl", "Shift", "R", "G", "F", "Z", "Y", "N", "Plus", "Minus", "Period",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "WheelUp", "WheelDown", "MouseMiddle"};
// A name's position is its InputEvent::Type value ("key" at 3, like Type::Key). ReadEvent casts
// the position to the enum and InputScriptToJson indexes with it, so a new type needs its name at
// the matching place.
constexpr const char* kTypeNames[] = {"down", "move", "up", "key", "pad", "axis", "text"};
constexpr const char* kPadButtonNames[] = {"south", "east",   "west",     "north",     "start",
                                           "back",  "dpadUp", "dpadDown", "dpadLeft", "dpadRight"};
constexpr const char* kPadAxisNames[] = {"leftX", "leftY"};
// No frame of a recording is longer than this; a longer one is a damaged or made-up file.
constexpr double kMaxTimeStep = 10;

// Compares lengths only; the order of the names has to be kept by hand. The same counts size the
// state arrays of InputSystem.
static_assert(std::size(kKeyNames) == kKeyCount && std::size(kPadButtonNames) == kPadButtonCount &&
              std::size(kPadAxisNames) == kPadAxisCount);

// The readers of one script's objects share its file name and one list of problems.
struct ScriptReader {
  // Held by reference: the name and the list must outlive the reader, as they do in
  // ParseInputScript.
  const std::string& file;
  Problems& problems;
  NoRefs noRefs;

  JsonFieldReader On(const json& object, const std::string& pointer) {
    return JsonFieldReader(object, file, pointer, noRefs, problems);
  }
};

// Tells a missing field from one that holds T's zero value. A field whose reading added a problem
// also gives nullopt, so a caller that must tell the two apart compares the length of the problem
// list.
template <class T>
std::optional<T> Optional(JsonFieldReader& reader, Problems& problems, const char* name) {
  T v{};
  std::size_t before = problems.list().size();
  reader.Field(name, v);
  if (!reader.Has(name) || problems.list().size() != before) return std::nullopt;
  return v;
}

// Reads one event; nullopt means that the list of problems has grown. The length taken at the
// start shows whether this event, rather than something before it, caused a problem.
std::optional<InputEvent> ReadEvent(ScriptReader& r, const json& j, const std::string& ptr) {
  if (!j.is_object()) {
    r.problems.Add(r.file, ptr, "must be an object");
    return std::nullopt;
  }
  const std::size_t before = r.problems.list().size();
  JsonFieldReader reader = r.On(j, ptr);
  std::string type;
  reader.Field("type", type, Required{});
  // A missing or unreadable type is already reported; going on would add a second complaint about
  // an unknown type.
  if (r.problems.list().size() != before) return std::nullopt;
  auto found = std::find(std::begin(kTypeNames), std::end(kTypeNames), type);
  if (found == std::end(kTypeNames)) {
    reader.Problem(ptr + "/type", "unknown event type '" + type + "'");
    return std::nullopt;
  }
  InputEvent e;
  e.type = static_cast<InputEvent::Type>(found - std::begin(kTypeNames));
  e.frame = Optional<std::uint64_t>(reader, r.problems, "frame");
  // An empty optional does not equal 0, so an event without a frame passes.
  if (e.frame == 0u) reader.Problem(ptr + "/frame", "must be 1 or more: frames count from 1");
  e.t = Optional<double>(reader, r.problems, "t");
  // The negated comparison would turn down a NaN too, which `*e.t < 0` would let through.
  if (e.t && !(*e.t >= 0)) reader.Problem(ptr + "/t", "must be 0 or more: times count from the start");
  // The event's kind decides which members it has; others are ignored, as they always were.
  switch (e.type) {
    case InputEvent::Type::Key:
      reader.Field("key", e.key, kKeyNames, Required{});
      reader.Field("down", e.down, Required{});
      break;
    case InputEvent::Type::Pad:
      reader.Field("button", e.button, kPadButtonNames, Required{});
      reader.Field("down", e.down, Required{});
      break;
    case InputEvent::Type::Text:
      reader.Field("text", e.text, Required{});
      break;
    case InputEvent::Type::Axis:
      reader.Field("axis", e.axis, kPadAxisNames, Required{});
      // A value of 1.5 passes Optional and is reported by the else branch. One that Optional has
      // reported itself also lands there, but the length check keeps it from being reported twice.
      if (auto value = Optional<float>(reader, r.problems, "value"); value && *value >= -1 && *value <= 1)
        e.value = *value;
      else if (r.problems.list().size() == before)
        reader.Problem(ptr + "/value", "an axis event needs a value from -1 to 1");
      break;
    default:
      // Down, Move and Up come here. With both coordinates missing only x is reported, because the
      // list has grown by the time y is looked at.
      for (const char* xy : {"x", "y"})
        if (!reader.Has(xy) && r.problems.list().size() == before)
          reader.Problem(ptr + "/" + xy, "a pointer event needs x and y");
      reader.Field("x", e.x);
      reader.Field("y", e.y);
      break;
  }
  if (r.problems.list().size() != before) return std::nullopt;
  return e;
}

}  // namespace

// The value is used as an index without a range check, so it must be one of the enumerators.
const char* KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }
const char* PadButtonName(PadButton button) { return kPadButtonNames[static_cast<int>(button)]; }

float InputScript::TimeStep(std::uint64_t frame, float fallback) const {
  // With three recorded steps, frame 3 reads index 2, while frames 0 and 4 give the fallback.
  // Without the lower bound, frame 0 would wrap round to a huge index.
  return frame >= 1 && frame <= timeSteps.size() ? timeSteps[frame - 1] : fallback;
}

std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& name) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    Log::Error(name + ": not valid JSON: " + JsonErrorText(e));
    return std::nullopt;
  }
  // Looks at the raw text, not at doc, so a script can still fail here after json::parse has
  // accepted it.
  if (std::string problem = StrictJsonProblem(text); !problem.empty()) {
    Log::Error(name + ": not valid JSON: " + problem);
    return std::nullopt;
  }
  if (!doc.is_object()) {
    Log::Error(name + ": must be an object with \"events\"");
    return std::nullopt;
  }
  Problems problems;
  ScriptReader r{name, problems, {}};
  JsonFieldReader header = r.On(doc, "");
  InputScript s;
  s.seed = Optional<std::uint64_t>(header, problems, "seed");
  // Width and height are set together or not at all.
  if (auto size = Optional<std::vector<int>>(header, problems, "size")) {
    if (size->size() != 2 || (*size)[0] <= 0 || (*size)[1] <= 0) header.Problem("/size", "must be [width, height] in whole pixels");
    else {
      s.width = (*size)[0];
      s.height = (*size)[1];
    }
  }
  header.Field("timeSteps", s.timeSteps, Min{0});
  // Ends at the first step that is too long, and is not entered when a header field has already
  // failed.
  for (std::size_t i = 0; i < s.timeSteps.size() && problems.Empty(); ++i)
    if (s.timeSteps[i] > kMaxTimeStep)
      header.Problem("/timeSteps/" + std::to_string(i), "a frame of " + std::to_string(s.timeSteps[i]) +
                                                             " s is longer than " + std::to_string(int(kMaxTimeStep)) +
                                                             " s");
  // The events are an array of objects, each read on its own; the first bad one ends the reading.
  auto events = doc.find("events");
  // A script without "events" is valid and simply has none.
  if (events != doc.end() && !events->is_array()) header.Problem("/events", "must be an array");
  else if (events != doc.end())
    for (std::size_t i = 0; i < events->size() && problems.Empty(); ++i)
      if (auto e = ReadEvent(r, (*events)[i], "/events/" + std::to_string(i))) s.events.push_back(*e);
  if (!problems.Empty()) {
    for (const ContentProblem& p : problems.list()) {
      // The line and column are added only when the pointer leads to a place in the text.
      const std::optional<std::size_t> at = OffsetOf(text, p.pointer);
      Log::Error(p.Text() + (at ? " (" + LineColumnAt(text, *at) + ")" : ""));
    }
    return std::nullopt;
  }
  return s;
}

std::optional<InputScript> LoadInputScript(const std::string& path) {
  auto text = ReadFileWhole(path);
  if (!text) {
    Log::Error(path + ": cannot be read");
    return std::nullopt;
  }
  return ParseInputScript(*text, path);
}

std::string InputScriptToJson(const InputScript& s) {
  json doc = json::object();
  if (s.seed) doc["seed"] = *s.seed;
  // A size with only one side set is left out, since the reader wants both.
  if (s.width && s.height) doc["size"] = {*s.width, *s.height};
  json steps = json::array();
  // Each float is widened to a double and printed with enough digits to restore it: 0.1f is
  // written as 0.10000000149011612.
  for (float f : s.timeSteps) steps.push_back(f);
  doc["timeSteps"] = std::move(steps);
  json events = json::array();
  for (const InputEvent& e : s.events) {
    json j = json::object();
    if (e.frame) j["frame"] = *e.frame;
    if (e.t) j["t"] = *e.t;
    j["type"] = kTypeNames[static_cast<int>(e.type)];
    if (e.type == InputEvent::Type::Key) {
      j["key"] = KeyName(e.key);
      j["down"] = e.down;
    } else if (e.type == InputEvent::Type::Pad) {
      j["button"] = PadButtonName(e.button);
      j["down"] = e.down;
    } else if (e.type == InputEvent::Type::Axis) {
      j["axis"] = kPadAxisNames[static_cast<int>(e.axis)];
      j["value"] = e.value;
    } else if (e.type == InputEvent::Type::Text) {
      j["text"] = e.text;
    } else {
      j["x"] = e.x;
      j["y"] = e.y;
    }
    events.push_back(std::move(j));
  }
  doc["events"] = std::move(events);
  // One event per line keeps recordings diffable by hand.
  std::string out = "{";
  bool first = true;
  // nlohmann::json keeps its keys sorted, which would put "events" first; it is skipped here and
  // written last. The keys are the fixed ones set above, so they need no escaping.
  for (auto& [k, v] : doc.items()) {
    if (k == "events") continue;
    out += (first ? "\n  \"" : ",\n  \"") + k + "\": " + v.dump();
    first = false;
  }
  out += std::string(first ? "\n" : ",\n") + "  \"events\": [";
  for (std::size_t i = 0; i < doc["events"].size(); ++i)
    out += (i ? ",\n    " : "\n    ") + doc["events"][i].dump();
  // An empty list closes on its own line as "events": [].
  out += doc["events"].empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

bool SaveInputScript(const InputScript& script, const std::string& path) {
  // A run killed while writing its recording leaves its temporary file behind.
  RemoveStaleTemporariesBeside(path);
  // WriteFileWhole reports success as an empty string.
  std::string err = WriteFileWhole(path, InputScriptToJson(script));
  if (!err.empty()) {
    Log::Error(path + ": input recording not written: " + err);
    return false;
  }
  return true;
}

}  // namespace host
