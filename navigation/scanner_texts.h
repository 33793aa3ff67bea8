#pragma once
// The scanner description of a ship on the sensor screen: how it was detected
// and what kind of ship it is. The sentence variants are drawn on first use
// and kept in the contact (TRadarContact::TextVariant, fields 21 and 22), so a
// ship reads the same for as long as it stays in the system.

#include <cstdint>
#include <string>

// Sentence variants per set.
inline constexpr int kPirateTextVariants = 20;
inline constexpr int kTraderTextVariants = 20;
inline constexpr int kMilitaryTextVariants = 10;
inline constexpr int kPirateNicknames = 10;

// The text of a pirate contact 1..10. name is the wanted man's name of a
// bounty or abduction mission when the sensor screen knows one; empty (or a
// single blank) uses the famous pirate's own nickname.
std::string ScannerPirateText(int contact, const std::string& name = "");
// The text of a trader; a treasure-fleet ship becomes ship type 23.
std::string ScannerTraderText(int contact);
std::string ScannerMilitaryText(int contact);

// One of ten nicknames in double quotation marks, drawn on first use and kept
// in the contact (TRadarContact::PirateNickname).
std::string GetFamousPirateName(int contact);
