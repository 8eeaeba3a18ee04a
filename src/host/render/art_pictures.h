#pragma once
// Vector art drawn once into a picture at the size, turn and stretch at which it shows on
// screen, then shown as one textured quad by every sprite that shows it alike. A picture is
// made again only when the art shows differently enough to matter (its far corner would move
// by more than half a pixel), or when a see-through tint cannot be laid over the
// finished picture (art whose shapes overlap, see VectorArt::layered): then the tint is drawn
// into the picture. Pictures nobody showed for a while are freed.
#include <cstdint>
#include <unordered_map>

#include "host/render/mesh.h"
#include "host/render/painter.h"

namespace host {

struct VectorArt;

class ArtPictures {
 public:
  struct Shown {
    PictureId picture = 0;
    Vec2 corner;        // the picture's lower-left corner on screen, whole output pixels
    Vec2 size;          // in output pixels
    bool tinted = false;  // the tint is in the picture: show it untinted
  };

  // The picture for `art` with its origin at output pixel `origin` and its x and y axes along
  // `ax`, `ay` (output pixels per art unit). False when it would be too large to be worth a
  // picture, or the painter cannot make one: draw the triangles instead.
  bool Show(Painter& painter, const VectorArt& art, Vec2 origin, Vec2 ax, Vec2 ay, Color tint, Shown& out);
  // Frees pictures that were not shown for a while (and more when they take too much room).
  void EndFrame(Painter& painter);
  // Forgets every picture without freeing it (its painter is gone, and took them along).
  void Forget();
  std::size_t count() const { return entries_.size(); }
  // Pictures made since the start.
  std::uint64_t made() const { return made_; }

 private:
  struct Key {
    std::uint64_t art;
    int m[4];
    std::uint32_t tint;  // 0 when the tint is laid over the picture
    bool operator==(const Key& o) const {
      return art == o.art && tint == o.tint && m[0] == o.m[0] && m[1] == o.m[1] && m[2] == o.m[2] && m[3] == o.m[3];
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    PictureId picture = 0;
    Vec2 offset;  // the art's origin inside the picture, in its pixels
    int w = 0, h = 0;
    std::uint64_t lastShown = 0;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  Mesh art_, placed_;  // scratch, kept
  std::uint64_t frame_ = 0, made_ = 0;
  std::size_t pixels_ = 0;
};

}  // namespace host
