/*
 * Assembles the engine on a Host: physics, animation, audio and presentation, then optionally the
 * content watch. The host receives the systems, while the returned InstalledEngine owns the
 * animation library and the presentation. A ContentLibrary must already be provided to the host
 * for animations and watching to be set up. WatchContent takes the engine that InstallEngine
 * returned, because it needs its painter.
 */
#include "host/setup/install_engine.h"

#include "host/anim/animation_library.h"
#include "host/anim/animation_system.h"
#include "host/audio/audio_system.h"
#include "host/content/content_library.h"
#include "host/content/content_root.h"
#include "host/content/project.h"
#include "host/core/host.h"
#include "host/physics2d/physics_world.h"
#include "host/physics3d/physics3d_world.h"
#include "host/platform/mixer_device.h"
#include "host/setup/content_watch.h"
#include "host/setup/install_presentation.h"

namespace host {

InstalledEngine::InstalledEngine() = default;
InstalledEngine::~InstalledEngine() {
  presentation.reset();  // its painter goes before the pictures the library knows of
  animations.reset();
}
InstalledEngine::InstalledEngine(InstalledEngine&&) noexcept = default;
InstalledEngine& InstalledEngine::operator=(InstalledEngine&&) noexcept = default;

namespace {

// A template because the 2D and 3D settings are separate types that share these field names.
template <class Settings>
Settings LayersOf(const ProjectSettings& project) {
  Settings s;
  s.step = project.physicsStep;
  s.collides = project.collides;
  s.layerNames = project.layers;
  s.queryLayers = project.queryLayers;
  return s;
}

}  // namespace

InstalledEngine InstallEngine(Host& host, const ProjectSettings& project, const DisplayOptions& display) {
  InstalledEngine engine;
  // The clock gets the same step as both physics worlds, so one fixed tick matches one physics
  // step.
  host.clock().fixedDeltaTime = project.physicsStep;
  host.AddSystem(std::make_unique<Physics2DWorld>(LayersOf<Physics2DSettings>(project)));
  Physics3DSettings physics3D = LayersOf<Physics3DSettings>(project);
  physics3D.gravity = project.gravity3D;
  host.AddSystem(std::make_unique<Physics3DWorld>(physics3D));

  if (auto* content = host.Get<ContentLibrary>()) {
    SetContentRoot(content->root().string());
    engine.animations = std::make_unique<AnimationLibrary>(*content);
    // The host gets a plain pointer while the engine keeps ownership. Moving the engine moves the
    // unique_ptr but not the library, so the pointer stays valid after the return.
    host.Provide<AnimationLibrary>(engine.animations.get());
  }
  host.AddSystem(std::make_unique<AnimationSystem>());
  // Only a window is heard: headless and offscreen runs, and so every test, open no device.
  auto* audio = host.AddSystem(std::make_unique<AudioSystem>(host));
  if (display.mode == DisplayOptions::Mode::Window) audio->UseDevice(OpenMixerDevice());
  engine.presentation = InstallPresentation(host, display);
  return engine;
}

ContentWatch* WatchContent(Host& host, const InstalledEngine& engine) {
  auto* content = host.Get<ContentLibrary>();
  // Without a content library there is nothing to watch, and the caller gets null.
  if (!content) return nullptr;
  auto* watch = host.AddSystem(std::make_unique<ContentWatch>(host, *content));
  if (engine.presentation) watch->SetPainter(engine.presentation->painter());
  return watch;
}

}  // namespace host
