#pragma once
// On the dog's skin holder: when the level loads, the model of the worn skin (the object
// below, with its own animation controller, named as the skin) stays and every other skin
// model is switched off. Without a progress record the dog wears "default_skin". The holder
// itself must carry no animation controller, or it would be switched off with the skins.
#include <string>
#include <vector>

#include "host/core/component.h"

namespace game {

class SkinSelector : public host::Component {
  HOST_COMPONENT(SkinSelector)
 public:
  static inline const std::string kDefaultSkin = "default_skin";

  std::string selectedSkin;                 // run-time: the worn skin's name
  std::vector<host::Ref<host::SceneObject>> Skins;  // run-time: the models found

  void Describe(host::FieldVisitor& v) override {
    v.Field("selectedSkin", selectedSkin);
    v.Field("Skins", Skins);
  }
  void OnCreate() override;

 private:
  // The objects of the animation controllers here and below, in hierarchy order.
  std::vector<host::SceneObject*> SkinModels() const;
};

}  // namespace game
