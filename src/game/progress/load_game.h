#pragma once
// Loads the saved progress onto the live progress record when the game starts, keeps its
// object (and so every level and skin record) alive for the whole run, and offers the one
// save operation that every change to progress goes through.
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/game_progress_data.h"
#include "host/core/component.h"

namespace game {

class LoadGame : public host::Component {
  HOST_COMPONENT(LoadGame)

  static inline const std::string gameProgressIdentifierKey = "gameProgress";

  host::Ref<GameProgressData> gameProgress;

  void Describe(host::FieldVisitor& v) override { v.Field("gameProgress", gameProgress, host::Required{}); }

  void OnStart() override;

  // Copies the saved currentLevel, CurrentSkin, BonesCollected and, by position, each level's
  // Available and result and each skin's available onto gameProgress, then makes
  // gameProgress the record in use. Without a readable file the authored values stand.
  void LoadProgress();

  // Saves GameProgressData::instance under gameProgressIdentifierKey; nothing while saving is
  // held (a demo plays).
  static void SaveGameProgress();

  // Holds saving off, or lets it go on again.
  static void HoldSaving(bool held) { savingHeld_ = held; }
  // The player's progress as it is now, and the same put back: a demo's changes undone.
  static nlohmann::ordered_json Snapshot();
  static void Restore(const nlohmann::ordered_json& snapshot);

 private:
  static inline bool savingHeld_ = false;
};

}  // namespace game
