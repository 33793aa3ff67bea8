#pragma once
// The governor's office at the ship's place: what its screen shows (portrait,
// popularity, the greeting with the war list, which commands are offered) and
// the actions besides the conversation: amnesty, the family visit and the
// bribe. None of them lets a day pass.

#include <cstdint>
#include <string>

inline constexpr std::int32_t kAmnestyPricePerLevel = 4'000;
inline constexpr std::int32_t kBribeRefusedFrom = 90;  // popularity from which no bribe is taken

// The governor portrait of a faction (0 and 5 the pirate governor).
std::string GovernorPortrait(std::int32_t faction);
// The office's portrait: by the system's owner, or by the governor faction
// the office has taken on (a marriage).
std::string OfficePortrait();
// The family's picture by the spouse's faction.
std::string FamilyPicture();

// The war sentence of the player's faction, as the governor says it.
std::string WarSentence(std::int32_t faction);

struct GovernorOffice {
  std::string portrait;
  std::string popularity;  // "57%"
  std::string greeting;
  bool amnestyEnabled = false;
  bool familyEnabled = false;
  std::string bribeCaption;  // "System management", "N/A" or "Bribe ($ 1,250)"
  bool bribeEnabled = false;
};
GovernorOffice DescribeGovernorOffice();

// Whether the third command is the own system's management (the player leads
// faction 5 and it owns the system).
bool OfficeManagesOwnSystem();

void AskForAmnesty();
void VisitFamily();
// The bribe; the caller opens the system management instead while
// OfficeManagesOwnSystem().
void BribeGovernor();
