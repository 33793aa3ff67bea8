// The story-text table keeps only the texts that hold something; every other
// text reads as empty.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>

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

// A table emptied by a clear costs nothing again: a new game after a long
// one keeps no room for the texts of the old.
TEST(StoryTextStoreTest, AnEmptiedTableGivesItsMemoryBack) {
  const auto heap = [] {
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
  };
  StoryTextStore store;
  const std::size_t before = heap();
  for (int i = 0; i < 20'000; ++i) store.SetText(0, i / 1'872, i / 156 % 12, i / 12 % 13, i % 12, "x");
  ASSERT_EQ(store.FilledCount(), 20'000u);
  // An allocator of a checking build may keep its own books, which these figures do not show.
  if (heap() < before + 400'000) GTEST_SKIP() << "the allocator's figures do not count the table";
  store.Clear(StoryTextStore::kSystems - 1, StoryTextStore::kLocations - 1, StoryTextStore::kStories - 1,
              StoryTextStore::kSteps - 1, StoryTextStore::kTexts - 1);
  EXPECT_EQ(store.FilledCount(), 0u);
  EXPECT_LT(heap(), before + 4'096);
}

}  // namespace
