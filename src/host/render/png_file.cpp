/*
 * Turns PNG files into RGBA bytes and SDL surfaces into PNG files. Reading first checks the two
 * ends of the file, so a refused file costs no decoding and gets a specific reason; SDL_image then
 * does the decoding. Writing has the encoder fill a string in memory, and only a finished encoding
 * goes on to the disk. Problems travel as sentence fragments that follow a path in the log, and an
 * empty string means success.
 */
#include "host/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "host/core/content_limits.h"
#include "host/core/log.h"
#include "host/services/durable_file.h"

namespace host {

Color RgbaPicture::At(int x, int y) const {
  // Points outside read as transparent black, so a default picture of 0 by 0 never touches its
  // empty vector.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Four bytes per pixel: with width 10, the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::string PngFileProblem(const std::string& path, int* width, int* height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  // The signature, then the IHDR chunk: length 13, "IHDR", width and height big-endian.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const std::streamsize got = in.gcount();
  if (got == 0) return "is empty";
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (got < 8 || std::memcmp(head, kSignature, 8) != 0) return "is not a PNG picture";
  if (got < 24 || std::memcmp(head + 12, "IHDR", 4) != 0) return "is cut short: it ends inside its header";
  // Each byte is widened before its shift, so a high first byte cannot overflow an int. The bytes
  // 0, 0, 5, 0 give 5 << 8 = 1280.
  auto be32 = [&](int at) {
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           std::uint32_t(head[at + 3]);
  };
  const std::uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0) return "is " + std::to_string(w) + "×" + std::to_string(h) + " pixels: a picture needs at least 1×1";
  // Compared unsigned, so a size with its top bit set counts as huge, not negative; whatever
  // passes also fits the int results.
  if (w > std::uint32_t(kMaxPictureSide) || h > std::uint32_t(kMaxPictureSide))
    return "is " + std::to_string(w) + "×" + std::to_string(h) + " pixels, larger than " + std::to_string(kMaxPictureSide) +
           " on a side";
  // A whole file ends with the empty IEND chunk.
  static const unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
  unsigned char tail[12] = {};
  in.clear();
  // At least 24 bytes were read above, so stepping back 12 from the end stays inside the file.
  in.seekg(-12, std::ios::end);
  in.read(reinterpret_cast<char*>(tail), sizeof tail);
  // Bytes added after the IEND chunk are refused here too, since the match must be at the very
  // end.
  if (in.gcount() != 12 || std::memcmp(tail, kEnd, 12) != 0) return "is cut short: it does not end with its IEND chunk";
  if (width) *width = static_cast<int>(w);
  if (height) *height = static_cast<int>(h);
  return {};
}

std::optional<RgbaPicture> ReadPng(const std::string& path) {
  if (std::string problem = PngFileProblem(path); !problem.empty()) {
    Log::Error(path + ": picture not read: " + problem);
    return std::nullopt;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // Palette, grey and RGB pictures all become bytes in R, G, B, A order. A failed load skips this,
  // so both failures meet in the one check below.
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
  // Copied row by row because a surface's pitch may be wider than its pixels, while `rgba` has no
  // padding.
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
  // The stream borrows `out`, which must outlive it; closing frees the stream alone.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::string*>(self->hidden.unknown.data1)->size(); };
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<std::string*>(self->hidden.unknown.data1)->size();
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL expects the number of objects written, not bytes, hence `n`.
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
  // The last argument makes SDL_image close the stream, which frees it through the close callback
  // above.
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
