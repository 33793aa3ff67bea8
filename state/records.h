#pragma once
// Names of the fields of the game's records. Each record is a TDataRow; a
// record type only names some of its indices (Player[TPlayerRecord::Credits]).

namespace TPlayerRecord {
inline constexpr int Credits = 2;
inline constexpr int Profession = 3;  // 1 fleet trader .. 6 pirate
inline constexpr int Faction = 4;     // 0 civilian, 1..4 the powers, 5 own empire
inline constexpr int Portrait = 5;    // 0..6
inline constexpr int ExperienceLevel = 6;
inline constexpr int ExperiencePoints = 7;
inline constexpr int Gender = 8;  // 1 male, 2 female
inline constexpr int PilotWings = 9;
inline constexpr int CampaignRibbons = 10;
inline constexpr int SilverStar = 11;
inline constexpr int GoldStar = 12;
inline constexpr int MedalOfHonor = 13;
inline constexpr int Rank = 14;  // 1..8
inline constexpr int PlanetPromised = 15;
inline constexpr int CivilWarWon = 16;
inline constexpr int SpouseSystem = 17;
inline constexpr int Children = 18;
inline constexpr int AgeDrugDoses = 19;
inline constexpr int LoanOwed = 20;
inline constexpr int LoanDaysLeft = 21;
inline constexpr int LoanEarlyDaysLeft = 22;
inline constexpr int WarBonds = 23;
inline constexpr int WarBondsEffect = 24;
inline constexpr int WarBondsLockDays = 25;
inline constexpr int FlightEncounters = 31;
inline constexpr int LifePoints = 32;
inline constexpr int SpouseFaction = 38;
inline constexpr int HideoutHintGiven = 39;
inline constexpr int TycoonDayCounter = 40;
inline constexpr int HideoutsLearned = 41;
inline constexpr int TreasureFleetSystem = 42;
inline constexpr int SaleInfoShown = 43;
inline constexpr int LastEncounterShipType = 46;
inline constexpr int LastEncounterFaction = 47;
inline constexpr int TreasureFleetTimer = 48;
inline constexpr int TreasureFleetAnnounced = 49;
inline constexpr int MissionsCompleted = 50;
inline constexpr int KillsFighter = 51;
inline constexpr int KillsCorvette = 52;
inline constexpr int KillsDestroyer = 53;
inline constexpr int KillsCruiser = 54;
inline constexpr int KillsBattleship = 55;
inline constexpr int KillsFreighter = 56;
inline constexpr int CargoUnitsTraded = 57;
inline constexpr int InvasionsWon = 58;
inline constexpr int InvasionsRepelled = 59;
}  // namespace TPlayerRecord

namespace TShipRecord {
inline constexpr int Alive = 1;
inline constexpr int ShipType = 2;
inline constexpr int ActionPoints = 3;  // -100: not this side's turn
inline constexpr int ComboPoints = 4;
inline constexpr int Reinforcements = 6;  // -1: none coming
inline constexpr int Expertise = 7;       // enemy: 1 trader, 2 soldier, 3 rogue
inline constexpr int Faction = 8;         // livery
inline constexpr int Location = 13;       // slot 1..10, negative: space-object slot
inline constexpr int System = 14;
inline constexpr int CargoCapacity = 20;
inline constexpr int Crewmen = 30;
inline constexpr int Officers = 31;
inline constexpr int Marines = 32;
inline constexpr int Pirates = 33;
inline constexpr int Droids = 34;
inline constexpr int AreaDefenders = 35;  // 35..37, enemy in boarding
inline constexpr int BoardingArea = 38;
inline constexpr int Shields = 40;
inline constexpr int MissileModel = 51;
inline constexpr int MissileReload = 52;
inline constexpr int GunModel = 60;
inline constexpr int EcmModel = 70;
inline constexpr int TargetingModel = 72;
inline constexpr int EngineModel = 74;
inline constexpr int CargoSystemModel = 76;
inline constexpr int TowedShipFaction = 87;
inline constexpr int TowedShipType = 88;
inline constexpr int SpecialCooldown = 89;
inline constexpr int ShieldBoostUsed = 90;
inline constexpr int ChannelingUsed = 91;
inline constexpr int RechargeUsed = 92;
inline constexpr int BoardingAttackKind = 93;
// The player's gun hits this turn, counted by the gun specials; the combat
// rules call the same field GunHitsThisTurn.
inline constexpr int TurnVolleys = 95;
inline constexpr int GunHitsThisTurn = TurnVolleys;
inline constexpr int ScriptStep = 96;
inline constexpr int ScriptWaiting = 97;
inline constexpr int EmergencyRechargeUsed = 98;
inline constexpr int WideApGauge = 99;
}  // namespace TShipRecord

