#pragma once
// The group number of a sheep, read by missions that sort sheep.
#include "host/core/component.h"

namespace game {

class SheepGroup : public host::Component {
  HOST_COMPONENT(SheepGroup)
 public:
  int group = 1;
  void Describe(host::FieldVisitor& v) override { v.Field("group", group); }
};

}  // namespace game
