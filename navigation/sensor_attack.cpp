// Attacking a ship on the sensor screen.

#include "navigation/sensor_attack.h"

#include <algorithm>
#include <string>

#include "navigation/day_tick.h"
#include "navigation/encounters.h"
#include "navigation/hideout_reveal.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/faction_logo.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_fight_request.h"
#include "state/ship_types.h"

namespace {

// Fights the ship behind a radar contact and books what its destruction brings about.
// AttackRadarContact checks the contact, asks before an attack on a bigger ship, runs the fight
// and takes the contact off the radar; if the enemy was destroyed, EnemyDestroyed follows, and a
// day passes unless the game has ended. EnemyDestroyed works from the contact's row, which stays
// readable once inactive, and from EnemyShip. Its consequences are separate tests, so one ship can
// shift the war, complete a mission and count as piracy together.
constexpr std::int32_t kHiddenBase = 29;

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }

// Both numbers are checked before they index the table. Only a's row is read, so the answer is a's
// view of b.
bool AtWar(std::int32_t a, std::int32_t b) {
  return IsFaction(a) && IsFaction(b) && FactionRelations[a][TFactionRecord::AtWarWith(b)] > 0;
}

// Hooks are optional, and AttackRadarContact's default argument leaves both empty. Calling an
// empty std::function throws, hence the test.
bool Run(const std::function<void()>& hook) {
  if (hook) hook();
  return true;
}

// The war effort of the invasion in the ship's system. `forPlayer`: the
// player's side gains, else the other side does; a twentieth of the other
// side's score, and a further tenth for the hidden base.
void ShiftWarEffort(TDataRow& system, bool forPlayer, bool hiddenBase) {
  std::int32_t& a = system[TStarSystemRecord::AttackerScore];
  std::int32_t& d = system[TStarSystemRecord::DefenderScore];
  const bool playerAttacks = Player[TPlayerRecord::Faction] == system[TStarSystemRecord::InvasionAttacker];
  // The attacker gains if the player attacks and his side is to gain, or if he does not attack and
  // the other side is to gain. A player of any faction but the invading one counts with the
  // defender.
  const bool attackerGains = playerAttacks == forPlayer;
  // The gaining side is credited, and the other side's score is only read, so both shares come
  // from the same number: against a score of 2000 an ordinary ship brings 100 and a hidden base
  // 100 + 200 = 300. The division drops fractions, so a score below 20 yields nothing for an
  // ordinary ship.
  for (const std::int32_t share : {20, 10}) {
    if (share == 10 && !hiddenBase) break;
    if (attackerGains)
      AddSaturated(a, d / share);
    else
      AddSaturated(d, a / share);
  }
}

void WarRelevantShipDestroyed(TDataRow& system, bool ownFaction, bool hiddenBase) {
  // Destroying a ship of one's own faction helps the other side, hence the negation.
  ShiftWarEffort(system, !ownFaction, hiddenBase);
  if (ownFaction) {
    Notice("Traitor!", hiddenBase ? "The vile destruction of a fellow hidden base has greatly damaged the war efforts "
                                    "of your faction!"
                                  : "The vile destruction of this vessel has compromised the war efforts of your "
                                    "faction!");
    return;
  }
  // Reached only for ships of other factions; a traitor has returned above and earns no
  // contribution.
  AddSaturated(system[TStarSystemRecord::CampaignContributions], 1);
  system[TStarSystemRecord::LastContributionKind] = 1;
  Notice("War supported!", hiddenBase ? "The destruction of the hidden base has tremendously tipped the balance of "
                                        "the battle in favor of your faction!"
                                      : "The destruction of this vessel has brought your faction one step closer to "
                                        "victory!");
}

void SuppliesDestroyed(TDataRow& system, bool ownFaction) {
  // Supplies bring the twentieth alone, and unlike a war-relevant ship they add no campaign
  // contribution.
  ShiftWarEffort(system, !ownFaction, false);
  if (ownFaction)
    Notice("Traitor!",
           "This vessel was transporting important military supplies for your faction. The destruction "
           "hurts your war efforts.");
  else
    Notice("Military supplies!",
           "This vessel was transporting important military supplies for the enemy. Your "
           "success brings your faction one step closer to victory.");
}

