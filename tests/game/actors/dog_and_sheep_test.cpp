#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/animated_look.h"
#include "game/support/field.h"
#include "host/anim/animator.h"
#include "host/render/sprite_renderer.h"

namespace game::test {
namespace {

// The level manager on the camera selects the dog before the first frame; whichever of the two
// a scene lists first, the dog ends up selected in joystick mode with its joystick showing.
TEST(DogController, TheJoystickShowsWhicheverOfCameraAndDogComesFirst) {
  for (bool cameraFirst : {true, false}) {
    Field field;
    Level level;
    GameManager* gm = cameraFirst ? field.Manager(&level) : nullptr;
    GoodBoy* dog = field.Dog({0, 0});
    if (!cameraFirst) gm = field.Manager(&level);
    field.Step(1);
    EXPECT_TRUE(gm->LockPlayer) << cameraFirst;
    EXPECT_TRUE(dog->UseJoystick) << cameraFirst;
    EXPECT_TRUE(field.joystick->object().activeSelf()) << "camera first: " << cameraFirst;
    dog->Deselect();
    EXPECT_FALSE(field.joystick->object().activeSelf()) << cameraFirst;
  }
}

TEST(DogController, EasesTowardsTheStickTimesItsTopSpeed) {
  Field field;
  Level level;
  GoodBoy* dog = field.Dog({0, 0}, 5);
  GameManager* gm = field.Manager(&level);
  field.Step(2);  // selected, joystick mode
  ASSERT_TRUE(gm->LockPlayer);
  ASSERT_TRUE(dog->UseJoystick);
  field.joystick->inputVector = {1, 0};
  field.Step();
  EXPECT_NEAR(dog->myBody->velocity().x, 1.5f, 1e-4);  // lerp(0, 5, 0.3)
  field.Step(30);
  EXPECT_NEAR(dog->myBody->velocity().x, 5.0f, 1e-3);
  // At rest the velocity eases back towards zero.
  field.joystick->inputVector = {0, 0};
  field.Step();
  EXPECT_NEAR(dog->myBody->velocity().x, 3.5f, 1e-2);
  // Released from control, the stick changes nothing.
  gm->LockPlayer = false;
  field.joystick->inputVector = {0, 1};
  field.Step(5);
  EXPECT_NEAR(dog->myBody->velocity().y, 0.0f, 1e-4);
}

TEST(DogController, TapModeSlowsNearTheDestination) {
  Field field;
  Level level;
  GoodBoy* dog = field.Dog({0, 0}, 5);
  field.Manager(&level);
  field.Step(2);
  struct Case {
    float distance, speed;
  } cases[] = {{10, 5}, {4.5f, 5}, {3, 5 / 1.6f}, {0.5f, 0}};
  for (auto c : cases) {
    dog->Destination = {c.distance, 0, 0};
    EXPECT_NEAR(dog->SpeedByDistanceToDestination().x, c.speed, 1e-4) << c.distance;
  }
}

TEST(SheepFlocking, ALoneSheepSlowsByATenthPerStep) {
  Field field;
  SheepMovement* sheep = field.Sheep({0, 0});
  field.Step();
  sheep->myBody->SetVelocity({2, 0});
  field.Step();
  EXPECT_NEAR(sheep->myBody->velocity().x, 1.8f, 1e-4);
  field.Step();
  EXPECT_NEAR(sheep->myBody->velocity().x, 1.62f, 1e-4);
}

TEST(SheepFlocking, ProbesTurnTheVelocity) {
  // Each case blocks some of the three probes with a small wall.
  struct Case {
    bool l, m, r;
    float degrees;     // expected turn
    bool unitLength;   // only the middle: the result has length 1
  } cases[] = {
      {false, false, false, 0, false}, {true, false, false, -5, false}, {false, false, true, 5, false},
      {true, false, true, -5, false},  {false, true, false, 5, true},   {true, true, false, -10, false},
      {false, true, true, 10, false},  {true, true, true, -10, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << c.m << c.r);
    Field field;
    SheepMovement* sheep = field.Sheep({0, 0});
    sheep->ObstacleLayer.value = 1u << Field::kFences;
    host::Vec2 spots[3] = {{1, 1}, {1, 0}, {1, -1}};
    host::Ref<host::SceneObject>* probes[3] = {&sheep->LeftCheck, &sheep->MidCheck, &sheep->RightCheck};
    bool blocked[3] = {c.l, c.m, c.r};
    for (int i = 0; i < 3; ++i) {
      *probes[i] = field.Make("Probe", spots[i] * 5);  // far from each other
      if (blocked[i]) field.Wall(spots[i] * 5, {0.2f, 0.2f});
    }
    field.Step();
    sheep->TurnDirection = 1;
    host::Vec2 v{0.3f, 0};
    host::Vec2 out = sheep->CheckObstacles(v);
    host::Vec2 expected = SheepMovement::Rotate(v, c.degrees);
    if (c.unitLength) expected = expected.Normalized();
    EXPECT_NEAR(out.x, expected.x, 1e-5);
    EXPECT_NEAR(out.y, expected.y, 1e-5);
  }
}

// The probes as the sheep template has them, children of a sheep that is drawn three times as
// large: a fence by the stretched middle probe still turns it.
TEST(SheepFlocking, ChildProbesOfAScaledSheepStillMeetFences) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "wall" : "open");
    Field field;
    SheepMovement* sheep = field.Sheep({0, 0});
    sheep->ObstacleLayer.value = 1u << Field::kFences;
    sheep->transform().SetLocalScale({3, 3, 1});
    host::Ref<host::SceneObject>* probes[3] = {&sheep->LeftCheck, &sheep->MidCheck, &sheep->RightCheck};
    host::Vec3 at[3] = {{0.6f, 0.35f, 0}, {0.75f, 0, 0}, {0.6f, -0.35f, 0}};
    for (int i = 0; i < 3; ++i) {
      host::SceneObject* probe = field.Make("Probe");
      probe->transform().SetParent(&sheep->transform(), false);
      probe->transform().SetLocalPosition(at[i]);
      *probes[i] = probe;
    }
    if (wall) field.Wall({2.4f, 0}, {0.2f, 0.2f});  // beyond the unscaled probes' reach
    field.Step();
    sheep->TurnDirection = 1;
    host::Vec2 v{0.3f, 0};
    host::Vec2 out = sheep->CheckObstacles(v);
    host::Vec2 expected = wall ? SheepMovement::Rotate(v, 5).Normalized() : v;
    EXPECT_NEAR(out.x, expected.x, 1e-5);
    EXPECT_NEAR(out.y, expected.y, 1e-5);
    if (wall) continue;
    // A probe moved farther out after the sheep has looked: it still finds what is there.
    (*probes[1])->transform().SetLocalPosition({2, 0, 0});
    field.Wall({6, 0}, {0.2f, 0.2f});
    field.Step();
    out = sheep->CheckObstacles(v);
    expected = SheepMovement::Rotate(v, 5).Normalized();
    EXPECT_NEAR(out.x, expected.x, 1e-5);
    EXPECT_NEAR(out.y, expected.y, 1e-5);
  }
}

