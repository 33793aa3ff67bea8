// The tutorial on the real screens: each step's panel, texts and arrows, the
// panels' buttons on every screen, the step's changes to prices, mission
// offers and action points, and the tutorial started, cancelled and ended from
// the start menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "career/screens/personal_status_screen.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/skill_tree_screen.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/turn_engine.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/install_rule_calls.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "frontend/tutorial.h"
#include "frontend/tutorial_steps.h"
#include "missions/mission_briefings.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "navigation/day_tick.h"
#include "navigation/encounters.h"
#include "navigation/flight.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/file_dialogs.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::DoubleClick;
using ui::testing::ExpectModal;

struct PanelScreen {
  const char* name;
  std::function<ui::Form*()> form;
  std::function<ui::TutorialMessagePanels*()> panels;
};

// Every screen that carries the message panel.
const std::vector<PanelScreen>& PanelScreens() {
  static const std::vector<PanelScreen> screens = {
      {"starting faction", [] { return factionScreen; }, [] { return factionScreen; }},
      {"name", [] { return nameScreen; }, [] { return nameScreen; }},
      {"profession", [] { return professionScreen; }, [] { return professionScreen; }},
      {"navigation", [] { return navigationScreen; }, [] { return navigationScreen; }},
      {"missions", [] { return missionsScreen; }, [] { return missionsScreen; }},
      {"ship combat", [] { return shipCombatScreen; }, [] { return shipCombatScreen; }},
      {"planet", [] { return planetScreen; }, [] { return planetScreen; }},
      {"galaxy map", [] { return galaxyMap; }, [] { return galaxyMap; }},
      {"sensor", [] { return sensorScreen; }, [] { return sensorScreen; }},
      {"ship status", [] { return shipStatusScreen; }, [] { return shipStatusScreen; }},
      {"personal status", [] { return personalStatusScreen; }, [] { return personalStatusScreen; }},
  };
  return screens;
}

std::vector<ui::TutorialArrow*> EveryArrow() {
  return {&navigationScreen->TutorialClick_Panel, &navigationScreen->TutorialClick_Panel2,
          &tradeWindow->TutorialClick_Panel, &missionsScreen->TutorialClick_Panel,
          &shipCombatScreen->TutorialClick_Panel};
}

// What the player sees of the tutorial: the panels shown and the arrows blinking.
std::vector<std::string> ShownParts() {
  std::vector<std::string> shown;
  for (const PanelScreen& s : PanelScreens()) {
    if (s.panels()->TutorialMessage_Panel.Visible()) shown.push_back(std::string(s.name) + " panel");
    if (s.panels()->TutorialMessage_Panel_Minimized.Visible()) shown.push_back(std::string(s.name) + " strip");
  }
  for (ui::TutorialArrow* arrow : EveryArrow())
    if (arrow->Visible())
      shown.push_back(arrow->Widget().parentWidget()->objectName().toStdString() + "." +
                      arrow->Widget().objectName().toStdString());
  return shown;
}

void AnswerTurnOff(bool yes) {
  ExpectModal("YesNoQuestion", [yes](ui::Form&) {
    EXPECT_EQ(yesNoQuestion->Topic.Text(), kTurnTutorialOffTopic);
    EXPECT_EQ(yesNoQuestion->LabelText.Text(), kTurnTutorialOffText);
    Click(yes ? yesNoQuestion->YesButton : yesNoQuestion->NoButton);
  });
}

class Tutorial : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ui::MainWindow().resize(1024, 768);
    ClearGameState();
    StopTutorial();
    TutorialStep = 0;
    RandSeed(11);
  }
  void TearDown() override {
    StopTutorial();
    for (const PanelScreen& s : PanelScreens()) s.form()->Hide();
    tradeWindow->Hide();
  }
  // The tutorial running at `step`, as its enter routine leaves it.
  static void At(std::int32_t step) {
    TutorialActive = 1;
    TutorialEnterStep(step);
  }
  // A start planet of system 1 and the tour's target, slot 3.
  static void InSystemOne() {
    PlayerShip[TShipRecord::System] = 1;
    PlayerShip[TShipRecord::Location] = 2;
    PlayerShip[TShipRecord::ShipType] = 1;
    for (int slot = 1; slot <= 3; ++slot) {
      Locations[1][slot][TLocationRecord::Visible] = 1;
      Locations[1][slot][TLocationRecord::MapX] = 100 * slot;
      Locations[1][slot][TLocationRecord::MapY] = 40 * slot;
    }
    LocationTexts[1][1][1] = "Helion";
    LocationTexts[1][2][1] = "Aurora Prime";
    LocationTexts[1][3][1] = "Cinder Belt";
  }
};

using Place = std::pair<int, int>;

Place PlaceOf(const ui::Panel& panel) { return {panel.Left(), panel.Top()}; }

struct StepCase {
  std::int32_t step;
  std::vector<std::string> shown;
  ui::TutorialMessagePanels* panels;  // the screen whose panel shows
  Place panel, strip;                 // where its panel and its strip stand
  ui::TutorialArrow* arrow;
  Place arrowAt;
  bool leaveHides = true;  // the fight's last step waits for the fight's end
};

