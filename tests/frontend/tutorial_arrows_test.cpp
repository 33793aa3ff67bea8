// Where the tutorial points: at every step that shows an arrow, the arrow, the
// way its picture points, points at the control the step's text names, with
// no other control between, and that control shows, under no panel or window.
// Steps without an arrow show their panel clear of the controls their text
// asks for. Played in a new world of each starting faction, whose maps differ.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <QSize>

#include "career/screens/personal_status_screen.h"
#include "combat/combat_services.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/faction_screen.h"
#include "frontend/install_rule_calls.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "frontend/tutorial.h"
#include "frontend/tutorial_steps.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "navigation/flight.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/records.h"
#include "state/screen_calls.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/trade_window.h"
#include "ui/form.h"
#include "ui/testing/input.h"

namespace {

// How far before an arrow's point its target may begin.
constexpr int kReach = 20;

std::string NameOf(const QWidget* widget) {
  std::string name;
  for (const QWidget* w = widget; w && !ui::IsMainWindow(w); w = w->parentWidget()) {
    if (!name.empty()) name.insert(0, 1, '.');
    name.insert(0, w->objectName().toStdString());
  }
  return name;
}

// The control itself, a part of it, or its caption lying on it.
bool PartOf(const QWidget* widget, const QWidget* control) {
  if (widget == control || control->isAncestorOf(widget)) return true;
  return widget->parentWidget() == control->parentWidget() && widget->geometry() == control->geometry();
}

// What the player can click there: a screen reader finds a button or an item.
bool Clickable(QWidget* widget) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
  return node && (node->role() == QAccessible::Button || node->role() == QAccessible::ListItem);
}

// What the player sees at a point of the main window, looking through the
// step's own arrow (it blinks) and through the rings a screen draws round its
// pictures (a click on a ring is its picture's).
QWidget* TopAt(QPoint inMainWindow, const QWidget* arrow, const QWidget* control) {
  std::vector<QWidget*> lookedThrough;
  QWidget* there = ui::MainWindow().childAt(inMainWindow);
  while (there &&
         ((arrow && PartOf(there, arrow)) || (dynamic_cast<ui::Shape*>(there) && there->window() == control->window() &&
                                              there->parentWidget() == control->parentWidget()))) {
    QWidget* through = arrow && PartOf(there, arrow) ? const_cast<QWidget*>(arrow) : there;
    through->hide();
    lookedThrough.push_back(through);
    there = ui::MainWindow().childAt(inMainWindow);
  }
  for (QWidget* w : lookedThrough) w->show();
  return there;
}

// The point of an arrow as its picture draws it: the lit column farthest
// from the arrow's broadest column (its head's back edge), and the point just
// beyond it, in the main window, with the way it points (-1 left, 1 right).
struct ArrowPoint {
  QPoint beyond;
  int way = 0;
};

std::optional<ArrowPoint> PointOf(ui::TutorialArrow& arrow) {
  const QImage& picture = arrow.Picture.Picture();
  if (picture.isNull()) return std::nullopt;
  const auto lit = [&](int x, int y) { return qGreen(picture.pixel(x, y)) > 60; };
  int first = -1, last = -1, broadest = -1, broadestHeight = 0;
  for (int x = 0; x < picture.width(); ++x) {
    int height = 0;
    for (int y = 0; y < picture.height(); ++y) height += lit(x, y);
    if (height == 0) continue;
    if (first < 0) first = x;
    last = x;
    if (height > broadestHeight) broadestHeight = height, broadest = x;
  }
  if (first < 0) return std::nullopt;
  const int way = broadest - first < last - broadest ? -1 : 1;
  const int column = way < 0 ? first : last;
  int top = -1, bottom = -1;
  for (int y = 0; y < picture.height(); ++y)
    if (lit(column, y)) (top < 0 ? top : bottom) = y, bottom = y;
  const QPoint point(column + way, (top + bottom) / 2);
  return ArrowPoint{arrow.Picture.mapTo(&ui::MainWindow(), point), way};
}

