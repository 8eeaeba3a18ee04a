#pragma once
// Writes the current (or the next) level's name into the UI text on its object.
#include "host/core/component.h"

namespace game {

class DisplayCurrentLevelName : public host::Component {
  HOST_COMPONENT(DisplayCurrentLevelName)
 public:
  bool displayNextLevel = false;
  void Describe(host::FieldVisitor& v) override { v.Field("displayNextLevel", displayNextLevel); }
  void OnStart() override;
};

}  // namespace game
