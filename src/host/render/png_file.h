#pragma once
// Reading a PNG's pixels (screenshots, checks on art), and writing a screenshot, without the
// caller seeing SDL.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/core/math.h"

struct SDL_Surface;

namespace host {

struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
  // The pixel at (x, y) counted from the top-left, colours 0..1.
  Color At(int x, int y) const;
};

// What is wrong with the PNG file at `path`, read from its header and its last chunk without
// decoding it: empty, not a PNG, cut short, 0 pixels wide or high, or larger than
// kMaxPictureSide on a side. Empty when it is sound; `width` and `height` are then set.
std::string PngFileProblem(const std::string& path, int* width = nullptr, int* height = nullptr);

// nullopt (logged) when the file cannot be read as a picture or is refused by PngFileProblem.
std::optional<RgbaPicture> ReadPng(const std::string& path);

// Encodes `surface` as PNG in memory and writes it whole (a temporary file renamed over
// `path`), so a full disk leaves no half a picture. false, with a line saying why, on failure.
bool WritePng(SDL_Surface* surface, const std::string& path);

}  // namespace host
