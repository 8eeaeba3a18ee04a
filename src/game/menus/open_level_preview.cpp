/*
 * Fills the preview from one level and loads that level's scene on request. UpdateInfo keeps the
 * level in currentLevel, which is all LoadLevel goes by, and shows the preview object last, once
 * its contents are set. Each widget is tested on its own, so an unset one does not stop the
 * others.
 */
#include "game/menus/open_level_preview.h"

#include "game/progress/stars.h"

#include <cstdio>

#include "game/data/level_title.h"
#include "host/core/host.h"
#include "host/core/scene_object.h"

namespace game {

void OpenLevelPreview::Describe(host::FieldVisitor& v) {
  v.Field("LevelName", LevelName);
  v.Field("BestResult", BestResult);
  v.Field("Reward", Reward);
  v.Field("Stars", Stars);
  v.Field("LevelIcon", LevelIcon);
  v.Field("currentLevel", currentLevel);
  v.Field("PreviewObject", PreviewObject);
  v.Method("LoadLevel", this, &OpenLevelPreview::LoadLevel);
}

std::string OpenLevelPreview::FormatBestTime(float result) {
  // A bought bonus level that was never played keeps 0: no time yet.
  if (result <= 0) return "-";
  return FormatTime(result);
}

void OpenLevelPreview::UpdateInfo(Level* level) {
  // A null level leaves the earlier preview and currentLevel as they were.
  if (!level) return;
  currentLevel = level;
  if (host::Text* t = LevelName.get()) t->SetText(LevelTitle(host(), *level));
  if (host::Text* t = BestResult.get()) t->SetText(FormatBestTime(level->result));
  if (host::Text* t = Reward.get()) t->SetText(std::to_string(BonesStillToEarn(*level)));
  // A cut scene writes an empty text, which also clears the stars of the level shown before.
  if (host::Text* t = Stars.get()) t->SetText(level->IsCutScene ? std::string() : StarsLine(*level));
  if (host::Image* icon = LevelIcon.get()) icon->SetSprite(level->img_texture_preview);
  if (host::SceneObject* preview = PreviewObject.get()) preview->SetActive(true);
}

void OpenLevelPreview::LoadLevel() {
  if (Level* level = currentLevel.get()) host().LoadScene(level->currentSceneName);
}

}  // namespace game