// The reward for a pirate ship; the screen goes before its dialogs.
std::string PayPirateReward(std::int32_t amount, const SensorScreenHooks& screen) {
  // AddCredits comes first because it returns the amount as the text that the message, and later
  // the special bounty's notice, show.
  std::string paid = AddCredits(amount);
  CallScreen(Screens().ShowMessage6, FactionLogoPicture(Player[TPlayerRecord::Faction]),
             "You receive a reward of $ " + paid + " for the destruction of this vessel. Well done!");
  // Hidden after the reward message is called for and before any notice that follows.
  Run(screen.hide);
  return paid;
}

void EmpireLoyaltyDrops() {
  for (int s = 1; s <= kSystemCount; ++s) {
    TDataRow& system = StarSystems[s];
    // Each existing system the empire owns loses 15, not just the one where the ship was
    // destroyed.
    if (system[TStarSystemRecord::Exists] > 0 && system[TStarSystemRecord::Owner] == faOwnEmpire)
      AddSaturated(system[TStarSystemRecord::Loyalty], -15);
  }
  Notice("Tyran",
         "While as an unchallenged ruler you can do as you please, the loyalty of your people drops "
         "significantly.");
}

void Piracy(std::int32_t faction) {
  // Only a draw above the threshold escapes: at 65, a 65 is still recognised and a 66 is not.
  if (Random(100) > PiracyRecognitionThreshold()) {
    Notice("Unrecognized!", "Although you committed an act of piracy you are able to escape unrecognized.");
    return;
  }
  Notice("Flagged criminal!",
         "You\xC2\xB4ve engaged in an act of piracy and by doing that committed a crime. You are wanted for charges in "
         "the " +
             FactionName(faction) + ". Wait until the criminal flag wears off or hide at a pirate base!");
  std::int32_t& days = FactionRelations[faction][TFactionRecord::CriminalDays];
  // A negative count is raised to 0 first, or it would eat into the new sentence. Days still
  // running are kept and added to: 30 left and a draw of 50 give 30 + 50 + 120 = 200.
  days = std::max(days, 0);
  AddSaturated(days, Random(120) + 120);
  if (Player[TPlayerRecord::HideoutHintGiven] == 0) GiveFirstHideoutHint(PlayerShip[TShipRecord::System]);
}

// Expects a contact number already checked and a row already marked inactive, so that the redraw
// below removes the blip before the messages appear.
void EnemyDestroyed(int contact, const SensorScreenHooks& screen) {
  const TDataRow& row = RadarContacts[static_cast<std::size_t>(contact)];
  const std::int32_t kind = row[TRadarContact::ContactKind];
  const std::int32_t subKind = row[TRadarContact::SubKind];
  const std::int32_t faction = row[TRadarContact::Faction];
  const std::int32_t type = row[TRadarContact::ShipType];
  const std::int32_t player = Player[TPlayerRecord::Faction];
  const std::int32_t here = PlayerShip[TShipRecord::System];
  Run(screen.redrawBlips);

  // IsSystem guards the index into StarSystems, and without a running invasion there are no scores
  // to shift.
  if (IsSystem(here) && StarSystems[here][TStarSystemRecord::InvasionActive] > 0) {
    TDataRow& system = StarSystems[here];
    if (kind == ckMilitary && subKind == 3) WarRelevantShipDestroyed(system, faction == player, type == kHiddenBase);
    if (kind == ckTrader && subKind == 5) SuppliesDestroyed(system, faction == player);
  }
  // The bounty is that of the ship that fought, taken from EnemyShip and not from the contact's
  // row.
  const std::int32_t bounty = GetShipBounty(EnemyShip[TShipRecord::ShipType]);
  if (kind == ckPirate && subKind == 1) PayPirateReward(bounty, screen);
  if (kind == ckPirate && subKind == 2) {
    // Twice the bounty, as the scan announces it: 5000 pays 10000. The sum goes through
    // SaturatingAdd because a plain doubling could overflow.
    const std::string paid = PayPirateReward(SaturatingAdd(bounty, bounty), screen);
    if (row[TRadarContact::MissionTarget] == 0)
      Notice("Bounty!", "There has been a special bounty of $ " + paid + " put on this vessel. Congratulations!");
  }
  if (row[TRadarContact::MissionTarget] != 0) CallRule(Rules().MissionShipDestroyed, contact);
  if (player == faOwnEmpire && faction == faOwnEmpire) EmpireLoyaltyDrops();
  const std::int32_t setUpAs = EnemyShip[TShipRecord::Expertise];
  // IsFaction must hold before Piracy, which uses the faction as an index into FactionRelations.
  if ((setUpAs == ckTrader || setUpAs == ckMilitary) && IsFaction(faction) && IsPiracy(faction, player))
    Piracy(faction);
}

}  // namespace

