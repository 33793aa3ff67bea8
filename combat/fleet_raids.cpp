// The two raids fought as fleet battles: a planet plundered for money at the
// price of a criminal flag, and a pirate outpost destroyed for its bounty.

#include <string>

#include "combat/combat_services.h"
#include "combat/fleet_battle.h"
#include "state/awards.h"
#include "state/faction_logo.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

using namespace TBattleFleetSlot;

// The defence level D chooses the enemy fleet, the multiplier M scales the
// reward, the war support and the criminal flag.
struct RaidLevel {
  // Picks the case in PlanetDefence and PirateBaseDefence; RaidLevelOf hands out 1 to 5.
  std::int32_t defence;
  std::int32_t multiplier;
};

// RaidPlanet passes the planet's kind, RaidPirateBase the system's security level. Going from 2 to
// 3 raises only the multiplier: the enemy stays at defence 2 while the reward grows. A value
// outside 2 to 6 gives the lowest level.
RaidLevel RaidLevelOf(std::int32_t kindOrSecurity) {
  switch (kindOrSecurity) {
    case 2: return {2, 2};
    case 3: return {2, 3};
    case 4: return {3, 3};
    case 5: return {4, 4};
    case 6: return {5, 5};
    default: return {1, 1};
  }
}

// Overwrites the slot's presence, livery, type, shields and size category, so a second Fill on the
// same slot replaces the ship put there before. A slot that is not filled stays as
// PrepareFleetBattle left it.
void Fill(int slot, std::int32_t livery, std::int32_t type, std::int32_t category) {
  TDataRow& row = EnemyBattleFleet[static_cast<std::size_t>(slot)];
  row[Present] = 1;
  row[Livery] = livery;
  row[ShipType] = type;
  row[Shields] = GetShipProperty(type, spBaseShields);
  row[SizeCategory] = category;
}

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// Both raids test this first, because RaidedLocation and RaidedSystem use the same two numbers as
// indices without checking them.
bool AtAPlace() {
  const std::int32_t system = PlayerShip[TShipRecord::System], slot = PlayerShip[TShipRecord::Location];
  return IsSystem(system) && slot >= 1 && slot <= kSlotCount;
}

TDataRow& RaidedLocation() { return Locations[PlayerShip[TShipRecord::System]][PlayerShip[TShipRecord::Location]]; }
TDataRow& RaidedSystem() { return StarSystems[PlayerShip[TShipRecord::System]]; }

// The player's own pirate outposts in the system send three ships each time.
void OutpostReinforcements() {
  const std::int32_t own = Player[TPlayerRecord::Faction];
  const std::int32_t system = PlayerShip[TShipRecord::System];
  for (int k = 1; k <= kSlotCount; ++k) {
    const TDataRow& location = Locations[system][k];
    // An outpost counts only while it is visible, is a hideout and belongs to the player;
    // RaidPirateBase clears Visible, which also drops an outpost from this search.
    if (location[TLocationRecord::Visible] <= 0 || location[TLocationRecord::Kind] != lkPirateHideout ||
        location[TLocationRecord::OwnedByPlayer] != 1)
      continue;
    Notice("Reinforcements!", "Some pirates from your pirate hideout join you for the attack.");
    // The slots are fixed at 2 to 4, so a second outpost refills the same three and the help never
    // exceeds three ships. Slot 1 is not touched.
    for (int slot = 2; slot <= 4; ++slot) {
      TDataRow& row = PlayerBattleFleet[static_cast<std::size_t>(slot)];
      const std::int32_t type = PickFactionWarship(3, own);
      row[Present] = 1;
      // The first of the three flies pirate colours, though its type is still picked from the
      // warships of the player's own faction.
      row[Livery] = slot == 2 ? faPirates : own;
      row[ShipType] = type;
      row[Shields] = GetShipProperty(type, spBaseShields);
      row[SizeCategory] = slot == 2 ? 3 : 4;
    }
  }
}

