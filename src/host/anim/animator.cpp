/*
 * Plays a controller's states on the animator's object and its descendants. While enabled it is on
 * the AnimationSystem's list, whose pass calls Advance once a frame: that enters the default state
 * if there is none, takes at most one transition, moves the clock, writes the clip's tracks and
 * last fires the events the clock has passed. The tracks come first, so a called component finds
 * the object already posed for this frame. A state_ of -1 means no state is entered yet, a
 * fadeFrom_ of -1 that nothing is blending, and fresh_ that a state was entered since Advance last
 * read the clock.
 */
#include "host/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "host/anim/animation_library.h"
#include "host/anim/animation_system.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/core/wired_calls.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/graphic.h"
#include "host/ui/ui_rect.h"

namespace host {

void Animator::Describe(FieldVisitor& v) {
  v.Field("controller", controller);
  v.Field("unscaledTime", unscaledTime);
  v.Method("SetTrigger", this, &Animator::SetTriggerByName);
  v.Method("Play", this, &Animator::PlayByName);
}

void Animator::OnEnable() {
  // Loads only when the name differs from the one last loaded, so a controller given through
  // SetController stays in place when the animator is switched off and on.
  if (controller != loadedName_) LoadNamedController();
  // Enabled again: the controller starts over from its default state, parameters kept.
  state_ = -1;
  if (auto* system = host().Get<AnimationSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
  if (auto* system = host().Get<AnimationSystem>()) system->Remove(*this);
}

void Animator::LoadNamedController() {
  // Noted before the load is tried: a name that fails is not loaded again, nor its problem
  // repeated, each time the animator is enabled.
  loadedName_ = controller;
  if (controller.empty()) return SetController(nullptr);
  AnimationLibrary* library = host().Get<AnimationLibrary>();
  if (!library) return;
  std::string error;
  auto loaded = library->Controller(controller, error);
  if (!loaded)
    Problem("controller \"" + controller + "\" cannot be used (" + error +
               "); the animator keeps only its parameters");
  SetController(std::move(loaded));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  // The old index means nothing in the new controller's list of states, so the next Advance starts
  // at its default state.
  state_ = -1;
  reported_.clear();
  if (!controller_) return;
  for (const ControllerParameter& p : controller_->parameters) {
    switch (p.kind) {
      case ParameterKind::Trigger: Default(triggers_, p.name, p.defaultValue != 0); break;
      case ParameterKind::Bool: Default(bools_, p.name, p.defaultValue != 0); break;
      case ParameterKind::Int: Default(ints_, p.name, static_cast<int>(p.defaultValue)); break;
      case ParameterKind::Float: Default(floats_, p.name, p.defaultValue); break;
    }
  }
}

std::string_view Animator::currentState() const {
  if (!controller_ || state_ < 0) return {};
  return controller_->states[state_].name;
}

// Counts passes and is not wrapped: a clip of 2 seconds at play time 5 gives 2.5, half way through
// the third pass. An exit time above 1 therefore waits for later passes of a looping clip.
float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  const AnimationClip* clip = controller_->states[state_].clip.get();
  // A state without a clip is over as soon as it begins.
  if (!clip || clip->length <= 0) return 1;
  return static_cast<float>(playTime_ / clip->length);
}

// Cuts to the state at once, without a blend, and starts it over even if it is already playing. An
// unknown name leaves the current state running.
bool Animator::Play(std::string_view state) {
  int i = controller_ ? controller_->FindState(state) : -1;
  if (i < 0) {
    Problem("no state \"" + std::string(state) + "\" to play");
    return false;
  }
  Enter(i);
  return true;
}

void Animator::Enter(int state) {
  state_ = state;
  playTime_ = 0;
  fresh_ = true;
  // Drops any blend still running. A transition that blends must therefore set its fade after
  // calling Enter.
  fadeFrom_ = -1;
}

bool Animator::Holds(const TransitionCondition& c) const {
  switch (c.mode) {
    case ConditionMode::Trigger: return IsTriggerSet(c.parameter);
    case ConditionMode::True: return GetBool(c.parameter);
    case ConditionMode::False: return !GetBool(c.parameter);
    // Equality is judged on whole numbers: the condition's value is cut to an int, so 2.9 compares
    // as 2.
    case ConditionMode::Equals: return GetInteger(c.parameter) == static_cast<int>(c.value);
    case ConditionMode::NotEquals: return GetInteger(c.parameter) != static_cast<int>(c.value);
    case ConditionMode::Greater:
      return c.kind == ParameterKind::Int ? GetInteger(c.parameter) > c.value : GetFloat(c.parameter) > c.value;
    case ConditionMode::Less:
      return c.kind == ParameterKind::Int ? GetInteger(c.parameter) < c.value : GetFloat(c.parameter) < c.value;
  }
  return false;
}

// Takes at most one transition a call. "Any state" ones go before the current state's own, and
// within each group the first ready one in the list wins.
bool Animator::TryTransition() {
  int states = static_cast<int>(controller_->states.size());
  auto ready = [&](const ControllerTransition& t) {
    if (t.to < 0 || t.to >= states) return false;  // a controller built in code may be wrong
    if (t.exitTime && normalizedTime() < *t.exitTime) return false;
    // With no conditions this is true, so a transition that has only an exit time needs nothing
    // more, and one with neither is taken at the next Advance.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return Holds(c); });
  };
  auto take = [&](const ControllerTransition& t) {
    // Only the triggers this transition waited on are used up; others that are set stay set for
    // later transitions.
    for (const TransitionCondition& c : t.conditions)
      if (c.mode == ConditionMode::Trigger) ResetTrigger(c.parameter);
    // Both are read before Enter overwrites them: the blend needs the state being left and the
    // time it had reached.
    int from = state_;
    double fromTime = playTime_;
    Enter(t.to);
    if (t.duration > 0 && controller_->states[from].clip) {
      fadeFrom_ = from;
      fadeFromTime_ = fromTime;
      fadeElapsed_ = 0;
      fadeLength_ = t.duration;
    }
  };
  // "Any state" never goes into the state already playing: a trigger it waits on stays set
  // until the state is left, so each firing plays the state once.
  for (const ControllerTransition& t : controller_->transitions)
    if (t.from == ControllerTransition::kAnyState && t.to != state_ && ready(t)) {
      take(t);
      return true;
    }
  for (const ControllerTransition& t : controller_->transitions)
    if (t.from == state_ && ready(t)) {
      take(t);
      return true;
    }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller_ || controller_->states.empty()) return;
  if (state_ < 0) Enter(std::clamp(controller_->defaultState, 0, static_cast<int>(controller_->states.size()) - 1));
  // Tried before the clock moves, so parameters set earlier in the frame act in this pass, and a
  // state entered now already plays dt of its clip.
  TryTransition();
  const ControllerState& state = controller_->states[state_];
  // Events fire in (from, to], so a clip just entered starts below zero or its events at 0 would
  // be missed. At speed 1 and 0.02 a frame the ranges are (-1, 0.02], then (0.02, 0.04]. fresh_ is
  // cleared before the events fire, so finding it set there means a call has entered a state.
  double from = fresh_ ? -1.0 : playTime_;
  fresh_ = false;
  playTime_ += static_cast<double>(dt) * state.speed;
  const AnimationClip* fading = nullptr;
  float weight = 1;
  // The clip being left keeps running at its own speed while its share falls. With a duration of
  // 0.2 and frames of 0.05 the new clip's weight is about 0.25, 0.5, 0.75 and 1. fadeLength_ is
  // above zero here, as only a transition with a duration sets fadeFrom_.
  if (fadeFrom_ >= 0) {
    const ControllerState& old = controller_->states[fadeFrom_];
    fadeFromTime_ += static_cast<double>(dt) * old.speed;
    fadeElapsed_ += dt;
    weight = std::min(1.0f, fadeElapsed_ / fadeLength_);
    fading = old.clip.get();
    if (weight >= 1) fadeFrom_ = -1;
  }
  // A copy of the shared pointer, not a reference: an event's call may replace the controller, and
  // the clip must outlive the loop over its events.
  std::shared_ptr<const AnimationClip> clip = state.clip;
  if (!clip) return;
  // The clip being left only lends its numbers; from here on just the new clip's events fire.
  WriteTracks(*clip, ClipTime(*clip, playTime_), fading, fading ? ClipTime(*fading, fadeFromTime_) : 0, weight);
  // A track may have switched its own object off: the events are then not its to make.
  if (isActiveAndEnabled()) FireEvents(clip, from, playTime_);
}

