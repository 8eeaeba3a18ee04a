#include "host/render/presentation.h"

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/input/input_system.h"
#include "host/render/backends.h"
#include "host/render/draw_system.h"
#include "host/ui/ui_draw_system.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_focus.h"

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
  // Leave no draw system holding the painter that goes with this back end.
  if (!host_ || !attached_) return;
  if (auto* w = host_->Get<WorldDrawSystem>(); w && w->painter() == attached_) w->SetPainter(nullptr);
  if (auto* u = host_->Get<UiDrawSystem>()) u->SetPainter(nullptr);
}

std::unique_ptr<Presentation> InstallPresentation(Host& host, const DisplayOptions& opts) {
  auto input = std::make_unique<InputSystem>(host);
  input->SetScreenSize(opts.width, opts.height);
  std::unique_ptr<Presentation> p;
  switch (opts.mode) {
    case DisplayOptions::Mode::Headless: p = std::make_unique<HeadlessPresentation>(); break;
    case DisplayOptions::Mode::Offscreen: p = MakeOffscreenPresentation(opts); break;
    case DisplayOptions::Mode::Window: p = MakeWindowPresentation(opts, *input); break;
  }
  if (!p) return nullptr;
  host.AddSystem(std::move(input));
  host.AddSystem(std::make_unique<UiEventSystem>(host));
  host.AddSystem(std::make_unique<UiFocusSystem>(host));
  auto* world = host.AddSystem(std::make_unique<WorldDrawSystem>(host));
  auto* ui = host.AddSystem(std::make_unique<UiDrawSystem>(host));
  p->host_ = &host;
  p->attached_ = p->painter();
  world->SetPainter(p->attached_);
  ui->SetPainter(p->attached_);
  return p;
}

}  // namespace host
