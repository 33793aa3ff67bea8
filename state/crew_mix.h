#pragma once
// The crew mix of a ship: which of the four crew make-up rules its crew meets
// (shares in whole percent of the five crew fields together), and what they
// do to a figure of the fight (the player's hit chance and gun damage).

#include <cstdint>

#include "state/data_row.h"

struct CrewMix {
  bool sharpMinds = false;          // crewmen and officers each at least 40 %
  bool crewmenAndOfficers = false;  // crewmen at least 80 %, officers at least 10 %
  bool piratesHo = false;           // crewmen at least 90 %, officers at least 10 %
  bool marinesCantFly = false;      // marines at least 70 %
};

// The rules the crew of a ship meets; none without crew.
CrewMix GetCrewMix(const TDataRow& ship);
// A figure with every rule that holds applied in turn: +1/10, +1/5, +1/10, -1/10.
std::int32_t ApplyCrewMix(const CrewMix& mix, std::int32_t value);
