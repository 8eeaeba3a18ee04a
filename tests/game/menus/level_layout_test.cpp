// The level panel's grid and the shop's strip of bonus levels, laid out in a small scene built
// here with a level button made of five images and a label, stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/chapter.h"
#include "game/menus/buy_levels.h"
#include "game/menus/levels_window.h"
#include "game/menus/open_level_preview.h"
#include "game/register.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace {

using host::SceneObject;
using host::Vec3;

// Builds the button template and the level records that the tests lay out. The records are owned
// here and handed out by address; the vectors hold unique_ptrs, so growing a vector moves the
// owners and leaves the records where they are.
struct LevelLayout : ::testing::Test {
  LevelLayout() {
    game::RegisterGameTypes();
    button = Object("Level button template");
    button->AddComponent<host::Image>();
    button->AddComponent<host::Button>();
    // Badges start off, as in the real template: the panels switch some of them only for some levels.
    for (const char* badge : {"Special", "Cutscene", "Lock", "Completed"})
      Object(badge, button)->AddComponent<host::Image>()->SetEnabled(false);
    Object("Label", button)->AddComponent<host::Text>();
  }
  SceneObject* Object(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* o = host.scene().CreateObject(name, parent);
    o->AddComponent<host::UiRect>();
    return o;
  }
  // A chapter of `count` levels; level k is available when k is even.
  game::Chapter* MakeChapter(int count) {
    // Chapters share the one levels vector: after MakeChapter(6), the first level of the next
    // chapter is levels[6], though its name starts again at L0.
    chapters.push_back(std::make_unique<game::Chapter>());
    for (int k = 0; k < count; ++k) {
      auto& level = levels.emplace_back(std::make_unique<game::Level>());
      level->LevelName = "L" + std::to_string(k);
      level->currentSceneName = "Scene" + std::to_string(k);
      level->Available = k % 2 == 0;
      level->result = -1;
      chapters.back()->ChapterLevels.push_back(level.get());
    }
    return chapters.back().get();
  }
  static host::Image* Badge(SceneObject* b, int index) {
    // Index 0 is the button's own image; the badges follow in creation order as 1 to 4: special,
    // cutscene, lock, completed. A badge that is switched off still counts, so the indices stay
    // the same for all levels.
    return b->GetComponentsInChildren<host::Image>(true).at(static_cast<std::size_t>(index));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) host.Frame(0.02f);
  }

  host::Host host;
  SceneObject* button = nullptr;
  std::vector<std::unique_ptr<game::Level>> levels;
  std::vector<std::unique_ptr<game::Chapter>> chapters;
};

TEST_F(LevelLayout, SevenLevelsInThreeColumnsFillRowsDownwardsAndTheLastStartsARow) {
  game::Chapter* chapter = MakeChapter(7);
  SceneObject* scroll = Object("Scroll");
  SceneObject* first = Object("First", scroll);
  first->transform().SetLocalPosition({10, 20, 0});
  auto* window = host.scene().CreateObject("Window")->AddComponent<game::LevelsWindow>();
  window->chapter = chapter;
  window->LevelButton.object = button;
  window->scrollRect = scroll->GetComponent<host::UiRect>();
  window->buttonTransform = first->GetComponent<host::UiRect>();
  window->v_offset = 250;
  // The window builds its buttons in this step, so its fields must be set before it.
  Step();
  ASSERT_EQ(window->buttons.size(), 7u);
  // Button i sits in column i % 3 and row i / 3, counted from First at (10, 20). Button 5 is in
  // column 2, row 1: x is 10 + 2 * 300 = 610 and y is 20 - 250 = -230. The row distance is the
  // v_offset set above; the 300 is the window's own.
  const Vec3 expected[] = {{10, 20, 0}, {310, 20, 0}, {610, 20, 0}, {10, -230, 0}, {310, -230, 0}, {610, -230, 0}, {10, -480, 0}};
  for (int i = 0; i < 7; ++i) {
    SceneObject* b = window->buttons[static_cast<std::size_t>(i)].get();
    EXPECT_EQ(b->transform().localPosition(), expected[i]) << "button " << i;
    EXPECT_EQ(b->transform().parent(), &scroll->transform());
    EXPECT_EQ(b->GetComponentInChildren<host::Text>()->text, "L" + std::to_string(i));
  }
  // The grid follows the records on the next physics step.
  levels[1]->Available = true;
  Step();
  // Level 1 is odd and began locked, so this holds only if the window read the record again.
  EXPECT_TRUE(window->buttons[1]->GetComponent<host::Button>()->interactable);
}

