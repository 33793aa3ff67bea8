// The shipyard's and the ship-status screen's words on every ship type.

#include <array>

#include "state/ship_types.h"

namespace {

// Index 0 holds the starbase; 1..31 the ship types.
constexpr std::array<const char*, kShipTypeCount + 1> kShipDescriptions{{
    /*  0 */
    "\"Starbases are the fortified heart of every space port. Heavy gun batteries and layered shields make "
    "them nearly impossible to crack without a full battle group.\"",
    /*  1 */
    "\"This is the standard spaceship for all freelance pilots. It is a cheap and sturdy fighter, with a "
    "relatively large cargo bay.\"",
    /*  2 */
    "\"The Stargun trades cargo space for firepower. Its energy transmitter can double the damage of its "
    "guns for a short time.\"",
    /*  3 */
    "\"A heavy fighter built for the fleets of the Federation. The Avenger carries strong shields and a "
    "minigun that fires at a frightening rate.\"",
    /*  4 */
    "\"The Sabre is the Syndicate's answer to the Avenger: the hardest-hitting fighter in known space. In an "
    "emergency it can drop its missiles to gain speed.\"",
    /*  5 */
    "\"A small freighter with the frame of a fighter. The Orion is weakly armed, but its ShieldPlus device "
    "keeps many a trader alive until help arrives.\"",
    /*  6 */
    "\"The Shadowcat is the most common corvette in the galaxy, flown by navies and pirates alike. Its AECM "
    "computer guides missiles safely past enemy countermeasures.\"",
    /*  7 */
    "\"The Paladin is the Federation's finest corvette, with thick shields and powerful guns. Its fast ECM "
    "leaves few missiles a chance.\"",
    /*  8 */ "\"A fast and aggressive corvette. The Hellcat can fire its guns in a single devastating volley.\"",
    /*  9 */
    "\"The Patton is a destroyer that every faction builds. Fast missile racks make it a deadly opponent "
    "even for cruisers.\"",
    /* 10 */
    "\"Beneath its armor the Shark carries a full compartment of battle droids. Feared by every freighter "
    "captain, it is the boarding ship of choice.\"",
    /* 11 */
    "\"The Ferendar is a sturdy transporter with a huge cargo bay. Its extended sensors help it avoid "
    "unwanted company on long trade routes.\"",
    /* 12 */
    "\"A squadron of Orion freighters flying in close formation. Together their ShieldPlus devices make "
    "the convoy hard to stop.\"",
    /* 13 */
    "\"The Neptun is a heavy cruiser and the backbone of many fleets. Its anti-phase emitter can lift the "
    "ship out of this dimension for a moment.\"",
    /* 14 */ "\"The Galaxy is the largest freighter a free trader can buy. A fortune in goods fits into its holds.\"",
    /* 15 */
    "\"The Corsair is a cruiser built by smugglers for smugglers. Hidden cargo bays keep its freight away "
    "from customs patrols.\"",
    /* 16 */
    "\"The Marauder is a battleship of enormous firepower. Special wiring lets its crew shift energy "
    "faster than on any other capital ship.\"",
    /* 17 */
    "\"The Gettysburg is the Federation's flagship class and the pride of its fleet. Its gun volleys can "
    "tear a cruiser apart in a single turn.\"",
    /* 18 */
    "\"The Stonewall carries the heaviest missile launchers ever fitted to a battleship. Its miniguns keep "
    "fighters at bay.\"",
    /* 19 */ "\"A battle group of capital ships and escorts under one command. Only a fleet can stand against it.\"",
    /* 20 */
    "\"The Thug is a brutal corvette of the Outer Rim. Strong shields and hidden cargo bays make it a "
    "favourite of smugglers.\"",
    /* 21 */
    "\"The Dart is the fastest fighter in the Federation's service. Engine boosters make it very hard to "
    "hit.\"",
    /* 22 */
    "\"The Ikazuchi is a fast Syndicate transport corvette. Extended sensors let it slip past hostile "
    "ships.\"",
    /* 23 */
    "\"A heavily shielded treasure ship carrying the wealth of a whole faction. It never travels without "
    "a strong escort.\"",
    /* 24 */
    "\"The Black widow is a pirate fighter armed with a minigun. Slow and inaccurate, but deadly at close "
    "range.\"",
    /* 25 */
    "\"The Merchantman is a common armed freighter without missile launchers. Its extended sensors warn "
    "of pirates early.\"",
    /* 26 */
    "\"The Orca is a pirate missile boat without any guns. Its racks launch torpedoes guided by an AECM "
    "computer.\"",
    /* 27 */
    "\"The Avalanche is a gunship cruiser with the guns of a battleship but no missile launchers. Engine "
    "boosters make it surprisingly hard to hit.\"",
    /* 28 */
    "\"A cruise missile carrying a nuclear warhead large enough to crack a planet's defences. It must be "
    "destroyed before it reaches its target.\"",
    /* 29 */ "\"A fortified base dug into an asteroid, bristling with guns and missile launchers.\"",
    /* 30 */
    "\"A pirate base hidden in the depths of space. Heavily armed and shielded, it shelters the worst "
    "scum of the galaxy.\"",
    /* 31 */ "\"Orbital turrets guard the approach to a planet. Their guns are deadly accurate.\"",
}};

}  // namespace

// Looks up the text for a type by using the type number itself as the index, so the order of the
// table is the whole mapping: type 12 returns the squadron of Orion freighters, type 31 the
// orbital turrets. The numbers in front of the entries are comments that the compiler doesn't
// check, so a text inserted in the middle would shift each later type to a wrong description. The
// starbase is reached here with 0, whereas its row in state/ship_types.cpp is written with type
// -1. The double quotes around a text are part of the returned string.
std::string GetShipDescription(int type) {
  // Both bounds have to be tested while the type is still a signed int, because after the cast
  // below a negative number would become a huge index. The upper bound is inclusive since the
  // array has kShipTypeCount + 1 entries, with 0 taken by the starbase. So 0 and 31 both pass,
  // while -1 and 32 give an empty string. A caller can't tell from that empty result whether the
  // type was negative or too large.
  if (type < 0 || type > kShipTypeCount) return "";
  // The entry is a plain C string that is copied into a new std::string, so the caller owns the
  // result and may change it without touching the table. This needs a non-null pointer in each
  // slot. If kShipTypeCount grows without a matching text, the array still compiles and its last
  // slots are filled with null pointers, from which a std::string must not be built. A new ship
  // type therefore needs its text added in the same change.
  return kShipDescriptions[static_cast<std::size_t>(type)];
}
