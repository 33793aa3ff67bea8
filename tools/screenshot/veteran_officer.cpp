/*
 * Writes a fixed late career into the player record, either over the state as it stands or over a
 * fresh mid-game world. The figures are absolute, so a second call changes nothing.
 */
#include "tools/screenshot/veteran_officer.h"

#include "state/game_state.h"
#include "tools/screenshot/mid_game.h"

void GiveTheVeteranOfficersCareer() {
  using namespace TPlayerRecord;
  Player[Faction] = 1;
  Player[Rank] = 6;
  Player[PilotWings] = 2;
  Player[CampaignRibbons] = 5;
  Player[SilverStar] = 1;
  Player[Credits] = 1'284'500;
  Player[LifePoints] = 2;
  Player[MissionsCompleted] = 47;
  Player[KillsFighter] = 31;
  Player[KillsCorvette] = 18;
  Player[KillsDestroyer] = 7;
  Player[KillsCruiser] = 3;
  Player[KillsBattleship] = 1;
  Player[KillsFreighter] = 12;
  Player[CargoUnitsTraded] = 84'210;
  Player[InvasionsWon] = 4;
  Player[InvasionsRepelled] = 2;
  // Wanted by factions 2 and 4, not by faction 1, which the officer serves.
  FactionRelations[2][TFactionRecord::CriminalDays] = 40;
  FactionRelations[4][TFactionRecord::CriminalDays] = 12;
}

void SetUpVeteranOfficer() {
  // Has to come first, or it could overwrite the career.
  SetUpMidGame();
  GiveTheVeteranOfficersCareer();
}
