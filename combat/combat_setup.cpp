// The set-up of a ship fight: the reset of every combat table, the enemy built
// from the ship tables, the player's reinforcements and bar, and the combat
// situation with its opening effects and announcement.

#include <array>

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_narration.h"
#include "combat/combat_services.h"
#include "combat/combat_situations.h"
#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/tutorial_step.h"

namespace {

// Brings both sides' combat tables to their empty state before the set-up fills them. Of the
// player's ship it touches just the combo points, the reinforcement countdown and the gauge flag;
// PreparePlayerShip sets the other per-fight fields.
void ResetFight() {
  for (int slot = 1; slot <= kBarSlotCount; ++slot) {
    AbilityCooldowns[slot] = 0;
    EnemyAbilityCooldowns[slot] = 0;
  }
  AbilityBarPage = 0;
  for (int field = 1; field <= 100; ++field) EnemyShip[field] = 0;
  // Clearing the active flag is enough to free a slot: the ability and the turns left stay behind,
  // and Activate overwrites them when the slot is next used.
  for (int slot = 1; slot <= kEffectSlotCount; ++slot) {
    PlayerEffects[slot][TEffectSlot::Active] = 0;
    EnemyEffects[slot][TEffectSlot::Active] = 0;
  }
  PlayerMissileVolley[TMissileVolley::InFlight] = 0;
  EnemyMissileVolley[TMissileVolley::InFlight] = 0;
  // Must follow the loop that zeroes EnemyShip: a countdown of 0 means "arrived" on the radar, so
  // -1 is needed to mean that no help is coming.
  for (TDataRow* ship : {&PlayerShip, &EnemyShip}) {
    (*ship)[TShipRecord::ComboPoints] = 0;
    (*ship)[TShipRecord::Reinforcements] = -1;
  }
  PlayerShip[TShipRecord::WideApGauge] = 0;
  CombatTurn = 0;
  AbilityBar[12] = 0;
  EnemyAbilityList[12] = 0;
  // RollCombatSituation writes nothing when no situation comes up, so the last fight's situation
  // has to be cleared here.
  CombatSituation[TCombatSituation::Active] = 0;
  CombatSituation[TCombatSituation::Kind] = 0;
  CallScreen(Screens().ResetCombatScreen);
  EnemyFled = 0;
  // A fight that ended without its screen (or a screen that never closed)
  // leaves no trace in the next one.
  ShipCombatOver = 0;
  SituationOpened = 0;
}

bool WantedBy(std::int32_t faction) {
  return IsFaction(faction) && FactionRelations[faction][TFactionRecord::CriminalDays] > 0;
}

// Reads a's row of the relations towards b. Both numbers are checked before they index the table,
// so an unknown faction counts as not at war.
bool AtWar(std::int32_t a, std::int32_t b) {
  return IsFaction(a) && IsFaction(b) && FactionRelations[a][TFactionRecord::AtWarWith(b)] > 0;
}

// Gives -1 outside a known system. Callers must test the result with IsFaction before using it as
// an index.
std::int32_t OwnerOfPlayersSystem() {
  const std::int32_t system = PlayerShip[TShipRecord::System];
  return IsSystem(system) ? StarSystems[system][TStarSystemRecord::Owner] : -1;
}

// Leaves the -1 from ResetFight in place unless the player has earned help, so it has to run after
// the reset.
void PlayerReinforcements() {
  const std::int32_t o = OwnerOfPlayersSystem();
  const std::int32_t f = Player[TPlayerRecord::Faction];
  if (!IsFaction(o) || WantedBy(o)) return;
  // Help comes in 8 rounds in the player's own faction's space, with Combat Patrol in space of a
  // faction not at war with it, or with Deep Space Patrol even in enemy space. Being wanted by the
  // owner has already ruled out all three.
  if (o == f || (!AtWar(f, o) && Perks[pkCombatPatrol] > 0) || Perks[pkDeepSpacePatrol] > 0)
    PlayerShip[TShipRecord::Reinforcements] = 8;
}

void PreparePlayerShip() {
  TDataRow& ship = PlayerShip;
  const int type = ship[TShipRecord::ShipType];
  const std::int32_t ap = GetShipProperty(type, spActionPoints);
  ship[TShipRecord::ActionPoints] = ap;
  for (int field : {TShipRecord::ShieldBoostUsed, TShipRecord::ChannelingUsed, TShipRecord::RechargeUsed,
                    TShipRecord::MissileReload, TShipRecord::SpecialCooldown, TShipRecord::GunHitsThisTurn})
    ship[field] = 0;
  // The narrow gauge has pictures for 0 to 5 points only, so a ship with 6 or more needs the wide
  // one.
  ship[TShipRecord::WideApGauge] = ap > 5 ? 1 : 0;
  UpdateAbilityBar();

  if (GetShipProperty(type, spSpecial) > 0) {
    OwnedAbilities[abShipSpecial] = 1;
    AbilityBar[4] = abShipSpecial;
  }
  AbilityBar[1] = abFireGuns;
  AbilityBar[2] = abFireMissiles;
  AbilityBar[3] = abEcm;
  // Engine model 5 brings the shield boost with it. With another engine the boost stays on the bar
  // only if the player owns the ability; otherwise it is taken out of slots 5 and up, slots 1 to 4
  // being reserved for the basic actions and the ship special.
  if (ship[TShipRecord::EngineModel] == 5) {
    AskRule(Rules().AddAbilityToBar, std::int32_t{0}, std::int32_t{abShieldBoost});
  } else if (OwnedAbilities[abShieldBoost] != 1) {
    for (int slot = 5; slot <= kBarSlotCount; ++slot)
      if (AbilityBar[slot] == abShieldBoost) AbilityBar[slot] = 0;
  }
}

// The enemy's crew: a least crew of regulars, the rest marines and droids.
void CrewEnemy(int type, std::int32_t expertise) {
  TDataRow& enemy = EnemyShip;
  // An expertise outside 1 to 3 leaves the crew at the zeros from ResetFight.
  if (expertise < 1 || expertise > 3) return;
  std::int32_t crewmen = GetShipProperty(type, spMinCrew);
  if (crewmen < 1) crewmen = 1;
  std::int32_t m = GetShipProperty(type, spMaxCrew) - crewmen;
  if (m < 0) m = 0;
  // Expertise 2 keeps all the places above the least crew, the others half. With a crew of 10 to
  // 40 and expertise 1, 30 places become 15, Random(15 / 6 + 1) gives 0 to 2 droids, and marines
  // take the remaining 13 to 15.
  if (expertise != 2) m /= 2;
  const std::int32_t droids = Random(m / 6 + 1);
  enemy[TShipRecord::Crewmen] = crewmen;
  enemy[TShipRecord::Droids] = droids;
  enemy[TShipRecord::Marines] = m - droids;
}

// The player's experience sets a floor f of 1 to 4, and the requested level counts only if it
// reaches that floor. At experience 16 the floor is 3, so a request for level 2 still gives 3.
std::int32_t EnemyLevel(std::int32_t level, std::int32_t sizeClass) {
  const std::int32_t xp = Player[TPlayerRecord::ExperienceLevel];
  std::int32_t f = xp < 7 ? 1 : xp <= 14 ? 2 : xp <= 18 ? 3 : 4;
  if (VeteranMode == 1) ++f;
  if (FightContact > 0) {
    const TDataRow& contact = RadarContacts[FightContact];
    if (contact[TRadarContact::ContactKind] == ckPirate && contact[TRadarContact::SubKind] == 2) ++f;
  }
  if (f > 4) f = 4;
  std::int32_t l = level > 0 && level >= f ? level : f;
  // EquipEnemy arms size classes 4 and 5 only from level 2 on, so large ships are lifted to it.
  if (sizeClass > 3 && l < 2) l = 2;
  const std::int32_t profession = Player[TPlayerRecord::Profession];
  // Profession 3 fixes the level at 2, whatever was worked out above; profession 4 only raises a
  // level 1 to 2.
  if (profession == 3) l = 2;
  if (profession == 4 && l < 2) l = 2;
  return l;
}

void EquipEnemy(std::int32_t level, std::int32_t sizeClass) {
  TDataRow& enemy = EnemyShip;
  enemy[TShipRecord::GunModel] = 0;
  enemy[TShipRecord::MissileModel] = 0;
  enemy[TShipRecord::EcmModel] = 1;
  enemy[TShipRecord::TargetingModel] = 1;
  // A level outside 1 to 4 keeps the defaults just set: no gun, no missiles, but ECM and targeting
  // model 1.
  if (level < 1 || level > 4) return;
  const std::int32_t r = Random(100);
  // The limits are inclusive and r runs from 0 to 99, so the four results have 31, 20, 30 and 19
  // chances in 100. For size class 3, r = 45 picks gun 1.
  auto band = [r](std::int32_t to30, std::int32_t to50, std::int32_t to80, std::int32_t to99) {
    return r <= 30 ? to30 : r <= 50 ? to50 : r <= 80 ? to80 : to99;
  };
  std::int32_t gun = 0, missile = 0;
  if (sizeClass == 1 || sizeClass == 2) {
    gun = r <= 60 ? 0 : r <= 80 ? 1 : 9;
    missile = sizeClass == 1 ? 0 : 4;
  } else if (sizeClass == 3) {
    gun = band(0, 1, 7, 9);
    missile = 5;
  } else if (level >= 2 && sizeClass == 4) {
    gun = band(0, 6, 7, 9);
    missile = 5;
  } else if (level >= 2 && sizeClass == 5) {
    gun = band(4, 8, 7, 9);
    // A second draw, independent of the gun's: 71 in 100 for model 5, else model 10.
    missile = Random(100) <= 70 ? 5 : 10;
  }
  enemy[TShipRecord::GunModel] = gun;
  enemy[TShipRecord::MissileModel] = missile;
}

// The enemy's ability lists by level (1, 2, 3 and 4) and expertise.
using EnemyList = std::array<std::int32_t, 13>;  // ends at the first 0
// Rows are level 1, level 2, and levels 3 and 4 together; columns are expertise 1 to 3. The
// longest lists hold 12 abilities, so the thirteenth entry keeps a closing 0. Adding a longer list
// would lose that and overrun the twelve slots.
constexpr EnemyList kEnemyLists[3][3] = {
    {{1, 2, 3, 10, 11, 22, 5}, {1, 2, 3, 10, 4, 7, 6}, {1, 2, 3, 13, 12, 7}},
    {{1, 2, 3, 10, 11, 23, 24, 31, 46}, {1, 2, 3, 10, 4, 7, 6, 12, 16}, {1, 2, 3, 13, 12, 7, 16, 15, 12}},
    {{1, 2, 3, 10, 11, 23, 25, 26, 31, 18, 5, 47},
     {1, 2, 3, 4, 7, 6, 12, 5, 20, 9, 16, 31},
     {1, 2, 3, 13, 12, 7, 16, 15, 12, 14, 32}},
};

// Level 4 with expertise 2 reads kEnemyLists[2][1]. Entry i goes to slot i + 1, as slots count
// from 1. SetupShipCombat has zeroed the list before, so slots past the end of a short list stay
// empty.
void GiveEnemyAbilities(std::int32_t level, std::int32_t expertise) {
  if (level < 1 || level > 4 || expertise < 1 || expertise > 3) return;
  const EnemyList& list = kEnemyLists[level >= 3 ? 2 : level - 1][expertise - 1];
  for (int i = 0; i < static_cast<int>(list.size()) && list[i] != 0; ++i) EnemyAbilityList[i + 1] = list[i];
  EnemyShip[TShipRecord::Reinforcements] = expertise == 1 ? 8 : -1;
}

// Exceptions to the general equipment, applied last because they overwrite what EquipEnemy and
// GiveEnemyAbilities chose. Their own order counts too: the rule that removes the gun comes after
// those that hand one out.
void AdjustEnemy(int type, std::int32_t sizeClass) {
  TDataRow& enemy = EnemyShip;
  if (TutorialActive == 1 && (TutorialStep == tsFlyToSun || TutorialStep == tsFireMissiles))
    enemy[TShipRecord::GunModel] = 1;
  // In its own faction's system the enemy gets help in 8 rounds whatever its expertise.
  if (OwnerOfPlayersSystem() == enemy[TShipRecord::Faction]) enemy[TShipRecord::Reinforcements] = 8;
  if (sizeClass == 4 && enemy[TShipRecord::Expertise] == 1 && Random(100) < 31) enemy[TShipRecord::MissileModel] = 7;
  // Of the guns 4, 8, 7 and 9 that EquipEnemy can draw for size class 5, only 8 survives; 7 and 9
  // turn into 4.
  if (sizeClass == 5 && enemy[TShipRecord::GunModel] != 8) enemy[TShipRecord::GunModel] = 4;
  if (GetShipProperty(type, spFixedUnit) > 0 || type == -1 || (type >= 28 && type <= 30))
    enemy[TShipRecord::GunModel] = 0;
  if (type == 28) EnemyAbilityList.fill(0);
}

}  // namespace

