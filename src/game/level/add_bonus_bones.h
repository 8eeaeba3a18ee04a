#pragma once
// Adds bones to the current level's reward before the first frame.
#include "host/core/component.h"

namespace game {

class AddBonusBones : public host::Component {
  HOST_COMPONENT(AddBonusBones)
 public:
  int BonusBonesForLevel = 2;
  void Describe(host::FieldVisitor& v) override { v.Field("BonusBonesForLevel", BonusBonesForLevel, host::Min{0}); }
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
};

}  // namespace game
