#include "host/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace host {

static bool Stepped(ClipProperty p) { return p == ClipProperty::Sprite || p == ClipProperty::Active; }

TrackSample SampleTrack(const ClipTrack& track, float time) {
  TrackSample out;
  if (track.keys.empty()) return out;
  // The first key after `time`; the one before it holds or blends toward it.
  auto next = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& a = next == track.keys.begin() ? *next : *(next - 1);
  const ClipKey& b = next == track.keys.end() ? a : *next;
  out.text = &a.text;
  float span = b.time - a.time;
  float f = Stepped(track.property) || span <= 0 ? 0.0f : std::clamp((time - a.time) / span, 0.0f, 1.0f);
  for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
  return out;
}

float ClipTime(const AnimationClip& clip, double playTime) {
  if (clip.length <= 0) return 0;
  if (!clip.loop) return static_cast<float>(std::min<double>(playTime, clip.length));
  return static_cast<float>(std::fmod(std::max(0.0, playTime), static_cast<double>(clip.length)));
}

void ForEachEventPassed(const AnimationClip& clip, double from, double to,
                        const std::function<bool(std::size_t)>& fire) {
  if (to <= from || clip.events.empty()) return;
  double length = clip.length;
  if (!clip.loop || length <= 0) {
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      double t = clip.events[i].time;
      if (from < t && t <= to && !fire(i)) return;
    }
    return;
  }
  // Each pass k plays its events at k × length + time; a long frame may cover several passes.
  // A bound keeps a tiny clip under a huge frame from running away.
  double first = std::max(0.0, std::floor(from / length));
  double last = std::floor(to / length);
  constexpr double kMaxPasses = 1000;
  if (last - first > kMaxPasses) first = last - kMaxPasses;
  for (double k = first; k <= last; ++k)
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      double t = k * length + clip.events[i].time;
      if (from < t && t <= to && !fire(i)) return;
    }
}

}  // namespace host
