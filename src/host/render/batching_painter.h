#pragma once
// A painter in front of another that merges consecutive Triangles calls with the same
// picture into one, so that a run of sprites sharing a picture costs one geometry call.
// Any other drawing call sends what is waiting first, so the order stays as it was asked.
// Its buffers are kept from frame to frame: nothing is allocated per sprite.
#include <vector>

#include "host/render/painter.h"

namespace host {

class BatchingPainter : public Painter {
 public:
  void SetTarget(Painter* target) {
    Flush();
    target_ = target;
  }
  Painter* target() const { return target_; }
  // Sends what is waiting; call at the end of drawing.
  void Flush();

  Vec2 Size() const override { return target_->Size(); }
  float PixelScale() const override { return target_->PixelScale(); }
  void Clear(Color color) override;
  void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, PictureId picture) override;
  PictureId Picture(const std::string& contentPath) override { return target_->Picture(contentPath); }
  void ForgetFilePictures() override { target_->ForgetFilePictures(); }
  Vec2 PictureSize(PictureId picture) const override { return target_->PictureSize(picture); }
  void Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) override;
  PictureId PaintPicture(int width, int height, std::span<const PaintVertex> vertices,
                         std::span<const int> indices) override {
    return target_->PaintPicture(width, height, vertices, indices);
  }
  void FreePicture(PictureId picture) override;
  PictureId NewLayer() override { return target_->NewLayer(); }
  void DrawInto(PictureId layer) override;
  void Clip(Vec2 lo, Vec2 hi) override {
    Flush();
    target_->Clip(lo, hi);
  }
  void Unclip() override {
    Flush();
    target_->Unclip();
  }

 private:
  Painter* target_ = nullptr;
  PictureId picture_ = 0;
  std::vector<PaintVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace host
