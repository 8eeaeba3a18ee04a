#pragma once
// The host: owns the scene, the clock, the routines and the systems, and runs the frame.
//
// One frame:
//   1. OnStart of components that have not started
//   2. zero or more physics steps from a fixed-step accumulator (at most 0.333 s per frame):
//      PlanPhysicsStep (shared by the step workers) -> OnPhysicsStep -> systems before/step/after (contacts delivered) -> routines waiting for
//      the next physics step
//   3. systems' input (pointer, keys, UI events)
//   4. OnFrame -> routines waiting for a frame or for seconds -> systems' animation pass
//      (controllers, clips and their events) -> OnLateFrame
//   5. systems' draw -> routines waiting for the end of the frame
//   6. destroys due; a pending scene load
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/core/routine_scheduler.h"
#include "host/core/scene.h"
#include "host/core/screen.h"
#include "host/core/step_workers.h"
#include "host/core/system.h"
#include "host/core/time.h"

namespace host {

// Where scenes come from: the content library implements it.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual int SceneCount() const = 0;
  virtual std::string SceneName(int buildIndex) const = 0;  // empty when out of range
  virtual int SceneIndex(const std::string& name) const = 0;  // -1 when unknown
  // Builds the scene's objects into host.scene() and brings them in; false when it failed.
  virtual bool BuildScene(Host& host, const std::string& name) = 0;
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host that runs now (the most recently made one that is still alive).
  static Host* Current();

  Scene& scene() { return *scene_; }
  Clock& clock() { return clock_; }
  // What the display draws into; set by the back end the app picks.
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  // The threads that share a physics step's planning (see Component::PlanPhysicsStep).
  StepWorkers& workers() { return workers_; }

  // Systems take part in the frame in the order they were added; the host owns them.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    Provide<T>(raw);
    return raw;
  }
  // Plain services (stores, content) that take no part in the frame; not owned.
  template <class T>
  void Provide(T* service) {
    std::size_t id = ServiceId<std::remove_cv_t<T>>();
    if (services_.size() <= id) services_.resize(id + 1, nullptr);
    services_[id] = const_cast<std::remove_cv_t<T>*>(service);
  }
  // Components ask for their services every step: an index, not a hashed type name.
  template <class T>
  T* Get() const {
    std::size_t id = ServiceId<std::remove_cv_t<T>>();
    return id < services_.size() ? static_cast<T*>(services_[id]) : nullptr;
  }

  void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
  SceneSource* sceneSource() const { return sceneSource_; }
  // Loads at the end of the current frame.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Loads at once (start-up and tests): destroys the old scene, builds the new one.
  bool LoadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const;

  void Frame(float dt);

  void RequestQuit(int code = 0) { quitCode_ = code; }
  std::optional<int> quitRequested() const { return quitCode_; }

  void NotifyBeforeDestroy(SceneObject& o);

 private:
  static std::size_t NextServiceId();
  template <class T>
  static std::size_t ServiceId() {
    static const std::size_t id = NextServiceId();
    return id;
  }
  void PhysicsStep();

  std::unique_ptr<Scene> scene_;
  Clock clock_;
  Screen screen_;
  RoutineScheduler routines_;
  StepWorkers workers_;
  std::vector<std::unique_ptr<HostSystem>> systems_;
  std::vector<void*> services_;  // by ServiceId
  SceneSource* sceneSource_ = nullptr;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  double accumulator_ = 0;
  static constexpr float kMaxFrameStep = 0.333f;  // game seconds one frame may advance
  std::optional<int> quitCode_;
  Host* previous_ = nullptr;
};

}  // namespace host
