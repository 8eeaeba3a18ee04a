// The real main menu driven as a player drives it: taps and drags through the input path and
// the UI event system on a headless screen, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "game/data/game_progress_data.h"
#include "game/menus/open_external_links.h"
#include "game/progress/load_game.h"
#include "game/session.h"
#include "host/anim/animator.h"
#include "host/audio/audio_system.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/input/input.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_view.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"
#include "host/services/test_folder.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

using host::Input;
using host::PointerAction;

namespace {

// Fixture for the menu tests. Both folders live as long as the fixture while Open builds a new
// session on them, so a second Open in one test is a second start of the game by the same player,
// with the progress and settings of the first.
struct Menu : ::testing::Test {
  Menu() : data("menu-data"), config("menu-config") {}

  // A start of the game into the menu; `noticeSeen` says the privacy notice was shown on an
  // earlier start.
  void Open(bool noticeSeen = true, int w = 1280, int h = 720) {
    // The old session must be gone before the new one is built: make_unique runs before the
    // assignment below it, so without the reset two games would be alive at once over the same
    // folders and static instances.
    session.reset();
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = 3;
    o.display = host::DisplayOptions::Headless(w, h);
    session = std::make_unique<game::GameSession>(o);
    // This can only set the key, never clear it. Opening with false therefore means a first start
    // only while the config folder has no key from before.
    if (noticeSeen) session->settings().SetInt("privacykey", 1);
    ASSERT_TRUE(session->Start("MainMenu"));
    Frame();
  }
  void Frame(int n = 1) { session->RunFrames(n); }
  void Seconds(double s) { session->RunSeconds(s); }
  host::Scene& scene() { return session->host().scene(); }

  // By name, active or not.
  host::SceneObject* Object(const std::string& name) {
    // Objects with a UI rectangle are searched first, then those with an animator, such as the
    // farmer, who stands outside the UI. The first match wins when names repeat, and an object
    // with neither component is not found.
    for (host::UiRect* r : scene().FindAll<host::UiRect>(true))
      if (r->object().name == name) return &r->object();
    for (host::Animator* a : scene().FindAll<host::Animator>(true))
      if (a->object().name == name) return &a->object();
    ADD_FAILURE() << "no object " << name;
    return nullptr;
  }
  static host::Vec2 Centre(host::SceneObject* o) {
    // Corners 0 and 2 are opposite each other, so their mean is the middle: corners at (100, 40)
    // and (300, 80) give (200, 60).
    auto c = o->GetComponent<host::UiRect>()->WorldCorners();
    return ((c[0] + c[2]) * 0.5f).xy();
  }
  host::Vec2 Centre(const std::string& name) { return Centre(Object(name)); }
  // The press and the release each get a frame of their own, so the event system meets them one
  // after the other, and the effect of the tap can be checked as soon as this returns.
  void Tap(host::Vec2 at) {
    Input::InjectPointer(PointerAction::Down, at.x, at.y);
    Frame();
    Input::InjectPointer(PointerAction::Up, at.x, at.y);
    Frame();
  }
  void Tap(const std::string& name) { Tap(Centre(name)); }
  // Presses at `from`, drags in steps to `to` and lets go there.
  void Drag(host::Vec2 from, host::Vec2 to) {
    Input::InjectPointer(PointerAction::Down, from.x, from.y);
    Frame();
    // Eight equal steps, the last exactly on the target: a drag from x = 100 to x = 500 moves
    // through 150, 200 and so on to 500. The release then adds no movement of its own.
    for (int i = 1; i <= 8; ++i) {
      host::Vec2 at = from + (to - from) * (static_cast<float>(i) / 8);
      Input::InjectPointer(PointerAction::Move, at.x, at.y);
      Frame();
    }
    Input::InjectPointer(PointerAction::Up, to.x, to.y);
    Frame();
  }
  // Presses on a slider at `fraction` of its length and lets go.
  void Slide(const std::string& name, float fraction) {
    auto c = Object(name)->GetComponent<host::UiRect>()->WorldCorners();
    // Linear between the left and right edges, at mid height: a slider from x = 200 to x = 600
    // pressed at 0.25 is pressed at x = 300. No move is sent, so the press alone has to set the
    // value.
    float x = c[0].x + (c[2].x - c[0].x) * fraction, y = (c[0].y + c[2].y) * 0.5f;
    Input::InjectPointer(PointerAction::Down, x, y);
    Frame();
    Input::InjectPointer(PointerAction::Up, x, y);
    Frame();
  }
  host::Animator& menuAnimator() { return *Object("MainCanvas")->GetComponent<host::Animator>(); }
  // Looks at the left and right edges only, as the panels slide in sideways. A panel still partly
  // outside counts as not in view, so give the slide its time before expecting true.
  bool PanelInView(const std::string& panel) {
    auto c = Object(panel)->GetComponent<host::UiRect>()->WorldCorners();
    return c[0].x >= 0 && c[2].x <= static_cast<float>(session->host().screen().width);
  }
  // Joins the names of all open flags, so a result of "shop" also proves that the other two are
  // closed; two at once would read "levels+shop". The flags change with the tap itself, ahead of
  // the slide that PanelInView measures.
  std::string Panels() {
    std::string open;
    for (const char* p : {"levels", "settings", "shop"})
      if (menuAnimator().GetBool(p)) open += std::string(open.empty() ? "" : "+") + p;
    return open.empty() ? "none" : open;
  }
  // Looked up anew on each call, because Open replaces the session. Do not hold the reference
  // across an Open.
  game::GameProgressData& progress() { return *game::GameProgressData::instance; }

