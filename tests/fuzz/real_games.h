#pragma once
// Real games for the save-game fuzz target to start from: a new career made as
// the game makes one, with every rules library's routines wired, and the same
// career after a year of days. Needs the build's scenario file (KV_ASSET_DIR,
// else the asset folder of the build the target is part of).

#include <cstdint>
#include <span>
#include <vector>

struct RealGames {
  std::vector<char> newWorld;  // the save game's bytes
  std::vector<char> aYearOn;   // ...and again 360 days later
  // The year-on career with everything a save holds in play: an own faction
  // of systems with their treasuries and a fleet, companies of every group,
  // a pirate outpost, a story under way and a mission. This is the running
  // game afterwards.
  std::vector<char> aRichGame;
};

RealGames MakeRealGames();
// Gives the running game the holdings of the rich game (the generator's
// draws of a career of that size left alone).
void GiveRichHoldings();
// The player at every holding in turn: what the company, own-system and
// hideout screens show there and every action they offer, on whatever
// values the game holds. The ship goes back where it was.
void UseEveryHolding();

// A fuzz input holds a whole save game as its records without their padding:
// each record's length byte and that many bytes of text (a 47 MB save is a few
// hundred kilobytes so). Expand lays such records out again at 256 bytes each
// with zero padding, into `file` (which keeps its room between calls); the
// records end where the bytes do, the last one taking what is left.
std::vector<char> RecordsWithoutPadding(std::span<const char> file);
std::span<const char> Expand(std::span<const std::uint8_t> records, std::vector<char>& file);