// The order matters: the reset comes first, the contact is stored before EnemyLevel reads it, and
// the ship type is set before the situation roll and the log use it.
void SetupShipCombat(std::int32_t t, std::int32_t faction, std::int32_t expertise, std::int32_t level,
                     std::int32_t sensorContact) {
  ResetFight();
  // The range is tested before the contact's row is read. FightContact ends up either 0 or a valid
  // index, which EnemyLevel relies on.
  FightContact = sensorContact >= 1 && sensorContact <= kRadarContactCount &&
                         RadarContacts[sensorContact][TRadarContact::Active] > 0
                     ? sensorContact
                     : 0;
  PlayerReinforcements();
  PreparePlayerShip();
  EnemyAbilityList.fill(0);

  TDataRow& enemy = EnemyShip;
  enemy[TShipRecord::Alive] = 1;
  enemy[TShipRecord::ShipType] = t;
  enemy[TShipRecord::ActionPoints] = GetShipProperty(t, spActionPoints);
  enemy[TShipRecord::ComboPoints] = 0;
  enemy[TShipRecord::Reinforcements] = -1;
  enemy[TShipRecord::Expertise] = expertise;
  enemy[TShipRecord::Faction] = faction;
  CrewEnemy(t, expertise);
  // Must follow CrewEnemy, which assigns the droid count and would wipe out the extra six.
  if (GetShipProperty(t, spSpecial) == 10) enemy[TShipRecord::Droids] += 6;  // Battle droids
  enemy[TShipRecord::Shields] = GetShipBaseShields(t);
  // The enemy's hold is its own: the player's engine and perks do not count.
  enemy[TShipRecord::CargoCapacity] = GetShipCargoCapacity(t, 0);

  const std::int32_t sizeClass = GetShipProperty(t, spSizeClass);
  const std::int32_t l = EnemyLevel(level, sizeClass);
  EquipEnemy(l, sizeClass);
  GiveEnemyAbilities(l, expertise);
  AdjustEnemy(t, sizeClass);
  // Runs after the equipment steps because long range replaces the enemy's gun and, for some size
  // classes, its missiles.
  RollCombatSituation();
  SetupCombatShipPictures();
}

