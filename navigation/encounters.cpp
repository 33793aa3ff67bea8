/*
 * Decides which ships the player meets, as hostile attackers in flight and as contacts on the
 * radar. Both paths first turn the system into a kind, then draw a faction from its owner and
 * wars, then a ship type of a fitting size for that faction. Ship types come from one table of
 * candidates built on first use, and draws that do not fit are repeated up to a limit. A hostile
 * roll remembers the faction and ship it produced, which steers the next roll, and goes on to the
 * ship fight. Radar contacts live in a fixed set of slots that are aged first and refilled
 * afterwards.
 */
#include "navigation/encounters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_fight_request.h"
#include "state/ship_types.h"

namespace {

bool HasPerk(int perk) { return Perks[perk] > 0; }

std::int32_t PlayerFaction() { return Player[TPlayerRecord::Faction]; }
std::int32_t PlayerShipClass() { return GetShipClass(PlayerShip[TShipRecord::ShipType]); }

// Reads the relation from a's row only, and is false when either number is not a faction.
bool AtWar(std::int32_t a, std::int32_t b) {
  return IsFaction(a) && IsFaction(b) && FactionRelations[a][TFactionRecord::AtWarWith(b)] > 0;
}
// The player is wanted (has a criminal flag) by faction f.
bool WantedBy(std::int32_t f) { return IsFaction(f) && FactionRelations[f][TFactionRecord::CriminalDays] > 0; }

// Indexes the table without a range check, so callers must have tested the system with IsSystem.
bool InvasionRuns(std::int32_t system) { return StarSystems[system][TStarSystemRecord::InvasionActive] > 0; }

// Accepted missions during which the encounter roll is taken from the
// smaller range: the combat, transport and patrol missions.
bool IsDangerousMission(std::int32_t type) {
  constexpr std::array<int, 11> kTypes = {mtPatrol,       mtTransport,       mtSupply,     mtSpecialForces,
                                          mtCombatPatrol, mtCombatTransport, mtInfiltrate, mtEscort,
                                          mtRecon,        mtMarineLanding,   mtEvacuation};
  return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

// Target size class of PickShipType for the draw r: below `lower` one class
// down, below `upper` the same class, else one up.
std::int32_t ClassAround(std::int32_t s, std::int32_t r, std::int32_t lower, std::int32_t upper) {
  // With draws of 0 to 99, bounds 71 and 90 mean 71 percent smaller, 19 percent equal and 10
  // percent bigger. The result can fall outside 1 to 5, and PickShipType clamps it.
  if (r < lower) return s - 1;
  if (r < upper) return s;
  return s + 1;
}

// Ship types never drawn by the pickers: the treasure-fleet ship and the special units.
bool IsPickable(int type) { return type != 23 && type < 28; }

// The ship types the pickers may draw, by size class and faction, in type order.
struct Candidates {
  // Only the first `count` entries are filled; the rest stay 0, which is no ship type.
  std::array<int, kShipTypeCount> types{};
  int count = 0;
};
using CandidateTable = std::array<std::array<Candidates, faSyndicate + 1>, 6>;

// Built once, on the first call, and shared from then on; later changes to ship properties would
// not be seen. A type appears in the list of each faction it admits.
const CandidateTable& PickableTypes() {
  static const CandidateTable table = [] {
    CandidateTable built{};
    for (int type = 1; type <= kShipTypeCount; ++type) {
      const int sizeClass = GetShipProperty(type, spSizeClass);
      // The size test also protects the index into the table, whose row 0 stays empty.
      if (!IsPickable(type) || sizeClass < 1 || sizeClass > 5) continue;
      for (int f = faPirates; f <= faSyndicate; ++f) {
        if (!ShipTypeAdmitsFaction(GetShipProperty(type, spFactionAvailability), f)) continue;
        Candidates& list = built[sizeClass][f];
        list.types[list.count++] = type;
      }
    }
    return built;
  }();
  return table;
}

}  // namespace

std::int32_t GetSystemKind(std::int32_t system) {
  if (!IsSystem(system)) return skOrdinary;
  // Tested before the security level, so a level 6 system under invasion is a war zone and not
  // secure.
  if (InvasionRuns(system)) return skWarZone;
  return StarSystems[system][TStarSystemRecord::SecurityLevel] == 6 ? skSecure : skOrdinary;
}

std::int32_t PickEnemyFaction(std::int32_t f) {
  if (!IsFaction(f)) return 0;
  bool anyEnemy = false;
  // This scan makes the endless loop below sound: it is entered only when at least one draw can
  // succeed. Pirates are left out of both, so 0 can stand for "no enemy".
  for (int g = 1; g <= 5; ++g)
    if (g != f && AtWar(f, g)) anyEnemy = true;
  if (!anyEnemy) return 0;
  for (;;) {
    // Unfit draws are thrown away, which gives each enemy the same chance.
    const std::int32_t g = Random(6);
    if (g >= 1 && g != f && AtWar(f, g)) return g;
  }
}

std::int32_t PickHostileFaction(std::int32_t kind, std::int32_t owner) {
  // In an ordinary system draws 0 to 30 give pirates (31 percent), 31 to 60 the owner (30 percent)
  // and 61 to 99 an enemy of the owner (39 percent).
  const std::int32_t r = Random(100);
  // Highest draw that still gives pirates, and the owner.
  std::int32_t pirates = 0;
  std::int32_t owners = 0;
  switch (kind) {
    case skSecure: pirates = 20, owners = 70; break;
    case skOrdinary: pirates = 30, owners = 60; break;
    case skWarZone: pirates = 20, owners = 40; break;
    default: return 0;
  }
  if (r <= pirates) return 0;
  if (r <= owners) return owner;
  const std::int32_t enemy = PickEnemyFaction(owner);
  // An owner at peace with everyone takes over the enemies' share of the draws.
  return enemy != 0 ? enemy : owner;
}

// A negative code admits the single faction of that number, so -3 admits faction 3 alone; codes
// from 0 up stand for fixed sets. An unknown code admits nobody, which keeps the type out of the
// candidate table.
bool ShipTypeAdmitsFaction(std::int32_t availability, std::int32_t f) {
  switch (availability) {
    case -4:
    case -3:
    case -2:
    case -1: return f == -availability;
    case 0:
    case 1: return true;
    case 2: return f >= 2 && f <= 4;
    case 3: return f == 0 || f == 2 || f == 3;
    case 4: return f != 0;
    case 5: return f == 0 || f == 3 || f == 4;
    case 6: return f == 0 || f == 2 || f == 4;
    case 7: return f == 0 || f == 2 || f == 3 || f == 4;
    case 8: return f == 0;
    default: return false;
  }
}

// Shifts the wanted size by a draw that depends on the system, then picks evenly among the types
// of that size and faction. Returns 0 when there is none, so callers must handle 0.
std::int32_t PickShipType(std::int32_t kind, std::int32_t system, std::int32_t sizeClass, std::int32_t faction,
                          std::int32_t forceBigger) {
  const std::int32_t r = Random(100);
  if (faction == faOwnEmpire) faction = faPirates;  // the player's empire flies pirate types
  const std::int32_t s = sizeClass;
  // A system kind not handled below leaves the size unchanged.
  std::int32_t t = s;
  const bool ownSystem = IsSystem(system) && StarSystems[system][TStarSystemRecord::Owner] == PlayerFaction();
  if (ownSystem) {
    if (kind == skSecure) {
      t = ClassAround(s, r, 71, 90);
      // In a secure system of the player's own faction, foreign ships of size 3 and up are made
      // one class bigger than asked. For size 4 a draw of 10 gives 3, which then becomes 5; for
      // size 3 the same draw gives 2 and stays.
      if (t > 2 && faction != PlayerFaction()) t = s + 1;
    } else if (kind == skOrdinary) {
      t = ClassAround(s, r, 31, 80);
    } else if (kind == skWarZone) {
      t = ClassAround(s, r, 11, 61);
    }
  } else if (kind == skSecure || kind == skWarZone) {
    t = ClassAround(s, r, 11, 61);
  } else if (kind == skOrdinary) {
    t = ClassAround(s, r, 21, 71);
  }
  // Overrides the drawn size but not the draw itself, which was already taken. At size 5 the clamp
  // below keeps it at 5.
  if (forceBigger != 0) t = s + 1;
  t = std::clamp(t, 1, 5);

  if (faction < 0 || faction > faSyndicate) return 0;
  const Candidates& candidates = PickableTypes()[t][faction];
  if (candidates.count == 0) return 0;
  return candidates.types[Random(candidates.count)];
}

std::int32_t PickWarship(std::int32_t kind, std::int32_t system, std::int32_t sizeClass, std::int32_t faction) {
  std::int32_t type = 0;
  for (int draw = 0; draw < 1001; ++draw) {
    type = PickShipType(kind, system, sizeClass, faction, 0);
    if (GetShipProperty(type, spRole) == 1) return type;
  }
  const std::int32_t standIn = StandInWarship(sizeClass, faction);
  return standIn != 0 ? standIn : type;
}

std::int32_t StandInWarship(std::int32_t sizeClass, std::int32_t faction) {
  const CandidateTable& table = PickableTypes();
  const int f = faction == faOwnEmpire || !IsFaction(faction) ? faPirates : faction;
  // Searches outwards from the wanted size, smaller before bigger: from 3 the order is 3, 2, 4, 1,
  // 5. An offset of 4 reaches every class from any start in 1 to 5.
  for (int offset = 0; offset <= 4; ++offset) {
    for (int sign : {-1, 1}) {
      const int c = sizeClass + sign * offset;
      if (c < 1 || c > 5) continue;
      const Candidates& list = table[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)];
      const auto end = list.types.begin() + list.count;
      // Takes the lowest type number and draws nothing, so the same arguments give the same ship.
      const auto warship = std::find_if(list.types.begin(), end, [](int t) { return GetShipProperty(t, spRole) == 1; });
      if (warship != end) return *warship;
    }
  }
  // No size had a warship for this faction, so size and faction are both given up here.
  for (int t = 1; t <= kShipTypeCount; ++t)
    if (IsPickable(t) && GetShipProperty(t, spRole) == 1) return t;
  return 0;
}

