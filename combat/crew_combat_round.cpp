// The course of a crew fight: the areas opened one after another, the
// defenders each area deploys, the outcome of a round, and the victories at
// the cargo bay and at the bridge with their loot, tow and rewards.

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/boarding_defenders.h"
#include "combat/combat_services.h"
#include "combat/combat_sides.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "combat/ship_loot.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

using namespace TShipRecord;

// Carries a boarding from the airlock to its end. Opening the fight or picking an area deploys
// defenders and sets BoardingPhase to 1; after each round the remaining defenders and crew decide
// between defeat, another round and a secured area. Securing sets the phase to 2 and unlocks
// further areas, until plundering the cargo bay or taking the bridge ends both the boarding and
// the ship fight. Progress is shared through BoardingAreas, BoardingPhase, FallenCrew and the two
// ship records, so rewards and recovery must run before their data is cleared.
constexpr int kAirlock = 1, kCorridors = 2, kCargoBay = 3, kBridge = 4;
// Values of BoardingAreas; the locked state, 2, is written as a plain number in OpenCrewCombat.
constexpr std::int32_t kSelectable = 1, kSecured = 3;

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

bool AskYesNo(const std::string& topic, const std::string& text) {
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, topic, text);
  return YesNoQuestionResult == daYes;
}

bool PlayerHasCrew() {
  std::int64_t sum = 0;
  // Relies on the crew fields lying side by side from Crewmen to Droids. The 64-bit sum keeps
  // large counts from overflowing.
  for (int field = Crewmen; field <= Droids; ++field) sum += PlayerShip[field];
  return sum >= 1;
}

// Counts only the defenders deployed in the current area, not the reserves elsewhere on the ship.
// The cast on the first term makes the whole sum 64-bit.
bool DefendersLeft() {
  return static_cast<std::int64_t>(EnemyShip[AreaDefenders]) + EnemyShip[AreaDefenders + 1] +
             EnemyShip[AreaDefenders + 2] >
         0;
}

void EndCrewCombat() {
  // The flag comes first because the boarding screen refuses to close without it.
  CrewCombatOver = 1;
  CallScreen(Screens().CloseBoardingScreen);
}

// The bridge's defenders: everyone left aboard.
void DeployBridgeDefenders() {
  TDataRow& enemy = EnemyShip;
  // Pirates join the crewmen in the first group and so fight with a crewman's weight. The sum is
  // capped rather than allowed to wrap, and the ship's own crew fields are left unchanged.
  enemy[AreaDefenders] = SaturatingAdd(enemy[Crewmen], static_cast<std::int64_t>(enemy[Pirates]));
  enemy[AreaDefenders + 1] = enemy[Marines];
  enemy[AreaDefenders + 2] = enemy[Droids];
}

void Defeat() {
  Notice("Defeat!",
         "With your crew killed, you and your ship are helpless as the enemy ship moves closer for a final full "
         "volley of it´s ship cannons...");
  CallScreen(Screens().StopCrewCombatMusic);
  // The shields are put below zero before the end check runs, so that it sees the player's ship as
  // beaten.
  PlayerShip[Shields] = -1;
  CheckShipCombatEnd();
  EndCrewCombat();
}

// A ship type that a loaded game's tow may hold: only a known type counts as a ship in tow.
bool KnownShipType(std::int32_t type) { return type >= 1 && type <= kShipTypeCount; }

// Towing needs an explicit first answer; closing a question without one leaves everything as it
// was. A second question protects a ship already in tow, but a stored type outside the known range
// counts as no tow and is simply overwritten.
void OfferTow() {
  const std::int32_t type = EnemyShip[ShipType], faction = EnemyShip[Faction];
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("Keep enemy ship?"),
             std::string("Do you wish to order your crew to tow the captured ship until you arrive at the next "
                         "friendly space port (you will be significantly slowed down; you can only tow one ship at "
                         "a time)."),
             GetShipPictureName(type, faction) + "_scene.jpg", std::string("Yes"), std::string("No"));
  if (PictureQuestionResult != daFirst) return;
  const std::int32_t towed = PlayerShip[TowedShipType];
  if (KnownShipType(towed)) {
    PictureQuestionResult = daNone;
    CallScreen(Screens().ShowMessage2, std::string("Replace?"),
               "You are already towing a " + GetShipName(towed) +
                   " class ship. You can only tow one ship at a time. Do you wish to leave this ship behind and tow "
                   "the new " +
                   GetShipName(type) + " class ship?",
               GetShipPictureName(towed, PlayerShip[TowedShipFaction]) + "_scene.jpg", std::string("Yes"),
               std::string("No"));
    if (PictureQuestionResult != daFirst) return;
  }
  PlayerShip[TowedShipType] = type;
  PlayerShip[TowedShipFaction] = faction;
}