TEST_F(Tutorial, EachStepShowsItsPanelAndArrowsWhereTheTableSaysAndItsLeaveHidesThem) {
  InSystemOne();
  ui::TutorialMessagePanels* const nav = navigationScreen;
  ui::TutorialMessagePanels* const fight = shipCombatScreen;
  ui::TutorialMessagePanels* const board = missionsScreen;
  ui::TutorialArrow* const navArrow = &navigationScreen->TutorialClick_Panel;
  ui::TutorialArrow* const navArrow2 = &navigationScreen->TutorialClick_Panel2;
  ui::TutorialArrow* const tradeArrow = &tradeWindow->TutorialClick_Panel;
  ui::TutorialArrow* const fightArrow = &shipCombatScreen->TutorialClick_Panel;
  ui::TutorialArrow* const boardArrow = &missionsScreen->TutorialClick_Panel;
  const std::string navP = "navigation panel", fightP = "ship combat panel", boardP = "missions panel";
  const std::string navA = "NavigationScreen.TutorialClick_Panel", navA2 = "NavigationScreen.TutorialClick_Panel2";
  const std::string tradeA = "TradePanel.TutorialClick_Panel", fightA = "ShipCombatScreen.TutorialClick_Panel";
  const std::string boardA = "MissionsScreen.TutorialClick_Panel";
  const StepCase cases[] = {
      {1, {"starting faction panel"}, factionScreen, {553, 330}, {553, 8}, nullptr, {}},
      {2, {"name panel"}, nameScreen, {381, 8}, {381, 8}, nullptr, {}},
      {3, {"profession panel"}, professionScreen, {560, 318}, {560, 8}, nullptr, {}},
      {4, {navP, navA}, nav, {8, 22}, {8, 8}, navArrow, {362, 551}},
      {5, {navP, tradeA}, nav, {560, 22}, {560, 8}, tradeArrow, {117, 84}},
      // At the tour's target, the location's picture 50 pixels left of the arrow.
      {6, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {350, 120}},
      {7, {navP, tradeA}, nav, {560, 22}, {560, 8}, tradeArrow, {211, 480}},
      {8, {navP, tradeA}, nav, {560, 22}, {560, 8}, tradeArrow, {257, 517}},
      {9, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {420, 548}},
      {10, {boardP, boardA}, board, {749, 236}, {749, 8}, boardArrow, {244, 72}},
      {11, {boardP, boardA}, board, {749, 236}, {749, 8}, boardArrow, {240, 507}},
      {-11, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {420, 551}},
      {12, {navP, navA}, nav, {16, 22}, {16, 8}, navArrow, {150, 40}},
      {13, {fightP, fightA}, fight, {267, 101}, {267, 8}, fightArrow, {156, 501}},
      {14, {fightP, fightA}, fight, {267, 101}, {267, 8}, fightArrow, {375, 497}},
      {15, {fightP, fightA}, fight, {368, 161}, {368, 8}, fightArrow, {503, 106}},
      {16, {fightP, fightA}, fight, {267, 101}, {267, 8}, fightArrow, {228, 502}},
      {17, {fightP, fightA}, fight, {267, 101}, {267, 8}, fightArrow, {82, 501}},
      {18, {fightP, fightA}, fight, {368, 161}, {368, 8}, fightArrow, {503, 106}},
      {19, {fightP}, fight, {368, 161}, {368, 8}, nullptr, {}, false},
      {20, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {250, 80}},
      // Beside the screen, 8 pixels right of its own width.
      {22, {"planet panel"}, planetScreen, {648, 14}, {648, 8}, nullptr, {}},
      {23, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {475, 551}},
      {24, {"sensor panel"}, sensorScreen, {539, 8}, {539, 5}, nullptr, {}},
      {25, {navP, navA2}, nav, {560, 22}, {560, 8}, navArrow2, {475, 540}},
      {26, {"galaxy map panel"}, galaxyMap, {497, 8}, {497, 8}, nullptr, {}},
      {27, {navP, navA2}, nav, {560, 22}, {560, 8}, navArrow2, {532, 540}},
      {28, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {466, 221}},
      {32, {navP, navA}, nav, {560, 22}, {560, 8}, navArrow, {147, 499}},
      {33, {"ship status panel"}, shipStatusScreen, {8, 8}, {8, 8}, nullptr, {}},
      {34, {navP, navA2}, nav, {560, 22}, {560, 8}, navArrow2, {592, 484}},
      {35, {"personal status panel"}, personalStatusScreen, {608, 8}, {608, 8}, nullptr, {}},
      {36, {}, nullptr, {}, {}, nullptr, {}},
      {37, {"personal status panel"}, personalStatusScreen, {608, 8}, {608, 8}, nullptr, {}},
      {38, {navP, navA2}, nav, {560, 22}, {560, 8}, navArrow2, {591, 250}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    At(c.step);
    EXPECT_EQ(TutorialStep, c.step);
    EXPECT_EQ(ShownParts(), c.shown);
    if (c.panels) {
      EXPECT_EQ(PlaceOf(c.panels->TutorialMessage_Panel), c.panel);
      EXPECT_EQ(PlaceOf(c.panels->TutorialMessage_Panel_Minimized), c.strip);
    }
    if (c.arrow) {
      EXPECT_EQ(PlaceOf(*c.arrow), c.arrowAt);
    }
    TutorialLeaveStep(c.step);
    EXPECT_EQ(ShownParts(), c.leaveHides ? std::vector<std::string>{} : c.shown)
        << "the leave routine hides what the step showed";
    StopTutorial();
  }
  // The texts a step builds from the map.
  At(6);
  EXPECT_EQ(navigationScreen->TutorialMessage_Text2.Text(),
            "Double-click on the location Cinder Belt to start travelling.");
  At(20);
  EXPECT_EQ(navigationScreen->TutorialMessage_Text2.Text(), "Fly to the planet Aurora Prime by double-clicking on it.");
  At(37);
  EXPECT_EQ(personalStatusScreen->TutorialMessage_Text1.Text(),
            "Great. That\xC2\xB4s it. Now please close this screen.");
}

// With no room beside the screens in the main window, the panels that stand
// beside them stand at their places over them; the sensor screen's strip at
// the left edge, below its panel's top.
TEST_F(Tutorial, WithNoRoomBesideTheScreensThePanelsStandOverThem) {
  InSystemOne();
  ui::MainWindow().resize(600, 600);
  const StepCase cases[] = {
      {1, {}, factionScreen, {553, 330}, {553, 8}, nullptr, {}},
      {2, {}, nameScreen, {133, 8}, {133, 8}, nullptr, {}},
      {3, {}, professionScreen, {560, 318}, {560, 8}, nullptr, {}},
      {10, {}, missionsScreen, {501, 236}, {501, 8}, nullptr, {}},
      {11, {}, missionsScreen, {501, 236}, {501, 8}, nullptr, {}},
      {22, {}, planetScreen, {8, 14}, {8, 8}, nullptr, {}},
      {24, {}, sensorScreen, {239, 8}, {8, 5}, nullptr, {}},
      {33, {}, shipStatusScreen, {8, 8}, {8, 8}, nullptr, {}},
      {35, {}, personalStatusScreen, {8, 8}, {8, 8}, nullptr, {}},
      {37, {}, personalStatusScreen, {8, 8}, {8, 8}, nullptr, {}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    At(c.step);
    EXPECT_EQ(PlaceOf(c.panels->TutorialMessage_Panel), c.panel);
    EXPECT_EQ(PlaceOf(c.panels->TutorialMessage_Panel_Minimized), c.strip);
    TutorialLeaveStep(c.step);
  }
  EXPECT_EQ(planetScreen->ClientWidth(), 640) << "the screen keeps its own width";
  ui::MainWindow().resize(1024, 768);
}

// A tutorial started again, its old step shown, shows its first step alone,
// the start menu's hint gone.
TEST_F(Tutorial, StartedAgainItShowsItsFirstStepAlone) {
  InSystemOne();
  At(23);
  startMenu->TutorialMessage_Panel.Show();
  ASSERT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "NavigationScreen.TutorialClick_Panel"}));
  StartTutorial();
  EXPECT_EQ(TutorialActive, 1);
  EXPECT_EQ(TutorialStep, tsChooseFaction);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{"starting faction panel"});
  EXPECT_FALSE(navigationScreen->TutorialTimer1.Enabled()) << "the old arrow no longer blinks";
  EXPECT_FALSE(startMenu->TutorialMessage_Panel.Visible());
  // Stopped, it shows nothing, the hint neither.
  startMenu->TutorialMessage_Panel.Show();
  StopTutorial();
  EXPECT_EQ(TutorialActive, 0);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{});
  EXPECT_FALSE(startMenu->TutorialMessage_Panel.Visible());
}

// Before the game's screens are made (the start menu alone) the tutorial's
// routines find no panel, arrow or window to touch, and change nothing else.
TEST_F(Tutorial, WithNoGameScreensMadeItsRoutinesTouchNoScreen) {
  InSystemOne();
  NavigationScreen* const navigation = navigationScreen;
  TradeWindow* const trade = tradeWindow;
  MissionsScreen* const board = missionsScreen;
  ShipCombatScreen* const fight = shipCombatScreen;
  StartMenu* const menu = startMenu;
  navigationScreen = nullptr;
  tradeWindow = nullptr;
  missionsScreen = nullptr;
  shipCombatScreen = nullptr;
  startMenu = nullptr;
  StopTutorial();
  // Steps on the missing screens; the mission window a step keeps open is
  // there, the navigation screen it is placed on is not.
  for (const std::int32_t step : {4, 10, 12, 13}) {
    At(step);
    EXPECT_EQ(TutorialStep, step);
    TutorialLeaveStep(step);
  }
  StartTutorial();
  StopTutorial();
  navigationScreen = navigation;
  tradeWindow = trade;
  missionsScreen = board;
  shipCombatScreen = fight;
  startMenu = menu;
  EXPECT_EQ(TutorialActive, 0);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{});
}