// Says a fault once per animator and clip piece, however often the clip passes it.
static bool FirstTime(std::vector<std::string>& reported, const std::string& key) {
  if (std::find(reported.begin(), reported.end(), key) != reported.end()) return false;
  reported.push_back(key);
  return true;
}

// Shared by tracks and events; an empty path gives the animator's own object. The walk is done
// afresh each time and no pointer is kept, so children may come and go while a clip plays.
SceneObject* Animator::Target(const std::string& path, const AnimationClip& clip) {
  SceneObject* o = &object();
  std::size_t start = 0;
  while (o && start < path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    o = o->FindChild(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (!o && FirstTime(reported_, clip.file + ": " + path))
    Problem("no child \"" + path + "\" for \"" + clip.file + "\"");
  return o;
}

static Color Tinted(Color c, ClipProperty p, const TrackSample& s) {
  if (p == ClipProperty::Alpha) c.a = s.v[0];
  else c = {s.v[0], s.v[1], s.v[2], s.v[3]};
  return c;
}

// The track of the clip being left that writes what `track` writes, to blend from.
static const ClipTrack* Counterpart(const AnimationClip* clip, const ClipTrack& track) {
  // Pictures and flags have no value in between, so they switch at once. Sizes must match because
  // the slots differ: v[0] is the z angle in a rotation of one number but x in a rotation of
  // three.
  if (!clip || track.property == ClipProperty::Sprite || track.property == ClipProperty::Active) return nullptr;
  for (const ClipTrack& t : clip->tracks)
    if (t.property == track.property && t.size == track.size && t.path == track.path) return &t;
  return nullptr;
}

void Animator::WriteTracks(const AnimationClip& clip, float time, const AnimationClip* fading, float fadingTime,
                           float w) {
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const ClipTrack& track = clip.tracks[i];
    SceneObject* o = Target(track.path, clip);
    if (!o) continue;
    TrackSample s = SampleTrack(track, time);
    // A value of 10 in the old clip and 20 in the new one gives 12.5 at weight 0.25. A track the
    // old clip has no counterpart for is written at its full value from the first frame.
    if (const ClipTrack* old = w < 1 ? Counterpart(fading, track) : nullptr) {
      TrackSample from = SampleTrack(*old, fadingTime);
      for (int k = 0; k < 4; ++k) s.v[k] = from.v[k] + (s.v[k] - from.v[k]) * w;
    }
    Transform& t = o->transform();
    switch (track.property) {
      case ClipProperty::Position: {
        Vec3 p{s.v[0], s.v[1], track.size >= 3 ? s.v[2] : t.localPosition().z};
        if (!(p == t.localPosition())) t.SetLocalPosition(p);
        break;
      }
      case ClipProperty::Rotation: {
        // Blending has been done on the angles, before the quaternion is made: half way from 350
        // to 10 is 180, not 0. Keys meant to turn the short way need angles such as 350 and 370.
        Vec3 e = track.size >= 3 ? Vec3{s.v[0], s.v[1], s.v[2]} : Vec3{0, 0, s.v[0]};
        Quat q = Quat::Euler(e).Normalized();
        if (!(q == t.localRotation())) t.SetLocalRotation(q);
        break;
      }
      case ClipProperty::Scale: {
        Vec3 old = t.localScale();
        Vec3 sc = track.size == 1   ? Vec3{s.v[0], s.v[0], old.z}
                  : track.size == 2 ? Vec3{s.v[0], s.v[1], old.z}
                                    : Vec3{s.v[0], s.v[1], s.v[2]};
        if (!(sc == old)) t.SetLocalScale(sc);
        break;
      }
      case ClipProperty::Sprite:
        // s.text points into the clip's own key and is null for a track without keys.
        if (auto* r = o->GetComponent<SpriteRenderer>(); r && s.text && r->sprite != *s.text) r->SetSprite(*s.text);
        break;
      case ClipProperty::Color:
      case ClipProperty::Alpha:
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->color = Tinted(r->color, track.property, s);
        else if (auto* g = o->GetComponent<Graphic>()) g->color = Tinted(g->color, track.property, s);
        break;
      case ClipProperty::Active: {
        // An object that already has the wanted flag is left alone, so holding a flag over many
        // frames does not call SetActive again.
        bool on = s.v[0] > 0.5f;
        if (o->activeSelf() != on) o->SetActive(on);
        break;
      }
      case ClipProperty::RectPosition:
        if (auto* r = o->GetComponent<UiRect>()) r->SetAnchoredPosition({s.v[0], s.v[1]});
        break;
      // With a size of 300 and a sizeDelta of 100 the stretch is 200; a key of 250 then sets
      // sizeDelta to 50.
      case ClipProperty::RectSize:
        // The size comes from the anchors' stretch plus sizeDelta: keep the stretch part.
        if (auto* r = o->GetComponent<UiRect>()) r->sizeDelta = Vec2{s.v[0], s.v[1]} - (r->size() - r->sizeDelta);
        break;
    }
  }
}

void Animator::FireEvents(const std::shared_ptr<const AnimationClip>& clip, double from, double to) {
  int state = state_;
  ForEachEventPassed(*clip, from, to, [&](std::size_t i) {
    const ClipEvent& e = clip->events[i];
    std::string where = "\"" + clip->file + "\" /events/" + std::to_string(e.index);
    if (SceneObject* o = Target(e.path, *clip)) {
      Component* c = o->GetComponentByTypeName(e.component);
      // In the chain below, InvokeMethod has to stay ahead of FirstTime: the call is made each
      // time the event passes, and only the message about a failure is held to once.
      if (!c) {
        if (FirstTime(reported_, where))
          Problem(where + ": '" + o->name + "' has no component " +
                     e.component);
      } else if (!InvokeMethod(*c, e.method, e.argument) && FirstTime(reported_, where)) {
        Problem(where + ": " + e.component + " has no method " + e.method);
      }
    }
    // A call may switch the animator off or send it to another state: the rest of this pass's
    // events are then not its to make.
    return isActiveAndEnabled() && state_ == state && !fresh_;
  });
}

}  // namespace host
