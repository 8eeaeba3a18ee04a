#pragma once
// The parts of a copied level button, found by position as the template promises them: its
// images in hierarchy order (0 background, 1 special badge, 2 cutscene badge, 3 lock badge,
// 4 completed badge), its first text (the label) and its own button.
#include <array>
#include <string>

#include "game/data/level.h"

namespace host {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace host

namespace game {

struct LevelButtonParts {
  std::array<host::Image*, 5> images{};
  host::Text* label = nullptr;
  host::Text* stars = nullptr;  // optional: a text named "Stars" after the label
  host::Button* button = nullptr;

  // Finds them on a copy; a template that lacks any is logged once, naming `who` and the part.
  static LevelButtonParts Of(const host::SceneObject& copy, const host::Component& owner);
  bool complete() const;
};

// The label and the badges both panels share: name, cutscene, lock; `completedBadge` also
// switches the completed badge by the level's best time.
void ShowLevel(const LevelButtonParts& parts, const Level& level, bool completedBadge);

}  // namespace game
