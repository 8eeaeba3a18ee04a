/*
 * Drains SDL's event queue and turns keyboard, mouse, touch and gamepad events into InputEvents
 * pushed to the InputSystem. Pump sorts the events by type and answers quit and F11 itself; the
 * rest goes to Devices, which translates it. Mouse and touch both end in one pointer with y
 * counted upward from the bottom of the picture. Devices keeps state between calls, so that a
 * finger remains the pointer until it lifts and a controller stays open until it is unplugged or
 * the pump is destroyed.
 */
#include "host/platform/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "host/core/log.h"
#include "host/input/input_system.h"

namespace host {

// What the pump keeps between frames: the finger that is the pointer and the open controllers.
class EventPump::Devices {
 public:
  Devices(InputSystem& input, int width, int height) : input_(input), width_(width), height_(height) {}
  ~Devices() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  }

  // Turns y from down to up: with a height of 720, yDown 180 becomes 540. Callers pass logical
  // pixels, not fractions.
  void Pointer(InputEvent::Type type, float x, float yDown) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = static_cast<float>(height_) - yDown;
    input_.Push(e);
  }
  void KeyEvent(const SDL_KeyboardEvent& k, bool down);
  void Press(Key key, bool down);
  void Tap(Key key);
  void Typed(const char* utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = utf8;
    input_.Push(e);
  }
  void PadEvent(const SDL_Event& ev);
  void FingerEvent(const SDL_TouchFingerEvent& f, Uint32 type);
  // Pump asks this to hold back mouse motion while a finger is the pointer.
  bool fingerDown() const { return finger_.has_value(); }

 private:
  InputSystem& input_;
  int width_, height_;
  // Empty while no finger is the pointer.
  std::optional<SDL_FingerID> finger_;
  // Open handles owned here, keyed by instance id because that is what the removal event carries.
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

// Goes by scancode, the key's place on the board, so W A S D keep their positions on every layout.
// Left and right modifiers, and keypad twins, share one Key.
void EventPump::Devices::KeyEvent(const SDL_KeyboardEvent& k, bool down) {
  std::optional<Key> key;
  switch (k.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: key = Key::Escape; break;
    case SDL_SCANCODE_MENU:
    case SDL_SCANCODE_APPLICATION: key = Key::Menu; break;
    case SDL_SCANCODE_SPACE: key = Key::Space; break;
    case SDL_SCANCODE_UP: key = Key::Up; break;
    case SDL_SCANCODE_DOWN: key = Key::Down; break;
    case SDL_SCANCODE_LEFT: key = Key::Left; break;
    case SDL_SCANCODE_RIGHT: key = Key::Right; break;
    case SDL_SCANCODE_W: key = Key::W; break;
    case SDL_SCANCODE_A: key = Key::A; break;
    case SDL_SCANCODE_S: key = Key::S; break;
    case SDL_SCANCODE_D: key = Key::D; break;
    case SDL_SCANCODE_TAB: key = Key::Tab; break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: key = Key::Enter; break;
    case SDL_SCANCODE_DELETE: key = Key::Delete; break;
    case SDL_SCANCODE_BACKSPACE: key = Key::Backspace; break;
    case SDL_SCANCODE_F5: key = Key::F5; break;
    case SDL_SCANCODE_F6: key = Key::F6; break;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: key = Key::Ctrl; break;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: key = Key::Shift; break;
    case SDL_SCANCODE_R: key = Key::R; break;
    case SDL_SCANCODE_G: key = Key::G; break;
    case SDL_SCANCODE_F: key = Key::F; break;
    case SDL_SCANCODE_Z: key = Key::Z; break;
    case SDL_SCANCODE_Y: key = Key::Y; break;
    case SDL_SCANCODE_N: key = Key::N; break;
    case SDL_SCANCODE_EQUALS:
    case SDL_SCANCODE_KP_PLUS: key = Key::Plus; break;
    case SDL_SCANCODE_MINUS:
    case SDL_SCANCODE_KP_MINUS: key = Key::Minus; break;
    case SDL_SCANCODE_PERIOD:
    case SDL_SCANCODE_KP_PERIOD: key = Key::Period; break;
    case SDL_SCANCODE_0: key = Key::Digit0; break;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_5:
    case SDL_SCANCODE_6:
    case SDL_SCANCODE_7:
    case SDL_SCANCODE_8:
    case SDL_SCANCODE_9:
      // SDL numbers 1 to 9 in a row with 0 after 9, hence the separate case for 0. SDL_SCANCODE_4
      // is 3 past SDL_SCANCODE_1 and gives Digit1 + 3, so Key must keep Digit1 to Digit9
      // consecutive.
      key = static_cast<Key>(static_cast<int>(Key::Digit1) + (k.keysym.scancode - SDL_SCANCODE_1));
      break;
    // Leaving here for unlisted keys is what guarantees that key holds a value when it is
    // dereferenced below.
    default: return;
  }
  Press(*key, down);
}

