// The shipped tutorial played through by the autopilot's plan, as a player who reads each
// phrase would: every stage's hints come and go in turn, the farmer ends on his last phrase
// once the gate is locked, and the level is won.
#include <gtest/gtest.h>

#include <iostream>

#include "game/missions/sheeps_inside_corral.h"
#include "game/story/narrate_script.h"
#include "game/story/tutorial_script.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

TEST(TutorialScene, ThePlanLeadsThroughEveryStageToTheLockedGateAndTheWin) {
  TempDir data("tutorial-data"), config("tutorial-config");
  auto session = testing_support::AutopilotSession("Tutorial", 3, data, config);
  ASSERT_TRUE(session);
  auto* tutorial = session->host().scene().FindFirst<game::TutorialScript>();
  ASSERT_NE(tutorial, nullptr);
  game::NarrateScript* farmer = tutorial->FarmerNarrateScript.get();
  ASSERT_NE(farmer, nullptr);
  ASSERT_EQ(farmer->phrases.size(), 7u);

  auto shown = [](const std::vector<host::Ref<host::SceneObject>>& hints) {
    for (auto& h : hints)
      if (h && h->activeSelf()) return true;
    return false;
  };
  // The stages in the order their hints were first seen.
  std::string stages;
  const std::vector<host::Ref<host::SceneObject>>* groups[] = {&tutorial->Stage0, &tutorial->Stage1, &tutorial->Stage2,
                                                               &tutorial->Stage3};
  auto* pen = session->host().scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_NE(pen, nullptr);
  bool shutAskedEarly = false;
  for (int f = 0; f < 60 * 200 && !testing_support::LevelEnded(); ++f) {
    session->RunFrames(1);
    for (int s = 0; s < 4; ++s)
      if (shown(*groups[s]) && stages.find(char('0' + s)) == std::string::npos) {
        stages += char('0' + s);
        // Asked to shut the gate with sheep still outside, a player shuts them out.
        if (s == 3 && pen->current < pen->goalCount) shutAskedEarly = true;
      }
  }
  EXPECT_FALSE(shutAskedEarly) << "the shut-the-gate hints came before every sheep was in";
  EXPECT_TRUE(testing_support::LevelEnded());
  EXPECT_EQ(stages, "123") << "the dog is tapped at once, so the select-the-dog hints never show";
  EXPECT_FALSE(shown(tutorial->Stage1) || shown(tutorial->Stage2));
  EXPECT_FALSE(tutorial->LockYourselfHint->activeSelf());
  EXPECT_EQ(farmer->currentStep, 7) << "the farmer has said his last phrase, at the lock";
  if (HasFailure())
    for (const std::string& l : host::Log::Lines()) std::cerr << "  log: " << l << "\n";
}

}  // namespace
