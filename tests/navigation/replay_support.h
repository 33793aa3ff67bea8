#pragma once
// What the replay tests share: seeded dice for shuffling a galaxy, the
// checksum of what a routine wrote and drew, and the run over the recorded
// checksums.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <span>
#include <string>

namespace replay_test {

class ShuffleDice {
 public:
  explicit ShuffleDice(std::uint32_t seed) : rng_(seed) {}

  int Pick(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1)); }
  bool Chance(int percent) { return Pick(0, 99) < percent; }

 private:
  std::mt19937 rng_;
};

// FNV-1a over the bytes of whole tables and of single values.
class Checksum {
 public:
  template <class Table>
  void Add(const Table& table) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
    for (std::size_t i = 0; i < sizeof(Table); ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
  }
  void Add(std::uint64_t value) { Add<std::uint64_t>(value); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Runs the replay of each seed 0, 1, ... (one per recorded checksum) and
// expects its checksum; the failure lists every checksum found, as the
// recorded list holds them.
template <class Replay>
void ExpectRecorded(std::span<const std::uint64_t> recorded, Replay replay) {
  std::string found;
  int mismatches = 0;
  for (std::size_t seed = 0; seed < recorded.size(); ++seed) {
    const std::uint64_t value = replay(static_cast<int>(seed));
    char line[32];
    std::snprintf(line, sizeof line, "    0x%016llxull,\n", static_cast<unsigned long long>(value));
    found += line;
    mismatches += value != recorded[seed];
  }
  EXPECT_EQ(mismatches, 0) << "checksums found:\n" << found;
}

}  // namespace replay_test
