#pragma once
// What every combat action shares: the hit-chance modifiers of both sides, the
// chance of a gun attack and its roll, the damage pipeline of a hit and the
// player's gun specials.

#include <cstdint>

#include "combat/combat_sides.h"

// PlayerHitChanceModifier and PlayerGunDamageModifier are declared with the
// combat services.
std::int32_t EnemyHitChanceModifier(std::int32_t chance);
// The enemy's gun damage is not modified: the value comes back unchanged.
std::int32_t EnemyGunDamageModifier(std::int32_t damage);

// The chance of a gun attack of the attacker before its roll, capped at 90:
// the gun's chance, the marks and effects of both sides, the specials, the
// targeting bonus, the side's modifier and the attack's own adjustment (an
// added amount computed from the chance so far, e.g. -chance/4). Consumes the
// attacker's Discipline.
using ChanceAdjustment = std::int32_t (*)(std::int32_t chance);
std::int32_t GunAttackChance(Side attacker, ChanceAdjustment adjustment = nullptr);
// Caps a chance at 90.
std::int32_t CapChance(std::int32_t chance);
// The one hit roll: Random(100) + 1 below the chance.
bool RollHit(std::int32_t chance);

// Which kind of hit runs through the pipeline: gun attacks start at its first
// step, rammings at the reflection shields.
enum class HitKind { Gun, Ramming };
// Runs the damage of a hit through the specials, the manoeuvres and the
// defender's shield effects and takes it off the defender's shields. Returns
// the damage taken. `twoBlankTopic` gives the player's Focused shield II its
// topic against the enemy's Fire guns and rammings.
std::int32_t RunDamagePipeline(Side attacker, std::int32_t damage, HitKind kind, bool twoBlankTopic = false);

// The special of the player's gun on one gun attack (0 on a miss); returns the
// damage to go on with.
std::int32_t ApplyGunSpecial(std::int32_t damage);
