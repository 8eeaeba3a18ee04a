#include "game/progress/load_game.h"

#include <algorithm>

#include "game/progress/save_pass_phrase.h"
#include "game/progress/save_record.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/services/save_file_store.h"

namespace game {
namespace {

template <class Record, class Value>
void CopyIfRead(const SavedProgress& saved, const Record& from, Record& to, const char* field,
                Value Record::*member) {
  if (saved.Has(&from, field)) to.*member = from.*member;
}

// Matched by position only: entries beyond either list, and missing entries, are left alone.
template <class Record, class Copy>
void CopyByPosition(const std::vector<host::Ref<Record>>& saved, std::vector<host::Ref<Record>>& live,
                    Copy copy) {
  std::size_t n = std::min(saved.size(), live.size());
  for (std::size_t i = 0; i < n; ++i)
    if (saved[i] && live[i]) copy(*saved[i], *live[i]);
}

void CopyRestoredValues(const SavedProgress& s, GameProgressData& live) {
  const GameProgressData& saved = *s.record;
  CopyIfRead(s, saved, live, "currentLevel", &GameProgressData::currentLevel);
  CopyIfRead(s, saved, live, "CurrentSkin", &GameProgressData::CurrentSkin);
  CopyByPosition(saved.DogSkins, live.DogSkins, [&](const DogSkin& from, DogSkin& to) {
    CopyIfRead(s, from, to, "available", &DogSkin::available);
  });
  CopyIfRead(s, saved, live, "BonesCollected", &GameProgressData::BonesCollected);
  CopyByPosition(saved.AllLevels, live.AllLevels, [&](const Level& from, Level& to) {
    CopyIfRead(s, from, to, "Available", &Level::Available);
    CopyIfRead(s, from, to, "result", &Level::result);
    CopyIfRead(s, from, to, "stars", &Level::stars);
  });
}

// Longer names than any scene or skin has are refused before they are kept and written back.
constexpr std::size_t kMaxNameBytes = 256;

std::string Shown(const std::string& value) {
  return value.size() <= 40 ? "\"" + value + "\"" : "\"" + value.substr(0, 40) + "...\"";
}

bool OwnedSkin(const GameProgressData& progress, const std::string& name) {
  return std::any_of(progress.DogSkins.begin(), progress.DogSkins.end(),
                     [&](const host::Ref<DogSkin>& s) { return s && s->SkinName == name && s->available; });
}

// Puts back, with one line each, restored values the game cannot use: a place to continue
// that is no scene, a skin the player does not own, a negative bone count, a name too long to
// be one. Returns how many it put back.
struct Fallbacks {
  std::string currentLevel, CurrentSkin;
};

int FixRestoredValues(GameProgressData& live, const Fallbacks& authored, const host::SceneSource* scenes,
                      const std::string& file) {
  int fixed = 0;
  auto fix = [&](const char* field, const std::string& why, const std::string& fallback) {
    host::Log::Error(file + ": /" + field + ": " + why + "; " + fallback + " is used instead");
    ++fixed;
  };
  if (live.currentLevel.size() > kMaxNameBytes) {
    fix("currentLevel", "is " + std::to_string(live.currentLevel.size()) + " bytes long, over the limit of " +
                            std::to_string(kMaxNameBytes), "the first level " + Shown(authored.currentLevel));
    live.currentLevel = authored.currentLevel;
  } else if (scenes && live.currentLevel != authored.currentLevel && scenes->SceneIndex(live.currentLevel) < 0) {
    fix("currentLevel", Shown(live.currentLevel) + " names no scene of the game",
        "the first level " + Shown(authored.currentLevel));
    live.currentLevel = authored.currentLevel;
  }
  if (live.CurrentSkin.size() > kMaxNameBytes) {
    fix("CurrentSkin", "is " + std::to_string(live.CurrentSkin.size()) + " bytes long, over the limit of " +
                           std::to_string(kMaxNameBytes), "the default skin " + Shown(authored.CurrentSkin));
    live.CurrentSkin = authored.CurrentSkin;
  } else if (live.CurrentSkin != authored.CurrentSkin && !OwnedSkin(live, live.CurrentSkin)) {
    fix("CurrentSkin", Shown(live.CurrentSkin) + " is no skin the player owns",
        "the default skin " + Shown(authored.CurrentSkin));
    live.CurrentSkin = authored.CurrentSkin;
  }
  if (live.BonesCollected < 0) {
    fix("BonesCollected", std::to_string(live.BonesCollected) + " is below 0", "0");
    live.BonesCollected = 0;
  }
  return fixed;
}

}  // namespace

void LoadGame::OnStart() {
  host().scene().KeepAcrossLoads(object());
  LoadProgress();
}

void LoadGame::LoadProgress() {
  GameProgressData* live = gameProgress.get();
  if (!live) {
    Problem("gameProgress is not set; no progress loaded");
    return;
  }
  auto* store = host().Get<host::SaveFileStore>();
  if (!store) {
    host::Log::Error("LoadGame: no save-file store; the authored progress stands");
  } else if (auto file = store->Load(gameProgressIdentifierKey)) {
    // A damaged file was moved aside and logged by the store: the live record is the fallback.
    SavedProgress saved = ReadSaveRecord(*file, gameProgressIdentifierKey);
    const Fallbacks authored{live->currentLevel, live->CurrentSkin};
    CopyRestoredValues(saved, *live);
    const int fixed = FixRestoredValues(*live, authored, host().sceneSource(), gameProgressIdentifierKey);
    // Read in part: the next save would write over what was not understood.
    if (saved.problems > 0 || fixed > 0) store->KeepCopy(gameProgressIdentifierKey);
  }
  GameProgressData::instance = live;
}

void LoadGame::SaveGameProgress() {
  GameProgressData* record = GameProgressData::instance.get();
  if (!record) {
    host::Log::Error("LoadGame: no progress record in use; nothing saved");
    return;
  }
  host::Host* h = host::Host::Current();
  if (h && h->scene().tearingDown()) {
    // Nothing changes progress on the way out of a scene, and there is no save on exit.
    host::Log::Error("LoadGame: not saved while the scene is torn down");
    return;
  }
  auto* store = h ? h->Get<host::SaveFileStore>() : nullptr;
  if (!store) {
    host::Log::Error("LoadGame: no save-file store; progress not saved");
    return;
  }
  store->Save(gameProgressIdentifierKey, WriteSaveRecord(*record), SavePassPhrase());
}

}  // namespace game
