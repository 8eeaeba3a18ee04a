// Reads a clip file (docs/animation.md): length, loop, tracks of keys, events.
#include <algorithm>
#include <array>

#include "host/anim/animation_library.h"
#include "host/anim/json_piece.h"

namespace host {

using nlohmann::json;

namespace {

struct PropertyName {
  const char* name;
  ClipProperty property;
};
// The count must match the rows: a spare slot would hold a null name, which ReadTrack would
// compare and join into its message.
constexpr std::array<PropertyName, 9> kProperties{{
    {"position", ClipProperty::Position},
    {"rotation", ClipProperty::Rotation},
    {"scale", ClipProperty::Scale},
    {"sprite", ClipProperty::Sprite},
    {"color", ClipProperty::Color},
    {"alpha", ClipProperty::Alpha},
    {"active", ClipProperty::Active},
    {"rect.anchoredPosition", ClipProperty::RectPosition},
    {"rect.size", ClipProperty::RectSize},
}};

// A key's value in the form its property takes; the number of numbers it held, or 0 when bad.
int ReadKeyValue(JsonPiece& piece, ClipProperty property, ClipKey& key) {
  const json* j = piece.Has("value");
  if (!j) {
    piece.Bad("value", "is missing");
    return 0;
  }
  // Reads an array of minN to maxN numbers, or a lone number when oneNumber is set, and returns
  // how many the file held. A scale of 2 gives size 1 with only v[0] set; [2, 3] gives size 2.
  auto numbers = [&](int minN, int maxN, bool oneNumber) {
    if (oneNumber && j->is_number()) {
      float f = 0;
      piece.Field("value", f);
      key.v[0] = f;
      return 1;
    }
    if (!j->is_array() || static_cast<int>(j->size()) < minN || static_cast<int>(j->size()) > maxN) {
      piece.Bad("value", std::string("must be ") + (oneNumber ? "a number or " : "") + "an array of " +
                             std::to_string(minN) + (minN == maxN ? "" : " or " + std::to_string(maxN)) + " numbers");
      return 0;
    }
    Vec3 v{};
    piece.Field("value", v);
    key.v[0] = v.x, key.v[1] = v.y, key.v[2] = v.z;
    return static_cast<int>(j->size());
  };
  // Field reports a bad value through the problem list, so a longer list at the end means the read
  // failed and the key gets size 0.
  std::size_t before = piece.problems.list().size();
  int size = 0;
  switch (property) {
    case ClipProperty::Position: size = numbers(2, 3, false); break;
    case ClipProperty::Rotation: size = j->is_array() ? numbers(3, 3, false) : numbers(3, 3, true); break;
    case ClipProperty::Scale: size = numbers(2, 3, true); break;
    case ClipProperty::RectPosition:
    case ClipProperty::RectSize: size = numbers(2, 2, false); break;
    case ClipProperty::Alpha: {
      piece.Field("value", key.v[0]);
      size = 1;
      break;
    }
    case ClipProperty::Active: {
      bool on = false;
      piece.Field("value", on);
      key.v[0] = on ? 1.0f : 0.0f;
      size = 1;
      break;
    }
    case ClipProperty::Sprite: {
      piece.Field("value", key.text);
      size = 1;
      break;
    }
    case ClipProperty::Color: {
      Color c;
      piece.Field("value", c);
      key.v[0] = c.r, key.v[1] = c.g, key.v[2] = c.b, key.v[3] = c.a;
      size = 4;
      break;
    }
  }
  return piece.problems.list().size() == before ? size : 0;
}

// Needs the clip's length already read, since key times are checked against it, and `ok` set to
// true by the caller. A bad property or key list gives up the track, but only after both are
// reported; a bad key is dropped alone.
void ReadTrack(JsonPiece& piece, const AnimationClip& clip, ClipTrack& track, bool& ok) {
  piece.Field("path", track.path);
  std::string property;
  piece.Field("property", property);
  auto it = std::find_if(kProperties.begin(), kProperties.end(), [&](auto& p) { return property == p.name; });
  if (it == kProperties.end()) {
    std::string known;
    for (auto& p : kProperties) known += std::string(known.empty() ? "" : ", ") + p.name;
    piece.Bad("property", "must be one of " + known);
    ok = false;
  } else {
    track.property = it->property;
  }
  const json* keys = piece.Has("keys");
  if (!keys || !keys->is_array() || keys->empty()) {
    piece.Bad("keys", "must be an array of one or more keys {\"time\", \"value\"}");
    ok = false;
  }
  piece.Done();
  if (!ok) return;
  for (std::size_t k = 0; k < keys->size(); ++k) {
    JsonPiece kp = piece.Child("keys", k);
    if (!kp.IsObject()) continue;
    ClipKey key;
    kp.Number("time", key.time, 0, clip.length);
    int size = ReadKeyValue(kp, track.property, key);
    kp.Done();
    if (size == 0) continue;
    // The first key kept sets the track's size. After [0, 0, 0], a key of [1, 2] is reported and
    // dropped.
    if (!track.keys.empty() && size != track.size) {
      kp.Bad("value", "must hold as many numbers as the track's first key");
      continue;
    }
    // Equal times pass: of keys at 0, 0.5, 0.5 and 0.3 only the last is dropped. The comparison is
    // with the last key kept, so the stored keys never go back in time.
    if (!track.keys.empty() && key.time < track.keys.back().time) {
      kp.Bad("time", "must not come before the key above it");
      continue;
    }
    track.size = size;
    track.keys.push_back(std::move(key));
  }
  ok = !track.keys.empty();
}

void ReadEvent(JsonPiece& piece, const AnimationClip& clip, ClipEvent& event, bool& ok) {
  if (!piece.Has("time")) piece.Bad("time", "is missing");
  piece.Number("time", event.time, 0, clip.length);
  piece.Field("path", event.path);
  for (auto [name, out] : {std::pair{"component", &event.component}, std::pair{"method", &event.method}}) {
    const json* j = piece.Has(name);
    if (!j || !j->is_string() || j->get<std::string>().empty()) {
      piece.Bad(name, std::string("must name a ") + (out == &event.component ? "component type" : "method"));
      ok = false;
    } else {
      *out = j->get<std::string>();
    }
  }
  // The order of the tests matters, as is_number is also true for integers. 3 becomes Int with i =
  // 3 and f = 3.0; 3.0 becomes Float. An absent or null argument leaves the event's argument as it
  // was constructed.
  if (const json* a = piece.Has("argument")) {
    CallArg& arg = event.argument;
    if (a->is_boolean()) {
      arg.kind = ArgKind::Bool;
      arg.b = a->get<bool>();
    } else if (a->is_number_integer()) {
      arg.kind = ArgKind::Int;
      piece.Field("argument", arg.i);
      arg.f = static_cast<float>(arg.i);
    } else if (a->is_number()) {
      arg.kind = ArgKind::Float;
      piece.Field("argument", arg.f);
    } else if (a->is_string()) {
      arg.kind = ArgKind::String;
      arg.s = a->get<std::string>();
    } else if (!a->is_null()) {
      // A clip is shared by every animator that plays it: it can name no object of a scene.
      piece.Bad("argument", "must be null, true/false, a number or a string");
      ok = false;
    }
  }
  piece.Done();
}

}  // namespace

// Gives null only when the root is no object; otherwise a clip comes back even if parts were
// dropped, and `problems` tells which.
std::shared_ptr<AnimationClip> ReadClip(const json& j, const std::string& file, Problems& problems) {
  JsonPiece root(j, file, "", problems);
  if (!root.IsObject()) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  clip->file = file;
  if (!root.Has("length")) root.Bad("length", "is missing");
  root.Number("length", clip->length, 0, 1e9f);
  // Number accepts its lower bound, so a length of 0 gets this far. Going on with 1 second gives
  // key and event times a range to be checked against, so their own mistakes are reported in the
  // same run.
  if (clip->length <= 0) {
    root.Bad("length", "must be more than 0 seconds");
    clip->length = 1;
  }
  root.Field("loop", clip->loop);
  // Has also marks both lists as seen; without that, Done would report them as unknown members,
  // since their entries are read only after it.
  for (const char* list : {"tracks", "events"})
    if (const json* l = root.Has(list); l && !l->is_array()) root.Bad(list, "must be an array");
  root.Done();
  if (const json* tracks = root.Has("tracks"); tracks && tracks->is_array())
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      JsonPiece piece = root.Child("tracks", i);
      if (!piece.IsObject()) continue;
      ClipTrack track;
      // The place in the file, not in clip->tracks: when track 0 is dropped, the next one still
      // has index 1.
      track.index = i;
      bool ok = true;
      ReadTrack(piece, *clip, track, ok);
      if (ok) clip->tracks.push_back(std::move(track));
    }
  if (const json* events = root.Has("events"); events && events->is_array())
    for (std::size_t i = 0; i < events->size(); ++i) {
      JsonPiece piece = root.Child("events", i);
      if (!piece.IsObject()) continue;
      ClipEvent event;
      event.index = i;
      bool ok = true;
      ReadEvent(piece, *clip, event, ok);
      if (ok) clip->events.push_back(std::move(event));
    }
  // Events of the same time keep their file order: times 0.5, 0.2, 0.5 end up as the second, the
  // first, the third.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace host