void RollCombatSituation() {
  if (Random(100) >= 30) return;
  const std::int32_t type = EnemyShip[TShipRecord::ShipType];
  if (type <= -1 || (type >= 28 && type <= 31)) return;
  // Of the 20 values, 1 to 9 give long range and 10 to 20 give kinds 2 to 12, one value each: r =
  // 10 makes kind 2, r = 20 kind 12.
  const std::int32_t r = Random(20) + 1;
  CombatSituation[TCombatSituation::Active] = 1;
  if (r <= 9) {
    CombatSituation[TCombatSituation::Kind] = csLongRange;
    // The enemy comes armed for long range.
    EnemyShip[TShipRecord::GunModel] = 9;
    const std::int32_t sizeClass = GetShipProperty(type, spSizeClass);
    if (sizeClass == 1) EnemyShip[TShipRecord::MissileModel] = 1;
    if (sizeClass >= 3 && sizeClass <= 5) EnemyShip[TShipRecord::MissileModel] = 6;
  } else {
    CombatSituation[TCombatSituation::Kind] = r - 8;
  }
}

void SetupCombatShipPictures() {
  CallScreen(Screens().LoadCombatShipPictures);
  CallScreen(Screens().ClearCombatLog);
  StartCombatLog(GetShipName(EnemyShip[TShipRecord::ShipType]));
  WriteRoundHeader();
}

