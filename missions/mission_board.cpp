#include "missions/mission_board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "missions/mission_briefings.h"
#include "navigation/encounters.h"
#include "navigation/war.h"
#include "state/fixed_list.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/saturate.h"
#include "state/ship_types.h"

namespace {

using namespace TMissionRecord;

constexpr int kAttempts = 100;
constexpr int kSupplyFallbackAttempt = 11;
constexpr int kLocationDraws = 1000;
constexpr int kStrikeLocationDraws = 100;
constexpr int kHostileRedraws = 100;
constexpr int kTargetDraws = 1000;

// ---- Type tables: each row covers the draws up to `last` (inclusive). A row
// with `coalitionType` gives that type to members of faction 3 instead.

struct TypeRange {
  int last;
  int type;
  int coalitionType = 0;
};

constexpr TypeRange kTableClass1[] = {{30, mtSearchAndDestroy}, {60, mtPatrol}, {99, mtTransport}};

constexpr TypeRange kTableClass2To4[] = {{30, mtSearchAndDestroy}, {60, mtBounty},
                                         {70, mtSupply},           {90, mtSpecialForces},
                                         {100, mtReportForDuty},   {105, mtReportForDuty, mtAnalysis}};

constexpr TypeRange kTableClass5[] = {{30, mtSearchAndDestroy},
                                      {70, mtBounty},
                                      {90, mtSpecialForces},
                                      {100, mtReportForDuty},
                                      {105, mtBlitzkrieg, mtAnalysis},
                                      {120, mtBlitzkrieg},
                                      {140, mtFlanking},
                                      {160, mtSuppression},
                                      {179, mtSiege}};

constexpr TypeRange kWarTableClass2To4[] = {
    {15, mtStrike}, {30, mtEscort},     {45, mtCombatPatrol},   {60, mtRecon},       {70, mtCombatTransport},
    {85, mtStrike}, {90, mtInfiltrate}, {100, mtMarineLanding}, {110, mtEvacuation}, {119, mtAbduction}};

constexpr TypeRange kWarTableClass5[] = {
    {15, mtStrike},      {30, mtEscort},     {45, mtCombatPatrol},   {60, mtRecon},       {70, mtCombatTransport},
    {85, mtStrike},      {90, mtInfiltrate}, {100, mtMarineLanding}, {110, mtEvacuation}, {120, mtAbduction},
    {150, mtBombingRun}, {180, mtBattle},    {209, mtRaiding}};

template <std::size_t N>
int DrawFromTable(const TypeRange (&table)[N], int playerFaction) {
  const int r = Random(table[N - 1].last + 1);
  for (const TypeRange& row : table) {
    if (r > row.last) continue;
    return row.coalitionType != 0 && playerFaction == faCoalition ? row.coalitionType : row.type;
  }
  return 0;
}

// ---- Reading the galaxy; numbers from a loaded file are checked before use.

int SystemField(int x, int field) { return IsSystem(x) ? StarSystems[x][field] : 0; }

int LocationField(int x, int slot, int field) {
  return IsSystem(x) && slot >= 1 && slot <= kSlotCount ? Locations[x][slot][field] : 0;
}

int Owner(int x) { return SystemField(x, TStarSystemRecord::Owner); }
bool UnderInvasion(int x) { return SystemField(x, TStarSystemRecord::InvasionActive) > 0; }
int Attacker(int x) { return SystemField(x, TStarSystemRecord::InvasionAttacker); }
bool Exists(int x) { return SystemField(x, TStarSystemRecord::Exists) > 0; }

int PlayerFaction() { return Player[TPlayerRecord::Faction]; }
int CurrentSystem() { return PlayerShip[TShipRecord::System]; }
int PlayerSizeClass() { return std::clamp(GetShipClass(PlayerShip[TShipRecord::ShipType]), 1, 5); }

int FactionField(int faction, int field) {
  return faction >= 0 && faction < static_cast<int>(FactionRelations.size()) ? FactionRelations[faction][field] : 0;
}
// Days the player's faction has been at war with g.
int WarDays(int g) {
  return g >= 0 && g < kFactionCount ? FactionField(PlayerFaction(), TFactionRecord::RelationDays(g)) : 0;
}
bool PlayerAtWarWith(int g) {
  return g >= 0 && g < kFactionCount && FactionField(PlayerFaction(), TFactionRecord::AtWarWith(g)) > 0;
}

int HomeSystem(int faction) {
  constexpr int kHome[5] = {0, 1, 12, 16, 13};
  return faction >= 1 && faction <= 4 ? kHome[faction] : 0;
}

// The other side of a board's system: the invader when the player's faction
// owns it, else its owner.
int EnemySide(int s) { return Owner(s) == PlayerFaction() ? Attacker(s) : Owner(s); }

// ---- Location draws.

enum LocationTest : unsigned { kVisible = 1, kPlanet = 2, kMarket = 4, kNoStorage = 8 };

bool PassesTests(int x, int slot, unsigned tests) {
  if (slot < 1) return false;
  const TDataRow& l = Locations[x][slot];
  if ((tests & kVisible) && l[TLocationRecord::Visible] <= 0) return false;
  if ((tests & kPlanet) && l[TLocationRecord::Kind] <= 0) return false;
  if ((tests & kMarket) && (l[TLocationRecord::Kind] < 1 || l[TLocationRecord::StorageSite] == 1)) return false;
  if ((tests & kNoStorage) && l[TLocationRecord::StorageSite] > 0) return false;
  return true;
}

// A slot of system x drawn as Random(10) (slot 10 never comes up) until one
// passes the tests and is not among the rejected; 0 when none passed within
// the draws allowed. Row 0 holds no location, so a draw there (a Supply
// target of 0) makes all its draws and finds none; a number outside the
// table from a loaded file finds none without drawing.
int DrawLocation(int x, unsigned tests, std::span<const int> rejected = {}, int draws = kLocationDraws) {
  if (x < 0 || x >= static_cast<int>(Locations.size())) return 0;
  for (int n = 0; n < draws; ++n) {
    const int slot = Random(10);
    if (!PassesTests(x, slot, tests)) continue;
    if (std::find(rejected.begin(), rejected.end(), slot) != rejected.end()) continue;
    return slot;
  }
  return 0;
}

// ---- The board being filled.

struct Board {
  int s;     // the board's system
  int slot;  // the slot being filled
  int C;     // size class of the player's ship
  int pf;    // the player's faction
  int here;  // the player's current system
  TDataRow& offer;
};

Board BoardFor(int s, int slot) {
  return Board{s, slot, PlayerSizeClass(), PlayerFaction(), CurrentSystem(), MissionOffers[s][slot]};
}

// The active offers of the board other than the slot being filled.
template <class F>
void ForOtherOffers(const Board& b, int type, F f) {
  for (int k = 1; k <= kOfferCount; ++k) {
    const TDataRow& o = MissionOffers[b.s][k];
    if (k != b.slot && o[Active] == 1 && o[MissionType] == type) f(o);
  }
}

int CountOtherOffers(const Board& b, int type) {
  int count = 0;
  ForOtherOffers(b, type, [&](const TDataRow&) { ++count; });
  return count;
}

// One value from each of the board's other offers: at most its kOfferCount
// slots (five while a slot 1..6 is filled).
using OtherOfferValues = FixedList<int, kOfferCount>;

OtherOfferValues OtherOffersField(const Board& b, int type, int field) {
  OtherOfferValues values;
  ForOtherOffers(b, type, [&](const TDataRow& o) { values.push_back(o[field]); });
  return values;
}

bool OtherOfferHas(const Board& b, int type, int field, int value) {
  bool found = false;
  ForOtherOffers(b, type, [&](const TDataRow& o) { found = found || o[field] == value; });
  return found;
}

// ---- Shared steps of the builds.

void SetTarget(TDataRow& o, int system, int location) {
  o[TargetSystem] = system;
  o[TargetLocation] = location;
}

void SetNavPoint(TDataRow& o, int n, int system, int location) {
  o[NavSystem1 + 2 * (n - 1)] = system;
  o[NavLocation1 + 2 * (n - 1)] = location;
}

// The faction of the board's hostile, never the player's nor the system owner's
// while the redraws last.
int HostileFaction(const Board& b) {
  const int kind = GetSystemKind(b.s);
  const int owner = Owner(b.s);
  int f = PickHostileFaction(kind, owner);
  for (int n = 0; n < kHostileRedraws && (f == b.pf || f == owner); ++n) f = PickHostileFaction(kind, owner);
  return f;
}

// A warship meeting the condition, drawn again while the redraws last; the
// last draw stands. 0 when no type was found.
template <class Condition>
int HostileShip(const Board& b, int targetSystem, int faction, bool forceBigger, Condition condition) {
  const int kind = GetSystemKind(targetSystem);
  const auto fits = [&](int type) { return GetShipProperty(type, spRole) == 1 && condition(type); };
  int type = PickShipType(kind, b.s, b.C, faction, forceBigger ? 1 : 0);
  for (int n = 0; n < kHostileRedraws && !fits(type); ++n)
    type = PickShipType(kind, b.s, b.C, faction, forceBigger ? 1 : 0);
  return type;
}

int Price(int shipType) { return GetShipProperty(shipType, spPrice); }

// Three nav points in s, each on a visible location not used by the others.
bool SetNavPointsIn(const Board& b) {
  constexpr int kNavPoints = 3;
  FixedList<int, kNavPoints> used;
  for (int n = 1; n <= kNavPoints; ++n) {
    const int location = DrawLocation(b.s, kVisible, used);
    if (location == 0) return false;
    used.push_back(location);
    SetNavPoint(b.offer, n, b.s, location);
  }
  SetTarget(b.offer, b.s, used[0]);
  b.offer[Objective] = 1;
  return true;
}

// The first visible wormhole of s into a system owned by w that does not lead
// to the player's current system (else the last such one); with none, a
// border system between the owner of s and w.
int WormholeScan(const Board& b, int w) {
  int candidate = 0;
  bool found = false;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (LocationField(b.s, slot, TLocationRecord::Visible) <= 0) continue;
    if (LocationField(b.s, slot, TLocationRecord::Kind) != lkWormhole) continue;
    const int target = LocationField(b.s, slot, TLocationRecord::WormholeTargetSystem);
    if (!IsSystem(target) || Owner(target) != w) continue;
    found = true;
    candidate = target;
    if (target != b.here) break;
  }
  return found ? candidate : PickBorderSystem(Owner(b.s), w);
}

