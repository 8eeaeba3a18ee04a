/*
 * Listens for the stick's OnComplete and answers with a routine that waits and then activates
 * `FadeOutObject`. The stick invokes it at the hand-over, before the last throw starts, so
 * `SecondsWait` has to cover the farmer's throw and the flight as well as the pause after them.
 */
#include "game/story/park_scene_win.h"

#include "host/core/log.h"

namespace game {

void ParkSceneWin::Describe(host::FieldVisitor& v) {
  v.Field("FadeOutObject", FadeOutObject, host::Required{});
  v.Field("ps", ps, host::Required{});
  v.Field("SecondsWait", SecondsWait);
  v.Method("FadeOutEvent", this, &ParkSceneWin::FadeOutEvent);
}

void ParkSceneWin::OnStart() {
  ParkStick* stick = ps.get();
  if (!stick) {
    Problem("ps is not set; the scene never fades out");
    return;
  }
  // The stick may outlive this component: the callback holds it weakly.
  host::Ref<ParkSceneWin> self = this;
  stick->OnComplete.Add([self] {
    if (ParkSceneWin* win = self.get()) win->FadeOutEvent();
  });
}

void ParkSceneWin::FadeOutEvent() { StartRoutine(FadeOut()); }

host::Routine ParkSceneWin::FadeOut() {
  co_await host::Wait(SecondsWait);
  if (host::SceneObject* fade = FadeOutObject.get()) fade->SetActive(true);
  else Problem("FadeOutObject is not set; the scene does not end");
}

}  // namespace game
