// The tutorial on the real screens: each step's panel, texts and arrows, the
// panels' buttons on every screen, the step's changes to prices, mission
// offers and action points, and the tutorial started, cancelled and ended from
// the start menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/screens/personal_status_screen.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "frontend/tutorial.h"
#include "frontend/tutorial_steps.h"
#include "missions/screens/missions_screen.h"
#include "navigation/encounters.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;

struct PanelScreen {
  const char* name;
  std::function<ui::Form*()> form;
  std::function<ui::TutorialMessagePanels*()> panels;
};

// Every screen that carries the message panel.
const std::vector<PanelScreen>& PanelScreens() {
  static const std::vector<PanelScreen> screens = {
      {"starting faction", [] { return Form11; }, [] { return Form11; }},
      {"name", [] { return Form5; }, [] { return Form5; }},
      {"profession", [] { return Form10; }, [] { return Form10; }},
      {"navigation", [] { return Form2; }, [] { return Form2; }},
      {"missions", [] { return Form13; }, [] { return Form13; }},
      {"ship combat", [] { return Form15; }, [] { return Form15; }},
      {"planet", [] { return Form6; }, [] { return Form6; }},
      {"galaxy map", [] { return Form7; }, [] { return Form7; }},
      {"sensor", [] { return Form14; }, [] { return Form14; }},
      {"ship status", [] { return Form39; }, [] { return Form39; }},
      {"personal status", [] { return Form26; }, [] { return Form26; }},
  };
  return screens;
}

std::vector<ui::TutorialArrow*> EveryArrow() {
  return {&Form2->TutorialClick_Panel, &Form2->TutorialClick_Panel2, &Form33->TutorialClick_Panel,
          &Form13->TutorialClick_Panel, &Form15->TutorialClick_Panel};
}

// What the player sees of the tutorial: the panels shown and the arrows blinking.
std::vector<std::string> ShownParts() {
  std::vector<std::string> shown;
  for (const PanelScreen& s : PanelScreens()) {
    if (s.panels()->TutorialMessage_Panel.Visible()) shown.push_back(std::string(s.name) + " panel");
    if (s.panels()->TutorialMessage_Panel_Minimized.Visible()) shown.push_back(std::string(s.name) + " strip");
  }
  for (ui::TutorialArrow* arrow : EveryArrow())
    if (arrow->Visible()) shown.push_back(arrow->Widget().parentWidget()->objectName().toStdString() + "." +
                                          arrow->Widget().objectName().toStdString());
  return shown;
}

void AnswerTurnOff(bool yes) {
  ExpectModal("TFMessage4", [yes](ui::Form&) {
    EXPECT_EQ(FMessage4->Topic.Text(), kTurnTutorialOffTopic);
    EXPECT_EQ(FMessage4->LabelText.Text(), kTurnTutorialOffText);
    Click(yes ? FMessage4->Interface2 : FMessage4->Interface3);
  });
}

