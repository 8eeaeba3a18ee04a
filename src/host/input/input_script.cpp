#include "host/input/input_script.h"

#include <nlohmann/json.hpp>

#include "host/content/json_fields.h"
#include "host/core/log.h"
#include "host/services/durable_file.h"

namespace host {

using json = nlohmann::json;

namespace {

constexpr const char* kKeyNames[] = {"Escape", "Menu", "Space"};
constexpr const char* kTypeNames[] = {"down", "move", "up", "key"};

// An event as the file writes it: the members that may be left out are told apart by the reader.
struct EventRecord {
  InputEvent::Type type = InputEvent::Type::Move;
  std::uint64_t frame = 0;
  double t = 0;
  float x = 0, y = 0;
  Key key = Key::Escape;
  bool down = false;

  void Describe(FieldVisitor& v) {
    v.Field("type", type, kTypeNames);
    v.Field("frame", frame);
    v.Field("t", t);
    v.Field("x", x);
    v.Field("y", y);
    v.Field("key", key, kKeyNames);
    v.Field("down", down);
  }
};

// The file's own members besides its events.
struct ScriptHeader {
  std::uint64_t seed = 0;
  std::vector<int> size;
  std::vector<float> timeSteps;

  void Describe(FieldVisitor& v) {
    v.Field("seed", seed);
    v.Field("size", size);
    v.Field("timeSteps", timeSteps, Min{0});
  }
};

std::optional<InputEvent> ReadEvent(const json& j, const std::string& file, const std::string& ptr, Problems& problems) {
  if (!j.is_object()) {
    problems.Add(file, ptr, "must be an object");
    return std::nullopt;
  }
  NoRefs noRefs;
  JsonFieldReader reader(j, file, ptr, noRefs, problems);
  if (!reader.Has("type")) {
    reader.Problem(ptr + "/type", "must be one of \"down\", \"move\", \"up\", \"key\"");
    return std::nullopt;
  }
  std::size_t before = problems.list().size();
  EventRecord r;
  r.Describe(reader);
  reader.ReportUnknown({"comment"});
  if (problems.list().size() != before) return std::nullopt;
  InputEvent e;
  e.type = r.type;
  if (reader.Has("frame")) e.frame = r.frame;
  if (reader.Has("t")) e.t = r.t;
  if (e.type == InputEvent::Type::Key) {
    if (!reader.Has("key")) reader.Problem(ptr + "/key", "must be one of \"Escape\", \"Menu\", \"Space\"");
    else if (!reader.Has("down")) reader.Problem(ptr + "/down", "must be true or false");
    e.key = r.key;
    e.down = r.down;
  } else {
    if (!reader.Has("x") || !reader.Has("y"))
      reader.Problem(ptr + (reader.Has("x") ? "/y" : "/x"), "a pointer event needs x and y");
    e.x = r.x;
    e.y = r.y;
  }
  if (problems.list().size() != before) return std::nullopt;
  return e;
}

}  // namespace

const char* KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

float InputScript::TimeStep(std::uint64_t frame, float fallback) const {
  return frame >= 1 && frame <= timeSteps.size() ? timeSteps[frame - 1] : fallback;
}

static std::optional<InputScript> ReadInputScript(const std::string& text, const std::string& name, Problems& problems) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    problems.Add(name, "", "is not valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    problems.Add(name, "", "must be an object with \"events\"");
    return std::nullopt;
  }
  NoRefs noRefs;
  JsonFieldReader reader(doc, name, "", noRefs, problems);
  ScriptHeader h;
  h.Describe(reader);
  reader.ReportUnknown({"events", "comment"});
  InputScript s;
  if (reader.Has("seed")) s.seed = h.seed;
  if (reader.Has("size") && problems.Empty()) {
    if (h.size.size() != 2 || h.size[0] <= 0 || h.size[1] <= 0) problems.Add(name, "/size", "must be [width, height] in whole pixels");
    else {
      s.width = h.size[0];
      s.height = h.size[1];
    }
  }
  s.timeSteps = h.timeSteps;
  if (doc.contains("events")) {
    const json& events = doc["events"];
    if (!events.is_array()) problems.Add(name, "/events", "must be an array");
    else
      for (std::size_t i = 0; i < events.size() && problems.Empty(); ++i)
        if (auto e = ReadEvent(events[i], name, "/events/" + std::to_string(i), problems)) s.events.push_back(*e);
  }
  if (!problems.Empty()) return std::nullopt;
  return s;
}

std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& name) {
  Problems problems;
  auto script = ReadInputScript(text, name, problems);
  problems.LogAll();
  return script;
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