  // Declared before the session on purpose: members are destroyed in reverse order, so the session
  // ends while its folders still exist.
  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
};

TEST_F(Menu, APanelButtonOpensItsPanelAgainClosesItAndAnotherSwitchesInOneStep) {
  Open();
  EXPECT_EQ(Panels(), "none");
  EXPECT_FALSE(PanelInView("Levels panel"));
  Tap("Levels");
  EXPECT_EQ(Panels(), "levels");
  Seconds(0.5);  // the slide
  EXPECT_TRUE(PanelInView("Levels panel"));
  Tap("Levels");
  EXPECT_EQ(Panels(), "none");
  Seconds(0.5);
  EXPECT_FALSE(PanelInView("Levels panel"));

  Tap("Levels");
  Seconds(0.5);
  Tap("Shop");  // one tap: the level panel goes and the shop comes
  EXPECT_EQ(Panels(), "shop");
  // Checked before any time is given to the slide: the animator must already be in the shop's
  // state, with no closed state to wait through.
  EXPECT_TRUE(menuAnimator().IsInState("Shop"));
  Seconds(0.5);
  EXPECT_TRUE(PanelInView("Shop panel"));
  EXPECT_FALSE(PanelInView("Levels panel"));
  EXPECT_TRUE(Object("ShopContent")->activeInHierarchy());

  // Searched for under the shop panel, since a lookup by name alone returns the first "Close" of
  // the whole menu.
  Tap(Centre(Object("Shop panel")->FindChild("Close")));
  EXPECT_EQ(Panels(), "none");
}

TEST_F(Menu, TheLevelPanelHasAButtonForEveryLevelAndAWonLevelOpensItsPreview) {
  Open();
  ASSERT_TRUE(Object("LevelsContent"));  // the chapter windows' place
  std::vector<std::string> listed;
  // Inactive buttons are included. Comparing rfind at position 0 with 0 is a test for the prefix,
  // so a name with the words further in does not count.
  for (host::Button* b : scene().FindAll<host::Button>(true))
    if (b->object().name.rfind("Level button ", 0) == 0) listed.push_back(b->object().name);
  EXPECT_EQ(listed.size(), progress().AllLevels.size());  // every chapter's levels, locked ones too

  progress().AllLevels[2]->Available = true;  // Level2 won into
  // The change above is in memory only; the next Open builds a new session that knows just what
  // was saved.
  game::LoadGame::SaveGameProgress();
  Open();
  Tap("Levels");
  Seconds(0.5);
  EXPECT_EQ(Object("Level button Level2")->GetComponentInChildren<host::Text>()->text, "Bridge");
  // The chapter's row runs past its window: a tap where Level2 lies out of sight reaches
  // nothing, and a drag that scrolls it into sight is not a tap on what it started on.
  host::ScreenRect row = Object("Chapter 1")->GetComponent<host::ScrollView>()->Window();
  // Without this the next checks would prove nothing: if Level2 were already in sight, the tap
  // would be an ordinary one and the drag would have nothing to bring in.
  ASSERT_GT(Centre("Level button Level2").x, row.hi.x) << "Level2 shows without scrolling";
  Tap("Level button Level2");
  EXPECT_FALSE(Object("Level preview")->activeInHierarchy());
  // Pulls the row left by one full window width: a window from x = 100 to x = 900 gives a drag of
  // 800.
  Drag(Centre("Level button Level1"), Centre("Level button Level1") - host::Vec2{row.hi.x - row.lo.x, 0});
  EXPECT_FALSE(Object("Level preview")->activeInHierarchy());
  ASSERT_TRUE(row.Contains(Centre("Level button Level2")));
  // The centre is measured again here, after the scroll, so the tap lands where the button is now.
  Tap("Level button Level2");
  EXPECT_TRUE(Object("Level preview")->activeInHierarchy());
  Tap("Play");
  EXPECT_EQ(session->host().activeSceneName(), "Level2");
}

TEST_F(Menu, ContinueShowsOnceALevelIsWonAndLoadsTheCurrentLevelAndNewGameTheSecondScene) {
  Open();
  EXPECT_FALSE(Object("Continue")->activeSelf()) << "a fresh profile has nothing to continue";
  // A result below zero stands for a level not yet won, so 42 makes this one a win in 42 seconds.
  progress().AllLevels.front()->result = 42;
  game::LoadGame::SaveGameProgress();

  Open();
  ASSERT_TRUE(Object("Continue")->activeSelf());
  // Set after the menu has opened and not saved, so Continue has to read the current level at the
  // moment of the tap.
  progress().currentLevel = "Level3";
  Tap("Continue");
  EXPECT_EQ(session->host().activeSceneName(), "Level3");

  Open();
  Tap("New game");
  EXPECT_EQ(session->host().activeSceneName(), session->content().SceneName(1));
}

TEST_F(Menu, EscapeAndQuitLeaveTheGameAtOnce) {
  Open();
  Input::InjectKey(host::Key::Escape, true);
  Frame();
  EXPECT_EQ(session->host().quitRequested(), 0);
  // Let go before the second start, so that Escape is not still held while Quit is tested on its
  // own.
  Input::InjectKey(host::Key::Escape, false);

  Open();
  EXPECT_FALSE(session->host().quitRequested());
  Tap("Quit");
  EXPECT_EQ(session->host().quitRequested(), 0);
}

TEST_F(Menu, ThePrivacyNoticeShowsTwoSecondsAfterTheFirstStartOnlyAndBlocksTheMenu) {
  Open(/*noticeSeen=*/false);
  EXPECT_TRUE(Object("Privacy blocker")->activeSelf());  // at once
  EXPECT_FALSE(Object("Privacy window")->activeSelf());
  Tap("Levels");  // the blocker takes the tap
  EXPECT_EQ(Panels(), "none");
  // The frames run by Open and Tap count towards the two seconds as well. The total is still short
  // of two here, and the 0.2 s further down takes it past.
  Seconds(1.8);
  EXPECT_FALSE(Object("Privacy window")->activeSelf());
  // The key is written when the window appears, not when the blocker does. A player who leaves
  // before then gets the notice again at the next start.
  EXPECT_EQ(session->settings().GetInt("privacykey", 0), 0);
  Seconds(0.2);
  EXPECT_TRUE(Object("Privacy window")->activeSelf());
  EXPECT_EQ(session->settings().GetInt("privacykey", 0), 1);
  Tap("OK");
  EXPECT_FALSE(Object("Privacy window")->activeSelf());
  EXPECT_FALSE(Object("Privacy blocker")->activeSelf());
  Tap("Levels");
  EXPECT_EQ(Panels(), "levels");

  Open(/*noticeSeen=*/false);  // the second start, with the settings kept
  Seconds(3);
  EXPECT_FALSE(Object("Privacy blocker")->activeSelf());
  EXPECT_FALSE(Object("Privacy window")->activeSelf());
}

TEST_F(Menu, OnlyWebLinksAreHandedToThePlatform) {
  Open();
  std::vector<std::string> opened;
  // Takes the place of the platform's opener and records each address, so no browser starts. It
  // belongs to this session's application and has to be set again after an Open.
  session->application().SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Tap("Settings");
  Seconds(0.5);
  Tap("Privacy policy");
  EXPECT_EQ(opened, std::vector<std::string>{"https://flockwork.example/privacy"});

  auto* links = Object("MainCanvas")->GetComponent<game::OpenExternalLinks>();
  host::Log::Clear();
  // Other schemes, no scheme, a scheme with nothing behind it, blanks, a line break and empty
  // text. They go straight to the component, as the menu's buttons do not carry them.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "mailto:shepherd@example.org", "ftp://example.org",
                          "flockwork.example", "https://", "http:// example.org", "https://example.org/a b",
                          "https://example.org/\n--new-window", ""}) {
    links->OpenExternalLink(bad);
    EXPECT_TRUE(host::Log::Contains(std::string("Link refused (only http and https addresses are opened): '") + bad + "'")) << bad;
  }
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Menu, TheJoystickSliderKeepsAUsableSizeStoresItsMovesAndThePreviewFollows) {
  Open();
  session->settings().SetFloat("joystick_size", 0);  // damaged or hand-edited to nothing
  Open();
  // Fetched after the second Open, as the slider of the first start went with its session.
  auto* slider = Object("Joystick size")->GetComponent<host::Slider>();
  EXPECT_FLOAT_EQ(slider->value, slider->minValue);
  EXPECT_GT(slider->minValue, 0);
  // The corrected size is written back at the start, before anything touches the slider. The
  // default of -1 tells a missing key from a stored one.
  EXPECT_FLOAT_EQ(session->settings().GetFloat("joystick_size", -1), slider->minValue);
  EXPECT_FLOAT_EQ(Object("Joystick preview")->transform().localScale().x, slider->minValue);

  Tap("Settings");
  Seconds(0.5);
  Slide("Joystick size", 0.75f);
  // The value runs linearly over the slider's own range: from 0.2 to 1.0, for example, three
  // quarters would be 0.2 + 0.75 * 0.8 = 0.8.
  float expected = slider->minValue + 0.75f * (slider->maxValue - slider->minValue);
  EXPECT_NEAR(session->settings().GetFloat("joystick_size", -1), expected, 0.02);
  EXPECT_NEAR(Object("Joystick preview")->transform().localScale().x, expected, 0.02);
  EXPECT_NEAR(Object("Joystick preview")->transform().localScale().y, expected, 0.02);
}