// Crew kinds and equipment classes, and the ship fields that hold them.
inline constexpr int crCrewmen = 1, crOfficers = 2, crMarines = 3, crPirates = 4, crDroids = 5;
inline constexpr int ecGuns = 1, ecMissiles = 2, ecEngine = 3, ecCargoSystem = 4, ecTargeting = 5, ecEcm = 6;

constexpr int CrewField(int crewKind) { return 29 + crewKind; }
constexpr int EquipmentField(int equipmentClass) {
  constexpr int fields[7] = {0,
                             TShipRecord::GunModel,
                             TShipRecord::MissileModel,
                             TShipRecord::EngineModel,
                             TShipRecord::CargoSystemModel,
                             TShipRecord::TargetingModel,
                             TShipRecord::EcmModel};
  return equipmentClass >= ecGuns && equipmentClass <= ecEcm ? fields[equipmentClass] : 0;
}

namespace TStarSystemRecord {
inline constexpr int Exists = 1;
inline constexpr int Owner = 2;
inline constexpr int SecurityLevel = 3;  // 1..6, also the system's class
inline constexpr int InvasionActive = 20;
inline constexpr int InvasionAttacker = 21;
inline constexpr int InvasionDay = 22;
inline constexpr int AttackerScore = 23;
inline constexpr int DefenderScore = 24;
inline constexpr int CampaignContributions = 25;
inline constexpr int InvasionLength = 27;
inline constexpr int InvasionTextVariant = 28;
inline constexpr int BalanceTextVariant = 29;
inline constexpr int InvolvementTextVariant = 30;
inline constexpr int ContributionTextVariant = 31;
inline constexpr int EncouragementTextVariant = 32;
inline constexpr int LastContributionKind = 33;
inline constexpr int FleetInvasionTarget = 40;
inline constexpr int OwnFleetSize = 41;
inline constexpr int Population = 42;
inline constexpr int Loyalty = 43;
inline constexpr int InfrastructureLevel = 44;
inline constexpr int ProductionLevel = 45;
inline constexpr int DefenceOrdered = 46;
inline constexpr int DefenceUpgradeDays = 47;
inline constexpr int DefenceLevel = 48;
inline constexpr int TaxRate = 49;
inline constexpr int Treasury = 50;
inline constexpr int TreasuryDayCounter = 51;
inline constexpr int TreasuryBankrupt = 52;
}  // namespace TStarSystemRecord

// Location kinds (TLocationRecord::Kind).
inline constexpr int lkPirateHideout = -3, lkSun = -2, lkWormhole = -1, lkUnclassified = 0, lkAgricultural = 1,
                     lkMining = 2, lkLuxury = 3, lkIndustrial = 4, lkLocalCapital = 5, lkCapital = 6;

namespace TLocationRecord {
inline constexpr int Visible = 1;
inline constexpr int Owner = 2;
inline constexpr int Kind = 3;
// Field 4 by kind: planets and bases, wormholes, pirate hideouts.
inline constexpr int StorageSite = 4;
inline constexpr int WormholeTargetSystem = 4;
inline constexpr int HideoutRevealed = 4;
// Field 5 by kind.
inline constexpr int StorageBuilt = 5;
inline constexpr int WormholeDistance = 5;
inline constexpr int BoughtToday = 6;
inline constexpr int MapX = 11;
inline constexpr int MapY = 12;
inline constexpr int Picture = 13;
inline constexpr int CityPicture = 14;
// Set and read by the mission rules; the Analysis mission marks planets here.
inline constexpr int MissionMarker = 31;
inline constexpr int AnalysisDone = MissionMarker;
inline constexpr int GovernorTalkCooldown = 32;
// A day counter that the day tick counts down like the governor's (to -100 at
// the lowest); no other rule reads or writes it yet.
inline constexpr int DayCounter33 = 33;
inline constexpr int GovernorPopularity = 34;
inline constexpr int GovernorFaction = 35;
inline constexpr int BarCooldown = 36;
inline constexpr int RaidCooldown = 37;
inline constexpr int FamilyVisitCooldown = 38;
inline constexpr int OwnedByPlayer = 40;
inline constexpr int CompanyLevel = 41;
inline constexpr int CompanyBankrupt = 42;
inline constexpr int WeekDayCounter = 43;
inline constexpr int CompanyProductStock = 46;
inline constexpr int CompanySupplyStock = 47;
inline constexpr int CompanyAutoBuyLocal = 48;
inline constexpr int CompanyAutoBuyGalaxy = 49;
inline constexpr int CompanyAutoSell = 50;
inline constexpr int Balance = 51;
}  // namespace TLocationRecord

