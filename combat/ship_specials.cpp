/*
 * Applies one side's running ship special for a turn. Nothing happens unless the side's
 * abShipSpecial effect is active; then the special's number picks the case, which changes the
 * ship's action points or shields, writes a log line and redraws the gauges concerned.
 */
#include "combat/ship_specials.h"

#include <string>

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "state/ability_tables.h"

void ApplyTurnSpecial(Side side) {
  if (!EffectActive(side, abShipSpecial)) return;
  const bool player = side == Side::Player;
  const std::string who = player ? "You receive " : "Enemy receives ";
  TDataRow& ship = ShipOf(side);
  const std::int32_t base = BaseShields(side);
  switch (ShipSpecial(side)) {
    case 4:
      // The enemy gets nothing from this special, not even a log line.
      if (!player) break;
      AddCombatLogPlayerLine("Special ship ability: Drop missile load - You receive additional action points (AP).");
      ship[TShipRecord::ActionPoints] += 1;
      // Set before the gauge is redrawn, so that the redraw already finds it.
      ship[TShipRecord::WideApGauge] = 1;
      UpdateActionPointGauge();
      break;
    case 5: {
      // A twentieth of the base: 20 points for a base of 400. The log tells the returned amount,
      // as the cap at the base can make it smaller.
      const std::int32_t added = AddShieldsUpToBase(side, base / 20);
      AddSideLogLine(side, "Special ship ability: ShieldPlus device - " + who + std::to_string(added) +
                               " pts. additional shield strength.");
      UpdateShieldPictures();
      break;
    }
    case 14:
      // Energy shifting gives action points only; the shields stay as they are.
      ship[TShipRecord::ActionPoints] += 2;
      // Only the player's gauge is touched; an enemy's extra points show in the log alone.
      if (player) {
        ship[TShipRecord::WideApGauge] = 1;
        UpdateActionPointGauge();
        UpdateShieldPictures();
      }
      AddSideLogLine(side, "Special ship ability: Energy shifting - " + who + "additional action points (AP).");
      break;
    case 15: {
      ship[TShipRecord::ActionPoints] -= 2;
      // A tenth of the base, twice the share of the ShieldPlus device: 40 points for a base of
      // 400.
      const std::int32_t added = AddShieldsUpToBase(side, base / 10);
      // Both sides' energy boosts are told in the player's colour.
      AddCombatLogPlayerLine("Special ship ability: Energy boost - " + who + std::to_string(added) +
                             " pts. additional shield strength.");
      UpdateShieldPictures();
      UpdateActionPointGauge();
      break;
    }
    default: break;
  }
}
