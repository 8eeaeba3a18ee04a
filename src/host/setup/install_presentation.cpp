/*
 * Creates the input system first, because opening a window needs it, then picks the back end by
 * mode and hands the systems to the host only once that has succeeded. The back end's painter goes
 * to both draw systems, and the application service, if there is one, gets handlers that reach the
 * back end. A callback on the back end's close takes those links out again.
 */
#include "host/setup/install_presentation.h"

#include "host/core/host.h"
#include "host/input/input_system.h"
#include "host/platform/window.h"
#include "host/render/backends.h"
#include "host/render/draw_system.h"
#include "host/services/application.h"
#include "host/ui/ui_draw_system.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_focus.h"

namespace host {

std::unique_ptr<Presentation> InstallPresentation(Host& host, const DisplayOptions& opts) {
  auto input = std::make_unique<InputSystem>(host);
  std::unique_ptr<Presentation> p;
  switch (opts.mode) {
    case DisplayOptions::Mode::Headless: p = MakeHeadlessPresentation(); break;
    case DisplayOptions::Mode::Offscreen: p = MakeOffscreenPresentation(opts); break;
    case DisplayOptions::Mode::Window: p = OpenWindow(opts, *input); break;
  }
  if (!p) return nullptr;
  host.screen().SetSize(opts.width, opts.height);
  host.AddSystem(std::move(input));
  host.AddSystem(std::make_unique<UiEventSystem>(host));
  host.AddSystem(std::make_unique<UiFocusSystem>(host));
  auto* world = host.AddSystem(std::make_unique<WorldDrawSystem>(host));
  auto* ui = host.AddSystem(std::make_unique<UiDrawSystem>(host));
  Painter* painter = p->painter();
  world->SetPainter(painter);
  ui->SetPainter(painter);
  if (auto* app = host.Get<Application>()) {
    // The handlers do not own the back end, so they must not be called after it is gone.
    Presentation* raw = p.get();
    app->SetFullscreenHandler([raw](bool on) { raw->SetFullscreen(on); }, [raw] { return raw->fullscreen(); });
    app->SetLinkOpener([raw](const std::string& url) { return raw->OpenLink(url); });
  }
  // Leave no draw system holding the painter that goes with this back end.
  p->OnClose([&host, painter] {
    if (auto* app = host.Get<Application>()) {
      app->SetFullscreenHandler(nullptr, nullptr);
      app->SetLinkOpener(nullptr);
    }
    if (!painter) return;
    // Looked up afresh, so a missing system is skipped; a world system that was given another
    // painter since keeps it.
    if (auto* w = host.Get<WorldDrawSystem>(); w && w->painter() == painter) w->SetPainter(nullptr);
    if (auto* u = host.Get<UiDrawSystem>()) u->SetPainter(nullptr);
  });
  return p;
}

}  // namespace host
