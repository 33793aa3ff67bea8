/*
 * These helpers write straight into the global game tables, so each builder's result is visible to
 * the code under test at once and lasts until the state is cleared. A test starts from cleared
 * state, makes systems, adds wormholes, wars or invasions on top, then places the player or an
 * offer. The builders set only the fields they name and leave the rest as they were. The second
 * half judges a finished offer: OfferComplete sorts its type with the small predicates, checks
 * places through VisibleSlot, and reports the first rule that is broken.
 */
#pragma once
// A small world for the mission tests: goods with their new-game prices, the
// player's faction, ship class and position, and hand-made star systems whose
// slots 1..9 are all visible planets with markets.

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/ship_types.h"

namespace mission_test {

// Index 0 of both arrays is filler, so a good's number indexes them directly: good 2 is Medicals
// at 300. Goods 13 to 18 are the ones with a star in their name, the same range OfferComplete
// allows only to combat transports.
inline void SetGoods() {
  constexpr int kPrices[19] = {0,   100, 300, 600, 100,  400, 800, 300,  600, 600,
                               100, 300, 600, 500, 1000, 500, 500, 1000, 1000};
  const char* const kNames[19] = {"",           "Supplies",    "Medicals",   "Weapons",     "Synthetics",
                                  "Robotics",   "Engines",     "Delicacies", "Rare pets",   "Jewelry",
                                  "Super Ore",  "Diamonds",    "Antimatter", "*Rum",        "*Tobacco",
                                  "*Dreamdisc", "*Literature", "*Religious", "*Stolen data"};
  for (int g = 1; g <= 18; ++g) {
    GoodBasePrices[g] = kPrices[g];
    GoodNames[g] = kNames[g];
  }
  const char* const kShort[6] = {"Pirate", "Federation", "Outer Rim", "Coalition", "Syndicate", "Pirate Empire"};
  // The array position is the faction number used throughout these tests, so 1 is the Federation
  // and 2 the Outer Rim; the order must not change.
  for (int f = 0; f <= 5; ++f) FactionTexts[f][2] = kShort[f];
}

// The first warship type of a size class.
inline int WarshipOfClass(int sizeClass) {
  // The scan goes upward, so the lowest matching type number wins and a size class gives the same
  // ship each time.
  for (int t = 1; t <= kShipTypeCount; ++t)
    if (GetShipClass(t) == sizeClass && GetShipProperty(t, spRole) == 1) return t;
  // No type has number 0 in the scan above, so 0 means that no warship of this class exists.
  return 0;
}

// Takes a size class, not a ship type, and puts the ship at location 1. Alive is not set here; a
// test that needs it sets it afterwards.
inline void SetPlayer(int faction, int sizeClass, int system) {
  Player[TPlayerRecord::Faction] = faction;
  PlayerShip[TShipRecord::ShipType] = WarshipOfClass(sizeClass);
  PlayerShip[TShipRecord::System] = system;
  PlayerShip[TShipRecord::Location] = 1;
}

// A system whose slots 1..9 are visible agricultural planets named "Planet s-l".
inline void MakeSystem(int s, int owner, int securityLevel = 3) {
  StarSystems[s][TStarSystemRecord::Exists] = 1;
  StarSystems[s][TStarSystemRecord::Owner] = owner;
  StarSystems[s][TStarSystemRecord::SecurityLevel] = securityLevel;
  SystemTexts[s][1] = "System" + std::to_string(s);
  // Rewrites the kind of slots 1..9, so a wormhole in one of them must be made after this call.
  // Higher slots and the invasion fields are not touched.
  for (int l = 1; l <= 9; ++l) {
    Locations[s][l][TLocationRecord::Visible] = 1;
    Locations[s][l][TLocationRecord::Kind] = lkAgricultural;
    LocationTexts[s][l][1] = "Planet " + std::to_string(s) + "-" + std::to_string(l);
  }
}

// Every place of a system hidden: nothing there can be drawn.
inline void HidePlaces(int s) {
  // Runs to kSlotCount rather than 9, so a wormhole on a slot beyond the planets is hidden too.
  for (int l = 1; l <= kSlotCount; ++l) Locations[s][l][TLocationRecord::Visible] = 0;
}

// One-way: only the slot in system s is written, and the target system must be made separately.
// Slot 9 replaces the planet MakeSystem put there.
inline void MakeWormhole(int s, int slot, int target) {
  Locations[s][slot][TLocationRecord::Visible] = 1;
  Locations[s][slot][TLocationRecord::Kind] = lkWormhole;
  Locations[s][slot][TLocationRecord::WormholeTargetSystem] = target;
  LocationTexts[s][slot][1] = "Wormhole to System" + std::to_string(target);
}

// War and its days are kept once per side, so both rows are written. A test that changes the days
// afterwards has to change both as well to keep them equal.
inline void SetWar(int a, int b) {
  FactionRelations[a][TFactionRecord::AtWarWith(b)] = 1;
  FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
  FactionRelations[a][TFactionRecord::RelationDays(b)] = 30;
  FactionRelations[b][TFactionRecord::RelationDays(a)] = 30;
}

// The owner stays as it was; the attacker is recorded beside it.
inline void StartInvasion(int s, int attacker) {
  StarSystems[s][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[s][TStarSystemRecord::InvasionAttacker] = attacker;
}

// The Federation's board of system 4 looking through a wormhole (slot 9) into
// system 1 of the Outer Rim; the player a Federation destroyer captain in
// system 6.
inline void MakeBorderBoard() {
  MakeSystem(1, 2);
  MakeSystem(4, 1);
  MakeSystem(6, 1);
  // Must follow MakeSystem(4, 1), which would turn slot 9 back into a planet.
  MakeWormhole(4, 9, 1);
  SetPlayer(1, 3, 6);
}

// An offer in slot `slot` of system 1's board whose target, and first nav
// point, is location `location` of system 1; its first briefing text.
inline TDataRow& PlaceOffer(int slot, int type, int reward, int location, int objective = 1, int units = 0) {
  using namespace TMissionRecord;
  // The row is not cleared first, so fields not set below keep their old values. The returned
  // reference lets the caller add more, such as further nav points.
  TDataRow& o = MissionOffers[1][slot];
  o[Active] = 1;
  o[MissionType] = type;
  o[Reward] = reward;
  o[TargetSystem] = 1;
  o[TargetLocation] = location;
  o[NavSystem1] = 1;
  o[NavLocation1] = location;
  o[Objective] = objective;
  o[FactionOrUnits] = units;
  o[BriefingVariant] = 1;
  return o;
}

// Clears on both sides of a test because the tables are global. A derived fixture calls this SetUp
// first and then builds its systems, or the clearing would wipe them.
class MissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    SetGoods();
  }
  void TearDown() override { ClearGameState(); }
};

}  // namespace mission_test

