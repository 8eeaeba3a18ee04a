#include "host/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "host/core/log.h"
#include "host/services/durable_file.h"

namespace host {

Color RgbaPicture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::optional<RgbaPicture> ReadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!s) {
    Log::Error(path + ": picture cannot be read (" + IMG_GetError() + ")");
    return std::nullopt;
  }
  RgbaPicture pic;
  pic.width = s->w;
  pic.height = s->h;
  pic.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&pic.rgba[static_cast<std::size_t>(y) * s->w * 4], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<std::size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return pic;
}

namespace {

// An SDL stream that only appends to a string: the encoder never sees the disk.
SDL_RWops* StringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::string*>(self->hidden.unknown.data1)->size(); };
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<std::string*>(self->hidden.unknown.data1)->size();
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    return n;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool WritePng(SDL_Surface* surface, const std::string& path) {
  std::string bytes;
  SDL_RWops* rw = StringWriter(bytes);
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0 || bytes.empty()) {
    Log::Error(path + ": screenshot not written: the picture cannot be encoded (" + IMG_GetError() + ")");
    return false;
  }
  // A run killed while writing a screenshot leaves its temporary file behind.
  RemoveStaleTemporariesBeside(path);
  std::string error = WriteFileWhole(path, bytes);
  if (!error.empty()) {
    Log::Error(path + ": screenshot not written: " + error);
    return false;
  }
  return true;
}

}  // namespace host
