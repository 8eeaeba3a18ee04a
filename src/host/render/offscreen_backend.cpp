// Offscreen back end: draws into a software surface, no window and no display needed.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "host/core/log.h"
#include "host/render/png_file.h"
#include "host/render/backends.h"
#include "host/render/sdl_painter.h"

namespace host {

namespace {

class OffscreenPresentation : public Presentation {
 public:
  OffscreenPresentation(SDL_Surface* surface, SDL_Renderer* renderer, int w, int h)
      : surface_(surface), renderer_(renderer), painter_(std::make_unique<SdlPainter>(renderer, w, h, surface->format->format)) {}
  ~OffscreenPresentation() override {
    // Taken down in the reverse of how it was built: the painter draws through the renderer, and
    // the renderer into the surface. Left to its member's destructor, the painter would go last,
    // after both were freed.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  bool PumpEvents() override { return true; }
  void Present() override {
    // SDL may hold draw calls back in a batch; with no window to present, the flush is what gets
    // them into the surface.
    SDL_RenderFlush(renderer_);
    painter_->EndFrame();
  }
  bool WriteScreenshot(const std::string& path) override {
    // WritePng reads the surface's memory directly, so drawing still queued would be absent from
    // the file.
    SDL_RenderFlush(renderer_);
    return WritePng(surface_, path);
  }
  Painter* painter() override { return painter_.get(); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace

std::unique_ptr<Presentation> MakeOffscreenPresentation(const DisplayOptions& opts) {
  if (opts.width <= 0 || opts.height <= 0) {
    Log::Error("Offscreen drawing needs a size of at least 1 x 1, not " + std::to_string(opts.width) + " x " +
               std::to_string(opts.height));
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, opts.width, opts.height, 32, SDL_PIXELFORMAT_RGBA32);
  // Skipped without a surface, so that SDL_GetError below still tells why the surface failed.
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::Error(std::string("Offscreen drawing cannot start: ") + SDL_GetError());
    // No presentation exists yet to own the surface.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<OffscreenPresentation>(surface, renderer, opts.width, opts.height);
}

}  // namespace host