TEST_F(Menu, TheSettingsPanelSetsTheVolumesAndFullScreen) {
  Open();
  // Taken from this session's host; fetch it again if it is needed after an Open.
  auto* audio = session->host().Get<host::AudioSystem>();
  EXPECT_FLOAT_EQ(Object("Music volume")->GetComponent<host::Slider>()->value, 1);
  Tap("Settings");
  Seconds(0.5);
  Slide("Music volume", 0.25f);
  Slide("Effects volume", 0.5f);
  EXPECT_NEAR(session->settings().GetFloat("music_volume", -1), 0.25, 0.02);
  EXPECT_NEAR(audio->musicVolume(), 0.25, 0.02);
  EXPECT_NEAR(session->settings().GetFloat("effects_volume", -1), 0.5, 0.02);

  EXPECT_FALSE(Object("Check mark")->activeSelf());
  Tap("Full screen box");
  EXPECT_TRUE(session->application().fullscreen());
  EXPECT_EQ(session->settings().GetInt("fullscreen", -1), 1);
  EXPECT_TRUE(Object("Check mark")->activeSelf());
  Tap("Full screen box");
  EXPECT_FALSE(session->application().fullscreen());
  EXPECT_EQ(session->settings().GetInt("fullscreen", -1), 0);

  Open();  // the next start shows the stored volume
  EXPECT_NEAR(Object("Music volume")->GetComponent<host::Slider>()->value, 0.25, 0.02);
}

