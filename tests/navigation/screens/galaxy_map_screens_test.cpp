// The galaxy map and its prices and system windows driven like the player's
// hand and a screen reader: opened from the navigation and missions screens,
// over the modal navigation screen, dragged, closed, and beside the trade
// window, whose market they never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAccessible>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "missions/screens/missions_screen.h"
#include "navigation/galaxy_map_places.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "state/faction_logo.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "trade/screens/trade_window.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MouseDown;
using ui::testing::MouseUp;
using ui::testing::MoveMouse;
using ui::testing::PressKey;

// Systems, locations and goods are counted from 1 in their own tables, so kEarth and kMedicals
// share the value 2 without being related. Whether a system's number is odd or even matters: SetUp
// makes only the odd ones known, so Tortuga (20) and Hyraxan (12) start with unknown prices.
constexpr int kSol = 1, kNewGermany = 6, kWarfield = 9, kHyraxan = 12, kTortuga = 20, kKimberley = 23;
constexpr int kEarth = 2, kMedicals = 2;
constexpr ui::Color kBlue = ui::Rgb(68, 149, 247), kRed = ui::Rgb(255, 0, 0), kWhite = ui::Rgb(255, 255, 255);

// The tutorial hooks set in SetUp capture nothing, so they need a list they can reach without the
// fixture. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& TutorialSteps() {
  static std::vector<std::string> steps;
  return steps;
}

// The laid-out galaxy with the ship at Earth in Sol, the navigation screen
// shown, every screen created as at start and the map's windows closed.
class GalaxyMapScreens : public ::testing::Test {
 protected:
  // The forms are created once and shared by the tests. The check on backdropForm keeps a second
  // creation away when they already exist, and it is also why SetUp and TearDown must put window
  // state back by hand.
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }

  void SetUp() override {
    // The hooks are saved before anything below replaces them; TearDown puts this copy back.
    saved_ = Screens();
    ClearGameState();
    BuildGalaxy();
    TutorialActive = 0;
    TutorialStep = 0;
    GameEnded = false;
    BlindCompatibilityMode = 0;
    const char* factions[] = {"Civilian", "Federation", "Outer Rim", "Coalition", "Syndicate", "Empire"};
    const char* logos[] = {"CivilianLogo",  "FederationLogo", "OuterRimLogo",
                           "CoalitionLogo", "SyndicateLogo",  "PirateEmpireLogo"};
    // Entry 2 is the faction name shown to the player and entry 5 the logo's picture name without
    // its extension: the system window shows "FederationLogo.jpg" for "FederationLogo". Only
    // factions 1 to 4 are made active.
    for (int f = 0; f < kFactionCount; ++f) {
      FactionTexts[f][2] = factions[f];
      FactionTexts[f][5] = logos[f];
      if (f >= 1 && f <= 4) FactionRelations[f][TFactionRecord::Active] = 1;
    }
    const char* goods[] = {"",           "Supplies",    "Medicals",   "Weapons",     "Synthetics",
                           "Robotics",   "Engines",     "Delicacies", "Rare pets",   "Jewelry",
                           "Super Ore",  "Diamonds",    "Antimatter", "*Rum",        "*Tobacco",
                           "*Dreamdisc", "*Literature", "*Religious", "*Stolen data"};
    for (int g = 1; g <= kGoodCount; ++g) {
      GoodNames[g] = goods[g];
      // Location prices and system prices follow different formulas, so a test can tell which
      // table a window read. Medicals, good 2, cost 100 at Earth, but 201 as the system price of
      // Sol and 220 as that of Tortuga.
      GoodPrices[kSol][kEarth][g] = 50 * g;
      GoodStock[kSol][kEarth][g] = 100;
      for (int s = 1; s <= kSystemCount; ++s) SystemGoodPrices[s][g] = 100 * g + s;
    }
    // The player knows the prices of the odd systems.
    for (int s = 1; s <= kSystemCount; ++s) SystemPricesKnown[static_cast<std::size_t>(s)] = s % 2;
    LocationPricesKnown.fill(1);
    Player[TPlayerRecord::Faction] = faFederation;
    Player[TPlayerRecord::Credits] = 50'000;
    Player[TPlayerRecord::SaleInfoShown] = 1;
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::ShipType] = 6;
    PlayerShip[TShipRecord::Faction] = faFederation;
    PlayerShip[TShipRecord::Shields] = 100;
    PlayerShip[TShipRecord::System] = kSol;
    PlayerShip[TShipRecord::Location] = kEarth;
    PlayerShip[TShipRecord::CargoCapacity] = 120;
    // The selection matches the ship's position, so a test starts with nothing else chosen. Good 0
    // means no good is chosen, and the map then shows no prices.
    SelectedLocation = kEarth;
    ViewedSystem = kSol;
    SelectedGood = 0;
    TradeQuantityStep = 10;

    InstallDialogScreenCalls();
    InstallTradeWindowScreenCalls();
    InstallGalaxyMapScreenCalls();
    ScreenCalls& s = Screens();
    // The single hooks are set after the three installers, so an installer cannot overwrite them.
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      navigationScreen->UpdateTravelScreen(redraw, system);
    };
    TutorialSteps().clear();
    s.TutorialLeaveStep = [](std::int32_t step) { TutorialSteps().push_back("leave " + std::to_string(step)); };
    s.TutorialEnterStep = [](std::int32_t step) { TutorialSteps().push_back("enter " + std::to_string(step)); };
    // A tag of 0 stands for a prices window that has not been given a system yet. Opening the map
    // from the navigation screen fills it in, and a tag left by an earlier test would hide that.
    galaxyPricesWindow->Tag = 0;
    GalaxyMapHover = 0;
    TradeScreenHover = 0;
    SystemWindowHover = 0;
    // The travel screen is drawn for Sol before it is shown, so the tests begin with the
    // navigation screen and the ship agreeing.
    navigationScreen->UpdateTravelScreen(1, kSol);
    navigationScreen->Show();
  }

  // Hides the windows first, then the panels inside them, because a panel keeps its own visible
  // state and the map's prices depend on it. The hooks go back last, so they are still in place
  // while the windows close.
  void TearDown() override {
    for (ui::Form* window :
         std::initializer_list<ui::Form*>{galaxyMap, galaxyPricesWindow, galaxySystemWindow, tradeWindow, targetWindow,
                                          missionsScreen, navigationScreen})
      window->Hide();
    galaxyPricesWindow->TradePanel.Hide();
    // The navigation screen's prices go with the trade window, as its close does.
    tradeWindow->TradePanel.Hide();
    tradeWindow->UpdateTradePanel();
    galaxySystemWindow->TargetDescriptionPanel.Hide();
    tradeWindow->TradePanel.Hide();
    targetWindow->TargetDescriptionPanel.Hide();
    GameEnded = false;
    Screens() = saved_;
  }

  // Sets the war in both factions' rows, so it holds whichever side the code looks it up from.
  static void War(int a, int b) {
    FactionRelations[a][TFactionRecord::AtWarWith(b)] = 1;
    FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
  }
  // Pressing the button is enough to open the map; no release is sent.
  static void OpenFromNavigation() { MouseDown(navigationScreen->Interface10, Qt::LeftButton); }
  static ui::Color Colour(const ui::Label& label) { return label.GetFont().color; }
  static ui::Color Colour(const ui::TableRow& row) { return row.GetFont().color; }
  // The table holds a blip's top left corner, so half its width and height are added to reach a
  // point well inside the system's click area.
  static QPoint BlipCentre(int system) {
    const GalaxyMapPlace& p = kGalaxyMapPlaces[static_cast<std::size_t>(system)];
    return {p.blipX + kGalaxyBlipWidth / 2, p.blipY + kGalaxyBlipHeight / 2};
  }
  // Counts the names drawn as selected. A count of 1 shows that no earlier selection stayed blue,
  // which a look at the selected name alone would miss.
  static int BlueNames() {
    int blue = 0;
    for (int s = 1; s <= kSystemCount; ++s) blue += Colour(galaxyMap->Text_System[s]) == kBlue;
    return blue;
  }

 private:
  // The hooks as they were before SetUp, kept for TearDown.
  ScreenCalls saved_;
};

