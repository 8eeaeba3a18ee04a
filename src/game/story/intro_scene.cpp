#include "game/story/intro_scene.h"

#include "host/core/host.h"
#include "host/core/time.h"
#include "host/input/input.h"

namespace game {

bool AnyPressThisFrame() {
  if (host::Input::PointerPressedThisFrame()) return true;
  for (int k = 0; k < host::kKeyCount; ++k)
    if (host::Input::KeyPressed(static_cast<host::Key>(k))) return true;
  for (int b = 0; b < host::kPadButtonCount; ++b)
    if (host::Input::PadPressed(static_cast<host::PadButton>(b))) return true;
  return false;
}

// Counted from the card's first frame, as the player sees it.
void IntroScene::OnStart() { start_ = host::Time::timeSinceLevelLoad(); }

void IntroScene::OnFrame() {
  if (leaving_) return;
  double shown = host::Time::timeSinceLevelLoad() - start_;
  // A press during the least time is not kept for later: the card simply runs its course.
  bool skipped = shown >= leastSeconds && AnyPressThisFrame();
  if (shown + 1e-6 < seconds && !skipped) return;
  leaving_ = true;
  host().LoadScene("MainMenu");
}

}  // namespace game
