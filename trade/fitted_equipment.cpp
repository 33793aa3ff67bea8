/*
 * Builds the text the equipment screen shows for the model now fitted in one class. The credits
 * are filled in first, then the fitted model is read from the player's ship, and only a number of
 * 0 or more goes on to picture, name and figures. A switch by class chooses the captions and
 * values. It writes only to the view it returns.
 */
#include "trade/fitted_equipment.h"

#include "state/awards.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "trade/equipment_models.h"

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }
// The plus is fixed text, so 5 gives "+ 5%" and 0 gives "+ 0%", while a negative number would read
// "+ -5%".
std::string Bonus(std::int64_t percent) { return "+ " + Number(percent) + "%"; }

}  // namespace

FittedEquipmentView ShowFittedEquipment(int equipmentClass) {
  FittedEquipmentView view;
  view.equipmentClass = equipmentClass;
  view.credits = "$ " + FormatThousands(Player[TPlayerRecord::Credits]);
  const std::int32_t m = FittedModel(equipmentClass);
  // An unknown class gives -1 here. The credits are already set, so they are what the screen still
  // gets.
  if (m < 0) return view;
  const int type = PlayerShip[TShipRecord::ShipType];
  view.model = m;
  view.picture = EquipmentIcon(equipmentClass, type, m) + ".jpg";
  view.name = "\"" + EquipmentName(equipmentClass, type, m) + "\"";
  const std::string speciality = EquipmentSpeciality(equipmentClass, type, m);
  const std::string blank(1, ' ');
  using Lines = std::array<std::string, 3>;
  switch (equipmentClass) {
    case ecGuns:
      view.kind = "Ship weapon";
      view.captions = Lines{"Damage:", "Hit-Chance:", "Action Pts.:"};
      view.values =
          Lines{Number(GetGunDamage(type, m)), Number(GetGunHitChance(type, m)) + "%", Number(GetGunApCost(type, m))};
      break;
    case ecMissiles:
      view.kind = "Missile";
      // The view has only three lines, so action points and impact time share the second and leave
      // the third for the speciality. The guns fill all three with figures and show no speciality.
      view.captions = Lines{"Damage:", "AP | Impact time", "Speciality:"};
      view.values =
          Lines{Number(GetMissileDamage(type, m)),
                Number(GetMissileApCost(type, m)) + " AP / " + CountOf(GetMissileImpactTime(type, m), "turn", "turns"),
                speciality};
      break;
    case ecEngine:
      view.kind = "Engine";
      view.captions = Lines{"Speed:", "Evasive bonus:", "Speciality:"};
      view.values = Lines{Number(GetEngineSpeed(type, m)) + "p/hour", Bonus(GetEngineEvasion(type, m)), speciality};
      break;
    case ecCargoSystem:
      view.kind = "Cargo space";
      view.captions = Lines{"Cargo space:", "Speciality:", blank};
      view.values = Lines{Number(GetCargoCapacity(type, m)), speciality, blank};
      break;
    case ecTargeting:
      view.kind = "Targeting";
      view.captions = Lines{"Hit-Chance:", "Speciality:", blank};
      view.values = Lines{Bonus(GetTargetingHitBonus(type, m)), speciality, blank};
      break;
    default:  // ECM
      view.kind = "ECM system";
      view.captions = Lines{"ECM Chance:", "Action Pts.:", "Speciality:"};
      view.values = Lines{Bonus(GetEcmProtection(type, m)), Number(GetEcmApCost(type, m)), speciality};
      break;
  }
  return view;
}
