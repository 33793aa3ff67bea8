#pragma once
// The two medals a career can earn once each: the silver one for destroying a
// bigger enemy ship, the gold one for conquering a sector. Each is shown on the
// promotion screen, then the player chooses one more skill.

#include <cstdint>
#include <string>

void AwardSilverStar();
void AwardGoldStar();

// The medal's name, picture and background as the promotion screen shows
// them, for the player's faction (the player's own empire and civilians
// have their own).
struct MedalAward {
  std::string name;
  std::string picture;
  std::string background;
  bool backgroundStretched = false;
};
MedalAward SilverStarFor(std::int32_t faction);
MedalAward GoldStarFor(std::int32_t faction);
