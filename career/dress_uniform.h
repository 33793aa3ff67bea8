#pragma once
// The dress uniform: the uniform picture with the rank insignia, pilot wings,
// campaign ribbons, medals and the award bar the character has earned, as
// they are laid over the uniform in its 300 x 300 panel. One rule composes it
// for every screen that shows the uniform.

#include <array>
#include <cstdint>
#include <string>

#include "state/data_row.h"

// One picture of the uniform panel.
struct UniformPiece {
  enum class Shown : std::uint8_t { No, Yes, AsBefore };
  std::string picture;  // the file loaded into it; empty: the picture is left as it is
  Shown shown = Shown::No;
  bool placed = false;  // false: it stays where it stands
  int left = 0, top = 0;
};

inline constexpr int kUniformRibbons = 12;

struct DressUniform {
  std::string uniform;  // UniformPicture, the whole uniform
  UniformPiece shoulder, collar;
  UniformPiece wingsLeft, wingsMiddle, wingsRight;
  std::array<UniformPiece, kUniformRibbons + 1> ribbons;  // [1..12]
  UniformPiece silverStar, goldStar, honor;
  UniformPiece awardPlace;
};

// The picture word of a faction: "Fed", "Outerrim", "Coal", "Synd"; "Ind"
// for civilians (faction 0) and the player's own empire (5).
std::string UniformFactionWord(std::int32_t faction);

// The uniform of a player record (TPlayerRecord: faction, gender, pilot wings,
// campaign ribbons, the three medals and the rank). Civilians show no
// insignia, wings, ribbons or award bar; their medals are composed like those
// of the lower ranks, so a uniform never keeps the medals of an earlier one.
DressUniform ComposeDressUniform(const TDataRow& player);
