// Buttons and sliders driven through the pointer, as a player would.
#include <gtest/gtest.h>

#include <vector>

#include "host/core/wired_calls.h"
#include "host/ui/button.h"
#include "host/ui/slider.h"
#include "host/ui/ui_fixture.h"

namespace host {
namespace {

using test::UiFixture;

// Something a designer wires a button or slider to.
class Counter : public Component {
  HOST_COMPONENT(Counter)
 public:
  // Both methods append here, so the order of the entries shows which calls ran and in what order.
  std::vector<float> got;
  // The strings given here are the names that Call() puts into a WiredCall. A method not listed
  // here, such as "Missing" below, has no such name.
  void Describe(FieldVisitor& v) override {
    v.Method("Bump", this, &Counter::Bump);
    v.Method("Take", this, &Counter::Take);
  }
  void Bump() { got.push_back(-1); }
  void Take(float f) { got.push_back(f); }
};

// The object passed in must carry a Counter. The method name is not checked here, so a wrong one
// shows up only when the call is run.
WiredCall Call(SceneObject* o, const char* method) {
  WiredCall c;
  c.object = o;
  c.component = "Counter";
  c.method = method;
  return c;
}

TEST_F(UiFixture, ButtonClickRunsWiredCallsThenCallbacksWhileInteractable) {
  SceneObject* o = Box("Play", nullptr, {0, 0}, {300, 150});
  auto* button = o->AddComponent<Button>();
  auto* target = host.scene().CreateObject("Target")->AddComponent<Counter>();
  // The wired call leaves -1 and the callback leaves 2, so {-1, 2} proves that wired calls run
  // first.
  button->onClick.calls.push_back(Call(&target->object(), "Bump"));
  button->onClickCallbacks.Add([&] { target->got.push_back(2); });
  Image* image = o->GetComponent<Image>();

  Tap(PointerAction::Down, {640, 360});
  EXPECT_EQ(image->tint(), button->pressedColor);
  EXPECT_TRUE(target->got.empty()) << "a click needs the pointer to come up";
  // Released 5 px from where it went down but still over the button, so it counts as a click.
  Tap(PointerAction::Up, {645, 360});
  EXPECT_EQ(target->got, (std::vector<float>{-1, 2}));
  EXPECT_EQ(image->tint(), button->hoverColor) << "released, and the pointer is still over it";

  button->SetInteractable(false);
  Tap(PointerAction::Down, {640, 360});
  Tap(PointerAction::Up, {640, 360});
  EXPECT_EQ(target->got.size(), 2u);
  EXPECT_EQ(image->tint(), button->disabledColor);

  // A wired call to a missing method is logged and the rest still run.
  button->interactable = true;
  // Put at the front, so the failing call comes before both the good wired call and the callback,
  // and a second -1, 2 shows that neither was skipped.
  button->onClick.calls.insert(button->onClick.calls.begin(), Call(&target->object(), "Missing"));
  button->Click();
  EXPECT_EQ(target->got, (std::vector<float>{-1, 2, -1, 2}));
  EXPECT_TRUE(Log::Contains("Missing"));
}

TEST_F(UiFixture, AButtonLightsUpUnderThePointerAndDarkensWhilePressed) {
  SceneObject* o = Box("Play", nullptr, {0, 0}, {300, 150});  // 200 x 100 px at the centre
  auto* button = o->AddComponent<Button>();
  // 600 units to the right is 400 px at this scale, so this button is centred at x = 1040.
  SceneObject* other = Box("Other", nullptr, {600, 0}, {300, 150});
  other->AddComponent<Button>();
  Image* image = o->GetComponent<Image>();

  Tap(PointerAction::Move, {100, 100});
  EXPECT_EQ(image->tint(), button->normalColor);
  Tap(PointerAction::Move, {640, 360});
  EXPECT_TRUE(button->hovered());
  EXPECT_EQ(image->tint(), button->hoverColor);
  EXPECT_GT(image->drawColor().r, image->color.r) << "the hover look is brighter";
  Tap(PointerAction::Down, {640, 360});
  EXPECT_EQ(image->tint(), button->pressedColor);
  // Held and dragged off, the press keeps its look; a press held elsewhere lights nothing up.
  Tap(PointerAction::Move, {100, 100});
  EXPECT_EQ(image->tint(), button->pressedColor);
  Tap(PointerAction::Up, {100, 100});
  EXPECT_EQ(image->tint(), button->normalColor);
  Tap(PointerAction::Move, {1040, 360});
  Tap(PointerAction::Down, {1040, 360});
  // The press began on the other button, so passing over this one while it is held must not count
  // as hovering. Letting go here makes it hover without another move.
  Tap(PointerAction::Move, {640, 360});
  EXPECT_FALSE(button->hovered());
  Tap(PointerAction::Up, {640, 360});
  EXPECT_TRUE(button->hovered());

  button->SetInteractable(false);
  Frame();
  EXPECT_EQ(image->tint(), button->disabledColor) << "a disabled button does not light up";
}

TEST_F(UiFixture, SliderTakesItsValueFromThePointerAndReportsChanges) {
  // A 600 x 40 unit track (400 px, from x = 440 to 840) with a fill and a handle.
  UiRect* track = Rect("Size", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 40});
  track->object().AddComponent<Image>();
  // Both x anchors start at 0, so the fill has no width until the slider moves anchorMax.x.
  UiRect* fill = Rect("Fill", &track->object(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  UiRect* handle = Rect("Handle", &track->object(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
  auto* slider = track->object().AddComponent<Slider>();
  // The range is 1 wide and the track 400 px, so x = 540 gives 0.5 + 100 / 400 = 0.75, and x = 940
  // is held at the end, 1.5.
  slider->minValue = 0.5f;
  slider->maxValue = 1.5f;
  slider->fillRect = fill;
  slider->handleRect = handle;
  auto* target = host.scene().CreateObject("Target")->AddComponent<Counter>();
  slider->onValueChanged.calls.push_back(Call(&target->object(), "Take"));
  std::vector<float> heard;
  slider->onValueChangedCallbacks.push_back([&](float v) { heard.push_back(v); });

  Tap(PointerAction::Down, {540, 360});  // a quarter along
  Tap(PointerAction::Move, {940, 360});  // past the end
  Tap(PointerAction::Move, {950, 360});  // still the end: no change, no report
  Tap(PointerAction::Up, {950, 360});
  EXPECT_EQ(heard, (std::vector<float>{0.75f, 1.5f}));
  EXPECT_EQ(target->got, heard);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 1);
  EXPECT_NEAR(handle->transform().position().x, 840, 1e-3f);

  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0);
  slider->SetValueWithoutNotify(1);
  // The silent change to 1 adds nothing to the list. 7 is then cut to 1.5, which differs from 1
  // and so is reported.
  slider->SetValue(7);
  EXPECT_EQ(heard, (std::vector<float>{0.75f, 1.5f, 0.5f, 1.5f}));
}

}  // namespace
}  // namespace host
