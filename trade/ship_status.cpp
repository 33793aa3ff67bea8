/*
 * Turns one ship's record into finished display strings, so that a screen only has to place them.
 * DescribeShipStatus reads the fitted model numbers from the record, looks up each name and figure
 * by ship type and model, and appends the units. It calls ShipClassText for the class word and
 * DescribeCrewMix for the crew effect, which in turn measures the fight's rule instead of
 * repeating its numbers. DescribeEquipment stands apart and serves the notice for a single piece
 * of equipment. The code here writes nothing back to the ship.
 */
#include "trade/ship_status.h"

#include "state/awards.h"
#include "state/compiler_quirks.h"
#include "state/crew_mix.h"
#include "state/equipment_tables.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"

namespace {

// The fight's change of a figure in whole percent, as "+32%" or "-10%".
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    PercentChange(const CrewMix& mix) {
  // The rule is run on a known base and the result is read back as a percentage: 13,200 from
  // 10,000 is a change of 3,200, and divided by 100 that gives "+32%". The division drops
  // fractions towards zero, so a loss of less than one percent shows as "+0%". A negative number
  // brings its own minus sign, so only the plus is added here.
  constexpr std::int32_t kBase = 10'000;
  const std::int32_t change = (ApplyCrewMix(mix, kBase) - kBase) / 100;
  return (change >= 0 ? "+" : "") + std::to_string(change) + "%";
}
KV_STRING_COPY_WARNINGS_ON

std::string Quoted(const char* name) { return std::string("\"") + name + "\""; }

std::string Number(std::int64_t value) { return std::to_string(value); }

}  // namespace

// The damage and hit figures come from the rule the fight applies to the
// player's ship, all rules that hold added up; the travel figure is the
// screen's own text of the rule named.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    CrewMixEffectText
    DescribeCrewMix(const TDataRow& ship) {
  const CrewMix mix = GetCrewMix(ship);
  CrewMixEffectText effect;
  // Each rule that holds replaces what an earlier one wrote.
  if (mix.sharpMinds) effect = {Quoted("Sharp minds"), "", "", "+25%"};
  // When several rules hold, the name and the travel figure come from the last one in this order
  // and are not summed. With sharp minds and this rule both true, the screen shows this name and
  // "+10%", while the damage figure still covers the whole mix.
  if (mix.crewmenAndOfficers) effect = {Quoted("Crewmen && Officers"), "", "", "+10%"};
  if (mix.piratesHo) effect = {Quoted("Pirates Ho!"), "", "", "+10%"};
  if (mix.marinesCantFly) effect = {Quoted("Marines Can\u00b4t Fly"), "", "", "-10%"};
  // The damage is empty only if one of the rules above replaced the whole struct. Without a rule
  // the default "-" is still there, the test fails, and all the "(No effect)" defaults stay.
  // Damage and hit chance share one figure.
  if (effect.damage.empty()) effect.damage = effect.hitChance = PercentChange(mix);
  return effect;
}
KV_STRING_COPY_WARNINGS_ON

std::string ShipClassText(std::int32_t type) {
  // The role matters only for classes 3 and 4, where it separates the fighting ship from the cargo
  // ship of the same class. The other classes have one word each, and an unknown class gives an
  // empty string.
  const bool warship = GetShipProperty(type, spRole) == 1;
  switch (GetShipClass(type)) {
    case 1: return "Fighter";
    case 2: return "Corvette";
    case 3: return warship ? "Destroyer" : "Transporter";
    case 4: return warship ? "Cruiser" : "Freighter";
    case 5: return "Battleship";
    default: return "";
  }
}

