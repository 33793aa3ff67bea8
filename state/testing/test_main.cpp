// The main of the tests without forms: every test starts from the state the
// program started with.

#include <gtest/gtest.h>

#include "state/testing/fresh_state.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kv::testing::InstallFreshState();
  return RUN_ALL_TESTS();
}
