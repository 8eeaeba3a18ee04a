/*
 * Collects the images, texts and button of a copied template and shows a level's state on them. Of
 * gathers the parts and reports gaps, complete tells whether the required ones are there, and
 * ShowLevel writes to those without null checks, so callers must test complete first.
 */
#include "game/menus/level_button.h"

#include "game/progress/stars.h"

#include <algorithm>

#include "game/data/level_title.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace game {

LevelButtonParts LevelButtonParts::Of(const host::SceneObject& copy, const host::Component& owner) {
  LevelButtonParts parts;
  std::vector<host::Image*> images = copy.GetComponentsInChildren<host::Image>(true);
  // Copies at most five; with three images found, slots 3 and 4 stay null and complete returns
  // false.
  std::copy_n(images.begin(), std::min(images.size(), parts.images.size()), parts.images.begin());
  parts.label = copy.GetComponentInChildren<host::Text>(true);
  parts.button = copy.GetComponent<host::Button>();
  // If several texts carry the name, the last one wins.
  for (host::Text* t : copy.GetComponentsInChildren<host::Text>(true))
    if (t->object().name == "Stars") parts.stars = t;
  if (images.size() < parts.images.size())
    owner.Problem("LevelButton has " + std::to_string(images.size()) + " images, needs 5 (background and four badges)");
  if (!parts.label) owner.Problem("LevelButton has no Text for the level's name");
  if (!parts.button) owner.Problem("LevelButton has no Button on its own object");
  return parts;
}

bool LevelButtonParts::complete() const {
  return label && button && std::all_of(images.begin(), images.end(), [](host::Image* i) { return i != nullptr; });
}

void ShowLevel(const LevelButtonParts& parts, const Level& level, bool completedBadge) {
  parts.label->SetText(LevelTitle(parts.label->host(), level));
  parts.images[2]->SetEnabled(level.IsCutScene);
  parts.images[3]->SetEnabled(!level.Available);
  // When completedBadge is false the badge is left as it was, not switched off.
  if (completedBadge) parts.images[4]->SetEnabled(level.result > 0);
  if (parts.stars) parts.stars->SetText(completedBadge && !level.IsCutScene ? StarsLine(level) : std::string());
}

}  // namespace game
