/*
 * Checks where SavePassPhrase looks: the environment variable wins over the content config, and
 * with neither it returns an empty string and logs the config path.
 */
#include "game/progress/save_pass_phrase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "game/support/progress_world.h"

namespace game {
namespace {

TEST(SavePassPhrase, ComesFromTheContentConfigUnlessTheEnvironmentOverridesIt) {
  ::unsetenv("FLOCKWORK_SAVE_PASS_PHRASE");
  {
    test::ProgressWorld w;
    EXPECT_EQ(SavePassPhrase(), "fixture-pass-phrase-of-forty-five-characters!");
    ::setenv("FLOCKWORK_SAVE_PASS_PHRASE", "from the environment", 1);
    EXPECT_EQ(SavePassPhrase(), "from the environment");
    ::unsetenv("FLOCKWORK_SAVE_PASS_PHRASE");
  }
  host::Log::Clear();
  // The ProgressWorld above has gone out of scope, leaving a host without content.
  host::Host bare;
  EXPECT_EQ(SavePassPhrase(), "");
  EXPECT_TRUE(host::Log::Contains("config/storage.json"));
}

}  // namespace
}  // namespace game