// For n = 2 and ship class 3 the base is 60000 and half of it 30000, so the reward is an even
// number from 60000 to 119998. Class 5 counts fivefold.
std::int32_t RollMissionReward(std::int32_t n) {
  const std::int64_t sizeClass = PlayerShipClass();
  std::int64_t base = static_cast<std::int64_t>(n) * sizeClass * 10000;
  if (sizeClass == 5) base *= 5;
  // Clamped before halving so that half fits 32 bits; a negative n gives a base of 0.
  base = std::clamp<std::int64_t>(base, 0, std::numeric_limits<std::int32_t>::max());
  const auto half = static_cast<std::int32_t>(base / 2);
  return SaturatingAdd(0, 2 * (static_cast<std::int64_t>(half) + Random(half)));
}

HostileOpponent RollHostileEncounter() {
  const std::int32_t shipClass = PlayerShipClass();
  // The chance of an encounter is c out of this range, so a smaller range means more encounters.
  std::int32_t range = shipClass == 5 ? 16000 : 4000;
  if (CurrentMission[TMissionRecord::Active] > 0 && IsDangerousMission(CurrentMission[TMissionRecord::MissionType]))
    range = shipClass == 5 ? 4000 : 1600;
  const std::int32_t r = Random(range);

  const std::int32_t s = PlayerShip[TShipRecord::System];
  if (!IsSystem(s)) return {};
  const std::int32_t owner = StarSystems[s][TStarSystemRecord::Owner];
  const std::int32_t player = PlayerFaction();
  const bool civilianWelcome = player == faPirates && !WantedBy(owner);

  // The steps round down in turn, so their order matters. A peaceful Federation system gives 30 +
  // 7 = 37, pkCriminalistics takes 9 and leaves 28, extended sensors halve that to 14: 14 in 4000
  // for a ship below class 5 on no dangerous mission.
  std::int32_t c = InvasionRuns(s) ? 60 : 30;
  if (civilianWelcome) c /= 4;
  if (owner == faFederation || owner == faOuterRim) c += c / 4;
  if (HasPerk(pkAdvancedCriminalistics))
    c -= c / 2;
  else if (HasPerk(pkCriminalistics))
    c -= c / 4;
  if (GetShipProperty(PlayerShip[TShipRecord::ShipType], spSpecial) == 11) c /= 2;  // extended sensors
  // The reductions can never remove the risk altogether: at least 5 draws still hit.
  c = std::max(c, 5);
  if (TutorialActive != 0 && GameDay < 50) return {};
  if (r >= c) return {};

  // A faction is not met twice in a row while another one can come up. When
  // every draw gave the faction met last (a clean civilian, or a player at
  // peace with everyone, meets pirates only), that faction is met again: the
  // rejection alone would keep such a player from ever meeting anyone, since
  // LastEncounterFaction starts at 0, the pirates.
  const std::int32_t kind = GetSystemKind(s);
  const std::int32_t last = Player[TPlayerRecord::LastEncounterFaction];
  std::int32_t f = -1;
  for (int draw = 0; draw < 101 && f < 0; ++draw) {
    std::int32_t g = PickHostileFaction(kind, owner);
    // A faction with no quarrel with the player (their own, or one not at war with them) is
    // replaced by pirates unless it wants them. For a pirate player not wanted by the system's
    // owner, every draw turns into pirates.
    if (civilianWelcome || (g > 0 && (g == player || (player > 0 && !AtWar(player, g))) && !WantedBy(g))) g = faPirates;
    if (g != last) f = g;
  }
  if (f < 0) f = last;
  // The faction may be the remembered one, taken from the player record, so it is checked before
  // it is used.
  if (!IsFaction(f)) return {};

  for (int draw = 0; draw < 10000; ++draw) {
    const std::int32_t type = PickShipType(kind, s, shipClass, f, 0);
    // Ships more than one class above the player's are refused, and so is the type met last. Both
    // memory fields are written only when a ship is found, so a roll that fails leaves them alone.
    if (GetShipProperty(type, spRole) == 1 && GetShipClass(type) <= shipClass + 1 &&
        type != Player[TPlayerRecord::LastEncounterShipType]) {
      Player[TPlayerRecord::LastEncounterShipType] = type;
      Player[TPlayerRecord::LastEncounterFaction] = f;
      return {type, f, Random(3)};
    }
  }
  return {};
}