TEST(SheepFlocking, NeighboursComeAndGoWithTriggerContacts) {
  Field field;
  SheepMovement* a = field.Sheep({0, 0});
  SheepMovement* b = field.Sheep({5, 0});
  a->object().AddComponent<host::CircleCollider2D>()->SetTrigger(true);
  a->object().GetComponents<host::CircleCollider2D>().back()->SetRadius(2);
  field.Step();
  EXPECT_TRUE(a->MyGroup.empty());
  b->transform().SetPosition({1.5f, 0, 0});
  field.Step();
  ASSERT_EQ(a->MyGroup.size(), 1u);
  EXPECT_EQ(a->MyGroup[0].get(), &b->object());
  // A neighbour destroyed while listed empties the list.
  field.host.scene().Destroy(b->object());
  field.Step(2);
  EXPECT_TRUE(a->MyGroup.empty());
}

// A grazing moment shows its picture until it runs out or the sheep walks off, and then the
// usual picture is back; a moment that comes again shows it again.
TEST(AnimatedLook, AGrazingMomentEndsWhenItRunsOutOrTheSheepWalksOff) {
  struct Case {
    const char* name;
    float grazes;  // seconds the picture must stay
    bool walks;    // then the sheep walks off; otherwise the moment (1 s) runs out
    int after;     // steps after which the usual picture must be back
  };
  for (Case c : {Case{"runs out", 0.9f, false, 10}, Case{"walks off", 0.4f, true, 1}}) {
    SCOPED_TRACE(c.name);
    Field field;
    host::SceneObject* sheep = field.Make("Sheep");
    auto* anim = sheep->AddComponent<host::Animator>();
    host::SceneObject* look = field.host.scene().CreateObject("Look", sheep);
    auto* sprite = look->AddComponent<host::SpriteRenderer>();
    sprite->sprite = "art/sheep.json";
    auto* moment = look->AddComponent<AnimatedLook>();
    moment->momentTrigger = "food";
    moment->momentSprite = "art/sheep_grazing.json";
    moment->momentSeconds = 1;
    field.Step();
    for (int round = 0; round < 2; ++round) {
      anim->SetFloat("velocity", 0);
      anim->SetTrigger("food");
      for (float t = 0; t < c.grazes; t += 0.02f) {
        field.Step();
        ASSERT_EQ(sprite->sprite, "art/sheep_grazing.json") << "round " << round << " at " << t;
      }
      if (c.walks) anim->SetFloat("velocity", 2);
      field.Step(c.after);
      EXPECT_EQ(sprite->sprite, "art/sheep.json") << "round " << round;
    }
  }
}

}  // namespace
}  // namespace game::test
