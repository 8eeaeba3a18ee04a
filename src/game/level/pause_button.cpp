#include "game/level/pause_button.h"

#include "game/level/game_manager.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/ui/button.h"

namespace game {

void PauseButton::OnStart() {
  manager_ = host().scene().FindFirst<GameManager>();
  hadManager_ = manager_ != nullptr;
  if (hadManager_) {
    if (auto* button = object().GetComponent<host::Button>()) {
      host::Host* h = &host();
      button->onClickCallbacks.Add([h] {
        if (GameManager* gm = h->scene().FindFirst<GameManager>()) gm->Pause();
      });
    }
  }
  allGraphics.clear();
  // The button's own graphic is listed first and again among its tree's graphics.
  if (auto* own = object().GetComponent<host::Graphic>()) allGraphics.push_back(own);
  for (host::Graphic* g : object().GetComponentsInChildren<host::Graphic>()) allGraphics.push_back(g);
  currentPercent = showedPercent;
}

void PauseButton::OnFrame() {
  // The level manager turns itself off when the level ends (won, or lost to a wolf).
  if (!hadManager_) return;
  GameManager* gm = manager_.get();
  if (!gm || !gm->isActiveAndEnabled()) object().SetActive(false);
}

void PauseButton::OnPhysicsStep() {
  for (auto& ref : allGraphics)
    if (host::Graphic* g = ref.get()) {
      host::Color target = g->color;
      target.a = currentPercent;
      g->color = host::Lerp(g->color, target, 0.1f);
    }
}

}  // namespace game
