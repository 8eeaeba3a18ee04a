/*
 * Runs the farmer's narration and the dog's bark bubble in a real host, frame by frame, and checks
 * what is typed, fired, shown and logged. The Narration fixture builds a small window whose
 * narrator stays outside the scene until BringIn, so a test can set it up or add a translation box
 * first. BarkingDog hangs a bubble on a dog in the shared test field and lets the level manager
 * make the first selection. The delimiter test covers the splitting of delimited text into pieces.
 * The log, the random seed and the registered types are global, so the narration fixture resets
 * the log and the seed each time.
 */
#include <gtest/gtest.h>

#include "game/register.h"
#include "game/story/delimited_text.h"
#include "game/story/localized_dialogue_box.h"
#include "game/story/loaclized_dog_barkings.h"
#include "game/story/narrate_script.h"
#include "game/story/select_dialogue.h"
#include "game/support/field.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/render/text_label_3d.h"
#include "host/services/localization.h"
#include "host/ui/text.h"

namespace game {
namespace {

// Typing goes at 0.1 s a character, so a character takes five of these frames.
constexpr float kFrame = 0.02f;

// A narration window: Window > Panel > Narrator, the typed text beside it.
struct Narration {
  // The narrator's settings must be in place before BringIn. The translations are passed as a bare
  // pointer, so the caller declares them before the fixture and they outlive the host.
  explicit Narration(std::vector<std::string> phrases, host::Localization* translations = nullptr) {
    RegisterGameTypes();
    host::Log::Clear();
    host::Random::Seed(3);
    if (translations) host.Provide<host::Localization>(translations);
    window = host.scene().CreateObject("Window");
    panel = host.scene().CreateObject("Panel", window);
    text = host.scene().CreateObject("Text", panel)->AddComponent<host::Text>();
    narratorObject = host.scene().CreateObject("Narrator", panel, false);
    narrator = narratorObject->AddComponent<NarrateScript>();
    narrator->phrases = std::move(phrases);
    narrator->TargetTextField = text;
    narrator->typingSound.clear();
  }
  void BringIn() { host.scene().BringIn(*narratorObject); }
  // Rounds to the nearest whole frame, since float division can land just under it: 0.1 s less one
  // frame is 0.08 / 0.02, which must give 4 and not 3.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) host.Frame(kFrame);
  }

