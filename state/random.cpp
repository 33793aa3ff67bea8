/*
 * Holds the one generator that the inline draws in the header work on, with its seeding, draw
 * count and scripts. Scripts form a chain through the generator's script pointer, so nested ones
 * must end in the reverse order of their start.
 */
#include "state/random.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace random_detail {
Generator generator;
}  // namespace random_detail

using random_detail::generator;

void Randomize() {
  RandSeed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) {
  // Each word mixes a different sum, so no seed can leave the state all zero, in which xoshiro
  // would stay stuck at 0.
  for (auto& word : generator.s) {
    seed += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
}

// Returns the scripted value, or -1 when the script has run out (the
// generator's draw stands then).
std::int32_t ScriptedRandom(std::int32_t n) {
  ScriptedDraws& script = *generator.script;
  script.ranges_.push_back(n);
  if (script.next_ >= script.values_.size()) return -1;
  const std::int32_t value = script.values_[script.next_++];
  // For n of 0 or below only a scripted 0 is accepted, matching what Random returns then.
  const std::int32_t limit = n > 0 ? n : 1;
  if (value < 0 || value >= limit)
    throw std::logic_error("scripted draw " + std::to_string(script.next_) + " is " + std::to_string(value) +
                           ", outside Random(" + std::to_string(n) + ")");
  return value;
}

std::uint64_t RandomDrawCount() { return generator.draws; }
void ResetRandomDrawCount() { generator.draws = 0; }

ScriptedDraws::ScriptedDraws(std::initializer_list<std::int32_t> values)
    : ScriptedDraws(std::vector<std::int32_t>(values)) {}

ScriptedDraws::ScriptedDraws(std::vector<std::int32_t> values)
    : values_(std::move(values)), previous_(generator.script) {
  generator.script = this;
}

ScriptedDraws::~ScriptedDraws() { generator.script = previous_; }

std::size_t ScriptedDraws::Remaining() const { return values_.size() - next_; }