void PlanetDefence(std::int32_t d, std::int32_t o) {
  const auto warship = [o](std::int32_t size) { return PickFactionWarship(size, o); };
  // Takes the livery from the slot itself, so it must run after the Fill of that slot. When
  // Random(100) is below 30, the warship just placed is replaced by a cruise missile of the same
  // owner.
  const auto maybeMissile = [](int slot) {
    if (Random(100) < 30) Fill(slot, EnemyBattleFleet[static_cast<std::size_t>(slot)][Livery], kCruiseMissileType, 4);
  };
  switch (d) {
    case 1: Fill(1, o, kOrbitalTurretsType, 2); break;
    case 2:
      Fill(1, o, kOrbitalTurretsType, 2);
      Fill(2, o, warship(4), 3);
      Fill(3, o, warship(3), 4);
      Fill(4, o, warship(3), 4);
      maybeMissile(4);
      break;
    case 3:
      Fill(1, o, kOrbitalTurretsType, 2);
      Fill(2, o, kOrbitalTurretsType, 2);
      Fill(3, o, warship(5), 2);
      Fill(4, o, warship(4), 3);
      maybeMissile(4);
      break;
    case 4:
      for (int slot = 1; slot <= 3; ++slot) Fill(slot, o, kOrbitalTurretsType, 2);
      Fill(4, o, warship(4), 3);
      maybeMissile(4);
      Fill(5, o, warship(4), 3);
      maybeMissile(5);
      // Slot 6 gets no missile roll, so at this level at least one warship stands beside the three
      // turrets.
      Fill(6, o, warship(4), 3);
      break;
    // Reached by level 5, the highest RaidLevelOf returns. Its two missiles are certain, not
    // rolled, and it fills eight slots.
    default:
      for (int slot = 1; slot <= 3; ++slot) Fill(slot, o, kOrbitalTurretsType, 2);
      Fill(4, o, kCruiseMissileType, 4);
      Fill(5, o, kCruiseMissileType, 4);
      for (int slot = 6; slot <= 8; ++slot) Fill(slot, o, warship(4), 3);
      break;
  }
}

// The base itself holds slot 1 at every level; at level 1 it fights alone.
void PirateBaseDefence(std::int32_t d) {
  Fill(1, faPirates, kPirateBaseType, 1);
  const auto warship = [](std::int32_t size) { return PickFactionWarship(size, faPirates); };
  if (d == 2) Fill(2, faPirates, warship(4), 3);
  if (d == 3) {
    Fill(2, faPirates, warship(4), 3);
    Fill(3, faPirates, warship(3), 4);
  }
  // The last slot is d - 1: level 4 adds ships in slots 2 and 3, level 5 in slots 2, 3 and 4.
  if (d >= 4)
    for (int slot = 2; slot <= d - 1; ++slot) Fill(slot, faPirates, warship(4), 3);
}

std::string TurretPicture(std::int32_t owner) {
  switch (owner) {
    case faFederation: return "Federation_spaceturret_scene.jpg";
    case faOuterRim: return "OuterRim_spaceturret_scene.jpg";
    case faCoalition: return "Coalition_spaceturret_scene.jpg";
    case faSyndicate: return "Syndicate_spaceturret_scene.jpg";
    // An owner outside the four listed factions gets the pirate picture.
    default: return "Pirate_spaceturret_scene.jpg";
  }
}

void FlagCriminal(std::int32_t owner, std::int32_t days) {
  // The owner is used as an index into FactionRelations, so a value that is no faction must leave
  // here.
  if (!IsFaction(owner)) return;
  std::int32_t& criminal = FactionRelations[static_cast<std::size_t>(owner)][TFactionRecord::CriminalDays];
  // A negative counter is lifted to zero first so that the whole penalty counts: with -50 stored,
  // 200 days give 200, not 150.
  if (criminal < 0) criminal = 0;
  AddSaturated(criminal, days);
}

void ExperienceForRaid() {
  AddExperience(20000);
  UpdateMoneyAndShields();
  CallScreen(
      Screens().ShowMessage6, FactionLogoPicture(Player[TPlayerRecord::Faction]),
      std::string("You receive some experience points. The more you have the more likely you will be promoted."));
}

// The running invasion of the system moves towards the player's side.
bool SupportWar(std::int32_t m) {
  TDataRow& system = RaidedSystem();
  if (system[TStarSystemRecord::InvasionActive] <= 0) return false;
  // The player's side gains a twentieth of the opposing side's score, times m. With the player
  // attacking, a DefenderScore of 1000 and m = 3 add 1000 / 20 * 3 = 150 to AttackerScore. The
  // division comes first, so an opposing score below 20 adds nothing, and the 64-bit product
  // cannot overflow before it is added.
  if (system[TStarSystemRecord::InvasionAttacker] == Player[TPlayerRecord::Faction])
    AddSaturated(system[TStarSystemRecord::AttackerScore],
                 std::int64_t{system[TStarSystemRecord::DefenderScore] / 20} * m);
  else
    AddSaturated(system[TStarSystemRecord::DefenderScore],
                 std::int64_t{system[TStarSystemRecord::AttackerScore] / 20} * m);
  return true;
}

