#pragma once
// The fleet command of the player's own faction: the fleet stationed in the
// ship's system (a space object of kind sokOwnFleet) reports, is upgraded
// from a destroyer to a cruiser and a battleship group, and is sent through a
// wormhole to invade a neighbouring hostile system. The fleet's answers are
// shown on the picture dialog; refusals as notices.

#include <array>
#include <cstdint>
#include <string>

// The systems the fleet of `system` may invade: behind its visible wormholes,
// in wormhole order, existing, no capital (security level 6), not invaded,
// held by another owner that the fleet's owner is at war with. At most ten.
struct InvasionCandidates {
  std::array<std::int32_t, 10> systems{};
  int count = 0;
};
InvasionCandidates GetInvasionCandidates(std::int32_t system);

// The commanding officer's report (draws its opening).
std::string FleetReportText();

// The screen's commands, on the fleet of the ship's system.
void ShowFleetReport();
void OrderFleetInvasion();
void UpgradeFleet();
// Closing the fleet command lets a day pass.
void CloseFleetCommand();
