#pragma once
// Story sources: one small keyed text file per story (see data/stories/README.md),
// read into the numbers and texts of its steps.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/data_row.h"

struct StorySource {
  std::string file;
  int system = 0;
  int location = 0;
  int story = 0;
  // Steps 0..11: numbers and texts (UTF-8) as the scenario file holds them;
  // step 0 carries the title in text 1.
  std::array<TDataRow, 12> numbers{};
  std::array<std::array<std::string, 11>, 12> texts{};
  std::array<bool, 12> defined{};
};

// Reads one story file. Problems are appended to `errors` as "file:line: what".
StorySource ReadStorySource(const std::string& file, std::vector<std::string>& errors);
