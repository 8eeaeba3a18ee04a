#include "host/input/input_script.h"

#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "host/core/json_error.h"
#include "host/core/log.h"
#include "host/services/durable_file.h"

namespace host {

using json = nlohmann::json;

namespace {

constexpr const char* kKeyNames[] = {"Escape", "Menu", "Space", "Up", "Down", "Left", "Right",
                                     "W",      "A",    "S",     "D",  "Tab",  "Enter"};
constexpr const char* kTypeNames[] = {"down", "move", "up", "key", "pad", "axis"};
constexpr const char* kPadButtonNames[] = {"south", "east",   "west",     "north",     "start",
                                           "back",  "dpadUp", "dpadDown", "dpadLeft", "dpadRight"};
constexpr const char* kPadAxisNames[] = {"leftX", "leftY"};
static_assert(std::size(kKeyNames) == kKeyCount && std::size(kPadButtonNames) == kPadButtonCount &&
              std::size(kPadAxisNames) == kPadAxisCount);

template <std::size_t N>
int IndexOf(const char* const (&names)[N], const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

template <std::size_t N>
std::string OneOf(const char* const (&names)[N]) {
  std::string s = "must be one of ";
  for (std::size_t i = 0; i < N; ++i) s += (i ? ", \"" : "\"") + std::string(names[i]) + "\"";
  return s;
}

struct Reader {
  const std::string& file;
  bool ok = true;

  void Bad(const std::string& pointer, const std::string& what) {
    if (ok) Log::Error(file + ": " + (pointer.empty() ? "" : pointer + ": ") + what);
    ok = false;
  }
  const json* Member(const json& obj, const char* name) {
    auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
  }
  template <class T>
  std::optional<T> Number(const json& obj, const char* name, const std::string& ptr, bool whole) {
    const json* j = Member(obj, name);
    if (!j) return std::nullopt;
    if (!j->is_number() || (whole && !j->is_number_integer()) ||
        (whole && std::is_unsigned_v<T> && j->get<std::int64_t>() < 0)) {
      Bad(ptr + "/" + name, whole ? "must be a whole number of at least 0" : "must be a number");
      return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(static_cast<T>(j->get<double>()))) {
        Bad(ptr + "/" + name, "is out of range");
        return std::nullopt;
      }
    return j->get<T>();
  }
};

std::optional<InputEvent> ReadEvent(Reader& r, const json& j, const std::string& ptr) {
  if (!j.is_object()) {
    r.Bad(ptr, "must be an object");
    return std::nullopt;
  }
  InputEvent e;
  const json* type = r.Member(j, "type");
  if (!type || !type->is_string()) {
    r.Bad(ptr + "/type", OneOf(kTypeNames));
    return std::nullopt;
  }
  std::string t = type->get<std::string>();
  int found = IndexOf(kTypeNames, t);
  if (found < 0) {
    r.Bad(ptr + "/type", "unknown event type '" + t + "'");
    return std::nullopt;
  }
  e.type = static_cast<InputEvent::Type>(found);
  e.frame = r.Number<std::uint64_t>(j, "frame", ptr, true);
  e.t = r.Number<double>(j, "t", ptr, false);
  auto named = [&](const char* field, auto& names) {
    const json* v = r.Member(j, field);
    int i = v && v->is_string() ? IndexOf(names, v->get<std::string>()) : -1;
    if (i < 0) r.Bad(ptr + "/" + field, OneOf(names));
    return i;
  };
  if (e.type == InputEvent::Type::Key || e.type == InputEvent::Type::Pad) {
    int k = e.type == InputEvent::Type::Key ? named("key", kKeyNames) : named("button", kPadButtonNames);
    if (k < 0) return std::nullopt;
    if (e.type == InputEvent::Type::Key) e.key = static_cast<Key>(k);
    else e.button = static_cast<PadButton>(k);
    const json* down = r.Member(j, "down");
    if (!down || !down->is_boolean()) {
      r.Bad(ptr + "/down", "must be true or false");
      return std::nullopt;
    }
    e.down = down->get<bool>();
  } else if (e.type == InputEvent::Type::Axis) {
    int a = named("axis", kPadAxisNames);
    if (a < 0) return std::nullopt;
    e.axis = static_cast<PadAxis>(a);
    auto value = r.Number<float>(j, "value", ptr, false);
    if (r.ok && (!value || *value < -1 || *value > 1)) r.Bad(ptr + "/value", "an axis event needs a value from -1 to 1");
    if (!r.ok) return std::nullopt;
    e.value = *value;
  } else {
    auto x = r.Number<float>(j, "x", ptr, false);
    auto y = r.Number<float>(j, "y", ptr, false);
    if (r.ok && (!x || !y)) r.Bad(ptr + (x ? "/y" : "/x"), "a pointer event needs x and y");
    if (!r.ok) return std::nullopt;
    e.x = *x;
    e.y = *y;
  }
  if (!r.ok) return std::nullopt;
  return e;
}

}  // namespace

const char* KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }
const char* PadButtonName(PadButton button) { return kPadButtonNames[static_cast<int>(button)]; }

float InputScript::TimeStep(std::uint64_t frame, float fallback) const {
  return frame >= 1 && frame <= timeSteps.size() ? timeSteps[frame - 1] : fallback;
}

std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& name) {
  Reader r{name};
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    r.Bad("", "not valid JSON: " + JsonErrorText(e));
    return std::nullopt;
  }
  if (!doc.is_object()) {
    r.Bad("", "must be an object with \"events\"");
    return std::nullopt;
  }
  InputScript s;
  s.seed = r.Number<std::uint64_t>(doc, "seed", "", true);
  if (const json* size = r.Member(doc, "size")) {
    if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
        !(*size)[1].is_number_integer() || (*size)[0].get<int>() <= 0 || (*size)[1].get<int>() <= 0)
      r.Bad("/size", "must be [width, height] in whole pixels");
    else {
      s.width = (*size)[0].get<int>();
      s.height = (*size)[1].get<int>();
    }
  }
  if (const json* steps = r.Member(doc, "timeSteps")) {
    if (!steps->is_array()) r.Bad("/timeSteps", "must be an array of seconds");
    else
      for (std::size_t i = 0; i < steps->size() && r.ok; ++i) {
        const json& v = (*steps)[i];
        if (!v.is_number() || v.get<double>() < 0 || !std::isfinite(v.get<float>())) r.Bad("/timeSteps/" + std::to_string(i), "must be a number of seconds of at least 0");
        else s.timeSteps.push_back(v.get<float>());
      }
  }
  const json* events = r.Member(doc, "events");
  if (events && !events->is_array()) r.Bad("/events", "must be an array");
  if (events && events->is_array())
    for (std::size_t i = 0; i < events->size() && r.ok; ++i)
      if (auto e = ReadEvent(r, (*events)[i], "/events/" + std::to_string(i))) s.events.push_back(*e);
  if (!r.ok) return std::nullopt;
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
  if (s.width && s.height) doc["size"] = {*s.width, *s.height};
  json steps = json::array();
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
  for (auto& [k, v] : doc.items()) {
    if (k == "events") continue;
    out += (first ? "\n  \"" : ",\n  \"") + k + "\": " + v.dump();
    first = false;
  }
  out += std::string(first ? "\n" : ",\n") + "  \"events\": [";
  for (std::size_t i = 0; i < doc["events"].size(); ++i)
    out += (i ? ",\n    " : "\n    ") + doc["events"][i].dump();
  out += doc["events"].empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

bool SaveInputScript(const InputScript& script, const std::string& path) {
  std::string err = WriteFileWhole(path, InputScriptToJson(script));
  if (!err.empty()) {
    Log::Error(path + ": input recording not written: " + err);
    return false;
  }
  return true;
}

}  // namespace host
