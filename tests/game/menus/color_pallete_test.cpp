/*
 * Checks how a palette component colours tagged graphics when it comes into play or is enabled
 * again. The fixture's helper makes each graphic in the same opaque grey, so one still grey
 * afterwards is one the palette left alone. The tests create graphics, let the palette paint, and
 * read the colours straight back without stepping a frame.
 */
#include "game/menus/color_pallete.h"

#include <gtest/gtest.h>

#include "game/register.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace {

struct Palette : ::testing::Test {
  Palette() { game::RegisterGameTypes(); }
  template <class G>
  G* Graphic(const std::string& name, const std::string& tag, bool active = true) {
    auto* o = host.scene().CreateObject(name);
    o->tag = tag;
    o->SetActive(active);
    auto* g = o->AddComponent<G>();
    g->color = kGrey;
    return g;
  }
  static constexpr host::Color kGrey{0.5f, 0.5f, 0.5f, 1};
  host::Host host;
};

TEST_F(Palette, EachTagTakesItsColourWholeAndInactiveGraphicsAreIncluded) {
  auto* button = Graphic<host::Image>("Button", "color1");
  auto* panel = Graphic<host::Image>("Closed panel", "color2", /*active=*/false);
  auto* label = Graphic<host::Text>("Label", "colorText");
  auto* other = Graphic<host::Image>("Other", "Untagged");
  auto* caseWrong = Graphic<host::Image>("Shouting", "COLOR1");
  // The palette's object is created out of play so that its three colours can be set before it
  // first paints; BringIn then sets off the painting.
  auto* palette = host.scene().CreateObject("Palette", nullptr, false)->AddComponent<game::ColorPallete>();
  palette->Main1 = {1, 0, 0, 1};
  palette->Main2 = {0, 1, 0, 0.5f};
  palette->TextColor = {0, 0, 1, 1};
  host.scene().BringIn(palette->object());
  EXPECT_EQ(button->color, (host::Color{1, 0, 0, 1}));
  EXPECT_EQ(panel->color, (host::Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(label->color, (host::Color{0, 0, 1, 1}));
  EXPECT_EQ(other->color, kGrey);
  EXPECT_EQ(caseWrong->color, kGrey);
  EXPECT_EQ(palette->Color2.size(), 1u);

  // A changed colour shows on the next enabling, on graphics made since too; one destroyed is gone from the lists.
  palette->Main1 = {1, 1, 0, 1};
  host.scene().Destroy(button->object());
  host.scene().FlushDestroys(0);
  auto* late = Graphic<host::Image>("Late button", "color1");
  palette->SetEnabled(false);
  palette->SetEnabled(true);
  EXPECT_EQ(late->color, (host::Color{1, 1, 0, 1}));
}

TEST_F(Palette, UnsetColoursPaintTaggedGraphicsFullyTransparent) {
  auto* button = Graphic<host::Image>("Button", "color1");
  // This object is in play from the start, so adding the component paints at once, before a colour
  // is set: the button goes from opaque grey to all zeros.
  host.scene().CreateObject("Palette")->AddComponent<game::ColorPallete>();
  EXPECT_EQ(button->color, (host::Color{0, 0, 0, 0}));
}

}  // namespace
