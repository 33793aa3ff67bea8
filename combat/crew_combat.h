#pragma once
// The crew fight aboard a boarded enemy ship, area by area (airlock, corridors,
// cargo bay, bridge): the defenders of an area, the three attacks of the
// player's crew, the defenders' fire, the ship hospital and the outcome of a
// round with its victories. The boarding screen runs one round per command.

#include <array>
#include <cstdint>

// The state of the fight beside BoardingAreas (state/game_state.h: [1] airlock
// .. [4] bridge; 0 hidden, 1 held by the enemy and selectable, 2 held and
// locked, 3 secured) and BoardingPhase (combat/combat_state.h: 1 an area is
// fought, 2 the player picks the next one). The enemy's area defenders are
// EnemyShip fields 35..37, the area under attack EnemyShip field 38, the kind
// of the player's latest attack PlayerShip field 93 (1 standard, 2 commando or
// EMP).

// The player's dead in the area being fought: [0] crewmen, [1] marines,
// [2] pirates, [3] officers, [4] droids.
inline constexpr int kFallenCrewmen = 0, kFallenMarines = 1, kFallenPirates = 2, kFallenOfficers = 3, kFallenDroids = 4;
extern std::array<std::int32_t, 5> FallenCrew;
// Set to 1 by whatever ends the fight just before the boarding screen closes;
// the screen refuses every other close.
extern std::uint8_t CrewCombatOver;

// The boarding party is through the airlock: the airlock open and the other
// areas locked, losses cleared, the airlock's defenders drawn (three draws)
// and the screen redrawn. The caller shows the boarding screen afterwards.
void OpenCrewCombat();

// The defenders of the newly selected area (corridors and cargo bay: a share
// of each reserve; the bridge: everyone left), announced; the fight is on.
void DeployAreaDefenders();
// The player's three attacks on the defenders of the area. Each records its
// kind and does nothing more unless both sides have crew.
void CrewStandardAttack();
void CrewCommandoStrike();
void CrewEmpStrike();
// The defenders' fire on the player's crew, weighted by the kind of the
// player's previous attack; the dead are counted in FallenCrew.
void EnemyCrewFire();
// With a ship hospital fitted, half of the fallen of each kind return.
void ShipHospitalRecovery();
// The outcome of a round: the boarding lost, the fight going on, or the area
// secured, with the cargo-bay and bridge victories.
void ResolveCrewCombatRound();
// Redraws the boarding screen and clears FallenCrew.
void ResetCrewLosses();

// The boarding screen's commands, checked as the player gives them.
enum class CrewAttack { Standard, Commando, Emp };
// Refused with a notice outside the fight of an area or when the attack makes
// no sense; otherwise the music, the defenders' fire, the attack and the round.
void OrderCrewAttack(CrewAttack attack);
// The area (1 airlock .. 4 bridge) picked on the wireframe: told why not, or
// (after a yes for the corridors, cargo bay and bridge) attacked.
void SelectBoardingArea(int area);
// Back to the player's ship after a yes: the boarding and the ship fight end
// with the enemy alive.
void RetreatFromBoarding();
// The explanation of an attack (the right mouse button on its button).
void ExplainCrewAttack(CrewAttack attack);