// A number that is no step changes nothing; only the selling step brings
// the trade window to the front, and only while it is shown.
TEST_F(Tutorial, UnknownStepsDoNothingAndOnlyTheSaleRaisesTheTradeWindow) {
  InSystemOne();
  At(23);
  for (const std::int32_t step : {-12, 0, 21, 31, 39}) {
    At(step);
    EXPECT_EQ(TutorialStep, 23) << step;
  }
  EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "NavigationScreen.TutorialClick_Panel"}));
  TutorialLeaveStep(23);
  for (const auto& [step, shown, raises] :
       {std::tuple{7, true, true}, {7, false, false}, {6, true, false}, {8, true, false}, {5, true, false}}) {
    tradeWindow->SetVisible(shown);
    const std::uint64_t raised = tradeWindow->RaisedStamp();
    At(step);
    EXPECT_EQ(tradeWindow->RaisedStamp() > raised, raises) << "step " << step << (shown ? ", shown" : ", hidden");
    EXPECT_EQ(tradeWindow->Visible(), shown) << "step " << step;
    TutorialLeaveStep(step);
  }
  tradeWindow->Hide();
}

TEST_F(Tutorial, TheArrowsBlinkOnlyWhileTheTutorialRuns) {
  At(4);
  ui::TutorialArrow& arrow = navigationScreen->TutorialClick_Panel;
  EXPECT_TRUE(navigationScreen->TutorialTimer1.Enabled());
  arrow.Blink();
  EXPECT_FALSE(arrow.Visible());
  arrow.Blink();
  EXPECT_TRUE(arrow.Visible());
  StopTutorial();
  EXPECT_FALSE(navigationScreen->TutorialTimer1.Enabled());
  arrow.Blink();
  EXPECT_FALSE(arrow.Visible()) << "a tick after the stop shows nothing";
}

TEST_F(Tutorial, TheTourStepsSetTheSuppliesPricesOnlyInTheTourSystems) {
  InSystemOne();
  // Steps 5 to 7 set them, the steps before and after leave them.
  for (const auto& [step, sets] : {std::pair{4, false}, {5, true}, {6, true}, {7, true}, {8, false}}) {
    GoodPrices[1][2][1] = 90;
    GoodPrices[1][3][1] = 80;
    LocationPricesKnown.fill(0);
    At(step);
    EXPECT_EQ(std::pair(GoodPrices[1][2][1], GoodPrices[1][3][1]), sets ? std::pair(50, 150) : std::pair(90, 80))
        << "step " << step;
    EXPECT_EQ(LocationPricesKnown[3], sets ? 1 : 0) << "step " << step;
    EXPECT_EQ(LocationPricesKnown[2], 0) << "step " << step;
    TutorialLeaveStep(step);
  }
  // At step 7 the player stands at the target: it keeps 150.
  PlayerShip[TShipRecord::Location] = 3;
  At(7);
  EXPECT_EQ(GoodPrices[1][3][1], 150);
  EXPECT_FALSE(navigationScreen->TutorialClick_Panel.Visible());
  EXPECT_EQ(tradeWindow->TutorialClick_Panel.Left(), 211);
  // Bought at the system's first place or its last, Supplies cost 50 there
  // too; a ship at no place of the system sets no price.
  for (const auto& [here, sets] : {std::pair{1, true}, {11, true}, {0, false}, {12, false}}) {
    PlayerShip[TShipRecord::Location] = here;
    const bool slot = here <= 11;  // a row of the price table
    if (slot) GoodPrices[1][static_cast<std::size_t>(here)][1] = 90;
    GoodPrices[1][3][1] = 80;
    At(5);
    if (slot) {
      EXPECT_EQ(GoodPrices[1][static_cast<std::size_t>(here)][1], sets ? 50 : 90) << "at " << here;
    }
    EXPECT_EQ(GoodPrices[1][3][1], sets ? 150 : 80) << "at " << here;
  }

  // Elsewhere nothing is set, and step 6 points at nothing.
  PlayerShip[TShipRecord::System] = 7;
  PlayerShip[TShipRecord::Location] = 2;
  GoodPrices[7][2][1] = 90;
  LocationPricesKnown.fill(0);
  At(5);
  At(6);
  EXPECT_EQ(GoodPrices[7][2][1], 90);
  EXPECT_EQ(LocationPricesKnown, (std::array<std::int32_t, 12>{}));
  EXPECT_FALSE(navigationScreen->TutorialClick_Panel.Visible());
}

// A ship in no system (a save edited by hand) has no map: the steps that
// point at a location show their panel with no arrow and no place's name.
TEST_F(Tutorial, OutsideAnySystemTheLocationStepsPointAtNothing) {
  InSystemOne();
  for (const std::int32_t system : {0, -1, 26}) {
    PlayerShip[TShipRecord::System] = system;
    for (const std::int32_t step : {6, 12, 20}) {
      SCOPED_TRACE("system " + std::to_string(system) + ", step " + std::to_string(step));
      At(step);
      EXPECT_EQ(ShownParts(), std::vector<std::string>{"navigation panel"});
    }
    EXPECT_EQ(navigationScreen->TutorialMessage_Text2.Text(), "Fly to the planet  by double-clicking on it.");
    // Nor has it a mission board for the tutorial's offer.
    At(9);
    EXPECT_EQ(MissionOffers[0][2][TMissionRecord::Active], 0) << "system " << system;
    TutorialLeaveStep(9);
  }
}

