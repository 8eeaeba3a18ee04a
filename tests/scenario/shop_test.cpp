// The level panel, the shop and the adverts of the real main menu, driven by taps through the
// input path on a headless screen, frame by frame; what was bought is read back from the save.
#include <gtest/gtest.h>

#include <string>

#include "game/data/game_progress_data.h"
#include "game/progress/load_game.h"
#include "game/session.h"
#include "host/anim/animator.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

using host::Input;
using host::PointerAction;
using host::SceneObject;

namespace {

// Each test gets its own save folders, and reopening within a test keeps them, so a second session
// reads what the first one saved.
struct Shop : ::testing::Test {
  Shop() : data("shop-data"), config("shop-config") {}

  // Asserts in here only leave this helper, not the test that called it.
  void Open(std::optional<host::LocalAdverts::Mode> adverts = {}) {
    // The old session goes before the new one is built; plain assignment would destroy it only
    // afterwards, with two sessions alive at once over the same folders.
    session.reset();
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = 5;
    o.adverts = adverts;
    session = std::make_unique<game::GameSession>(o);
    // Set between construction and Start, so the menu already finds the value when its scene
    // loads.
    session->settings().SetInt("privacykey", 1);
    ASSERT_TRUE(session->Start("MainMenu"));
    Frame();
  }
  // Starts again with these bones, saved, as a player who earned them would.
  void OpenWithBones(int bones, std::optional<host::LocalAdverts::Mode> adverts = {}) {
    // The first session only supplies a progress object to edit and save. The second starts from
    // that save, so memory and file agree on the bones before the test acts.
    Open(adverts);
    progress().BonesCollected = bones;
    game::LoadGame::SaveGameProgress();
    Open(adverts);
  }
  void Frame(int n = 1) { session->RunFrames(n); }
  void Seconds(double s) { session->RunSeconds(s); }
  host::Scene& scene() { return session->host().scene(); }
  game::GameProgressData& progress() { return *game::GameProgressData::instance; }
  // Without a save this gives null JSON; a key looked up in it is null too, so comparing it with a
  // number fails the check instead of throwing.
  nlohmann::json Saved() { return session->saves().Load(game::LoadGame::gameProgressIdentifierKey).value_or(nlohmann::json{}); }

  // By name, active or not.
  SceneObject* Object(const std::string& name) {
    // The first match wins where names repeat, and an object without a UiRect is not found.
    // Callers use the result at once, so the name must exist.
    for (host::UiRect* r : scene().FindAll<host::UiRect>(true))
      if (r->object().name == name) return &r->object();
    ADD_FAILURE() << "no object " << name;
    return nullptr;
  }
  // False also when the object itself is on but a parent, such as its panel, is off.
  bool Shown(const std::string& name) { return Object(name)->activeInHierarchy(); }
  void Tap(const std::string& name) {
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the rectangle.
    // Press and release each get a frame of their own.
    auto c = Object(name)->GetComponent<host::UiRect>()->WorldCorners();
    host::Vec2 at = ((c[0] + c[2]) * 0.5f).xy();
    Input::InjectPointer(PointerAction::Down, at.x, at.y);
    Frame();
    Input::InjectPointer(PointerAction::Up, at.x, at.y);
    Frame();
  }
  void OpenPanel(const std::string& button) {
    Tap(button);
    Seconds(0.5);  // the slide
  }
  std::string Text(const std::string& name) { return Object(name)->GetComponent<host::Text>()->text; }
  // The skin whose check mark shows, by its button.
  std::string Checked() {
    // Names are joined, so two marks at once would give "Classic skinSpotted skin" and none an
    // empty string; either fails a comparison with a single skin.
    std::string on;
    for (const char* skin : {"Classic skin", "Spotted skin", "Golden skin"})
      for (SceneObject* child : Object(skin)->Children())
        if (child->name == "Check mark" && child->activeSelf()) on += skin;
    return on;
  }