// Units of a delivery by the good's base price, before the size-class cuts.
int BulkUnits(int good) {
  const int p = good >= 1 && good <= kGoodCount ? GoodBasePrices[good] : 0;
  if (p <= 300) return 3000;
  if (p <= 10000) return 2000;
  return 0;
}

int SizeClassCut(int units, int C) {
  if (C <= 2) return units / 5;
  if (C == 3) return units / 2;
  return units;
}

// Target systems of the slot-2 builds: every system once (Flanking,
// Suppression), or the wormhole destinations of some systems, each system
// giving at most one per slot, in at most two passes over the systems (Siege;
// Raiding makes two over its own system).
using SystemCandidates = FixedList<int, kSystemCount>;
using WormholeCandidates = FixedList<int, std::size_t{2} * kSystemCount * kSlotCount>;

// Slot 2 of a system drawn from the candidates, against its owner.
bool TargetSlot2Of(const Board& b, std::span<const int> candidates, int rewardWeight) {
  if (candidates.empty()) return false;
  const int x = candidates[Random(static_cast<int>(candidates.size()))];
  SetTarget(b.offer, x, 2);
  SetNavPoint(b.offer, 1, x, 2);
  b.offer[Objective] = 1;
  b.offer[FactionOrUnits] = Owner(x);
  b.offer[Reward] = RollMissionReward(rewardWeight);
  return true;
}

