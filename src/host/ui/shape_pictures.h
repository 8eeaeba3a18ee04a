#pragma once
// Rounded boxes drawn once into white pictures at the pixel size they show, then shown as one
// tinted copy each: SDL's software renderer copies a picture many times faster than it fills
// the same triangles. Pictures nobody showed for a couple of seconds are freed.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "host/render/mesh.h"
#include "host/render/painter.h"

namespace host {

class ShapePictures {
 public:
  // A white rounded box of w x h output pixels with corners of `radius` pixels; 0 when the
  // painter cannot make pictures or the box is too large to be worth one.
  PictureId RoundedBox(Painter& painter, int w, int h, int radius);
  void EndFrame(Painter& painter);
  // Forgets every picture without freeing it (its painter is gone, and took them along).
  void Forget() { entries_.clear(); }

 private:
  struct Key {
    int w, h, radius;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return (static_cast<std::size_t>(k.w) * 73856093u) ^ (static_cast<std::size_t>(k.h) * 19349663u) ^
             (static_cast<std::size_t>(k.radius) * 83492791u);
    }
  };
  struct Entry {
    PictureId picture = 0;
    std::uint64_t lastShown = 0;
  };
  std::unordered_map<Key, Entry, KeyHash> entries_;
  Mesh mesh_;  // scratch, kept
  std::uint64_t frame_ = 0;
};

}  // namespace host
