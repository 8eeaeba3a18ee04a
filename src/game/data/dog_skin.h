#pragma once
// One wearable skin of the dog; SkinName matches the skin model object under the dog.
#include <string>

#include "host/core/asset.h"

namespace game {

class DogSkin : public host::Asset {
  HOST_ASSET(DogSkin)

  std::string SkinName;
  bool available = false;  // owned by the player
  int price = 0;

  void Describe(host::FieldVisitor& v) override {
    v.Field("SkinName", SkinName);
    v.Field("available", available);
    v.Field("price", price);
  }
};

}  // namespace game
