#pragma once
// Plays the win jingle when the level manager runs its win.
#include <string>

#include "host/core/callback_list.h"
#include "host/core/component.h"

namespace game {

class GameManager;

class WinJingle : public host::Component {
  HOST_COMPONENT(WinJingle)
 public:
  std::string sound = "win";
  float volume = 0.8f;

  void Describe(host::FieldVisitor& v) override {
    v.Field("sound", sound);
    v.Field("volume", volume);
  }
  void OnStart() override;
  void OnDestroy() override;

 private:
  host::Ref<GameManager> manager_;
  host::CallbackList::Handle subscription_ = 0;
};

}  // namespace game
