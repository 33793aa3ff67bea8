// The screenshot tool's samples of the planet and its places: trade, equipment, shipyard, bank, bar, crew, ship status,
// companies, the hideout and the governor.

#include "state/equipment_tables.h"
#include "state/tutorial_step.h"
#include "tools/screenshot/holdings.h"
#include "tools/screenshot/mid_game.h"
#include "tools/screenshot/sample_kit.h"
#include "trade/equipment_offers.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "trade/screens/company_screen.h"
#include "trade/screens/crew_hiring_screen.h"
#include "trade/screens/equipment_screen.h"
#include "trade/screens/fleet_command_screen.h"
#include "trade/screens/governor_screen.h"
#include "trade/screens/pirate_hideout_screen.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/shipyard_screen.h"
#include "trade/screens/system_management_screen.h"
#include "trade/screens/trade_window.h"

namespace {

// The ship parked at the galaxy's last place the test accepts.
template <class Accept>
void ParkAtLastPlace(Accept accept) {
  // Does not stop at the first match: each later one overwrites the ship's place, so the highest
  // system wins, then the highest slot in it. Matches at system 3 slot 5 and system 7 slot 2 leave
  // the ship at 7, 2. With no match the ship stays where it was. Both indexes count from 1.
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l)
      if (accept(Locations[s][l])) {
        PlayerShip[TShipRecord::System] = s;
        PlayerShip[TShipRecord::Location] = l;
      }
}

// A Federation farm world's market in the middle of a run: a corvette with
// a mixed cargo, some contraband aboard, the medicals selected.
void FillFarmWorldMarket() {
  // Comes first, since everything the market shows is written on top of the cleared state; this
  // sample does not use the mid-game world.
  ClearGameState();
  // Entry 0 is a filler, so that goods count from 1. The three arrays run in parallel with 19
  // entries each, so the loop below needs kGoodCount to be at most 18. Good 2, for example, is
  // Medicals at a price of 341 with 212 in stock.
  const char* names[] = {"",           "Supplies",    "Medicals",   "Weapons",     "Synthetics",
                         "Robotics",   "Engines",     "Delicacies", "Rare pets",   "Jewelry",
                         "Super Ore",  "Diamonds",    "Antimatter", "*Rum",        "*Tobacco",
                         "*Dreamdisc", "*Literature", "*Religious", "*Stolen data"};
  const int prices[] = {0,   92,  341,  655, 118,  402, 871, 266,  640,  588,
                        104, 312, 1240, 512, 1085, 466, 530, 1170, 12450};
  const int stock[] = {0, 1840, 212, 47, 960, 120, 18, 655, 30, 44, 2210, 85, 6, 0, 12, 0, 0, 3, 0};
  for (int g = 1; g <= kGoodCount; ++g) {
    GoodNames[g] = names[g];
    // System 1, slot 2 is the farm world; the ship's place and SelectedLocation below have to name
    // the same slot.
    GoodPrices[1][2][g] = prices[g];
    GoodStock[1][2][g] = stock[g];
  }
  StarSystems[1][TStarSystemRecord::Exists] = 1;
  Locations[1][2][TLocationRecord::Visible] = 1;
  Locations[1][2][TLocationRecord::Kind] = lkAgricultural;
  LocationPricesKnown.fill(1);
  PlayerShip[TShipRecord::System] = 1;
  PlayerShip[TShipRecord::Location] = 2;
  PlayerShip[TShipRecord::CargoCapacity] = 120;
  // Goods 1, 2, 9 and 14, that is Supplies, Medicals, Jewelry and the starred Tobacco: 40 + 25 + 6
  // + 10 = 81 units, which leaves 39 of the 120 free.
  CargoHold[1] = 40;
  CargoHold[2] = 25;
  CargoHold[9] = 6;
  CargoHold[14] = 10;
  SelectedLocation = 2;
  // Medicals, of which the hold has 25, the same number as the quantity step below.
  SelectedGood = 2;
  TradeQuantityStep = 25;
}

}  // namespace

