/*
 * Plays the title card and the cutscenes through whole game sessions, stepping frames by hand and
 * reading the active scene, the pause screen, the progress records and the log. Each session runs
 * on the progress fixture with its data and config in the test's temporary folder, so a second
 * session in the same test finds what the first one saved. The progress instance is a static
 * pointer that outlives a session, so it is cleared around each test and wherever a test needs a
 * fresh load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/data/game_progress_data.h"
#include "game/session.h"
#include "game/story/cut_scene_logic_control.h"
#include "game/support/progress_world.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/input_system.h"

namespace game {
namespace {
using host::Log;

class StoryScenes : public ::testing::Test {
 protected:
  StoryScenes() {
    GameProgressData::instance = nullptr;
    Log::Clear();
  }
  ~StoryScenes() override { GameProgressData::instance = nullptr; }

  std::unique_ptr<GameSession> NewSession() {
    // The folders belong to the test and not to the session, which is what lets a test quit and
    // start again on the same save.
    auto s = std::make_unique<GameSession>(SessionOptions{test::kProgressFixture, temp.root() / "data",
                                                          temp.root() / "config", 1});
    s->host().AddSystem(std::make_unique<host::InputSystem>(s->host()));
    return s;
  }
  host::SceneObject* Find(GameSession& s, const std::string& name) {
    host::SceneObject* found = nullptr;
    // The visit has to include inactive objects, since PauseScreen is looked up while still
    // hidden. Returning false ends the visit at the first match; with no match the result is null.
    s.host().scene().VisitAll(true, [&](const host::SceneObject& o) {
      if (o.name == name) found = const_cast<host::SceneObject*>(&o);
      return !found;
    });
    return found;
  }

  host::test::TempFolder temp;
};

TEST_F(StoryScenes, TheTitleCardShowsItsTimeOfGameTimeThenTheMainMenu) {
  auto s = NewSession();
  ASSERT_TRUE(s->Start("Intro"));
  s->RunFrames(1, 0.125f);  // the card starts: 0 s shown
  s->RunFrames(4, 0.125f);
  // With the time scale at 0 these 20 frames would add 2.5 s if the card counted real time, and
  // the Intro check below would fail.
  host::Time::SetTimeScale(0);  // paused frames do not count
  s->RunFrames(20, 0.125f);
  host::Time::SetTimeScale(1);
  // 4 + 15 counted frames of 0.125 s make 2.375 s. The step is exact in binary, so the sum carries
  // no rounding error, and two more frames bring it to 2.625 s.
  s->RunFrames(15, 0.125f);
  EXPECT_EQ(s->host().activeSceneName(), "Intro") << "2.375 s shown";
  s->RunFrames(2, 0.125f);
  EXPECT_EQ(s->host().activeSceneName(), "MainMenu");
  EXPECT_NE(Find(*s, "Menu"), nullptr);
  EXPECT_NE(Find(*s, "Loader"), nullptr) << "the progress loader survives scene loads";
  ASSERT_TRUE(GameProgressData::instance);
  EXPECT_EQ(GameProgressData::instance->path(), "assets/progress.json");
}

TEST_F(StoryScenes, APressSkipsTheTitleCardOnlyAfterItsLeastTime) {
  struct Case {
    const char* what;
    std::function<void()> press;
  } cases[] = {
      {"a tap", [] { host::Input::InjectPointer(host::PointerAction::Down, 600, 300); }},
      {"a key", [] { host::Input::InjectKey(host::Key::Space, true); }},
      {"a pad button", [] { host::Input::InjectPad(host::PadButton::South, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameProgressData::instance = nullptr;
    auto s = NewSession();
    ASSERT_TRUE(s->Start("Intro"));
    s->RunFrames(1, 0.125f);
    c.press();
    s->RunFrames(2, 0.125f);
    EXPECT_EQ(s->host().activeSceneName(), "Intro") << "too early to skip";
    // The press is still held when the least time passes, and the card must stay: an early press
    // is not saved up for later.
    s->RunFrames(6, 0.125f);  // past the least second
    ASSERT_EQ(s->host().activeSceneName(), "Intro");
    // All three inputs are let go whichever one the case used, so that the next press counts as a
    // new one.
    host::Input::InjectPointer(host::PointerAction::Up, 600, 300);
    host::Input::InjectKey(host::Key::Space, false);
    host::Input::InjectPad(host::PadButton::South, false);
    s->RunFrames(1, 0.125f);
    c.press();
    // Only about 1.4 s have been shown by now, well short of the 2.375 s at which the card is
    // still up by itself, so the change of scene comes from the press.
    s->RunFrames(2, 0.125f);
    EXPECT_EQ(s->host().activeSceneName(), "MainMenu");
  }
}

TEST_F(StoryScenes, ACutsceneUnlocksItselfAndTheNextLevelAndSavesAtOnce) {
  {
    auto s = NewSession();
    ASSERT_TRUE(s->Start("Intro"));
    s->RunFrames(1);
    ASSERT_TRUE(s->host().LoadSceneNow("Cutscene1"));
    s->RunFrames(1);
    const auto& levels = GameProgressData::instance->AllLevels;
    EXPECT_TRUE(levels[1]->Available);
    EXPECT_TRUE(levels[2]->Available);
  }  // quit at once

  // Without the old records in memory, the unlocks seen below can only have come from the save
  // files.
  GameProgressData::instance = nullptr;
  auto s = NewSession();
  ASSERT_TRUE(s->Start("Intro"));
  s->RunFrames(1);
  const auto& levels = GameProgressData::instance->AllLevels;
  EXPECT_TRUE(levels[1]->Available) << "still unlocked after a restart";
  EXPECT_TRUE(levels[2]->Available);
}

TEST_F(StoryScenes, BackOrMenuHeldShowsThePauseScreenWhichStaysAfterRelease) {
  for (host::Key key : {host::Key::Escape, host::Key::Menu}) {
    SCOPED_TRACE(host::KeyName(key));
    auto s = NewSession();
    ASSERT_TRUE(s->Start("Cutscene1"));
    s->RunFrames(2);
    host::SceneObject* pause = Find(*s, "PauseScreen");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->activeSelf());
    host::Input::InjectKey(key, true);
    s->RunFrames(1);
    EXPECT_TRUE(pause->activeSelf());
    host::Input::InjectKey(key, false);
    s->RunFrames(3);
    EXPECT_TRUE(pause->activeSelf());

    // The next level loads even with the pause screen showing. The change of scene is checked
    // after a frame has run.
    s->host().scene().FindFirst<CutSceneLogicControl>()->LoadNextLevel();
    s->RunFrames(1);
    EXPECT_EQ(s->host().activeSceneName(), "Level2");
  }
}

TEST_F(StoryScenes, ACutsceneWithoutItsRecordsIsLoggedAndSkipped) {
  auto s = NewSession();
  ASSERT_TRUE(s->Start("Level2"));
  auto* bare = s->host().scene().CreateObject("Bare cutscene")->AddComponent<CutSceneLogicControl>();
  // The record has no NextLevel, so this cutscene can unlock itself but nothing after it, while
  // the bare one has no record at all.
  Level last;  // a record without a successor
  auto* open = s->host().scene().CreateObject("Open cutscene")->AddComponent<CutSceneLogicControl>();
  open->thisLevel = &last;
  // Escape makes the cutscenes reach for their pause screen, which neither has been given; that
  // must end in a log line.
  host::Input::InjectKey(host::Key::Escape, true);
  s->RunFrames(2);

  EXPECT_TRUE(Log::Contains("CutSceneLogicControl on 'Bare cutscene': thisLevel is not set"));
  EXPECT_TRUE(Log::Contains("CutSceneLogicControl on 'Open cutscene': thisLevel.NextLevel is not set"));
  EXPECT_TRUE(Log::Contains("CutSceneLogicControl on 'Bare cutscene': PauseScreen is not set"));
  EXPECT_TRUE(last.Available) << "what can be unlocked still is";
  bare->LoadNextLevel();
  open->LoadNextLevel();
  s->RunFrames(1);
  // Level2 is the scene the test started in: with no next level to go to, both calls leave it
  // running.
  EXPECT_EQ(s->host().activeSceneName(), "Level2");
}

}  // namespace
}  // namespace game
