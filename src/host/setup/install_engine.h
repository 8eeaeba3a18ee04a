#pragma once
// Wires the engine into a host, the one way the game, the tests, the benchmarks and the editor
// all do it: the fixed step, the 2D and 3D physics worlds from the project's layers, step and
// gravity, animation, sound (a device only for a window), and the display back end with input,
// the UI and drawing (see InstallPresentation). The game's own pieces (its types, its player
// files, its adverts) are the caller's. A ContentLibrary provided to the host beforehand is
// where animation controllers and the content folder are read from.
#include <memory>

#include "host/render/presentation.h"

namespace host {

class AnimationLibrary;
class ContentWatch;
class Host;
struct ProjectSettings;

// What the host borrows from the engine's wiring. Destroy it before the host.
struct InstalledEngine {
  InstalledEngine();
  ~InstalledEngine();
  InstalledEngine(InstalledEngine&&) noexcept;
  InstalledEngine& operator=(InstalledEngine&&) noexcept;

  std::unique_ptr<AnimationLibrary> animations;  // none without a ContentLibrary
  std::unique_ptr<Presentation> presentation;     // none when the back end could not start
};

InstalledEngine InstallEngine(Host& host, const ProjectSettings& project, const DisplayOptions& display);

// Live reload of the running scene's content files (needs the host's ContentLibrary).
ContentWatch* WatchContent(Host& host, const InstalledEngine& engine);

}  // namespace host