// The rows work on one global game state, so each lambda first writes what its screen reads, then
// has the form update itself, and only then places the pointer or the tutorial arrow. A mode that
// a row switches on has to be switched off again before the lambda ends. The order of the rows is
// the order of the sample names.
std::vector<ScreenSample> TradeSamples() {
  return {
      Sample<PlanetScreen>("PlanetScreen_Tutorial",
                           [](PlanetScreen& f) {
                             SetUpMidGame();
                             // Slot 2 is the local capital of the mid-game's system. It is set
                             // after SetUpMidGame, which places the ship itself, and before the
                             // update that reads it.
                             PlayerShip[TShipRecord::Location] = 2;
                             f.UpdatePlanetScreen();
                             // Comes after the update, so the tutorial step is applied to a screen
                             // that already has its texts.
                             AtTutorialStep(f, planetScreen, tsLeavePlanet);
                           }),
      // A Shadowcat with its default fitting and some savings, before and
      // after "Upgrade" on the guns.
      Sample<EquipmentScreen>("EquipmentScreen",
                              [](EquipmentScreen& f) {
                                // The type goes in before FitDefaultEquipment, which takes no
                                // argument and so has to find the hull in the game state.
                                PlayerShip[TShipRecord::ShipType] = 6;
                                FitDefaultEquipment();
                                // The savings are written before the setup, so the screen is
                                // filled with them already in place.
                                Player[TPlayerRecord::Credits] = 48'250;
                                f.SetupEquipmentScreen();
                                f.ShowFittedEquipment(ecGuns);
                              }),
      Sample<EquipmentScreen>("EquipmentScreen_Offers",
                              [](EquipmentScreen& f) {
                                PlayerShip[TShipRecord::ShipType] = 6;
                                FitDefaultEquipment();
                                Player[TPlayerRecord::Credits] = 48'250;
                                f.SetupEquipmentScreen();
                                f.ShowFittedEquipment(ecGuns);
                                // Acts on the category shown last, so ShowFittedEquipment(ecGuns)
                                // has to come before it; the offers it opens are then those for
                                // the guns.
                                f.UpgradeClick();
                                // Presses the mouse on offer 3, which is there to press only once
                                // UpgradeClick has opened the offers.
                                f.OfferMouseDown(3);
                              }),
      Sample<EquipmentScreen>("EquipmentScreen_blind",
                              [](EquipmentScreen& f) {
                                PlayerShip[TShipRecord::ShipType] = 6;
                                FitDefaultEquipment();
                                Player[TPlayerRecord::Credits] = 48'250;
                                // On during all three calls below, because each of them fills part
                                // of the screen and would otherwise use the normal display.
                                BlindCompatibilityMode = 1;
                                f.SetupEquipmentScreen();
                                f.ShowFittedEquipment(ecGuns);
                                f.UpgradeClick();
                                // Switched off by hand, as the flag is global and would carry over
                                // into the next sample.
                                BlindCompatibilityMode = 0;
                              }),
      // The bank two years into a career at rank 3: no loan yet, then a loan
      // taken with war bonds held whose effect is known.
      Sample<BankScreen>("BankScreen",
                         [](BankScreen& f) {
                           SetUpMidGame();
                           f.UpdateBankScreen();
                           // Hovered after the update, so the pointer's effect is laid over
                           // buttons that already match the game state.
                           f.Buttons.Hover(BankScreen::kButtonSmallLoan);
                         }),
      Sample<BankScreen>("BankScreen_Loan",
                         [](BankScreen& f) {
                           SetUpMidGame();
                           // The loan and the bonds are written straight into the player record
                           // instead of being taken through the screen's buttons, so the figures
                           // in the picture are exactly these. They come after SetUpMidGame, which
                           // would otherwise have the last word on the record.
                           Player[TPlayerRecord::LoanOwed] = 500'000;
                           Player[TPlayerRecord::LoanDaysLeft] = 431;
                           Player[TPlayerRecord::LoanEarlyDaysLeft] = 24;
                           Player[TPlayerRecord::WarBonds] = 472'800;
                           // Nonzero here, so that the picture shows bonds whose effect is known;
                           // the plain bank sample leaves this field as the mid-game has it.
                           Player[TPlayerRecord::WarBondsEffect] = 2;
                           Player[TPlayerRecord::WarBondsLockDays] = 96;
                           f.UpdateBankScreen();
                           f.Buttons.Hover(BankScreen::kButtonLargeLoan);
                         }),
      // The spaceport bar with "Order a drink" under the pointer.
      Sample<BarScreen>("BarScreen",
                        [](BarScreen& f) {
                          SetUpMidGame();
                          // No update call comes first: the form is drawn as it was made, with
                          // only the pointer added.
                          f.Buttons.Hover(BarScreen::kButtonDrink);
                        }),
      // The shipyard of a Syndicate world in the mid-game, its corvette
      // picked, with the player's Avenger to trade in.
      Sample<ShipyardScreen>("ShipyardScreen",
                             [](ShipyardScreen& f) {
                               SetUpMidGame();
                               // Moves the ship from its mid-game place to the last Syndicate
                               // place in the galaxy. The kind is tested as well as the owner, so
                               // a slot of kind 0 is passed over even if its owner field says
                               // Syndicate.
                               ParkAtLastPlace([](const TDataRow& place) {
                                 return place[TLocationRecord::Owner] == faSyndicate &&
                                        place[TLocationRecord::Kind] > 0;
                               });
                               // Filled only after the ship is parked, so the yard belongs to the
                               // new place; choosing a ship for sale in turn needs the filled
                               // slots.
                               f.FillShipyardSlots();
                               f.ShowShipForSale(6);
                               f.Buttons().Hover(ShipyardScreen::kButtonBuy);
                             }),
      // The same yard with the labels of the compatibility mode for the blind.
      Sample<ShipyardScreen>("ShipyardScreen_ScreenReader",
                             [](ShipyardScreen& f) {
                               // The ship is not parked elsewhere here, so this yard is that of
                               // the place where SetUpMidGame leaves it.
                               SetUpMidGame();
                               // Set before the slots are filled and the ship is picked, since
                               // both calls produce labels that depend on the mode.
                               BlindCompatibilityMode = 1;
                               f.FillShipyardSlots();
                               f.ShowShipForSale(2);
                               BlindCompatibilityMode = 0;  // the labels stay shown; later samples see the mode off
                             }),
      // Hiring at a planet two years into a career, with room for a few more.
      Sample<CrewHiringScreen>("CrewHiringScreen",
                               [](CrewHiringScreen& f) {
                                 SetUpMidGame();
                                 // Replaces the mid-game ship's type; the fitting below then has
                                 // to be redone, or the new hull would keep the old ship's
                                 // equipment.
                                 PlayerShip[TShipRecord::ShipType] = 6;
                                 FitDefaultEquipment();
                                 // 6 crewmen, 2 officers and 1 marine make 9 aboard. The numbers
                                 // are absolute, so the mid-game's crew does not add to them.
                                 PlayerShip[TShipRecord::Crewmen] = 6;
                                 PlayerShip[TShipRecord::Officers] = 2;
                                 PlayerShip[TShipRecord::Marines] = 1;
                                 f.UpdateCrewHiringScreen();
                                 f.Buttons.Hover(CrewHiringScreen::kButtonHireCrewmen);
                               }),
      Sample<CrewHiringScreen>("CrewHiringScreen_blind",
                               [](CrewHiringScreen& f) {
                                 SetUpMidGame();
                                 PlayerShip[TShipRecord::ShipType] = 6;
                                 FitDefaultEquipment();
                                 // Only the crewmen are set here; officers and marines keep the
                                 // numbers SetUpMidGame gives them, unlike in the sample above.
                                 PlayerShip[TShipRecord::Crewmen] = 6;
                                 // The mode needs to be on only around the update, which writes
                                 // the texts.
                                 BlindCompatibilityMode = 1;
                                 f.UpdateCrewHiringScreen();
                                 BlindCompatibilityMode = 0;
                               }),
      // The player's ship with a crew that makes "Pirates Ho!", and a pirate
      // corvette met in a fight.
      Sample<ShipStatusScreen>("ShipStatusScreen",
                               [](ShipStatusScreen& f) {
                                 SetUpMidGame();
                                 PlayerShip[TShipRecord::ShipType] = 6;
                                 FitDefaultEquipment();
                                 // Stored capacity does not follow a plain write to the ship type,
                                 // so it is worked out again. It has to come after
                                 // FitDefaultEquipment, so that the cargo system read here is the
                                 // one just fitted. The 6 must match the ship type set above.
                                 PlayerShip[TShipRecord::CargoCapacity] =
                                     GetCargoCapacity(6, PlayerShip[TShipRecord::CargoSystemModel]);
                                 // 9 crewmen, 1 officer and no marines are the mix behind "Pirates
                                 // Ho!"; changing one of these numbers can change the crew's title
                                 // in the picture.
                                 PlayerShip[TShipRecord::Crewmen] = 9;
                                 PlayerShip[TShipRecord::Officers] = 1;
                                 PlayerShip[TShipRecord::Marines] = 0;
                                 f.ShowPlayerShipStatus();
                               }),
      Sample<ShipStatusScreen>("ShipStatusScreen_Tutorial",
                               [](ShipStatusScreen& f) {
                                 SetUpMidGame();
                                 // The mid-game ship is shown as it is, with no change of type,
                                 // fitting or crew.
                                 f.ShowPlayerShipStatus();
                                 AtTutorialStep(f, shipStatusScreen, tsCloseShipStatus);
                               }),
      Sample<ShipStatusScreen>("ShipStatusScreen_Enemy",
                               [](ShipStatusScreen& f) {
                                 SetUpMidGame();
                                 // The enemy starts as the player's ship, so each field not set
                                 // below keeps the player's value. The assignment has to stay
                                 // ahead of the single fields, or it would overwrite them.
                                 EnemyShip = PlayerShip;
                                 EnemyShip[TShipRecord::ShipType] = 8;
                                 EnemyShip[TShipRecord::Faction] = faPirates;
                                 EnemyShip[TShipRecord::GunModel] = 3;
                                 EnemyShip[TShipRecord::MissileModel] = 2;
                                 EnemyShip[TShipRecord::EngineModel] = 2;
                                 EnemyShip[TShipRecord::CargoSystemModel] = 1;
                                 EnemyShip[TShipRecord::TargetingModel] = 1;
                                 EnemyShip[TShipRecord::EcmModel] = 1;
                                 // The arguments repeat the ship type 8 and the cargo system model
                                 // 1 written above; when one of those changes, this call has to
                                 // change with it.
                                 EnemyShip[TShipRecord::CargoCapacity] = GetShipCargoCapacity(8, 1);
                                 EnemyShip[TShipRecord::Crewmen] = 2;
                                 EnemyShip[TShipRecord::Officers] = 0;
                                 // With 2 crewmen, 3 pirates and 7 marines, 12 are aboard. The
                                 // zeros for officers and droids are written out because the
                                 // copied record may hold others.
                                 EnemyShip[TShipRecord::Pirates] = 3;
                                 EnemyShip[TShipRecord::Marines] = 7;
                                 EnemyShip[TShipRecord::Droids] = 0;
                                 f.ShowEnemyShipStatus();
                                 f.BlinkHeader();
                               }),
      Sample<TradeWindow>("TradeWindow",
                          [](TradeWindow& f) {
                            // Sets up the whole market from a cleared state, so this sample does
                            // not depend on what was drawn before it. The panel is updated
                            // afterwards, with the good already selected.
                            FillFarmWorldMarket();
                            f.UpdateTradePanel();
                            f.Buttons.Hover(TradeWindow::kButtonBuy);
                          }),
      // The tutorial's arrow at "Sell all".
      Sample<TradeWindow>("TradeWindow_Tutorial",
                          [](TradeWindow& f) {
                            FillFarmWorldMarket();
                            f.UpdateTradePanel();
                            AtTutorialStep(f, tradeWindow, tsSellAll);
                          }),
      // A farm at level 3 with orders ticked; the pointer on the upgrade to
      // level 4; a mine in debt buying its supply galaxy-wide.
      Sample<CompanyScreen>("CompanyScreen",
                            [](CompanyScreen& f) {
                              // False gives the farm at level 3, true the mine in debt; the update
                              // then reads whichever company was set up.
                              SetUpCompanySample(false);
                              f.UpdateCompanyScreen();
                            }),
      Sample<CompanyScreen>("CompanyScreen_Upgrade",
                            [](CompanyScreen& f) {
                              SetUpCompanySample(false);
                              f.UpdateCompanyScreen();
                              // Lights the button only; the line below fills in the upgrade's
                              // details. Both name level 4 and have to agree.
                              f.Buttons.Hover(CompanyScreen::kButtonUpgrade4);
                              f.ShowCompanyUpgradeInfo(4);
                            }),
      Sample<CompanyScreen>("CompanyScreen_Debts",
                            [](CompanyScreen& f) {
                              SetUpCompanySample(true);
                              f.UpdateCompanyScreen();
                              f.Buttons.Hover(CompanyScreen::kButtonPayDebts);
                            }),
      // A pirate hideout on offer; an owned one in debt with smuggling under
      // way, the pointer on its explore button.
      Sample<PirateHideoutScreen>("PirateHideoutScreen",
                                  [](PirateHideoutScreen& f) {
                                    // False sets up the hideout on offer, true the owned one with
                                    // its debt and smuggling.
                                    SetUpHideoutSample(false);
                                    f.UpdatePirateHideoutScreen();
                                  }),
      Sample<PirateHideoutScreen>("PirateHideoutScreen_Owned",
                                  [](PirateHideoutScreen& f) {
                                    SetUpHideoutSample(true);
                                    f.UpdatePirateHideoutScreen();
                                    // The pointer goes on explore only in the owned sample; the
                                    // one on offer is drawn with no button hovered.
                                    f.Buttons.Hover(PirateHideoutScreen::kButtonExplore);
                                  }),
      Sample<FleetCommandScreen>(
          "FleetCommandScreen",
          [](FleetCommandScreen& f) { f.Buttons.Hover(FleetCommandScreen::kButtonStatusReport); }),
      // The own faction's capital with a defence upgrade under way, and a
      // system deep in public debts.
      Sample<SystemManagementScreen>("SystemManagementScreen",
                                     [](SystemManagementScreen& f) {
                                       // False gives the capital with its defence upgrade under
                                       // way, true the system in debt. The screen's update must
                                       // follow, as the setup only writes game state.
                                       SetUpOwnSystemSample(false);
                                       f.UpdatePlanetControlScreen();
                                       f.Buttons.Hover(SystemManagementScreen::kButtonDefence);
                                     }),
      Sample<SystemManagementScreen>("SystemManagementScreen_Debts",
                                     [](SystemManagementScreen& f) {
                                       SetUpOwnSystemSample(true);
                                       f.UpdatePlanetControlScreen();
                                     }),
      // Landed at the local capital of the mid-game's system, with "Explore
      // planet" under the pointer; then at a capital shown by its city.
      Sample<PlanetScreen>("PlanetScreen",
                           [](PlanetScreen& f) {
                             SetUpMidGame();
                             // The same slot as in the tutorial sample, but with the pointer on a
                             // button in place of the tutorial's arrow.
                             PlayerShip[TShipRecord::Location] = 2;
                             f.UpdatePlanetScreen();
                             f.Buttons.Hover(PlanetScreen::kButtonExplore);
                           }),
      Sample<PlanetScreen>("PlanetScreen_City",
                           [](PlanetScreen& f) {
                             SetUpMidGame();
                             // Takes the last place that has a city picture. If none had one, the
                             // ship would stay at its mid-game place and the sample would show
                             // that planet instead.
                             ParkAtLastPlace(
                                 [](const TDataRow& place) { return place[TLocationRecord::CityPicture] > 0; });
                             // Looks the place up through the ship's own record, so it has to
                             // follow the parking; otherwise the mark of ownership would land on
                             // the mid-game place.
                             Locations[PlayerShip[TShipRecord::System]][PlayerShip[TShipRecord::Location]]
                                      [TLocationRecord::OwnedByPlayer] = 1;
                             f.UpdatePlanetScreen();
                           }),
      // The governor of the mid-game's system greeting an officer of his own
      // faction at war; then the governor of a system of the player's empire.
      Sample<GovernorScreen>("GovernorScreen",
                             [](GovernorScreen& f) {
                               SetUpMidGame();
                               PlayerShip[TShipRecord::Location] = 2;
                               const int s = PlayerShip[TShipRecord::System];
                               // The player joins whichever faction owns the system, so the
                               // governor meets an officer of his own side whatever world
                               // SetUpMidGame builds.
                               Player[TPlayerRecord::Faction] = StarSystems[s][TStarSystemRecord::Owner];
                               // The 2 is the slot the ship was put in above; the popularity has
                               // to be written to the place the screen is about to show.
                               Locations[s][2][TLocationRecord::GovernorPopularity] = 57;
                               f.UpdateGovernorScreen();
                               f.Buttons.Hover(GovernorScreen::kButtonTalk);
                             }),
      Sample<GovernorScreen>("GovernorScreen_Empire",
                             [](GovernorScreen& f) {
                               SetUpMidGame();
                               PlayerShip[TShipRecord::Location] = 2;
                               const int s = PlayerShip[TShipRecord::System];
                               // The player, the system and the place are all given to the own
                               // empire; if one kept its old owner, the governor would not be one
                               // of the player's own.
                               Player[TPlayerRecord::Faction] = faOwnEmpire;
                               StarSystems[s][TStarSystemRecord::Owner] = faOwnEmpire;
                               Locations[s][2][TLocationRecord::Owner] = faOwnEmpire;
                               Locations[s][2][TLocationRecord::GovernorPopularity] = 100;
                               FactionTexts[faOwnEmpire][2] = PlayerName + "s empire";
                               // Puts the empire at war with factions 1 to 4. Only the empire's
                               // own row is written; the other factions' rows stay as they were.
                               for (int g = 1; g <= 4; ++g)
                                 FactionRelations[faOwnEmpire][TFactionRecord::AtWarWith(g)] = 1;
                               f.UpdateGovernorScreen();
                               f.Buttons.Hover(GovernorScreen::kButtonBribe);
                             }),
  };
}
