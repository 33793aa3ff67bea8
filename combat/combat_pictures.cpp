#include "combat/combat_pictures.h"

#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

// The firing picture's number by gun model 0..9.
int FiringPicture(int gunModel) {
  constexpr int kByModel[10] = {1, 2, 4, 3, 5, 6, 7, 8, 2, 1};
  return gunModel >= 0 && gunModel <= 9 ? kByModel[gunModel] : 1;
}

bool IsMine(int missileModel) { return missileModel == 7 || missileModel == 9; }

}  // namespace

CombatSidePictures GetCombatShipPictures(bool player) {
  const TDataRow& ship = player ? PlayerShip : EnemyShip;
  const int type = ship[TShipRecord::ShipType];
  const int faction = player ? Player[TPlayerRecord::Faction] : ship[TShipRecord::Faction];
  const int missileModel = ship[TShipRecord::MissileModel];
  const std::string base = GetShipPictureName(type, faction);
  const std::string side = player ? "_l" : "_r";

  CombatSidePictures pictures;
  pictures.normal = base + side + "_n.jpg";
  pictures.shield = base + side + "_s.jpg";
  // Stations and the unknown ship type fire with the first picture.
  const bool plainFire = !player && (type == -1 || GetShipProperty(type, spFixedUnit) > 0);
  pictures.firing =
      base + side + "_f" + std::to_string(plainFire ? 1 : FiringPicture(ship[TShipRecord::GunModel])) + ".jpg";
  // Mines drift in from the left on both sides.
  pictures.missile =
      GetMissileIcon(type, missileModel) + (player || IsMine(missileModel) ? "_Side_l.jpg" : "_Side_r.jpg");
  pictures.missileWidth = IsMine(missileModel) ? 60 : 120;
  return pictures;
}
