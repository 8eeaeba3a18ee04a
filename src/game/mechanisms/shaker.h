#pragma once
// Bobs its object about its resting place (local), one sine wave per axis. The waves advance
// in ticks, at most one a frame and only once more than 0.02 s has gathered since the last, so
// the bobbing's speed follows the frame rate below 50 frames a second. With the defaults it
// moves only up and down on y, by 0.8 either way, a full cycle taking about 63 ticks.
#include "host/core/component.h"
#include "host/core/math.h"

namespace game {

class Shaker : public host::Component {
  HOST_COMPONENT(Shaker)
 public:
  static constexpr float kTick = 0.02f;

  float rotationSpeed = 0;  // kept for the designer; not read
  float yPhase = 0, yFrequency = 0.1f, yAmplify = 0.8f;
  float xPhase = 0, xFrequency = 0, xAmplify = 0;
  float zPhase = 0, zFrequency = 0, zAmplify = 0;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnFrame() override;

  host::Vec3 rest() const { return {coordinateX, coordinateY, coordinateZ}; }

 private:
  float angleX = 0, angleY = 0, angleZ = 0;
  float coordinateX = 0, coordinateY = 0, coordinateZ = 0;
  float t = 0;
};

}  // namespace game
