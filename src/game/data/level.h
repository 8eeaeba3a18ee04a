#pragma once
// One level, story cutscene or bonus level. Shared by the chapters, the progress record and
// the level scene that plays it: a change made through any of them is seen by all.
#include <array>
#include <string>
#include <vector>

#include "host/core/asset.h"

namespace game {

class Level : public host::Asset {
  HOST_ASSET(Level)

  // What a win's stars are measured by: the time taken (at most starTargets[i] seconds for
  // i + 1 stars), the wolves the dog turned away (at least starTargets[i]), or, for a story
  // scene, having seen it (all three).
  enum class StarsBy { Time, WolvesTurned, Seen };
  static constexpr std::array<const char*, 3> kStarsBy = {"Time", "WolvesTurned", "Seen"};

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
  StarsBy starsBy = StarsBy::Time;
  std::vector<float> starTargets;   // one, two and three stars; none: every win earns all three
  int stars = 0;                    // the best a win has earned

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
    v.Field("starsBy", starsBy, kStarsBy);
    v.Field("starTargets", starTargets, host::Min{0});
    v.Field("stars", stars, host::Min{0});
  }
};

}  // namespace game