TEST_F(Tutorial, TheMissionStepsOfferTheSearchAndDestroyAndTheGunsStepSpendsThePoints) {
  InSystemOne();
  MissionOffers[1][2][TMissionRecord::MissionType] = mtPatrol;
  MissionOffers[1][2][TMissionRecord::BriefingVariant] = 99;  // a text number of another type's list
  MissionOffers[1][2][TMissionRecord::FactionOrUnits] = 3;
  missionsScreen->OfferTitles[2].SetCaption("");
  At(8);
  EXPECT_EQ(MissionOffers[1][2][TMissionRecord::Active], 0) << "no offer before the mission steps";
  At(9);
  const TDataRow& offer = MissionOffers[1][2];
  EXPECT_EQ(offer[TMissionRecord::Active], 1);
  EXPECT_EQ(offer[TMissionRecord::MissionType], mtSearchAndDestroy);
  EXPECT_EQ(offer[TMissionRecord::TargetLocation], 1);
  EXPECT_EQ(offer[TMissionRecord::TargetSystem], 1);
  EXPECT_EQ(offer[TMissionRecord::Objective], 24);
  EXPECT_EQ(offer[TMissionRecord::FactionOrUnits], 0);
  EXPECT_EQ(offer[TMissionRecord::BriefingVariant], 1);
  EXPECT_FALSE(MissionBriefingText(mtSearchAndDestroy, 0, 1, 2).empty()) << "the offer reads a briefing of its type";
  EXPECT_EQ(missionsScreen->OfferTitles[2].Text(), "Search & Destroy") << "and the board shows it";
  RandSeed(3);
  const std::int32_t reward = RollMissionReward(GetShipProperty(24, 1)) / 3;
  RandSeed(3);
  At(10);
  EXPECT_EQ(offer[TMissionRecord::Reward], reward);
  EXPECT_GT(reward, 0);

  // Only steps 9 and 10 write the offer; the board shows the offers again
  // from step 9 to the flight to the sun.
  for (const auto& [step, writes, shows] : {std::tuple{8, false, false},
                                            {9, true, true},
                                            {10, true, true},
                                            {11, false, false},
                                            {-11, false, true},
                                            {12, false, true},
                                            {13, false, false}}) {
    MissionOffers[1][2][TMissionRecord::Active] = 0;
    missionsScreen->OfferTitles[2].SetCaption("");
    At(step);
    EXPECT_EQ(offer[TMissionRecord::Active], writes ? 1 : 0) << "step " << step;
    MissionOffers[1][2][TMissionRecord::Active] = 1;
    missionsScreen->OfferTitles[2].SetCaption("");
    At(step);
    EXPECT_EQ(missionsScreen->OfferTitles[2].Text(), shows ? "Search & Destroy" : "") << "step " << step;
  }

  At(17);
  PlayerShip[TShipRecord::ActionPoints] = 3;
  shipCombatScreen->UpdateActionPointDisplay();
  ASSERT_EQ(shipCombatScreen->PlayerComboPointDisplay.PictureName(), "Combo_03.jpg");
  TutorialLeaveStep(17);
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 0);
  EXPECT_EQ(shipCombatScreen->PlayerComboPointDisplay.PictureName(), "Combo_00.jpg") << "and the gauge shows it";
  // The other fight steps leave the points and the gauge as they are.
  for (const std::int32_t step : {13, 14, 15, 16, 18}) {
    At(step);
    PlayerShip[TShipRecord::ActionPoints] = 2;
    TutorialLeaveStep(step);
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 2) << "step " << step;
    EXPECT_EQ(shipCombatScreen->PlayerComboPointDisplay.PictureName(), "Combo_00.jpg") << "step " << step;
  }
}

// The last panel of the fight does not wait for the next fight.
TEST_F(Tutorial, TheFightsEndHidesTheStepNineteenPanel) {
  At(18);
  TutorialLeaveStep(18);
  At(19);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{"ship combat panel"});
  At(20);
  EXPECT_FALSE(shipCombatScreen->TutorialMessage_Panel.Visible());
}

TEST_F(Tutorial, MinimizeShowAndCancelWorkOnEveryScreenThatHasThePanel) {
  for (const PanelScreen& s : PanelScreens()) {
    SCOPED_TRACE(s.name);
    ui::TutorialMessagePanels& p = *s.panels();
    s.form()->Show();
    TutorialActive = 1;
    TutorialStep = 24;
    p.ShowTutorialMessage(20, 30, 6);
    Click(p.TutorialMessage_Minimize);
    EXPECT_FALSE(p.TutorialMessage_Panel.Visible());
    EXPECT_TRUE(p.TutorialMessage_Panel_Minimized.Visible());
    EXPECT_EQ(p.TutorialMessage_Panel_Minimized.Top(), 6);
    Click(p.TutorialMessage_Show);
    EXPECT_TRUE(p.TutorialMessage_Panel.Visible());
    EXPECT_FALSE(p.TutorialMessage_Panel_Minimized.Visible());

    AnswerTurnOff(false);
    Click(p.TutorialMessage_Cancel);
    EXPECT_EQ(TutorialActive, 1) << "No: the tutorial goes on at the same step";
    EXPECT_EQ(TutorialStep, 24);
    EXPECT_TRUE(p.TutorialMessage_Panel.Visible());

    navigationScreen->TutorialClick_Panel.PointAt(1, 1);
    AnswerTurnOff(true);
    Click(p.TutorialMessage_Cancel);
    EXPECT_EQ(TutorialActive, 0);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{});
    s.form()->Hide();
  }
}

// A screen reader finds the panel's buttons by their names and presses them.
TEST_F(Tutorial, ThePanelsButtonsAreFoundAndPressedThroughTheAccessibilityTree) {
  navigationScreen->Show();
  At(23);
  QAccessibleInterface* minimize = ui::testing::FindAccessible(navigationScreen, "Minimize", QAccessible::Button);
  ASSERT_NE(minimize, nullptr);
  ui::testing::PressAccessible(minimize);
  ui::testing::ProcessEvents();
  EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation strip", "NavigationScreen.TutorialClick_Panel"}));
  QAccessibleInterface* show = ui::testing::FindAccessible(navigationScreen, "Show tutorial", QAccessible::Button);
  ASSERT_NE(show, nullptr);
  ui::testing::PressAccessible(show);
  ui::testing::ProcessEvents();
  EXPECT_TRUE(navigationScreen->TutorialMessage_Panel.Visible());
  QAccessibleInterface* cancel = ui::testing::FindAccessible(navigationScreen, "Cancel tutorial", QAccessible::Button);
  ASSERT_NE(cancel, nullptr);
  AnswerTurnOff(true);
  ui::testing::PressAccessible(cancel);
  ui::testing::ProcessEvents();
  EXPECT_EQ(TutorialActive, 0);
}

// The steps of the table, with the gaps between its parts.
TEST_F(Tutorial, TheStepsAreTheTablesOwn) {
  for (const std::int32_t step : {-11, 1, 20, 22, 28, 32, 38}) EXPECT_TRUE(IsTutorialStep(step)) << step;
  for (const std::int32_t step : {-12, -10, 0, 21, 29, 31, 39}) EXPECT_FALSE(IsTutorialStep(step)) << step;
  // The table lays out those steps and no other.
  for (std::int32_t step = -13; step <= 40; ++step)
    EXPECT_EQ(TutorialStepLayout(step).known, IsTutorialStep(step)) << step;
}

// The trade window a step keeps open stays where it is while it is clear of
// the step's panel, flush with the main window's edge too.
TEST_F(Tutorial, AWindowClearOfTheStepStaysWhereItIsAtTheMainWindowsEdgeToo) {
  InSystemOne();
  tradeWindow->Show();
  for (const int left : {0, 40}) {
    tradeWindow->Outer().move(left, tradeWindow->Outer().y());
    At(8);
    EXPECT_EQ(tradeWindow->Outer().x(), left);
  }
  // The selling step brings the trade window to the front.
  const std::uint64_t raised = tradeWindow->RaisedStamp();
  At(7);
  EXPECT_GT(tradeWindow->RaisedStamp(), raised);
  tradeWindow->Hide();
}

