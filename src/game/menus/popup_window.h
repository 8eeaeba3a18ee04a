#pragma once
// A window or message of the menu that closes itself: `hideAfter` seconds of real time after it
// shows (0: it stays), or when its close button calls Close.
#include "host/core/component.h"

namespace game {

class PopupWindow : public host::Component {
  HOST_COMPONENT(PopupWindow)
 public:
  float hideAfter = 0;

  void Describe(host::FieldVisitor& v) override {
    v.Field("hideAfter", hideAfter);
    v.Method("Close", this, &PopupWindow::Close);
  }
  void OnEnable() override { shownFor_ = 0; }
  void OnFrame() override;
  void Close();

 private:
  float shownFor_ = 0;
};

}  // namespace game