// The battle on its screen; false when the game ended there.
bool FightRaid() {
  CallScreen(Screens().ShowFleetBattleScreen);
  return !GameEnded;
}

}  // namespace

// The fleets must be complete before FightRaid opens the battle screen: preparation first, then
// the player's helpers, then the defenders. Owner and level are copied before the fight, and
// reward, war support and flag use those copies afterwards.
void RaidPlanet() {
  if (GameEnded || !AtAPlace()) return;
  PrepareFleetBattle();
  OutpostReinforcements();
  TDataRow& location = RaidedLocation();
  const std::int32_t o = location[TLocationRecord::Owner];
  const RaidLevel level = RaidLevelOf(location[TLocationRecord::Kind]);
  PlanetDefence(level.defence, o);
  CallScreen(Screens().PlayEncounterSound);
  CallScreen(
      Screens().ShowMessage1, std::string("Orbital defense!"),
      std::string("As you start your descend into the planetary atmosphere you are attacked by the planet\xC2\xB4s "
                  "orbital defense force."),
      TurretPicture(o));
  // A game left on the battle's screen goes no further.
  if (!FightRaid()) return;
  // A lost raid brings the flag but no money, experience or cooldown. Its length ignores the
  // multiplier and lies between 120 and 239 days.
  if (FleetBattleWon != 1) {
    Notice("Flagged criminal!",
           "You have been flagged criminal for attempting to raid and plunder this planet. Wait until it wears off or "
           "hide at a pirate base!");
    FlagCriminal(o, Random(120) + 120);
    return;
  }
  const std::int32_t m = level.multiplier;
  // The multiplier sets the base and the random part adds less than 100000: m = 3 plunders 600000
  // to 699999. The returned text goes into the message below.
  const std::string amount = AddCredits(Random(100000) + m * 200000);
  AddSaturated(location[TLocationRecord::RaidCooldown], 360);
  CallScreen(Screens().ShowMessage6, std::string("treasurer.jpg"),
             "You raid the planet\xC2\xB4s capital city and - while wreaking unbelievable havoc - you plunder " +
                 amount + " $.");
  ExperienceForRaid();
  // Without a running invasion SupportWar returns false, and no contribution is counted.
  if (SupportWar(m)) {
    AddSaturated(RaidedSystem()[TStarSystemRecord::CampaignContributions], 1);
    Notice("War supported!", "The raiding of this planet brought your faction one step closer to victory!");
  }
  Notice("Flagged criminal!",
         "You have been flagged criminal for raiding and plundering this planet. Wait until it wears off or hide at a "
         "pirate base!");
  // Here the multiplier stretches only the random part: m = 5 gives 120 to 715 days, while 120
  // stays the least at every level.
  FlagCriminal(o, Random(120) * m + 120);
}

// Differs from RaidPlanet in that no outposts help, the strength comes from the system's security
// level and no criminal flag is set.
void RaidPirateBase() {
  if (GameEnded || !AtAPlace()) return;
  PrepareFleetBattle();
  const RaidLevel level = RaidLevelOf(RaidedSystem()[TStarSystemRecord::SecurityLevel]);
  PirateBaseDefence(level.defence);
  CallScreen(Screens().PlayEncounterSound);
  CallScreen(Screens().ShowMessage1, std::string("Base raid!"),
             std::string("As you move your ship into battle position you take the pirates by surprise, but as your "
                         "first shots hit the shields they scramble to their ships."),
             std::string("Pirate_base_scene.jpg"));
  // A defeat ends here without reward or penalty, and the outpost stays visible.
  if (!FightRaid() || FleetBattleWon != 1) return;
  const std::int32_t m = level.multiplier;
  // Half of what a planet of the same multiplier yields: m = 3 pays 300000 to 349999.
  const std::string amount = AddCredits((Random(100000) + m * 200000) / 2);
  CallScreen(Screens().ShowMessage6, std::string("treasurer.jpg"),
             "For the destruction of the pirate hideout you receive a reward of " + amount + " $.");
  ExperienceForRaid();
  if (SupportWar(m))
    Notice("War supported!", "The raiding of this pirate outpost brings your faction one step closer to victory!");
  // The outpost is hidden before the travel screen is updated, so that the update already finds it
  // gone.
  RaidedLocation()[TLocationRecord::Visible] = 0;
  UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
}
