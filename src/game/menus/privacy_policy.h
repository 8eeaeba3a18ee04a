#pragma once
// The privacy notice, shown once: the first time the menu opens, a blocker covers the menu at
// once and the notice window follows 2 s later; from then on the stored "privacykey" says it
// was shown. The window's own button closes window and blocker (Close).
#include <string>

#include "host/core/component.h"

namespace game {

class PrivacyPolicy : public host::Component {
  HOST_COMPONENT(PrivacyPolicy)
 public:
  host::Ref<host::SceneObject> Window;
  host::Ref<host::SceneObject> InputBlocker;
  std::string privacykey = "privacykey";

  void Describe(host::FieldVisitor& v) override {
    v.Field("Window", Window, host::Required{});
    v.Field("InputBlocker", InputBlocker, host::Required{});
    v.Method("Close", this, &PrivacyPolicy::Close);
  }
  void OnStart() override;
  void Close();

 private:
  host::Routine ShowPrivacyPolicy();
};

}  // namespace game
