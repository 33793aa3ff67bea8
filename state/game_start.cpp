#include "state/game_start.h"

#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"

NewCharacterChoices RecordedCharacterChoices(std::int32_t startingShipType) {
  NewCharacterChoices choices;
  choices.faction = Player[TPlayerRecord::Faction];
  choices.name = PlayerName;
  choices.portrait = Player[TPlayerRecord::Portrait];
  choices.gender = Player[TPlayerRecord::Gender];
  choices.profession = Player[TPlayerRecord::Profession];
  choices.shipType = startingShipType;
  return choices;
}

const char* WelcomeText() {
  return GetShipClass(PlayerShip[TShipRecord::ShipType]) == 1 ? kWelcomeSmallShipText : kWelcomeLargeShipText;
}

void ContinueLoadedGame() {
  ViewedSystem = PlayerShip[TShipRecord::System];
  SelectedLocation = PlayerShip[TShipRecord::Location];
  CallRule(Rules().AdvanceDay);
}
