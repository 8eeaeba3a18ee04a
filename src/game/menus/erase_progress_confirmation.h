#pragma once
// The settings panel's "erase progress": Ask shows the confirmation window, Cancel hides it,
// Confirm runs the progress eraser (by enabling it) and reloads the menu, which then shows
// a new player's state.
#include "game/progress/remove_game_progress.h"
#include "host/core/component.h"

namespace game {

class EraseProgressConfirmation : public host::Component {
  HOST_COMPONENT(EraseProgressConfirmation)
 public:
  host::Ref<host::SceneObject> confirmWindow;
  host::Ref<RemoveGameProgress> eraser;  // disabled until the player confirms

  void Describe(host::FieldVisitor& v) override {
    v.Field("confirmWindow", confirmWindow, host::Required{});
    v.Field("eraser", eraser, host::Required{});
    v.Method("Ask", this, &EraseProgressConfirmation::Ask);
    v.Method("Cancel", this, &EraseProgressConfirmation::Cancel);
    v.Method("Confirm", this, &EraseProgressConfirmation::Confirm);
  }
  void Ask() { ShowWindow(true); }
  void Cancel() { ShowWindow(false); }
  void Confirm();

 private:
  void ShowWindow(bool show);
};

}  // namespace game
