#pragma once
// "Talk to" in the governor's office at the ship's place: an opening scene
// by the player's standing, then one outcome of seven bands of a draw of
// 0..139 (the treasure fleet, marriage, battle droids, joining the faction, a
// plot to leave it, small talk, or nothing); an outcome whose condition fails
// is small talk. The plot can make the system change sides or found the
// player's own empire.

#include <cstdint>

inline constexpr std::int32_t kTalkDraw = 140;
inline constexpr std::int32_t kWeddingDays = 21;
inline constexpr std::int32_t kDroidPrice = 10'000;  // each

enum class TalkBand { TreasureFleet, Nothing, Marriage, BattleDroids, JoinFaction, Plot, SmallTalk };
// The band a draw of 0..139 falls in before its condition is checked.
TalkBand TalkBandOf(std::int32_t draw);

struct TalkResult {
  bool refused = false;                  // the cool-down still ran
  TalkBand outcome = TalkBand::Nothing;  // what the talk turned into
  bool closeOffice = false;              // a wedding, a new empire or a change of sides: the office closes
};
TalkResult TalkToGovernor();

// The player founds an empire in system s, or the system joins faction j
// (its former owner in the news); both call off a running invasion.
void FoundPlayerEmpire(std::int32_t s);
void ChangeSystemSides(std::int32_t s, std::int32_t j);
void CallOffInvasion(std::int32_t s);
