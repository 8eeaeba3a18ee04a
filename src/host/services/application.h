#pragma once
// Application services the game asks of the platform: opening an outside link in the system's
// browser, and full screen.
//
// Links: only http and https addresses are opened, by the display back end's opener (the
// window's hands the address to the desktop as one argument, never through a shell).
// Anything else (another scheme, spaces, control or non-ASCII characters, no host) is
// refused with a log line; without an opener (headless) a link is logged as not opened.
// Full screen: the display back end installs a handler; without one (headless) the wish is
// only remembered, so tests can read it.
#include <functional>
#include <string>

namespace host {

class Application {
 public:
  using LinkOpener = std::function<bool(const std::string& url)>;

  // True when the address was handed to the opener and it reported success.
  bool OpenLink(const std::string& url);
  // The back end's opener; tests put in one that records the addresses.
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
