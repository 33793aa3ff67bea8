// The shooting of a crew fight: the player's three attacks on the area's
// defenders, the defenders' fire on the player's crew and the ship hospital.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "combat/crew_combat.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

std::array<std::int32_t, 5> FallenCrew{};
std::uint8_t CrewCombatOver = 0;

namespace {

using namespace TShipRecord;

// Every attack and every fire ends after this many shots (or rounds).
constexpr int kMaxShots = 1'001;
// The defenders' groups: crewmen (or pirates), marines, droids.
constexpr int kDefenderCrew = AreaDefenders, kDefenderMarines = AreaDefenders + 1, kDefenderDroids = AreaDefenders + 2;
constexpr std::int32_t kCrewmanWeight = 10, kMarineWeight = 30, kDroidWeight = 50;
constexpr int kCaptureDrawRange = 205;

// A strength as a draw range: Random takes a 32-bit bound.
std::int32_t Bound(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t PlayerCrewCount() {
  std::int64_t sum = 0;
  for (int field = Crewmen; field <= Droids; ++field) sum += PlayerShip[field];
  return sum;
}

std::int64_t DefenderCount() {
  return static_cast<std::int64_t>(EnemyShip[kDefenderCrew]) + EnemyShip[kDefenderMarines] + EnemyShip[kDefenderDroids];
}

bool BothSidesHaveCrew() { return PlayerCrewCount() > 0 && DefenderCount() > 0; }

// Half the fire strength of the area's defenders.
std::int64_t HalfDefenderStrength() {
  return (static_cast<std::int64_t>(EnemyShip[kDefenderCrew]) * kCrewmanWeight +
          static_cast<std::int64_t>(EnemyShip[kDefenderMarines]) * kMarineWeight +
          static_cast<std::int64_t>(EnemyShip[kDefenderDroids]) * kDroidWeight) /
         2;
}

// A strength rolled from half of itself up to just below the whole.
std::int64_t Roll(std::int64_t strength) {
  const std::int32_t half = Bound(strength / 2);
  return static_cast<std::int64_t>(half) + Random(half);
}

// One hit of up to half the strength left on a group of that weight: a hit
// below one member's weight takes all that is left. Returns the strength used.
std::int64_t Hit(std::int32_t& members, std::int32_t weight, std::int64_t strength) {
  std::int64_t c = Random(Bound(strength / 2));
  if (c < weight) c = strength;
  members = static_cast<std::int32_t>(std::max<std::int64_t>((static_cast<std::int64_t>(members) * weight - c) / weight,
                                                             std::numeric_limits<std::int32_t>::min()));
  return c;
}

void ClampDefenders() {
  for (int field = kDefenderCrew; field <= kDefenderDroids; ++field) EnemyShip[field] = std::max(EnemyShip[field], 0);
}

// The rolled strength of the attacking crew: the standard attack sends
// everyone but the droids, the commando and EMP strikes marines and droids;
// every officer up to ten adds a fortieth.
std::int64_t AttackStrength(bool standard) {
  const TDataRow& ship = PlayerShip;
  std::int64_t s =
      standard ? static_cast<std::int64_t>(ship[Crewmen]) * 10 + static_cast<std::int64_t>(ship[Officers]) * 10 +
                     static_cast<std::int64_t>(ship[Pirates]) * 20 + static_cast<std::int64_t>(ship[Marines]) * 30
               : static_cast<std::int64_t>(ship[Marines]) * 30 + static_cast<std::int64_t>(ship[Droids]) * 50;
  s += std::clamp(ship[Officers], 0, 10) * (s / 40);
  return Roll(s);
}

// The standard attack and the commando strike: a quarter more, capped at half
// the defenders' strength while any group is larger than ten, then shot by
// shot at the group the draw picks (crewmen up to `crewTo`, marines up to
// `marinesTo`, droids above).
void ShootDefenders(bool standard, int crewTo, int marinesTo) {
  if (!BothSidesHaveCrew()) return;
  std::int64_t s = AttackStrength(standard);
  s += s / 4;
  const std::int64_t cap = HalfDefenderStrength();
  const bool largeGroup =
      EnemyShip[kDefenderCrew] > 10 || EnemyShip[kDefenderMarines] > 10 || EnemyShip[kDefenderDroids] > 10;
  if (s > cap && largeGroup) s = cap;
  for (int shot = 0; shot < kMaxShots && s > 0 && DefenderCount() > 0; ++shot) {
    const std::int32_t r = Random(kCaptureDrawRange);
    const int field = r <= crewTo ? kDefenderCrew : r <= marinesTo ? kDefenderMarines : kDefenderDroids;
    const std::int32_t weight = field == kDefenderCrew      ? kCrewmanWeight
                                : field == kDefenderMarines ? kMarineWeight
                                                            : kDroidWeight;
    if (EnemyShip[field] > 0) s -= Hit(EnemyShip[field], weight, s);
  }
  ClampDefenders();
}

// The weights of the player's crew kinds when the defenders fire: crewmen,
// officers and pirates are three times as hard to hit after a commando or EMP
// strike, which leaves them in the rear.
struct CrewWeights {
  std::int32_t crewmen, officers, pirates, marines, droids;
};
constexpr CrewWeights kNormalWeights{10, 10, 20, 30, 50};
constexpr CrewWeights kRearWeights{30, 30, 60, 30, 50};

struct Target {
  int field;   // PlayerShip crew field, 0 for nobody
  int fallen;  // its FallenCrew counter
  std::int32_t weight;
};

Target TargetOf(int field, const CrewWeights& w) {
  switch (field) {
    case Crewmen: return {Crewmen, kFallenCrewmen, w.crewmen};
    case Officers: return {Officers, kFallenOfficers, w.officers};
    case Pirates: return {Pirates, kFallenPirates, w.pirates};
    case Marines: return {Marines, kFallenMarines, w.marines};
    case Droids: return {Droids, kFallenDroids, w.droids};
    default: return {0, 0, 0};
  }
}

// A defenders' shot at one kind of the player's crew; a shot at a kind with
// nobody aboard is lost. Returns the strength used.
std::int64_t FireAt(const Target& target, std::int64_t f) {
  if (target.field == 0) return 0;
  std::int32_t& members = PlayerShip[target.field];
  if (members <= 0) return 0;
  const std::int32_t before = members;
  const std::int64_t used = Hit(members, target.weight, f);
  if (members < 0) members = 0;
  FallenCrew[static_cast<std::size_t>(target.fallen)] += before - members;
  return used;
}

bool VeteranOn() { return VeteranMode == 1; }

// A redirection of a draw: a new draw now and then, else onto the marines when
// there are any.
void Redirect(std::int32_t& r, std::int32_t range, std::int32_t veteranRange) {
  const std::int32_t x = Random(VeteranOn() ? veteranRange : range);
  if (x < 10)
    r = Random(kCaptureDrawRange);
  else if (PlayerShip[Marines] > 0)
    r = 161;
}

// The target of a shot after a standard attack (or before any): the marines
// shield the others, and a small crew keeps its crewmen out of harm.
int AimedShot(std::int32_t kind) {
  const TDataRow& ship = PlayerShip;
  std::int32_t r = Random(kCaptureDrawRange);
  if (kind == 1) {
    if (ship[Crewmen] <= 0 && ship[Officers] <= 0 && ship[Marines] <= 0 && ship[Pirates] <= 0)
      r = 201;
    else
      Redirect(r, 1'000, 500);
  }
  if (r >= 181 && r <= 200) {
    if (ship[Crewmen] <= 0 && ship[Marines] <= 0 && ship[Pirates] <= 0 && ship[Droids] <= 0)
      r = 181;
    else
      Redirect(r, 250, 100);
  }
  const std::int32_t minCrew = GetShipProperty(ship[ShipType], spMinCrew);
  if (r >= 0 && r <= 80 &&
      static_cast<std::int64_t>(minCrew) + minCrew / 5 >=
          static_cast<std::int64_t>(ship[Crewmen]) + ship[Officers] + ship[Pirates]) {
    if (ship[Officers] <= 0 && ship[Marines] <= 0 && ship[Pirates] <= 0 && ship[Droids] <= 0)
      r = 0;
    else
      Redirect(r, 100, 50);
  }
  return r <= 80 ? Crewmen : r <= 160 ? Pirates : r <= 180 ? Marines : r <= 200 ? Officers : Droids;
}

// The target of a shot after a commando or EMP strike; the second shot of a
// round spares the droids while anyone else is left.
int RearShot(bool second) {
  const TDataRow& ship = PlayerShip;
  std::int32_t r = Random(kCaptureDrawRange);
  if (second && (ship[Crewmen] > 0 || ship[Officers] > 0 || ship[Pirates] > 0 || ship[Marines] > 0)) {
    if (r > 194) r = 190;
    if (r >= 181) return 0;
  }
  return r <= 30 ? Crewmen : r <= 60 ? Pirates : r <= 65 ? Officers : r <= 180 ? Marines : Droids;
}

}  // namespace

void CrewStandardAttack() {
  PlayerShip[BoardingAttackKind] = 1;
  ShootDefenders(true, 160, 195);
}

void CrewCommandoStrike() {
  PlayerShip[BoardingAttackKind] = 2;
  ShootDefenders(false, 30, 120);
}

void CrewEmpStrike() {
  PlayerShip[BoardingAttackKind] = 2;
  if (!BothSidesHaveCrew()) return;
  std::int64_t p = AttackStrength(false) / 6;
  p += p / 4;
  std::int32_t& droids = EnemyShip[kDefenderDroids];
  const std::int64_t cap = static_cast<std::int64_t>(droids) * kDroidWeight / 2;
  if (p > cap && droids > 10) p = cap;
  std::int32_t captured = 0;
  for (int shot = 0; shot < kMaxShots && p > 0 && droids > 0; ++shot) {
    const std::int32_t before = droids;
    p -= Hit(droids, kDroidWeight, p);
    const std::int32_t stunned = before - std::max(droids, 0);
    captured = std::min(Random(Bound(static_cast<std::int64_t>(captured) + stunned)) + 1, before);
  }
  ClampDefenders();
  if (captured <= 0) return;
  PlayerShip[Droids] += captured;
  const std::string k = std::to_string(captured);
  CallScreen(Screens().ShowMessage1, std::string("Droids captured!"),
             "Your boarding crew was able to use electronic magnetic pulse (EMP) weapons to stun " + k + " droids! " +
                 k + " droids are still functional and can be reprogrammed to join your crew!",
             std::string("Crew_Droid.jpg"));
}

void EnemyCrewFire() {
  if (!BothSidesHaveCrew()) return;
  const std::int32_t kind = PlayerShip[BoardingAttackKind];
  const bool rear = kind == 2;
  const CrewWeights& w = rear ? kRearWeights : kNormalWeights;
  std::int64_t f = Roll(HalfDefenderStrength() * 2);
  if (rear) f /= 2;
  f -= f / 4;
  const TDataRow& ship = PlayerShip;
  const std::int64_t toughness =
      (static_cast<std::int64_t>(ship[Crewmen]) * w.crewmen + static_cast<std::int64_t>(ship[Officers]) * w.officers +
       static_cast<std::int64_t>(ship[Pirates]) * w.pirates + static_cast<std::int64_t>(ship[Marines]) * w.marines +
       static_cast<std::int64_t>(ship[Droids]) * w.droids) /
      2;
  bool largeKind = false;
  for (int field = Crewmen; field <= Droids; ++field) largeKind = largeKind || ship[field] > 10;
  if (f > toughness && largeKind) f = toughness;
  for (int round = 0; round < kMaxShots && f > 0 && PlayerCrewCount() > 0; ++round) {
    if (!rear) {
      f -= FireAt(TargetOf(AimedShot(kind), w), f);
      continue;
    }
    f -= FireAt(TargetOf(RearShot(false), w), f);
    if (f <= 0 || PlayerCrewCount() <= 0) break;
    f -= FireAt(TargetOf(RearShot(true), w), f);
  }
  for (int field = Crewmen; field <= Droids; ++field) PlayerShip[field] = std::max(PlayerShip[field], 0);
}

void ShipHospitalRecovery() {
  if (PlayerShip[CargoSystemModel] != 4) return;
  constexpr int kFields[] = {Crewmen, Marines, Pirates, Officers, Droids};  // in FallenCrew's order
  std::int64_t saved = 0;
  for (std::size_t i = 0; i < FallenCrew.size(); ++i) {
    const std::int32_t half = FallenCrew[i] / 2;
    PlayerShip[kFields[i]] += half;
    saved += half;
  }
  CallScreen(Screens().ShowMessage3, std::string("Ship hospital!"),
             "After the combat " + std::to_string(saved) +
                 " men could be saved from death and are able to return to service.");
}