// The window a step keeps open stays clear of every row and column of the
// arrow at a location and of the location's picture 50 pixels left of it,
// its edges too, and stays where it is when they only touch its side.
TEST_F(Tutorial, AWindowMakesWayForEveryEdgeOfALocationsArrow) {
  InSystemOne();
  missionWindow->Show();
  QWidget& outer = missionWindow->Outer();
  const QPoint origin = navigationScreen->mapTo(&ui::MainWindow(), QPoint(0, 0));
  const int top = std::max((navigationScreen->ClientHeight() - outer.height()) / 2, -origin.y());
  const int w = outer.width(), h = outer.height();
  constexpr int kArrowHeight = ui::TutorialArrow::kHeight, kRoom = 50 + ui::TutorialArrow::kWidth;
  const struct {
    const char* what;
    int mapX, mapY;
    bool moves;
  } cases[] = {
      {"the arrow's first row on the window's last", 420, top + h - 1, true},
      {"the arrow just below the window", 420, top + h, false},
      {"the arrow's last row on the window's first", 420, top - kArrowHeight + 1, true},
      {"the arrow just above the window", 420, top - kArrowHeight, false},
      {"the picture's first column on the window's last", 400 + w - 1, top + 10, true},
      {"the picture just right of the window", 400 + w, top + 10, false},
      {"the arrow's last column on the window's first", 400 - kRoom + 1, top + 10, true},
      {"the arrow just left of the window", 400 - kRoom, top + 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Locations[1][1][TLocationRecord::MapX] = c.mapX;
    Locations[1][1][TLocationRecord::MapY] = c.mapY;
    outer.move(origin.x() + 400, origin.y() + top);
    At(12);
    EXPECT_EQ(outer.x() != origin.x() + 400, c.moves);
    EXPECT_EQ(outer.y() - origin.y(), top);
    EXPECT_FALSE(QRect(outer.pos() - origin, outer.size()).intersects(QRect(c.mapX, c.mapY, kRoom, kArrowHeight)));
  }
  // Over the location's picture, the 50 pixels left of its arrow, it moves
  // just clear of it, by the gap.
  Locations[1][1][TLocationRecord::MapX] = 700;
  Locations[1][1][TLocationRecord::MapY] = top + 10;
  outer.move(origin.x() + 700 - outer.width() + 10, outer.y());
  At(12);
  EXPECT_EQ(outer.x() - origin.x(), 700 - 8 - outer.width());
  // Over the arrow's right end it moves just clear of that, by the gap too.
  Locations[1][1][TLocationRecord::MapX] = 400 - kRoom + 10;
  outer.move(origin.x() + 400, outer.y());
  At(12);
  EXPECT_EQ(outer.x() - origin.x(), 400 + 10 + 8);
  // Nearest to where it stood is the screen's right edge, by the gap.
  const int screenEdge = navigationScreen->ClientWidth() - 8 - w;
  Locations[1][1][TLocationRecord::MapX] = screenEdge + 5 + w - 3;
  outer.move(origin.x() + screenEdge + 5, origin.y() + top);
  At(12);
  EXPECT_EQ(outer.x() - origin.x(), screenEdge);
  // Over the step's own panel it moves clear of that too, by the gap.
  const QRect panel(16, 22, ui::TutorialMessagePanels::kWidth, ui::TutorialMessagePanels::kHeight);
  ASSERT_TRUE(QRect(100, top, w, h).intersects(panel));
  Locations[1][1][TLocationRecord::MapX] = 900;
  outer.move(origin.x() + 100, origin.y() + top);
  At(12);
  EXPECT_EQ(outer.x() - origin.x(), panel.right() + 1 + 8);
  // Beside the arrow it may stand flush with the main window's right edge,
  // never beyond it (with no clear place left, it stays where it is).
  const int right = ui::MainWindow().width() - origin.x();  // the edge, in the screen's coordinates
  for (const int over : {0, 1}) {
    SCOPED_TRACE(over);
    const int mapX = right - w - 8 - kRoom + over;
    Locations[1][1][TLocationRecord::MapX] = mapX;
    outer.move(origin.x() + mapX + kRoom - 10, origin.y() + top);
    At(12);
    const QRect place(outer.pos() - origin, outer.size());
    if (over == 0) {
      EXPECT_EQ(place.left(), mapX + kRoom + 8);
    }
    EXPECT_LE(place.right(), right - 1);
    if (place.left() != mapX + kRoom - 10) {
      EXPECT_FALSE(place.intersects(QRect(mapX, top + 10, kRoom, kArrowHeight)));
    }
  }
  missionWindow->Hide();
}

// With two clear places as near as each other, one beside the step's panel and
// one beside the arrow, the window takes the one on the left.
TEST_F(Tutorial, AWindowWithTwoPlacesAsNearTakesTheLeftOne) {
  InSystemOne();
  ui::MainWindow().resize(1280, 1024);  // room right of the arrow
  missionWindow->Show();
  QWidget& outer = missionWindow->Outer();
  const QPoint origin = navigationScreen->mapTo(&ui::MainWindow(), QPoint(0, 0));
  const int top = std::max((navigationScreen->ClientHeight() - outer.height()) / 2, -origin.y());
  const int w = outer.width();
  constexpr int kRoom = 50 + ui::TutorialArrow::kWidth;
  const int besidePanel = 16 + ui::TutorialMessagePanels::kWidth + 8;
  // The arrow's picture just right of the window beside the panel; left of
  // the picture the window would stand farther off, by less than the gap.
  int mapX = besidePanel + w;
  if ((besidePanel + mapX + kRoom + 8) % 2 != 0) ++mapX;
  const int besideArrow = mapX + kRoom + 8;
  const int between = (besidePanel + besideArrow) / 2;
  ASSERT_LE(besideArrow + w, ui::MainWindow().width() - origin.x());
  Locations[1][1][TLocationRecord::MapX] = mapX;
  Locations[1][1][TLocationRecord::MapY] = top + 10;
  outer.move(origin.x() + between, origin.y() + top);
  At(12);
  EXPECT_EQ(outer.x() - origin.x(), besidePanel);
  missionWindow->Hide();
  ui::MainWindow().resize(1024, 768);
}

// The first profit (step 8) rings the reward sound, the end the jingle;
// their neighbours neither. The trade steps keep the trade panel up to date.
TEST_F(Tutorial, TheFirstProfitAndTheEndAloneSoundTheirRewards) {
  static int sounds, jingles, tradePanels;
  const ScreenCalls saved = Screens();
  Screens().PlayRewardSound = [] { ++sounds; };
  Screens().PlayRewardJingle = [] { ++jingles; };
  Screens().UpdateTradePanel = [] { ++tradePanels; };
  InSystemOne();
  struct Case {
    std::int32_t step;
    int sounds, jingles, tradePanels;
  };
  for (const Case& c : {Case{4, 0, 0, 0}, Case{5, 0, 0, 1}, Case{7, 0, 0, 1}, Case{8, 1, 0, 1}, Case{9, 0, 0, 0},
                        Case{37, 0, 0, 0}, Case{38, 0, 1, 0}}) {
    sounds = jingles = tradePanels = 0;
    At(c.step);
    EXPECT_EQ(std::pair(sounds, jingles), std::pair(c.sounds, c.jingles)) << "step " << c.step;
    EXPECT_EQ(tradePanels, c.tradePanels) << "step " << c.step;
  }
  Screens() = saved;
}

// In start system 13 the tour's target lies on the right of the map: the
// selling steps stand their panel on the left there.
TEST_F(Tutorial, TheSellingStepsPanelGivesWayToTheToursTarget) {
  for (const auto& [system, left] : {std::pair{13, 16}, {1, 560}, {14, 560}}) {
    PlayerShip[TShipRecord::System] = system;
    for (const std::int32_t step : {tsSellAll, tsCloseTrade})
      EXPECT_EQ(TutorialStepLayout(step).left, left) << "system " << system << ", step " << step;
  }
}

// A question that closes with no answer is no yes, whatever an earlier
// question was answered: the tutorial goes on at its step.
TEST_F(Tutorial, ItsCancelWithTheQuestionUnansweredGoesOn) {
  const auto asking = Screens().ShowMessage4;
  Screens().ShowMessage4 = [](const std::string&, const std::string&) {};
  At(23);
  YesNoQuestionResult = daYes;
  Click(navigationScreen->TutorialMessage_Cancel);
  Screens().ShowMessage4 = asking;
  EXPECT_EQ(TutorialActive, 1);
  EXPECT_EQ(TutorialStep, 23);
  EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "NavigationScreen.TutorialClick_Panel"}));
}

