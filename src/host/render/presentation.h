#pragma once
// The display back end the app picks: headless (draws nothing, needs no display), offscreen
// (draws into a software surface, for screenshots) or a window (resizable, F11 toggles full
// screen; the picture keeps the aspect of the size it was given, letterboxed, vsync).
// The game always sees a screen of `width` x `height` pixels.
//
// The app's loop (InstallPresentation is in host/setup, which wires the back end to the host):
//   auto p = InstallPresentation(host, opts);
//   while (!quit) { if (!p->PumpEvents()) break; host.Frame(dt); p->Present(); }
//   if (!path.empty()) p->WriteScreenshot(path);
// The presentation must be destroyed before its host.
#include <functional>
#include <memory>
#include <string>

namespace host {

class Host;
class Painter;

struct DisplayOptions {
  enum class Mode { Headless, Offscreen, Window } mode = Mode::Headless;
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string screenshotPath;

  static DisplayOptions Headless(int w = 1280, int h = 720) { return Make(Mode::Headless, w, h); }
  static DisplayOptions Offscreen(int w, int h) { return Make(Mode::Offscreen, w, h); }
  static DisplayOptions Window(int w, int h, bool fullscreen = false) {
    DisplayOptions o = Make(Mode::Window, w, h);
    o.fullscreen = fullscreen;
    return o;
  }

 private:
  static DisplayOptions Make(Mode m, int w, int h) {
    DisplayOptions o;
    o.mode = m;
    o.width = w;
    o.height = h;
    return o;
  }
};

class Presentation {
 public:
  virtual ~Presentation();
  // Takes the window's events into the input system; false when the window was closed.
  virtual bool PumpEvents() = 0;
  virtual void Present() = 0;
  // Writes the last drawn frame as a PNG; false (logged) when it cannot.
  virtual bool WriteScreenshot(const std::string& pngPath) = 0;
  // What the draw systems draw with; none when headless.
  virtual Painter* painter() { return nullptr; }
  // Full screen on a window; the other back ends only remember the wish.
  virtual void SetFullscreen(bool on) { fullscreen_ = on; }
  virtual bool fullscreen() const { return fullscreen_; }
  // Opens a web address in the system's browser; only a window can (false elsewhere).
  virtual bool OpenLink(const std::string& /*url*/) { return false; }
  // Runs once as the back end goes, so that nothing keeps drawing with its painter.
  void OnClose(std::function<void()> f) { onClose_ = std::move(f); }

 private:
  std::function<void()> onClose_;
  bool fullscreen_ = false;
};

// A back end that draws nothing and needs no display.
std::unique_ptr<Presentation> MakeHeadlessPresentation();

}  // namespace host
