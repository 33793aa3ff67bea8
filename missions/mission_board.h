#pragma once
// The mission boards: six offer slots per star system, kept stocked by
// RefreshMissionOffers (declared with the other mission services), which puts
// at most one new offer on each board per call. The steps below are open for
// the tests and for callers that need one board only.

#include <cstdint>

#include "missions/mission_services.h"

// One board's share of a refresh: chooses the slot (the highest empty one, or
// on a full board with chance 6 in 30 a random one) and fills it in up to 100
// attempts. Returns the slot filled, 0 when the board got nothing.
std::int32_t RefreshMissionBoard(std::int32_t system);

// The type drawn for an attempt on (system, slot) from the table of the size
// class of the player's ship; under invasion (class 2 and up) the slot's
// campaign system is set and the war table is drawn as well.
std::int32_t DrawOfferType(std::int32_t system, std::int32_t slot);

// Builds an offer of that type into MissionOffers[system][slot], which holds
// the cleared fields and the stored type; a build may turn Search & Destroy
// into Ambush and Strike into Assault. True when the slot is left Active.
bool BuildMissionOffer(std::int32_t type, std::int32_t system, std::int32_t slot);

// The limit of offers of one type on a board: one of each type from 19 up,
// two of each other type.
std::int32_t BoardTypeLimit(std::int32_t type);
