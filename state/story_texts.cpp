#include "state/story_texts.h"

std::array<StoryTextStore::SystemTexts, StoryTextStore::kSystems>& StoryTextStore::Table() {
  if (!table_) [[unlikely]]
    table_ = std::make_unique<std::array<SystemTexts, kSystems>>();
  return *table_;
}

void StoryTextStore::Clear(int lastSystem, int lastLocation, int lastStory, int lastStep, int lastText) {
  if (!table_) return;
  auto& table = *table_;
  for (int s = 0; s <= lastSystem; ++s)
    for (int l = 0; l <= lastLocation; ++l)
      for (int k = 0; k <= lastStory; ++k)
        for (int n = 0; n <= lastStep; ++n)
          for (int t = 0; t <= lastText; ++t) table[s][l][k][n][t].clear();
}
