#pragma once
// The end of a manhunt (Bounty, Abduction): the wanted ship destroyed or
// boarded. Both take the radar contact the fight was started on (1..10; 0 for
// a fight on no contact) and act only when that contact is the mission's
// target, so an unrelated ship boarded or destroyed changes nothing.

#include <cstdint>

// Destroying the wanted ship completes a Bounty and fails an Abduction.
void MissionShipDestroyed(std::int32_t contact);
// A won boarding of the wanted ship completes an Abduction; its reward is
// paid without the perk bonus.
void MissionShipBoarded(std::int32_t contact);
