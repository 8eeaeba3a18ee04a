#pragma once
// Game time. Game time stops while the time scale is 0 (pause); unscaled time never does.
#include <cstdint>

namespace host {

struct Clock {
  double time = 0;            // scaled game seconds since start
  double unscaledTime = 0;
  double sceneStart = 0;      // `time` when the active scene loaded
  float deltaTime = 0;        // scaled length of this frame
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  std::uint64_t frame = 0;
  std::uint64_t step = 0;
  bool inPhysicsStep = false;
  bool inEndOfFrame = false;
};

class Time {
 public:
  static double time();
  static double unscaledTime();
  // Frame length; inside a physics step, the step length.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double timeSinceLevelLoad();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
};

}  // namespace host
