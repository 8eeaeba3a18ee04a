#pragma once
// The dog's bark bubble: each time its object becomes active it shows a random bark, grows
// from its scale toward full size, and hides itself after `showtime` seconds.
#include <string>
#include <vector>

#include "host/core/component.h"

namespace game {

class SelectDialogue : public host::Component {
  HOST_COMPONENT(SelectDialogue)
 public:
  float showtime = 0;
  std::vector<std::string> WhatToSay{"WOOF!", "BARK!", "BOW-WOW!", "ARF!", "HOWL", "GROWL"};

  void Describe(host::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  host::Routine Grow();
  host::Routine Hide();
};

}  // namespace game
