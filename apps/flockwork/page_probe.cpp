// The browser page's look into the running game, for its tests and tools: where an object is on
// the screen and whether it shows, so that a test can aim real pointer events at a button or
// the dog instead of at remembered pixels.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "host/ui/ui_rect.h"

// JSON: the scene's name and screen size, and for an object named `name` whether it shows and
// its centre in screen pixels from the top left.
extern "C" EMSCRIPTEN_KEEPALIVE const char* flockwork_probe(const char* name) {
  static std::string out;
  nlohmann::json j;
  host::Host* h = host::Host::Current();
  if (!h) return "{}";
  j["scene"] = h->activeSceneName();
  j["width"] = h->screen().width;
  j["height"] = h->screen().height;
  // The first that shows, else the first at all: several panels have an "OK".
  const host::SceneObject *found = nullptr, *shown = nullptr;
  h->scene().VisitAll(true, [&](const host::SceneObject& o) {
    if (o.name != name) return true;
    if (!found) found = &o;
    if (o.activeInHierarchy()) shown = &o;
    return shown == nullptr;
  });
  if (shown) found = shown;
  j["found"] = found != nullptr;
  if (found) {
    j["active"] = found->activeInHierarchy();
    host::Vec2 at{};
    bool placed = false;
    if (auto* rect = found->GetComponent<host::UiRect>()) {
      auto c = rect->WorldCorners();
      at = ((c[0] + c[2]) * 0.5f).xy();
      placed = true;
    } else if (host::Camera* camera = host::Camera::MainOf(*h)) {
      at = camera->WorldToScreenPoint(found->transform().position()).xy();
      placed = true;
    }
    if (placed) {
      j["x"] = at.x;
      j["y"] = static_cast<float>(h->screen().height) - at.y;
    }
  }
  out = j.dump();
  return out.c_str();
}
#endif