// Now and then the cargo bay holds a few new combat droids, more for a higher rank.
void DroidFind() {
  // Draws 0 to 20 go on, a chance of 21 in 100. The find is then 1 up to the rank, plus a draw
  // below half of that: at rank 6 the top first draw gives 6, the second adds 0 to 2, so at most
  // 8.
  if (Random(100) > 20) return;
  std::int32_t n = Random(Player[TPlayerRecord::Rank]) + 1;
  n += Random(n / 2);
  CallScreen(Screens().ShowMessage1, std::string("Droids captured!"),
             "You are lucky. In the cargo bay of the enemy ship you find " + std::to_string(n) +
                 " brand-new combat droid(s). They will greatly increase the firepower of your crew.",
             std::string("Crew_Droid.jpg"));
  PlayerShip[Droids] = SaturatingAdd(PlayerShip[Droids], static_cast<std::int64_t>(n));
}

// The loot of the cargo bay, then back to the player's ship: the boarding and
// the ship fight are over.
void PlunderAndLeave() {
  LootEnemyShip(LootKind::CargoBay);
  DroidFind();
  // FallenCrew still holds the dead of the area just won, because neither victory path resets it
  // before this point. Clearing it earlier would leave the hospital nobody to return.
  ShipHospitalRecovery();
  EndCrewCombat();
  EndShipFightByEscape();
}

// Blowing up the ship from the cargo bay earns its bounty once as experience; BridgeVictory pays
// double and adds the tow offer and the contact rewards.
void CargoBayVictory() {
  const std::int32_t type = EnemyShip[ShipType];
  CallRule(Rules().CountDestroyedShip, type);
  EnemyShip[Alive] = 0;
  AddExperience(GetShipBounty(type));
  UpdateMoneyAndShields();
  ShowExperienceNotice();
  PlunderAndLeave();
}

// The side of the invasion in the ship's system that the player's faction
// fights on gains (or, for a betrayal, the other side gains) a share of the
// other side's score.
void ShiftInvasionScore(bool forPlayer, std::int32_t divisor) {
  // The clamp keeps the index valid even for a bad system number; callers test InvasionHere first,
  // so entry 0 is not used in practice.
  TDataRow& system = StarSystems[static_cast<std::size_t>(std::clamp(PlayerShip[System], 0, kSystemCount))];
  const bool playerAttacks = Player[TPlayerRecord::Faction] == system[TStarSystemRecord::InvasionAttacker];
  std::int32_t& attacker = system[TStarSystemRecord::AttackerScore];
  std::int32_t& defender = system[TStarSystemRecord::DefenderScore];
  // The attacker gains when the player attacks and is helped, or does not attack and is betrayed;
  // otherwise the defender gains. The other side's score is read but not lowered. With attacker
  // 150, defender 200 and divisor 10, an attacking player's success gives the attacker 170, while
  // a betrayal gives the defender 215.
  if (playerAttacks == forPlayer)
    AddSaturated(attacker, defender / divisor);
  else
    AddSaturated(defender, attacker / divisor);
}

bool InvasionHere() {
  const std::int32_t system = PlayerShip[System];
  return system >= 1 && system <= kSystemCount &&
         StarSystems[static_cast<std::size_t>(system)][TStarSystemRecord::InvasionActive] > 0;
}

void MilitaryVip(const TDataRow& contact, std::int32_t bounty) {
  // Multiplied in 64 bits and then added to 0 with saturation, which caps the product at the
  // 32-bit limit instead of letting it wrap.
  const std::int32_t ransom = SaturatingAdd(0, static_cast<std::int64_t>(bounty) * 3);
  PictureQuestionResult = daNone;
  CallScreen(Screens().ShowMessage2, std::string("VIP"),
             "You have captured a military VIP! You can either press a ransom of $ " + FormatThousands(ransom) +
                 " for him or turn him over to the government for interrogation?",
             std::string("Crew_Officer.jpg"), std::string("Ransom"), std::string("Capture"));
  if (PictureQuestionResult == daFirst) {
    AddCredits(ransom);
    Notice("Ransom!", "You decide to rather take the ransom instead of supporting your faction.");
    return;
  }
  // An unanswered question gives nothing. Handing the man over where no invasion is running also
  // ends here, without a message.
  if (PictureQuestionResult != daSecond || !InvasionHere()) return;
  if (contact[TRadarContact::Faction] != Player[TPlayerRecord::Faction]) {
    ShiftInvasionScore(true, 10);
    Notice("Capture!",
           "You capture the VIP and hand him over to the government for interrogation. This brings your faction one "
           "step closer to victory.");
  } else {
    ShiftInvasionScore(false, 10);
    Notice("Traitor!",
           "You capture the VIP of your own faction and hand him over to the enemy for interrogation. This hurts the "
           "war efforts of your own faction.");
  }
}

