#pragma once
// Attacking a ship on the sensor screen: the ship fight on that contact and
// what follows it (war-effort shifts, pirate rewards, the manhunt's end, the
// empire's loyalty, a criminal flag for piracy), then one day passes.

#include <cstdint>
#include <functional>

// The sensor screen's part in the attack: its blips redrawn once the enemy is
// destroyed, and the screen hidden before a pirate's reward is paid.
struct SensorScreenHooks {
  std::function<void()> redrawBlips;
  std::function<void()> hide;
};

enum class SensorAttack { Declined, Fought };

// Attacks contact 1..10: asks "Danger!" first when it is bigger than the
// player's ship; Declined changes nothing. After a fight the contact has
// left the radar and the screen is to close.
SensorAttack AttackRadarContact(int contact, const SensorScreenHooks& screen = {});

// The chance threshold of being recognised after an act of piracy: 65, 32
// with Disguise, 16 with Advanced disguise (a draw above it escapes).
std::int32_t PiracyRecognitionThreshold();
// Whether destroying a trader or military ship of that faction is piracy for
// the player's faction.
bool IsPiracy(std::int32_t contactFaction, std::int32_t playerFaction);
