/*
 * Overwrites the global game tables with fixed holdings, so that a management screen has a
 * definite state to show. Each of the three entry points first builds a new world through
 * SetUpCareer and only then writes its own rows, because building the world clears the game state.
 * The flag passed in picks between two variants of the same holding. Nothing is returned: the
 * results stay in the global tables until something else changes them.
 */
#include "tools/screenshot/holdings.h"

#include "tools/screenshot/mid_game.h"

#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/records.h"

namespace {

constexpr int kHope = 3, kCarse = 2, kSirius = 4, kMoor = 7;

// A new world of a Federation trader, two years on: the samples before these
// may have cleared the game state, so each sample makes its own.
void SetUpCareer() {
  // Has to come first: it clears the game state, so values written before it would be lost. The
  // fixed seed goes to the generator before the world is created.
  NewSampleWorld(20270311);
  GameDay = 725;
  Player[TPlayerRecord::Credits] = 1'284'350;
  Player[TPlayerRecord::ExperienceLevel] = 6;
  Player[TPlayerRecord::ExperiencePoints] = GetExperienceForLevel(6);
}

// Moves the ship and the player's selection together, so that the viewed system and the selected
// location agree with where the ship is.
void ShipAt(int system, int slot) {
  PlayerShip[TShipRecord::System] = system;
  PlayerShip[TShipRecord::Location] = slot;
  ViewedSystem = system;
  SelectedLocation = slot;
}

// Writes a modest baseline that callers then adjust, so their own changes must come after this
// call. The treasury may be negative, as it is for kSirius.
void OwnSystem(int s, int population, int loyalty, int treasury) {
  TDataRow& row = StarSystems[s];
  row[TStarSystemRecord::Owner] = faOwnEmpire;
  row[TStarSystemRecord::Population] = population;
  row[TStarSystemRecord::Loyalty] = loyalty;
  row[TStarSystemRecord::InfrastructureLevel] = 2;
  row[TStarSystemRecord::ProductionLevel] = 2;
  row[TStarSystemRecord::TaxRate] = 2;
  row[TStarSystemRecord::DefenceOrdered] = 1;
  row[TStarSystemRecord::DefenceLevel] = 1;
  row[TStarSystemRecord::Treasury] = treasury;
  // Slots count from 1. Those that are not visible keep the owner they had.
  for (int l = 1; l <= kSlotCount; ++l)
    if (Locations[s][l][TLocationRecord::Visible] > 0) Locations[s][l][TLocationRecord::Owner] = faOwnEmpire;
}

}  // namespace

void SetUpCompanySample(bool inDebt) {
  SetUpCareer();
  const int s = inDebt ? kMoor : kHope;
  ShipAt(s, 2);
  TDataRow& company = Locations[s][2];
  company[TLocationRecord::OwnedByPlayer] = 1;
  company[TLocationRecord::WeekDayCounter] = 3;
  if (inDebt) {
    company[TLocationRecord::CompanyLevel] = 1;
    company[TLocationRecord::CompanyProductStock] = 0;
    company[TLocationRecord::CompanySupplyStock] = 0;
    company[TLocationRecord::CompanyAutoBuyLocal] = 0;
    company[TLocationRecord::CompanyAutoBuyGalaxy] = 1;
    company[TLocationRecord::CompanyAutoSell] = 0;
    company[TLocationRecord::Balance] = -18'650;
    LocationTexts[s][2][3] = "Voss & Daughters Mining Inc.";
    LocationTexts[s][2][4] = "ore";
    return;
  }
  company[TLocationRecord::CompanyLevel] = 3;
  company[TLocationRecord::CompanyProductStock] = 300;
  company[TLocationRecord::CompanySupplyStock] = 14;
  company[TLocationRecord::CompanyAutoBuyLocal] = 1;
  company[TLocationRecord::CompanyAutoBuyGalaxy] = 0;
  company[TLocationRecord::CompanyAutoSell] = 1;
  company[TLocationRecord::Balance] = 146'820;
  LocationTexts[s][2][3] = PlayerName + "´s Hope Prime ranch";
  LocationTexts[s][2][4] = "chocolates";
}

void SetUpOwnSystemSample(bool inDebt) {
  SetUpCareer();
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  FactionRelations[faOwnEmpire][TFactionRecord::Active] = 1;
  FactionRelations[faOwnEmpire][TFactionRecord::CapitalSystem] = kHope;
  FactionTexts[faOwnEmpire][1] = "Free Worlds of Hope";
  FactionTexts[faOwnEmpire][2] = "Free Worlds";
  OwnSystem(kHope, 1'184'500, 71, 12'480'000);
  OwnSystem(kCarse, 2'730'000, 48, 3'150'000);
  OwnSystem(kSirius, 2'410'000, 22, -61'200'000);
  // Both variants share the three systems above, including the negative treasury of kSirius; only
  // this branch also marks it bankrupt and raises its tax rate from 2 to 3.
  if (inDebt) {
    ShipAt(kSirius, 2);
    TDataRow& row = StarSystems[kSirius];
    row[TStarSystemRecord::TaxRate] = 3;
    row[TStarSystemRecord::InfrastructureLevel] = 1;
    row[TStarSystemRecord::DefenceOrdered] = 3;
    row[TStarSystemRecord::DefenceLevel] = 3;
    row[TStarSystemRecord::TreasuryBankrupt] = 1;
    return;
  }
  ShipAt(kHope, 2);
  TDataRow& row = StarSystems[kHope];
  row[TStarSystemRecord::InfrastructureLevel] = 3;
  // DefenceLevel stays at the 1 from OwnSystem, so level 3 is ordered but not reached, with 43
  // days set for the upgrade.
  row[TStarSystemRecord::DefenceOrdered] = 3;
  row[TStarSystemRecord::DefenceUpgradeDays] = 43;
}

void SetUpHideoutSample(bool owned) {
  SetUpCareer();
  // Searches system by system, then slot by slot, and stops at the first hideout. If there is
  // none, only the career is set up.
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      TDataRow& hideout = Locations[s][l];
      if (hideout[TLocationRecord::Kind] != lkPirateHideout) continue;
      hideout[TLocationRecord::Visible] = 1;
      ShipAt(s, l);
      if (!owned) return;
      hideout[TLocationRecord::OwnedByPlayer] = 1;
      hideout[TLocationRecord::Balance] = -6'000;
      LocationTexts[s][l][3] = "Rusty Anchor";
      // Takes over the first news row, whatever it held; fields not set here keep their values.
      const int row = 1;
      NewsItems[row][TNewsRecord::Active] = 1;
      NewsItems[row][TNewsRecord::NewsType] = ntSmuggling;
      NewsItems[row][TNewsRecord::DaysLeft] = 143;
      NewsItems[row][TNewsRecord::System] = s;
      NewsItems[row][TNewsRecord::System2] = s;
      return;
    }
}
