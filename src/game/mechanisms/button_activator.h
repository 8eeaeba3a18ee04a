#pragma once
// A button on the ground: a contact with something tagged "button" (a crate, a gate leaf)
// presses it. Any contact at all, pressing or not, makes it unpressable for `cooldown` seconds.
#include "game/mechanisms/activators.h"

namespace host {
class Collider2D;
}

namespace game {

class ButtonActivator : public Activators {
  HOST_COMPONENT(ButtonActivator)
 public:
  float cooldown = 1;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  host::Routine CooldownButton();

 private:
  host::Ref<host::Collider2D> mycollider;
};

}  // namespace game
