#include "frontend/tutorial.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QRect>

#include "career/screens/personal_status_screen.h"
#include "combat/combat_services.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/start_menu.h"
#include "frontend/tutorial_steps.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "trade/screens/planet_screen.h"
#include "trade/screens/ship_status_screen.h"
#include "trade/screens/trade_window.h"

namespace {

using S = TutorialScreen;

constexpr S kPanelScreens[] = {S::Faction, S::Name,      S::Profession, S::Navigation, S::Missions,      S::ShipCombat,
                               S::Planet,  S::GalaxyMap, S::Sensor,     S::ShipStatus, S::PersonalStatus};
constexpr S kArrowScreens[] = {S::Navigation, S::Trade, S::Missions, S::ShipCombat};

// The message panels of a screen, when the screen exists and carries them.
ui::TutorialMessagePanels* PanelsOf(S screen) {
  switch (screen) {
    case S::Faction: return factionScreen;
    case S::Name: return nameScreen;
    case S::Profession: return professionScreen;
    case S::Navigation: return navigationScreen;
    case S::Missions: return missionsScreen;
    case S::ShipCombat: return shipCombatScreen;
    case S::Planet: return planetScreen;
    case S::GalaxyMap: return galaxyMap;
    case S::Sensor: return sensorScreen;
    case S::ShipStatus: return shipStatusScreen;
    case S::PersonalStatus: return personalStatusScreen;
    default: return nullptr;
  }
}

// The arrows of a screen, first and second (the navigation screen's only has two).
std::array<ui::TutorialArrow*, 2> ArrowsOf(S screen) {
  switch (screen) {
    case S::Navigation:
      if (navigationScreen) return {&navigationScreen->TutorialClick_Panel, &navigationScreen->TutorialClick_Panel2};
      break;
    case S::Trade:
      if (tradeWindow) return {&tradeWindow->TutorialClick_Panel, nullptr};
      break;
    case S::Missions:
      if (missionsScreen) return {&missionsScreen->TutorialClick_Panel, nullptr};
      break;
    case S::ShipCombat:
      if (shipCombatScreen) return {&shipCombatScreen->TutorialClick_Panel, nullptr};
      break;
    default: break;
  }
  return {nullptr, nullptr};
}

void HideScreen(S screen) {
  if (ui::TutorialMessagePanels* panels = PanelsOf(screen)) panels->HideTutorialMessage();
  for (ui::TutorialArrow* arrow : ArrowsOf(screen))
    if (arrow) arrow->Stop();
}

ui::Form* WindowOf(TutorialWindow window) {
  switch (window) {
    case TutorialWindow::Trade: return tradeWindow;
    case TutorialWindow::Mission: return missionWindow;
    default: return nullptr;
  }
}

// What a step shows on the navigation screen, in its client coordinates: the
// panel, and each arrow with the room before its point where its target lies
// (a location's picture, 50 pixels left of the arrow that points at it).
std::vector<QRect> NavigationShowing(const TutorialStepView& view) {
  constexpr int kTargetRoom = 50;
  std::vector<QRect> showing;
  if (view.panel == S::Navigation)
    showing.emplace_back(view.left, view.top, ui::TutorialMessagePanels::kWidth, ui::TutorialMessagePanels::kHeight);
  for (const TutorialArrowPlace& place : view.arrows) {
    if (place.screen != S::Navigation) continue;
    QRect arrow(place.left, place.top, ui::TutorialArrow::kWidth, ui::TutorialArrow::kHeight);
    showing.push_back(place.arrow == 2 ? arrow.adjusted(0, 0, kTargetRoom, 0) : arrow.adjusted(-kTargetRoom, 0, 0, 0));
  }
  return showing;
}

// The floating window a step keeps open is moved beside the step's panel,
// clear of it and of what the arrows point at, as little as it can be; it
// stays where it is when no such place lies within the main window.
void PlaceBesideStep(ui::Form& window, const TutorialStepView& view) {
  if (!navigationScreen) return;
  constexpr int kGap = 8;
  QWidget& outer = window.Outer();
  const QPoint origin = navigationScreen->mapTo(&ui::MainWindow(), QPoint(0, 0));
  const QSize area = ui::MainWindow().size(), size = outer.size();
  const std::vector<QRect> showing = NavigationShowing(view);
  const int top = std::max((navigationScreen->ClientHeight() - size.height()) / 2, -origin.y());
  const int current = outer.x() - origin.x();
  std::vector<int> lefts{current, kGap, navigationScreen->ClientWidth() - kGap - size.width()};
  for (const QRect& r : showing) {
    lefts.push_back(r.left() - kGap - size.width());
    lefts.push_back(r.right() + 1 + kGap);
  }
  std::optional<int> best;
  for (int left : lefts) {
    const QRect place(QPoint(left, top), size);
    if (left + origin.x() < 0 || left + origin.x() + size.width() > area.width()) continue;
    bool clear = true;
    for (const QRect& r : showing) clear = clear && !place.intersects(r);
    if (clear && (!best || std::abs(left - current) < std::abs(*best - current))) best = left;
  }
  if (best) window.SetPosition(*best + origin.x(), top + origin.y());
}

// Shows a step as the table lays it out: the one routine every screen's step goes through.
void ShowStep(const TutorialStepView& view) {
  if (ui::TutorialMessagePanels* panels = PanelsOf(view.panel)) {
    panels->TutorialMessage_Text1.SetCaption(view.text1);
    panels->TutorialMessage_Text2.SetCaption(view.text2);
    const bool beside = view.besideScreen && panels->ShowTutorialMessageBeside(view.left, view.top, view.minimizedTop);
    if (!view.besideScreen) panels->ShowTutorialMessage(view.left, view.top, view.minimizedTop);
    // A strip of its own place lies over the screen; beside it, it stays with the panel.
    if (view.minimizedLeft >= 0 && !beside) panels->TutorialMessage_Panel_Minimized.SetLeft(view.minimizedLeft);
  }
  for (const TutorialArrowPlace& place : view.arrows) {
    if (place.screen == S::None) continue;
    ui::TutorialArrow* arrow = ArrowsOf(place.screen)[place.arrow == 2 ? 1 : 0];
    if (arrow) arrow->PointAt(place.left, place.top);
  }
  if (ui::Form* window = WindowOf(view.window)) PlaceBesideStep(*window, view);
  if (view.tradeWindowToFront && tradeWindow && tradeWindow->Visible()) tradeWindow->BringToFront();
}

void ShowMissionOffersAgain() {
  if (missionsScreen) missionsScreen->ShowMissionOffers();
}

}  // namespace