void CheckHostileEncounter() {
  // The roll comes before the test for an earlier encounter in this flight, so the remembered
  // faction and ship can change although no fight follows.
  const HostileOpponent opponent = RollHostileEncounter();
  if (opponent.shipType == 0) return;
  if (Player[TPlayerRecord::FlightEncounters] >= 1 || PlayerShip[TShipRecord::Alive] == 0) return;

  ShipFightRequest fight;
  fight.shipType = opponent.shipType;
  fight.faction = opponent.faction;
  fight.expertise = 2;
  fight.level = opponent.level;
  const std::int32_t player = PlayerFaction();
  // Slot 12 gets the tractor beam when the player's own faction is after them, or when the
  // opponent is not at war with the player's faction.
  if ((opponent.faction == player && WantedBy(player)) || !AtWar(player, opponent.faction))
    fight.enemySlot12Ability = abTractorBeam;

  // Counted before the fight runs, so a check reached during it already sees this encounter.
  Player[TPlayerRecord::FlightEncounters] += 1;
  FightHostileShip(fight);
}

// Fills in only the alert picture and texts; ship type and faction must be set by the caller, as
// the texts are built from them.
void FightHostileShip(ShipFightRequest fight) {
  fight.alertPicture = GetShipPictureName(fight.shipType, fight.faction) + "_Scene.jpg";
  fight.alertTopic = "Hostile encounter!";
  fight.alertShipName = FactionShortName(fight.faction) + " " + GetShipName(fight.shipType);
  fight.alertText =
      "\"Alert! All hands to battle-stations. Hostile spaceship ahead and closing in. Ready to engage...\"";
  CallScreen(Screens().PlayEncounterSound);
  CallRule(Rules().RunShipFight, fight);
}