TEST_F(Menu, ErasingAsksFirstThenRestoresANewPlayerAndReloadsTheMenu) {
  // A data folder shared with other things: the erase takes the game's own files only.
  const std::filesystem::path shared = data.path;
  host::test::WriteText(shared / "my_notes.txt", "x");
  host::test::WriteText(shared / "notes" / "file", "x");
  host::test::WriteText(shared / ".bashrc.tmp-abcdef", "x");
  // Unlike the three above, this one is the game's own, a set-aside copy of the save, and it has
  // to go: it is absent from the names expected at the end.
  host::test::WriteText(shared / "gameProgress.damaged-20260101T000000", "{");
  Open();
  // Both values differ from a new player's, so Keep can be seen to leave them and Erase to reset
  // them.
  progress().BonesCollected = 25;
  progress().AllLevels[2]->Available = true;
  Tap("Settings");
  Seconds(0.5);
  Tap("Erase progress");
  EXPECT_TRUE(Object("Erase confirmation")->activeSelf());
  Tap("Keep");
  EXPECT_FALSE(Object("Erase confirmation")->activeSelf());
  EXPECT_EQ(progress().BonesCollected, 25);

  Tap("Erase progress");
  Tap("Erase");
  EXPECT_EQ(session->host().activeSceneName(), "MainMenu");
  EXPECT_EQ(progress().BonesCollected, 0);
  EXPECT_FALSE(progress().AllLevels[2]->Available);
  EXPECT_EQ(progress().currentLevel, "Tutorial");  // a new player starts with the tutorial
  EXPECT_FLOAT_EQ(session->settings().GetFloat("joystick_size", -1), 0.5f);
  EXPECT_EQ(Panels(), "none");  // a fresh menu
  Frame();
  EXPECT_TRUE(Object("Privacy blocker")->activeSelf());  // the settings went too
  // Lists the folder's top level only, which is why the file inside "notes" is read separately
  // below.
  EXPECT_EQ(host::test::Names(shared),
            (std::vector<std::string>{".bashrc.tmp-abcdef", "gameProgress", "my_notes.txt", "notes"}));
  EXPECT_EQ(host::test::ReadText(shared / "notes" / "file"), "x");
}

