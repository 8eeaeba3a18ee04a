#pragma once
// One level, story cutscene or bonus level. Shared by the chapters, the progress record and
// the level scene that plays it: a change made through any of them is seen by all.
#include <string>

#include "host/core/asset.h"

namespace game {

class Level : public host::Asset {
  HOST_ASSET(Level)

  std::string currentSceneName;
  host::Ref<Level> NextLevel;       // none for a level without successor
  std::string icon;                 // picture path; no behaviour reads it
  int rewardAmount = 0;
  std::string LevelName;
  bool IsCutScene = false;
  bool IsSpecial = false;
  int price = 0;
  std::string Title;
  std::string img_texture_preview;  // picture path
  float result = 0;                 // best time; negative: never completed; 0: special, keeps no time
  bool Available = false;

  void Describe(host::FieldVisitor& v) override {
    v.Field("currentSceneName", currentSceneName, host::SceneName{});
    v.Field("NextLevel", NextLevel);
    v.Field("icon", icon, host::ArtPath{});
    v.Field("rewardAmount", rewardAmount, host::Min{0});
    v.Field("LevelName", LevelName);
    v.Field("IsCutScene", IsCutScene);
    v.Field("IsSpecial", IsSpecial);
    v.Field("price", price, host::Min{0});
    v.Field("Title", Title);
    v.Field("img_texture_preview", img_texture_preview, host::ArtPath{});
    v.Field("result", result);
    v.Field("Available", Available);
  }
};

}  // namespace game