TEST_F(Tutorial, TheLastStepPlaysTheJingleAndItsCancelStopsWithoutAsking) {
  static int jingles;
  jingles = 0;
  auto saved = Screens().PlayRewardJingle;
  Screens().PlayRewardJingle = [] { ++jingles; };
  At(38);
  Screens().PlayRewardJingle = saved;
  EXPECT_EQ(jingles, 1);
  EXPECT_EQ(std::pair(navigationScreen->TutorialClick_Panel2.Left(), navigationScreen->TutorialClick_Panel2.Top()),
            std::pair(591, 250));
  const std::size_t dialogs = ui::testing::ModalLog().size();
  Click(navigationScreen->TutorialMessage_Cancel);
  EXPECT_EQ(ui::testing::ModalLog().size(), dialogs) << "no question";
  EXPECT_EQ(TutorialActive, 0);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{});
}

}  // namespace

TEST_F(Tutorial, ClosingThePersonalStatusWithoutTheSkillsGoesStraightToTheLastStep) {
  At(35);
  ExpectModal("PersonalStatusScreen", [](ui::Form&) {
    EXPECT_EQ(ShownParts(), std::vector<std::string>{"personal status panel"});
    Click(personalStatusScreen->BackLabel);
  });
  CallScreen(Screens().ShowPersonalStatusScreen);
  EXPECT_EQ(TutorialStep, 38);
  EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "NavigationScreen.TutorialClick_Panel2"}));
}

// ---- The tutorial from the start menu, through the real screens

void Left(ui::ControlEvents& control) { ui::testing::MouseDown(control, Qt::LeftButton); }

// The tutorial's notice, answered; `textStart` is the beginning of its text.
void ExpectRefusal(const std::string& textStart) {
  ExpectModal("NoticeDialog", [textStart](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Tutorial");
    EXPECT_EQ(noticeDialog->LabelText.Text().substr(0, textStart.size()), textStart);
    Click(noticeDialog->ContinueButton);
  });
}

void ContinueMessage1(const std::string& topic) {
  ExpectModal("PictureMessage", [topic](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Text(), topic);
    Click(pictureMessage->ContinueButton);
  });
}

void ContinueMessage6(const std::string& textStart) {
  ExpectModal("ExperienceNotice", [textStart](ui::Form&) {
    EXPECT_EQ(experienceNotice->LabelText.Text().substr(0, textStart.size()), textStart);
    Click(experienceNotice->ContinueButton);
  });
}

void ExpectFlight() {
  ExpectModal("FlightScreen", [](ui::Form&) {});
}

// The ability button of the combat screen that shows `ability`.
ui::Image& AbilityIcon(std::int32_t ability) {
  const std::string icon = GetAbilityIcon(ability);
  for (int k = 1; k <= ShipCombatScreen::kAbilityButtons; ++k)
    if (shipCombatScreen->AbilityButton(k).PictureName().rfind(icon, 0) == 0) return shipCombatScreen->AbilityButton(k);
  ADD_FAILURE() << "no button for ability " << ability;
  return shipCombatScreen->AbilityButton(1);
}

bool WaitForStep(std::int32_t step) {
  return ui::testing::ProcessEventsUntil([step] { return TutorialStep == step; }, 30000);
}

// A day that passes with no dialog, as the new world's warm-up days do.
struct QuietDay {
  QuietDay() { NewWorldWarmUp = true; }
  ~QuietDay() { NewWorldWarmUp = false; }
  QuietDay(const QuietDay&) = delete;
  QuietDay& operator=(const QuietDay&) = delete;
};

class TutorialFromTheStartMenu : public Tutorial {
 protected:
  static void SetUpTestSuite() {
    Tutorial::SetUpTestSuite();
    InstallEveryRuleCall();
  }
  void SetUp() override {
    Tutorial::SetUp();
    ui::testing::SetModalTimeout(120000);
    // The start menu's lights and the music draw from the random generator
    // at times of their own: stopped, the game's draws come in a fixed order.
    for (ui::Timer* timer : RandomDrawingTimers()) {
      running_.push_back(timer->Enabled());
      timer->SetEnabled(false);
    }
    // The days of the flights pass with no dialog, as the new world's warm-up
    // days do: the galaxy's news of those days is no part of the tutorial.
    savedRules_ = Rules();
    Rules().AdvanceDay = [] {
      const QuietDay quiet;
      AdvanceDay();
    };
  }
  void TearDown() override {
    Rules() = savedRules_;
    for (std::size_t i = 0; i < running_.size(); ++i) RandomDrawingTimers()[i]->SetEnabled(running_[i]);
    ui::testing::SetModalTimeout(5000);
    Tutorial::TearDown();
  }
  static std::vector<ui::Timer*> RandomDrawingTimers() {
    return {&startMenu->BlinkTimer, &startMenu->FlashTimer, &backdropForm->MusicTimer};
  }
  std::vector<bool> running_;
  RuleCalls savedRules_;
  static void AtTheStartMenu(const std::function<void()>& clicks) {
    ExpectModal("StartMenu", [clicks](ui::Form&) {
      clicks();
      Click(startMenu->ExitButton);
    });
    startMenu->ShowModal();
  }
  static void LeaveTheGame(ui::Form& navigation) {
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
    navigation.Close();
  }
  // The faction and name screens passed; the profession screen's script is the caller's.
  static void FactionAndName() {
    ExpectModal("FactionScreen", [](ui::Form&) { Click(factionScreen->ContinueLabel); });
    ExpectModal("NameScreen", [](ui::Form&) { Click(nameScreen->ContinueButton); });
  }
  static void BountyHunter() {
    ExpectModal("ProfessionScreen", [](ui::Form&) {
      Click(professionScreen->Profession4.Logo);
      Click(professionScreen->ContinueLabel);
    });
  }
};

// The missions, combat and later screens of the tour, at step 9.
void MissionFightAndTour();

