/*
 * Turns the raw numbers of one system and of the player's faction into finished texts for the
 * screen. GetOwnSystemView reads the shared game tables, maps levels to words and gets tax income
 * and costs from the same functions the weekly update calls. It changes nothing in the tables, and
 * the view is a snapshot: after a level or the treasury changes it has to be fetched again.
 */
#include "trade/own_system_view.h"

#include "navigation/war.h"
#include "state/awards.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/records.h"

namespace {

using namespace TStarSystemRecord;

std::string Money(std::int64_t amount) { return "$ " + FormatThousands(amount); }

// The defence in effect, and the ordered one as the countdown names it.
const char* DefenceWord(std::int32_t level) {
  switch (level) {
    case 1: return "Drones";
    case 2: return "Drones, missiles";
    case 3: return "Drones, missiles, fighters";
    default: return "";
  }
}
const char* OrderedDefenceWord(std::int32_t level) {
  switch (level) {
    case 1: return "just drones";
    case 2: return "drones, missiles";
    case 3: return "drones, missiles, fighters";
    default: return "";
  }
}

}  // namespace

const char* SpendingLevelWord(std::int32_t level) {
  switch (level) {
    case 1: return "Low";
    case 2: return "Normal";
    case 3: return "High";
    default: return "";
  }
}

const char* SystemClassWord(std::int32_t securityLevel) {
  // The empty entry 0 lets the level serve as the index without subtracting 1.
  static const char* const kClasses[] = {"",           "Agricultural",  "Mining", "Luxury",
                                         "Industrial", "Local capital", "Capital"};
  return securityLevel >= 1 && securityLevel <= 6 ? kClasses[securityLevel] : "";
}

OwnSystemView GetOwnSystemView(std::int32_t s) {
  OwnSystemView view;
  const std::int32_t faction = Player[TPlayerRecord::Faction];
  view.faction = FactionName(faction);
  view.capital = SystemName(FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem]);
  view.controlledSystems = std::to_string(IsFaction(faction) ? CountSystemsOwnedBy(faction) : 0);
  // Without a valid system the faction's lines are still filled; the others stay empty.
  if (!IsSystem(s)) return view;
  const TDataRow& row = StarSystems[s];
  const std::int32_t level = row[SecurityLevel];
  view.system = SystemName(s);
  view.type = SystemClassWord(level);
  view.population = FormatThousands(row[Population]);
  view.loyalty = std::to_string(row[Loyalty]) + "%";
  view.infrastructure = SpendingLevelWord(row[InfrastructureLevel]);
  view.production = SpendingLevelWord(row[ProductionLevel]);
  view.defence = DefenceWord(row[DefenceLevel]);
  // With drones in effect and level 3 ordered, this appends the remaining turns and "until drones,
  // missiles, fighters".
  if (row[DefenceOrdered] != row[DefenceLevel])
    view.defence += " (" + CountOf(row[DefenceUpgradeDays], "turn", "turns") + " until " +
                    OrderedDefenceWord(row[DefenceOrdered]) + ")";
  view.taxIncome = Money(GetTaxIncome(level, row[TaxRate], row[Population]));
  view.taxRate = SpendingLevelWord(row[TaxRate]);
  view.infrastructureCost = Money(GetInfrastructureCost(level, row[InfrastructureLevel]));
  view.productionCost = Money(GetProductionCost(level, row[ProductionLevel]));
  // The ordered level is charged, as in RunSystemWeek, even while the countdown runs.
  view.defenceCost = Money(GetDefenseCost(level, row[DefenceOrdered]));
  // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart.
  const std::int64_t treasury = row[Treasury];
  view.debts = treasury < 0;
  view.balanceCaption = view.debts ? "Debts:" : "Balance:";
  view.balance = Money(view.debts ? -treasury : treasury);
  return view;
}
