#pragma once
// The texts of the planet stories: StoryTexts [system][location][story][step][text].
//
// The table's shape allows 26 x 12 x 12 x 13 x 12 = 584,064 texts, but a
// scenario file fills few of them (ours a few dozen), and an unfilled text
// reads as empty. So only the texts that hold something are stored: one
// entry per text, kept in the order of their indices, which is the order in
// which the scenario file lists them. An empty table costs nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class StoryTextStore {
 public:
  // The table's shape: systems 0..25, locations 0..11, stories 0..11, steps
  // 0..12, texts 0..11.
  static constexpr int kSystems = 26, kLocations = 12, kStories = 12, kSteps = 13, kTexts = 12;

  constexpr StoryTextStore() = default;
  StoryTextStore(const StoryTextStore&) = delete;
  StoryTextStore& operator=(const StoryTextStore&) = delete;

  // The text; empty when it was never filled or the indices lie outside the
  // table.
  const std::string& Text(int system, int location, int story, int step, int text) const;

  // Fills a text; an empty one empties it. Indices outside the table change
  // nothing.
  void SetText(int system, int location, int story, int step, int text, std::string value);

  // Empties texts 0..lastText of steps 0..lastStep of stories 0..lastStory of
  // locations 0..lastLocation of systems 0..lastSystem.
  void Clear(int lastSystem, int lastLocation, int lastStory, int lastStep, int lastText);

  // The texts that hold something.
  std::size_t FilledCount() const { return texts_.size(); }

 private:
  using Key = std::uint32_t;
  static bool Inside(int system, int location, int story, int step, int text);
  static Key KeyOf(int system, int location, int story, int step, int text);

  std::vector<std::pair<Key, std::string>> texts_;  // by key, ascending
};