TEST_F(TutorialFromTheStartMenu, IsPlayedThroughEveryScreenToItsEnd) {
  AtTheStartMenu([] {
    ExpectModal("FactionScreen", [](ui::Form&) {
      EXPECT_EQ(TutorialStep, 1);
      EXPECT_EQ(ShownParts(), std::vector<std::string>{"starting faction panel"});
      EXPECT_EQ(factionScreen->TutorialMessage_Text2.Text(),
                "Click on one of the faction pictures at the top left and click on \"Continue\".");
      Click(factionScreen->ContinueLabel);
    });
    ExpectModal("NameScreen", [](ui::Form&) {
      EXPECT_EQ(TutorialStep, 2);
      EXPECT_EQ(ShownParts(), std::vector<std::string>{"name panel"});
      Click(nameScreen->ContinueButton);
    });
    ExpectModal("ProfessionScreen", [](ui::Form&) {
      EXPECT_EQ(TutorialStep, 3);
      EXPECT_EQ(ShownParts(), std::vector<std::string>{"profession panel"});
      ExpectRefusal("For the purpose of this tutorial please select the \"BOUNTY HUNTER\" profession");
      Click(professionScreen->Profession1.Logo);
      Click(professionScreen->ContinueLabel);
      EXPECT_TRUE(professionScreen->Visible());
      Click(professionScreen->Profession4.Logo);
      Click(professionScreen->ContinueLabel);
    });
    ContinueMessage1("Welcome");
    ExpectModal("NavigationScreen", [](ui::Form& navigation) {
      const std::int32_t system = PlayerShip[TShipRecord::System];
      const std::int32_t start = PlayerShip[TShipRecord::Location];
      const std::int32_t target = TourTargetSlot(system);
      ASSERT_NE(target, 0) << "the game starts in a tour system";
      ASSERT_EQ(start, 2);
      EXPECT_EQ(TutorialStep, 4);
      EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "NavigationScreen.TutorialClick_Panel"}));

      // Step 4: only the TRADE icon goes on.
      ExpectRefusal("Sorry, please click the TRADE button.");
      Left(navigationScreen->MissionsButton);
      EXPECT_EQ(TutorialStep, 4);
      Left(navigationScreen->TradeButton);
      EXPECT_EQ(TutorialStep, 5);
      EXPECT_TRUE(tradeWindow->Visible());
      EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "TradePanel.TutorialClick_Panel"}));

      // Step 5: no flight, no landing, no closing the trade window, no other good.
      ExpectRefusal("Sorry, but please follow the tutorial instructions in the green window");
      DoubleClick(navigationScreen->LocationPictures[target]);
      ExpectRefusal("For the purpose of this tutorial this option has been locked.");
      DoubleClick(navigationScreen->LocationPictures[start]);
      ExpectRefusal("Please do not close this window yet - we still need it!");
      Click(tradeWindow->CloseButton);
      EXPECT_TRUE(tradeWindow->Visible());
      Click(tradeWindow->GoodLabel[2]);
      ExpectRefusal("For the purpose of this tutorial please select the \"SUPPLIES\"");
      Click(tradeWindow->BuyButton);
      EXPECT_EQ(PlayerShip[TShipRecord::Location], start);
      EXPECT_EQ(TutorialStep, 5);
      // A market with Supplies in stock (a world may start without).
      GoodStock[system][start][1] = std::max(GoodStock[system][start][1], 40);
      Click(tradeWindow->GoodLabel[1]);
      EXPECT_EQ(std::pair(tradeWindow->TutorialClick_Panel.Left(), tradeWindow->TutorialClick_Panel.Top()),
                std::pair(111, 480));
      EXPECT_EQ(GoodPrices[system][start][1], 50);
      Click(tradeWindow->BuyButton);
      EXPECT_GT(CargoHold[1], 0);
      EXPECT_EQ(TutorialStep, 6);
      EXPECT_EQ(GoodPrices[system][target][1], 150);

      // Steps 6 to 8: the flight to the tour's target and the sale there.
      ExpectFlight();
      DoubleClick(navigationScreen->LocationPictures[target]);
      EXPECT_EQ(PlayerShip[TShipRecord::Location], target);
      EXPECT_EQ(TutorialStep, 7);
      const std::int32_t credits = Player[TPlayerRecord::Credits];
      // The first sale's experience and its note.
      ContinueMessage6("You receive some experience points.");
      ExpectModal("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
      Click(tradeWindow->SellAllButton);
      EXPECT_EQ(TutorialStep, 8);
      EXPECT_EQ(CargoHold[1], 0);
      EXPECT_GT(Player[TPlayerRecord::Credits], credits);
      Click(tradeWindow->CloseButton);
      EXPECT_FALSE(tradeWindow->Visible());
      EXPECT_EQ(TutorialStep, 9);

      MissionFightAndTour();
      LeaveTheGame(navigation);
    });
    Click(startMenu->StartTutorialButton);
  });
  EXPECT_EQ(TutorialActive, 0);
}

void MissionFightAndTour() {
  // Steps 9 to 11: the missions screen takes only the second offer.
  ExpectModal("MissionsScreen", [](ui::Form&) {
    EXPECT_EQ(TutorialStep, 10);
    EXPECT_EQ(ShownParts(), (std::vector<std::string>{"missions panel", "MissionsScreen.TutorialClick_Panel"}));
    Click(missionsScreen->OfferPictures[2]);
    EXPECT_EQ(TutorialStep, 11);
    Click(missionsScreen->OfferPictures[1]);
    ExpectRefusal("For the purpose of this tutorial please select the second mission");
    Click(missionsScreen->AcceptLabel);
    Click(missionsScreen->OfferPictures[2]);
    ContinueMessage1("Mission accepted!");
    Click(missionsScreen->AcceptLabel);
  });
  Left(navigationScreen->MissionsButton);
  EXPECT_EQ(TutorialStep, -11);
  EXPECT_EQ(CurrentMission[TMissionRecord::MissionType], mtSearchAndDestroy);
  EXPECT_EQ(CurrentMission[TMissionRecord::Objective], 24);
  Left(navigationScreen->MissionsButton);
  EXPECT_EQ(TutorialStep, 12);

  // Steps 12 to 19: the flight to the sun and the fight there.
  ExpectFlight();
  ContinueMessage1("Mission encounter!");
  // The victory, the mission's end and the promotion that follows it.
  ContinueMessage1("Well done!");
  ContinueMessage6("You receive some experience points.");
  ExpectModal("RewardNotice", [](ui::Form&) { Click(rewardNotice->ContinueButton); });
  ContinueMessage1("Mission completed!");
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Congratulations!");
    Click(noticeDialog->ContinueButton);
  });
  ExpectModal("PromotionScreen", [](ui::Form&) { Click(promotionScreen->ContinueLabel); });
  ContinueMessage6("You receive some experience points.");
  ExpectModal("ShipCombatScreen", [](ui::Form&) {
    EXPECT_EQ(TutorialStep, 13);
    EXPECT_EQ(ShownParts(), (std::vector<std::string>{"ship combat panel", "ShipCombatScreen.TutorialClick_Panel"}));
    Click(AbilityIcon(abFireMissiles));
    ASSERT_TRUE(WaitForStep(14));
    Click(AbilityIcon(abTaunt));
    ASSERT_TRUE(WaitForStep(15));
    if (PlayerShip[TShipRecord::ActionPoints] > 1)
      ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
    Click(shipCombatScreen->EndTurnLabel);
    ASSERT_TRUE(WaitForStep(16));
    Click(AbilityIcon(abEcm));
    ASSERT_TRUE(WaitForStep(17));
    Click(AbilityIcon(abFireGuns));
    ASSERT_TRUE(WaitForStep(18));
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 0);
    Click(shipCombatScreen->EndTurnLabel);
    ASSERT_TRUE(WaitForStep(19));
    ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }, 30000));
    EXPECT_EQ(ShownParts(), std::vector<std::string>{"ship combat panel"});
    // The rest of the fight is won at once.
    EnemyShip[TShipRecord::Shields] = 0;
    CheckShipCombatEnd();
  });
  DoubleClick(navigationScreen->LocationPictures[1]);
  EXPECT_EQ(TutorialStep, 20);
  EXPECT_FALSE(shipCombatScreen->TutorialMessage_Panel.Visible());

  // Steps 20 and 22: back to the start planet and down to it.
  ExpectFlight();
  DoubleClick(navigationScreen->LocationPictures[2]);
  ExpectModal("PlanetScreen", [](ui::Form&) {
    EXPECT_EQ(TutorialStep, 22);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{"planet panel"});
    const QuietDay quiet;  // the day that passes on leaving
    Click(planetScreen->BackToSpaceLabel);
  });
  DoubleClick(navigationScreen->LocationPictures[2]);
  EXPECT_EQ(TutorialStep, 23);

  // Steps 23 to 28: sensors, galaxy map, options.
  RadarContacts[1][TRadarContact::Active] = 1;
  ExpectModal("SensorScreen", [](ui::Form&) {
    EXPECT_EQ(TutorialStep, 24);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{"sensor panel"});
    Click(sensorScreen->BackLabel);
  });
  Left(navigationScreen->SensorsButton);
  EXPECT_EQ(TutorialStep, 25);
  Left(navigationScreen->GalaxyMapButton);
  EXPECT_EQ(TutorialStep, 26);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{"galaxy map panel"});
  Click(galaxyMap->CloseButton);
  EXPECT_EQ(TutorialStep, 27);
  Left(navigationScreen->OptionsButton);
  EXPECT_EQ(TutorialStep, 28);
  Click(navigationScreen->ReturnButton);
  EXPECT_EQ(TutorialStep, 32);

  // Steps 32 to 38: ship status, personal status and skills.
  ExpectModal("ShipStatusScreen", [](ui::Form&) {
    EXPECT_EQ(TutorialStep, 33);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{"ship status panel"});
    Click(shipStatusScreen->CloseButton);
  });
  Left(navigationScreen->ShipPicture);
  EXPECT_EQ(TutorialStep, 34);
  ExpectModal("PersonalStatusScreen", [](ui::Form&) {
    EXPECT_EQ(TutorialStep, 35);
    ExpectModal("SkillTreeScreen", [](ui::Form&) {
      EXPECT_EQ(TutorialStep, 36);
      EXPECT_EQ(ShownParts(), std::vector<std::string>{});
      Click(skillTreeScreen->CloseButton);
    });
    Click(personalStatusScreen->ViewSkillsLabel);
    EXPECT_EQ(TutorialStep, 37);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{"personal status panel"});
    Click(personalStatusScreen->BackLabel);
  });
  Left(navigationScreen->PortraitPicture);
  EXPECT_EQ(TutorialStep, 38);
  EXPECT_EQ(ShownParts(), (std::vector<std::string>{"navigation panel", "NavigationScreen.TutorialClick_Panel2"}));
  Click(navigationScreen->TutorialMessage_Cancel);
  EXPECT_EQ(TutorialActive, 0);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{});
}

