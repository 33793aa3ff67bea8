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
std::int32_t Random(std::int32_t n);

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
  friend std::int32_t Random(std::int32_t n);
  std::vector<std::int32_t> values_;
  std::size_t next_ = 0;
  std::vector<std::int32_t> ranges_;
  ScriptedDraws* previous_;
};