#include "missions/mission_briefings.h"

namespace mission_test {

// For these types Objective holds a hostile ship type and FactionOrUnits a faction.
inline bool IsShipMission(int t) {
  return t == mtSearchAndDestroy || t == mtAmbush || t == mtBounty || t == mtStrike || t == mtAssault ||
         t == mtAbduction;
}
// For these types Objective holds a good and FactionOrUnits an amount.
inline bool IsDeliveryMission(int t) { return t == mtTransport || t == mtSupply || t == mtCombatTransport; }
inline bool IsNavPatrol(int t) { return t == mtPatrol || t == mtCombatPatrol || t == mtEscort || t == mtRecon; }
inline bool IsSlot2Target(int t) {
  return t == mtBlitzkrieg || t == mtFlanking || t == mtSuppression || t == mtSiege || t == mtRaiding;
}

inline bool VisibleSlot(int system, int slot) {
  // The range tests come first so that a bad number never indexes Locations. Slot 10 fails even
  // when visible.
  return system >= 1 && system <= kSystemCount && slot >= 1 && slot <= 9 &&
         Locations[system][slot][TLocationRecord::Visible] > 0;
}

// Every field the build of the offer's type must set, with every number in range.
inline ::testing::AssertionResult OfferComplete(const TDataRow& o, int boardSystem) {
  using namespace TMissionRecord;
  const int t = o[MissionType];
  auto fail = [&](const char* what) {
    return ::testing::AssertionFailure() << "type " << t << " on board " << boardSystem << ": " << what;
  };
  if (o[Active] != 1) return fail("not active");
  if (t < 1 || t > 26) return fail("type out of range");
  if (o[Reward] <= 0) return fail("no reward");
  if (o[BriefingVariant] < 1 || o[BriefingVariant] > MissionBriefingCount(t)) return fail("no briefing drawn");
  if (o[CampaignSystem] < 0 || o[CampaignSystem] > kSystemCount) return fail("campaign system out of range");
  // Analysis has no target, so it leaves before the target checks, which would reject system 0.
  if (t == mtAnalysis) {
    if (o[TargetSystem] != 0 || o[TargetLocation] != 0 || o[Objective] != 50) return fail("analysis fields");
    return ::testing::AssertionSuccess();
  }
  const int ts = o[TargetSystem];
  const int tl = o[TargetLocation];
  if (t == mtInfiltrate) {
    // Infiltration is tied to location 1, and whether that place is visible is not asked.
    if (tl != 1 || o[NavLocation1] != 1 || o[NavSystem1] != ts || ts < 1 || ts > kSystemCount)
      return fail("infiltration target");
  } else if (!VisibleSlot(ts, tl)) {
    return fail("target is no visible location of slots 1..9");
  }
  if (IsShipMission(t)) {
    if (o[Objective] < 1 || o[Objective] > kShipTypeCount || GetShipName(o[Objective]).empty())
      return fail("hostile ship type");
    if (o[FactionOrUnits] < 0 || o[FactionOrUnits] > 5) return fail("hostile faction");
  } else if (IsDeliveryMission(t)) {
    const int good = o[Objective];
    // Good 14 passes for a combat transport but fails for a transport or supply mission.
    if (good < 1 || good > 18 || (t != mtCombatTransport && good > 12)) return fail("good");
    if (o[FactionOrUnits] <= 0) return fail("no units");
  } else if (o[Objective] != 1) {
    return fail("objective not 1");
  }
  // Here NavLocation1 carries a nickname number instead of a place, hence the limit of 10 rather
  // than 9.
  if (t == mtBounty || t == mtAbduction) {
    if (o[NavLocation1] < 1 || o[NavLocation1] > 10) return fail("nickname number");
  }
  if (IsNavPatrol(t)) {
    for (int n = 0; n < 3; ++n) {
      // Relies on system and location fields alternating: n = 2 reads NavSystem1 + 4, which must
      // be NavSystem3.
      if (o[NavSystem1 + 2 * n] != boardSystem || !VisibleSlot(boardSystem, o[NavLocation1 + 2 * n]))
        return fail("nav point");
    }
    if (o[NavLocation1] == o[NavLocation2] || o[NavLocation1] == o[NavLocation3] || o[NavLocation2] == o[NavLocation3])
      return fail("nav points repeat");
  }
  if (t == mtMarineLanding || t == mtEvacuation) {
    if (!VisibleSlot(o[NavSystem1], o[NavLocation1]) || !VisibleSlot(o[NavSystem2], o[NavLocation2]))
      return fail("nav points");
  }
  if (IsNavPatrol(t) || t == mtSpecialForces || t == mtReportForDuty || t == mtMarineLanding || t == mtEvacuation ||
      IsSlot2Target(t)) {
    if (o[NavSystem1] != ts || o[NavLocation1] != tl) return fail("target is not nav point 1");
  }
  if (t == mtReportForDuty && o[CampaignSystem] != ts) return fail("report for duty without its campaign");
  if (IsSlot2Target(t) && tl != 2) return fail("fleet target not slot 2");
  // Compares type numbers, so it covers mtBlitzkrieg and every type numbered above it.
  if (t >= mtBlitzkrieg && (o[FactionOrUnits] < 0 || o[FactionOrUnits] > 5)) return fail("enemy faction");
  return ::testing::AssertionSuccess();
}

}  // namespace mission_test