ShipStatusText DescribeShipStatus(const TDataRow& ship) {
  const std::int32_t t = ship[TShipRecord::ShipType];
  ShipStatusText s;
  s.shipName = GetShipName(t);
  s.shipClass = ShipClassText(t);
  // The livery follows the faction stored in this ship's own record, so the player's ship and an
  // enemy each show their own colours wherever they are.
  s.picture = GetShipPictureName(t, ship[TShipRecord::Faction]) + "_scene.jpg";
  const std::int32_t special = GetShipProperty(t, spSpecial);
  s.specialIcon = GetShipSpecialIcon(special) + "_on.jpg";
  s.specialName = GetShipSpecialName(special);
  s.specialDescription = GetShipSpecialDescription(special);

  const std::int32_t gun = ship[TShipRecord::GunModel];
  // The model number is kept beside the name so that a click on the line can ask DescribeEquipment
  // for the same item. The figures below need the ship type as well as the model, because the
  // tables are looked up by both.
  s.gun = {GetGunName(t, gun), gun};
  s.gunDamage = Number(GetGunDamage(t, gun)) + " pts.";
  s.gunHitChance = Number(GetGunHitChance(t, gun)) + " %";
  // Long range is decided by the model number here and not by a table lookup, so renumbering the
  // guns means changing this test too. The missiles do the same below with models 1 and 6.
  s.gunLongRange = gun == 9 ? "Yes" : "No";
  s.gunApCost = Number(GetGunApCost(t, gun)) + " AP";

  const std::int32_t missile = ship[TShipRecord::MissileModel];
  s.missile = {GetMissileName(t, missile), missile};
  s.missileDamage = Number(GetMissileDamage(t, missile)) + " pts.";
  s.missileTurns = Number(GetMissileImpactTime(t, missile));
  s.missileResistance = Number(GetMissileEcmResistance(t, missile)) + "%";
  s.missileLongRange = missile == 1 || missile == 6 ? "Yes" : "No";
  s.missileApCost = Number(GetMissileApCost(t, missile)) + " AP";

  const std::int32_t ecm = ship[TShipRecord::EcmModel];
  s.ecm = {GetEcmName(t, ecm), ecm};
  s.ecmProtection = Number(GetEcmProtection(t, ecm)) + " %";
  s.ecmApCost = Number(GetEcmApCost(t, ecm));
  s.ecmSpeciality = GetEcmSpeciality(t, ecm);

  const std::int32_t targeting = ship[TShipRecord::TargetingModel];
  s.targeting = {GetTargetingName(t, targeting), targeting};
  s.targetingHitBonus = "+" + Number(GetTargetingHitBonus(t, targeting)) + "%";
  s.targetingSpeciality = GetTargetingSpeciality(t, targeting);

  // Both models are read together because the maximum shields depend on the engine and the cargo
  // system.
  const std::int32_t engine = ship[TShipRecord::EngineModel], cargo = ship[TShipRecord::CargoSystemModel];
  s.engine = {GetEngineName(t, engine), engine};
  s.engineSpeed = Number(GetEngineSpeed(t, engine)) + " %";
  s.engineEvasion = Number(GetEngineEvasion(t, engine));
  s.maxShields = Number(GetMaxShields(t, engine, cargo));

  s.cargoSystem = {GetCargoSystemName(t, cargo), cargo};
  // The capacity comes from the ship's record, not from the cargo system's table, so it shows what
  // the ship holds at this moment.
  s.cargoSpace = Number(ship[TShipRecord::CargoCapacity]) + " U";
  s.actionPoints = Number(GetShipProperty(t, spActionPoints)) + " AP";
  s.value = "$ " + FormatThousands(AskRule(Rules().GetShipValue, 0, ship));

  s.description = GetShipDescription(t);
  s.crewLimits = Number(GetShipProperty(t, spMinCrew)) + " / " + Number(GetShipProperty(t, spMaxCrew));
  // Widened to 64 bits so that the sum of the five 32-bit counts below cannot overflow.
  const std::int64_t crewmen = ship[TShipRecord::Crewmen], officers = ship[TShipRecord::Officers],
                     marines = ship[TShipRecord::Marines], pirates = ship[TShipRecord::Pirates],
                     droids = ship[TShipRecord::Droids];
  s.crewTotal = Number(crewmen + officers + marines + pirates + droids);
  s.crewmen = Number(crewmen);
  s.officers = Number(officers);
  s.marines = Number(marines);
  s.pirates = Number(pirates);
  s.droids = Number(droids);
  s.effect = DescribeCrewMix(ship);
  return s;
}

// The class chooses which family of tables is read; type and model then pick the entry. A class
// outside the six gives three empty strings, so a caller can recognise it by the empty topic.
EquipmentInfo DescribeEquipment(int equipmentClass, std::int32_t t, std::int32_t m) {
  switch (equipmentClass) {
    case ecGuns: return {GetGunIcon(t, m) + ".jpg", GetGunName(t, m), GetGunDescription(t, m)};
    case ecMissiles: return {GetMissileIcon(t, m) + ".jpg", GetMissileName(t, m), GetMissileDescription(t, m)};
    case ecEngine: return {GetEngineIcon(t, m) + ".jpg", GetEngineName(t, m), GetEngineDescription(t, m)};
    case ecCargoSystem:
      return {GetCargoSystemIcon(t, m) + ".jpg", GetCargoSystemName(t, m), GetCargoSystemDescription(t, m)};
    case ecTargeting: return {GetTargetingIcon(t, m) + ".jpg", GetTargetingName(t, m), GetTargetingDescription(t, m)};
    case ecEcm: return {GetEcmIcon(t, m) + ".jpg", GetEcmName(t, m), GetEcmDescription(t, m)};
    default: return {};
  }
}