// The destinations of the visible wormholes of k that exist and are owned by w.
void AddWormholeTargets(WormholeCandidates& out, int k, int w) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (LocationField(k, slot, TLocationRecord::Visible) <= 0) continue;
    if (LocationField(k, slot, TLocationRecord::Kind) != lkWormhole) continue;
    const int target = LocationField(k, slot, TLocationRecord::WormholeTargetSystem);
    if (Exists(target) && Owner(target) == w) out.push_back(target);
  }
}

// ---- The builds, one per type that a board draws.

bool BuildSearchAndDestroy(const Board& b) {
  TDataRow& o = b.offer;
  const int location = DrawLocation(b.s, kVisible, OtherOffersField(b, mtSearchAndDestroy, TargetLocation));
  if (location == 0) return false;
  SetTarget(o, b.s, location);
  const bool forceBigger = Random(100) <= 30;
  o[FactionOrUnits] = HostileFaction(b);
  const int ship =
      HostileShip(b, b.s, o[FactionOrUnits], forceBigger, [&](int type) { return GetShipClass(type) + 1 >= b.C; });
  if (ship == 0) return false;
  o[Objective] = ship;
  const int shipClass = GetShipClass(ship);
  o[Reward] = RollMissionReward(shipClass) / 3;
  if (b.C < shipClass) {
    o[MissionType] = mtAmbush;
    AddSaturated(o[Reward], Random(o[Reward] / 2));
  }
  return true;
}

