/*
 * Drives one scene and its systems through each frame on a single clock. Frame() advances that
 * clock first, then runs hooks, physics steps, systems and routines against it; a scene asked for
 * along the way is held as a name until the frame's last phase, where LoadSceneNow() swaps the
 * objects. A file-wide pointer names the current host, and the static Time and Screen accessors
 * read through it.
 */
#include "host/core/host.h"

#include <atomic>

#include "host/core/log.h"

namespace host {
namespace {
Host* g_current = nullptr;
}

// Scene is built first, so its constructor gets a host whose clock, routines and systems are not
// yet constructed.
Host::Host() : scene_(std::make_unique<Scene>(*this)) {
  previous_ = g_current;
  g_current = this;
}

Host::~Host() {
  // Objects leave with their hooks while the systems they talk to still exist.
  scene_->DestroyAllButSurvivors(true);
  // Default member destruction runs in reverse order of declaration and would take systems_ before
  // scene_; these explicit calls turn that round.
  scene_.reset();
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

Host* Host::Current() { return g_current; }

// Ids are shared by the whole process, so a type has the same index in every host.
std::size_t Host::NextServiceId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Host::LoadScene(const std::string& name) { pendingScene_ = name; }

void Host::LoadScene(int buildIndex) {
  std::string name = sceneSource_ ? sceneSource_->SceneName(buildIndex) : std::string();
  if (name.empty()) {
    Log::Error("No scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = name;
}

int Host::activeSceneIndex() const { return sceneSource_ ? sceneSource_->SceneIndex(activeScene_) : -1; }

bool Host::LoadSceneNow(const std::string& name) {
  if (!sceneSource_ || sceneSource_->SceneIndex(name) < 0) {
    Log::Error("No scene named '" + name + "'");
    return false;
  }
  // The name was checked above, so an unknown scene leaves the current one untouched.
  scene_->DestroyAllButSurvivors();
  activeScene_ = name;
  clock_.sceneStart = clock_.time;
  // Time left over from the old scene must not trigger a physics step in the new one.
  accumulator_ = 0;
  bool ok = sceneSource_->BuildScene(*this, name);
  for (auto& s : systems_) s->OnSceneLoaded();
  Log::Info("Loaded scene '" + name + "'");
  return ok;
}

void Host::NotifyBeforeDestroy(SceneObject& o) {
  for (auto& s : systems_) s->BeforeDestroy(o);
}

void Host::PhysicsStep() {
  float dt = clock_.fixedDeltaTime;
  clock_.inPhysicsStep = true;
  scene_->RunPhysicsStepHooks();
  // Separate loops let every system finish one phase before any system enters the next.
  for (auto& s : systems_) s->BeforePhysicsStep(dt);
  for (auto& s : systems_) s->PhysicsStep(dt);
  for (auto& s : systems_) s->AfterPhysicsStep(dt);
  ++clock_.step;
  routines_.ResumePhysicsStep(clock_.step, clock_.time, clock_.frame);
  clock_.inPhysicsStep = false;
}

void Host::Frame(float dt) {
  Host* outer = g_current;
  g_current = this;
  ++clock_.frame;
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  // With a scale of 1, a 0.5 s stall moves game time by 0.333 s, while unscaledTime takes the full
  // 0.5.
  clock_.deltaTime = std::min(dt, kMaxFrameStep) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  scene_->RunStarts();

  accumulator_ += clock_.deltaTime;
  // With a fixed step of 0.02, a 0.05 s frame runs two steps and carries 0.01 over. The 1e-9
  // accepts a sum that rounding left just short.
  while (clock_.fixedDeltaTime > 0 && accumulator_ + 1e-9 >= clock_.fixedDeltaTime) {
    accumulator_ -= clock_.fixedDeltaTime;
    PhysicsStep();
  }

  for (auto& s : systems_) s->Input();

  scene_->RunFrameHooks();
  routines_.ResumeFrame(clock_.time, clock_.frame, clock_.step);
  for (auto& s : systems_) s->Animate();
  scene_->RunLateFrameHooks();

  for (auto& s : systems_) s->Draw();
  clock_.inEndOfFrame = true;
  routines_.ResumeEndOfFrame(clock_.time, clock_.frame, clock_.step);
  clock_.inEndOfFrame = false;

  scene_->FlushDestroys(clock_.time);
  if (pendingScene_) {
    std::string name = *pendingScene_;
    // Cleared before loading, so a LoadScene() call made during the build survives until the next
    // frame ends.
    pendingScene_.reset();
    LoadSceneNow(name);
  }
  g_current = outer ? outer : this;
}

// Time reads the clock of the running host.
static Clock& CurrentClock() {
  static Clock none;
  Host* h = Host::Current();
  return h ? h->clock() : none;
}
Screen Screen::Current() {
  Host* h = Host::Current();
  return h ? h->screen() : Screen{};
}

double Time::time() { return CurrentClock().time; }
double Time::unscaledTime() { return CurrentClock().unscaledTime; }
float Time::deltaTime() {
  const Clock& c = CurrentClock();
  return c.inPhysicsStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return CurrentClock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return CurrentClock().fixedDeltaTime; }
double Time::timeSinceLevelLoad() {
  const Clock& c = CurrentClock();
  return c.time - c.sceneStart;
}
float Time::timeScale() { return CurrentClock().timeScale; }
// Negative scales become 0, which stops game time; Frame() applies the new scale when it next
// computes deltaTime.
void Time::SetTimeScale(float scale) { CurrentClock().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return CurrentClock().frame; }

}  // namespace host