TEST_F(LevelLayout, BadgesFollowTheLevelRecordsAndALockedButtonDoesNotOpenThePreview) {
  game::Chapter* chapter = MakeChapter(4);
  levels[0]->result = 37.25f;  // completed
  levels[1]->IsCutScene = true;
  levels[2]->result = 0;       // a time of 0 is not a completion
  levels[3]->IsSpecial = true;
  SceneObject* scroll = Object("Scroll");
  auto* window = host.scene().CreateObject("Window")->AddComponent<game::LevelsWindow>();
  window->chapter = chapter;
  window->LevelButton.object = button;
  window->scrollRect = scroll->GetComponent<host::UiRect>();
  window->buttonTransform = scroll->GetComponent<host::UiRect>();
  SceneObject* previewWindow = host.scene().CreateObject("Preview");
  previewWindow->SetActive(false);
  auto* preview = host.scene().CreateObject("Preview opener")->AddComponent<game::OpenLevelPreview>();
  preview->PreviewObject = previewWindow;
  Step();
  auto badges = [&](int i) {
    std::string on;
    for (int b = 1; b <= 4; ++b) on += Badge(window->buttons[static_cast<std::size_t>(i)].get(), b)->enabled() ? '1' : '0';
    return on;  // special, cutscene, lock, completed
  };
  // Levels 1 and 3 are odd and therefore locked, which sets the third digit. Level 0 has a time
  // above 0 and shows completed; level 2, open with a time of 0, shows nothing.
  EXPECT_EQ(badges(0), "0001");
  EXPECT_EQ(badges(1), "0110");
  EXPECT_EQ(badges(2), "0000");
  EXPECT_EQ(badges(3), "1010");
  // A locked special level keeps its badge, but faint; full opacity comes once it is available.
  EXPECT_FLOAT_EQ(Badge(window->buttons[3].get(), 1)->color.a, 0.2f);

  window->buttons[3]->GetComponent<host::Button>()->Click();  // locked: nothing
  EXPECT_FALSE(previewWindow->activeSelf());
  window->buttons[0]->GetComponent<host::Button>()->Click();
  EXPECT_TRUE(previewWindow->activeSelf());
  EXPECT_EQ(preview->currentLevel.get(), levels[0].get());

  levels[3]->Available = true;  // bought in the shop
  Step();
  EXPECT_EQ(badges(3), "1000");
  EXPECT_FLOAT_EQ(Badge(window->buttons[3].get(), 1)->color.a, 1.0f);
}

TEST_F(LevelLayout, TheBestTimeShowsADashUntilTheLevelIsWon) {
  // Both -1 and 0 give a dash. Otherwise whole minutes come first, then the seconds, padded to two
  // digits and rounded to one decimal: 125.5 is 2 * 60 + 5.5, and 1234.5678 is 20 * 60 + 34.5678,
  // shown as 34.6.
  struct Case {
    float result;
    const char* shown;
  } cases[] = {{-1, "-"}, {0, "-"}, {37.2f, "0:37.2"}, {125.5f, "2:05.5"}, {1234.5678f, "20:34.6"}};
  for (const Case& c : cases) EXPECT_EQ(game::OpenLevelPreview::FormatBestTime(c.result), c.shown) << c.result;
}

// The strip's content rectangle is the second rectangle under the shop's component.
struct Strip {
  game::BuyLevels* shop;
  host::UiRect* content;
};

TEST_F(LevelLayout, ABonusStripOfFiveOrMoreWidensOnceAndOneOfFourKeepsItsWidth) {
  auto build = [&](int count) {
    SceneObject* root = Object("Shop " + std::to_string(count));
    SceneObject* content = Object("Strip content", root);
    content->GetComponent<host::UiRect>()->sizeDelta = {400, 200};
    SceneObject* start = Object("Start", content);
    start->transform().SetLocalPosition({5, 0, 0});
    auto* shop = root->AddComponent<game::BuyLevels>();
    shop->BonusChapter = MakeChapter(count);
    shop->LevelButton.object = button;
    shop->scrollRect = content->GetComponent<host::UiRect>();
    shop->StartPoint = start;
    return Strip{shop, content->GetComponent<host::UiRect>()};
  };
  Strip six = build(6), four = build(4);
  Step();
  // Six levels add 650 to the 400 set above; four add nothing.
  EXPECT_FLOAT_EQ(six.content->sizeDelta.x, 400 + 650);
  EXPECT_FLOAT_EQ(six.content->sizeDelta.y, 200);
  EXPECT_FLOAT_EQ(four.content->sizeDelta.x, 400);
  // The sixth button is five distances of 300 past Start: 5 + 5 * 300 = 1505.
  EXPECT_EQ(six.shop->buttons[5]->transform().localPosition(), (Vec3{1505, 0, 0}));
  // Half of these levels are unavailable, yet a click still selects them: the last one, level 5,
  // is odd and ends up selected.
  for (int k = 0; k < 6; ++k) six.shop->buttons[static_cast<std::size_t>(k)]->GetComponent<host::Button>()->Click();
  Step();
  // Still 1050: clicks and a further step must not widen the strip a second time.
  EXPECT_FLOAT_EQ(six.content->sizeDelta.x, 400 + 650);
  EXPECT_EQ(six.shop->SelectedLevel(), six.shop->BonusLevels[5].get());
}

}  // namespace
