/*
 * Requests adverts from the host's advert service and acts on the outcome. ShowRewardedAd starts
 * one only if its placement is ready, and passes a callback that leads to HandleShowResult, where
 * only a finished advert changes the progress record. ShowDefaultAd passes no callback, so its
 * outcome is not followed.
 */
#include "game/menus/show_ads_for_bones.h"

#include "game/data/game_progress_data.h"
#include "game/menus/show_object.h"
#include "game/progress/load_game.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void ShowAdsForBones::Describe(host::FieldVisitor& v) {
  v.Field("AdSkipped", AdSkipped);
  v.Field("NoAdsAvailable", NoAdsAvailable);
  v.Method("ShowRewardedAd", this, &ShowAdsForBones::ShowRewardedAd);
  v.Method("ShowDefaultAd", this, &ShowAdsForBones::ShowDefaultAd);
}

void ShowAdsForBones::ShowRewardedAd() {
  host::AdvertService* adverts = host().Get<host::AdvertService>();
  // An advert that is not ready is only logged; the NoAdsAvailable message belongs to one that was
  // started and then failed.
  if (!adverts || !adverts->IsReady(kRewardedPlacement)) {
    host::Log::Info("Ads not ready for placement '" + kRewardedPlacement + "'");
    return;
  }
  // The result may come after this menu is gone (a scene load during the advert).
  host::Ref<ShowAdsForBones> self = this;
  adverts->Show(kRewardedPlacement, [self](host::AdvertResult result) {
    if (ShowAdsForBones* me = self.get()) me->HandleShowResult(result);
  });
}

void ShowAdsForBones::ShowDefaultAd() {
  host::AdvertService* adverts = host().Get<host::AdvertService>();
  if (adverts && adverts->IsReady()) adverts->Show();
  else host::Log::Info("Ads not ready for default placement");
}

void ShowAdsForBones::HandleShowResult(host::AdvertResult result) {
  switch (result) {
    case host::AdvertResult::Finished:
      host::Log::Info("The ad was successfully shown.");
      if (GameProgressData* progress = GameProgressData::instance.get()) {
        // Paid and saved in one step: 25 bones become 35 and are saved at once. Without a progress
        // record nothing is paid or saved. The menu's bones counter polls this same field, so it
        // needs no call from here.
        progress->BonesCollected += kRewardBones;
        LoadGame::SaveGameProgress();
      }
      break;
    case host::AdvertResult::Skipped:
      host::Log::Info("The ad was skipped before reaching the end.");
      ShowObject(AdSkipped, true);
      break;
    case host::AdvertResult::Failed:
      host::Log::Error("The ad failed to be shown.");
      ShowObject(NoAdsAvailable, true);
      break;
  }
}

}  // namespace game
