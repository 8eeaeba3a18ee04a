#pragma once
// A clip: keyframed tracks on the animated object or one of its descendants, and events that
// make a designer-wired call at a moment of the clip. Plain data, loaded once per run and
// shared by every animator that plays it (see docs/animation.md for the file format).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/core/fields.h"

namespace host {

enum class ClipProperty { Position, Rotation, Scale, Sprite, Color, Alpha, Active, RectPosition, RectSize };

struct ClipKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};  // numbers; a flag as 0 or 1
  std::string text;           // a sprite track's picture
};

struct ClipTrack {
  std::size_t index = 0;  // its place in the file's list, for messages
  std::string path;  // child path from the animated object: "" is the object itself, "Arm/Hand"
  ClipProperty property = ClipProperty::Position;
  // How many numbers each key holds: a position or scale of two leaves z alone, a rotation of
  // one turns about z, a scale of one sets x and y.
  int size = 1;
  std::vector<ClipKey> keys;  // in time order
};

struct ClipEvent {
  std::size_t index = 0;  // its place in the file's list, for messages
  float time = 0;
  std::string path;  // the object whose component is called, as for tracks
  std::string component;
  std::string method;
  CallArg argument;
};

struct AnimationClip {
  std::string file;  // path under the content folder, for messages
  float length = 1;  // seconds
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // in time order
};

// A track's value at a time within the clip: before the first key the first, after the last
// the last; numbers are interpolated linearly, pictures and flags hold until the next key.
struct TrackSample {
  float v[4] = {0, 0, 0, 0};
  const std::string* text = nullptr;
};
TrackSample SampleTrack(const ClipTrack& track, float time);

// The time within the clip at a play time: wrapped when looping, held at the end otherwise.
float ClipTime(const AnimationClip& clip, double playTime);

// Calls `fire(index)` for each event whose moment lies in (from, to] of play time, in order: a
// looping clip repeats its events on every pass, so each fires once per pass however the
// frames fall. A negative `from` means the clip has just started (events at 0 count).
void ForEachEventPassed(const AnimationClip& clip, double from, double to,
                        const std::function<bool(std::size_t)>& fire);

}  // namespace host