void StartTutorial() {
  StopTutorial();
  TutorialActive = 1;
  if (startMenu) startMenu->TutorialMessage_Panel.Hide();
  TutorialEnterStep(tsChooseFaction);
}

void StopTutorial() {
  TutorialActive = 0;
  for (S screen : kPanelScreens) HideScreen(screen);
  for (S screen : kArrowScreens) HideScreen(screen);
  if (startMenu) startMenu->TutorialMessage_Panel.Hide();
}

void AskTurnTutorialOff() {
  if (TutorialStep == kTutorialLastStep) {
    YesNoQuestionResult = daYes;
  } else {
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string(kTurnTutorialOffTopic), std::string(kTurnTutorialOffText));
  }
  if (YesNoQuestionResult == daYes) StopTutorial();
}

void TutorialEnterStep(std::int32_t step) {
  if (!IsTutorialStep(step)) return;
  if (step == kTutorialLastStep) CallScreen(Screens().PlayRewardJingle);
  // The fight is over: its last panel does not wait for the next fight.
  if (step == tsFlyToPlanet) HideScreen(S::ShipCombat);
  ShowStep(TutorialStepLayout(step));
  ApplyTutorialEnterEffects(step);
  if (step >= tsBuySupplies && step <= tsCloseTrade) CallScreen(Screens().UpdateTradePanel);
  if (step == tsCloseTrade) CallScreen(Screens().PlayRewardSound);
  if (step == tsOpenMissions || step == tsPickMission || step == tsOpenMissionStatus || step == tsFlyToSun)
    ShowMissionOffersAgain();
  TutorialStep = step;
}

void TutorialLeaveStep(std::int32_t step) {
  for (S screen : TutorialLeaveScreens(step)) HideScreen(screen);
  ApplyTutorialLeaveEffects(step);
  if (step == tsFireGuns) UpdateActionPointGauge();
}

void InstallTutorialScreenCalls() {
  ScreenCalls& calls = Screens();
  calls.TutorialEnterStep = &TutorialEnterStep;
  calls.TutorialLeaveStep = &TutorialLeaveStep;
  calls.AskTurnTutorialOff = &AskTurnTutorialOff;
  for (S screen : kPanelScreens)
    if (ui::TutorialMessagePanels* panels = PanelsOf(screen))
      panels->OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
}