// The galaxy at war: the Outer Rim fights the player's Federation, the
// Coalition's New Germany is invaded, Warfield belongs to no faction and
// Kimberley to the player's own empire.
TEST_F(GalaxyMapScreens, TheMapOfAGalaxyAtWarShowsOwnersBattlesEnemiesAndTheShip) {
  War(faOuterRim, faFederation);
  War(faSyndicate, faCoalition);  // no war of the player's: no red
  // An invasion takes precedence over the owner's picture: system 6 must show the battle icon
  // although the Coalition owns it.
  StarSystems[kNewGermany][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[kWarfield][TStarSystemRecord::Owner] = faPirates;
  StarSystems[kKimberley][TStarSystemRecord::Owner] = faOwnEmpire;
  OpenFromNavigation();

  GalaxyMap& map = *galaxyMap;
  ASSERT_TRUE(map.Visible());
  EXPECT_TRUE(map.Style().stayOnTop);
  EXPECT_EQ(map.ClientWidth(), 742);
  EXPECT_EQ(map.ClientHeight(), 583);
  EXPECT_EQ(ViewedSystem, kSol);
  EXPECT_EQ(galaxyPricesWindow->Tag, kSol) << "the navigation screen gives the prices window its first system";

  // Indexed by system number, with an empty entry 0 because systems start at 1. The entries this
  // test changes are 6 (battle), 9 (neutral) and 23 (the pirate empire).
  const char* blips[] = {"",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Coal.jpg",
                         "Battleicon.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Neutral.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_OuterR.jpg",
                         "GalaxyMapBlip_Synd.jpg",
                         "GalaxyMapBlip_OuterR.jpg",
                         "GalaxyMapBlip_OuterR.jpg",
                         "GalaxyMapBlip_Coal.jpg",
                         "GalaxyMapBlip_Synd.jpg",
                         "GalaxyMapBlip_Coal.jpg",
                         "GalaxyMapBlip_Synd.jpg",
                         "GalaxyMapBlip_Synd.jpg",
                         "GalaxyMapBlip_Synd.jpg",
                         "GalaxyMapBlip_Fed.jpg",
                         "GalaxyMapBlip_PirateEmpire.jpg",
                         "GalaxyMapBlip_OuterR.jpg"};
  for (int s = 1; s <= kSystemCount; ++s) {
    SCOPED_TRACE(s);
    const GalaxyMapPlace& place = kGalaxyMapPlaces[static_cast<std::size_t>(s)];
    EXPECT_EQ(map.Pic_System[s].PictureName(), blips[s]);
    EXPECT_FALSE(map.Pic_System[s].PictureMissing());
    EXPECT_EQ(map.Pic_System[s].Left(), place.blipX);
    EXPECT_EQ(map.Pic_System[s].Top(), place.blipY);
    EXPECT_EQ(map.Text_System[s].Text(), place.name);
    // Only Outer Rim systems are enemies here, since that is the one war the player's faction is
    // in. The selected system is tested first, so blue would win over red.
    const bool enemy = StarSystems[s][TStarSystemRecord::Owner] == faOuterRim;
    EXPECT_EQ(Colour(map.Text_System[s]), s == kSol ? kBlue : enemy ? kRed : kWhite);
    EXPECT_EQ(Colour(map.Price_System[s]), Colour(map.Text_System[s]));
    EXPECT_FALSE(map.Price_System[s].Visible()) << "no good chosen";
  }
  // The ship's position and the selection ring Sol.
  EXPECT_TRUE(map.TopCursor.Visible());
  // The two markers have slightly different offsets from the same point: the ship's position lies
  // 13 pixels to its left, at 173, and the selection 14, at 172.
  EXPECT_EQ(map.TopCursor.Left(), 186 - 13);
  EXPECT_EQ(map.TopCursor.Top(), 501 - 17);
  EXPECT_TRUE(map.SideCursor.Visible());
  EXPECT_EQ(map.SideCursor.Left(), 186 - 14);
  EXPECT_EQ(map.LegendText[4].Text(), "Syndicate system");
  for (const ui::Image* picture :
       {&map.Interface1, &map.Interface2, &map.Interface3, &map.Interface4, &map.Interface5, &map.LegendPicture[5]})
    EXPECT_FALSE(picture->PictureMissing()) << picture->PictureName();

  // Once the invasion is over the next redraw shows the owner again.
  StarSystems[kNewGermany][TStarSystemRecord::InvasionActive] = 0;
  map.UpdateGalaxyMap();
  EXPECT_EQ(map.Pic_System[kNewGermany].PictureName(), "GalaxyMapBlip_Coal.jpg");
}

TEST_F(GalaxyMapScreens, AClickSelectsOneSystemAtATime) {
  War(faOuterRim, faFederation);
  OpenFromNavigation();
  GalaxyMap& map = *galaxyMap;

  Click(map.SELECTOR[kTortuga]);
  EXPECT_EQ(ViewedSystem, kTortuga);
  EXPECT_EQ(galaxyPricesWindow->Tag, kTortuga);
  EXPECT_EQ(Colour(map.Text_System[kTortuga]), kBlue);
  EXPECT_EQ(Colour(map.Text_System[kSol]), kWhite);
  // The selection marker has moved with the click, to 266 across and 30 down, by the same offsets
  // as at Sol.
  EXPECT_EQ(map.SideCursor.Left(), 280 - 14);
  EXPECT_EQ(map.SideCursor.Top(), 47 - 17);

  Click(map.SELECTOR[kHyraxan]);  // an enemy system is blue while selected
  EXPECT_EQ(Colour(map.Text_System[kHyraxan]), kBlue);
  EXPECT_EQ(Colour(map.Text_System[kTortuga]), kWhite);
  Click(map.TopCursor);  // the ship's position selects the ship's system
  EXPECT_EQ(ViewedSystem, kSol);
  EXPECT_EQ(galaxyPricesWindow->Tag, kSol);
  // Losing the selection gives a name its own colour back, which is red for an enemy and not plain
  // white.
  EXPECT_EQ(Colour(map.Text_System[kHyraxan]), kRed);
  EXPECT_EQ(Colour(map.Text_System[kSol]), kBlue);

  // A navigation redraw takes ViewedSystem back to the ship's system while
  // Tortuga stays selected; the next click still leaves one system selected.
  Click(map.SELECTOR[kTortuga]);
  // The first argument asks for no redraw, yet the call still sets ViewedSystem. The map therefore
  // cannot use ViewedSystem to find the name it has to turn back to white, and keeps its own
  // selection.
  navigationScreen->UpdateTravelScreen(0, kSol);
  EXPECT_EQ(ViewedSystem, kSol);
  Click(map.SELECTOR[kHyraxan]);
  // Counting over all systems catches a Tortuga name left blue, which checking Hyraxan alone would
  // not.
  EXPECT_EQ(BlueNames(), 1);
  EXPECT_EQ(map.Selected(), kHyraxan);

  // Where the player's hand lands: a system's click area, or the chart,
  // which belongs to the map itself (it drags the map).
  EXPECT_EQ(map.childAt(BlipCentre(kTortuga)), &map.SELECTOR[kTortuga].Widget());
  // Qt returns null when no child widget covers the point, so a press there reaches the map form
  // itself. The drag test below presses at this same point.
  EXPECT_EQ(map.childAt(QPoint(620, 400)), nullptr);
}

TEST_F(GalaxyMapScreens, ThePricesWindowKeepsItsSystemWhenTheMapOpensAgain) {
  // Tortuga has an even number, so its prices would read "?" without this line. Known, Medicals
  // cost 100 * 2 + 20 = 220.
  SystemPricesKnown[kTortuga] = 1;
  OpenFromNavigation();
  Click(galaxyMap->SELECTOR[kTortuga]);
  Click(galaxyMap->Label3);  // Prices
  GalaxyPricesWindow& prices = *galaxyPricesWindow;
  ASSERT_TRUE(prices.Visible());
  EXPECT_TRUE(prices.TradePanel.Visible());
  EXPECT_EQ(prices.Caption(), "Kestrovan 5 - Galaxy prices screen");
  EXPECT_EQ(prices.Label32.Text(), "Prices in Tortuga");
  EXPECT_EQ(prices.GoodLabel[kMedicals].Text(GalaxyPricesWindow::kNameColumn), "Medicals");
  EXPECT_EQ(prices.GoodLabel[kMedicals].Text(GalaxyPricesWindow::kPriceColumn), "$ 220");
  EXPECT_EQ(prices.Label71.Text(), "101/120");

  Click(galaxyMap->Label5);  // Close
  EXPECT_FALSE(galaxyMap->Visible());
  EXPECT_EQ(ViewedSystem, kSol) << "closing returns to the ship's system";
  EXPECT_TRUE(prices.Visible()) << "the prices window stays open";

  OpenFromNavigation();
  EXPECT_EQ(galaxyMap->Selected(), kSol);
  EXPECT_EQ(Colour(galaxyMap->Text_System[kSol]), kBlue);
  // Closing and reopening moves the map's selection back to Sol but not the prices window's
  // system. Opening gives that window a system only while its tag is 0; here it already holds
  // Tortuga.
  EXPECT_EQ(prices.Tag, kTortuga);
  EXPECT_EQ(prices.Label32.Text(), "Prices in Tortuga");

  // Prices of a system the player does not know read "?".
  Click(galaxyMap->SELECTOR[kHyraxan]);
  EXPECT_EQ(prices.Label32.Text(), "Prices in Hyraxan");
  for (int g = 1; g <= kGoodCount; ++g)
    EXPECT_EQ(prices.GoodLabel[g].Text(GalaxyPricesWindow::kPriceColumn), "$ ?") << g;
}

TEST_F(GalaxyMapScreens, TheMissionsScreenOpensTheMapOverItselfAndLeavesThePricesSystem) {
  bool mapUsable = false;
  // The script is registered before ShowModal because that call returns only once the screen has
  // closed. What must be true while the screen is open is noted in mapUsable and checked
  // afterwards.
  ExpectModal("MissionsScreen", [&](ui::Form&) {
    Click(missionsScreen->GalaxyMapLabel);  // Show galaxy map
    mapUsable = galaxyMap->Visible() && ui::AcceptsInput(*galaxyMap);
    Click(galaxyMap->SELECTOR[kTortuga]);
    // The script has to close the screen itself, or ShowModal would not return.
    Click(missionsScreen->CloseLabel);  // Close
  });
  missionsScreen->ShowModal();
  EXPECT_TRUE(mapUsable);
  EXPECT_EQ(galaxyPricesWindow->Tag, kTortuga) << "set by the click, not by the opening";
  EXPECT_TRUE(galaxyMap->Visible()) << "the map outlives the missions screen";
  EXPECT_TRUE(ui::AcceptsInput(*galaxyMap));

  galaxyMap->Hide();
  // The first half left Tortuga in the tag. Back at 0, it shows whether opening the map from the
  // missions screen writes a system into it; the final check expects that it does not.
  galaxyPricesWindow->Tag = 0;
  ExpectModal("MissionsScreen", [&](ui::Form&) {
    Click(missionsScreen->GalaxyMapLabel);
    Click(missionsScreen->CloseLabel);
  });
  missionsScreen->ShowModal();
  EXPECT_EQ(galaxyMap->Selected(), kSol);
  EXPECT_EQ(galaxyPricesWindow->Tag, 0);
}

// The map prices the chosen good in every system while a trade panel shows;
// the close bar takes them away at once, the close box at the next redraw.
TEST_F(GalaxyMapScreens, TheMapPricesTheChosenGoodWhileATradePanelIsShown) {
  OpenFromNavigation();
  Click(galaxyMap->Label3);
  GalaxyMap& map = *galaxyMap;
  GalaxyPricesWindow& prices = *galaxyPricesWindow;
  // Choosing a good in the prices window sets the shared SelectedGood, so the row turns yellow
  // there and in the trade window, and the map starts to price that good.
  Click(prices.GoodLabel[kMedicals]);
  EXPECT_EQ(SelectedGood, kMedicals);
  EXPECT_EQ(Colour(prices.GoodLabel[kMedicals]), ui::colors::Yellow);
  EXPECT_EQ(Colour(prices.GoodLabel[1]), kWhite);
  EXPECT_EQ(Colour(tradeWindow->GoodLabel[kMedicals]), ui::colors::Yellow) << "the trade window shows the same good";
  for (int s = 1; s <= kSystemCount; ++s) {
    EXPECT_TRUE(map.Price_System[s].Visible()) << s;
    // Sol, an odd system, reads "$ 201" and Tortuga, an even one, reads "$ ?". An unknown price
    // still takes its place on the map.
    EXPECT_EQ(map.Price_System[s].Text(), s % 2 ? "$ " + std::to_string(200 + s) : "$ ?") << s;
  }

  Click(prices.Label6);  // the close bar
  EXPECT_FALSE(prices.Visible());
  EXPECT_FALSE(prices.TradePanel.Visible());
  for (int s = 1; s <= kSystemCount; ++s) EXPECT_FALSE(map.Price_System[s].Visible()) << s;

  // The chosen good survives the closing, so the prices come back as soon as the panel is shown
  // again, without another click on a row.
  Click(map.Label3);
  EXPECT_TRUE(map.Price_System[kTortuga].Visible());
  prices.RequestClose();  // the close box
  // Pending events are run before the checks, so that a close still waiting in the queue has taken
  // effect.
  ui::testing::ProcessEvents();
  EXPECT_FALSE(prices.Visible());
  EXPECT_FALSE(prices.TradePanel.Visible());
  EXPECT_TRUE(map.Price_System[kTortuga].Visible()) << "until the next redraw";
  map.UpdateGalaxyMap();
  EXPECT_FALSE(map.Price_System[kTortuga].Visible());

  // Beside the trade window they stay when the prices window closes.
  tradeWindow->ShowTradeWindow();
  Click(map.Label3);
  Click(prices.Label6);
  EXPECT_TRUE(map.Price_System[kTortuga].Visible());
  EXPECT_EQ(map.Price_System[kTortuga].Text(), "$ ?");
}

TEST_F(GalaxyMapScreens, ArrowKeysWrapThroughTheGoodsAndTheTradeWindowFollows) {
  OpenFromNavigation();
  Click(galaxyMap->Label3);
  // Set directly, so the first key press starts from the top row and has to wrap: up from 1 gives
  // 18, the last good, and down from 18 gives 1 again.
  SelectedGood = 1;
  PressKey(Qt::Key_Up);
  EXPECT_EQ(SelectedGood, 18);
  EXPECT_EQ(Colour(galaxyPricesWindow->GoodLabel[18]), ui::colors::Yellow);
  EXPECT_EQ(Colour(tradeWindow->GoodLabel[18]), ui::colors::Yellow);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(SelectedGood, 1);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(SelectedGood, 2);
  EXPECT_EQ(Colour(galaxyPricesWindow->GoodLabel[18]), kWhite);
  // Left is not a key for the list and must leave the good as it is.
  PressKey(Qt::Key_Left);
  EXPECT_EQ(SelectedGood, 2);
}

TEST_F(GalaxyMapScreens, TheSystemWindowDescribesTheSelectedSystem) {
  // Set before the map opens, but it has no effect until Tortuga is selected. Sol is described
  // first, so the class line already holds "Class: Capital" when the unknown class comes up.
  StarSystems[kTortuga][TStarSystemRecord::SecurityLevel] = 9;  // no class of the table
  OpenFromNavigation();
  Click(galaxyMap->Label4);  // Info
  GalaxySystemWindow& system = *galaxySystemWindow;
  ASSERT_TRUE(system.Visible());
  EXPECT_TRUE(system.TargetDescriptionPanel.Visible());
  EXPECT_EQ(system.Caption(), "Kestrovan 5 - Galaxy system screen");
  // The texts are compared with the galaxy's own tables, so rewording a description does not break
  // this test.
  EXPECT_EQ(system.Label47.Text(), SystemTexts[kSol][1]);
  EXPECT_EQ(system.Label52.Text(), SystemTexts[kSol][2]);
  EXPECT_EQ(system.Label2.Text(), "Faction: Federation");
  EXPECT_EQ(system.Label48.Text(), "Class: Capital");
  EXPECT_EQ(system.Image5.PictureName(), "FederationLogo.jpg");
  EXPECT_FALSE(system.Image5.PictureMissing());

  Click(galaxyMap->SELECTOR[kTortuga]);
  EXPECT_EQ(system.Label47.Text(), "Tortuga");
  EXPECT_EQ(system.Label2.Text(), "Faction: Syndicate");
  EXPECT_EQ(system.Label48.Text(), "Class: Capital") << "a class out of the table leaves the line";
  EXPECT_EQ(system.Image5.PictureName(), "SyndicateLogo.jpg");

  // Both ways of closing must hide the panel as well as the window, because the panel's own state
  // would otherwise still count as shown.
  Click(system.Label8);  // the close bar
  EXPECT_FALSE(system.Visible());
  EXPECT_FALSE(system.TargetDescriptionPanel.Visible());
  Click(galaxyMap->Label4);
  EXPECT_TRUE(system.Visible());
  system.RequestClose();  // the close box
  ui::testing::ProcessEvents();
  EXPECT_FALSE(system.Visible());
  EXPECT_FALSE(system.TargetDescriptionPanel.Visible());

  // With only the target window open, it takes the system's texts; with
  // only the system window open, it takes the navigation screen's target.
  targetWindow->Show();
  Click(galaxyMap->SELECTOR[kHyraxan]);
  EXPECT_EQ(targetWindow->Label47.Text(), SystemTexts[kHyraxan][1]);
  targetWindow->Hide();
  Click(galaxyMap->Label4);
  navigationScreen->UpdateTravelScreen(0, kSol);
  EXPECT_EQ(system.Label47.Text(), LocationTexts[kSol][kEarth][1]);
}

TEST_F(GalaxyMapScreens, TheWindowsStayUsableAndMoveOverTheModalNavigationScreen) {
  // SetUp has already shown this screen in the ordinary way; it is hidden here so that it can be
  // run as a modal one.
  navigationScreen->Hide();
  QPoint pricesMoved, systemMoved, mapMoved;
  bool usable = false;
  ExpectModal("NavigationScreen", [&](ui::Form& navigation) {
    MouseDown(navigationScreen->Interface10, Qt::LeftButton);
    Click(galaxyMap->SELECTOR[kTortuga]);
    Click(galaxyMap->Label3);
    Click(galaxyMap->Label4);
    // Taken while the modal screen is running, since that is when other windows could be cut off
    // from input. All three must still accept it.
    usable =
        ui::AcceptsInput(*galaxyMap) && ui::AcceptsInput(*galaxyPricesWindow) && ui::AcceptsInput(*galaxySystemWindow);

    // The positions are read before the drags, and only the differences are kept, so the result
    // does not depend on where the windows first appeared.
    const QPoint prices = galaxyPricesWindow->Outer().pos(), system = galaxySystemWindow->Outer().pos(),
                 map = galaxyMap->Outer().pos();
    // The press goes to the panel that covers the window, while the move and release go to the
    // window. From (150, 30) to (190, 60) the window must follow by (40, 30).
    MouseDown(galaxyPricesWindow->TradePanel, Qt::LeftButton, {150, 30});
    MoveMouse(*galaxyPricesWindow, {190, 60}, Qt::LeftButton);
    MouseUp(*galaxyPricesWindow, Qt::LeftButton, {190, 60});
    pricesMoved = galaxyPricesWindow->Outer().pos() - prices;
    MouseDown(galaxySystemWindow->TargetDescriptionPanel, Qt::LeftButton, {120, 380});
    MoveMouse(*galaxySystemWindow, {100, 390}, Qt::LeftButton);
    MouseUp(*galaxySystemWindow, Qt::LeftButton, {100, 390});
    systemMoved = galaxySystemWindow->Outer().pos() - system;
    // The map is dragged by its bare chart, at a point that no click area covers. From (620, 400)
    // to (600, 410) it moves by (-20, 10).
    MouseDown(*galaxyMap, Qt::LeftButton, {620, 400});
    MoveMouse(*galaxyMap, {600, 410}, Qt::LeftButton);
    MouseUp(*galaxyMap, Qt::LeftButton, {600, 410});
    mapMoved = galaxyMap->Outer().pos() - map;
    // The rows and the Close bar still take their clicks.
    Click(galaxyPricesWindow->GoodLabel[kMedicals]);

    GameEnded = true;  // the game is left: the screen closes without asking
    navigation.Close();
  });
  navigationScreen->ShowModal();
  EXPECT_TRUE(usable);
  EXPECT_EQ(pricesMoved, QPoint(40, 30));
  EXPECT_EQ(systemMoved, QPoint(-20, 10));
  EXPECT_EQ(mapMoved, QPoint(-20, 10));
  // Proves that the click on the row after the drags was still taken: SetUp had left the good at
  // 0.
  EXPECT_EQ(SelectedGood, kMedicals);
  // The navigation screen's closing closes the map and both windows.
  EXPECT_FALSE(galaxyMap->Visible());
  EXPECT_FALSE(galaxyPricesWindow->Visible());
  EXPECT_FALSE(galaxySystemWindow->Visible());
  EXPECT_FALSE(galaxyPricesWindow->TradePanel.Visible());
}

// The trade window trades at the ship's location whatever the map shows,
// and refreshes the prices window for the system it shows.
TEST_F(GalaxyMapScreens, TheMapsSelectionNeverChangesTheTradesMarket) {
  // The trade window is opened before the map and stays open, so selecting Tortuga happens while a
  // trade is possible.
  tradeWindow->ShowTradeWindow();
  OpenFromNavigation();
  Click(galaxyMap->SELECTOR[kTortuga]);
  Click(galaxyMap->Label3);
  Click(tradeWindow->GoodLabel[kMedicals]);
  // Both values are read before the purchase. Ten units at Earth's price of 100 must lower the
  // credits by 1000, from 50,000 to 49,000; at Tortuga's system price of 220 it would have been
  // 2200.
  const std::int32_t credits = Player[TPlayerRecord::Credits];
  const std::int32_t tortugaPrice = SystemGoodPrices[kTortuga][kMedicals];
  Click(tradeWindow->BuyLabel);  // Buy, ten units
  EXPECT_EQ(CargoHold[kMedicals], 10);
  EXPECT_EQ(Player[TPlayerRecord::Credits], credits - 10 * GoodPrices[kSol][kEarth][kMedicals]);
  // The stock is taken from Earth, 100 less the ten bought, and the next check shows that
  // Tortuga's price has not moved.
  EXPECT_EQ(GoodStock[kSol][kEarth][kMedicals], 90);
  EXPECT_EQ(SystemGoodPrices[kTortuga][kMedicals], tortugaPrice);
  EXPECT_EQ(tradeWindow->GoodLabel[kMedicals].Text(TradeWindow::kPriceColumn), "$ 100")
      << "the trade window shows Earth's market";

  // Buying refreshes the prices window too: it shows the ten units aboard, yet stays on Tortuga.
  EXPECT_EQ(galaxyPricesWindow->Label32.Text(), "Prices in Tortuga");
  EXPECT_EQ(galaxyPricesWindow->GoodLabel[kMedicals].Text(GalaxyPricesWindow::kUnitsColumn), "10");
  EXPECT_EQ(galaxyPricesWindow->Label71.Text(), "101/120");
  EXPECT_EQ(galaxyMap->Selected(), kTortuga);
  EXPECT_EQ(BlueNames(), 1);
}

TEST_F(GalaxyMapScreens, ButtonsLightUnderThePointer) {
  OpenFromNavigation();
  GalaxyMap& map = *galaxyMap;
  // A button is a picture with a label on top, and the pointer over either one lights it: here the
  // picture of Prices, next the label of Info.
  MoveMouse(map.Interface3);
  EXPECT_EQ(GalaxyMapHover, GalaxyMap::kButtonPrices);
  EXPECT_EQ(map.Interface3.PictureName(), "GalaxyScreenON_03.jpg");
  MoveMouse(map.Label4);
  EXPECT_EQ(map.Interface3.PictureName(), "GalaxyScreen_03.jpg");
  EXPECT_EQ(map.Interface4.PictureName(), "GalaxyScreenON_04.jpg");
  // Moving from one button to another puts the first one out; moving onto the bare chart puts out
  // the last one and sets the hover back to 0.
  MoveMouse(map, {620, 300});  // over the chart
  EXPECT_EQ(GalaxyMapHover, 0);
  EXPECT_EQ(map.Interface4.PictureName(), "GalaxyScreen_04.jpg");

  Click(map.Label3);
  MoveMouse(galaxyPricesWindow->Popup_Trade_Interface4);
  EXPECT_EQ(TradeScreenHover, 1);
  EXPECT_EQ(galaxyPricesWindow->Popup_Trade_Interface4.PictureName(), "PricesScreenON_04.jpg");
  // The panel around the button has to clear the light in the prices window; in the system window
  // below, the form itself does.
  MoveMouse(galaxyPricesWindow->TradePanel, {150, 30});
  EXPECT_EQ(galaxyPricesWindow->Popup_Trade_Interface4.PictureName(), "PricesScreen_04.jpg");
  Click(map.Label4);
  MoveMouse(galaxySystemWindow->Label8);
  EXPECT_EQ(galaxySystemWindow->Popup_Target_Interface6.PictureName(), "Target-DescriptionON_06.jpg");
  MoveMouse(*galaxySystemWindow, {120, 300});
  EXPECT_EQ(galaxySystemWindow->Popup_Target_Interface6.PictureName(), "Target-Description_06.jpg");
}

TEST_F(GalaxyMapScreens, ClosingTheMapEndsTheTutorialsGalaxyStep) {
  OpenFromNavigation();
  // The tutorial is switched on only after the map is open, so the recorded steps can come only
  // from the closing. The order counts: step 26 is left before 27 is entered.
  TutorialActive = 1;
  TutorialStep = 26;
  Click(galaxyMap->Label5);
  EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"leave 26", "enter 27"}));
  EXPECT_FALSE(galaxyMap->Visible());
}

