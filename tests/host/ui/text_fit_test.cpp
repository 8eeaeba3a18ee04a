// Texts fitted to their rectangles, and rectangles that grow with their numbers, measured as
// the screen would draw them (1280 x 720 against a 1920 x 1080 reference: 2/3 px a unit).
#include <gtest/gtest.h>

#include "host/ui/grow_with_text.h"
#include "host/ui/text.h"
#include "host/ui/ui_event_system.h"
#include "ui_fixture.h"

namespace host::test {
namespace {

struct TextFit : UiFixture {
  // The canvas is laid out after the text is set, so Fit() can measure against a placed rectangle.
  // Wrapping and shrinking may still be changed before Fit() is called.
  Text* Label(Vec2 size, const std::string& s, int fontSize) {
    UiRect* r = Rect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto* t = r->object().AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    LayoutCanvases(host);
    return t;
  }
  // Allows one pixel of overhang on each side, in screen pixels.
  static bool Inside(const Text::Fitted& f) {
    return f.drawnMin.x >= f.boxMin.x - 1 && f.drawnMax.x <= f.boxMax.x + 1 && f.drawnMin.y >= f.boxMin.y - 1 &&
           f.drawnMax.y <= f.boxMax.y + 1;
  }
};

TEST_F(TextFit, ATextTooLargeShrinksDownToItsLeastSizeAndOnlyThenOverflows) {
  struct Case {
    const char* what;
    Vec2 box;
    const char* text;
    bool wrap, shrink;
    int smallest;
    // The two flags are independent: with shrinking off the text neither fits nor shrinks, and
    // with a least size of 40 it shrinks and still overflows.
    bool fits, shrunk;
  } cases[] = {
      {"fits as it is", {600, 100}, "Retry", true, true, 0, true, false},
      {"one word too wide", {300, 100}, "Nochmal versuchen", false, true, 0, true, true},
      {"wrapped lines too tall", {500, 100}, "Ein Wolf hat ein Schaf erwischt und noch eins", true, true, 0, true, true},
      {"shrinking off", {300, 100}, "Nochmal versuchen", false, false, 0, false, false},
      {"the least size is not enough", {60, 100}, "Nochmal versuchen", false, true, 40, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text* t = Label(c.box, c.text, 60);
    t->wrap = c.wrap;
    t->shrinkToFit = c.shrink;
    t->smallestFontSize = c.smallest;
    const Text::Fitted& f = t->Fit();
    EXPECT_EQ(Inside(f), c.fits);
    const float full = 60.0f * 2 / 3;
    if (c.shrunk) {
      EXPECT_LT(f.style.pixelSize, full - 0.5f);
      // A smallest of 0 is checked against half the font size, 30 units or 20 pixels; 40 units
      // give 26.7. One pixel of slack is taken off either bound.
      EXPECT_GE(f.style.pixelSize, (c.smallest ? c.smallest : 30) * 2.0f / 3 - 1);
    } else {
      EXPECT_NEAR(f.style.pixelSize, full, 0.5f);
    }
    // Comes last because f may refer into the text. Each case then starts without the previous
    // label.
    t->object().scene().Destroy(t->object());
    Frame();
  }
}

TEST_F(TextFit, ATypedTextKeepsTheSizeOfItsWholePhrase) {
  Text* t = Label({400, 60}, "", 60);
  const std::string whole = "Schertag! Der Schuppen vor dem Pferch";
  t->SetText(whole);
  float wholeSize = t->Fit().style.pixelSize;
  t->SetTypedText("Sch", whole);
  EXPECT_EQ(t->Fit().style.pixelSize, wholeSize);
  t->SetText("Sch");
  // The contrast that gives the equality above its meaning: the same three letters on their own
  // are drawn larger, so the typed text really took its size from the whole phrase.
  EXPECT_GT(t->Fit().style.pixelSize, wholeSize);
}

TEST_F(TextFit, AFrameGrowsWithItsNumberAwayFromItsAnchorAndNeverBelowItsMadeWidth) {
  // A pill in the top-right corner, the count at its left end.
  UiRect* pill = Rect("Pill", nullptr, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-190, -90}, {300, 100});
  // Centred 225 units from the pill's left edge and 130 wide, the count spans 160 to 290 of the
  // pill's 300.
  UiRect* count = Rect("Count", &pill->object(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {225, 0}, {130, 90});
  auto* text = count->object().AddComponent<Text>();
  text->fontSize = 60;
  text->text = "12";
  auto* grow = pill->object().AddComponent<GrowWithText>();
  grow->text = text;
  // Called by hand once text is assigned, so the component has its text when it starts.
  grow->OnCreate();
  auto right = [&] { return pill->WorldCorners()[2].x; };
  auto frame = [&] {
    Frame();
    LayoutCanvases(host);  // as a drawn frame does
  };
  frame();
  // Measured once, before any growth, so drift adding up over later numbers would show.
  const float madeRight = right();
  EXPECT_FLOAT_EQ(pill->sizeDelta.x, 300);
  for (const char* n : {"12345", "99999"}) {
    text->text = n;
    frame();
    EXPECT_GT(pill->sizeDelta.x, 300) << n;
    // The pivot is in the middle, so widening alone would push out both sides. A pill 60 units
    // wider keeps its right edge only if its centre moves 30 to the left.
    EXPECT_NEAR(right(), madeRight, 0.01f) << n;
    EXPECT_TRUE(Inside(text->Fit())) << n;
    // 60 units at 2/3 pixel each are 40 pixels, the full size.
    EXPECT_NEAR(text->Fit().style.pixelSize, 40, 0.5f) << n << ": grown, not shrunk";
  }
  text->text = "3";
  frame();
  EXPECT_FLOAT_EQ(pill->sizeDelta.x, 300);
  // The count's own rectangle must return to its made width too, not just the pill around it.
  EXPECT_FLOAT_EQ(count->sizeDelta.x, 130);
}

}  // namespace
}  // namespace host::test
