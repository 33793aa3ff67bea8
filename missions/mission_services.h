#pragma once
// What the rest of the game calls in the mission, campaign and story rules.

#include <cstdint>
#include <string>

// The daily refresh of the 24 mission boards.
void RefreshMissionOffers();
// Runs the mission step due at the ship's location on arrival.
void CheckMissionProgress();
// Takes a life point after the ship is lost and gives a new chance; with none
// left the ship stays destroyed and the caller ends the game.
void HandlePlayerKilled();
// Plays one step of a location's story.
void PlayStoryStep(std::int32_t system, std::int32_t location, std::int32_t story, std::int32_t step);
// StoryBackToSpace, set by a story's back-to-space outcome, is in state/game_state.h.

// Ends the running mission after a lost or fled mission fight or fleet battle.
void MissionFailed();
// Writes the mission window from CurrentMission and places the mission cursor.
void ShowCurrentMissionBriefing();
// The campaign screen.
void RefreshCampaignScreen();

// One of ten nicknames in double quotation marks; mode 1 the accepted mission,
// 0 the offer of that system and slot. The variant is drawn on first use and kept.
std::string GetBountyTargetName(std::int32_t mode, std::int32_t system, std::int32_t slot);
std::string GetAbductionTargetName(std::int32_t mode, std::int32_t system, std::int32_t slot);
