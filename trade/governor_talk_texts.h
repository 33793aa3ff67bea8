#pragma once
// What the governor and the player say in a conversation: the pools the talk
// draws its texts from, each by the number drawn.

#include <cstdint>
#include <string>

// The openings: twenty ordinary ones (two name the system owner's faction,
// two name the player), ten when the staff knows the player, five when the
// player is wanted, five in the husband's office (the player's name, and its
// first letter, in two of them) and five in the in-law's office.
std::string OrdinaryOpening(std::int32_t n, const std::string& ownerFaction, const std::string& playerName);
const char* StaffOpening(std::int32_t n);
const char* WantedOpening(std::int32_t n);
std::string HusbandOpening(std::int32_t n, const std::string& playerName);
const char* InLawOpening(std::int32_t n);

// A talk refused while the cool-down runs.
const char* AgainText(std::int32_t n);

// Where the treasure fleet is (a Federation office), and what other governors say.
std::string TreasureFleetText(std::int32_t n, const std::string& system);
extern const char* const kTreasureFleetRumour;

const char* ProposalText(std::int32_t n);  // the governor proposes to the player
const char* WeddingText(std::int32_t n);
extern const char* const kDaughterIntroduction;
const char* DinnerText(std::int32_t n);
const char* FlirtInterruptedText(std::int32_t n);
const char* MarriageWishText(std::int32_t n);

const char* DroidOfferText(std::int32_t n);

// The plot: the governor's question (four of five name the faction by its
// short name), and the answers' texts.
std::string PlotText(std::int32_t n, const std::string& faction);
extern const char* const kPlotDeclined;
extern const char* const kPlotWhatNext;
extern const char* const kPlotLeadNewFaction;
extern const char* const kPlotDisappointed;

const char* SmallTalkSubject(std::int32_t n);
const char* SmallTalkEnding(std::int32_t n);
