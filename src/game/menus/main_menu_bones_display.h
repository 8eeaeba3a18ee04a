#pragma once
// The menu's bones counter: the player's bones, refreshed every 0.3 s, so purchases and
// rewards made in the panels show at once.
#include "host/core/component.h"
#include "host/ui/text.h"

namespace game {

class MainMenuBonesDisplay : public host::Component {
  HOST_COMPONENT(MainMenuBonesDisplay)
 public:
  host::Ref<host::Text> bones;

  void Describe(host::FieldVisitor& v) override { v.Field("bones", bones); }
  void OnStart() override { StartRoutine(UpdateBonesCounter()); }

 private:
  host::Routine UpdateBonesCounter();
};

}  // namespace game
