#pragma once
// The shop's skin panel: the selected skin's state (owned, or locked with its price) and the
// action button, which equips an owned skin or buys (and wears) one the player can pay for.
#include <string>

#include "game/data/dog_skin.h"
#include "host/core/component.h"
#include "host/ui/text.h"

namespace game {

class BuySkins : public host::Component {
  HOST_COMPONENT(BuySkins)
 public:
  host::Ref<host::SceneObject> EquipText;
  host::Ref<host::SceneObject> BuyText;
  host::Ref<host::SceneObject> LockedIcon;
  host::Ref<host::SceneObject> PriceObject;
  host::Ref<host::Text> PriceText;
  host::Ref<DogSkin> SelectedDogSkin;  // run-time: none until the first selection
  host::Ref<host::SceneObject> NotEnoughBones;

  void Describe(host::FieldVisitor& v) override;
  // The panel opens on the worn skin, so the action button always has a skin to act on.
  void OnStart() override;

  void SelectSkin(const std::string& skin_name);
  void UnlockSkin();

 private:
  void Refresh();
};

}  // namespace game
