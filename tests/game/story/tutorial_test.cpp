// The tutorial on a small field: a dog, a level manager that leaves the dog to the player, the
// farmer's narrator, three trigger areas a token can be pushed into, and one hint per stage.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/mechanisms/set_active_on_trigger_enter.h"
#include "game/story/narrate_script.h"
#include "game/story/tutorial_script.h"
#include "game/support/field.h"
#include "host/content/checker.h"
#include "host/ui/text.h"

namespace game::test {
namespace {

// A mission whose answer the test sets.
class Goal : public BaseMission {
  HOST_COMPONENT(Goal)
 public:
  // False until a test sets it, so locking the gates counts as too early by default.
  bool done = false;
  bool Acomplish() override { return done; }
};

struct Tutorial : ::testing::Test {
  // Builds the whole level before its first frame, because the tutorial subscribes to the dog, the
  // areas and the narrator in that frame.
  Tutorial() {
    goal = field.Make("Goal")->AddComponent<Goal>();
    manager = field.Manager(&level, false);
    dog = field.Dog({-8, 0});
    gateOpened = Area("Gate opened", {0, 6});
    corral = Area("Corral", {6, 0});
    locked = Area("Locked", {0, -6});
    token = field.Make("Token", {-6, -6});
    // Kinematic, so the token stays where a test puts it and still sets off triggers.
    token->AddComponent<host::Body2D>()->SetBodyType(host::Body2D::Type::Kinematic);
    token->AddComponent<host::CircleCollider2D>()->SetRadius(0.3f);

    auto* window = field.Make("Window");
    auto* panel = field.Make("Panel");
    // The narrator hides its parent's parent after the last phrase, so it needs both a panel and a
    // window above it.
    panel->transform().SetParent(&window->transform());
    text = field.Make("Text")->AddComponent<host::Text>();
    auto* narratorObject = field.host.scene().CreateObject("Farmer", panel, false);
    farmer = narratorObject->AddComponent<NarrateScript>();
    // The tutorial refers to phrases by index: 2 opens stage 1, 3 answers the opened gates, 4
    // opens stage 2, 5 answers the corral and 6 the locked gates. Adding or moving a phrase shifts
    // all of these.
    farmer->phrases = {"Morning! Tap the dog.", "Drag anywhere.", "Open the gate.", "It is open.",
                       "Drive them in.", "Shut the gate.", "Locked!"};
    farmer->TargetTextField = text;
    farmer->typingSound.clear();
    field.host.scene().BringIn(*narratorObject);

    auto* o = field.Make("Tutorial");
    script = o->AddComponent<TutorialScript>();
    script->gm = manager;
    script->GateOpenedWide = gateOpened;
    script->CorralArea = corral;
    script->LockGates = locked;
    script->SelectionTutorial = Hint("Selection tutorial");
    script->FarmerNarrateScript = farmer;
    script->Woof = dog;
    script->ButtonWoof = Hint("ButtonWoof");
    // The only hint that starts out visible; the tests watch whether locking the gates hides it.
    script->LockYourselfHint = Hint("Lock yourself", true);
    script->Tutorials = {Hint("Gate explanation")};
    for (int i = 0; i < 3; ++i) script->Stage0.emplace_back(Hint("Stage0 hint " + std::to_string(i)));
    script->Stage1 = {Hint("Stage1 hint")};
    script->Stage2 = {Hint("Stage2 hint")};
    script->Stage3 = {Hint("Stage3 hint")};
    field.Step();  // the level's first frame: the tutorial subscribes, phrase 0 starts typing
  }
  SetActiveOnTriggerEnter* Area(const std::string& name, host::Vec2 at) {
    auto* o = field.Make(name, at);
    auto* box = o->AddComponent<host::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetTrigger(true);
    auto* area = o->AddComponent<SetActiveOnTriggerEnter>();
    // Only the object with this name sets the area off, so the dog cannot do it by accident.
    area->activatorName = "Token";
    return area;
  }
  host::SceneObject* Hint(const std::string& name, bool active = false) {
    auto* o = field.Make(name);
    o->SetActive(active);
    return o;
  }
  // The token enters the area (leaving the last one), as a gate leaf or a sheep would.
  void Enter(SetActiveOnTriggerEnter* area) {
    // Sets the position outright, so the token crosses no other area on the way.
    token->transform().SetPosition(area->object().transform().position());
    field.Step(2);
  }
  void Leave() {
    // A corner clear of the three areas. A trigger answers to entering, so a test has to leave an
    // area before it can enter the same one again.
    token->transform().SetPosition({-6, -6, 0});
    field.Step(2);
  }
  void Seconds(float s) { field.Step(static_cast<int>(s / 0.02f + 0.5f)); }
  static int Shown(const std::vector<host::Ref<host::SceneObject>>& hints) {
    int n = 0;
    for (auto& h : hints) n += h->activeSelf();
    return n;
  }
  bool Shown(host::SceneObject* o) const { return o->activeSelf(); }
  // Types out whatever is typing and takes the next phrase, as the Next button does.
  void Next() { farmer->NarrationStepForward(); }
  // Counts lines equal to the whole text, not lines that merely contain it.
  int LogCount(const std::string& line) const {
    int n = 0;
    for (const std::string& l : host::Log::Lines()) n += l == line;
    return n;
  }

