/*
 * Gathers triangles that share a picture and hands them to the target painter as one call. A new
 * picture, a full buffer, or a call that would change what lies under the waiting triangles or
 * where they land sends them first.
 */
#include "host/render/batching_painter.h"

namespace host {

namespace {
// A geometry call this large is sent at once: SDL's buffers need not grow without end.
constexpr std::size_t kMaxVertices = 1 << 16;
}  // namespace

void BatchingPainter::Flush() {
  if (target_ && !indices_.empty()) target_->Triangles(vertices_, indices_, picture_);
  vertices_.clear();
  indices_.clear();
}

void BatchingPainter::Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, PictureId picture) {
  if (vertices.empty() || indices.empty()) return;
  if (picture != picture_ || vertices_.size() + vertices.size() > kMaxVertices) {
    Flush();
    picture_ = picture;
  }
  // Read after any flush, so it matches the buffer: with 4 vertices waiting, incoming indices 0,
  // 1, 2 become 4, 5, 6.
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(base + i);
}

void BatchingPainter::Clear(Color color) {
  Flush();
  target_->Clear(color);
}

void BatchingPainter::Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) {
  Flush();
  target_->Text(utf8, boxMin, boxMax, style);
}

void BatchingPainter::FreePicture(PictureId picture) {
  // Waiting triangles may still use this picture, so they must go out before it is freed.
  if (picture == picture_) Flush();
  target_->FreePicture(picture);
}

void BatchingPainter::DrawInto(PictureId layer) {
  Flush();
  target_->DrawInto(layer);
}

}  // namespace host
