#pragma once
// The campaign screen's two commands: asking for a mission, and striking the
// enemy starbase with a fleet (a battleship and the fleet-control skill needed).

#include "missions/campaign_texts.h"

// "Ask for a mission": a running mission is told of first; the mission
// command follows either way (the mission window, or the missions screen).
void AskForCampaignMission();

// "Strike starbase" for the ship's system at the screen's strength levels.
// Refused, or declined at the question: Declined, and nothing changes.
// Otherwise the fleet battle decides the invasion at once (a battle that
// ended the game decides nothing) and the screen is to close.
enum class StarbaseStrike { Declined, Fought };
StarbaseStrike StrikeStarbase(const CampaignLevels& levels);