void EventPump::Devices::Press(Key key, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.key = key;
  e.down = down;
  input_.Push(e);
}

// Both halves go out in the same pump, since a wheel has no release of its own.
void EventPump::Devices::Tap(Key key) {
  Press(key, true);
  Press(key, false);
}

// Hot-plug events end inside the switch; buttons and the left stick fill e and reach the push at
// the end. The event carries no pad id, so all pads act as one.
void EventPump::Devices::PadEvent(const SDL_Event& ev) {
  InputEvent e;
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, while in the removal event it is an instance id. A pad that
      // fails to open is skipped.
      if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which)) {
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        Log::Info(std::string("Gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed"));
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(ev.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      static const std::map<Uint8, PadButton> kButtons = {
          {SDL_CONTROLLER_BUTTON_A, PadButton::South},        {SDL_CONTROLLER_BUTTON_B, PadButton::East},
          {SDL_CONTROLLER_BUTTON_X, PadButton::West},         {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
          {SDL_CONTROLLER_BUTTON_START, PadButton::Start},    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
          {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight}};
      auto it = kButtons.find(ev.cbutton.button);
      if (it == kButtons.end()) return;
      e.type = InputEvent::Type::Pad;
      e.button = it->second;
      e.down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
      bool y = ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
      // The raw range is -32768 to 32767, so full negative would give about -1.00003; the max
      // holds it at -1. No dead zone is applied.
      float v = std::max(-1.0f, static_cast<float>(ev.caxis.value) / 32767.0f);
      e.type = InputEvent::Type::Axis;
      e.axis = y ? PadAxis::LeftY : PadAxis::LeftX;
      e.value = y ? -v : v;  // SDL's y points down the stick, the game's up
      break;
    }
    default: return;
  }
  input_.Push(e);
}

void EventPump::Devices::FingerEvent(const SDL_TouchFingerEvent& f, Uint32 type) {
  // Touches SDL makes up from the mouse are dropped, as the mouse events already cover them.
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  // The first finger down becomes the pointer and others are ignored until it lifts. A second
  // finger still resting then does not take over; only a new touch does.
  if (type == SDL_FINGERDOWN && !finger_) finger_ = f.fingerId;
  if (!finger_ || *finger_ != f.fingerId) return;
  InputEvent::Type t = type == SDL_FINGERDOWN ? InputEvent::Type::Down
                       : type == SDL_FINGERUP ? InputEvent::Type::Up
                                              : InputEvent::Type::Move;
  Pointer(t, f.x * static_cast<float>(width_), f.y * static_cast<float>(height_));
  // Cleared only after Up is sent, as the check above needs the id to let that event through.
  if (type == SDL_FINGERUP) finger_.reset();
}

EventPump::EventPump(InputSystem& input, int width, int height)
    : devices_(std::make_unique<Devices>(input, width, height)) {}

EventPump::~EventPump() = default;

// Returns false if a quit was among the events, but still handles the rest of the queue. The
// answer is not remembered for the next call.
bool EventPump::Pump() {
  SDL_Event ev;
  bool open = true;
  // With a logical size set, SDL already gives mouse positions in logical pixels and finger
  // positions as fractions of the logical picture.
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: open = false; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Drops auto-repeat, so a held key gives one press and one release.
        if (ev.key.repeat) break;
        if (ev.key.keysym.scancode == SDL_SCANCODE_F11) {
          if (ev.type == SDL_KEYDOWN && toggleFullscreen_) toggleFullscreen_();
          break;
        }
        devices_->KeyEvent(ev.key, ev.type == SDL_KEYDOWN);
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_CONTROLLERAXISMOTION: devices_->PadEvent(ev); break;
      case SDL_TEXTINPUT: devices_->Typed(ev.text.text); break;
      // Only the sign of wheel.y counts, so an event with y 3 makes one tap; purely sideways
      // scrolling makes none.
      case SDL_MOUSEWHEEL:
        // A notch is a tap of a key, so scripts and recordings carry it like any other.
        if (ev.wheel.y != 0) devices_->Tap(ev.wheel.y > 0 ? Key::WheelUp : Key::WheelDown);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_MIDDLE) {
          devices_->Press(Key::MouseMiddle, ev.type == SDL_MOUSEBUTTONDOWN);
          break;
        }
        // Mouse events SDL makes up from touch are skipped, otherwise one touch would press twice.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        // Mouse rows run from 0 to height - 1; the added 1 makes the bottom row land on 0 after
        // the flip, and the top row on height - 1.
        devices_->Pointer(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up,
                          static_cast<float>(ev.button.x), static_cast<float>(ev.button.y) + 1);
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID || devices_->fingerDown()) break;
        devices_->Pointer(InputEvent::Type::Move, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y) + 1);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: devices_->FingerEvent(ev.tfinger, ev.type); break;
      default: break;
    }
  }
  return open;
}

}  // namespace host