TEST_F(Menu, TheBonesCounterShowsTheBonesWithinAFewTenthsOfASecond) {
  Open();
  progress().BonesCollected = 42;
  auto* count = Object("Count")->GetComponent<host::Text>();
  Seconds(0.35);
  EXPECT_EQ(count->text, "42");
  // Lower than before, so the counter has to follow a fall as well as a rise.
  progress().BonesCollected = 7;  // a purchase in a panel
  Seconds(0.35);
  EXPECT_EQ(count->text, "7");
}

TEST_F(Menu, TheFarmerWavesFirstThenChangesPoseAndTheSheepGrazesAgainWithin20Seconds) {
  Open();
  auto& farmer = *Object("Farmer")->GetComponent<host::Animator>();
  EXPECT_EQ(farmer.GetInteger("state"), 2);
  EXPECT_TRUE(farmer.IsInState("Wawing"));
  auto* look = Object("Sheep")->FindChild("Look")->GetComponent<host::SpriteRenderer>();
  EXPECT_EQ(look->sprite, "art/sheep_grazing.json");  // the first "food"
  Seconds(4);
  EXPECT_EQ(look->sprite, "art/sheep.json");
  // 4 + 16 = 20 s since the start, past the latest first change at 19 s, so the farmer must have
  // left state 2 by now.
  Seconds(16);  // the first change comes 5 to 19 s after the start
  EXPECT_LT(farmer.GetInteger("state"), 2);
  EXPECT_FALSE(farmer.IsInState("Wawing"));
}