  Field field;
  Level level;
  Goal* goal;
  GameManager* manager;
  GoodBoy* dog;
  SetActiveOnTriggerEnter *gateOpened, *corral, *locked;
  host::SceneObject* token;
  host::Text* text;
  NarrateScript* farmer;
  TutorialScript* script;
};

// The hints are due at 6, 7 and 8 s. The checks fall at 5.96, 6.96, 7.96 and 8.96 s, each just
// before the next hint would be due.
TEST_F(Tutorial, StageZeroHintsAppearOneASecondFromSixSecondsUntilTheDogIsSelected) {
  Seconds(5.96f);
  EXPECT_EQ(Shown(script->Stage0), 0);
  for (int shown = 1; shown <= 3; ++shown) {
    Seconds(1);
    EXPECT_EQ(Shown(script->Stage0), shown) << "at " << 5 + shown << " s";
  }
  EXPECT_FALSE(Shown(script->ButtonWoof.get()));
  dog->Select();
  EXPECT_EQ(Shown(script->Stage0), 0);
  EXPECT_TRUE(Shown(script->ButtonWoof.get()));
}

TEST_F(Tutorial, SelectingTheDogAtThreeSecondsShowsNoStageZeroHintEver) {
  Seconds(3);
  dog->Select();
  // 720 frames of 0.02 s are 14.4 s, well past the 8 s at which the last hint would have come.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    field.Step();
    ASSERT_EQ(Shown(script->Stage0), 0) << "frame " << frame;
  }
}

// The selection does the work of two taps: it completes phrase 0, which fires its callback, and
// starts phrase 1 without waiting for a frame.
TEST_F(Tutorial, SelectingWhilePhraseZeroTypesCompletesItAndStartsPhraseOneAtOnce) {
  int saidZero = 0;
  farmer->Actions[0].Add([&] { ++saidZero; });
  Seconds(0.3f);
  ASSERT_TRUE(farmer->narrateMode);
  ASSERT_EQ(farmer->currentStep, 0);
  dog->Select();
  EXPECT_EQ(saidZero, 1);
  EXPECT_EQ(farmer->currentStep, 1);
  EXPECT_TRUE(farmer->narrateMode);
  EXPECT_EQ(text->text, "D") << "phrase 1 starts typing in the same moment";
  dog->Select();  // a second selection is not the first
  EXPECT_EQ(farmer->currentStep, 1);
  EXPECT_EQ(saidZero, 1);
}

// While a phrase types, currentStep is its index; once it is said, it is the index of the next
// one. So step 3 with narrateMode off means phrase 2 is done, and step 3 with it on means phrase 3
// is typing.
TEST_F(Tutorial, PhrasesTwoAndFourOpenTheirStagesAndTheAreasMoveTheFarmerOn) {
  dog->Select();
  Next();  // phrase 1 completes
  Next();  // phrase 2 types...
  // Phrase 2 has 14 characters and takes 1.4 s, so it is said within the 2 s and its callback has
  // opened stage 1.
  Seconds(2);
  EXPECT_EQ(farmer->currentStep, 3) << "...and is said";
  EXPECT_EQ(Shown(script->Stage1), 1);
  EXPECT_TRUE(Shown(script->Tutorials[0].get()));
  EXPECT_FALSE(Shown(script->ButtonWoof.get()));

  Enter(gateOpened);
  EXPECT_EQ(Shown(script->Stage1), 0);
  EXPECT_FALSE(Shown(script->Tutorials[0].get()));
  EXPECT_TRUE(Shown(script->ButtonWoof.get()));
  EXPECT_EQ(farmer->currentStep, 3);
  EXPECT_TRUE(farmer->narrateMode) << "phrase 3 types";
  // The first call completes phrase 3, the second starts phrase 4, whose end opens stage 2.
  Next();
  Next();
  Seconds(2);
  EXPECT_EQ(Shown(script->Stage2), 1);
  EXPECT_FALSE(Shown(script->ButtonWoof.get()));

  Enter(corral);
  EXPECT_EQ(Shown(script->Stage2), 0);
  EXPECT_EQ(Shown(script->Stage3), 1);
  EXPECT_EQ(farmer->currentStep, 5);
  Seconds(2);
  ASSERT_EQ(farmer->currentStep, 6);
  Leave();
  Enter(corral);
  EXPECT_EQ(farmer->currentStep, 5) << "entering again goes back to phrase 5";

  // Set before the gates are locked: with the mission accomplished the lock hides the hint and
  // moves the farmer to phrase 6.
  goal->done = true;
  Leave();
  Enter(locked);
  EXPECT_FALSE(Shown(script->LockYourselfHint.get()));
  EXPECT_EQ(farmer->currentStep, 6);
  EXPECT_TRUE(farmer->narrateMode) << "phrase 6 types";
  EXPECT_EQ(LogCount("OnGateLocked"), 1);
}

// Phrase 2 is skipped, so its callback, which would open stage 1, must not fire later either.
TEST_F(Tutorial, OpeningTheGatesBeforePhraseTwoJumpsToPhraseThreeAndStageOneNeverShows) {
  dog->Select();
  ASSERT_EQ(farmer->currentStep, 1);
  Enter(gateOpened);
  EXPECT_EQ(farmer->currentStep, 3);
  EXPECT_TRUE(farmer->narrateMode);
  EXPECT_EQ(text->text, "I");
  // The taps by turns complete and start phrases: 3 ends, 4 starts, 4 ends, 5 starts, 5 ends, 6
  // starts. Phrase 6 has 7 characters and is said within its second, which leaves currentStep at
  // 7.
  for (int taps = 0; taps < 6; ++taps) {
    Next();
    Seconds(1);
    EXPECT_EQ(Shown(script->Stage1), 0);
    EXPECT_FALSE(Shown(script->Tutorials[0].get()));
  }
  EXPECT_EQ(Shown(script->Stage2), 1) << "phrase 4 was still said";
  Leave();
  Enter(gateOpened);  // the gate-opened reaction happens once
  // Still past the last phrase; a second reaction would have set it back to 3.
  EXPECT_EQ(farmer->currentStep, 7);
}

TEST_F(Tutorial, DeselectingTwiceShowsTheSelectionTutorialOnce) {
  dog->Select();
  dog->Deselect();
  EXPECT_TRUE(Shown(script->SelectionTutorial.get()));
  // Hidden by hand, so that a second showing would be noticed.
  script->SelectionTutorial->SetActive(false);
  dog->Select();
  dog->Deselect();
  EXPECT_FALSE(Shown(script->SelectionTutorial.get()));
}

// The goal is still open here, so the lock may log its one line but must leave the hint, stage 3
// and the farmer as they were.
TEST_F(Tutorial, LockingTheGatesWithAMissionOpenLogsOnGateLockedAndNothingElse) {
  dog->Select();
  Enter(corral);
  Seconds(2);
  ASSERT_EQ(farmer->currentStep, 6);
  ASSERT_EQ(Shown(script->Stage3), 1);
  // Drops the earlier lines, so the comparison below covers just what the lock logs.
  host::Log::Clear();
  const std::string typed = text->text;
  Leave();
  Enter(locked);
  EXPECT_EQ(host::Log::Lines(), std::vector<std::string>{"OnGateLocked"});
  EXPECT_TRUE(Shown(script->LockYourselfHint.get()));
  EXPECT_EQ(Shown(script->Stage3), 1);
  EXPECT_EQ(farmer->currentStep, 6);
  EXPECT_FALSE(farmer->narrateMode);
  EXPECT_EQ(text->text, typed);
}

// The shipped tutorial with a farmer of five phrases and no gate-opening explanation: the
// checker names both before the level is played.
TEST(TutorialCheck, TooFewPhrasesAndNoExplanationAreNamedWithTheirField) {
  namespace fs = std::filesystem;
  RegisterGameTypes();
  // The process id keeps test runs side by side out of each other's folder. The scene is edited in
  // this copy, never in the shipped content.
  const fs::path dir = fs::temp_directory_path() / ("flockwork-tutorial-check-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(FLOCKWORK_CONTENT_DIR, dir, fs::copy_options::recursive);
  const fs::path scene = dir / "scenes" / "Tutorial.json";
  nlohmann::json j = nlohmann::json::parse(std::ifstream(scene));
  for (auto& o : j["objects"]) {
    if (o.value("id", "") == "farmerTalk") {
      auto& phrases = o["override"]["NarrateScript"]["phrases"];
      // Keeps phrases 0 to 4. The scene must hold at least five for this to be valid.
      phrases.erase(phrases.begin() + 5, phrases.end());
    }
    if (o.value("name", "") == "Tutorial") o["components"][0]["Tutorials"] = nlohmann::json::array();
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the checker reads it.
  std::ofstream(scene, std::ios::trunc) << j.dump(1);
  std::vector<std::string> lines;
  for (auto& p : host::CheckContent(dir)) lines.push_back(p.Text());
  // Removed before the checks, because a failed ASSERT returns at once and would leave the folder
  // behind.
  fs::remove_all(dir);
  ASSERT_EQ(lines.size(), 2u) << (lines.empty() ? "" : lines[0]);
  EXPECT_NE(lines[0].find("scenes/Tutorial.json: "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("/FarmerNarrateScript: TutorialScript on \"Tutorial\": has 5 phrases; the tutorial needs at least 7"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("/Tutorials: TutorialScript on \"Tutorial\": needs its first object"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace game::test