void MilitarySupplies(const TDataRow& contact) {
  if (!InvasionHere()) return;
  const bool enemy = contact[TRadarContact::Faction] != Player[TPlayerRecord::Faction];
  ShiftInvasionScore(enemy, 20);
  if (enemy)
    Notice("Military supplies!",
           "This vessel was transporting important military supplies for the enemy. Your success brings your faction "
           "one step closer to victory.");
  else
    Notice("Traitor!",
           "This vessel was transporting important military supplies for your faction. The destruction hurts your "
           "war efforts.");
  // The second share equals the first, since the score it is taken from has not changed. Each is
  // rounded down by itself: a score of 410 gives 20 twice, 40 in all, where a single tenth would
  // give 41.
  ShiftInvasionScore(enemy, 20);
  if (enemy)
    Notice("War supported!", "The destruction of this vessel has brought your faction one step closer to victory!");
  else
    Notice("Traitor!",
           "This vessel was an important military asset for your faction. The destruction hurts your war efforts.");
}

// What the captured ship was worth beyond its cargo: a mission's abduction,
// a famous pirate's reward, a VIP's ransom, a blow to an invasion. Only for a
// fight started on that ship's radar contact.
void MissionAndContactRewards() {
  // Noted before the rule call, which may finish the mission. Only an abduction that was active
  // before and is inactive afterwards removes the ship from the radar.
  const bool abducting =
      CurrentMission[TMissionRecord::Active] > 0 && CurrentMission[TMissionRecord::MissionType] == mtAbduction;
  CallRule(Rules().MissionShipBoarded, FightContact);
  // The abducted man is aboard the player's ship now; his ship leaves the radar.
  if (abducting && CurrentMission[TMissionRecord::Active] == 0 && FightContact > 0)
    RadarContacts[static_cast<std::size_t>(FightContact)][TRadarContact::Active] = 0;

  const TDataRow* contact = FoughtContact();
  // A contact just cleared by the abduction is inactive and stops here, so it pays no further
  // reward.
  if (contact == nullptr || (*contact)[TRadarContact::Active] <= 0) return;
  const std::int32_t bounty = GetShipBounty(EnemyShip[ShipType]);
  const std::int32_t kind = (*contact)[TRadarContact::ContactKind], subKind = (*contact)[TRadarContact::SubKind];
  if (kind == ckPirate && subKind == 2) {
    const std::int32_t reward = SaturatingAdd(0, static_cast<std::int64_t>(bounty) * 2);
    AddCredits(reward);
    CallScreen(Screens().ShowMessage1, std::string("Reward"),
               "You have captured a famous pirate! The government pays you a reward of $ " + FormatThousands(reward),
               std::string("Crew_Rogue.jpg"));
  } else if (kind == ckTrader && subKind == 2) {
    // Three bounties plus a random part below one more: a bounty of 1000 gives 3000 to 3999.
    const std::int32_t ransom = SaturatingAdd(Random(bounty), static_cast<std::int64_t>(bounty) * 3);
    AddCredits(ransom);
    CallScreen(Screens().ShowMessage1, std::string("VIP"),
               "You have captured a VIP! You are able to press a ransom of $ " + std::to_string(ransom) + " for him.",
               std::string("Trader.jpg"));
  } else if (kind == ckMilitary && subKind == 2) {
    MilitaryVip(*contact, bounty);
  } else if (kind == ckTrader && subKind == 5) {
    MilitarySupplies(*contact);
  }
}

