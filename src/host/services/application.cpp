/*
 * Checks a link's form before handing it to the installed opener, and passes full-screen requests
 * to the installed handlers, falling back on the remembered wish when there is no getter.
 */
#include "host/services/application.h"

#include <cctype>

#include "host/core/log.h"

namespace host {

namespace {

constexpr std::size_t kMaxLinkLength = 2048;

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool Application::IsWebAddress(const std::string& url) {
  if (url.empty() || url.size() > kMaxLinkLength) return false;
  std::size_t rest;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return false;
  // A host must follow the scheme.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;  // spaces, control and non-ASCII must be percent-encoded
  }
  return true;
}

bool Application::OpenLink(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Info("Link refused (only http and https addresses are opened): '" + url + "'");
    return false;
  }
  // An absent opener and one that reports failure end the same way.
  if (!opener_ || !opener_(url)) {
    Log::Info("Link could not be opened: '" + url + "'");
    return false;
  }
  Log::Info("Link opened: '" + url + "'");
  return true;
}

void Application::SetFullscreenHandler(std::function<void(bool)> set, std::function<bool()> get) {
  setFullscreen_ = std::move(set);
  getFullscreen_ = std::move(get);
}

void Application::SetFullscreen(bool on) {
  // Remembered even when a handler is set, since fullscreen() answers with it whenever no getter
  // is installed.
  fullscreenWish_ = on;
  if (setFullscreen_) setFullscreen_(on);
}

bool Application::fullscreen() const { return getFullscreen_ ? getFullscreen_() : fullscreenWish_; }

}  // namespace host