TEST_F(Menu, ThePaletteColoursTaggedGraphicsInactiveOnesToo) {
  Open();
  // Each channel is a byte over 255: 0xF6 is 246, or about 0.965. The tolerance of 0.001 is
  // smaller than one byte step (about 0.004), so even a neighbouring shade fails.
  const host::Color main2{0xF6 / 255.0f, 0xEF / 255.0f, 0xD9 / 255.0f, 1};
  auto* window = Object("Privacy window")->GetComponent<host::Graphic>();  // inactive at the start
  EXPECT_EQ(Object("Privacy window")->tag, "color2");
  EXPECT_NEAR(window->color.r, main2.r, 1e-3);
  EXPECT_NEAR(window->color.b, main2.b, 1e-3);
  EXPECT_EQ(Object("Continue")->tag, "color1");
  EXPECT_EQ(Object("Continue")->FindChild("Label")->tag, "colorText");
}

TEST_F(Menu, LevelAndShopButtonsCopiedAfterThePaletteRanWearItsColours) {
  // The shipped palette's green is also the button template's own: a changed palette shows
  // whether the copies follow it.
  const testing_support::TempDir content("palette-content");
  std::filesystem::copy(FLOCKWORK_CONTENT_DIR, content.path, std::filesystem::copy_options::recursive);
  const std::filesystem::path menu = content.path / "scenes" / "MainMenu.json";
  std::string text = host::test::ReadText(menu);
  const std::size_t at = text.find("\"Main1\": \"#4E8A3A\"");
  // If the scene file spells this entry differently, the test stops here instead of going on with
  // an unchanged palette.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen("\"Main1\": \"#4E8A3A\""), "\"Main1\": \"#C03080\"");
  host::test::WriteText(menu, text);

  // Built by hand because Open has no way to name another content folder. The folder is set after
  // the shared options so that it is the one that counts.
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.content = content.path;
  o.display = host::DisplayOptions::Headless(1280, 720);
  session = std::make_unique<game::GameSession>(o);
  ASSERT_TRUE(session->Start("MainMenu"));
  Frame();
  // Differs from the shipped green in all three channels (192, 48, 128 against 78, 138, 58), so no
  // channel can match by chance.
  const host::Color pink{0xC0 / 255.0f, 0x30 / 255.0f, 0x80 / 255.0f, 1};
  for (const char* name : {"Continue", "Level button Level2", "Shop button Bonus1"}) {
    SCOPED_TRACE(name);
    const host::Color c = Object(name)->GetComponent<host::Graphic>()->color;
    EXPECT_NEAR(c.r, pink.r, 1e-3);
    EXPECT_NEAR(c.g, pink.g, 1e-3);
    EXPECT_NEAR(c.b, pink.b, 1e-3);
  }
}

// Each screen of the menu at each of the sizes: every button, slider, text and picture in view
// lies inside the screen and overlaps nothing but what it belongs to.
struct MenuLayout : Menu, ::testing::WithParamInterface<std::pair<int, int>> {};

// Begins at the parent, so a button or slider is not a part of itself and is still measured, while
// its label, knob or picture is left out.
bool IsWidgetPart(const host::SceneObject& o) {
  for (const host::SceneObject* p = o.parentObject(); p; p = p->parentObject())
    if (p->GetComponent<host::Button>() || p->GetComponent<host::Slider>()) return true;
  return false;
}
// Begins at the object itself, so an object counts as within itself. The filter below relies on
// this to keep the topmost object.
bool Within(const host::SceneObject& inner, const host::SceneObject& outer) {
  for (const host::SceneObject* p = &inner; p; p = p->parentObject())
    if (p == &outer) return true;
  return false;
}