void BridgeVictory() {
  const std::int32_t type = EnemyShip[ShipType];
  EnemyShip[Alive] = 0;
  CallScreen(Screens().StopCrewCombatMusic);
  CallScreen(Screens().PlayRewardJingle);
  Notice("Bridge!",
         "You have gained control over the bridge! Unfortunately the enemy crew has activated the self-destruction. "
         "While you can shut it down, it severely damages the ship´s engines. You will have to tow it home.");
  AddExperience(SaturatingAdd(0, static_cast<std::int64_t>(GetShipBounty(type)) * 2));
  UpdateMoneyAndShields();
  CallRule(Rules().CountDestroyedShip, type);
  ShowExperienceNotice();

  const std::int32_t faction = Player[TPlayerRecord::Faction];
  // The silver star needs an enemy of a larger size class and another faction, a player who
  // belongs to a faction, and no combat situation. The gold star below asks for a starbase and is
  // skipped once held.
  if (SizeClass(Side::Enemy) > SizeClass(Side::Player) && EnemyShip[Faction] != faction && faction > 0 &&
      CombatSituation[TCombatSituation::Active] == 0)
    CallRule(Rules().AwardSilverStar);
  if (type == kStarbaseType && Player[TPlayerRecord::GoldStar] == 0 && faction > 0) CallRule(Rules().AwardGoldStar);

  OfferTow();
  PlunderAndLeave();
  // Runs after the ship fight has been ended but still reads EnemyShip's type and FightContact, so
  // both must keep their values through PlunderAndLeave.
  MissionAndContactRewards();
}

void SecureArea() {
  CallScreen(Screens().StopCrewCombatMusic);
  CallScreen(Screens().PlayRewardSound);
  Notice("Area secure!",
         "Your men have secured this area of the enemy ship. Now please select the next ship area to attack in the "
         "wireframe to your left.");
  BoardingPhase = 2;
  switch (EnemyShip[BoardingArea]) {
    case kAirlock:
      BoardingAreas[kAirlock] = kSecured;
      BoardingAreas[kCorridors] = kSelectable;
      ResetCrewLosses();
      break;
    case kCorridors:
      BoardingAreas[kCorridors] = kSecured;
      BoardingAreas[kCargoBay] = kSelectable;
      // The corridors open both remaining areas at once, so the player may go straight for the
      // bridge and leave the cargo bay alone.
      BoardingAreas[kBridge] = kSelectable;
      ResetCrewLosses();
      break;
    case kCargoBay:
      CallScreen(Screens().PlayRewardJingle);
      if (AskYesNo("Cargobay!",
                   "Your men have reached the cargo bay. Do you wish to plunder, leave explosives to blow it up and "
                   "return to your ship?")) {
        CargoBayVictory();
      } else {
        // Declining the plunder keeps the fight going: the bay counts as secured, the ship stays
        // alive and the bridge can still be attacked.
        BoardingAreas[kCargoBay] = kSecured;
        BoardingAreas[kBridge] = kSelectable;
        ResetCrewLosses();
      }
      break;
    case kBridge: BridgeVictory(); break;
    default: break;
  }
}

}  // namespace

void OpenCrewCombat() {
  BoardingAreas[kAirlock] = kSelectable;
  for (int area = kCorridors; area <= kBridge; ++area) BoardingAreas[area] = 2;
  ResetCrewLosses();
  // Set before the defenders are drawn for it. The phase starts at 1, so the airlock is fought at
  // once without being picked on the wireframe.
  EnemyShip[BoardingArea] = kAirlock;
  BoardingPhase = 1;
  CrewCombatOver = 0;
  DrawAreaDefenders();
  CallScreen(Screens().RefreshCrewCombat);
}

void DeployAreaDefenders() {
  const std::int32_t area = EnemyShip[BoardingArea];
  // An area number out of range leaves the phase and the defenders untouched.
  if (area < kAirlock || area > kBridge) return;
  if (area == kBridge)
    DeployBridgeDefenders();
  else
    DrawAreaDefenders();
  // The airlock's defenders meet the boarding party as it comes through.
  if (area != kAirlock)
    Notice("Under attack!", "This part of the enemy ship is still defended by the enemy crew. You are under attack!");
  BoardingPhase = 1;
  CallScreen(Screens().RefreshCrewCombat);
}

// Defenders are tested first. Both sides cannot be wiped out in one ordered round: if the
// defenders' fire kills the whole crew, the attack that follows does nothing and the defenders
// remain, which leads to Defeat. An area deployed without defenders is secured by the first attack
// order that is accepted.
void ResolveCrewCombatRound() {
  // Every general dialog is modal and closed again before its call returns, so none is left to hide.
  if (DefendersLeft()) {
    if (!PlayerHasCrew()) Defeat();
    return;
  }
  SecureArea();
}

void ResetCrewLosses() {
  // The redraw runs while the counters still hold the finished area's dead; they are cleared only
  // afterwards for the next area.
  CallScreen(Screens().RefreshCrewCombat);
  FallenCrew.fill(0);
}
