/*
 * UpdateInfo fills the preview from a level and remembers it in currentLevel, from which LoadLevel
 * later takes the scene to load. A text or picture that is not set is skipped, and the others are
 * still filled.
 */
#include "game/menus/open_level_preview.h"

#include <cstdio>

#include "host/core/host.h"
#include "host/core/scene_object.h"

namespace game {

void OpenLevelPreview::Describe(host::FieldVisitor& v) {
  v.Field("LevelName", LevelName);
  v.Field("BestResult", BestResult);
  v.Field("Reward", Reward);
  v.Field("LevelIcon", LevelIcon);
  v.Field("currentLevel", currentLevel);
  v.Field("PreviewObject", PreviewObject);
  v.Method("LoadLevel", this, &OpenLevelPreview::LoadLevel);
}

std::string OpenLevelPreview::FormatBestTime(float result) {
  if (result < 0) return "-";
  char text[32];
  // Trailing zeros are dropped and long fractions rounded: 83.5 gives "83.5", 12.345678 gives
  // "12.34568".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(result));
  return text;
}

void OpenLevelPreview::UpdateInfo(Level* level) {
  // A null level changes nothing, so the level shown before stays the one LoadLevel starts.
  if (!level) return;
  currentLevel = level;
  if (host::Text* t = LevelName.get()) t->SetText(level->LevelName);
  if (host::Text* t = BestResult.get()) t->SetText(FormatBestTime(level->result));
  if (host::Text* t = Reward.get()) t->SetText(std::to_string(level->rewardAmount));
  if (host::Image* icon = LevelIcon.get()) icon->SetSprite(level->img_texture_preview);
  if (host::SceneObject* preview = PreviewObject.get()) preview->SetActive(true);
}

void OpenLevelPreview::LoadLevel() {
  if (Level* level = currentLevel.get()) host().LoadScene(level->currentSceneName);
}

}  // namespace game
