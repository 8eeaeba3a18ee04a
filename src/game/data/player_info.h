#pragma once
// A dog profile: authored data that no behaviour reads yet.
#include <string>

#include "host/core/asset.h"
#include "host/core/template_ref.h"

namespace game {

class PlayerInfo : public host::Asset {
  HOST_ASSET(PlayerInfo)

  std::string DogName;
  float maxSpeed = 0;
  float scareRadius = 0;
  host::TemplateRef Skin;
  int BonesCollected = 0;

  void Describe(host::FieldVisitor& v) override {
    v.Field("DogName", DogName);
    v.Field("maxSpeed", maxSpeed);
    v.Field("scareRadius", scareRadius);
    v.Field("Skin", Skin);
    v.Field("BonesCollected", BonesCollected);
  }
};

}  // namespace game
