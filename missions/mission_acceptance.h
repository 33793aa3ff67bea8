#pragma once
// Taking an offer of the missions screen and cancelling the running mission
// from the mission window.

#include <cstdint>

// Accepts offer `slot` of the board of the ship's system. Refused, with its
// notice and nothing changed, when the slot holds no offer, a mission runs
// already, the tutorial asks for the second offer, or the player declines the
// danger question. Accepted: CurrentMission holds the offer, an Analysis
// mission's planets are all unvisited again, the tutorial moves on, the slot
// is emptied and the boards refreshed, the cursor placed and the mission
// window written. The caller closes its screens and runs the progress check.
bool AcceptMissionOffer(std::int32_t slot);

// The mission window's Cancel mission: refused during the tutorial; asks, and
// on Yes stops the mission (nothing else of it changes) and places the mission
// cursor again. True when the mission was cancelled.
bool CancelCurrentMission();