// A screen reader finds every system, button and row of the three windows,
// reads what the eye sees and presses each like the hand.
TEST_F(GalaxyMapScreens, AScreenReaderFindsNamesAndPressesEverythingOnTheMap) {
  using ui::testing::FindAccessible;
  using ui::testing::PressAccessible;
  // Fails the test when the node was not found, but the assertion leaves only this lambda, so the
  // test carries on. Events are run after the press so that its effects are in place for the next
  // check.
  const auto press = [](QAccessibleInterface* node) {
    ASSERT_NE(node, nullptr);
    PressAccessible(node);
    ui::testing::ProcessEvents();
  };
  War(faOuterRim, faFederation);
  press(FindAccessible(navigationScreen, "Galaxy map"));
  ASSERT_TRUE(galaxyMap->Visible());
  const std::vector<std::string> windows = ui::testing::AccessibleWindows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), "GalaxyMap"), windows.end());
  EXPECT_EQ(ui::testing::Accessible(galaxyMap)->text(QAccessible::Name).toStdString(), "Galaxy map");

  for (int s = 1; s <= kSystemCount; ++s) {
    const std::string name = kGalaxyMapPlaces[static_cast<std::size_t>(s)].name;
    SCOPED_TRACE(name);
    QAccessibleInterface* place = FindAccessible(galaxyMap, name, QAccessible::ListItem);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->state().selected, s == kSol);
    // The loop compares each item with the function that makes the descriptions. The two literal
    // texts after it pin down the wording, which the loop alone would not.
    EXPECT_EQ(place->text(QAccessible::Description).toStdString(), GalaxySystemReaderDescription(s));
  }
  EXPECT_EQ(FindAccessible(galaxyMap, "Sol", QAccessible::ListItem)->text(QAccessible::Description).toStdString(),
            "Federation system, your ship is here");
  EXPECT_EQ(FindAccessible(galaxyMap, "Lands End", QAccessible::ListItem)->text(QAccessible::Description).toStdString(),
            "Outer Rim system, at war with you");
  // A name is read once, in its item.
  int tortugas = 0;
  // Each line is copied so that its indentation can be cut off before the comparison. No trade
  // panel is shown yet, so the item reads as the bare name without a price.
  for (std::string line : ui::testing::ReadAccessible(ui::testing::Accessible(galaxyMap))) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.find("Tortuga") != std::string::npos) {
      ++tortugas;
      EXPECT_EQ(line, "item Tortuga");
    }
  }
  EXPECT_EQ(tortugas, 1);

  press(FindAccessible(galaxyMap, "Tortuga", QAccessible::ListItem));
  EXPECT_EQ(ViewedSystem, kTortuga);
  // Looked up again after the press, so the state is read from the item as it is now. Sol must
  // have lost its selection at the same time.
  EXPECT_TRUE(FindAccessible(galaxyMap, "Tortuga", QAccessible::ListItem)->state().selected);
  EXPECT_FALSE(FindAccessible(galaxyMap, "Sol", QAccessible::ListItem)->state().selected);

  for (const char* button : {"Prices", "Info", "Close"})
    EXPECT_NE(FindAccessible(galaxyMap, button, QAccessible::Button), nullptr) << button;
  press(FindAccessible(galaxyMap, "Prices", QAccessible::Button));
  ASSERT_TRUE(galaxyPricesWindow->Visible());
  // A row is found by its full spoken name, so the lookup also checks its content: the price is
  // "?" because Tortuga's number is even, and nothing has been bought.
  QAccessibleInterface* medicals =
      FindAccessible(galaxyPricesWindow, "Medicals, price $ ?, aboard 0", QAccessible::ListItem);
  press(medicals);
  EXPECT_EQ(SelectedGood, kMedicals);
  EXPECT_TRUE(
      FindAccessible(galaxyPricesWindow, "Medicals, price $ ?, aboard 0", QAccessible::ListItem)->state().selected);
  // The map's price is read with its system.
  EXPECT_NE(FindAccessible(galaxyMap, "Sol, $ 201", QAccessible::ListItem), nullptr);
  EXPECT_NE(FindAccessible(galaxyMap, "Tortuga, $ ?", QAccessible::ListItem), nullptr);

  press(FindAccessible(galaxyMap, "Info", QAccessible::Button));
  ASSERT_TRUE(galaxySystemWindow->Visible());
  EXPECT_NE(FindAccessible(galaxySystemWindow, "Tortuga"), nullptr);
  // The windows are closed one at a time, the map last, and closing the map returns ViewedSystem
  // to the ship's system just as a click on Close does.
  press(FindAccessible(galaxySystemWindow, "Close", QAccessible::Button));
  EXPECT_FALSE(galaxySystemWindow->Visible());
  press(FindAccessible(galaxyPricesWindow, "Close", QAccessible::Button));
  EXPECT_FALSE(galaxyPricesWindow->Visible());
  press(FindAccessible(galaxyMap, "Close", QAccessible::Button));
  EXPECT_FALSE(galaxyMap->Visible());
  EXPECT_EQ(ViewedSystem, kSol);
}

}  // namespace
