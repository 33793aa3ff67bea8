#pragma once
// The player's holdings for the figures of the weekly economy: on the laid-out
// galaxy, an own faction of six systems and four companies, one of each way
// of getting its supply. StartTheirWeeks puts every holding back to the same
// state with its week due on the next day.

#include <array>

#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/records.h"

namespace weekly_holdings {

// Systems of every security level but the core's.
inline constexpr std::array<int, 6> kOwnSystems = {3, 7, 9, 12, 15, 20};
inline constexpr std::array<int, 4> kCompanySystems = {1, 2, 4, 5};

// The first visible place of a company kind in system s (0 none).
inline int CompanySite(int s) {
  for (int l = 2; l <= kSlotCount; ++l)
    if (Locations[s][l][TLocationRecord::Visible] > 0 && Locations[s][l][TLocationRecord::Kind] > 0) return l;
  return 0;
}

inline void StartTheirWeeks() {
  for (int s : kOwnSystems) {
    TDataRow& row = StarSystems[s];
    row[TStarSystemRecord::TreasuryDayCounter] = 6;
    row[TStarSystemRecord::Population] = GetNormalPopulation(row[TStarSystemRecord::SecurityLevel]);
    row[TStarSystemRecord::Loyalty] = 70;
    row[TStarSystemRecord::InfrastructureLevel] = 2;
    row[TStarSystemRecord::ProductionLevel] = 2;
    row[TStarSystemRecord::TaxRate] = 2;
    row[TStarSystemRecord::DefenceOrdered] = 2;
    row[TStarSystemRecord::DefenceLevel] = 1;
    row[TStarSystemRecord::DefenceUpgradeDays] = 30;
    row[TStarSystemRecord::Treasury] = 5'000'000;
    row[TStarSystemRecord::TreasuryBankrupt] = 0;
  }
  // Supply in stock; bought in the system; bought galaxy-wide; none at all.
  constexpr std::array<std::array<int, 4>, 4> kOrders = {{{1, 0, 1, 500}, {1, 0, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}}};
  for (std::size_t i = 0; i < kCompanySystems.size(); ++i) {
    const int s = kCompanySystems[i];
    TDataRow& row = Locations[s][CompanySite(s)];
    row[TLocationRecord::WeekDayCounter] = 6;
    row[TLocationRecord::Balance] = 100'000;
    row[TLocationRecord::CompanyBankrupt] = 0;
    row[TLocationRecord::CompanyLevel] = 2;
    row[TLocationRecord::CompanyAutoBuyLocal] = kOrders[i][0];
    row[TLocationRecord::CompanyAutoBuyGalaxy] = kOrders[i][1];
    row[TLocationRecord::CompanyAutoSell] = kOrders[i][2];
    row[TLocationRecord::CompanySupplyStock] = kOrders[i][3];
    row[TLocationRecord::CompanyProductStock] = 0;
  }
}

// The player leads the own faction over the six systems and owns the four
// companies, every week due the next day.
inline void GiveThePlayerHoldings() {
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  FactionRelations[faOwnEmpire][TFactionRecord::Active] = 1;
  FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem] = kOwnSystems[0];
  FactionTexts[faOwnEmpire][1] = "Free Worlds";
  for (int s : kOwnSystems) {
    StarSystems[s][TStarSystemRecord::Owner] = faOwnEmpire;
    for (int l = 1; l <= kSlotCount; ++l)
      if (Locations[s][l][TLocationRecord::Visible] > 0) Locations[s][l][TLocationRecord::Owner] = faOwnEmpire;
  }
  for (int s : kCompanySystems) {
    const int l = CompanySite(s);
    Locations[s][l][TLocationRecord::OwnedByPlayer] = 1;
    LocationTexts[s][l][3] = LocationTexts[s][l][1] + " Holdings";
    LocationTexts[s][l][4] = "crops";
  }
  StartTheirWeeks();
}

}  // namespace weekly_holdings
