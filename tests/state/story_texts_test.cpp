// The story-text table costs nothing until it is used.

#include <gtest/gtest.h>

#include "state/story_texts.h"

namespace {

TEST(StoryTextStoreTest, IsAllocatedOnFirstUseOnlyAndClearsWhatItHolds) {
  StoryTextStore store;
  store.Clear(24, 10, 10, 11, 10);
  EXPECT_FALSE(store.Allocated()) << "clearing an unused table must not build it";

  store[24][10][10][11][10] = "The end";
  store[25][11][11][12][11] = "beyond the cleared range";
  EXPECT_TRUE(store.Allocated());
  EXPECT_EQ(store[0][0][0][0][0], "");

  store.Clear(24, 10, 10, 11, 10);
  EXPECT_EQ(store[24][10][10][11][10], "");
  EXPECT_EQ(store[25][11][11][12][11], "beyond the cleared range");
}

}  // namespace
