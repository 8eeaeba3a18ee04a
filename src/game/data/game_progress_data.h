#pragma once
// The player's progress: every level and skin, the bones and the place to continue from.
// The positions in AllLevels and DogSkins are the keys by which saved values are restored,
// so their order is part of the save format.
#include <string>
#include <vector>

#include "game/data/dog_skin.h"
#include "game/data/level.h"
#include "host/core/asset.h"

namespace game {

class GameProgressData : public host::Asset {
  HOST_ASSET(GameProgressData)

  // The record in use for the whole run; none until a record registers itself or the
  // progress loader sets it. A destroyed record reads as none.
  static host::Ref<GameProgressData> instance;

  std::vector<host::Ref<Level>> AllLevels;
  int BonesCollected = 0;
  std::string currentLevel;
  std::string CurrentSkin = "default_skin";
  std::vector<host::Ref<DogSkin>> DogSkins;

  void Describe(host::FieldVisitor& v) override {
    v.Field("AllLevels", AllLevels);
    v.Field("BonesCollected", BonesCollected);
    v.Field("currentLevel", currentLevel, host::SceneName{});
    v.Field("CurrentSkin", CurrentSkin);
    v.Field("DogSkins", DogSkins);
  }

  // Loading an asset is its "enabled" moment.
  void OnLoaded() override { InitSelf(); }

  // Registers this record as `instance` unless a live one is registered already.
  void InitSelf() {
    if (!instance) instance = this;
  }
};

}  // namespace game
