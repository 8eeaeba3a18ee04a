// The Lake scene as it ships: the water stops the dog on the bank and at the end of the jetty;
// the dog that runs at the drifting stick catches it from the bank and carries it, and the
// closing fade wins the scene and leads on to the next level.
#include <gtest/gtest.h>

#include <memory>

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/transform.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

struct LakeScene {
  LakeScene() : data("lake-data"), config("lake-config") {
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = 1;
    host::Log::Clear();
    session = std::make_unique<game::GameSession>(o);
    EXPECT_TRUE(session->Start("Lake"));
    session->RunFrames(2);  // the dog is selected, its joystick up
    dog = session->host().scene().FindFirst<game::GoodBoy>();
    joystick = session->host().scene().FindFirst<game::FloatingJoystick>();
    stick = session->host().scene().Find("Stick");
  }
  host::Vec3 DogAt() const { return dog->transform().position(); }

  TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  game::GoodBoy* dog = nullptr;
  game::FloatingJoystick* joystick = nullptr;
  host::SceneObject* stick = nullptr;
};

TEST(LakeScene, TheWaterStopsTheDogAtTheBankAndAtTheJettysEnd) {
  struct Case {
    const char* where;
    float x, lowest, highest;  // where the dog ends up, pushing north for three seconds
  } cases[] = {
      {"east of the jetty, at the bank", 12, -0.8f, 0.11f},
      {"on the jetty, at its end", 8.8f, 2.5f, 3.32f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.where);
    LakeScene lake;
    ASSERT_TRUE(lake.dog && lake.joystick);
    lake.dog->transform().SetPosition({c.x, -4, 0});
    lake.joystick->inputVector = {0, 1};
    lake.session->RunFrames(180);
    EXPECT_GT(lake.DogAt().y, c.lowest);
    EXPECT_LT(lake.DogAt().y, c.highest);
  }
}

TEST(LakeScene, TheDogFetchesTheStickFromTheBankAndTheFadeLeadsOn) {
  LakeScene lake;
  ASSERT_TRUE(lake.dog && lake.joystick && lake.stick);
  int frames = 0;
  for (; frames < 45 * 60 && !lake.stick->parentObject(); ++frames) {
    lake.joystick->inputVector = (lake.stick->transform().position() - lake.DogAt()).Normalized().xy();
    lake.session->RunFrames(1);
  }
  ASSERT_NE(lake.stick->parentObject(), nullptr) << "caught within 45 s";
  // The wind takes the stick out of reach first: chasing it at once does not catch it.
  EXPECT_GT(frames, 20 * 60) << "caught after " << frames / 60 << " s";
  EXPECT_EQ(lake.stick->parentObject()->name, "Head_pivot");
  EXPECT_LT(lake.DogAt().y, 0.2f) << "the dog stayed on the bank";
  EXPECT_FALSE(lake.dog->enabled());

  host::SceneObject* fade = nullptr;
  lake.session->host().scene().VisitAll(true, [&](const host::SceneObject& o) {
    if (o.name == "Fade") fade = const_cast<host::SceneObject*>(&o);
    return !fade;
  });
  ASSERT_NE(fade, nullptr);
  lake.session->RunFrames(4 * 60);
  EXPECT_FALSE(fade->activeSelf()) << "the dog holds the stick a while first";
  lake.session->RunFrames(5 * 60);
  EXPECT_EQ(lake.session->host().activeSceneName(), "Wolves") << "the fade has led on";
  EXPECT_GT(testing_support::SavedResult(lake.data, "Lake"), 0) << "the scene's time is kept";
}

}  // namespace
