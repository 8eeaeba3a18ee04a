#pragma once
// Attract mode: after `idleSeconds` without input on the main menu, a level plays itself
// under the autopilot (its arrow keys). Any press of the player's (the pointer, a key the
// autopilot is not holding, a gamepad button) returns to the menu at once, as does the end of
// the level. Nothing is saved from it: saving is held while it plays, and the progress it
// changed is put back as it was.
#include <string>

#include <nlohmann/json.hpp>

#include "host/core/component.h"
#include "host/core/content_rules.h"
#include "host/core/system.h"

namespace game {

class AutopilotSystem;

class AttractMode : public host::Component {
  HOST_COMPONENT(AttractMode)
 public:
  float idleSeconds = 30;
  std::string demoScene = "Level1";

  void Describe(host::FieldVisitor& v) override {
    v.Field("idleSeconds", idleSeconds, host::Min{1});
    v.Field("demoScene", demoScene, host::SceneName{});
  }
  void OnFrame() override;

 private:
  float idle_ = 0;
};

// Runs the demo across the scene loads it makes; one per host, made by the first demo.
class AttractSystem final : public host::HostSystem {
 public:
  explicit AttractSystem(host::Host& host);
  void Begin(const std::string& scene);
  bool playing() const { return playing_; }
  void Input() override;

 private:
  void End();
  host::Host& host_;
  AutopilotSystem* pilot_ = nullptr;
  nlohmann::ordered_json before_;
  std::string menu_;
  bool playing_ = false;
  double over_ = -1;  // when the demo level ended, or -1
};

}  // namespace game
