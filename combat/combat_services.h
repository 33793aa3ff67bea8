#pragma once
// What the rest of the game calls in the combat rules: the fight set-up and its
// screens, the win and loss test, the raids. Built with the combat screens.

#include <cstdint>
#include <string>

#include "state/ship_fight_request.h"

// Resets every combat table and builds EnemyShip for a fight against a ship of
// that type and faction; rolls the combat situation. Never fails. A fight the
// sensor screen starts on one of its radar contacts names it (1..10; 0 for
// every other fight): only such a fight reads the contact.
void SetupShipCombat(std::int32_t shipType, std::int32_t faction, std::int32_t expertise, std::int32_t level,
                     std::int32_t sensorContact = 0);
// Runs a whole ship fight by the starters' protocol: SetupShipCombat, the
// slot-12 adjustment, the alert, AnnounceCombatSituation, EmptyCombatStartHook,
// UpdateCombatScreen, the combat screen shown modally while the navigation and
// flight screens are hidden, and afterwards the player's loss
// (HandlePlayerKilled; with no life left GameEnded and the navigation screen closed).
void RunShipFight(const ShipFightRequest& request);
// How the last fight ended, read from the two ship records by its starter.
enum class ShipFightOutcome { EnemyDestroyed, PlayerDestroyed, BothInPlay };
ShipFightOutcome ReadShipFightOutcome();
// Rolls the combat situation of a new fight (called by the set-up).
void RollCombatSituation();
// Loads both ships' pictures and starts the combat log (called by the set-up).
void SetupCombatShipPictures();
// Shows the active situation on the screen and applies its opening effects
// once per fight; called by UpdateCombatScreen and after a situation ends.
void ApplyCombatSituation();
// Shows the rolled combat situation on the story dialog; nothing when none.
void AnnounceCombatSituation();
// Called by every starter of a fight after the set-up and the announcement.
void EmptyCombatStartHook();
// Redraws the whole ship-combat screen before it is shown.
void UpdateCombatScreen();
// Ends the fight with neither ship destroyed (an escape): the fight is over
// and the combat screen closes.
void EndShipFightByEscape();
// The win and loss test of the ship fight.
void CheckShipCombatEnd();
// Caps the player's action points at 8 and shows the matching gauge picture.
void UpdateActionPointGauge();
// Shows and fills, or hides, the combat screen's labels for the blind mode.
void UpdateCombatScreenReaderLabels();
// Resolves one ability use of the player; nothing once the fight is over.
void PlayerCombatAction(std::int32_t ability);
// Ends the player's turn and runs the enemy's; nothing once the fight is over
// or while the enemy's turn runs.
void StartEnemyTurn();
// The end of a round: called by the enemy's script when it has run through.
void EndCombatRound();
// Raids the planet at the player's location, or the pirate outpost there.
void RaidPlanet();
void RaidPirateBase();
// Base value in, value adjusted for the player's crew mix, rank and effects out.
std::int32_t PlayerGunDamageModifier(std::int32_t value);
std::int32_t PlayerHitChanceModifier(std::int32_t value);
