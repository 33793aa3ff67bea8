#pragma once
// The texts of the planet stories: StoryTexts[system][location][story][step][text].
//
// The table holds 26 x 12 x 12 x 13 x 12 = 584,064 strings, about 18.7 MB of
// string objects before any text is in it. Built as a plain global it would be
// constructed before main and destroyed after it, costing every start of the
// program tens of milliseconds for a table that only a game in progress reads.
// So it is allocated on first use (in practice when the scenario file is first
// read at a new game or a load) and indexed as the plain table would be;
// clearing a table never allocated costs nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <string>

class StoryTextStore {
 public:
  // One system's texts: [location][story][step][text].
  using SystemTexts = std::array<std::array<std::array<std::array<std::string, 12>, 13>, 12>, 12>;
  static constexpr std::size_t kSystems = 26;

  constexpr StoryTextStore() = default;
  StoryTextStore(const StoryTextStore&) = delete;
  StoryTextStore& operator=(const StoryTextStore&) = delete;

  // Allocates the table the first time any system is indexed.
  SystemTexts& operator[](std::size_t system) { return Table()[system]; }

  // Empties texts 0..lastText of steps 0..lastStep of stories 0..lastStory of
  // locations 0..lastLocation of systems 0..lastSystem, where the table exists.
  void Clear(int lastSystem, int lastLocation, int lastStory, int lastStep, int lastText);

  bool Allocated() const { return table_ != nullptr; }

 private:
  std::array<SystemTexts, kSystems>& Table();
  std::unique_ptr<std::array<SystemTexts, kSystems>> table_;
};
