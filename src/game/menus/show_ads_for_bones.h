#pragma once
// Adverts from the menu: a rewarded advert watched to the end pays 10 bones and saves; a
// skipped or failed one only shows its message. The default placement pays nothing.
#include <string>

#include "host/core/component.h"
#include "host/services/advert_service.h"

namespace game {

class ShowAdsForBones : public host::Component {
  HOST_COMPONENT(ShowAdsForBones)
 public:
  static inline const std::string kRewardedPlacement = "rewardedVideo";
  static constexpr int kRewardBones = 10;

  host::Ref<host::SceneObject> AdSkipped;
  host::Ref<host::SceneObject> NoAdsAvailable;

  void Describe(host::FieldVisitor& v) override;

  void ShowRewardedAd();
  void ShowDefaultAd();
  void HandleShowResult(host::AdvertResult result);
};

}  // namespace game