bool BuildPatrol(const Board& b, int rewardWeight, int rewardDivisor) {
  if (!SetNavPointsIn(b)) return false;
  b.offer[Reward] = RollMissionReward(rewardWeight) / rewardDivisor;
  return true;
}

bool BuildTransport(const Board& b) {
  TDataRow& o = b.offer;
  const int location = DrawLocation(b.s, kMarket, OtherOffersField(b, mtTransport, TargetLocation));
  if (location == 0) return false;
  SetTarget(o, b.s, location);
  o[Objective] = Random(12) + 1;
  const int p = GoodBasePrices[o[Objective]];
  int units = p <= 100 ? 500 : p <= 300 ? 300 : p <= 10000 ? 200 : 0;
  units -= units / 3;
  if (units <= 0) return false;
  o[FactionOrUnits] = units;
  o[Reward] = RollMissionReward(2);
  return true;
}

bool BuildBounty(const Board& b) {
  TDataRow& o = b.offer;
  int x = 0;
  for (int n = 0; n < kTargetDraws; ++n) {
    x = PickSystemOfFaction(Random(4) + 1);
    if (OtherOfferHas(b, mtBounty, TargetSystem, x)) x = 0;
    if (x != 0 && x != b.here) break;
  }
  if (!IsSystem(x) || x == b.here) return false;
  const int location = DrawLocation(x, kVisible);
  if (location == 0) return false;
  SetTarget(o, x, location);
  o[NavSystem1] = 0;  // hints about the target's whereabouts
  o[Objective] = 1;
  o[FactionOrUnits] = faPirates;
  const int ship = HostileShip(b, x, faPirates, false, [&](int type) { return GetShipClass(type) >= b.C; });
  if (ship == 0) return false;
  o[Objective] = ship;
  o[Reward] = SaturatingAdd(Price(ship) / 4, RollMissionReward(2));
  ChooseBountyTargetName(0, b.s, b.slot);
  return true;
}

bool BuildSupply(const Board& b) {
  TDataRow& o = b.offer;
  int x = 0;
  for (int n = 0; n < kTargetDraws; ++n) {
    x = PickSystemOfFaction(Owner(b.s));
    if (OtherOfferHas(b, mtSupply, TargetSystem, x)) x = 0;
    if (x != b.here) break;
  }
  if (x == b.here) return false;
  const int location = DrawLocation(x, kMarket);
  if (location == 0) return false;
  SetTarget(o, x, location);
  o[Objective] = Random(12) + 1;
  const int units = SizeClassCut(BulkUnits(o[Objective]), b.C);
  if (units <= 0) return false;
  o[FactionOrUnits] = units;
  o[Reward] = RollMissionReward(3);
  return true;
}

