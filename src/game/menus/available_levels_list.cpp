/*
 * Fills the object with level buttons once, at start, by walking the progress record's levels and
 * copying the template for each one that passes the filter. Without a progress record it leaves
 * the list empty and logs nothing.
 */
#include "game/menus/available_levels_list.h"

#include <algorithm>

#include "game/data/game_progress_data.h"
#include "game/data/level_title.h"
#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace game {

void AvailableLevelsList::OnStart() {
  const std::string who = "AvailableLevelsList on '" + object().name + "': ";
  GameProgressData* progress = GameProgressData::instance.get();
  if (!progress) return;
  if (!buttonTemplate.IsSet()) {
    host::Log::Error(who + "buttonTemplate is not set");
    return;
  }
  // At least one column, because the count divides the index below.
  const int cols = std::max(1, columns);
  // Counts placed buttons, not levels, so a level that is skipped leaves no gap in the grid.
  int index = 0;
  for (const auto& ref : progress->AllLevels) {
    Level* level = ref.get();
    if (!level || !level->Available || level->IsCutScene) continue;
    host::SceneObject* copy = host::Instantiate(buttonTemplate, &transform());
    if (!copy) return;
    copy->name = "Level button " + level->currentSceneName;
    int col = index % cols, row = index / cols;
    // Centres the columns on x = 0 and lets rows run downwards. With 2 columns and cells of 380 by
    // 120, index 2 is column 0, row 1, at (-190, -120).
    if (auto* rect = copy->GetComponent<host::UiRect>())
      rect->SetAnchoredPosition({(static_cast<float>(col) - static_cast<float>(cols - 1) / 2) * cellSize.x,
                                 -static_cast<float>(row) * cellSize.y});
    if (auto* text = copy->GetComponentInChildren<host::Text>()) text->SetText(LevelTitle(host(), *level));
    auto* button = copy->GetComponent<host::Button>();
    if (!button) {
      host::Log::Error(who + "buttonTemplate has no Button");
      return;
    }
    // The callback holds the host pointer and its own copy of the scene name, so a click uses
    // neither this component nor the level.
    host::Host* h = &host();
    std::string scene = level->currentSceneName;
    button->onClickCallbacks.Add([h, scene] { h->LoadScene(scene); });
    ++index;
  }
}

}  // namespace game
