#pragma once
// Landing: the travel command given at the place where the ship already is.
// What it does depends on the kind of place. A planet or base opens the planet
// screen, unless the player is wanted there (then a raid, sneaking in past the
// patrols, or a refusal), its owner is at war with the player's faction, it is
// an asteroid field, or the tutorial is not that far yet; a story due on
// landing plays first and may send the player back to space. At a wormhole
// the ship jumps to the system the wormhole leads to (a fighter has no jump
// engines and is refused); a known pirate hideout opens its hideout screen; at
// a sun or an unclassified slot nothing happens.

#include <cstdint>

// Lands at SelectedLocation of the ship's system, where the ship is.
void LandAtSelectedLocation();

// The patrol ship sent after a player caught sneaking in: ship types are drawn
// for the system's encounter kind until one is a warship of a larger size
// class than the player's ship, 1,001 draws at most. When the last one drawn
// is no warship at all, the faction's warship one class above the player's
// (or the nearest one) stands in, so the patrol is always a real warship.
std::int32_t PickLandingPatrolShip(std::int32_t system, std::int32_t faction);