TEST_P(MenuLayout, NothingOverlapsOrIsCutOff) {
  // Plain ints: clang 14 cannot capture structured bindings in a lambda.
  const int w = GetParam().first, h = GetParam().second;
  Open(true, w, h);
  struct Screen {
    const char* what;
    std::function<void()> show;
  };
  const Screen screens[] = {
      {"menu", [] {}},
      {"levels", [&] {
         // Saved and opened again because the change has to reach a newly built menu. The data
         // folder is shared, so the screens after this one also run with all levels available.
         for (auto& level : progress().AllLevels) level->Available = true;  // the longest list
         game::LoadGame::SaveGameProgress();
         Open(true, w, h);
         Tap("Levels");
       }},
      {"settings", [&] { Tap("Settings"); }},
      {"shop", [&] { Tap("Shop"); }},
      {"erase", [&] { Tap("Settings"); Seconds(0.5); Tap("Erase progress"); }},
      {"privacy", [&] { Object("Privacy blocker")->SetActive(true); Object("Privacy window")->SetActive(true); }},
  };
  for (const Screen& s : screens) {
    Open(true, w, h);
    s.show();
    Seconds(0.5);
    // The topmost screen: a modal window, else the whole canvas.
    host::SceneObject* top = Object("MainCanvas");
    // With a modal window up, only its own content is compared, since the menu behind it is
    // covered on purpose and would be reported as overlapping.
    for (const char* modal : {"Erase confirmation", "Privacy window"})
      if (Object(modal)->activeInHierarchy()) top = Object(modal);
    struct Box {
      host::SceneObject* o;
      float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    // Active objects only, unlike the lookups by name, so hidden windows do not take part.
    for (host::UiRect* r : scene().FindAll<host::UiRect>()) {
      host::SceneObject& o = r->object();
      if (!Within(o, *top) || IsWidgetPart(o) || r->object().GetComponent<host::Canvas>()) continue;
      // Plain containers that neither draw nor take input are skipped; they may overlap freely
      // without anyone seeing it.
      if (!o.GetComponent<host::Graphic>() && !o.GetComponent<host::Button>() && !o.GetComponent<host::Slider>()) continue;
      auto c = r->WorldCorners();
      Box b{&o, std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
      // What a scroll view's window shows of its content.
      if (auto clip = host::ClipOf(o)) {
        // Intersects the box with the window. Content wholly outside comes out with a negative
        // size: a button from x = 700 to x = 800 in a window ending at 640 becomes 700 to 640, and
        // the next check drops it.
        b = {&o, std::max(b.x0, clip->lo.x), std::max(b.y0, clip->lo.y), std::min(b.x1, clip->hi.x), std::min(b.y1, clip->hi.y)};
      }
      if (b.x1 - b.x0 < 1 || b.y1 - b.y0 < 1) continue;
      // Only boxes wholly beyond the left or right edge are passed over. One that is partly out
      // stays in and fails the check for being cut off.
      if (b.x0 >= static_cast<float>(w) || b.x1 <= 0) continue;  // a closed panel, out of view
      // Backdrops that cover the whole screen on purpose.
      if (b.x0 <= 0 && b.y0 <= 0 && b.x1 >= static_cast<float>(w) && b.y1 >= static_cast<float>(h)) continue;
      EXPECT_TRUE(b.x0 >= -0.5f && b.y0 >= -0.5f && b.x1 <= w + 0.5f && b.y1 <= h + 0.5f)
          << s.what << " at " << w << "x" << h << ": '" << o.name << "' is cut off";
      boxes.push_back(b);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        // A panel and what lies on it overlap by design, whichever of the two comes first in the
        // list.
        if (Within(*a.o, *b.o) || Within(*b.o, *a.o)) continue;
        // Half a pixel of overlap is allowed, so neighbours may touch: boxes from 0 to 100 and
        // from 100 to 200 pass, as 100 is not below 99.5, while a second box starting at 99 fails.
        bool overlap = a.x0 < b.x1 - 0.5f && b.x0 < a.x1 - 0.5f && a.y0 < b.y1 - 0.5f && b.y0 < a.y1 - 0.5f;
        EXPECT_FALSE(overlap) << s.what << " at " << w << "x" << h << ": '" << a.o->name << "' overlaps '" << b.o->name << "'";
      }
    // An empty list would pass both checks above without testing anything.
    EXPECT_GE(boxes.size(), 5u) << s.what;  // the check saw the screen
  }
}

// The generator names each run after its size, such as 1280x720. Test names may hold only letters,
// digits and underscores, so keep to an "x" between the numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