std::int32_t GetRadarContactLimit() {
  // Either the perk or targeting model 4 is enough for all slots, and both are asked before the
  // lesser perk.
  if (HasPerk(pkAdvancedTracking) || PlayerShip[TShipRecord::TargetingModel] == 4) return kRadarContactCount;
  if (HasPerk(pkTracking)) return 6;
  return 4;
}

namespace {

// Draws 0 to 10 hit, which is 11 in 100.
bool SubKindRoll() { return Random(100) <= 10; }

// Fills empty contact slot c with a new ship of system s; leaves it empty when
// no ship type fits or the sensors show no more ships.
void PlaceNewContact(int c, std::int32_t s) {
  auto& contact = RadarContacts[c];
  const std::int32_t owner = StarSystems[s][TStarSystemRecord::Owner];
  const std::int32_t kind = GetSystemKind(s);
  const bool invasion = InvasionRuns(s);
  const std::int32_t player = PlayerFaction();

  // Marked active before the ship is known, so the count below includes this slot. The exits that
  // find no ship or no room must set it back to 0.
  contact[TRadarContact::Active] = 1;
  contact[TRadarContact::DaysLeft] = 4 + Random(3);
  contact[TRadarContact::MissionTarget] = 0;
  contact[TRadarContact::TextVariant] = 0;
  contact[TRadarContact::TextVariant + 1] = 0;
  contact[TRadarContact::Faction] = PickHostileFaction(kind, owner);
  const std::int32_t faction = contact[TRadarContact::Faction];
  // Drawn once for the contact and not per try: in 30 percent of cases all tries below refuse
  // warships.
  const bool freighterWanted = Random(100) < 30;

  std::int32_t type = 0;
  for (int draw = 0; draw < 101 && type == 0; ++draw) {
    const std::int32_t t = PickShipType(kind, s, PlayerShipClass(), faction, 0);
    const std::int32_t role = GetShipProperty(t, spRole);
    // Ships of role 2 fly for the system's owner, or for others only during an invasion, and never
    // for pirates.
    const bool rejected = t == 0 || (freighterWanted && role == 1) || (role == 2 && faction != owner && !invasion) ||
                          (role == 2 && faction == faPirates);
    if (!rejected) type = t;
  }
  if (type <= 0) {
    contact[TRadarContact::Active] = 0;
    return;
  }
  int shown = 0;
  for (int k = 1; k <= kRadarContactCount; ++k)
    if (RadarContacts[k][TRadarContact::Active] > 0) ++shown;
  // The new contact is already in the count, hence "above" and not "at": with a limit of 4 and 4
  // others shown, the count is 5 and this one is dropped.
  if (shown > GetRadarContactLimit()) {
    contact[TRadarContact::Active] = 0;
    return;
  }

  contact[TRadarContact::ShipType] = type;
  const bool warship = GetShipProperty(type, spRole) == 1;
  contact[TRadarContact::ContactKind] = warship ? (faction == faPirates ? ckPirate : ckMilitary) : ckTrader;
  contact[TRadarContact::Level] = Random(3);
  contact[TRadarContact::SubKind] = 1;

  // Every sub-kind roll is drawn in its turn; a later hit overrides an earlier one.
  const bool notable = GetShipClass(type) > 1 && GetShipProperty(type, spFixedUnit) == 0;
  // Only the two sides of the invasion qualify, the owner and the attacker, and never the player's
  // own faction.
  const bool warParty = invasion && faction != player &&
                        (faction == owner || faction == StarSystems[s][TStarSystemRecord::InvasionAttacker]);
  switch (contact[TRadarContact::ContactKind]) {
    case ckTrader:
      if (SubKindRoll() && notable) contact[TRadarContact::SubKind] = 2;
      if (SubKindRoll()) contact[TRadarContact::SubKind] = 3;
      // The treasure ship replaces the drawn type and faction. The roll stands left of the test so
      // that it is drawn in other systems too.
      if (SubKindRoll() && s == Player[TPlayerRecord::TreasureFleetSystem]) {
        contact[TRadarContact::SubKind] = 4;
        contact[TRadarContact::ShipType] = 23;
        contact[TRadarContact::Faction] = faFederation;
      }
      if (SubKindRoll() && warParty) contact[TRadarContact::SubKind] = 5;
      break;
    case ckMilitary:
      if (SubKindRoll() && invasion && notable) contact[TRadarContact::SubKind] = 2;
      if (SubKindRoll() && warParty) contact[TRadarContact::SubKind] = 3;
      break;
    default:
      if (SubKindRoll() && notable) contact[TRadarContact::SubKind] = 2;
      break;
  }
  // A trader or warship of sub-kind 3 may turn into type 29. Its kind becomes military, which the
  // mission test below then sees.
  if (contact[TRadarContact::SubKind] == 3 && SubKindRoll()) {
    contact[TRadarContact::ShipType] = 29;
    contact[TRadarContact::ContactKind] = ckMilitary;
  }

  const std::int32_t missionType = CurrentMission[TMissionRecord::MissionType];
  const bool missionHere = CurrentMission[TMissionRecord::Active] > 0 &&
                           CurrentMission[TMissionRecord::TargetSystem] == s &&
                           ((missionType == mtBounty && contact[TRadarContact::ContactKind] == ckPirate) ||
                            (missionType == mtAbduction && contact[TRadarContact::ContactKind] == ckMilitary));
  if (missionHere) {
    const std::int32_t hints = std::min(CurrentMission[TMissionRecord::NavSystem1], 10);
    // With pkIntelligence and a NavSystem1 of 4 the chance is 45 + 4 = 49 percent; at most 10
    // points can be added.
    const std::int32_t chance = (HasPerk(pkIntelligence) ? 45 : 15) + hints;
    if (Random(100) < chance) {
      // The mission's target takes over the slot: faction and type come from the mission and
      // replace what was drawn, while level and days left stay.
      contact[TRadarContact::Faction] = CurrentMission[TMissionRecord::FactionOrUnits];
      contact[TRadarContact::ShipType] = CurrentMission[TMissionRecord::Objective];
      contact[TRadarContact::MissionTarget] = 1;
      contact[TRadarContact::SubKind] = 2;
    }
  }

  const bool treasureShip = contact[TRadarContact::ContactKind] == ckTrader && contact[TRadarContact::SubKind] == 4;
  // The flag keeps a second treasure ship from being announced until RemoveRadarContact clears it.
  if (treasureShip && Player[TPlayerRecord::TreasureFleetAnnounced] == 0 && HasPerk(pkHacker) &&
      NavigationScreenShown()) {
    Player[TPlayerRecord::TreasureFleetAnnounced] = 1;
    // Replaces the usual 4 to 6 days, leaving more time for the hunt.
    contact[TRadarContact::DaysLeft] = 12;
    CallScreen(Screens().ShowMessage3, std::string("Treasure fleet"),
               "During a routine check of the government computers you find out (\"Hacking ability\") that a "
               "treasure fleet ship must be in the " +
                   SystemTexts[s][1] + " system! Use your radar to track it down.");
  }
}

}  // namespace