bool BuildSpecialForces(const Board& b) {
  TDataRow& o = b.offer;
  int e = 0;
  int x = 0;
  bool found = false;
  for (int n = 1; n <= kAttempts; ++n) {
    for (int g = 1; g <= 4; ++g)
      if (WarDays(g) > 0 && g != b.pf) e = g;
    const int r = e == 0 ? 0 : Random(100);
    if (r < 25) e = Random(5) + 1;
    if (e == b.pf) e -= 1;
    if (e == 0) e = 1;
    if (e == b.pf) e = 2;
    x = PickBorderSystem(Owner(b.s), e);
    if (OtherOfferHas(b, mtSpecialForces, NavSystem1, x)) x = 0;
    if (x != b.here && Owner(x) != b.pf) {
      found = n < kAttempts;
      break;
    }
  }
  if (!found || !IsSystem(x)) return false;
  const int location = DrawLocation(x, kVisible);
  if (location == 0) return false;
  SetNavPoint(o, 1, x, location);
  SetTarget(o, x, location);
  o[Objective] = 1;
  const int r2 = RollMissionReward(2);
  o[Reward] = r2 - r2 / 4;
  return true;
}

// Whether a system could pass the Report-for-duty test at all: reached by a
// visible wormhole of a system of the board's owner (as the border systems
// are), not of security level 6, under invasion with the player's faction in
// the fight, owned by a faction the player's faction is at war with, not
// where the ship is and not taken by another such offer. When none can, the
// thousand target draws could only end in a dropped offer and are not made.
bool ReportForDutyPossible(const Board& b) {
  const int a = Owner(b.s);
  for (int k = 1; k <= kSystemCount; ++k) {
    if (Owner(k) != a) continue;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (LocationField(k, slot, TLocationRecord::Visible) <= 0) continue;
      if (LocationField(k, slot, TLocationRecord::Kind) != lkWormhole) continue;
      const int x = LocationField(k, slot, TLocationRecord::WormholeTargetSystem);
      if (!IsSystem(x) || SystemField(x, TStarSystemRecord::SecurityLevel) == 6) continue;
      if (x == b.here || !UnderInvasion(x) || (Attacker(x) != b.pf && Owner(x) != b.pf)) continue;
      if (Owner(x) <= 0 || WarDays(Owner(x)) <= 0 || OtherOfferHas(b, mtReportForDuty, TargetSystem, x)) continue;
      return true;
    }
  }
  return false;
}

bool BuildReportForDuty(const Board& b) {
  TDataRow& o = b.offer;
  if (!ReportForDutyPossible(b)) return false;
  int e = 0;
  int x = 0;
  bool accepted = false;
  for (int n = 0; n < kTargetDraws && !accepted; ++n) {
    for (int g = 1; g <= 4; ++g)
      if (WarDays(g) > 0 && g != b.pf) e = g;
    if (Random(100) < 25) e = Random(5) + 1;
    x = PickBorderSystem(Owner(b.s), e);
    if (x < 0 || x > kSystemCount) x = 0;
    if (OtherOfferHas(b, mtReportForDuty, TargetSystem, x)) x = 0;
    accepted = x > 0 && e > 0 && WarDays(e) > 0 && x != b.here && UnderInvasion(x) &&
               (Attacker(x) == b.pf || Owner(x) == b.pf);
  }
  if (!accepted) return false;
  const int location = DrawLocation(x, kVisible);
  if (location == 0) return false;
  SetNavPoint(o, 1, x, location);
  SetTarget(o, x, location);
  o[CampaignSystem] = x;
  o[Objective] = 1;
  o[Reward] = RollMissionReward(1);
  return true;
}

bool BuildStrike(const Board& b) {
  TDataRow& o = b.offer;
  if (CountOtherOffers(b, mtStrike) > 0) return false;
  const int location = DrawLocation(b.s, kVisible, {}, kStrikeLocationDraws);
  if (location == 0) return false;
  SetTarget(o, b.s, location);
  o[Objective] = 1;
  o[FactionOrUnits] = HostileFaction(b);
  if (UnderInvasion(b.s)) o[FactionOrUnits] = EnemySide(b.s);
  const int ship = HostileShip(b, b.s, o[FactionOrUnits], false, [&](int type) { return GetShipClass(type) >= b.C; });
  // No ship type for the hostile: an offer against type 0 would pay nothing
  // and start a fight against no ship, so it is dropped.
  if (ship == 0) return false;
  o[Objective] = ship;
  o[Reward] = Price(ship) / 4;
  if (b.C < GetShipClass(ship)) o[MissionType] = mtAssault;
  return true;
}

