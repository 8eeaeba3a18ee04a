#pragma once
// The levels of one page of the level selection, in the order they are shown.
#include <vector>

#include "game/data/level.h"
#include "host/core/asset.h"

namespace game {

class Chapter : public host::Asset {
  HOST_ASSET(Chapter)

  std::vector<host::Ref<Level>> ChapterLevels;

  void Describe(host::FieldVisitor& v) override { v.Field("ChapterLevels", ChapterLevels); }
};

}  // namespace game
