#pragma once
// What the campaign screen tells of an invasion in the player's system: the
// strength of both sides (levels 0..4), the situation, and the player's
// involvement. The sentence variants are drawn on first use and kept in the
// star system's record, so a campaign reads the same on every visit.

#include <cstdint>
#include <string>

// The attacker's and defender's strength levels: both 2 until half of the
// siege has passed, then set apart by how far one score lies below the other.
struct CampaignLevels {
  std::int32_t attacker = 2, defender = 2;
  friend bool operator==(const CampaignLevels&, const CampaignLevels&) = default;
};
CampaignLevels CampaignStrengthLevels(std::int32_t system);

// How many small ships and battleships stand for a side at a level.
struct CampaignIcons {
  int ships = 0, battleships = 0;
};
CampaignIcons AttackerIcons(std::int32_t level);
CampaignIcons DefenderIcons(std::int32_t level);

// The situation: a situation sentence and a balance sentence by the levels.
std::string CampaignSituationText(const std::string& attacker, const std::string& defender,
                                  const std::string& systemName, std::int32_t system, std::int32_t attackerLevel,
                                  std::int32_t defenderLevel);
// The player has not taken part yet.
std::string CampaignNotInvolvedText(std::int32_t system);
// The player's part so far: an opening, what the last contribution did, and
// High Command's word by the number of contributions.
std::string CampaignContributionText(std::int32_t system, std::int32_t lastKind, std::int32_t contributions);

// The texts of the screen for the ship's system: its topic ("System defense"
// for the owner's side, "Invasion" for the attacker's), the situation, the
// involvement and the siege's days.
struct CampaignTexts {
  std::string topic, situation, involvement, days;
  CampaignLevels levels;
};
CampaignTexts DescribeCampaign(std::int32_t system);
