#include "tests/bench/game/played_screens.h"

#include <cstdlib>
#include <set>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "combat/combat_services.h"
#include "combat/fleet_battle.h"
#include "combat/screens/fleet_battle_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/turn_engine.h"
#include "frontend/start_menu.h"
#include "navigation/encounters.h"
#include "navigation/screens/navigation_screen.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/rule_calls.h"
#include "state/ship_types.h"
#include "trade/screens/planet_screen.h"
#include "ui/form.h"

namespace bench {

namespace {

bool playing = false;

// The forms shown at this moment.
std::set<ui::Form*> ShownForms() {
  std::set<ui::Form*> shown;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* form = dynamic_cast<ui::Form*>(widget); form && form->Visible()) shown.insert(form);
  return shown;
}

// Closes a modal form as its player would; one that refuses is ended.
void CloseModal(ui::Form& form) {
  if (!form.InModalLoop()) return;
  form.Close();
  if (form.InModalLoop()) ui::ForceEndModal(form);
}

// Opens a screen by its command, lets it show, and closes what it opened
// beside the screens shown before (a modal screen the hook has closed).
template <class Open>
void OpenShowClose(Open&& open) {
  const std::set<ui::Form*> before = ShownForms();
  open();
  Wait(kShownMs);
  for (ui::Form* form : ShownForms())
    if (!before.contains(form)) form->Close();
  Wait(0);
}

// Waits while the enemy's turn runs (its messages take a second or two each).
void WaitForEnemyTurn() {
  QElapsedTimer clock;
  clock.start();
  while (IsEnemyTurn() && clock.elapsed() < 15'000) Wait(20);
}

void PlayCombatRounds(ui::Form& combat) {
  Wait(kShownMs);
  for (int round = 0; round < 2 && combat.InModalLoop(); ++round) {
    PlayerCombatAction(abFireGuns);
    Wait(kShownMs);
    if (!combat.InModalLoop()) break;
    StartEnemyTurn();
    WaitForEnemyTurn();
  }
  if (combat.InModalLoop()) EndShipFightByEscape();
  Wait(0);
  CloseModal(combat);
}

void VisitPlanet(PlanetScreen& planet) {
  Wait(kShownMs);
  OpenShowClose([&] { planet.ShipyardClick(); });
  OpenShowClose([&] { planet.EquipmentClick(); });
  OpenShowClose([&] { planet.BankClick(); });
  OpenShowClose([&] { planet.BarClick(); });
  OpenShowClose([&] { planet.GovernorClick(); });
  planet.BackToSpaceClick();
  Wait(0);
  CloseModal(planet);
}

void LeaveFleetBattle(ui::Form& battle) {
  Wait(kShownMs);
  FleetBattleWon = 0;
  FleetBattleOver = 1;
  CloseModal(battle);
}

}  // namespace

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void PlayingScreens(bool on) { playing = on; }

void AnswerModalScreen(ui::Form& form) {
  if (!playing) {
    ui::ForceEndModal(form);
    return;
  }
  if (&form == shipCombatScreen)
    PlayCombatRounds(form);
  else if (&form == planetScreen)
    VisitPlanet(*planetScreen);
  else if (&form == fleetBattleScreen)
    LeaveFleetBattle(form);
  else {
    Wait(kShownMs);
    CloseModal(form);
  }
}

void OpenStartMenuScreens() {
  OpenShowClose([] { startMenu->HighscoresClick(); });  // "Highscores"
  OpenShowClose([] { startMenu->SettingsClick(); });    // "Game settings"
  OpenShowClose([] { startMenu->CreditsClick(); });     // "Credits"
}

void OpenMainScreens() {
  OpenShowClose([] { navigationScreen->TradeCommand(); });
  OpenShowClose([] { navigationScreen->GalaxyMapCommand(); });
  OpenShowClose([] { navigationScreen->MissionsCommand(); });
  OpenShowClose([] { navigationScreen->SensorsCommand(); });
  OpenShowClose([] { navigationScreen->PortraitMouseDown(); });  // personal status
  OpenShowClose([] {
    SelectedLocation = PlayerShip[TShipRecord::Location];
    navigationScreen->TravelCommand();  // lands: the planet screen and its buildings
  });
}

void PlayShipFight() {
  // Pirate warships the player's ship may meet, a different one each fight.
  static int fights = 0;
  std::vector<int> opponents;
  const int playerClass = GetShipClass(PlayerShip[TShipRecord::ShipType]);
  for (int type = 1; type <= kShipTypeCount; ++type)
    if (GetShipProperty(type, spRole) == 1 && GetShipClass(type) <= playerClass + 1 &&
        ShipTypeAdmitsFaction(GetShipProperty(type, spFactionAvailability), 0))
      opponents.push_back(type);
  if (opponents.empty()) std::_Exit(5);
  ShipFightRequest fight;
  fight.shipType = opponents[static_cast<std::size_t>(fights++) % opponents.size()];
  fight.faction = 0;
  fight.expertise = 2;
  fight.level = 1;
  OpenShowClose([&] { FightHostileShip(fight); });
}

void PlayFleetBattle() {
  OpenShowClose([] { navigationScreen->FleetBattleClick(); });
}

}  // namespace bench