// Empty when the arrow points at `target` and `target` shows; else what is wrong.
std::string CheckPointsAt(ui::TutorialArrow& arrow, QWidget& target) {
  if (!arrow.Visible()) return "the arrow is not shown";
  if (!target.isVisible()) return NameOf(&target) + " is not shown";
  const std::optional<ArrowPoint> point = PointOf(arrow);
  if (!point) return "the arrow has no picture";
  for (int d = 0; d <= kReach; ++d) {
    const QPoint at = point->beyond + QPoint(point->way * d, 0);
    QWidget* there = TopAt(at, &arrow.Widget(), &target);
    if (!there) continue;
    if (PartOf(there, &target)) return {};
    if (Clickable(there))
      return "the arrow points " + std::string(point->way < 0 ? "left" : "right") + " at " + NameOf(there);
  }
  return "the arrow points " + std::string(point->way < 0 ? "left" : "right") + " at nothing within reach";
}

// Empty when the middle of `control` shows (between the blinks of the step's
// arrow, when it has one); else what lies over it.
std::string CheckShows(QWidget& control, ui::TutorialArrow* arrow = nullptr) {
  if (!control.isVisible()) return NameOf(&control) + " is not shown";
  QWidget* there =
      TopAt(control.mapTo(&ui::MainWindow(), control.rect().center()), arrow ? &arrow->Widget() : nullptr, &control);
  if (there && PartOf(there, &control)) return {};
  return NameOf(&control) + " lies under " + (there ? NameOf(there) : std::string("nothing"));
}

// Empty when the whole of `control` shows: its corners and its middle.
std::string CheckWholeShows(QWidget& control) {
  if (!control.isVisible()) return NameOf(&control) + " is not shown";
  const QRect r = control.rect().adjusted(1, 1, -1, -1);
  for (const QPoint p : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
    QWidget* there = TopAt(control.mapTo(&ui::MainWindow(), p), nullptr, &control);
    if (!there || !PartOf(there, &control))
      return NameOf(&control) + " lies under " + (there ? NameOf(there) : "nothing");
  }
  return {};
}

const ui::Form* FormOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (const auto* form = dynamic_cast<const ui::Form*>(widget)) return form;
  return nullptr;
}

// Empty when the arrow lies under no other window (it lets clicks through to
// its own screen, so what lies at its middle is of that screen).
std::string CheckArrowShows(ui::TutorialArrow& arrow) {
  QWidget& widget = arrow.Widget();
  QWidget* there = ui::MainWindow().childAt(widget.mapTo(&ui::MainWindow(), widget.rect().center()));
  if (there && FormOf(there) == FormOf(&widget)) return {};
  return "the arrow lies under " + (there ? NameOf(there) : std::string("nothing"));
}

void Left(ui::ControlEvents& control) { ui::testing::MouseDown(control, Qt::LeftButton); }

// The ability button that shows `ability`, or nullptr.
QWidget* ButtonOf(std::int32_t ability) {
  const std::string icon = GetAbilityIcon(ability);
  for (int k = 1; k <= ShipCombatScreen::kAbilityButtons; ++k)
    if (shipCombatScreen->AbilityButton(k).PictureName().rfind(icon, 0) == 0)
      return &shipCombatScreen->AbilityButton(k);
  return nullptr;
}