class Tutorial : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Fbackground) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    StopTutorial();
    TutorialStep = 0;
    RandSeed(11);
  }
  void TearDown() override {
    StopTutorial();
    for (const PanelScreen& s : PanelScreens()) s.form()->Hide();
    Form33->Hide();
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

struct StepCase {
  std::int32_t step;
  std::vector<std::string> shown;
  ui::Panel* panel;  // where its panel stands
  int left, top;
  ui::TutorialArrow* arrow;
  int arrowLeft, arrowTop;
};

TEST_F(Tutorial, EachStepShowsItsPanelAndArrowsWhereTheTableSaysAndItsLeaveHidesThem) {
  InSystemOne();
  const StepCase cases[] = {
      {1, {"starting faction panel"}, &Form11->TutorialMessage_Panel, 553, 22, nullptr, 0, 0},
      {4, {"navigation panel", "TForm2.TutorialClick_Panel"}, &Form2->TutorialMessage_Panel, 8, 22,
       &Form2->TutorialClick_Panel, 362, 551},
      {5, {"navigation panel", "TradePanel.TutorialClick_Panel"}, &Form2->TutorialMessage_Panel, 560, 22,
       &Form33->TutorialClick_Panel, 117, 84},
      {6, {"navigation panel", "TForm2.TutorialClick_Panel"}, &Form2->TutorialMessage_Panel, 560, 22,
       &Form2->TutorialClick_Panel, 350, 120},
      {10, {"missions panel", "TForm13.TutorialClick_Panel"}, &Form13->TutorialMessage_Panel, 501, 8, &Form13->TutorialClick_Panel, 257, 365},
      {-11, {"navigation panel", "TForm2.TutorialClick_Panel"}, &Form2->TutorialMessage_Panel, 560, 22,
       &Form2->TutorialClick_Panel, 420, 551},
      {12, {"navigation panel", "TForm2.TutorialClick_Panel"}, &Form2->TutorialMessage_Panel, 16, 22,
       &Form2->TutorialClick_Panel, 150, 40},
      {15, {"ship combat panel", "TForm15.TutorialClick_Panel"}, &Form15->TutorialMessage_Panel, 368, 161,
       &Form15->TutorialClick_Panel, 503, 106},
      {20, {"navigation panel", "TForm2.TutorialClick_Panel"}, &Form2->TutorialMessage_Panel, 560, 22,
       &Form2->TutorialClick_Panel, 250, 80},
      {22, {"planet panel"}, &Form6->TutorialMessage_Panel, 8, 14, nullptr, 0, 0},
      {24, {"sensor panel"}, &Form14->TutorialMessage_Panel, 239, 8, nullptr, 0, 0},
      {25, {"navigation panel", "TForm2.TutorialClick_Panel2"}, &Form2->TutorialMessage_Panel, 560, 22,
       &Form2->TutorialClick_Panel2, 475, 540},
      {26, {"galaxy map panel"}, &Form7->TutorialMessage_Panel, 497, 8, nullptr, 0, 0},
      {33, {"ship status panel"}, &Form39->TutorialMessage_Panel, 8, 8, nullptr, 0, 0},
      {36, {}, nullptr, 0, 0, nullptr, 0, 0},
      {37, {"personal status panel"}, &Form26->TutorialMessage_Panel, 8, 8, nullptr, 0, 0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    At(c.step);
    EXPECT_EQ(TutorialStep, c.step);
    EXPECT_EQ(ShownParts(), c.shown);
    if (c.panel) {
      EXPECT_EQ(std::pair(c.panel->Left(), c.panel->Top()), std::pair(c.left, c.top));
    }
    if (c.arrow) {
      EXPECT_EQ(std::pair(c.arrow->Left(), c.arrow->Top()), std::pair(c.arrowLeft, c.arrowTop));
    }
    TutorialLeaveStep(c.step);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{}) << "the leave routine hides what the step showed";
  }
  // The texts a step builds from the map.
  At(6);
  EXPECT_EQ(Form2->TutorialMessage_Text2.Text(), "Double-click on the location Cinder Belt to start travelling.");
  At(20);
  EXPECT_EQ(Form2->TutorialMessage_Text2.Text(), "Fly to the planet Aurora Prime by double-clicking on it.");
  At(37);
  EXPECT_EQ(Form26->TutorialMessage_Text1.Text(), "Great. That\xC2\xB4s it. Now please close this screen.");
}

TEST_F(Tutorial, TheArrowsBlinkOnlyWhileTheTutorialRuns) {
  At(4);
  ui::TutorialArrow& arrow = Form2->TutorialClick_Panel;
  EXPECT_TRUE(Form2->TutorialTimer1.Enabled());
  arrow.Blink();
  EXPECT_FALSE(arrow.Visible());
  arrow.Blink();
  EXPECT_TRUE(arrow.Visible());
  StopTutorial();
  EXPECT_FALSE(Form2->TutorialTimer1.Enabled());
  arrow.Blink();
  EXPECT_FALSE(arrow.Visible()) << "a tick after the stop shows nothing";
}

TEST_F(Tutorial, TheTourStepsSetTheSuppliesPricesOnlyInTheTourSystems) {
  InSystemOne();
  GoodPrices[1][2][1] = 90;
  GoodPrices[1][3][1] = 80;
  At(5);
  EXPECT_EQ(GoodPrices[1][2][1], 50);
  EXPECT_EQ(GoodPrices[1][3][1], 150);
  EXPECT_EQ(LocationPricesKnown[3], 1);
  // At step 7 the player stands at the target: it keeps 150.
  PlayerShip[TShipRecord::Location] = 3;
  At(7);
  EXPECT_EQ(GoodPrices[1][3][1], 150);
  EXPECT_FALSE(Form2->TutorialClick_Panel.Visible());
  EXPECT_EQ(Form33->TutorialClick_Panel.Left(), 211);

  // Elsewhere nothing is set, and step 6 points at nothing.
  PlayerShip[TShipRecord::System] = 7;
  GoodPrices[7][2][1] = 90;
  LocationPricesKnown.fill(0);
  At(5);
  At(6);
  EXPECT_EQ(GoodPrices[7][2][1], 90);
  EXPECT_EQ(LocationPricesKnown, (std::array<std::int32_t, 12>{}));
  EXPECT_FALSE(Form2->TutorialClick_Panel.Visible());
}

TEST_F(Tutorial, TheMissionStepsOfferTheSearchAndDestroyAndTheGunsStepSpendsThePoints) {
  InSystemOne();
  MissionOffers[1][2][TMissionRecord::MissionType] = mtPatrol;
  At(9);
  const TDataRow& offer = MissionOffers[1][2];
  EXPECT_EQ(offer[TMissionRecord::Active], 1);
  EXPECT_EQ(offer[TMissionRecord::MissionType], mtSearchAndDestroy);
  EXPECT_EQ(offer[TMissionRecord::TargetLocation], 1);
  EXPECT_EQ(offer[TMissionRecord::TargetSystem], 1);
  EXPECT_EQ(offer[TMissionRecord::Objective], 24);
  EXPECT_EQ(offer[TMissionRecord::FactionOrUnits], 0);
  RandSeed(3);
  const std::int32_t reward = RollMissionReward(GetShipProperty(24, 1)) / 3;
  RandSeed(3);
  At(10);
  EXPECT_EQ(offer[TMissionRecord::Reward], reward);
  EXPECT_GT(reward, 0);

  At(17);
  PlayerShip[TShipRecord::ActionPoints] = 3;
  TutorialLeaveStep(17);
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 0);
}

