#pragma once
// Releases `count` new sheep, one every `TimeStep` seconds after `InitDelay`, at `SpawnPoint`
// (a barn door, a gap in a hedge), each turned as the spawn point is. Disabling the component
// stops the release; sheep already out stay.
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/core/template_ref.h"

namespace game {

class Sheeping : public host::Component {
  HOST_COMPONENT(Sheeping)
 public:
  host::Ref<host::SceneObject> SpawnPoint;
  host::TemplateRef Sheep;
  int count = 4;
  float TimeStep = 0.5f;
  float InitDelay = 1;
  // Heard as each sheep comes out (one of them, at random); empty for a silent release.
  std::vector<std::string> releaseBleats{"bleat_1", "bleat_2", "bleat_3"};

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;

  host::Routine SpawnSheeps();
  // Sheep released so far by this spawner.
  int released() const { return released_; }

 private:
  int released_ = 0;
};

}  // namespace game
