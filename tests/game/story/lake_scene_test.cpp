// The lake scene's ending: the dog reaches the drifting stick, stops, carries it at its
// "Head_pivot", and the closing object comes `SecondsWait` seconds later.
#include <gtest/gtest.h>

#include <functional>

#include "game/story/lake_scene_win.h"
#include "game/story/lake_stick.h"
#include "game/support/check_dir.h"
#include "game/support/field.h"
#include "host/motion/path.h"
#include "host/motion/path_follower.h"
#include "host/motion/position_constraint.h"

using nlohmann::json;

namespace game::test {
namespace {

using host::Vec3;

// A dog south of a stick that drifts east and back along a smooth path, the stick's trigger
// kept on it by a position constraint, and the ending wired to a hidden closing object.
struct LakeScene {
  LakeScene() {
    field.Manager(&level);
    dog = field.Dog({0, -3});
    pivot = field.Make("Head_pivot");
    pivot->transform().SetParent(&dog->transform(), false);
    pivot->transform().SetLocalPosition({0.5f, 0, -0.1f});
    pivot->transform().SetLocalEulerAngles({0, 0, 90});

    path = field.Make("Drift")->AddComponent<host::Path>();
    path->points = {{-4, 0, 0}, {0, 0.3f, 0}, {4, 0, 0}};
    path->smooth = true;
    stick = field.Make("Stick", {-4, 0});
    follower = stick->AddComponent<host::PathFollower>();
    follower->path = path;
    follower->speed = 1;
    follower->endMode = host::PathFollower::EndMode::PingPong;

    auto* area = field.Make("Stick trigger");
    trigger = area->AddComponent<host::CircleCollider2D>();
    trigger->SetRadius(0.8f);
    trigger->SetTrigger(true);
    constraint = area->AddComponent<host::PositionConstraint>();
    constraint->sources = {stick};
    lakeStick = area->AddComponent<LakeStick>();
    lakeStick->OnComplete.Add([this] { ++completions; });

    fade = field.Make("Fade");
    fade->SetActive(false);
    ending = field.Make("Lake ending")->AddComponent<LakeSceneWin>();
    ending->FadeOutObject = fade;
    ending->ls = lakeStick;
  }

  // Steers the dog at the stick's trigger until it catches it (at most `frames` frames).
  void RunToTheStick(int frames = 200) {
    for (int i = 0; i < frames && completions == 0; ++i) {
      field.joystick->inputVector = (trigger->transform().position() - dog->transform().position()).Normalized().xy();
      field.Step();
    }
  }