bool BuildCombatTransport(const Board& b) {
  TDataRow& o = b.offer;
  constexpr int kGoods[8] = {1, 2, 3, 5, 6, 12, 18, 18};
  const int location = DrawLocation(b.s, kMarket, OtherOffersField(b, mtCombatTransport, TargetLocation));
  if (location == 0) return false;
  SetTarget(o, b.s, location);
  o[Objective] = kGoods[Random(8)];
  int units = BulkUnits(o[Objective]);
  if (o[Objective] == 18) units /= 5;
  units = SizeClassCut(units, b.C) / 3;
  if (units <= 0) return false;
  o[FactionOrUnits] = units;
  o[Reward] = RollMissionReward(3) / 3;
  return true;
}

bool BuildInfiltrate(const Board& b) {
  TDataRow& o = b.offer;
  int x = WormholeScan(b, EnemySide(b.s));
  if (OtherOfferHas(b, mtInfiltrate, NavSystem1, x)) x = 0;
  if (!IsSystem(x)) return false;
  SetNavPoint(o, 1, x, 1);
  SetTarget(o, x, 1);
  o[Objective] = 1;
  o[Reward] = RollMissionReward(3);
  return true;
}

bool BuildMarineLanding(const Board& b) {
  TDataRow& o = b.offer;
  if (Attacker(b.s) != b.pf) return false;
  int y = WormholeScan(b, b.pf);
  if (OtherOfferHas(b, mtMarineLanding, NavSystem1, y)) y = 0;
  if (!IsSystem(y)) return false;
  const int pickUp = DrawLocation(y, kVisible | kPlanet);
  const int landing = DrawLocation(b.here, kVisible | kPlanet);
  if (pickUp == 0 || landing == 0) return false;
  SetNavPoint(o, 1, y, pickUp);
  SetNavPoint(o, 2, b.here, landing);
  SetTarget(o, y, pickUp);
  o[Objective] = 1;
  o[Reward] = RollMissionReward(2);
  return true;
}

bool BuildEvacuation(const Board& b) {
  TDataRow& o = b.offer;
  if (Owner(b.s) != b.pf) return false;
  const int pickUp = DrawLocation(b.here, kVisible | kPlanet | kNoStorage);
  const int y = WormholeScan(b, b.pf);
  if (!IsSystem(y)) return false;
  const int refuge = DrawLocation(y, kVisible | kPlanet);
  if (pickUp == 0 || refuge == 0) return false;
  SetNavPoint(o, 1, b.here, pickUp);
  SetNavPoint(o, 2, y, refuge);
  SetTarget(o, b.here, pickUp);
  o[Objective] = 1;
  o[Reward] = RollMissionReward(2);
  return true;
}

bool BuildAbduction(const Board& b) {
  TDataRow& o = b.offer;
  int y = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (LocationField(b.s, slot, TLocationRecord::Visible) <= 0) continue;
    if (LocationField(b.s, slot, TLocationRecord::Kind) != lkWormhole) continue;
    if (Random(100) < 60) y = LocationField(b.s, slot, TLocationRecord::WormholeTargetSystem);
  }
  if (y == 0) y = b.here;
  const int location = DrawLocation(y, kVisible | kPlanet);
  if (location == 0) return false;
  SetTarget(o, y, location);
  o[Objective] = 1;
  o[FactionOrUnits] = UnderInvasion(b.s) ? EnemySide(b.s) : faPirates;
  const int ship = HostileShip(b, y, o[FactionOrUnits], false, [&](int type) {
    return GetShipClass(type) >= b.C && GetShipProperty(type, spFixedUnit) == 0;
  });
  // No ship type for the wanted captain: dropped, as a Strike is.
  if (ship == 0) return false;
  o[Objective] = ship;
  o[Reward] = Price(ship) / (Random(3) + 10);
  o[NavLocation1] = Random(10) + 1;  // the wanted captain's nickname
  return true;
}

