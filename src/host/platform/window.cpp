#include "host/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "host/core/log.h"
#include "host/platform/event_pump.h"
#include "host/render/png_file.h"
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
      : window_(window), renderer_(renderer),
        painter_(std::make_unique<SdlPainter>(renderer, w, h, TextureFormat(renderer))),
        events_(std::make_unique<EventPump>(input, w, h)) {
    events_->OnToggleFullscreen([this] { SetFullscreen(!fullscreen()); });
  }
  ~WindowPresentation() override {
    events_.reset();  // closes the controllers before their subsystem goes
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  }

  bool PumpEvents() override { return events_->Pump(); }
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
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<EventPump> events_;
};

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

std::unique_ptr<Presentation> OpenWindow(const DisplayOptions& opts, InputSystem& input) {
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
