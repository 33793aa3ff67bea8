/*
 * Turns a ship's crew numbers into four yes/no rules, then applies those rules to a combat figure
 * in whole-number steps.
 */
#include "state/crew_mix.h"

#include "state/records.h"

CrewMix GetCrewMix(const TDataRow& ship) {
  const std::int64_t crewmen = ship[TShipRecord::Crewmen], officers = ship[TShipRecord::Officers],
                     marines = ship[TShipRecord::Marines];
  const std::int64_t total =
      crewmen + officers + marines + ship[TShipRecord::Pirates] + static_cast<std::int64_t>(ship[TShipRecord::Droids]);
  CrewMix mix;
  if (total <= 0) return mix;
  // Shares round down, so 799 crewmen in 1'000 count as 79 % and miss the 80 % rule.
  const std::int64_t pc = crewmen * 100 / total, po = officers * 100 / total, pm = marines * 100 / total;
  mix.sharpMinds = pc >= 40 && po >= 40;
  mix.crewmenAndOfficers = pc >= 80 && po >= 10;
  mix.piratesHo = pc >= 90 && po >= 10;
  mix.marinesCantFly = pm >= 70;
  return mix;
}

// Each step works on the last result: 100 with 90 % crewmen and 10 % officers becomes 120, then
// 132.
std::int32_t ApplyCrewMix(const CrewMix& mix, std::int32_t w) {
  if (mix.sharpMinds) w += w / 10;
  if (mix.crewmenAndOfficers) w += w / 5;
  if (mix.piratesHo) w += w / 10;
  if (mix.marinesCantFly) w -= w / 10;
  return w;
}
