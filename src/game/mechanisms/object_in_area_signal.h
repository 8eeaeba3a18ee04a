#pragma once
// On while the object named `objName` is inside this object's trigger area. Without a name it
// is never on, and says so once.
#include <string>

#include "game/mechanisms/activatable.h"

namespace host {
class Collider2D;
}

namespace game {

class ObjectInAreaSignal : public host::Component, public ISignal {
  HOST_COMPONENT(ObjectInAreaSignal)
 public:
  std::string objName;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerStay(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;
  bool CheckSignal() override { return signal; }

 private:
  bool Watched(const host::Collider2D& other) const;
  bool signal = false;
};

}  // namespace game
