/*
 * Tests how an animator moves between states, samples its clips and calls their events, using
 * controllers built in code. A test makes its own stage, sets parameters between runs of frames
 * and then looks at the state, the animated objects or the number of event calls. The expected
 * numbers follow from play time, which is frames times frame length. The frame that enters a state
 * already counts towards that state's time. Two tables cover event timing and number conditions,
 * and single tests cover the rest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/render/sprite_renderer.h"
#include "host/ui/ui_rect.h"
#include "host/anim/anim_fixture.h"

using namespace anim_test;
using host::ClipProperty;
using host::ConditionMode;
using host::ParameterKind;

namespace {

// How often an event fires when a clip plays for a while with frames of a given length.
struct EventCase {
  const char* name;
  float length;
  bool loop;
  float eventTime;
  float dt;
  int frames;
  int expected;
};

class EventPasses : public ::testing::TestWithParam<EventCase> {};

// A new stage per case starts the count at zero, and the clip's only state plays from the first
// frame.
TEST_P(EventPasses, EachEventIsCalledOncePerPass) {
  const EventCase& c = GetParam();
  AnimStage stage;
  auto clip = Clip(c.length, c.loop);
  clip->events.push_back(Bump(c.eventTime));
  stage.Play(Controller({{"Play", clip}}));
  // For example, 24 frames of 0.125 s play 3 s, six passes of a 0.5 s clip, so an event at 0.25 s
  // fires 6 times even though frames land exactly on it. Four frames of 0.25 s cover ten passes of
  // a 0.1 s clip, so one frame has to make several calls. Played once, a 0.3 s clip goes from 0.2
  // s to 0.4 s in one frame and must still call its event at 0.29 s.
  stage.Run(c.frames, c.dt);
  EXPECT_EQ(stage.calls(), c.expected) << c.name;
}

// Play time after n frames is n × dt; a looping clip calls an event at e on every pass k with
// k × length + e within it.
INSTANTIATE_TEST_SUITE_P(
    Clips, EventPasses,
    ::testing::Values(
        EventCase{"loop, small frames", 0.5f, true, 0.2f, 1 / 60.0f, 180, 6},
        EventCase{"loop, frames land on the event", 0.5f, true, 0.25f, 0.125f, 24, 6},
        EventCase{"loop, frames land on the clip's end", 0.5f, true, 0.5f, 0.25f, 12, 6},
        EventCase{"loop, event at the start plays on entering", 0.5f, true, 0.0f, 0.1f, 1, 1},
        EventCase{"loop, event at the start each loop", 0.5f, true, 0.0f, 0.1f, 29, 6},
        EventCase{"loop, a frame longer than the clip", 0.1f, true, 0.05f, 0.25f, 4, 10},
        EventCase{"once, event in the middle", 1.0f, false, 0.4f, 1 / 60.0f, 300, 1},
        EventCase{"once, event at the very end", 1.0f, false, 1.0f, 0.25f, 20, 1},
        EventCase{"once, a frame jumps over the end", 0.3f, false, 0.29f, 0.2f, 10, 1},
        EventCase{"once, not reached yet", 1.0f, false, 0.9f, 0.2f, 4, 0}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "loop, small frames" becomes
      // "loop__small_frames". Two cases must not end up with the same name.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The throw is reached from any state and left without a condition once its whole clip has played.
// The second trigger shows that only a trigger used by the taken transition is cleared.
TEST(Animator, ATriggerIsConsumedByTheTransitionThatTakesItAndPlaysItsStateOnce) {
  AnimStage stage;
  auto throwClip = Clip(0.5f, false);
  throwClip->events.push_back(Bump(0.25f));
  auto c = Controller({{"Idle", nullptr}, {"Throw", throwClip}});
  Declare(*c, "throw", ParameterKind::Trigger);
  Declare(*c, "unused", ParameterKind::Trigger);
  Link(*c, "any", "Throw", {When("throw", ParameterKind::Trigger, ConditionMode::Trigger)});
  Link(*c, "Throw", "Idle", {}, 1.0f);
  stage.Play(c);
  // With nothing set, the animator stays in Idle, the first state in the list.
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Idle"));

  stage.animator->SetTrigger("throw");
  stage.animator->SetTrigger("unused");
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Throw"));
  EXPECT_FALSE(stage.animator->IsTriggerSet("throw"));
  EXPECT_TRUE(stage.animator->IsTriggerSet("unused")) << "no transition uses it";

  // Fired again while the throw plays: it waits for the throw to end, then plays it once more.
  stage.animator->SetTrigger("throw");
  // The throw has now played 0.1 + 0.3 = 0.4 s of its 0.5 s. The waiting trigger does not restart
  // it, because a link from any state passes over its own target.
  stage.Run(3, 0.1f);
  EXPECT_TRUE(stage.animator->IsTriggerSet("throw"));
  // Two seconds are enough to finish this throw, play the second one and come back to Idle.
  stage.Run(20, 0.1f);
  EXPECT_FALSE(stage.animator->IsTriggerSet("throw"));
  EXPECT_TRUE(stage.animator->IsInState("Idle"));
  EXPECT_EQ(stage.calls(), 2) << "one release per trigger";
}

// The two links test opposite values of one flag, so the flag alone decides the state and a single
// frame is enough to follow it.
TEST(Animator, ABoolGoesThereAndBack) {
  AnimStage stage;
  auto c = Controller({{"Open", nullptr}, {"Locked", nullptr}});
  Declare(*c, "Locked", ParameterKind::Bool);
  Link(*c, "Open", "Locked", {When("Locked", ParameterKind::Bool, ConditionMode::True)});
  Link(*c, "Locked", "Open", {When("Locked", ParameterKind::Bool, ConditionMode::False)});
  stage.Play(c);
  stage.Run(2, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Open"));
  stage.animator->SetBool("Locked", true);
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Locked"));
  stage.Run(3, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Locked")) << "a bool is not consumed, and nothing else leads out";
  stage.animator->SetBool("Locked", false);
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Open"));
}

// `value` belongs to the condition and `parameter` is what the animator is given. Both are floats,
// so that one table serves both kinds.
struct ConditionCase {
  ParameterKind kind;
  ConditionMode mode;
  float value;
  float parameter;
  bool holds;
};

class Conditions : public ::testing::TestWithParam<ConditionCase> {};

// B is reached exactly when the condition holds, and no link leads back, so the state after one
// frame is the answer.
TEST_P(Conditions, NumberConditionsCompareWithTheirValue) {
  const ConditionCase& k = GetParam();
  AnimStage stage;
  auto c = Controller({{"A", nullptr}, {"B", nullptr}});
  Declare(*c, "p", k.kind);
  Link(*c, "A", "B", {When("p", k.kind, k.mode, k.value)});
  stage.Play(c);
  // The setter has to match the declared kind. The whole numbers in the table fit a float exactly,
  // so the cast loses nothing.
  if (k.kind == ParameterKind::Int) stage.animator->SetInteger("p", static_cast<int>(k.parameter));
  else stage.animator->SetFloat("p", k.parameter);
  stage.Run(1, 0.1f);
  EXPECT_EQ(stage.animator->IsInState("B"), k.holds);
}

// Equal values make both greater and less fail, 2 against 2 as well as 0.5 against 0.5, so these
// comparisons are strict. Testing for equality is covered for integers only.
INSTANTIATE_TEST_SUITE_P(
    IntAndFloat, Conditions,
    ::testing::Values(ConditionCase{ParameterKind::Int, ConditionMode::Equals, 2, 2, true},
                      ConditionCase{ParameterKind::Int, ConditionMode::Equals, 2, 3, false},
                      ConditionCase{ParameterKind::Int, ConditionMode::NotEquals, 2, 3, true},
                      ConditionCase{ParameterKind::Int, ConditionMode::NotEquals, 2, 2, false},
                      ConditionCase{ParameterKind::Int, ConditionMode::Greater, 2, 3, true},
                      ConditionCase{ParameterKind::Int, ConditionMode::Greater, 2, 2, false},
                      ConditionCase{ParameterKind::Int, ConditionMode::Less, 2, 1, true},
                      ConditionCase{ParameterKind::Int, ConditionMode::Less, 2, 2, false},
                      ConditionCase{ParameterKind::Float, ConditionMode::Greater, 0.5f, 0.51f, true},
                      ConditionCase{ParameterKind::Float, ConditionMode::Greater, 0.5f, 0.5f, false},
                      ConditionCase{ParameterKind::Float, ConditionMode::Less, 0.5f, 0.49f, true},
                      ConditionCase{ParameterKind::Float, ConditionMode::Less, 0.5f, 0.5f, false}));

// The number is not used up like a trigger, so its condition goes on holding after the state is
// reached.
TEST(Animator, FromAnyStateReachesEveryStateButNeverRestartsItsOwnTarget) {
  AnimStage stage;
  auto c = Controller({{"Stand", nullptr}, {"Wave", nullptr}, {"Point", nullptr}});
  Declare(*c, "state", ParameterKind::Int);
  Link(*c, "any", "Wave", {When("state", ParameterKind::Int, ConditionMode::Equals, 2)});
  Link(*c, "any", "Point", {When("state", ParameterKind::Int, ConditionMode::Equals, 3)});
  stage.Play(c);
  stage.animator->SetInteger("state", 2);
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Wave"));
  // The parameter is still 2 here, yet the link to Wave is not taken again from Wave. A state
  // without a clip reports itself as fully played.
  stage.Run(5, 0.1f);
  EXPECT_NEAR(stage.animator->normalizedTime(), 1.0f, 1e-6) << "clipless";
  stage.animator->SetInteger("state", 3);
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Point"));
  stage.animator->SetInteger("state", 2);
  stage.Run(1, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Wave"));
}

// Exit time is measured in clip lengths and goes on counting over loops, so 1.5 means one and a
// half passes. The condition holds from the start, which leaves the exit time as the only thing to
// wait for.
TEST(Animator, AnExitTimeHoldsATransitionUntilThatMuchOfTheClipHasPlayed) {
  AnimStage stage;
  auto c = Controller({{"Swing", Clip(1.0f, true)}, {"Rest", nullptr}});
  Declare(*c, "tired", ParameterKind::Bool, 1);
  Link(*c, "Swing", "Rest", {When("tired", ParameterKind::Bool, ConditionMode::True)}, 1.5f);
  stage.Play(c);
  EXPECT_TRUE(stage.animator->GetBool("tired")) << "declared default";
  // 14 frames give 1.4 passes, just short of 1.5; three more give 1.7.
  stage.Run(14, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Swing")) << stage.animator->normalizedTime();
  stage.Run(3, 0.1f);
  EXPECT_TRUE(stage.animator->IsInState("Rest"));
}

TEST(Animator, ATransitionWithADurationBlendsTheNewClipsNumbersInFromTheOldOnes) {
  AnimStage stage;
  auto out = Clip(1.0f, true), in = Clip(1.0f, true);
  out->tracks.push_back(Track("Arm", ClipProperty::Position, 2, {{0, {0, 0}}}));
  in->tracks.push_back(Track("Arm", ClipProperty::Position, 2, {{0, {10, 2}}}));
  // The old clip has no track for this property, so there is no number of its own to blend from.
  in->tracks.push_back(Track("", ClipProperty::Alpha, 1, {{0, {0.5f}}}));
  auto c = Controller({{"Out", out}, {"In", in}});
  Declare(*c, "open", ParameterKind::Bool);
  Link(*c, "Out", "In", {When("open", ParameterKind::Bool, ConditionMode::True)});
  // Link takes no duration, so it is set on the transition just added. Here the blend lasts 0.4 s.
  c->transitions.back().duration = 0.4f;
  stage.Play(c);
  stage.Run(2, 0.1f);
  stage.animator->SetBool("open", true);
  // The new state counts as current from the blend's first frame. After 0.1 s of 0.4 s the weight
  // is 0.25, so x is 10 × 0.25 = 2.5; one frame later it is 0.5 and y is 2 × 0.5 = 1.
  stage.Run(1, 0.1f);
  host::Transform& arm = stage.child->transform();
  EXPECT_TRUE(stage.animator->IsInState("In"));
  EXPECT_NEAR(arm.localPosition().x, 2.5f, 1e-4) << "a quarter of the way";
  stage.Run(1, 0.1f);
  EXPECT_NEAR(arm.localPosition().y, 1.0f, 1e-4);
  stage.Run(2, 0.1f);
  EXPECT_NEAR(arm.localPosition().x, 10.0f, 1e-5);
  stage.Run(3, 0.1f);
  EXPECT_NEAR(arm.localPosition().x, 10.0f, 1e-5) << "the blend is over";
}

// One clip animates two objects: the path "Arm" leads to the child, and an empty path means the
// animator's own object.
TEST(Animator, KeyframesInterpolateAndANonLoopingClipHoldsItsLastKeys) {
  AnimStage stage;
  auto* sprite = stage.child->AddComponent<host::SpriteRenderer>();
  // The depth differs from zero, so a track that wrote z by mistake would be noticed.
  stage.child->transform().SetLocalPosition({0, 0, 0.5f});
  auto clip = Clip(1.0f, false);
  clip->tracks.push_back(Track("Arm", ClipProperty::Position, 2, {{0, {0, 0}}, {1, {2, 4}}}));
  clip->tracks.push_back(Track("Arm", ClipProperty::Rotation, 1, {{0, {0}}, {1, {360}}}));
  clip->tracks.push_back(Track("", ClipProperty::Scale, 1, {{0.5f, {1}}, {1, {3}}}));
  clip->tracks.push_back(Track("Arm", ClipProperty::Color, 4, {{0, {1, 1, 1, 1}}, {1, {0, 0.5f, 1, 0}}}));
  // Picture keys carry their value as text, so their numbers stay empty and the names are filled
  // in below.
  auto pictures = Track("Arm", ClipProperty::Sprite, 1, {{0, {}}, {0.5f, {}}});
  pictures.keys[0].text = "art/a.json";
  pictures.keys[1].text = "art/b.json";
  clip->tracks.push_back(pictures);
  stage.Play(Controller({{"Move", clip}}));

  // A quarter of the clip has played: x is 2 × 0.25 = 0.5, the turn is 360 × 0.25 = 90 and green
  // is 1 − 0.5 × 0.25 = 0.875.
  stage.Run(1, 0.25f);
  host::Transform& arm = stage.child->transform();
  EXPECT_NEAR(arm.localPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(arm.localPosition().y, 1.0f, 1e-5);
  EXPECT_NEAR(arm.localPosition().z, 0.5f, 1e-6) << "a two-number position leaves z alone";
  EXPECT_NEAR(arm.localEulerAngles().z, 90.0f, 1e-3);
  EXPECT_NEAR(stage.actor->transform().localScale().x, 1.0f, 1e-6) << "before its first key";
  EXPECT_NEAR(sprite->color.g, 0.875f, 1e-5);
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-5);
  EXPECT_EQ(sprite->sprite, "art/a.json");

  // At 0.75 s the scale is halfway between its keys at 0.5 s and 1 s, so it is 2. A single scale
  // number sets x and y but leaves z at 1.
  stage.Run(2, 0.25f);
  EXPECT_NEAR(stage.actor->transform().localScale().x, 2.0f, 1e-5);
  EXPECT_NEAR(stage.actor->transform().localScale().z, 1.0f, 1e-6);
  EXPECT_EQ(sprite->sprite, "art/b.json") << "a picture switches at its key";

  // Play time is now far past the end, and the values stay at the last keys instead of starting
  // over.
  stage.Run(8, 0.25f);
  EXPECT_NEAR(arm.localPosition().x, 2.0f, 1e-5);
  EXPECT_NEAR(arm.localPosition().y, 4.0f, 1e-5);
  EXPECT_NEAR(stage.actor->transform().localScale().y, 3.0f, 1e-5);
  EXPECT_NEAR(sprite->color.a, 0.0f, 1e-6);
}

TEST(Animator, FlagsAndUiRectanglesFollowTheirTracks) {
  AnimStage stage;
  auto* rect = stage.child->AddComponent<host::UiRect>();
  // The flag hangs below the arm, so its track names it by the path "Arm/Flag" from the animator's
  // object.
  auto* flag = stage.host.scene().CreateObject("Flag", stage.child);
  auto clip = Clip(1.0f, true);
  clip->tracks.push_back(Track("Arm/Flag", ClipProperty::Active, 1, {{0, {1}}, {0.5f, {0}}}));
  clip->tracks.push_back(Track("Arm", ClipProperty::RectPosition, 2, {{0, {0, 0}}, {1, {100, -50}}}));
  clip->tracks.push_back(Track("Arm", ClipProperty::RectSize, 2, {{0, {10, 10}}, {1, {50, 30}}}));
  stage.Play(Controller({{"Slide", clip}}));
  // At 0.6 s the flag is past its key at 0.5 s. The other values are 60% of the way: 100 × 0.6 =
  // 60, −50 × 0.6 = −30 and 10 + 40 × 0.6 = 34.
  stage.Run(3, 0.2f);
  EXPECT_FALSE(flag->activeSelf());
  EXPECT_NEAR(rect->anchoredPosition().x, 60.0f, 1e-3);
  EXPECT_NEAR(rect->anchoredPosition().y, -30.0f, 1e-3);
  EXPECT_NEAR(rect->size().x, 34.0f, 1e-3);
  // Five frames make exactly one clip length, which already counts as the start of the next pass.
  stage.Run(2, 0.2f);
  EXPECT_TRUE(flag->activeSelf()) << "the loop starts over with it shown";
}

TEST(Animator, AnEventWithoutItsMethodOrComponentIsLoggedOnceAndTheClipGoesOn) {
  AnimStage stage;
  auto clip = Clip(0.5f, true);
  // The first event has a component without such a method, the second names a component the actor
  // lacks, and the third is sound. It comes last, so it is called only if the other two do not
  // stop the pass.
  clip->events.push_back(Bump(0.1f, "Nope"));
  host::ClipEvent elsewhere = Bump(0.2f);
  elsewhere.component = "Plain";
  clip->events.push_back(elsewhere);
  clip->events.push_back(Bump(0.3f));
  // Each event is given its position in the list, which Bump leaves unset.
  for (std::size_t i = 0; i < clip->events.size(); ++i) clip->events[i].index = i;
  stage.Play(Controller({{"Loop", clip}}));
  // Three seconds make six passes. The good event is called on each of them, while the two bad
  // ones leave one line each and not six.
  stage.Run(60, 0.05f);
  EXPECT_EQ(stage.calls(), 6);
  int lines = 0;
  for (const std::string& line : host::Log::Lines())
    if (line.find("Animator on 'Actor'") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(host::Log::Contains("Recorder has no method Nope"));
  EXPECT_TRUE(host::Log::Contains("'Actor' has no component Plain"));
}

// Fires a trigger in OnFrame and notes, in OnLateFrame, the state the animator is in by then.
class Cue : public host::Component {
  HOST_COMPONENT(Cue)
 public:
  host::Animator* animator = nullptr;
  bool fire = false;
  std::string seenLate;
  void OnFrame() override {
    if (fire) animator->SetTrigger("go");
    // Clearing the flag makes the cue fire once for each time a test sets it.
    fire = false;
  }
  void OnLateFrame() override { seenLate = std::string(animator->currentState()); }
};

// The animation pass has to run between the two callbacks. If it ran after OnLateFrame, the cue
// would still see Idle on the frame that fires the trigger.
TEST(Animator, ATriggerSetInOnFramePlaysThatFrameBeforeOnLateFrame) {
  AnimStage stage;
  auto c = Controller({{"Idle", nullptr}, {"Go", Clip(1, false)}});
  Declare(*c, "go", ParameterKind::Trigger);
  Link(*c, "Idle", "Go", {When("go", ParameterKind::Trigger, ConditionMode::Trigger)});
  stage.Play(c);
  auto* cue = stage.actor->AddComponent<Cue>();
  cue->animator = stage.animator;
  stage.Run(2, 0.1f);
  EXPECT_EQ(cue->seenLate, "Idle");
  cue->fire = true;
  stage.Run(1, 0.1f);
  EXPECT_EQ(cue->seenLate, "Go");
}

// The clip does not loop and its event lies at 0.1 s, so a second call is possible only if play
// time goes back to the start.
TEST(Animator, ADisabledAnimatorStandsStillAndStartsOverWhenEnabledAgain) {
  AnimStage stage;
  auto clip = Clip(1.0f, false);
  clip->events.push_back(Bump(0.1f));
  stage.Play(Controller({{"Once", clip}}));
  stage.Run(5, 0.1f);
  EXPECT_EQ(stage.calls(), 1);
  stage.animator->SetEnabled(false);
  stage.Run(5, 0.1f);
  // While disabled the animator keeps its time, so the 0.5 s from before can still be read.
  EXPECT_NEAR(stage.animator->normalizedTime(), 0.5f, 1e-5);
  stage.animator->SetEnabled(true);
  stage.Run(5, 0.1f);
  EXPECT_EQ(stage.calls(), 2);
}

}  // namespace