// Runs on each full redraw and again when a situation ends, so everything past the SituationOpened
// guard must be limited to one pass. Without it, Advantage would halve 200 shields to 100, then to
// 50.
void ApplyCombatSituation() {
  // Called before the active test, so that the scene is also refreshed when a situation has just
  // ended.
  CallScreen(Screens().ShowCombatSituation);
  if (CombatSituation[TCombatSituation::Active] == 0) return;
  const std::int32_t kind = CombatSituation[TCombatSituation::Kind];
  const std::int32_t both = SituationAbility(kind, Side::Enemy);
  const std::int32_t own = SituationAbility(kind, Side::Player);
  // The ambush's retreat is offered in the opening rounds only.
  if (own > 0 && (kind != csAmbush || CombatTurn < 2)) {
    OwnedAbilities[own] = 1;
    AbilityBar[12] = own;
  }
  if (both > 0) EnemyAbilityList[12] = both;
  // The opening effects act once in a fight, at its first screen refresh.
  if (SituationOpened == 1 || CombatTurn >= 2) return;
  SituationOpened = 1;
  switch (kind) {
    case csShieldDrop:
      EnemyShip[TShipRecord::Shields] = 10;
      UpdateShieldPictures();
      break;
    case csAdvantage:
      EnemyShip[TShipRecord::Shields] /= 2;
      UpdateShieldPictures();
      break;
    case csAmbush: EnemyShip[TShipRecord::Reinforcements] = 1; break;
    case csSpaceTimeDisturbance:
      AddCombatLogPlayerLine("Space/Time disturbance - You receive additional action points (AP).");
      PlayerShip[TShipRecord::ActionPoints] += 2;
      // The extra points can pass the narrow gauge's limit, as 5 + 2 = 7. The gauge is redrawn
      // here because UpdateCombatScreen drew it before the points were added.
      PlayerShip[TShipRecord::WideApGauge] = 1;
      UpdateActionPointGauge();
      break;
    default: break;
  }
}