  // The pointers below lead into this host's scene and are of use only while it lives.
  host::Host host;
  host::SceneObject* window;
  host::SceneObject* panel;
  host::SceneObject* narratorObject;
  host::Text* text;
  NarrateScript* narrator;
};

// Character k appears (k - 1) * 0.1 s after the first, so the 20th comes at 1.9 s. The callback
// waits out one more 0.1 s and fires at 2.0 s, which is also when narrateMode drops and
// currentStep moves on.
TEST(Narration, APhraseTypesOneCharacterPerStepAndFiresWhenTheLastWaitIsOver) {
  Narration n({"abcdefghijklmnopqrst", "next"});
  n.BringIn();
  int fired = 0;
  n.narrator->Actions[0].Add([&] { ++fired; });
  n.Run(kFrame);  // the first frame starts phrase 0
  EXPECT_EQ(n.text->text, "a");
  // 94 more frames, 1.88 s after the phrase began: 19 characters are out and the 20th is due in
  // the next frame.
  n.Run(1.9f - kFrame);
  EXPECT_EQ(n.text->text.size(), 19u) << "a frame before 1.9 s";
  n.Run(kFrame);
  EXPECT_EQ(n.text->text, "abcdefghijklmnopqrst") << "in the frame at 1.9 s";
  n.Run(0.1f - kFrame);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(n.narrator->narrateMode);
  n.Run(kFrame);
  EXPECT_EQ(fired, 1) << "in the frame at 2.0 s";
  EXPECT_FALSE(n.narrator->narrateMode);
  EXPECT_EQ(n.narrator->currentStep, 1);
  n.Run(1);
  EXPECT_EQ(n.text->text, "abcdefghijklmnopqrst") << "the next phrase waits for a step";
}

// A tap means two things: while a phrase types it completes it, and between phrases it starts the
// next one.
TEST(Narration, ATapWhileTypingCompletesThePhraseAndFiresOnceThenTheNextTapTypesOn) {
  Narration n({"Good morning!", "Ünd so"});
  n.BringIn();
  int fired = 0;
  n.narrator->Actions[0].Add([&] { ++fired; });
  n.Run(0.3f);
  n.narrator->NarrationStepForward();
  EXPECT_EQ(n.text->text, "Good morning!");
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(n.narrator->currentStep, 1);
  // Long enough for the interrupted typing to have run out by itself; if it were still alive it
  // would fire the callback a second time.
  n.Run(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(n.text->text, "Good morning!") << "nothing more is typed until the next tap";
  n.narrator->NarrationStepForward();
  n.Run(kFrame);
  // The letter takes two bytes in UTF-8, so typing byte by byte would show a broken character
  // here.
  EXPECT_EQ(n.text->text, "Ü") << "a character is typed whole, never half of one";
}

// With RootObject set only that object is hidden; without it the narrator hides its parent's
// parent, here the window. The panel in between keeps its own active flag in both cases.
TEST(Narration, AStepAfterTheLastPhraseHidesTheRootObjectOrElseTheGrandparent) {
  for (bool withRoot : {true, false}) {
    Narration n({"Hi"});
    host::SceneObject* root = n.host.scene().CreateObject("Root");
    if (withRoot) n.narrator->RootObject = root;
    n.BringIn();
    // Two characters need 0.2 s, so the phrase is over and the next step finds none left.
    n.Run(0.5f);
    ASSERT_EQ(n.narrator->currentStep, 1);
    n.narrator->NarrationStepForward();
    EXPECT_EQ(root->activeSelf(), !withRoot);
    EXPECT_EQ(n.window->activeSelf(), withRoot);
    EXPECT_TRUE(n.panel->activeSelf());
  }
  Narration empty({});
  empty.BringIn();
  empty.Run(kFrame);
  EXPECT_FALSE(empty.window->activeSelf()) << "a narrator without phrases hides on its first step";
}

// The first entry has its name placeholder filled in and its empty piece dropped, which leaves
// exactly three phrases. The second has four pieces for three callback slots, so the fourth is cut
// and a line is logged.
TEST(Narration, ATranslationReplacesThePhrasesButNeverOutgrowsTheCallbackSlots) {
  host::Localization translations(
      {{"en", "English", {{"farmer", "Rex"}}, {{"intro", {"Hello {farmer}|Come here||Sit"}}, {"long", {"1|2|3|4"}}}}},
      nullptr);
  translations.Choose("", {});
  Narration n({"one", "two", "three"}, &translations);
  auto* box = n.narratorObject->AddComponent<LocalizedDialogueBox>();
  box->translationName = "intro";
  box->Delimeter = {"|"};
  n.BringIn();
  EXPECT_EQ(n.narrator->phrases, (std::vector<std::string>{"Hello Rex", "Come here", "Sit"}));
  box->translationName = "long";
  box->Refresh();
  EXPECT_EQ(n.narrator->phrases, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(host::Log::Contains("more than the 3 the narration was made with"));
  box->translationName = "absent";
  box->Refresh();
  EXPECT_EQ(n.narrator->phrases.size(), 3u) << "no entry: the last phrases stay";
}

// Delimiters are tried in list order at each position. With "--" first, "a--b-c" splits cleanly;
// with "-" first, "a--b" is cut twice and the empty piece between the cuts is dropped, so the
// result is the same kind of list.
TEST(DelimitedText, EmptyPiecesAreDroppedAndTheFirstListedDelimiterWins) {
  struct Case {
    std::string text;
    std::vector<std::string> delimiters;
    std::vector<std::string> pieces;
  } cases[] = {
      {"WOOF!;ARF!;;HOWL", {";"}, {"WOOF!", "ARF!", "HOWL"}},
      {";a;", {";"}, {"a"}},
      {"a--b-c", {"--", "-"}, {"a", "b", "c"}},
      {"a--b", {"-", "--"}, {"a", "b"}},
      {"ab", {""}, {"ab"}},
      {"", {";"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitAtDelimiters(c.text, c.delimiters), c.pieces) << c.text;
}

// The dog with its bark bubble, selected by the level manager.
struct BarkingDog {
  // The bubble is created outside the scene, inactive and at scale zero, and enters it only once
  // its components are set up. The manager comes last, because its first frames select the dog and
  // so open the bubble.
  explicit BarkingDog(host::Localization* translations) {
    if (translations) field.host.Provide<host::Localization>(translations);
    dog = field.Dog({0, 0});
    bubble = field.host.scene().CreateObject("Bark", &dog->object(), false);
    bubble->SetActive(false);
    bubble->transform().SetLocalScale({0, 0, 0});
    label = bubble->AddComponent<host::TextLabel3D>();
    barks = bubble->AddComponent<LoaclizedDogBarkings>();
    barks->translationName = "dog.barks";
    barks->Delimeter = {","};
    dialogue = bubble->AddComponent<SelectDialogue>();
    dialogue->showtime = 2;
    dog->DialogueBox = bubble;
    field.host.scene().BringIn(*bubble);
    field.Manager(&level);
  }
  test::Field field;
  Level level;
  GoodBoy* dog;
  host::SceneObject* bubble;
  host::TextLabel3D* label;
  LoaclizedDogBarkings* barks;
  SelectDialogue* dialogue;
};

// The bubble must ignore a selection while it is open, yet start afresh from scale zero once its
// time is up.
TEST(BarkBubble, ShowsGrowsAndHidesAndASecondSelectionLeavesItBe) {
  BarkingDog d(nullptr);
  d.field.Step(2);  // the manager selects the dog
  ASSERT_TRUE(d.bubble->activeSelf());
  EXPECT_EQ(d.dialogue->WhatToSay.size(), 6u) << "no translation: the default barks";
  std::string first = d.label->text;
  EXPECT_NE(std::find(d.dialogue->WhatToSay.begin(), d.dialogue->WhatToSay.end(), first), d.dialogue->WhatToSay.end());
  // After 8 halvings the distance left is 1/256, so the scale is about 0.996.
  d.field.Step(8);
  EXPECT_GT(d.bubble->transform().localScale().x, 0.99f) << "halves its distance to full size every frame";
  // Barks are picked at random, so a single unchanged text could be luck; twenty in a row could
  // not. At one frame each this also stays well inside the 2 s.
  for (int i = 0; i < 20; ++i) {
    d.dog->Select();
    d.field.Step(1);
    EXPECT_EQ(d.label->text, first) << "activating an active bubble changes nothing";
  }
  d.field.Step(100);  // past the 2 s it shows
  EXPECT_FALSE(d.bubble->activeSelf());
  EXPECT_EQ(d.bubble->transform().localScale().x, 0) << "the next bubble grows from nothing";
  d.dog->Select();
  d.field.Step(1);
  EXPECT_TRUE(d.bubble->activeSelf());
  // Even two halvings from zero reach only 0.75, so a bubble that kept its old size would fail
  // here.
  EXPECT_LT(d.bubble->transform().localScale().x, 0.8f);
}

// The German entry consists of delimiters alone and splits into no pieces, so the two barks from
// the English entry stay in use and a line is logged.
TEST(BarkBubble, BarksInThePlayersLanguageAndKeepsItsOwnWhenATranslationIsEmpty) {
  host::Localization translations({{"en", "English", {}, {{"dog.barks", {"WUFF!,,KLÄFF!"}}}},
                                   {"de", "Deutsch", {}, {{"dog.barks", {",,"}}}}},
                                  nullptr);
  translations.Choose("", {});
  BarkingDog d(&translations);
  d.field.Step(2);
  EXPECT_EQ(d.dialogue->WhatToSay, (std::vector<std::string>{"WUFF!", "KLÄFF!"}));
  // The pick is random, so either bark is right.
  EXPECT_TRUE(d.label->text == "WUFF!" || d.label->text == "KLÄFF!") << d.label->text;
  translations.SetLanguage("de");
  d.dog->Select();
  EXPECT_EQ(d.dialogue->WhatToSay, (std::vector<std::string>{"WUFF!", "KLÄFF!"}));
  EXPECT_TRUE(host::Log::Contains("holds no barks"));
}

}  // namespace
}  // namespace game
