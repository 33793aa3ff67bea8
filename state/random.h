#pragma once
// The game's one random generator. Every rule draws through Random(n), one
// call per draw, in the order its steps give; tests can seed it or script
// the exact values of the next draws.

#include <cstdint>
#include <initializer_list>
#include <vector>

// Seeds from the clock; the launch sequence calls it once.
void Randomize();
void RandSeed(std::uint64_t seed);

// A whole number from 0 to n - 1; 0 when n is 0 or below (still one draw).
// Defined below: the daily simulation makes thousands of draws, so the common
// path is inline.
inline std::int32_t Random(std::int32_t n);

// A draw whose value no rule reads. The enemy's script makes such draws where
// its steps roll a chance they never test; every later draw of the fight is
// placed by them, so they stay, and say so by name.
inline void DiscardDraw();

// Number of draws made since start (or since the last ResetRandomDrawCount).
std::uint64_t RandomDrawCount();
void ResetRandomDrawCount();

// Test support. While a script is set, each draw takes the next scripted value
// instead of the generator's; a value outside 0..n-1 throws std::logic_error
// naming the draw, so a rule that draws in another order fails loudly. When the
// script runs out the generator takes over again.
class ScriptedDraws {
 public:
  ScriptedDraws(std::initializer_list<std::int32_t> values);
  explicit ScriptedDraws(std::vector<std::int32_t> values);
  ~ScriptedDraws();
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  // Scripted values not yet drawn.
  std::size_t Remaining() const;
  // The n of every draw made while the script was set, scripted or not.
  const std::vector<std::int32_t>& Ranges() const { return ranges_; }

 private:
  friend std::int32_t ScriptedRandom(std::int32_t n);
  std::vector<std::int32_t> values_;
  std::size_t next_ = 0;
  std::vector<std::int32_t> ranges_;
  ScriptedDraws* previous_;
};

// The generator behind Random: xoshiro256** seeded through splitmix64.
namespace random_detail {
constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// One step of the generator: its output, and the state moved on.
inline std::uint64_t Step(std::uint64_t& s0, std::uint64_t& s1, std::uint64_t& s2, std::uint64_t& s3) {
  const std::uint64_t result = Rotl(s1 * 5, 7) * 9;
  const std::uint64_t t = s1 << 17;
  s2 ^= s0;
  s3 ^= s1;
  s1 ^= s2;
  s0 ^= s3;
  s2 ^= t;
  s3 = Rotl(s3, 45);
  return result;
}

struct Generator {
  std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
  std::uint64_t draws = 0;
  ScriptedDraws* script = nullptr;

  std::uint64_t Next() { return Step(s[0], s[1], s[2], s[3]); }
};
extern Generator generator;
}  // namespace random_detail

// A draw while a script is set: the next scripted value, checked against n.
std::int32_t ScriptedRandom(std::int32_t n);

namespace random_detail {
// Multiply-shift maps the top 32 bits onto 0..n-1; 0 when n is 0 or below.
inline std::int32_t MapDraw(std::uint64_t raw, std::int32_t n) {
  if (n <= 0) return 0;
  return static_cast<std::int32_t>(((raw >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}
}  // namespace random_detail

inline std::int32_t Random(std::int32_t n) {
  random_detail::Generator& g = random_detail::generator;
  ++g.draws;
  const std::uint64_t raw = g.Next();
  if (g.script != nullptr) [[unlikely]] {
    const std::int32_t scripted = ScriptedRandom(n);
    if (scripted >= 0) return scripted;
  }
  return random_detail::MapDraw(raw, n);
}

inline void DiscardDraw() { static_cast<void>(Random(100)); }

// A run of draws from the one generator for a routine that makes thousands in
// a row (the day's market): the generator's state is copied into the run and
// handed back when the run ends, so the draws need not go through memory the
// rest of the program sees. The values and their order are those of Random.
// A run is for unscripted draws only; WithDraws below picks it or Random
// itself. Nothing else may draw while a run is alive.
class RandomRun {
 public:
  RandomRun() : local_(random_detail::generator) {}
  ~RandomRun() { random_detail::generator = local_; }
  RandomRun(const RandomRun&) = delete;
  RandomRun& operator=(const RandomRun&) = delete;

  std::int32_t operator()(std::int32_t n) {
    ++local_.draws;
    return random_detail::MapDraw(local_.Next(), n);
  }

  // Runs loop(draw) with a copy of the run in a local whose address is never
  // taken, which the compiler keeps in registers for the whole loop even
  // where it cannot for the run itself, and takes the state back after.
  template <class Loop>
  void InRegisters(Loop&& loop) {
    Copy copy{local_.s[0], local_.s[1], local_.s[2], local_.s[3], 0};
    loop(copy);
    local_.s[0] = copy.s0;
    local_.s[1] = copy.s1;
    local_.s[2] = copy.s2;
    local_.s[3] = copy.s3;
    local_.draws += copy.draws;
  }

 private:
  struct Copy {
    std::uint64_t s0, s1, s2, s3, draws;
    std::int32_t operator()(std::int32_t n) {
      ++draws;
      return random_detail::MapDraw(random_detail::Step(s0, s1, s2, s3), n);
    }
  };
  random_detail::Generator local_;
};

// Draws through Random, with the interface of a run.
struct RandomCalls {
  std::int32_t operator()(std::int32_t n) const { return Random(n); }
  template <class Loop>
  void InRegisters(Loop&& loop) {
    loop(*this);
  }
};

// Runs routine(draw) with a run of the generator, or with Random itself while
// a script is set, so that the routine's loops need no test for a script.
template <class Routine>
void WithDraws(Routine&& routine) {
  if (random_detail::generator.script != nullptr) {
    RandomCalls draw;
    routine(draw);
  } else {
    RandomRun draw;
    routine(draw);
  }
}
