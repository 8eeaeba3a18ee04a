// A thrown thing's shadow stays flat on the grass, slips aside and fades the higher it flies.
#include <gtest/gtest.h>

#include "game/level/ground_shadow.h"
#include "game/support/field.h"
#include "host/render/sprite_renderer.h"

namespace game::test {
namespace {

TEST(GroundShadowTest, TheShadowLiesOnTheGroundUnderItsParentAndFadesWithHeight) {
  Field field;
  auto* bone = field.Make("Bone", {2, 3});
  auto* shadow = field.Make("Shadow");
  shadow->transform().SetParent(&bone->transform(), false);
  auto* sprite = shadow->AddComponent<host::SpriteRenderer>();
  sprite->color.a = 0.8f;
  auto* look = shadow->AddComponent<GroundShadow>();
  field.Step();
  float lastAlpha = 1, lastSize = 10;
  for (float height : {0.0f, 0.5f, 1.5f, 3.0f}) {
    SCOPED_TRACE(height);
    // Tumbling: one end tipped 50 degrees up, turned 30 about the vertical.
    bone->transform().SetPosition({2, 3, -height});
    bone->transform().SetEulerAngles({0, 50, 30});
    field.Step();
    host::Vec3 at = shadow->transform().position();
    EXPECT_NEAR(at.z, 0, 1e-5);
    EXPECT_NEAR(at.x, 2 + look->slant.x * height, 1e-4);
    EXPECT_NEAR(at.y, 3 + look->slant.y * height, 1e-4);
    // Flat on the ground, along the bone's long axis as seen from above.
    EXPECT_NEAR(shadow->transform().up().z, 0, 1e-4);
    EXPECT_NEAR(shadow->transform().forward().z, 1, 1e-4);
    host::Vec3 along = shadow->transform().right();
    host::Vec3 boneAlong = bone->transform().right();
    EXPECT_NEAR(along.x * boneAlong.y - along.y * boneAlong.x, 0, 1e-4);
    float size = shadow->transform().lossyScale().y;
    if (height == 0) {
      EXPECT_NEAR(sprite->color.a, 0.8f, 1e-5);
    } else {
      EXPECT_LT(sprite->color.a, lastAlpha);
      EXPECT_LT(size, lastSize);
    }
    lastAlpha = sprite->color.a;
    lastSize = size;
  }
}

}  // namespace
}  // namespace game::test
