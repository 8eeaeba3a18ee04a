// Window back end: a resizable SDL window; the picture keeps the aspect of the size it was
// given (letterboxed), F11 toggles full screen, presents with vsync. The pointer is the
// mouse's left button or the first finger down. Game controllers are opened as they are
// plugged in (those present at the start arrive the same way) and all feed the one gamepad.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <optional>

#include "host/core/log.h"
#include "host/render/png_file.h"
#include "host/input/input_system.h"
#include "host/render/backends.h"
#include "host/render/sdl_painter.h"

namespace host {

namespace {

Uint32 TextureFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) return info.texture_formats[0];
  return SDL_PIXELFORMAT_ARGB8888;
}

// The first window's size: the size asked for, made smaller (keeping its shape) where it
// would not fit in the display's usable area together with its frame.
void FitToDisplay(SDL_Window* window, int w, int h) {
  int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect usable;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  // Unknown frames (the window manager has not said yet): room for a usual title bar.
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = 32, left = bottom = right = 0;
  int frameW = left + right, frameH = top + bottom;
  if (w + frameW <= usable.w && h + frameH <= usable.h) return;
  // Window managers read a requested position either as the picture's or as its frame's: with
  // a frame's worth of room on each side, the window fits whichever it is.
  int roomW = usable.w - 2 * frameW, roomH = usable.h - 2 * frameH;
  if (roomW <= 0 || roomH <= 0) return;
  float s = std::min(static_cast<float>(roomW) / static_cast<float>(w), static_cast<float>(roomH) / static_cast<float>(h));
  int fw = std::max(1, static_cast<int>(static_cast<float>(w) * s)), fh = std::max(1, static_cast<int>(static_cast<float>(h) * s));
  SDL_SetWindowSize(window, fw, fh);
  SDL_SetWindowPosition(window, usable.x + frameW + (roomW - fw) / 2, usable.y + frameH + (roomH - fh) / 2);
}

class WindowPresentation : public Presentation {
 public:
  WindowPresentation(SDL_Window* window, SDL_Renderer* renderer, int w, int h, InputSystem& input)
      : window_(window), renderer_(renderer), width_(w), height_(h), input_(input),
        painter_(std::make_unique<SdlPainter>(renderer, w, h, TextureFormat(renderer))) {}
  ~WindowPresentation() override {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  }

  bool PumpEvents() override;
  void Present() override {
    SDL_RenderPresent(renderer_);
    painter_->EndFrame();
  }
  bool WriteScreenshot(const std::string& path) override;
  Painter* painter() override { return painter_.get(); }
  void SetFullscreen(bool on) override { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }
  bool fullscreen() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }
  // SDL hands the address to the desktop's opener as one argument, with no shell between.
  bool OpenLink(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

 private:
  void Pointer(InputEvent::Type type, float x, float yDown) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = static_cast<float>(height_) - yDown;
    input_.Push(e);
  }
  void KeyEvent(const SDL_KeyboardEvent& k, bool down);
  void PadEvent(const SDL_Event& ev);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  int width_, height_;
  InputSystem& input_;
  std::unique_ptr<SdlPainter> painter_;
  std::optional<SDL_FingerID> finger_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

void WindowPresentation::KeyEvent(const SDL_KeyboardEvent& k, bool down) {
  if (k.repeat) return;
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
    case SDL_SCANCODE_F11:
      if (down) SetFullscreen(!fullscreen());
      return;
    default: return;
  }
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.key = *key;
  e.down = down;
  input_.Push(e);
}

void WindowPresentation::PadEvent(const SDL_Event& ev) {
  InputEvent e;
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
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

bool WindowPresentation::PumpEvents() {
  SDL_Event ev;
  bool open = true;
  // With a logical size set, SDL already gives mouse positions in logical pixels and finger
  // positions as fractions of the logical picture.
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: open = false; break;
      case SDL_KEYDOWN: KeyEvent(ev.key, true); break;
      case SDL_KEYUP: KeyEvent(ev.key, false); break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_CONTROLLERAXISMOTION: PadEvent(ev); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        Pointer(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up,
                static_cast<float>(ev.button.x), static_cast<float>(ev.button.y) + 1);
        break;
      case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.value = ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        input_.Push(e);
        break;
      }
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
        Pointer(InputEvent::Type::Move, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y) + 1);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        if (ev.type == SDL_FINGERDOWN && !finger_) finger_ = ev.tfinger.fingerId;
        if (!finger_ || *finger_ != ev.tfinger.fingerId) break;
        InputEvent::Type t = ev.type == SDL_FINGERDOWN   ? InputEvent::Type::Down
                             : ev.type == SDL_FINGERUP ? InputEvent::Type::Up
                                                       : InputEvent::Type::Move;
        Pointer(t, ev.tfinger.x * static_cast<float>(width_), ev.tfinger.y * static_cast<float>(height_));
        if (ev.type == SDL_FINGERUP) finger_.reset();
        break;
      }
      default: break;
    }
  }
  return open;
}

bool WindowPresentation::WriteScreenshot(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool read = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  if (!read) Log::Error(path + ": screenshot not written: " + SDL_GetError());
  bool ok = read && WritePng(s, path);
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace

std::unique_ptr<Presentation> MakeWindowPresentation(const DisplayOptions& opts, InputSystem& input) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  // Without controller support the game still plays by mouse, touch and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info(std::string("No gamepads: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the phone's back key arrives as a key
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow("Flockwork", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.width,
                                        opts.height, flags);
  if (window && !opts.fullscreen) {
    // The frame's size is known once the window is up and the window manager has answered.
    SDL_PumpEvents();
    FitToDisplay(window, opts.width, opts.height);
  }
  SDL_Renderer* renderer = nullptr;
  if (window) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, opts.width, opts.height);
  return std::make_unique<WindowPresentation>(window, renderer, opts.width, opts.height, input);
}

}  // namespace host
