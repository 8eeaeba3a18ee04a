// The farmer's narration window as a player meets it: typed in the chosen language, a tap
// anywhere completes the phrase, the next tap types on, and after the last phrase it hides.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/session.h"
#include "game/story/narrate_script.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

using host::Input;
using host::PointerAction;

namespace {

// Runs the narration scene headless, with each test driving it through injected pointer taps and
// counted frames. Start must come first: it builds the session and looks up the two scene pointers
// that the checks read.
struct NarrationWindow : ::testing::Test {
  NarrationWindow() : data("narration-data"), config("narration-config") {}
  // A failed ASSERT here leaves only Start, not the calling test, so narrator or phrase may then
  // still be null or stale.
  void Start(const std::string& language) {
    session = std::make_unique<game::GameSession>(testing_support::ShippedHeadless(data, config, 5, language));
    ASSERT_TRUE(session->Start("ExampleNarration"));
    narrator = session->host().scene().FindFirst<game::NarrateScript>();
    ASSERT_NE(narrator, nullptr);
    phrase = session->host().scene().Find("Phrase")->GetComponent<host::Text>();
  }
  // Press and release each get a frame of their own, so the game sees two separate events; one tap
  // therefore costs two frames of typing time.
  void Tap(float x, float y) {
    Input::InjectPointer(PointerAction::Down, x, y);
    session->RunFrames(1);
    Input::InjectPointer(PointerAction::Up, x, y);
    session->RunFrames(1);
  }
  // Declared before session, so they are destroyed after it and the directories outlive the game
  // that uses them.
  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  // Borrowed from the session's scene: both pointers dangle once session is reset, until Start
  // finds them again.
  game::NarrateScript* narrator = nullptr;
  host::Text* phrase = nullptr;
};

TEST_F(NarrationWindow, TapsStepThroughTheFarmersPhrasesInTheChosenLanguage) {
  for (const char* language : {"en", "de"}) {
    Start(language);
    ASSERT_EQ(narrator->phrases.size(), 4u) << language;
    std::string first = narrator->phrases[0];
    // rfind with position 0 can match only at the start, so a result of 0 means the phrase begins
    // with that greeting.
    EXPECT_EQ(first.rfind(std::string(language) == "de" ? "Guten Morgen" : "Morning", 0), 0u) << first;
    EXPECT_EQ(first.find('{'), std::string::npos) << "tokens are filled in: " << first;
    session->RunSeconds(0.5);
    EXPECT_TRUE(narrator->narrateMode);
    EXPECT_LT(phrase->text.size(), first.size());
    Tap(1100, 120);  // far from the panel: the whole screen listens
    EXPECT_EQ(phrase->text, first);
    // The step already points at the next phrase while the finished one is still on show: phrase 0
    // is complete, the step is 1.
    EXPECT_EQ(narrator->currentStep, 1);
    session->RunSeconds(1);
    EXPECT_EQ(phrase->text, first) << "nothing more until the next tap";
    Tap(640, 600);
    session->RunSeconds(0.2);
    EXPECT_TRUE(narrator->narrateMode);
    EXPECT_EQ(narrator->phrases[1].rfind(phrase->text, 0), 0u) << phrase->text;
    // The second of four phrases is being typed. Completing it, then starting and completing the
    // two after it, takes five taps, and a sixth closes the window; the seventh is spare.
    for (int i = 0; i < 7; ++i) Tap(640, 360);
    EXPECT_FALSE(narrator->object().activeSelf()) << language << ": the window hides after the last phrase";
    // Ends this session before the next Start, because make_unique would otherwise build the new
    // one while the old still lived.
    session.reset();
  }
}

}  // namespace

namespace {

TEST(LevelScreenLanguage, TheLevelsNameAndHintAreInTheChosenLanguage) {
  testing_support::TempDir data("language-data"), config("language-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 5;
  o.display = host::DisplayOptions::Headless(1280, 720);
  o.language = "de";
  game::GameSession session(o);
  ASSERT_TRUE(session.Start("Gates"));
  session.RunFrames(2);
  std::vector<std::string> shown;
  session.host().scene().VisitAll(true, [&](const host::SceneObject& obj) {
    if (auto* t = obj.GetComponent<host::Text>()) shown.push_back(t->text);
    return true;
  });
  // The level's name must match a whole text, while the hint below is searched for by a fragment,
  // since its filled-in goal is part of the same string.
  auto has = [&](const std::string& s) { return std::find(shown.begin(), shown.end(), s) != shown.end(); };
  EXPECT_TRUE(has("Die Gatter"));
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& s) { return s.find("Schafe in den Pferch") != std::string::npos; }))
      << "the hint, its goal filled in";
}

}  // namespace

namespace {

// The screen point at the middle of a UI object.
host::Vec2 Centre(host::SceneObject& o) {
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 40) and (300,
  // 80) give (200, 60). The object must have a UiRect.
  auto corners = o.GetComponent<host::UiRect>()->WorldCorners();
  return ((corners[0] + corners[2]) * 0.5f).xy();
}

TEST(LanguageChoice, TheSettingsPanelsLanguageButtonSwitchesEveryTextAndIsRemembered) {
  testing_support::TempDir data("choice-data"), config("choice-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 5;
  o.display = host::DisplayOptions::Headless(1280, 720);
  {
    // The inner scope destroys this session before the second one is built from the same options
    // and directories.
    game::GameSession session(o);
    session.settings().SetInt("privacykey", 1);
    ASSERT_TRUE(session.Start("MainMenu"));
    session.RunFrames(5);
    // Looks the target up afresh and measures it at the moment of the tap, so a button on a panel
    // that has moved is hit where it now stands.
    auto tap = [&](const std::string& name) {
      host::SceneObject* target = session.host().scene().Find(name);
      ASSERT_NE(target, nullptr) << name;
      host::Vec2 at = Centre(*target);
      Input::InjectPointer(PointerAction::Down, at.x, at.y);
      session.RunFrames(1);
      Input::InjectPointer(PointerAction::Up, at.x, at.y);
      session.RunFrames(60);  // the panel slides in
    };
    tap("Settings");
    // This pointer is kept across the switch, so the later check proves that the existing label
    // changes in place.
    host::Text* label = session.host().scene().Find("Language label")->GetComponent<host::Text>();
    EXPECT_EQ(label->text, "Language");
    tap("Language");
    EXPECT_EQ(session.localization().Language(), "de");
    EXPECT_EQ(label->text, "Sprache") << "shown texts change at once";
  }
  // The options name no language and the first session began in English, so German here must come
  // from what that session stored. Construction alone restores it; no scene is started.
  game::GameSession again(o);
  EXPECT_EQ(again.localization().Language(), "de") << "the choice is kept for the next start";
}

}  // namespace