  Field field;
  Level level;
  GoodBoy* dog = nullptr;
  host::SceneObject *pivot = nullptr, *stick = nullptr, *fade = nullptr;
  host::Path* path = nullptr;
  host::PathFollower* follower = nullptr;
  host::CircleCollider2D* trigger = nullptr;
  host::PositionConstraint* constraint = nullptr;
  LakeStick* lakeStick = nullptr;
  LakeSceneWin* ending = nullptr;
  int completions = 0;
};

struct LakeTest : ::testing::Test, LakeScene {};

TEST_F(LakeTest, TheTriggerFollowsTheDriftingStickAndOnlyTheDogEndsIt) {
  field.Sheep({-3, 0});
  host::SceneObject* log = field.Make("Floating log", {-2, 0});
  log->AddComponent<host::Body2D>();
  log->AddComponent<host::CircleCollider2D>()->SetRadius(0.4f);
  field.Step(150);  // 3 s: the stick drifts over both
  EXPECT_GT(stick->transform().position().x, -1.5f);
  EXPECT_LT(host::Distance(trigger->transform().position(), stick->transform().position()), 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(follower->enabled());
  EXPECT_TRUE(trigger->enabled());
  EXPECT_TRUE(dog->enabled());
  EXPECT_EQ(stick->parentObject(), nullptr);
}

TEST_F(LakeTest, TheCatchStopsEverythingOnceAndTheDogCarriesTheStick) {
  RunToTheStick();
  ASSERT_EQ(completions, 1);
  EXPECT_FALSE(dog->enabled());
  EXPECT_FALSE(follower->enabled());
  EXPECT_FALSE(path->enabled());
  EXPECT_FALSE(trigger->enabled());
  EXPECT_FALSE(constraint->enabled());
  ASSERT_EQ(stick->parentObject(), pivot);
  EXPECT_LT(host::Distance(stick->transform().position(), pivot->transform().position()), 1e-4f);
  EXPECT_NEAR(stick->transform().eulerAngles().z, pivot->transform().eulerAngles().z, 1e-3f);

  // The dog that was running stands where it caught the stick, joystick or not.
  Vec3 caughtAt = dog->transform().position();
  field.Step(50);
  EXPECT_LT(host::Distance(dog->transform().position(), caughtAt), 1e-3f);
  EXPECT_LT(host::Distance(stick->transform().position(), pivot->transform().position()), 1e-4f);

  // Touching the trigger again, away from the dog and back, starts nothing more.
  Vec3 trigerAt = trigger->transform().position();
  dog->transform().SetPosition({10, 10, 0});
  field.Step(5);
  dog->transform().SetPosition(trigerAt);
  field.Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(stick->parentObject(), pivot);
}

TEST_F(LakeTest, TheClosingObjectComesSecondsWaitAfterTheCatch) {
  ending->SecondsWait = 2;
  RunToTheStick();
  ASSERT_EQ(completions, 1);
  field.Step(97);  // 1.94 s
  EXPECT_FALSE(fade->activeSelf());
  field.Step(5);
  EXPECT_TRUE(fade->activeSelf());
}

// Content the ending cannot use gives one line naming the object and the field; the rest of
// the ending still runs and the scene still closes.
TEST(LakeEnding, MissingPiecesAreLoggedAndTheEndingGoesOn) {
  struct Case {
    const char* fault;
    std::function<void(LakeScene&)> make;
    const char* line;
    bool carried;
  } cases[] = {
      {"no Head_pivot", [](LakeScene& t) { t.pivot->name = "Ear"; },
       "LakeSceneWin on 'Lake ending': the scene has no object named \"Head_pivot\"", false},
      {"a constraint without sources", [](LakeScene& t) { t.constraint->sources.clear(); },
       "LakeSceneWin on 'Lake ending': ls: the PositionConstraint on 'Stick trigger' has no first source (sources[0])",
       false},
      {"no path follower", [](LakeScene& t) { t.field.host.scene().Destroy(*t.follower); },
       "LakeSceneWin on 'Lake ending': the scene has no PathFollower to stop", true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    LakeScene t;
    t.ending->SecondsWait = 0.5f;
    c.make(t);
    t.field.Step();
    t.RunToTheStick();
    if (t.completions == 0) {  // a stick that does not drift is not on the dog's way: it is put there
      t.dog->transform().SetPosition(t.trigger->transform().position());
      t.field.Step(2);
    }
    ASSERT_EQ(t.completions, 1);
    int lines = 0;
    for (const std::string& l : host::Log::Lines()) lines += l.find("LakeSceneWin") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(host::Log::Contains(c.line));
    EXPECT_EQ(t.stick->parentObject() == t.pivot, c.carried);
    EXPECT_FALSE(t.dog->enabled());
    t.field.Step(30);
    EXPECT_TRUE(t.fade->activeSelf());
  }
}

json CleanLake() {
  return json::parse(R"({ "objects": [
    { "name": "Head_pivot" },
    { "id": "stick", "name": "Stick" },
    { "id": "fade", "name": "Fade", "active": false },
    { "id": "trigger", "name": "Stick trigger", "components": [
        { "type": "CircleCollider2D", "radius": 0.8, "isTrigger": true },
        { "type": "PositionConstraint", "sources": ["#stick"] },
        { "type": "LakeStick" } ] },
    { "name": "Ending", "components": [
        { "type": "LakeSceneWin", "FadeOutObject": "#fade", "ls": "#trigger" } ] } ] })");
}

TEST(LakeCheck, EachMissingPieceOfTheStickGivesItsLine) {
  CheckDir dir("flockwork-lake");
  ASSERT_EQ(dir.Check("Lake", CleanLake()), std::vector<std::string>{});
  const std::string at = "examples/Lake.json: /objects/4/components/0";
  struct Case {
    const char* fault;
    std::function<void(json&)> make;
    std::string line;
  } cases[] = {
      {"no Head_pivot", [](json& s) { s["objects"][0]["name"] = "Head"; },
       at + ": LakeSceneWin on \"Ending\": the scene has no object named \"Head_pivot\" (where the dog carries the stick)"},
      {"no collider", [](json& s) { s["objects"][3]["components"].erase(0); },
       at + "/ls: LakeSceneWin on \"Ending\": 'Stick trigger' has no 2D collider for the dog to touch"},
      {"no constraint", [](json& s) { s["objects"][3]["components"].erase(1); },
       at + "/ls: LakeSceneWin on \"Ending\": 'Stick trigger' has no PositionConstraint on the stick"},
      {"a constraint without sources", [](json& s) { s["objects"][3]["components"][1]["sources"] = json::array(); },
       at + "/ls: LakeSceneWin on \"Ending\": the PositionConstraint on 'Stick trigger' has no first source (the stick)"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    json scene = CleanLake();
    c.make(scene);
    EXPECT_EQ(dir.Check("Lake", scene), std::vector<std::string>{c.line});
  }
}

}  // namespace
}  // namespace game::test