namespace TFactionRecord {
inline constexpr int Active = 1;
constexpr int AtWarWith(int faction) { return 10 + faction; }
constexpr int RelationDays(int faction) { return 20 + faction; }
inline constexpr int CriminalDays = 30;
inline constexpr int EmpireLivery = 40;   // row 5 only
inline constexpr int CapitalSystem = 41;  // row 5 only
}  // namespace TFactionRecord

// Factions: 0 the pirates, 1..4 the four powers, 5 the player's own empire.
inline constexpr int faPirates = 0, faFederation = 1, faOuterRim = 2, faCoalition = 3, faSyndicate = 4, faOwnEmpire = 5;

namespace TNewsRecord {
inline constexpr int Active = 1;
inline constexpr int NewsType = 2;
inline constexpr int Subject = 3;
inline constexpr int Subject2 = 4;
inline constexpr int DayCreated = 5;
inline constexpr int DaysLeft = 6;
inline constexpr int System = 13;
inline constexpr int System2 = 14;
inline constexpr int SupportedFaction = 15;  // type 13
inline constexpr int JoinedFaction = 15;     // types 14, 15
inline constexpr int FormerOwner = 16;       // types 14, 15
inline constexpr int TextVariant = 21;       // 21..24
// Type 16: the company's debt in credits as its article shows it (0: not yet
// taken from the company's balance).
inline constexpr int Debt = 25;
}  // namespace TNewsRecord

namespace TRadarContact {
inline constexpr int Active = 1;
inline constexpr int ShipType = 2;
inline constexpr int ContactKind = 3;
inline constexpr int Level = 4;
inline constexpr int Faction = 5;
inline constexpr int DaysLeft = 6;
// The star system the ship was in when the contact was made (0: not known, as
// in a game saved before contacts kept their system).
inline constexpr int System = 7;
inline constexpr int SubKind = 9;
inline constexpr int Hailed = 10;
inline constexpr int MissionTarget = 20;
inline constexpr int TextVariant = 21;  // 21..22
inline constexpr int PirateNickname = 23;
}  // namespace TRadarContact

inline constexpr int ckTrader = 1, ckMilitary = 2, ckPirate = 3;

namespace TSpaceObjectRecord {
inline constexpr int Active = 1;
inline constexpr int DaysLeft = 2;
inline constexpr int Kind = 3;
inline constexpr int MapX = 11;
inline constexpr int MapY = 12;
}  // namespace TSpaceObjectRecord

inline constexpr int sokLifepod = 1, sokTreasure = 2, sokGhostShip = 3, sokArtifact = 4, sokOwnFleet = 5,
                     sokEnemySecretData = 20, sokOwnSecretData = 21;

namespace TStoryStateRecord {
inline constexpr int StoryLine = 1;
inline constexpr int LastStep = 2;
inline constexpr int NextStep = 3;
inline constexpr int LastChoice = 4;
}  // namespace TStoryStateRecord

namespace TStoryStep {
inline constexpr int Trigger = 1;
inline constexpr int TriggerSystem = 2;
inline constexpr int TriggerLocation = 3;
inline constexpr int Condition = 4;
inline constexpr int ConditionAmount = 5;
inline constexpr int ConditionGood = 6;
inline constexpr int Paid = 20;
inline constexpr int PriceBasis = 21;
inline constexpr int Price = 22;
inline constexpr int NextStep1 = 30;
inline constexpr int Outcome1A = 31;  // kind, amount, parameter: 31..33
inline constexpr int Outcome1B = 34;  // 34..36
inline constexpr int NextStep2 = 40;
inline constexpr int Outcome2A = 41;  // 41..43
inline constexpr int Outcome2B = 44;  // 44..46
}  // namespace TStoryStep