std::int32_t PiracyRecognitionThreshold() {
  std::int32_t threshold = 65;
  // The better perk is tested first and returns at once, so the two do not stack: with both, the
  // result is 65 / 4 = 16 and not a quarter of the halved value.
  if (Perks[pkAdvancedDisguise] > 0) return threshold / 4;
  if (Perks[pkDisguise] > 0) threshold /= 2;
  return threshold;
}

bool IsPiracy(std::int32_t c, std::int32_t p) {
  // Three cases count: one's own faction, unless that is the player's own empire; any non-pirate,
  // for a pirate player; and any other faction the player's is not at war with. The last does not
  // exempt pirates, so EnemyDestroyed asks only about ships set up as traders or military.
  return (c == p && p != faOwnEmpire) || (c != faPirates && p == faPirates) || (p > 0 && p != c && !AtWar(p, c));
}

SensorAttack AttackRadarContact(int contact, const SensorScreenHooks& screen) {
  // The range is tested before the number is used as an index; 0, the screen's "nothing selected",
  // is declined here too.
  if (contact < 1 || contact > kRadarContactCount || GameEnded) return SensorAttack::Declined;
  TDataRow& row = RadarContacts[static_cast<std::size_t>(contact)];
  if (row[TRadarContact::Active] <= 0) return SensorAttack::Declined;
  const std::int32_t type = row[TRadarContact::ShipType];
  const std::int32_t faction = row[TRadarContact::Faction];
  // Only a strictly larger size class asks; equal ships fight at once.
  if (GetShipProperty(PlayerShip[TShipRecord::ShipType], spSizeClass) < GetShipProperty(type, spSizeClass)) {
    // Cleared beforehand, so that a yes left from an earlier question cannot start this fight.
    // Anything but a fresh yes declines.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string("Danger!"),
               std::string("The ship you are about to attack is bigger than your ship and this will be a very tough "
                           "fight. Still attack?"));
    if (YesNoQuestionResult != daYes) return SensorAttack::Declined;
  }

  ShipFightRequest fight;
  fight.shipType = type;
  fight.faction = faction;
  fight.expertise = row[TRadarContact::ContactKind];
  fight.level = row[TRadarContact::Level];
  fight.sensorContact = contact;
  fight.enemySlot12Ability = abFlee;
  fight.noPlayerReinforcements = faction == Player[TPlayerRecord::Faction];
  fight.noEnemyReinforcements = row[TRadarContact::ContactKind] == ckTrader && row[TRadarContact::SubKind] >= 2;
  FightHostileShip(fight);
  // Cleared whatever the outcome, so a ship that survived the fight leaves the radar as well. It
  // must come before EnemyDestroyed, whose redraw hides inactive contacts.
  row[TRadarContact::Active] = 0;

  if (EnemyShip[TShipRecord::Alive] == 0 && !GameEnded) EnemyDestroyed(contact, screen);
  // A fight that ended the game lets no more time pass. The navigation
  // screen, drawn before the day passed (after a new chance, say), shows
  // the new day.
  if (!GameEnded) {
    CallRule(Rules().AdvanceDay);
    UpdateTravelScreen(0, PlayerShip[TShipRecord::System]);
  }
  // Also returned when the enemy survived or the game ended, so the sensor screen closes after any
  // fight.
  return SensorAttack::Fought;
}