class TutorialArrows : public ::testing::TestWithParam<std::int32_t> {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
    InstallEveryRuleCall();
  }
  void SetUp() override {
    // A main window with room beside every screen, for this test only.
    windowSize_ = ui::MainWindow().size();
    ui::MainWindow().resize(1280, 1024);
    RandSeed(11);
    ClearGameState();
    StopTutorial();
    NewCharacterChoices choices;
    choices.name = "Ilse Varro";
    choices.faction = GetParam();
    choices.profession = 4;  // the tutorial's bounty hunter
    ASSERT_TRUE(CreateNewWorld(choices));
    system_ = PlayerShip[TShipRecord::System];
    target_ = TourTargetSlot(system_);
    ASSERT_NE(target_, 0);
    start_ = PlayerShip[TShipRecord::Location];
    Begin();
  }
  void TearDown() override {
    End();
    ui::MainWindow().resize(windowSize_);
  }
  // The navigation screen of the new game, the tutorial on at no step.
  void Begin() {
    PlayerShip[TShipRecord::Location] = start_;
    CurrentMission = TDataRow{};
    UpdateTravelScreen(1, system_);
    navigationScreen->Show();
    TutorialActive = 1;
  }
  // Every screen hidden and the floating windows back in their first places.
  static void End() {
    StopTutorial();
    TutorialStep = 0;
    navigationScreen->OptionsPanel.Hide();
    shipCombatScreen->FormClose();  // the fight's timers stop with it
    for (ui::Form* form : Screens()) form->Hide();
    tradeWindow->Centre();
    missionWindow->Centre();
  }
  static std::vector<ui::Form*> Screens() {
    return {tradeWindow, missionWindow,    missionsScreen,       shipCombatScreen, navigationScreen,
            nameScreen,  factionScreen,    professionScreen,     planetScreen,     sensorScreen,
            galaxyMap,   shipStatusScreen, personalStatusScreen, startMenu};
  }
  static void Step(std::int32_t from, std::int32_t to) {
    TutorialLeaveStep(from);
    TutorialEnterStep(to);
  }
  // A fight against the tutorial's pirate on the combat screen.
  static void Fight() {
    PlayerShip[TShipRecord::Shields] = 100;
    SetupShipCombat(24, 0, 1, 1);
    UpdateCombatScreen();
    shipCombatScreen->PopupPanel.Hide();  // no ability's pop-up open
    shipCombatScreen->Show();
  }
  std::int32_t system_ = 0, target_ = 0, start_ = 0;
  QSize windowSize_;
};

struct ArrowCase {
  const char* what;
  std::function<void(std::int32_t target)> reach;  // from the navigation screen at no step
  std::function<ui::TutorialArrow*()> arrow;
  std::function<QWidget*(std::int32_t target)> control;
};

