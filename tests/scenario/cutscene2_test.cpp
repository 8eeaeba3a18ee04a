// The second story card as a player meets it: the farmer's lines first, then Continue leads on
// to Level3; reaching it opens Level3 for good, and the back key pauses it even while he talks.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/game_progress_data.h"
#include "game/session.h"
#include "game/story/narrate_script.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

using host::Input;
using host::PointerAction;

namespace {

// Both temporary directories belong to the test, so sessions started one after another in it share
// one save, as restarts on one device would. The global progress pointer is cleared before and
// after, so no test begins with the records of an earlier one.
struct Cutscene2 : ::testing::Test {
  Cutscene2() : data("cutscene2-data"), config("cutscene2-config") { game::GameProgressData::instance = nullptr; }
  ~Cutscene2() override { game::GameProgressData::instance = nullptr; }

  // The old session goes first, then the global pointer, and only then is the new session built,
  // so two sessions never overlap. A failed ASSERT here leaves just this helper, not the test that
  // called it.
  void Start(const std::string& scene, const std::string& language = "en") {
    session.reset();
    game::GameProgressData::instance = nullptr;
    session = std::make_unique<game::GameSession>(testing_support::ShippedHeadless(data, config, 5, language));
    ASSERT_TRUE(session->Start(scene));
    session->RunFrames(2);
  }
  // Active or not (the pause screen waits inactive).
  host::SceneObject* Find(const std::string& name) {
    host::SceneObject* found = nullptr;
    // The visitor returns false once the name has matched; with no match the result stays null.
    session->host().scene().VisitAll(true, [&](const host::SceneObject& o) {
      if (o.name == name) found = const_cast<host::SceneObject*>(&o);
      return !found;
    });
    return found;
  }
  // A tap at the middle of a UI element, where a finger would put it.
  void Tap(const std::string& name) {
    host::SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* rect = o->GetComponent<host::UiRect>();
    auto corners = rect->WorldCorners();
    // Halfway along the diagonal: corners at (100, 40) and (300, 80) give (200, 60).
    host::Vec2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    // Press and release each get a frame of their own, so a tap takes two frames.
    Input::InjectPointer(PointerAction::Down, at.x, at.y);
    session->RunFrames(1);
    Input::InjectPointer(PointerAction::Up, at.x, at.y);
    session->RunFrames(1);
  }
  // Null when no record names the scene. Look the record up again after each Start, which replaces
  // the session.
  const game::Level* Record(const std::string& scene) {
    for (auto& l : game::GameProgressData::instance->AllLevels)
      if (l && l->currentSceneName == scene) return l.get();
    return nullptr;
  }

  // Declared ahead of the session, so they are destroyed after it.
  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
};

TEST_F(Cutscene2, TheFarmersLinesComeFirstThenContinueLeadsOnToLevel3) {
  struct Case {
    const char *language, *farmer, *story;
  };
  for (const Case& c : {Case{"en", "Look at them all, Rex", "The flock"}, Case{"de", "Schau sie dir an, Rex", "Die Herde"},
                        Case{"fr", "Regarde-les tous, Rex", "Le troupeau"}, Case{"es", "¡Míralas, Rex", "El rebaño"}}) {
    const char* language = c.language;
    SCOPED_TRACE(language);
    Start("Cutscene2", language);
    auto* narrator = session->host().scene().FindFirst<game::NarrateScript>();
    ASSERT_NE(narrator, nullptr);
    ASSERT_EQ(narrator->phrases.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the phrase begins with the expected words.
    EXPECT_EQ(narrator->phrases[0].rfind(c.farmer, 0), 0u) << narrator->phrases[0];
    EXPECT_EQ(Find("Story")->GetComponent<host::Text>()->text.rfind(c.story, 0), 0u);

    Tap("Continue");
    EXPECT_EQ(narrator->currentStep, 1) << "the farmer's window takes the tap while he talks";
    // Stops as soon as the window closes; the limit of eight keeps a window that never closes from
    // hanging the test.
    for (int i = 0; i < 8 && narrator->object().activeSelf(); ++i) Tap("Continue");
    ASSERT_FALSE(narrator->object().activeSelf());
    // The tap that closed the window must not also have pressed the button beneath it.
    EXPECT_EQ(session->host().activeSceneName(), "Cutscene2");
    Tap("Continue");
    EXPECT_EQ(session->host().activeSceneName(), "Level3");
  }
}

TEST_F(Cutscene2, ReachingItAndQuittingAtOnceLeavesLevel3OpenAfterARestart) {
  Start("Intro");
  // The baseline: Level3 starts out locked, so finding it open below is owed to the visit to
  // Cutscene2.
  EXPECT_FALSE(Record("Level3")->Available);
  Start("Cutscene2");  // and quit at once
  Start("Intro");
  EXPECT_TRUE(Record("Cutscene2")->Available);
  EXPECT_TRUE(Record("Level3")->Available);
}

TEST_F(Cutscene2, TheBackKeyPausesItAboveTheFarmersWindowUntilResumed) {
  Start("Cutscene2");
  auto* narrator = session->host().scene().FindFirst<game::NarrateScript>();
  host::SceneObject* pause = Find("PauseScreen");
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->activeSelf());
  Input::InjectKey(host::Key::Escape, true);
  session->RunFrames(1);
  EXPECT_TRUE(pause->activeSelf());
  Input::InjectKey(host::Key::Escape, false);
  session->RunFrames(3);
  EXPECT_TRUE(pause->activeSelf()) << "released, the pause screen stays";
  // Frames still run at time scale zero, which lets the tap on Resume get through.
  EXPECT_EQ(host::Time::timeScale(), 0.0f);

  Tap("Resume");
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(narrator->currentStep, 0) << "the tap went to the pause screen, not to the farmer";
  EXPECT_EQ(host::Time::timeScale(), 1.0f);
}

}  // namespace
