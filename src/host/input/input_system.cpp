/*
 * Turns queued input events into the state that the accessors report for one frame. Pushed events
 * and those of a playing script share one queue; Input() clears the one-frame flags, adds the
 * script events that are due, merges the queue and applies the rest in order. Apply stamps each
 * event from the host's clock and lists those it keeps in frameEvents_, which is also what a
 * recording stores.
 */
#include "host/input/input_system.h"

#include <algorithm>

#include "host/core/host.h"
#include "host/core/log.h"

namespace host {

InputSystem::InputSystem(Host& host) : host_(host) {}

InputSystem::~InputSystem() {
  // Saving reads the host's screen, so the host must still have it at this point.
  if (recording_) StopRecording();
}

void InputSystem::Push(InputEvent e) { queue_.push_back(e); }

void InputSystem::PlayScript(InputScript script) {
  script_ = std::move(script);
  scriptCursor_ = 0;
}

void InputSystem::StartRecording(std::string path, std::uint64_t seed) {
  recording_ = Recording{std::move(path), {}};
  recording_->script.seed = seed;
}

bool InputSystem::StopRecording() {
  if (!recording_) return false;
  Recording r = std::move(*recording_);
  // Cleared before the write, so a failed save is not tried again by the destructor.
  recording_.reset();
  r.script.width = host_.screen().width;
  r.script.height = host_.screen().height;
  return SaveInputScript(r.script, r.path);
}

void InputSystem::TakeScriptEvents() {
  if (!script_) return;
  const Clock& c = host_.clock();
  auto& events = script_->events;
  // File order wins: the first event not yet due holds back those behind it. "frame" decides over
  // "t", and the 1e-9 absorbs rounding in the summed time.
  while (scriptCursor_ < events.size()) {
    const InputEvent& e = events[scriptCursor_];
    // An event without a time of its own follows the one before it.
    bool due = e.frame ? *e.frame <= c.frame : e.t ? *e.t <= c.unscaledTime + 1e-9 : true;
    if (!due) break;
    queue_.push_back(e);
    ++scriptCursor_;
  }
}

void InputSystem::Apply(const InputEvent& in) {
  InputEvent e = in;
  const Clock& c = host_.clock();
  e.frame = c.frame;
  e.t = c.unscaledTime;
  switch (e.type) {
    case InputEvent::Type::Key:
    case InputEvent::Type::Pad: {
      KeyState& k = e.type == InputEvent::Type::Key ? keys_[static_cast<int>(e.key)] : pad_[static_cast<int>(e.button)];
      if (e.down == k.held) return;  // key repeat, or a release of a key that is up
      k.held = e.down;
      (e.down ? k.pressed : k.released) = true;
      break;
    }
    case InputEvent::Type::Axis: {
      float& a = axes_[static_cast<int>(e.axis)];
      if (a == e.value) return;
      a = e.value;
      break;
    }
    case InputEvent::Type::Text:
      typed_ += e.text;
      break;
    case InputEvent::Type::Down:
      if (held_) e.type = InputEvent::Type::Move;  // a second finger is not a new press
      else pressed_ = held_ = true;
      pointer_ = {e.x, e.y};
      break;
    case InputEvent::Type::Move:
      pointer_ = {e.x, e.y};
      break;
    case InputEvent::Type::Up:
      pointer_ = {e.x, e.y};
      // A release without a press still moves the pointer, but is passed on as a move.
      if (!held_) e.type = InputEvent::Type::Move;
      else {
        held_ = false;
        released_ = true;
      }
      break;
  }
  frameEvents_.push_back(e);
}

void InputSystem::Input() {
  pressed_ = released_ = false;
  typed_.clear();
  for (KeyState& k : keys_) k.pressed = k.released = false;
  for (KeyState& k : pad_) k.pressed = k.released = false;
  TakeScriptEvents();

  std::vector<InputEvent> merged;
  merged.reserve(queue_.size());
  for (const InputEvent& e : queue_) {
    // Only neighbouring moves merge: move, move, down, move becomes move, down, move, so a press
    // keeps its place between them.
    if (e.type == InputEvent::Type::Move && !merged.empty() && merged.back().type == InputEvent::Type::Move) {
      merged.back() = e;
      continue;
    }
    if (e.type == InputEvent::Type::Axis) {
      // A stick sends many moves a frame; only where it ends counts.
      auto same = [&](const InputEvent& m) { return m.type == InputEvent::Type::Axis && m.axis == e.axis; };
      // The new value takes the earlier entry's place in the order, so each axis has at most one
      // entry in merged.
      if (auto it = std::find_if(merged.rbegin(), merged.rend(), same); it != merged.rend()) {
        *it = e;
        continue;
      }
    }
    merged.push_back(e);
  }
  queue_.clear();
  frameEvents_.clear();
  for (const InputEvent& e : merged) Apply(e);

  if (recording_) {
    // One step is stored per call, even without events, because TimeStep finds a frame's length by
    // its position.
    recording_->script.timeSteps.push_back(host_.clock().unscaledDeltaTime);
    for (const InputEvent& e : frameEvents_) recording_->script.events.push_back(e);
  }
}

}  // namespace host
