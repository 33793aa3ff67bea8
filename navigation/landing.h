#pragma once
// Landing: the travel command given at the place where the ship already is.
// What it does depends on the kind of place. At a wormhole the ship jumps to
// the system the wormhole leads to (a fighter has no jump engines and is
// refused); at a sun or an unclassified slot nothing happens. Planets and
// bases open the planet screen and a known pirate hideout opens its hideout
// screen: neither screen is in the game yet, so landing there does nothing
// for now.

#include <cstdint>

// Lands at SelectedLocation of the ship's system, where the ship is.
void LandAtSelectedLocation();
