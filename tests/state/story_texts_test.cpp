// The story-text table keeps only the texts that hold something; every other
// text reads as empty.

#include <gtest/gtest.h>

#include "state/story_texts.h"

namespace {

TEST(StoryTextStoreTest, UnfilledTextsReadAsEmptyAndEmptyingATextForgetsIt) {
  StoryTextStore store;
  EXPECT_EQ(store.Text(0, 0, 0, 0, 0), "");
  EXPECT_EQ(store.FilledCount(), 0u);

  // Filled out of order: each still reads back at its own indices.
  store.SetText(24, 10, 10, 11, 10, "The end");
  store.SetText(0, 0, 0, 0, 1, "The Stranded Courier");
  store.SetText(3, 4, 5, 6, 7, "middle");
  store.SetText(25, 11, 11, 12, 11, "the last cell of the table");
  EXPECT_EQ(store.Text(0, 0, 0, 0, 1), "The Stranded Courier");
  EXPECT_EQ(store.Text(3, 4, 5, 6, 7), "middle");
  EXPECT_EQ(store.Text(24, 10, 10, 11, 10), "The end");
  EXPECT_EQ(store.Text(25, 11, 11, 12, 11), "the last cell of the table");
  EXPECT_EQ(store.Text(3, 4, 5, 6, 8), "");
  EXPECT_EQ(store.Text(3, 4, 5, 7, 7), "");
  EXPECT_EQ(store.FilledCount(), 4u);

  store.SetText(3, 4, 5, 6, 7, "changed");
  EXPECT_EQ(store.Text(3, 4, 5, 6, 7), "changed");
  store.SetText(3, 4, 5, 6, 7, "");
  EXPECT_EQ(store.Text(3, 4, 5, 6, 7), "");
  EXPECT_EQ(store.FilledCount(), 3u);
}

TEST(StoryTextStoreTest, IndicesOutsideTheTableReadAsEmptyAndChangeNothing) {
  StoryTextStore store;
  store.SetText(1, 1, 1, 1, 1, "kept");
  struct Case {
    int system, location, story, step, text;
  };
  for (const Case& c : {Case{-1, 1, 1, 1, 1}, Case{26, 1, 1, 1, 1}, Case{1, 12, 1, 1, 1}, Case{1, 1, 12, 1, 1},
                        Case{1, 1, 1, 13, 1}, Case{1, 1, 1, 1, 12}, Case{1, 1, 1, 1, -1}}) {
    store.SetText(c.system, c.location, c.story, c.step, c.text, "refused");
    EXPECT_EQ(store.Text(c.system, c.location, c.story, c.step, c.text), "");
  }
  // A text one past the end of a row would be the next row's first text in a
  // flat table: it is refused, not written there.
  EXPECT_EQ(store.Text(1, 1, 1, 2, 0), "");
  EXPECT_EQ(store.FilledCount(), 1u);
}

TEST(StoryTextStoreTest, ClearEmptiesItsRangesOnly) {
  StoryTextStore store;
  store.SetText(0, 0, 0, 0, 0, "first");
  store.SetText(24, 10, 10, 11, 10, "last of the range");
  store.SetText(25, 0, 0, 0, 0, "system beyond");
  store.SetText(3, 11, 0, 0, 0, "location beyond");
  store.SetText(3, 4, 11, 0, 0, "story beyond");
  store.SetText(3, 4, 5, 12, 0, "step beyond");
  store.SetText(3, 4, 5, 6, 11, "text beyond");
  store.Clear(24, 10, 10, 11, 10);
  EXPECT_EQ(store.Text(0, 0, 0, 0, 0), "");
  EXPECT_EQ(store.Text(24, 10, 10, 11, 10), "");
  EXPECT_EQ(store.Text(25, 0, 0, 0, 0), "system beyond");
  EXPECT_EQ(store.Text(3, 11, 0, 0, 0), "location beyond");
  EXPECT_EQ(store.Text(3, 4, 11, 0, 0), "story beyond");
  EXPECT_EQ(store.Text(3, 4, 5, 12, 0), "step beyond");
  EXPECT_EQ(store.Text(3, 4, 5, 6, 11), "text beyond");
  EXPECT_EQ(store.FilledCount(), 5u);
}

}  // namespace