TEST_F(TutorialFromTheStartMenu, CancelledOnTheNameScreenLeavesAPlainGame) {
  std::uint8_t inGame = 1;
  std::vector<std::string> shownInGame{"?"};
  AtTheStartMenu([&] {
    ExpectModal("FactionScreen", [](ui::Form&) { Click(factionScreen->ContinueLabel); });
    ExpectModal("NameScreen", [](ui::Form&) {
      AnswerTurnOff(false);
      Click(nameScreen->TutorialMessage_Cancel);
      EXPECT_TRUE(nameScreen->TutorialMessage_Panel.Visible());
      AnswerTurnOff(true);
      Click(nameScreen->TutorialMessage_Cancel);
      EXPECT_FALSE(nameScreen->TutorialMessage_Panel.Visible());
      Click(nameScreen->ContinueButton);
    });
    ExpectModal("ProfessionScreen", [](ui::Form&) {
      EXPECT_EQ(ShownParts(), std::vector<std::string>{});
      Click(professionScreen->Profession1.Logo);  // no refusal: the tutorial is off
      Click(professionScreen->ContinueLabel);
    });
    ContinueMessage1("Welcome");
    ExpectModal("NavigationScreen", [&](ui::Form& navigation) {
      inGame = TutorialActive;
      shownInGame = ShownParts();
      LeaveTheGame(navigation);
    });
    Click(startMenu->StartTutorialButton);
  });
  EXPECT_EQ(inGame, 0);
  EXPECT_EQ(shownInGame, std::vector<std::string>{}) << "step 4 is never entered";
}

// A new game or a loaded one after a tutorial is a plain game: nothing of the
// tutorial is shown and nothing refused.
TEST_F(TutorialFromTheStartMenu, ANewGameAfterATutorialIsAPlainGame) {
  std::uint8_t inTutorial = 0, inNewGame = 1;
  std::vector<std::string> shownInNewGame{"?"};
  std::int32_t landedAt = 0;
  AtTheStartMenu([&] {
    FactionAndName();
    BountyHunter();
    ContinueMessage1("Welcome");
    ExpectModal("NavigationScreen", [&](ui::Form& navigation) {
      inTutorial = TutorialActive;
      LeaveTheGame(navigation);
    });
    Click(startMenu->StartTutorialButton);

    FactionAndName();
    BountyHunter();
    ContinueMessage1("Welcome");
    ExpectModal("NavigationScreen", [&](ui::Form& navigation) {
      inNewGame = TutorialActive;
      shownInNewGame = ShownParts();
      ExpectModal("PlanetScreen", [&](ui::Form&) {
        landedAt = PlayerShip[TShipRecord::Location];
        Click(planetScreen->BackToSpaceLabel);
      });
      DoubleClick(navigationScreen->LocationPictures[PlayerShip[TShipRecord::Location]]);
      LeaveTheGame(navigation);
    });
    Click(startMenu->NewGameButton);
  });
  EXPECT_EQ(inTutorial, 1);
  EXPECT_EQ(inNewGame, 0);
  EXPECT_EQ(shownInNewGame, std::vector<std::string>{});
  EXPECT_EQ(landedAt, 2) << "landing is not refused";
}

// A game loaded from the options panel during the tutorial is a game of its
// own: the tutorial ends with the loaded game's start.
TEST_F(Tutorial, LoadingAGameFromTheOptionsEndsTheTutorial) {
  namespace fs = std::filesystem;
  const fs::path docs = fs::temp_directory_path() / ("kv_tutorial_load_" + std::to_string(::getpid()));
  fs::remove_all(docs);
  fs::create_directories(docs);
  SetMyDocumentsFolder(docs);
  ClearGameState();
  NewCharacterChoices choices;
  choices.name = "Ilse Varro";
  ASSERT_TRUE(CreateNewWorld(choices));
  static fs::path file;
  file = SaveGameFolder() / "before.kvx";
  ASSERT_TRUE(SaveGame(file));
  ui::SetFileDialogHook([](ui::FileDialog& dialog, bool) {
    dialog.fileName = file.string();
    return true;
  });

  At(28);
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), kLoadedTopic);
    Click(noticeDialog->ContinueButton);
  });
  navigationScreen->LoadClick();
  ui::SetFileDialogHook(nullptr);
  EXPECT_EQ(TutorialActive, 0);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{});
  fs::remove_all(docs);
}
