#include "state/random.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

// xoshiro256** seeded through splitmix64: small, fast and well distributed.
struct Generator {
  std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Seed(std::uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator generator;
std::uint64_t drawCount = 0;
ScriptedDraws* activeScript = nullptr;

}  // namespace

void Randomize() {
  RandSeed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) { generator.Seed(seed); }

std::int32_t Random(std::int32_t n) {
  ++drawCount;
  const std::uint64_t raw = generator.Next();
  if (activeScript) {
    activeScript->ranges_.push_back(n);
    if (activeScript->next_ < activeScript->values_.size()) {
      const std::int32_t value = activeScript->values_[activeScript->next_++];
      const std::int32_t limit = n > 0 ? n : 1;
      if (value < 0 || value >= limit)
        throw std::logic_error("scripted draw " + std::to_string(activeScript->next_) + " is " +
                               std::to_string(value) + ", outside Random(" + std::to_string(n) + ")");
      return value;
    }
  }
  if (n <= 0) return 0;
  // Multiply-shift maps the top 32 bits onto 0..n-1.
  return static_cast<std::int32_t>(((raw >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint64_t RandomDrawCount() { return drawCount; }
void ResetRandomDrawCount() { drawCount = 0; }

ScriptedDraws::ScriptedDraws(std::initializer_list<std::int32_t> values)
    : ScriptedDraws(std::vector<std::int32_t>(values)) {}

ScriptedDraws::ScriptedDraws(std::vector<std::int32_t> values) : values_(std::move(values)), previous_(activeScript) {
  activeScript = this;
}

ScriptedDraws::~ScriptedDraws() { activeScript = previous_; }

std::size_t ScriptedDraws::Remaining() const { return values_.size() - next_; }
