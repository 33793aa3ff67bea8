#pragma once
// The three new-character screens' rules: the starting factions' descriptions,
// the portraits with their genders, the name typed, and what each profession
// shows and starts with. The screens keep the player's choices in one plain
// value (NewCharacterChoices) that the new-game sequence hands to
// CreateNewWorld.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/new_world.h"

// What the three character screens record is what the new world's set-up takes.
using CharacterChoices = NewCharacterChoices;

// ---- Starting faction ------------------------------------------------------

struct FactionDescription {
  std::string name;                  // NameValue
  std::string summary;               // SummaryText
  std::string quote1, attribution1;  // FirstQuote, FirstAttribution
  std::string quote2, attribution2;  // SecondQuote, SecondAttribution
  std::string history1, history2;    // FirstHistory, SecondHistory
  std::string closing;               // ClosingText
};
// The description of faction 1..4; nothing for any other number.
const FactionDescription* GetFactionDescription(int faction);
// The compatibility label over the logo of faction 1..4 (empty for others).
std::string FactionSelectText(int faction);

// ---- Name and portrait -----------------------------------------------------

inline constexpr std::int32_t kStartPortrait = 3;
// "hero<slot + 1>_20y.jpg" for slot 0..6; empty for any other slot.
std::string PortraitSlotPicture(int slot);
// 2 (female) for slots 1, 4 and 6, else 1.
std::int32_t PortraitGender(int slot);
// The slot after stepping by -1 or +1, wrapping within 0..6.
std::int32_t StepPortrait(int slot, int step);

// The text the name box shows until the player types.
inline constexpr std::string_view kNameDesignText = "(Please enter your name here)";
// Names travel as a length byte and at most 255 Windows-1252 characters.
inline constexpr std::size_t kNameMaxLength = 255;
// The typed text as the name box may hold it: characters Windows-1252 cannot
// hold are dropped and the rest is cut to 255 characters.
std::string LimitNameText(std::string_view typed);
// The name Continue stores: "Incognito" for the untouched design text, any
// other text (an empty one too) as it stands.
std::string NameFromNameBox(std::string_view text);

// ---- Profession ------------------------------------------------------------

inline constexpr int kProfessionCount = 6;
inline constexpr int kTutorialProfession = 4;  // the bounty hunter

// One ability label of the profession screen: its text and the number it
// describes (an ability number, or the negative of a passive-skill number;
// 0 with an empty text).
struct AbilityLabel {
  std::string text;
  std::int32_t number = 0;
  int left = 0;  // its left position on the screen
};

struct ProfessionInfo {
  std::string name;                       // ProfessionValue
  std::string description;                // DescriptionText
  std::array<AbilityLabel, 4> combat;     // CombatAbility1..4
  std::array<AbilityLabel, 3> nonCombat;  // NonCombatAbility1..3
  // The starting ship: empty with type 0 for a faction outside 1..4, which
  // leaves the ship label as it was.
  std::string shipText;  // ShipValue
  std::int32_t shipType = 0;
};
// What the profession screen shows for profession 1..6 and faction;
// nothing for any other profession.
std::optional<ProfessionInfo> GetProfessionInfo(int profession, int faction);

// The picture of the ship description dialog: the ship's scene in the
// player's livery, the neutral scene for the black widow and the orca.
std::string StartingShipScenePicture(int shipType, int faction);

// The notice Continue shows when the tutorial runs and the profession is not
// the bounty hunter (its topic and the other locks: state/tutorial_locks.h).
inline constexpr const char* kTutorialProfessionText =
    "For the purpose of this tutorial please select the \"BOUNTY HUNTER\" profession from the selection of "
    "options in the middle of the screen.";
