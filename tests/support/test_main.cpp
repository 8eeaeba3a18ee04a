#include <gtest/gtest.h>

#include <cstdlib>

#include "host/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The game speaks the system's language when the player has chosen none: the tests read
  // English whatever the machine's locale (the game runs they start inherit this too).
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("LANGUAGE");
  host::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
