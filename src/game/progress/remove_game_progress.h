#pragma once
// Erases all progress and settings and restores a new player's state, each time it is
// enabled; it disables itself afterwards so that a later erase can enable it again.
#include "game/data/dog_skin.h"
#include "game/data/game_progress_data.h"
#include "game/data/level.h"
#include "host/core/component.h"

namespace game {

class RemoveGameProgress : public host::Component {
  HOST_COMPONENT(RemoveGameProgress)

  host::Ref<GameProgressData> progressData;
  host::Ref<Level> FirstLevel;     // the level a new player can play
  host::Ref<DogSkin> DefaultSkin;  // the skin a new player owns and wears

  void Describe(host::FieldVisitor& v) override {
    v.Field("progressData", progressData, host::Required{});
    v.Field("FirstLevel", FirstLevel, host::Required{});
    v.Field("DefaultSkin", DefaultSkin, host::Required{});
  }

  void OnEnable() override;
};

}  // namespace game