bool BuildAnalysis(const Board& b) {
  b.offer[Objective] = 50;
  b.offer[Reward] = RollMissionReward(4);
  return true;
}

bool BuildBlitzkrieg(const Board& b) {
  TDataRow& o = b.offer;
  int home = 0;
  for (int g = 1; g <= 4; ++g)
    if (PlayerAtWarWith(g)) home = HomeSystem(g);
  if (home == 0) return false;
  SetTarget(o, home, 2);
  SetNavPoint(o, 1, home, 2);
  o[Objective] = 1;
  o[FactionOrUnits] = Owner(home);
  o[Reward] = SaturatingAdd(0, 3LL * RollMissionReward(4));
  return true;
}

bool BuildFlanking(const Board& b) {
  SystemCandidates candidates;
  for (int x = 1; x <= kSystemCount; ++x) {
    const int g = Owner(x);
    if (Exists(x) && !UnderInvasion(x) && g >= 1 && g <= 4 && PlayerAtWarWith(g) && g != b.pf && g == Owner(b.s))
      candidates.push_back(x);
  }
  return TargetSlot2Of(b, candidates, 5);
}

bool BuildSuppression(const Board& b) {
  SystemCandidates candidates;
  if (b.pf >= 1 && b.pf <= 4) {
    for (int x = 1; x <= kSystemCount; ++x)
      if (Exists(x) && !UnderInvasion(x) && Owner(x) == b.pf && x != HomeSystem(b.pf)) candidates.push_back(x);
  }
  return TargetSlot2Of(b, candidates, 4);
}

bool BuildBombingRun(const Board& b) {
  TDataRow& o = b.offer;
  const int location = DrawLocation(b.s, kVisible | kPlanet | kNoStorage);
  if (location == 0) return false;
  SetTarget(o, b.s, location);
  o[Objective] = 1;
  if (Owner(b.s) == b.pf) return false;
  o[FactionOrUnits] = Owner(b.s);
  o[Reward] = RollMissionReward(4);
  return true;
}

bool BuildBattle(const Board& b) {
  TDataRow& o = b.offer;
  const int location = DrawLocation(b.s, kVisible);
  if (location == 0) return false;
  SetTarget(o, b.s, location);
  o[Objective] = 1;
  o[FactionOrUnits] = HostileFaction(b);
  if (UnderInvasion(b.s)) o[FactionOrUnits] = EnemySide(b.s);
  o[Reward] = RollMissionReward(4);
  return true;
}

bool BuildSiege(const Board& b) {
  WormholeCandidates candidates;
  for (int k = 1; k <= kSystemCount; ++k)
    if (UnderInvasion(k) && Attacker(k) == b.pf) AddWormholeTargets(candidates, k, Owner(k));
  for (int k = 1; k <= kSystemCount; ++k)
    if (UnderInvasion(k) && Owner(k) == b.pf) AddWormholeTargets(candidates, k, Attacker(k));
  return TargetSlot2Of(b, candidates, 4);
}

bool BuildRaiding(const Board& b) {
  WormholeCandidates candidates;
  if (Attacker(b.s) == b.pf) AddWormholeTargets(candidates, b.s, Owner(b.s));
  if (Owner(b.s) == b.pf) AddWormholeTargets(candidates, b.s, Attacker(b.s));
  return TargetSlot2Of(b, candidates, 4);
}

