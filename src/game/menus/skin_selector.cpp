/*
 * Finds the skin models by their animation controllers and picks one by its object's name. The
 * choice is made once, in OnCreate, from the progress record as it stands then.
 */
#include "game/menus/skin_selector.h"

#include "game/data/game_progress_data.h"
#include "host/anim/animator.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

std::vector<host::SceneObject*> SkinSelector::SkinModels() const {
  std::vector<host::SceneObject*> models;
  for (host::Animator* a : object().GetComponentsInChildren<host::Animator>()) models.push_back(&a->object());
  return models;
}

void SkinSelector::OnCreate() {
  Skins.clear();
  GameProgressData* progress = GameProgressData::instance.get();
  if (!progress) {
    host::Log::Info("Using default skin, because of exception: no progress record is loaded");
    // On this path Skins stays empty and selectedSkin is left as it was.
    for (host::SceneObject* model : SkinModels()) model->SetActive(model->name == kDefaultSkin);
    return;
  }
  selectedSkin = progress->CurrentSkin;
  // Walked from a list taken first: switching a model off takes it out of the active tree.
  for (host::SceneObject* model : SkinModels()) {
    Skins.push_back(model);
    // Every model goes off before the match is switched on, so a worn name that no model bears
    // leaves them all off.
    model->SetActive(false);
    if (model->name == selectedSkin) model->SetActive(true);
  }
}

}  // namespace game