// Story steps: when a step is due (TStoryStep::Trigger), what it asks of the
// hold (TStoryStep::Condition) and the kinds of outcome an answer applies.
enum TStoryTrigger : int { stExplore = 0, stLanding, stArrival, stLeave, stChained };
enum TStoryCondition : int { scNone = 0, scHasGoods, scLacksGoods, scHoldFull };
enum TStoryOutcome : int {
  soNone = 0,
  soCash,
  soExperience,
  soCargoGain,
  soCargoLoss,
  soCargoLostAll,
  soSellGood,
  soSellAllCargo,
  soEncounter,
  soCrewLoss,
  soStopRestockGood,
  soPriceDown25,
  soPriceDown50,
  soPriceDown80,
  soPriceUp25,
  soPriceUp50,
  soPriceUp100,
  soStopRestockAll,
  soRestockHalf,
  soRestockMore,
  soRestockPercent,
  soDeath,
  soRevealHideout,
  soNewSkill,
  soNewAbility,
  soNewPerk,
  soCashLoss,
  soGovernorPopularity,
  soBackToSpace,
  soBattleDroids
};

namespace THighScoreRecord {
inline constexpr int Used = 1;
inline constexpr int Score = 2;
inline constexpr int Faction = 3;
inline constexpr int Rank = 4;
inline constexpr int ShipType = 5;
inline constexpr int ShipFaction = 6;
}  // namespace THighScoreRecord

namespace TMissionRecord {
inline constexpr int Active = 1;
inline constexpr int MissionType = 2;
inline constexpr int Reward = 3;
inline constexpr int TargetLocation = 6;
inline constexpr int TargetSystem = 7;
inline constexpr int Objective = 8;
inline constexpr int FactionOrUnits = 9;
inline constexpr int NavLocation1 = 10;
inline constexpr int NavSystem1 = 11;
inline constexpr int NavLocation2 = 12;
inline constexpr int NavSystem2 = 13;
inline constexpr int NavLocation3 = 14;
inline constexpr int NavSystem3 = 15;
inline constexpr int CampaignSystem = 20;
inline constexpr int BriefingVariant = 30;
}  // namespace TMissionRecord

// Mission types (TMissionRecord::MissionType).
enum TMissionType : int {
  mtSearchAndDestroy = 1,
  mtPatrol,
  mtTransport,
  mtAmbush,
  mtBounty,
  mtSupply,
  mtSpecialForces,
  mtReportForDuty,
  mtStrike,
  mtCombatPatrol,
  mtCombatTransport,
  mtAssault,
  mtInfiltrate,
  mtEscort,
  mtRecon,
  mtMarineLanding,
  mtEvacuation,
  mtAbduction,
  mtAnalysis,
  mtBlitzkrieg,
  mtFlanking,
  mtSuppression,
  mtBombingRun,
  mtBattle,
  mtSiege,
  mtRaiding,
  mtFlagship
};

// Combat working rows.
namespace TEffectSlot {
inline constexpr int Active = 1;
inline constexpr int Ability = 2;
inline constexpr int TurnsLeft = 3;  // 10000: the whole fight
}  // namespace TEffectSlot

namespace TMissileVolley {
inline constexpr int InFlight = 1;
inline constexpr int TurnsToImpact = 2;
}  // namespace TMissileVolley

namespace TCombatSituation {
inline constexpr int Active = 1;
inline constexpr int Kind = 2;  // 1..12
}  // namespace TCombatSituation

// News types (TNewsRecord::NewsType).
enum TNewsType : int {
  ntNeed = 1,
  ntSurplus,
  ntPirateAttack,
  ntPatrols,
  ntWarDeclared,
  ntCeaseFire,
  ntInvasionBegun,
  ntSystemCaptured,
  ntInvasionRepelled,
  ntSmuggling,
  ntPlunder,
  ntRumour,
  ntPirateRaids,
  ntSystemDefects,
  ntSystemJoinsEmpire,
  ntBankruptcy,
  ntPublicDebt,
  ntBreakaway,
  ntEmpireCollapse,
  ntTreasureFleetRaid
};

// Combat situations (TCombatSituation::Kind).
enum TCombatSituationKind : int {
  csLongRange = 1,
  csCloseQuarters,
  csAsteroids,
  csMines,
  csSpaceNebula,
  csShieldDrop,
  csShieldCodes,
  csSunEruptions,
  csAdvantage,
  csAmbush,
  csSpaceTimeDisturbance,
  csTraitor
};
