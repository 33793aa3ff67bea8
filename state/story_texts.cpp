/*
 * Keeps a sparse table with five indices as one vector of key and string pairs sorted by key.
 * Reads and writes check the indices first, pack them into a single number and look it up by
 * binary search, while clearing unpacks each stored key again. Empty strings are never stored, so
 * the entry count is also the number of filled texts.
 */
#include "state/story_texts.h"

#include <algorithm>

namespace {

// Text returns a reference, so a miss needs an object that outlives the call.
const std::string kEmpty;

template <class Entry>
bool KeyLess(const Entry& entry, std::uint32_t key) {
  return entry.first < key;
}

}  // namespace

bool StoryTextStore::Inside(int system, int location, int story, int step, int text) {
  return system >= 0 && system < kSystems && location >= 0 && location < kLocations && story >= 0 && story < kStories &&
         step >= 0 && step < kSteps && text >= 0 && text < kTexts;
}

StoryTextStore::Key StoryTextStore::KeyOf(int system, int location, int story, int step, int text) {
  // Each index is a digit whose base is the size of its dimension: 1, 2, 3, 4, 5 gives 26729. Keys
  // are unique only for indices that pass Inside.
  return static_cast<Key>((((system * kLocations + location) * kStories + story) * kSteps + step) * kTexts + text);
}

const std::string& StoryTextStore::Text(int system, int location, int story, int step, int text) const {
  if (!Inside(system, location, story, step, text)) return kEmpty;
  const Key key = KeyOf(system, location, story, step, text);
  const auto it = std::lower_bound(texts_.begin(), texts_.end(), key, KeyLess<std::pair<Key, std::string>>);
  return it != texts_.end() && it->first == key ? it->second : kEmpty;
}

void StoryTextStore::SetText(int system, int location, int story, int step, int text, std::string value) {
  if (!Inside(system, location, story, step, text)) return;
  const Key key = KeyOf(system, location, story, step, text);
  // The scenario file fills the texts in the order of their keys: each new
  // one goes at the end.
  auto it = !texts_.empty() && texts_.back().first < key
                ? texts_.end()
                : std::lower_bound(texts_.begin(), texts_.end(), key, KeyLess<std::pair<Key, std::string>>);
  const bool found = it != texts_.end() && it->first == key;
  if (value.empty()) {
    if (found) texts_.erase(it);
  } else if (found) {
    it->second = std::move(value);
  } else {
    // The iterator is the first entry with a larger key, or the end, so inserting there keeps the
    // order the binary search needs.
    texts_.emplace(it, key, std::move(value));
  }
}

void StoryTextStore::Clear(int lastSystem, int lastLocation, int lastStory, int lastStep, int lastText) {
  std::erase_if(texts_, [&](const std::pair<Key, std::string>& entry) {
    Key key = entry.first;
    const int text = static_cast<int>(key % kTexts);
    key /= kTexts;
    const int step = static_cast<int>(key % kSteps);
    key /= kSteps;
    const int story = static_cast<int>(key % kStories);
    key /= kStories;
    const int location = static_cast<int>(key % kLocations);
    const int system = static_cast<int>(key / kLocations);
    // Each index is tested separately because the cleared block is not one run of keys: with
    // lastStep 1 and lastText 0, keys 0 and 12 go but key 1 stays.
    return system <= lastSystem && location <= lastLocation && story <= lastStory && step <= lastStep &&
           text <= lastText;
  });
  if (texts_.empty()) texts_.shrink_to_fit();
}
