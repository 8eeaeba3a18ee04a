#pragma once
// The stick the dog fetches from the lake: a trigger area that follows the drifting stick (a
// position constraint does that) and invokes `OnComplete` when the dog touches it. Contacts
// with anything not tagged "player" do nothing.
#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/wired_calls.h"

namespace host {
class Collider2D;
}

namespace game {

class LakeStick : public host::Component {
  HOST_COMPONENT(LakeStick)
 public:
  // Code subscribes here (the lake's ending); designers wire calls in content under the same name.
  host::CallbackList OnComplete;
  host::WiredCalls OnCompleteCalls;

  void Describe(host::FieldVisitor& v) override { v.Field("OnComplete", OnCompleteCalls); }
  void OnTriggerBegin(host::Collider2D& other) override;
};

}  // namespace game
