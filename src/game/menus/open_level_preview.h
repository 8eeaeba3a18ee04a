#pragma once
// The level preview of the level panel: the tapped level's name, best time, reward and
// picture, and a play button that loads it.
#include <string>

#include "game/data/level.h"
#include "host/core/component.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace game {

class OpenLevelPreview : public host::Component {
  HOST_COMPONENT(OpenLevelPreview)
 public:
  host::Ref<host::Text> LevelName;
  host::Ref<host::Text> BestResult;
  host::Ref<host::Text> Reward;     // the bones still to earn
  host::Ref<host::Text> Stars;      // optional
  host::Ref<host::Image> LevelIcon;  // optional
  host::Ref<Level> currentLevel;     // run-time: the level last shown
  host::Ref<host::SceneObject> PreviewObject;

  void Describe(host::FieldVisitor& v) override;

  void UpdateInfo(Level* level);
  // Loads the level last shown; nothing before one was shown.
  void LoadLevel();

  // "-" for a level never completed, else the seconds with up to 7 significant digits.
  static std::string FormatBestTime(float result);
};

}  // namespace game