bool Build(int type, const Board& b) {
  switch (type) {
    case mtSearchAndDestroy: return BuildSearchAndDestroy(b);
    case mtPatrol: return BuildPatrol(b, 1, 2);
    case mtTransport: return BuildTransport(b);
    case mtBounty: return BuildBounty(b);
    case mtSupply: return BuildSupply(b);
    case mtSpecialForces: return BuildSpecialForces(b);
    case mtReportForDuty: return BuildReportForDuty(b);
    case mtStrike: return BuildStrike(b);
    case mtCombatPatrol: return BuildPatrol(b, 1, 3);
    case mtCombatTransport: return BuildCombatTransport(b);
    case mtInfiltrate: return BuildInfiltrate(b);
    case mtEscort: return BuildPatrol(b, 1, 1);
    case mtRecon: return BuildPatrol(b, 3, 3);
    case mtMarineLanding: return BuildMarineLanding(b);
    case mtEvacuation: return BuildEvacuation(b);
    case mtAbduction: return BuildAbduction(b);
    case mtAnalysis: return BuildAnalysis(b);
    case mtBlitzkrieg: return BuildBlitzkrieg(b);
    case mtFlanking: return BuildFlanking(b);
    case mtSuppression: return BuildSuppression(b);
    case mtBombingRun: return BuildBombingRun(b);
    case mtBattle: return BuildBattle(b);
    case mtSiege: return BuildSiege(b);
    case mtRaiding: return BuildRaiding(b);
    default: return false;  // 0 (over the limit), and the types no board draws
  }
}

void ClearOffer(TDataRow& offer) {
  for (int field = 1; field <= kLastStoredField; ++field) offer[field] = 0;
}

// The slot to fill: the highest empty one; on a full board a random one with
// chance 6 in 30, else none.
int ChooseSlot(int s) {
  for (int slot = kOfferCount; slot >= 1; --slot)
    if (MissionOffers[s][slot][Active] == 0) return slot;
  const int e = Random(30) + 1;
  return e <= kOfferCount ? e : 0;
}

}  // namespace

std::int32_t BoardTypeLimit(std::int32_t type) { return type >= mtAnalysis ? 1 : 2; }

std::int32_t DrawOfferType(std::int32_t system, std::int32_t slot) {
  const Board b = BoardFor(system, slot);
  int t = 0;
  if (b.C == 1) {
    t = DrawFromTable(kTableClass1, b.pf);
    // A small ship's board always carries each of its three types.
    if (CountOtherOffers(b, mtSearchAndDestroy) == 0) t = mtSearchAndDestroy;
    if (CountOtherOffers(b, mtPatrol) == 0) t = mtPatrol;
    if (CountOtherOffers(b, mtTransport) == 0) t = mtTransport;
    return t;
  }
  t = b.C == 5 ? DrawFromTable(kTableClass5, b.pf) : DrawFromTable(kTableClass2To4, b.pf);
  if (UnderInvasion(system)) {
    b.offer[CampaignSystem] = system;
    t = b.C == 5 ? DrawFromTable(kWarTableClass5, b.pf) : DrawFromTable(kWarTableClass2To4, b.pf);
  }
  return t;
}

bool BuildMissionOffer(std::int32_t type, std::int32_t system, std::int32_t slot) {
  const Board b = BoardFor(system, slot);
  b.offer[MissionType] = type;
  const bool built = Build(type, b);
  b.offer[Active] = built ? 1 : 0;
  return built;
}

std::int32_t RefreshMissionBoard(std::int32_t s) {
  const int slot = ChooseSlot(s);
  if (slot == 0) return 0;
  TDataRow& offer = MissionOffers[s][slot];
  const Board board = BoardFor(s, slot);
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    ClearOffer(offer);
    const int t = DrawOfferType(s, slot);
    int stored = attempt >= kSupplyFallbackAttempt ? static_cast<int>(mtSupply) : t;
    if (CountOtherOffers(board, t) >= BoardTypeLimit(t)) stored = 0;
    if (!BuildMissionOffer(stored, s, slot)) continue;
    // A Search & Destroy or Strike turned into an Ambush or Assault is held
    // to the limit of the type it became.
    const int final = offer[MissionType];
    if (final != stored && CountOtherOffers(board, final) >= BoardTypeLimit(final)) {
      offer[Active] = 0;
      continue;
    }
    ChooseMissionBriefing(final, 0, s, slot);
    return slot;
  }
  ClearOffer(offer);
  return 0;
}

void RefreshMissionOffers() {
  for (int s = 1; s <= kSystemCount; ++s) RefreshMissionBoard(s);
}