TEST_P(TutorialArrows, EveryArrowPointsAtTheControlItsStepNamesAndThatControlShows) {
  const auto nav1 = [] { return &navigationScreen->TutorialClick_Panel; };
  const auto nav2 = [] { return &navigationScreen->TutorialClick_Panel2; };
  const auto trade = [] { return &tradeWindow->TutorialClick_Panel; };
  const auto combat = [] { return &shipCombatScreen->TutorialClick_Panel; };
  const auto enter = [](std::int32_t step) { return [step](std::int32_t) { TutorialEnterStep(step); }; };
  // The trade window as the TRADE icon opens it at step 4.
  const auto trading = [](std::int32_t step) {
    return [step](std::int32_t target) {
      TutorialEnterStep(4);
      Left(navigationScreen->TradeButton);
      if (step >= 6) Step(5, 6);
      if (step >= 7) {
        PlayerShip[TShipRecord::Location] = target;
        Step(6, 7);
      }
      if (step >= 8) Step(7, 8);
    };
  };
  const auto fighting = [](std::int32_t step) {
    return [step](std::int32_t) {
      Fight();
      TutorialEnterStep(step);
    };
  };
  const ArrowCase cases[] = {
      {"4, TRADE", enter(4), nav1, [](std::int32_t) { return &navigationScreen->TradeButton; }},
      {"5, Supplies", trading(5), trade, [](std::int32_t) { return &tradeWindow->GoodLabel[1]; }},
      {"5, Buy all once Supplies are selected",
       [trading](std::int32_t target) {
         trading(5)(target);
         ui::testing::Click(tradeWindow->GoodLabel[1]);
       },
       trade, [](std::int32_t) { return &tradeWindow->BuyAllButton; }},
      {"6, the tour's target", trading(6), nav1,
       [](std::int32_t target) { return &navigationScreen->LocationPictures[target]; }},
      {"7, Sell all", trading(7), trade, [](std::int32_t) { return &tradeWindow->SellAllButton; }},
      {"8, Close", trading(8), trade, [](std::int32_t) { return &tradeWindow->CloseButton; }},
      {"9, Mission", enter(9), nav1, [](std::int32_t) { return &navigationScreen->MissionsButton; }},
      {"10, the second offer",
       [](std::int32_t) {
         missionsScreen->Show();
         TutorialEnterStep(10);
       },
       [] { return &missionsScreen->TutorialClick_Panel; },
       [](std::int32_t) { return &missionsScreen->OfferPictures[2]; }},
      {"11, Accept mission",
       [](std::int32_t) {
         missionsScreen->Show();
         TutorialEnterStep(11);
       },
       [] { return &missionsScreen->TutorialClick_Panel; }, [](std::int32_t) { return &missionsScreen->AcceptButton; }},
      {"-11, the mission icon", enter(-11), nav1, [](std::int32_t) { return &navigationScreen->MissionsButton; }},
      {"12, the sun, with the mission window the mission icon opens",
       [](std::int32_t) {
         ApplyTutorialEnterEffects(9);  // the tutorial's offer, accepted
         CurrentMission = MissionOffers[static_cast<std::size_t>(PlayerShip[TShipRecord::System])][2];
         TutorialEnterStep(-11);
         Left(navigationScreen->MissionsButton);
         ASSERT_TRUE(missionWindow->Visible());
       },
       nav1, [](std::int32_t) { return &navigationScreen->LocationPictures[1]; }},
      {"13, missiles", fighting(13), combat, [](std::int32_t) { return ButtonOf(abFireMissiles); }},
      {"14, Taunt", fighting(14), combat, [](std::int32_t) { return ButtonOf(abTaunt); }},
      {"15, End this turn", fighting(15), combat, [](std::int32_t) { return &shipCombatScreen->EndTurnButton; }},
      {"16, ECM", fighting(16), combat, [](std::int32_t) { return ButtonOf(abEcm); }},
      {"17, guns", fighting(17), combat, [](std::int32_t) { return ButtonOf(abFireGuns); }},
      {"18, End this turn", fighting(18), combat, [](std::int32_t) { return &shipCombatScreen->EndTurnButton; }},
      {"20, the start planet", enter(20), nav1, [](std::int32_t) { return &navigationScreen->LocationPictures[2]; }},
      {"23, Sensors", enter(23), nav1, [](std::int32_t) { return &navigationScreen->SensorsButton; }},
      {"25, Galaxy map", enter(25), nav2, [](std::int32_t) { return &navigationScreen->GalaxyMapButton; }},
      {"27, Game option", enter(27), nav2, [](std::int32_t) { return &navigationScreen->OptionsButton; }},
      {"28, Save a game",
       [](std::int32_t) {
         TutorialEnterStep(27);
         Left(navigationScreen->OptionsButton);
       },
       nav1, [](std::int32_t) { return &navigationScreen->SaveButton; }},
      {"32, the ship's wireframe", enter(32), nav1, [](std::int32_t) { return &navigationScreen->ShipPicture; }},
      {"34, the portrait", enter(34), nav2, [](std::int32_t) { return &navigationScreen->PortraitPicture; }},
      {"38, Cancel tutorial", enter(38), nav2, [](std::int32_t) { return &navigationScreen->TutorialMessage_Cancel; }},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(std::string("step ") + c.what);
    c.reach(target_);
    QWidget* control = c.control(target_);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(CheckPointsAt(*c.arrow(), *control), "");
    EXPECT_EQ(CheckShows(*control, c.arrow()), "");
    EXPECT_EQ(CheckArrowShows(*c.arrow()), "");
    if (navigationScreen->TutorialMessage_Panel.Visible()) {
      EXPECT_EQ(CheckWholeShows(navigationScreen->TutorialMessage_Panel), "");
    }
    End();
    Begin();
  }
}

// The steps without an arrow: the screen, and what its text asks for: the
// controls to click, and the titles and pictures of the screens to look at.
struct PanelCase {
  std::int32_t step;
  std::function<ui::Form*()> screen;
  std::function<std::vector<QWidget*>()> controls;
};

