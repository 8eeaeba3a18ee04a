#pragma once
// Application services the game asks of the platform: opening an outside link in the system's
// browser, and full screen.
//
// Links: only http and https addresses are opened, through SDL (which hands the address to
// the desktop's opener as one argument, never through a shell). Anything else (another
// scheme, spaces, control or non-ASCII characters, no host) is refused with a log line.
// Full screen: the display back end installs a handler; without one (headless) the wish is
// only remembered, so tests can read it.
#include <functional>
#include <string>

namespace host {

class Application {
 public:
  using LinkOpener = std::function<bool(const std::string& url)>;

  Application();

  // True when the address was handed to the opener and it reported success.
  bool OpenLink(const std::string& url);
  // Replaces the platform's opener (tests record the addresses instead of opening them).
  void SetLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }
  static bool IsWebAddress(const std::string& url);

  void SetFullscreenHandler(std::function<void(bool)> set, std::function<bool()> get);
  void SetFullscreen(bool on);
  bool fullscreen() const;

 private:
  LinkOpener opener_;
  std::function<void(bool)> setFullscreen_;
  std::function<bool()> getFullscreen_;
  bool fullscreenWish_ = false;
};

}  // namespace host
