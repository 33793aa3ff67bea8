#pragma once
// The campaign ribbons of the four powers, one for each ribbon level of a
// career: their names, the second line under the name and their quotations.

#include <cstdint>
#include <string>

struct CampaignRibbon {
  int number = 0;  // the ribbon picture's number, 2..12; 0: no ribbon at that level
  std::string name;
  std::string line2;
  std::string quotation;
};

// The ribbon a member of a power 1..4 earns on reaching a level; number 0 for
// any other level or faction.
CampaignRibbon GetCampaignRibbon(std::int32_t faction, std::int32_t level);