namespace {

// Only the active and hailed marks are cleared; the other fields stay until a new contact
// overwrites them. Losing the treasure ship allows the next one to be announced.
void RemoveRadarContact(TDataRow& contact) {
  contact[TRadarContact::Active] = 0;
  contact[TRadarContact::Hailed] = 0;
  if (contact[TRadarContact::ContactKind] == ckTrader && contact[TRadarContact::SubKind] == 4)
    Player[TPlayerRecord::TreasureFleetAnnounced] = 0;
}

}  // namespace

void ClearRadarContacts() {
  // Empty slots are skipped because they may still hold the kind of an earlier treasure ship,
  // which would clear the announcement again.
  for (int c = 1; c <= kRadarContactCount; ++c)
    if (RadarContacts[c][TRadarContact::Active] > 0) RemoveRadarContact(RadarContacts[c]);
}

// Ageing and refilling are separate passes: a slot freed today can be filled today, and a new
// contact does not lose a day at once. A slot for which no ship was found stays empty and is tried
// again on the next call.
void AgeAndRefillRadarContacts() {
  for (int c = 1; c <= kRadarContactCount; ++c) {
    auto& contact = RadarContacts[c];
    if (contact[TRadarContact::Active] <= 0) continue;
    AddSaturated(contact[TRadarContact::DaysLeft], -1);
    if (contact[TRadarContact::DaysLeft] <= 0) RemoveRadarContact(contact);
  }
  const std::int32_t s = PlayerShip[TShipRecord::System];
  // Outside a known system contacts still age and expire, but none are added.
  if (!IsSystem(s)) return;
  for (int c = 1; c <= kRadarContactCount; ++c)
    if (RadarContacts[c][TRadarContact::Active] <= 0) PlaceNewContact(c, s);
}
