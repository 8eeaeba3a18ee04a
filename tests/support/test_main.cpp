#include <gtest/gtest.h>

#include "host/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  host::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
