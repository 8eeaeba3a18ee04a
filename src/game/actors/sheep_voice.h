#pragma once
// A sheep's bleats: now and then while it grazes, and more often while it runs from the dog
// (faster than `fleeSpeed`). The sound is one of `bleats`, at random; all sheep share one
// group, so a flock bleats one voice at a time rather than in a din. Game time: a paused
// field is quiet.
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {
class Body2D;
}

namespace game {

class SheepVoice : public host::Component {
  HOST_COMPONENT(SheepVoice)
 public:
  std::vector<std::string> bleats{"bleat_1", "bleat_2", "bleat_3"};
  host::Vec2 calmSeconds{8, 22};  // the wait between bleats while calm, at random in this range
  host::Vec2 fleeSeconds{1.5f, 4};
  float fleeSpeed = 1.6f;
  float volume = 0.5f;

  void Describe(host::FieldVisitor& v) override {
    v.Field("bleats", bleats);
    v.Field("calmSeconds", calmSeconds);
    v.Field("fleeSeconds", fleeSeconds);
    v.Field("fleeSpeed", fleeSpeed);
    v.Field("volume", volume);
  }
  void OnStart() override;
  void OnFrame() override;

 private:
  float Wait(host::Vec2 range) const;
  host::Ref<host::Body2D> body_;
  float wait_ = 0;
  bool fleeing_ = false;
};

}  // namespace game