// The last panel of the fight does not wait for the next fight.
TEST_F(Tutorial, TheFightsEndHidesTheStepNineteenPanel) {
  At(18);
  TutorialLeaveStep(18);
  At(19);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{"ship combat panel"});
  At(20);
  EXPECT_FALSE(Form15->TutorialMessage_Panel.Visible());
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

    Form2->TutorialClick_Panel.PointAt(1, 1);
    AnswerTurnOff(true);
    Click(p.TutorialMessage_Cancel);
    EXPECT_EQ(TutorialActive, 0);
    EXPECT_EQ(ShownParts(), std::vector<std::string>{});
    s.form()->Hide();
  }
}

TEST_F(Tutorial, TheLastStepPlaysTheJingleAndItsCancelStopsWithoutAsking) {
  static int jingles;
  jingles = 0;
  auto saved = Screens().PlayRewardJingle;
  Screens().PlayRewardJingle = [] { ++jingles; };
  At(38);
  Screens().PlayRewardJingle = saved;
  EXPECT_EQ(jingles, 1);
  EXPECT_EQ(std::pair(Form2->TutorialClick_Panel2.Left(), Form2->TutorialClick_Panel2.Top()), std::pair(591, 250));
  const std::size_t dialogs = ui::testing::ModalLog().size();
  Click(Form2->TutorialMessage_Cancel);
  EXPECT_EQ(ui::testing::ModalLog().size(), dialogs) << "no question";
  EXPECT_EQ(TutorialActive, 0);
  EXPECT_EQ(ShownParts(), std::vector<std::string>{});
}

}  // namespace