// Only tells the player about the situation; its effects wait for the first UpdateCombatScreen.
void AnnounceCombatSituation() {
  if (CombatSituation[TCombatSituation::Active] <= 0) return;
  const std::int32_t kind = CombatSituation[TCombatSituation::Kind];
  const std::int32_t sizeClass = SizeClass(Side::Player);
  const std::string narration = DescribeCombatSituation(kind, sizeClass);
  StoryChoice = 0;
  CallScreen(Screens().PlayAlertSound);
  CallScreen(Screens().ShowPictureDialog, CombatSituationIcon(kind, sizeClass), std::string("Special event!"),
             narration, std::string("Continue"), std::string("N/A"));
}

void EmptyCombatStartHook() {}

void UpdateCombatScreen() {
  UpdateShieldPictures();
  UpdateMissileVolleys();
  UpdateActiveModifiers();
  UpdateActionPointGauge();
  UpdateReinforcementRadar();
  CallScreen(Screens().UpdateAbilityHints);
  // Has to come before UpdateAbilityBar and the labels, since it may put an ability into slot 12
  // and change shields or action points.
  ApplyCombatSituation();
  UpdateAbilityBar();
  UpdateCombatScreenReaderLabels();
  CallScreen(Screens().UpdateCombatLogLink);
}
