#pragma once
// The corrals' sounds: a rising chime each time a corral counts a sheep in, a falling one when
// a sheep slips back out, for every corral of the level (the player's eye cannot be on the
// pen all the time).
#include <string>
#include <vector>

#include "host/core/component.h"

namespace game {

class SheepsInsideCorral;

class CorralVoice : public host::Component {
  HOST_COMPONENT(CorralVoice)
 public:
  std::string countedIn = "pen_in";
  std::string leftPen = "pen_out";
  float volume = 0.7f;

  void Describe(host::FieldVisitor& v) override {
    v.Field("countedIn", countedIn);
    v.Field("leftPen", leftPen);
    v.Field("volume", volume);
  }
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Watched {
    host::Ref<SheepsInsideCorral> corral;
    int count;
  };
  std::vector<Watched> corrals_;
};

}  // namespace game