TEST_P(TutorialArrows, EveryPanelLeavesWhatItsStepAsksForInSight) {
  const PanelCase cases[] = {
      {1, [] { return factionScreen; },
       [] {
         std::vector<QWidget*> controls{&factionScreen->ContinueHotSpot,
                                        &factionScreen->DescriptionPanel};  // "Continue", the history
         for (int faction = 1; faction <= 4; ++faction) controls.push_back(&factionScreen->LogoOf(faction));
         return controls;
       }},
      {2, [] { return nameScreen; },
       [] {
         return std::vector<QWidget*>{&nameScreen->HeaderBackground, &nameScreen->NameHeading,
                                      &nameScreen->NameBox,          &nameScreen->PortraitHeading,
                                      &nameScreen->PortraitPicture,  &nameScreen->PreviousButton,
                                      &nameScreen->NextButton,       &nameScreen->ContinueButton};
       }},
      {3,
       [] {
         professionScreen->PopupInterface_Panel.Hide();  // no skill's window open
         return professionScreen;
       },
       [] {
         return std::vector<QWidget*>{&professionScreen->Profession4.Logo, &professionScreen->ContinueLabel,
                                      &professionScreen->DescriptionText, &professionScreen->CombatAbility4};
       }},
      {10, [] { return missionsScreen; },
       [] {
         return std::vector<QWidget*>{&missionsScreen->OfferPictures[2], &missionsScreen->BriefingTitle,
                                      &missionsScreen->BriefingText, &missionsScreen->LocationValue,
                                      &missionsScreen->AcceptButton};
       }},
      {11, [] { return missionsScreen; },
       [] {
         return std::vector<QWidget*>{&missionsScreen->BriefingTitle, &missionsScreen->BriefingText,
                                      &missionsScreen->LocationValue};
       }},
      {22, [] { return planetScreen; },
       [] {
         return std::vector<QWidget*>{&planetScreen->PlaceName, &planetScreen->PlacePicture,
                                      &planetScreen->BackToSpaceLabel};
       }},
      {24, [] { return sensorScreen; },
       [] {
         return std::vector<QWidget*>{&sensorScreen->TitleLabel, &sensorScreen->Radar, &sensorScreen->ContactPicture,
                                      &sensorScreen->BackLabel};
       }},
      {26, [] { return galaxyMap; }, [] { return std::vector<QWidget*>{&galaxyMap->CloseLabel}; }},
      {33, [] { return shipStatusScreen; },
       [] {
         return std::vector<QWidget*>{&shipStatusScreen->Heading, &shipStatusScreen->ShipPicture,
                                      &shipStatusScreen->CloseLabel};
       }},
      {35, [] { return personalStatusScreen; },
       [] {
         return std::vector<QWidget*>{&personalStatusScreen->Topic, &personalStatusScreen->PortraitPicture,
                                      &personalStatusScreen->ViewSkillsLabel};
       }},
      {37, [] { return personalStatusScreen; },
       [] {
         return std::vector<QWidget*>{&personalStatusScreen->Topic, &personalStatusScreen->PortraitPicture,
                                      &personalStatusScreen->BackLabel};
       }},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    ui::Form* screen = c.screen();
    const int ownWidth = screen->ClientWidth();
    TutorialEnterStep(c.step);
    screen->Show();
    screen->BringToFront();
    for (QWidget* control : c.controls()) EXPECT_EQ(CheckWholeShows(*control), "");
    auto* panels = dynamic_cast<ui::TutorialMessagePanels*>(screen);
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(CheckWholeShows(panels->TutorialMessage_Panel), "");
    panels->MinimizeTutorialMessage();
    EXPECT_EQ(CheckWholeShows(panels->TutorialMessage_Panel_Minimized), "");
    for (QWidget* control : c.controls()) EXPECT_EQ(CheckWholeShows(*control), "");
    End();
    // A screen widened to hold the panel beside it is its own size again.
    EXPECT_EQ(screen->ClientWidth(), ownWidth);
    Begin();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStartSystem, TutorialArrows, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<std::int32_t>& faction) {
                           return "Faction" + std::to_string(faction.param);
                         });

}  // namespace
