#pragma once
// The dog's bark: when the player takes the dog under control, and when the player starts
// steering again after the dog has stood unsteered for `quietSeconds` (real seconds, so a
// spell on the pause screen counts too). Watches the scene's dog from anywhere in the level.
#include <string>
#include <vector>

#include "host/core/component.h"

namespace game {

class GoodBoy;

class DogVoice : public host::Component {
  HOST_COMPONENT(DogVoice)
 public:
  std::vector<std::string> barks{"bark_1", "bark_2"};
  float quietSeconds = 2.5f;
  float volume = 0.8f;

  void Describe(host::FieldVisitor& v) override {
    v.Field("barks", barks);
    v.Field("quietSeconds", quietSeconds);
    v.Field("volume", volume);
    v.Method("Bark", this, &DogVoice::Bark);
  }
  void OnFrame() override;
  void Bark();

 private:
  host::Ref<GoodBoy> dog_;
  bool selected_ = false;
  bool steering_ = false;
  double quietSince_ = 0;
};

}  // namespace game
