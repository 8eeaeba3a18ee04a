/*
 * Supplies the back end that draws nothing and the base destructor that fires the close callback.
 */
#include "host/render/presentation.h"

#include "host/core/log.h"

namespace host {

namespace {

class HeadlessPresentation : public Presentation {
 public:
  bool PumpEvents() override { return true; }
  void Present() override {}
  bool WriteScreenshot(const std::string& path) override {
    Log::Error(path + ": no screenshot in headless mode, which draws nothing");
    return false;
  }
};

}  // namespace

Presentation::~Presentation() {
  // The derived back end is already destroyed here, so the callback must not use its painter.
  if (onClose_) onClose_();
}

std::unique_ptr<Presentation> MakeHeadlessPresentation() { return std::make_unique<HeadlessPresentation>(); }

}  // namespace host