  testing_support::TempDir data, config;
  // Declared after the folders, so it is destroyed before them and the session never outlives its
  // files.
  std::unique_ptr<game::GameSession> session;
};

TEST_F(Shop, ALockedLevelDoesNotRespondAndAnAvailableOneOpensAPreviewWhosePlayButtonLoadsIt) {
  Open();
  progress().AllLevels[0]->result = 37.2f;
  OpenPanel("Levels");
  Tap("Level button Level2");  // locked for a new player
  EXPECT_FALSE(Shown("Level preview"));
  EXPECT_TRUE(Object("Level button Level2")->GetComponentsInChildren<host::Image>().at(3)->enabled());

  Tap("Level button Level1");
  ASSERT_TRUE(Shown("Level preview"));
  EXPECT_EQ(Text("Name"), "First Field");
  EXPECT_EQ(Text("Best time"), "0:37.2");
  // Won with no star yet: the three stars would still pay four times the level's reward of 5.
  EXPECT_EQ(Text("Reward"), "20");
  EXPECT_EQ(Text("Best stars"), "\u2606\u2606\u2606");
  EXPECT_EQ(Object("Picture")->GetComponent<host::Image>()->sprite, "art/previews/level1.png");
  Tap("Play");
  EXPECT_EQ(session->host().activeSceneName(), "Level1");
}

TEST_F(Shop, BonesEqualToThePriceBuyTheBonusLevelAndOneFewerBuyNothing) {
  // The price is 30: 29 is the largest sum that must be refused, and 30 must be enough and leave
  // exactly 0.
  OpenWithBones(29);
  OpenPanel("Shop");
  EXPECT_EQ(Object("Level detail")->FindChild("Title")->GetComponent<host::Text>()->text, "The Orchard");
  // The whole save is compared, so a refused purchase may not change any other part of it either.
  const nlohmann::json before = Saved();
  Tap("Buy level");
  EXPECT_TRUE(Shown("Not enough bones"));
  EXPECT_FALSE(progress().AllLevels[4]->Available);
  EXPECT_EQ(progress().BonesCollected, 29);
  EXPECT_EQ(Saved(), before);

  OpenWithBones(30);
  OpenPanel("Shop");
  EXPECT_TRUE(Shown("Price"));
  Tap("Buy level");
  EXPECT_TRUE(Shown("Level unlocked"));
  EXPECT_TRUE(Shown("Owned"));
  EXPECT_FALSE(Shown("Price"));
  EXPECT_EQ(progress().BonesCollected, 0);
  EXPECT_TRUE(progress().AllLevels[4]->Available);
  // Nothing here saves by hand, so the purchase itself must have written the file.
  EXPECT_EQ(Saved()["BonesCollected"], 0);
  // The level panel lets it be played as soon as it is open.
  OpenPanel("Levels");
  EXPECT_TRUE(Object("Level button Bonus1")->GetComponent<host::Button>()->interactable);
  OpenPanel("Shop");

  Seconds(3);  // the message goes by itself
  EXPECT_FALSE(Shown("Level unlocked"));
  // With 0 bones and the level owned, both messages could apply; ownership has to be tested before
  // the price.
  Tap("Buy level");
  EXPECT_TRUE(Shown("Already yours"));
  EXPECT_FALSE(Shown("Not enough bones"));
}

TEST_F(Shop, ABoughtSkinIsWornAtOnceAndItsCheckMarkMovesOnTheNextPhysicsStep) {
  OpenWithBones(50);
  OpenPanel("Shop");
  EXPECT_EQ(Checked(), "Classic skin");
  // Tapping a skin only selects it and shows its price; the action button then buys or wears it.
  Tap("Spotted skin");
  EXPECT_TRUE(Shown("Buy label"));
  EXPECT_TRUE(Shown("Skin price"));
  EXPECT_EQ(Text("Amount"), "30");  // the first "Amount" is the bonus level's price
  Tap("Skin action");
  EXPECT_EQ(progress().CurrentSkin, "spotted_skin");
  // The skin costs all 50 bones, so none are left for the golden skin further down.
  EXPECT_EQ(progress().BonesCollected, 0);
  EXPECT_EQ(Saved()["CurrentSkin"], "spotted_skin");
  EXPECT_TRUE(Shown("Wear label"));
  EXPECT_FALSE(Shown("Skin price"));
  EXPECT_EQ(Checked(), "Classic skin");  // no physics step since the tap
  Seconds(0.02);                         // one
  EXPECT_EQ(Checked(), "Spotted skin");

  // An owned skin is only put on: the bones stay, and it is saved.
  Tap("Classic skin");
  Tap("Skin action");
  Seconds(0.02);
  EXPECT_EQ(Checked(), "Classic skin");
  EXPECT_EQ(progress().BonesCollected, 0);
  // The classic skin is stored under the name default_skin.
  EXPECT_EQ(Saved()["CurrentSkin"], "default_skin");

  // Too few bones for the golden skin: only the message.
  Tap("Golden skin");
  Tap("Skin action");
  EXPECT_TRUE(Shown("Not enough bones"));
  EXPECT_EQ(progress().CurrentSkin, "default_skin");
}

TEST_F(Shop, AFinishedAdvertPaysTenBonesAndSavesASkippedOnePaysNothing) {
  OpenWithBones(3);
  OpenPanel("Shop");
  Tap("Advert");
  ASSERT_TRUE(scene().Find("Advert card"));
  EXPECT_EQ(Text("Line"), "Watch to the end for your bones");  // from the tables, as every line the card shows
  EXPECT_FALSE(Shown("Skip"));
  Seconds(5.1);
  EXPECT_TRUE(Shown("Skip"));
  EXPECT_EQ(progress().BonesCollected, 3);
  Seconds(10);
  EXPECT_EQ(progress().BonesCollected, 13);
  EXPECT_EQ(Saved()["BonesCollected"], 13);
  EXPECT_TRUE(host::Log::Contains("The ad was successfully shown."));
  Frame();
  EXPECT_FALSE(scene().Find("Advert card"));
  EXPECT_EQ(Text("Count"), "13");  // the menu's counter

  Tap("Advert");
  Seconds(5.5);
  Tap("Skip");
  EXPECT_TRUE(Shown("Advert skipped"));
  Seconds(20);
  EXPECT_EQ(progress().BonesCollected, 13);
  EXPECT_EQ(Saved()["BonesCollected"], 13);
}

TEST_F(Shop, WithoutAnAdvertOnlyALineIsLoggedAndAFailingOneShowsItsMessage) {
  Open(host::LocalAdverts::Mode::NotReady);
  OpenPanel("Shop");
  // Cleared after the menu has opened, so the line looked for can only come from the tap.
  host::Log::Clear();
  Tap("Advert");
  EXPECT_TRUE(host::Log::Contains("Ads not ready for placement 'rewardedVideo'"));
  EXPECT_FALSE(Shown("No adverts"));

  Open(host::LocalAdverts::Mode::Failing);
  OpenPanel("Shop");
  Tap("Advert");
  EXPECT_TRUE(Shown("No adverts"));
  EXPECT_TRUE(host::Log::Contains("The ad failed to be shown."));
  EXPECT_EQ(progress().BonesCollected, 0);
}

TEST_F(Shop, TheSkinWornInTheShopIsTheOnlyOneOnTheDogInTheNextLevel) {
  OpenWithBones(120);
  OpenPanel("Shop");
  Tap("Golden skin");
  Tap("Skin action");
  ASSERT_EQ(progress().CurrentSkin, "golden_skin");
  // The level is loaded within the same session, so the skin comes from the running progress. Two
  // levels show that it isn't tied to one scene's dog.
  for (const char* level : {"Level1", "Gates"}) {
    session->host().LoadScene(level);
    Frame(2);
    SceneObject* dog = scene().Find("Dog");
    ASSERT_TRUE(dog) << level;
    SceneObject* skins = dog->FindChild("Skins");
    ASSERT_TRUE(skins) << level;
    std::vector<std::string> worn;
    // Inactive skins are searched too and then filtered by what is really active. Comparing the
    // whole list catches a missing skin as well as a second one worn on top.
    for (host::Animator* a : skins->GetComponentsInChildren<host::Animator>(true))
      if (a->object().activeInHierarchy()) worn.push_back(a->object().name);
    EXPECT_EQ(worn, std::vector<std::string>{"golden_skin"}) << level;
  }
}

}  // namespace
