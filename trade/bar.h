#pragma once
// The spaceport bar: a drink at most every two to four days per location,
// and each drink draws one event (a hint towards a bounty target, the
// system's hidden pirate hideouts, an anti-ageing drug offer, the treasure
// fleet's whereabouts, a hidden treasure or data store in the system, or
// small talk). Most events let a day pass.

#include <cstdint>

// What a drink turned into.
enum class BarEvent {
  Refused,  // the cool-down still runs (or the ship is at no location)
  BountyHint,
  PirateHideouts,
  AgeDrug,
  TreasureFleet,
  HiddenTreasure,
  HiddenDataStore,
  SmallTalk,
};

inline constexpr std::int32_t kBarEventDraw = 70;         // the event draw Random(70)
inline constexpr std::int32_t kAgeDrugPrice = 1'000'000;  // credits
inline constexpr std::int32_t kAgeDrugAge = 70;           // offered from this age
inline constexpr std::int32_t kMaxBountyHints = 10;

// The event a draw of 0..69 stands for before its condition is checked.
BarEvent BarEventBand(std::int32_t draw);

// "Order a drink" at the ship's location: the cool-down check, then the
// cool-down draw, the event draw and the event. The button sound is the
// handler's. Returns the event that took place.
BarEvent OrderDrink();

// The ten hideout rumours with their pictures, and the ten small-talk texts.
struct BarRumour {
  const char* text;
  const char* picture;
};
const BarRumour& HideoutRumour(std::int32_t n);
const char* SmallTalkText(std::int32_t n);

// Puts a new object of `kind` into a free space-object slot of the system.
// Only when no slot is free is the object in `fallbackSlot` cleared to make
// room, so a drink never destroys the player's fleet or an artifact while a
// slot stands empty. Returns the slot used, 0 when none could be had.
std::int32_t PlaceBarSpaceObject(std::int32_t system, std::int32_t fallbackSlot, std::int32_t kind);
