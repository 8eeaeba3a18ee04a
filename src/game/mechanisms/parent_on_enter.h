#pragma once
// On a trigger area that is a child of a platform: sheep and the dog whose bodies stand in the
// area ride with the platform (they become its children, keeping their place in the world) and
// are set down at the top level of the scene when they leave. Trigger colliders are ignored.
#include "host/core/component.h"

namespace host {
class Collider2D;
}

namespace game {

class ParentOnEnter : public host::Component {
  HOST_COMPONENT(ParentOnEnter)
 public:
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;
};

}  // namespace game
