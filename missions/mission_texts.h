#pragma once
// What the missions screen and the mission window write about an offer or the
// running mission: one table of the 27 types with their titles, logos, lines
// and location forms.

#include <cstdint>
#include <string>

// The missions screen's header for the player's size class; empty for a class
// outside 1..100 (the header then stays as it was).
std::string MissionsScreenHeader(std::int32_t sizeClass);

// The three labels and the logo of one offer slot; `active` false for an empty
// slot, whose labels are blanked.
struct OfferSlotTexts {
  bool active = false;
  std::string title, place, reward, logo;
};
OfferSlotTexts GetOfferSlotTexts(std::int32_t system, std::int32_t slot);

// The briefing area for an offer; `valid` false for a slot outside 1..6, an
// empty slot or an unknown type (the area then keeps what it showed).
struct OfferBriefingTexts {
  bool valid = false;
  std::string title;        // "Selected Mission: " + the briefing name
  std::string text;         // the briefing in double quotation marks
  std::string lineCaption;  // "Expected resistance:", "Required goods:" or "Wanted:"
  std::string lineValue;
  std::int32_t lineLeft = 0;  // the value's left edge
  std::string location;
  std::string reward;
};
OfferBriefingTexts GetOfferBriefingTexts(std::int32_t system, std::int32_t slot);

// The mission window's five texts for CurrentMission; `valid` false for a type
// outside 1..27 (the window then keeps what it showed).
struct MissionWindowTexts {
  bool valid = false;
  std::string title, briefing, line, location, reward;
};
MissionWindowTexts GetMissionWindowTexts();
