/*
 * Builds a clipped row of buttons and drives it through direct calls, the mouse wheel, pointer
 * drags and key focus, checking how far the row moves and which button answers. The fixture's
 * constructor lays the row out, and the button callbacks record their indices in a shared list
 * that the drag test reads. Sizes are given in canvas units while offsets and pointer positions
 * are screen pixels, so expectations are multiplied by k(), which is 2/3 on this 1280 x 720
 * screen. Input is injected first and takes effect in the frame run after it.
 */
#include "host/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/ui/button.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_fixture.h"
#include "host/ui/ui_focus.h"

namespace host {
namespace {

using test::UiFixture;

// A window 400 wide onto a row of five buttons 590 long: the last two start out of sight.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    SceneObject* window = Box("Window", nullptr, {0, 0}, {400, 100});
    UiRect* row = Rect("Row", window, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    view = window->AddComponent<ScrollView>();
    view->content = row;
    // Centres lie at 60, 180, 300, 420 and 540 units, each button 100 wide, so the last one spans
    // 490 to 590.
    for (int i = 0; i < 5; ++i) {
      SceneObject* b = Box("Item " + std::to_string(i), &row->object(), {0, 0}, {100, 80});
      // Box anchors to the parent's centre. The anchors move to the top left before the position
      // is set, so that the position is measured from there.
      b->GetComponent<UiRect>()->anchorMin = b->GetComponent<UiRect>()->anchorMax = {0, 1};
      b->GetComponent<UiRect>()->SetAnchoredPosition({60.0f + 120.0f * static_cast<float>(i), -50});
      auto* button = b->AddComponent<Button>();
      button->onClickCallbacks.Add([this, i] { clicks.push_back(i); });
      items.push_back(b);
    }
    Frame();
  }
  Vec2 CentreOf(int i) {
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre in screen pixels,
    // wherever the row has scrolled to.
    auto c = items[i]->GetComponent<UiRect>()->WorldCorners();
    return ((c[0] + c[2]) * 0.5f).xy();
  }
  // Screen pixels per canvas unit.
  float k() const { return (view->Window().hi.x - view->Window().lo.x) / 400; }
  // One notch of the mouse wheel: up turns back toward the start.
  void Notch(bool up) {
    // The key is down for one frame and up for the next, so each notch counts as a new press.
    Input::InjectKey(up ? Key::WheelUp : Key::WheelDown, true);
    Frame();
    Input::InjectKey(up ? Key::WheelUp : Key::WheelDown, false);
    Frame();
  }
  SceneObject* HitAt(Vec2 p) {
    Graphic* g = RaycastUi(host, p);
    return g ? &g->object() : nullptr;
  }

  ScrollView* view = nullptr;
  std::vector<SceneObject*> items;
  std::vector<int> clicks;
};

TEST_F(ScrollViewTest, ContentOutsideTheWindowTakesNoTapsUntilScrolledIn) {
  ASSERT_GT(CentreOf(4).x, view->Window().hi.x);
  EXPECT_EQ(HitAt(CentreOf(4)), nullptr);
  EXPECT_EQ(HitAt(CentreOf(0)), items[0]);
  // The row moves no further than its last item and the margin.
  view->ScrollBy({1000, 0});
  // The furthest offset is 200 units, about 133 pixels, so the request for 1000 is cut short
  // there.
  EXPECT_NEAR(view->offset().x, (590 + 10 - 400) * k(), 0.5f);
  EXPECT_EQ(HitAt(CentreOf(4)), items[4]);
  EXPECT_LE(CentreOf(4).x + 50 * k(), view->Window().hi.x);
  view->ScrollBy({-1000, 0});
  EXPECT_EQ(view->offset().x, 0);
}

TEST_F(ScrollViewTest, AWheelTurnOverTheWindowScrollsItAndStopsAtEitherEnd) {
  Tap(PointerAction::Move, CentreOf(1));
  // Rows build on each other: 0 goes to 120, then 240 is held at 200, three more notches change
  // nothing, one back gives 80, and two back would be -40 but stop at 0. Negative notches turn the
  // wheel down.
  struct Case {
    float notches, offset;
  } cases[] = {{-1, 120}, {-1, 200}, {-3, 200}, {1, 80}, {2, 0}};
  for (const Case& c : cases) {
    for (int n = 0; n < static_cast<int>(std::fabs(c.notches)); ++n) Notch(c.notches > 0);
    EXPECT_NEAR(view->offset().x, c.offset * k(), 0.5f) << c.notches;
  }
  // Not over the window: nothing moves.
  Tap(PointerAction::Move, {100, 100});
  // Turned down, because at offset 0 an upward notch would change nothing even over the window.
  Notch(false);
  EXPECT_EQ(view->offset().x, 0);
}

TEST_F(ScrollViewTest, ADragScrollsAndIsNoTapWhileAShortPressStillIs) {
  const Vec2 start = CentreOf(1);
  Tap(PointerAction::Down, start);
  // Five moves of 20 pixels make 100, short of the limit of about 133, so the end stop does not
  // affect the result.
  for (int i = 1; i <= 5; ++i) Tap(PointerAction::Move, start - Vec2{20.0f * static_cast<float>(i), 0});
  Tap(PointerAction::Up, start - Vec2{100, 0});
  EXPECT_NEAR(view->offset().x, 100, 0.5f);  // the finger's own pixels
  // The row followed the finger, so the release still lands on item 1; the missing click is due to
  // the drag, not to a missed button.
  EXPECT_TRUE(clicks.empty());
  // A press that wobbles less than a tap's slop is a tap.
  const Vec2 at = CentreOf(2);
  Tap(PointerAction::Down, at);
  Tap(PointerAction::Move, at + Vec2{4, 0});
  Tap(PointerAction::Up, at + Vec2{4, 0});
  EXPECT_EQ(clicks, std::vector<int>{2});
}

TEST_F(ScrollViewTest, TheKeyFocusCarriesTheWindowAlongTheRow) {
  auto* focus = host.Get<UiFocusSystem>();
  Input::InjectKey(Key::Right, true);
  Frame();
  Input::InjectKey(Key::Right, false);
  Frame();
  // With the press above this makes six for five buttons. Only the final focus is checked, not
  // which press first gave it.
  for (int i = 0; i < 5; ++i) {
    Input::InjectKey(Key::Right, true);
    Frame();
    Input::InjectKey(Key::Right, false);
    Frame();
  }
  ASSERT_TRUE(focus->focused());
  EXPECT_EQ(&focus->focused()->object(), items[4]);
  Frame();
  const ScreenRect w = view->Window();
  // 49 rather than the full half width of 50, so rounding at the button's very edge cannot decide
  // the check.
  const Vec2 half{49 * k(), 0};
  EXPECT_TRUE(w.Contains(CentreOf(4) + half) && w.Contains(CentreOf(4) - half));
}

}  // namespace
}  // namespace host
