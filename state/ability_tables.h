#pragma once
// The player's skills: combat abilities (the ab family, 1..65, used on the
// ship-combat screens for action points) and passive skills or perks (the pk
// family, 1..46, changing rules elsewhere). Their names, pictures, texts and
// the two numbers the combat rules take from here: cost and duration.

#include <cstdint>
#include <string>

// Combat abilities: the number is the index in OwnedAbilities and the value in
// AbilityBar. 44, 45, 48 and 54 are "(Empty)" rows; 55..59 do not exist.
inline constexpr int abFireGuns = 1, abFireMissiles = 2, abEcm = 3, abFocusBeam = 4, abScattergun = 5, abTargetLock = 6,
                     abDiscipline = 7, abManouvers = 8, abDoubleSpeed = 9, abTaunt = 10, abFlee = 11,
                     abTractorBeam = 12, abEvilTaunt = 13, abCloak = 14, abExploit = 15, abEmp = 16, abExploitII = 17,
                     abRecharge = 18, abDisturb = 19, abMark = 20, abEmpResistance = 21, abFocusedShield = 22,
                     abFocusedShieldII = 23, abReflectionShield = 24, abReflectionShieldII = 25, abEvading = 26,
                     abShieldBoost = 27, abChanneling = 28, abCalmness = 29, abReinforcements = 30, abSosBuoy = 31,
                     abRadioJammer = 32, abEmpII = 33, abFocusBeamII = 34, abDisturbII = 35, abShipSpecial = 36,
                     abOverheated = 37, abAce = 38, abAceOfAces = 39, abHitAndRun = 40, abEcmProtection = 41,
                     abCargoDrop = 42, abRobbery = 43, abRamming = 46, abRammingII = 47, abShortCircuit = 49,
                     abBoardingShip = 50, abEnergyCage = 51, abEnergyCageII = 52, abImplosion = 53,
                     abCloseDistance = 60, abBreakOut = 61, abHideInNebula = 62, abArithmetics = 63, abRetreat = 64,
                     abSecurity = 65;
inline constexpr int kLastAbility = 65;

// Passive skills: the number is the index in Perks. 31..35 have no text; 36
// is the ship's special ability as a passive entry.
inline constexpr int pkTrader = 1, pkAdvancedTrader = 2, pkCargoManager = 3, pkAdvancedCargoManager = 4,
                     pkConnections = 5, pkAdvancedConnections = 6, pkTycoon = 7, pkAdvancedTycoon = 8,
                     pkCriminalistics = 9, pkAdvancedCriminalistics = 10, pkTracking = 11, pkAdvancedTracking = 12,
                     pkBountyHunter = 13, pkCombatPatrol = 14, pkDeepSpacePatrol = 15, pkRewards = 16,
                     pkAdvancedRewards = 17, pkFastRecharge = 18, pkRumors = 19, pkLegendary = 20, pkDisguise = 21,
                     pkAdvancedDisguise = 22, pkStreetRules = 23, pkAdvancedStreetRules = 24, pkSpy = 25,
                     pkTraitor = 26, pkSyndicate = 27, pkHacker = 28, pkCleanRecord = 29, pkAmnesty = 30,
                     pkMineDetector = 37, pkIntelligence = 38, pkPirateBuster = 39, pkFleetControl = 40, pkPlunder = 41,
                     pkFactoryOwner = 42, pkNuclearWarfare = 43, pkHyperspaceNavigation = 44, pkPirateHideout = 45,
                     pkPirateEmpire = 46;
inline constexpr int kLastPerk = 46;

// Texts of an ability; empty for a number without a row.
std::string GetAbilityName(int ability);
// The picture stem ("Skill_Fire_Gun"); callers append "_on.jpg", "_off.jpg",
// "_over.jpg" or "_ActiveMod.jpg". 36 and 37 show the icon of the ship special
// in ShipSpecialKind ("Skill_shipspecial" while it is below 1); at rank 8 the
// three standard abilities show their upgraded stems.
std::string GetAbilityIcon(int ability);
std::string GetAbilitySummary(int ability);
std::string GetAbilityDescription(int ability);
std::string GetAbilityQuote(int ability);

// Action points the ability costs the player. Guns, missiles and ECM cost what
// the models fitted to the player's ship cost; a number without a row costs 3.
std::int32_t GetAbilityApCost(int ability);
// Turns an activated ability lasts; 10000 means the whole fight; 2 for a
// number without a row.
std::int32_t GetAbilityDuration(int ability);

// Texts of a passive skill; empty for a number without a row. 31..35 have
// only the icon "Skill_Taunt".
std::string GetPerkName(int perk);
std::string GetPerkIcon(int perk);
std::string GetPerkDescription(int perk);
std::string GetPerkQuote(int perk);
