// The navigation screen's commands.
#include <initializer_list>
#include <utility>

#include "audio/sound_effects.h"
#include "frontend/save_load_dialogs.h"
#include "frontend/tutorial.h"
#include "missions/screens/mission_window.h"
#include "navigation/day_tick.h"
#include "navigation/loaded_game.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "navigation/space_objects.h"
#include "navigation/travel_commands.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "trade/screens/trade_window.h"
#include "ui/accessibility.h"

namespace {

// Turns mouse actions on the navigation screen into game commands. BindCommands attaches the
// handlers; many of them ask a rule function such as DecideTravel or TradeRefusal what may happen,
// then carry out the answer through CallScreen, a dialog or a floating window. Map clicks store
// the choice in the shared SelectedLocation, positive for a location slot and negative for a space
// object, and redraw before TravelDecision acts on it. Tutorial progress is tied to the commands
// through TutorialHook. Leaving the game depends on GameEnded, which FormCloseQuery reads to
// decide whether the player must still confirm.
void Notice(const CommandNotice& notice) { CallScreen(Screens().ShowMessage3, notice.topic, notice.text); }

// The tutorial's hook of a step: it leaves that step and enters the next.
void TutorialHook(int step, int leave, int enter) {
  // Does nothing unless the tutorial stands at exactly this step, so a command used early, late or
  // outside the tutorial does not move it.
  if (!TutorialActive || TutorialStep != step) return;
  CallScreen(Screens().TutorialLeaveStep, leave);
  CallScreen(Screens().TutorialEnterStep, enter);
}
// The common case, where the step being waited for is also the one to leave.
void TutorialHook(int step, int next) { TutorialHook(step, step, next); }

// Has no effect; the map and button handlers call it before their redraw.
void EmptyTravelHook() {}

// Indexed by button number less one, so the order must match kButtonTravel to kButtonOptions:
// kButtonTrade is 3 and finds Trade at index 2. kButtonInvasionAlert, 8, has no entry here and
// must not be passed to CommandMouseDown.
constexpr NavigationCommand kCommands[] = {
    NavigationCommand::Travel,  NavigationCommand::TargetInfo, NavigationCommand::Trade,  NavigationCommand::Missions,
    NavigationCommand::Sensors, NavigationCommand::GalaxyMap,  NavigationCommand::Options};

void CloseTradeWindow() {
  if (AskScreen(Screens().IsTradeWindowShown)) HideTradeWindow();
}
void CloseMissionWindow() {
  if (AskScreen(Screens().IsMissionWindowShown)) HideMissionWindow();
}

}  // namespace

// Connects the controls to their handlers. The lambdas run long after this method returns, so they
// capture this and copies of the loop numbers, not references to the loop variables.
void NavigationScreen::BindCommands() {
  // The command buttons and the labels of the compatibility mode over them.
  ui::Image* const images[] = {&TravelButton,  &TargetInfoButton, &TradeButton,  &MissionsButton,
                               &SensorsButton, &GalaxyMapButton,  &OptionsButton};
  for (int command = kButtonTravel; command <= kButtonOptions; ++command) {
    const auto down = [this, command](ui::MouseButton button, int, int) { CommandMouseDown(command, button); };
    images[command - 1]->OnMouseDown = down;
    // The labels run one ahead of the commands, because label 1 belongs to the compatibility mode
    // switch: Travel, command 1, has label 2 and Options, command 7, has label 8. Picture and
    // label share one handler, so both behave alike.
    ScreenReaderLabels[command + 1].OnMouseDown = down;
  }
  SensorsHotSpot.OnMouseDown = [this](ui::MouseButton button, int, int) { CommandMouseDown(kButtonSensors, button); };
  for (ui::ControlEvents* portrait :
       std::initializer_list<ui::ControlEvents*>{&PortraitPicture, &ScreenReaderLabels[11]})
    portrait->OnMouseDown = [this](ui::MouseButton, int, int) { PortraitMouseDown(); };
  for (ui::ControlEvents* ship : std::initializer_list<ui::ControlEvents*>{&ShipPicture, &ScreenReaderLabels[9]})
    ship->OnMouseDown = [this](ui::MouseButton, int, int) { ShipPictureMouseDown(); };
  InvasionButton.OnMouseDown = [this](ui::MouseButton, int, int) { InvasionButtonMouseDown(); };
  ScreenReaderLabels[1].OnClick = [this] { CompatibilityModeClick(); };

  // The map: pictures and their names, space objects and theirs, cursors.
  // A screen reader finds each place by its name, selected with the cursor.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    for (ui::ControlEvents* place :
         std::initializer_list<ui::ControlEvents*>{&LocationPictures[slot], &LocationNames[slot]}) {
      place->OnClick = [this, slot] { LocationClick(slot); };
      place->OnDblClick = [this, slot] { LocationDblClick(slot); };
    }
    // The condition is a function rather than a value, so it can be asked again after
    // SelectedLocation has changed.
    ui::SetSelectable(LocationNames[slot], [slot] { return SelectedLocation == slot; }, {&LocationPrices[slot]});
    ui::SetReadingName(LocationNames[slot], [this, slot] { return LocationNames[slot].Text() + ShipHere(slot); });
  }
  for (int slot = 1; slot <= kSpaceObjectCount; ++slot) {
    ui::Label& name = *SpaceObjectNames[static_cast<std::size_t>(slot)];
    for (ui::ControlEvents* object : std::initializer_list<ui::ControlEvents*>{&SpaceObjectIcons[slot], &name}) {
      object->OnClick = [this, slot] { SpaceObjectClick(slot); };
      object->OnDblClick = [this, slot] { SpaceObjectDblClick(slot); };
    }
    // Space objects are selected by negated slot, which keeps slot 2 of the objects (-2) apart
    // from location 2.
    ui::SetSelectable(name, [slot] { return SelectedLocation == -slot; });
    ui::SetReadingName(name, [this, slot] { return SpaceObjectReading(slot) + ShipHere(-slot); });
  }
  // A reader hears which system the map shows.
  ui::SetReadingName(*this, [] {
    const std::int32_t system = PlayerShip[TShipRecord::System];
    // SystemName is asked only for a number that IsSystem accepts; otherwise the title stands
    // alone.
    return IsSystem(system) ? "Kestrovan 5 - " + SystemName(system) + " system" : std::string("Kestrovan 5");
  });
  SelectionCursor.OnDblClick = [this] { SelectionCursorDblClick(); };
  ShipCursor.OnClick = [this] { ShipCursorClick(); };
  ShipCursor.OnDblClick = [this] { ShipCursorDblClick(); };
  MissionCursor.OnClick = [this] { MissionCursorClick(); };
  MissionCursor.OnDblClick = [this] { MissionCursorDblClick(); };

  // News lines: red under the pointer.
  NewsLabel.ForEach([this](int row, ui::Label& line) {
    // The line is captured by reference in the mouse handlers below, which holds because the
    // labels are members of this screen and live as long as it does.
    line.OnClick = [this, row] { NewsLabelClick(row); };
    line.OnMouseMove = [&line](int, int) { line.SetFontColor(ui::colors::Red); };
    line.OnMouseLeave = [&line] { line.SetFontColor(ui::colors::White); };
  });

  // The options panel. Each entry opens a dialog or closes the panel, and
  // its highlight ends with it: the pointer is elsewhere when the dialog closes.
  const std::pair<int, void (NavigationScreen::*)()> entries[] = {{kOptionSave, &NavigationScreen::SaveClick},
                                                                  {kOptionLoad, &NavigationScreen::LoadClick},
                                                                  {kOptionSettings, &NavigationScreen::SettingsClick},
                                                                  {kOptionExit, &NavigationScreen::ExitClick},
                                                                  {kOptionReturn, &NavigationScreen::ReturnClick}};
  for (const auto& [entry, handler] : entries) {
    // A plain copy of the member pointer, since C++17 does not let a lambda capture a structured
    // binding.
    const auto click = handler;
    optionButtons_.SetClick(entry, [this, click] {
      (this->*click)();
      optionButtons_.Restore();
    });
  }

  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
  CheatHotSpot.OnDblClick = [this] { CheatHotSpotDblClick(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

// What a reader hears after a place's name where the ship lies.
std::string NavigationScreen::ShipHere(std::int32_t location) {
  return PlayerShip[TShipRecord::Location] == location ? ", your ship is here" : "";
}

// A space object's name; two shown objects of one name ("Treasure") are
// told apart by their count.
std::string NavigationScreen::SpaceObjectReading(int slot) const {
  // Counts the visible labels with the same text, and how many of them come before this slot. With
  // "Treasure" shown in slots 1 and 3, slot 3 finds alike 2 and before 1 and reads "Treasure, 2 of
  // 2". A name shown once is returned unchanged.
  const std::string name = SpaceObjectNames[static_cast<std::size_t>(slot)]->Text();
  int alike = 0, before = 0;
  for (int other = 1; other <= kSpaceObjectCount; ++other) {
    const ui::Label& label = *SpaceObjectNames[static_cast<std::size_t>(other)];
    if (!label.Visible() || label.Text() != name) continue;
    ++alike;
    if (other < slot) ++before;
  }
  return alike > 1 ? name + ", " + std::to_string(before + 1) + " of " + std::to_string(alike) : name;
}

// Redraws the map of the ship's own system with the redraw argument 0; loading a game passes 1 and
// ViewedSystem instead.
void NavigationScreen::Redraw() { UpdateTravelScreen(0, PlayerShip[TShipRecord::System]); }

// ---- Command buttons

void NavigationScreen::CommandMouseDown(int command, ui::MouseButton button) {
  // The command must lie in 1 to 7, as it indexes kCommands without a check.
  const NavigationCommand which = kCommands[command - 1];
  // The trade and missions buttons close their window with either button.
  if (which == NavigationCommand::Trade) CloseTradeWindow();
  if (which == NavigationCommand::Missions) CloseMissionWindow();
  PlayButtonSound();
  // Help is given before any refusal or tutorial check, so asking for it neither runs the command
  // nor advances the tutorial.
  if (button == ui::MouseButton::Right) {
    Notice(CommandHelp(which));
    return;
  }
  if (button != ui::MouseButton::Left) return;
  switch (which) {
    case NavigationCommand::Travel: TravelCommand(); break;
    case NavigationCommand::TargetInfo: TargetInfoCommand(); break;
    case NavigationCommand::Trade: TradeCommand(); break;
    case NavigationCommand::Missions: MissionsCommand(); break;
    case NavigationCommand::Sensors: SensorsCommand(); break;
    case NavigationCommand::GalaxyMap: GalaxyMapCommand(); break;
    case NavigationCommand::Options: OptionsCommand(); break;
  }
}

void NavigationScreen::TravelCommand() {
  EmptyTravelHook();
  Redraw();
  TravelDecision();
}

void NavigationScreen::TargetInfoCommand() {
  EmptyTravelHook();
  // Both must be visible for a mere raise to be enough. If the window is open with its description
  // panel hidden, the other branch shows the panel and fills it again.
  if (targetWindow->Visible() && targetWindow->TargetDescriptionPanel.Visible()) {
    targetWindow->BringToFront();
  } else {
    targetWindow->Show();
    targetWindow->TargetDescriptionPanel.Show();
    ShowTargetDescription();
  }
  PlayPanelOpenSound();
}

void NavigationScreen::TradeCommand() {
  // A refusal returns before the tutorial hook, so a trade that cannot open leaves the tutorial
  // step as it was.
  if (const CommandNotice refusal = TradeRefusal(); refusal.Given()) {
    Notice(refusal);
    return;
  }
  TutorialHook(tsOpenTrade, tsBuySupplies);
  EmptyTravelHook();
  // A step of 0 is replaced by 10 before the window is shown; a step set earlier is kept.
  if (TradeQuantityStep == 0) TradeQuantityStep = 10;
  CallScreen(Screens().ShowTradeWindow);
  UpdateTradePanel();
  PlayPanelOpenSound();
}

void NavigationScreen::MissionsCommand() {
  // This hook runs on every left click, whatever DecideMissions answers. The one for
  // tsOpenMissions further down waits until the mission screen is really about to open.
  TutorialHook(tsOpenMissionStatus, tsFlyToSun);
  const MissionsDecision decision = DecideMissions();
  if (decision.panelSound) PlayPanelOpenSound();
  switch (decision.action) {
    case MissionsAction::Notice: Notice(decision.notice); break;
    case MissionsAction::ShowMissionWindow: CallScreen(Screens().ShowMissionWindow); break;
    case MissionsAction::OpenMissionScreen:
      TutorialHook(tsOpenMissions, tsPickMission);
      CallScreen(Screens().OpenMissionScreen);
      break;
    case MissionsAction::ShowCampaignScreen: CallScreen(Screens().ShowCampaignScreen); break;
  }
}

void NavigationScreen::SensorsCommand() {
  if (const CommandNotice refusal = SensorsRefusal(); refusal.Given()) {
    Notice(refusal);
    return;
  }
  TutorialHook(tsOpenSensors, tsCloseSensors);
  PlayPanelOpenSound();
  CallScreen(Screens().ShowSensorScreen);
}

void NavigationScreen::GalaxyMapCommand() {
  TutorialHook(tsOpenGalaxyMap, tsCloseGalaxyMap);
  CallScreen(Screens().ShowGalaxyMap, PlayerShip[TShipRecord::System], true);
}

void NavigationScreen::OptionsCommand() {
  // Puts the panel back at its starting place on every use of the command while keeping its size.
  // The same command then closes the panel if it was open, and the tutorial advances only on
  // opening.
  OptionsPanel.SetBounds(263, 174, OptionsPanel.Width(), OptionsPanel.Height());
  if (OptionsPanel.Visible()) {
    HideOptionsPanel();
    PlayPanelCloseSound();
    return;
  }
  TutorialHook(tsOpenOptions, tsSaveGame);
  OptionsPanel.Show();
  OptionsPanel.BringToFront();
  PlayPanelOpenSound();
}

void NavigationScreen::PortraitMouseDown() {
  PlayButtonSound();
  TutorialHook(tsOpenPersonalStatus, tsOpenSkillTree);
  PlayPanelOpenSound();
  CallScreen(Screens().ShowPersonalStatusScreen);
}

void NavigationScreen::ShipPictureMouseDown() {
  PlayButtonSound();
  TutorialHook(tsOpenShipStatus, tsCloseShipStatus);
  PlayPanelOpenSound();
  CallScreen(Screens().ShowShipStatusScreen);
}

void NavigationScreen::InvasionButtonMouseDown() {
  const InvasionDecision decision = DecideInvasionAlert();
  if (decision.action == InvasionAction::Ignore) return;  // not even the sound
  PlayButtonSound();
  if (decision.panelSound) PlayPanelOpenSound();
  // Ignore has already returned, so any action other than Notice leads to the campaign screen.
  if (decision.action == InvasionAction::Notice)
    Notice(decision.notice);
  else
    CallScreen(Screens().ShowCampaignScreen);
}

// Acts on the current SelectedLocation, so callers set it first. Landing and investigating start
// no flight and therefore announce no arrival.
void NavigationScreen::TravelDecision() {
  const int system = PlayerShip[TShipRecord::System];
  switch (DecideTravel()) {
    case TravelAction::None: break;
    case TravelAction::Land: CallScreen(Screens().LandAtSelectedLocation); break;
    // The sign is turned back into a slot number: a selection of -2 investigates object 2.
    case TravelAction::Investigate: InvestigateSpaceObject(-SelectedLocation); break;
    case TravelAction::FlyToLocation:
      CallScreen(Screens().StartFlight, SelectedLocation, system);
      AnnounceArrival();
      break;
    case TravelAction::FlyToSpaceObject:
      CallScreen(Screens().StartFlightToSpaceObject, SelectedLocation, system);
      AnnounceArrival();
      break;
  }
}

// The flight's end brings the focus back to the place it was on: a reader
// hears where the ship has come, once it is there.
void NavigationScreen::AnnounceArrival() {
  const std::int32_t here = PlayerShip[TShipRecord::Location];
  // Stays silent when the ship is not at the selected place, for instance if the flight ended
  // elsewhere, and when the location is 0, which names no place.
  if (here != SelectedLocation || here == 0) return;
  // The range checks come before the names are read, so a location beyond the slots yields an
  // empty name and no announcement.
  const std::string name = here > 0 ? (here <= kSlotCount ? LocationNames[here].Text() : std::string())
                                    : (-here <= kSpaceObjectCount ? SpaceObjectReading(-here) : std::string());
  if (!name.empty()) ui::Announce("Arrived at " + name);
}

// ---- The map and its cursors

void NavigationScreen::LocationClick(int slot) {
  // Slot 10 is selected without the button sound; the other slots play it.
  if (slot != 10) PlayButtonSound();
  SelectedLocation = slot;
  EmptyTravelHook();
  Redraw();
}

void NavigationScreen::LocationDblClick(int slot) {
  SelectedLocation = slot;
  EmptyTravelHook();
  Redraw();
  TravelDecision();
}

void NavigationScreen::SpaceObjectClick(int slot) {
  PlayButtonSound();
  SelectedLocation = -slot;
  Redraw();
}

void NavigationScreen::SpaceObjectDblClick(int slot) {
  PlayButtonSound();
  SelectedLocation = -slot;
  Redraw();
  TravelDecision();
}

// Leaves SelectedLocation alone, so the double-click travels to the place already selected.
void NavigationScreen::SelectionCursorDblClick() {
  PlayButtonSound();
  Redraw();
  TravelDecision();
}

void NavigationScreen::ShipCursorClick() {
  PlayButtonSound();
  // The ship's location may be negative when it lies at a space object, which is the same form
  // SelectedLocation uses.
  SelectedLocation = PlayerShip[TShipRecord::Location];
  Redraw();
}

void NavigationScreen::ShipCursorDblClick() {
  ShipCursorClick();
  TravelDecision();
}

void NavigationScreen::MissionCursorClick() {
  PlayButtonSound();
  SelectedLocation = CurrentMission[TMissionRecord::TargetLocation];
  Redraw();
}

void NavigationScreen::MissionCursorDblClick() {
  MissionCursorClick();
  TravelDecision();
}

void NavigationScreen::NewsLabelClick(int row) {
  PlayButtonSound();
  PlayPanelOpenSound();
  ShowNewsItem(row);
}

// ---- The options panel

void NavigationScreen::SaveClick() {
  PlayButtonSound();
  if (const CommandNotice refusal = SaveRefusal(); refusal.Given()) {
    Notice(refusal);
    return;
  }
  SaveGameWithDialog();
}

void NavigationScreen::LoadClick() {
  PlayButtonSound();
  // The panel gives way to the file dialog and the load's notice; a load
  // that did not happen leaves it open as it was.
  OptionsPanel.Hide();
  // The notice of the load stands over the loaded game's map and figures.
  const auto drawLoaded = [this] {
    // Runs as a callback from the load, before LoadGameWithDialog returns. ViewLoadedShip comes
    // first so that the map is drawn from ViewedSystem as it stands after that call.
    ViewLoadedShip();
    UpdateTravelScreen(1, ViewedSystem);
  };
  // Only a result of 1 counts as a loaded game; any other brings the panel back and leaves the
  // tutorial running.
  if (LoadGameWithDialog(drawLoaded) != 1) {
    OptionsPanel.Show();
    return;
  }
  // A loaded game is a game of its own: any tutorial ends with the one left.
  StopTutorial();
  ContinueLoadedGame();
  // Draws once more, because the callback's drawing came before ContinueLoadedGame.
  UpdateTravelScreen(1, ViewedSystem);
}

void NavigationScreen::SettingsClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowGameOptionsScreen);
}

void NavigationScreen::ExitClick() {
  PlayButtonSound();
  // Cleared before asking, so that a daYes left from an earlier question cannot count as the
  // answer to this one.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Really quit?"),
             std::string("Do you really want to return to the main menu?"));
  if (YesNoQuestionResult != daYes) return;
  // Must be set before Close: FormCloseQuery then agrees at once, and the player is not asked a
  // second time.
  GameEnded = true;
  Close();
}

void NavigationScreen::ReturnClick() {
  PlayButtonSound();
  // A range rather than TutorialHook's single step: returning to the game moves the tutorial on to
  // tsOpenShipStatus even if the player has not saved. From tsOpenShipStatus onward the button
  // leaves the tutorial alone.
  if (TutorialActive && TutorialStep >= tsCloseGalaxyMap && TutorialStep < tsOpenShipStatus) {
    CallScreen(Screens().TutorialLeaveStep, tsSaveGame);
    CallScreen(Screens().TutorialEnterStep, tsOpenShipStatus);
  }
  PlayPanelCloseSound();
  HideOptionsPanel();
}

// The panel closes like a dialog: neither "Options" nor an entry stays lit.
void NavigationScreen::HideOptionsPanel() {
  OptionsPanel.Hide();
  optionButtons_.Restore();
  navButtons_.Restore();
}

// ---- Other controls and closing

void NavigationScreen::CompatibilityModeClick() {
  PlayButtonSound();
  CallScreen(Screens().ToggleBlindCompatibilityMode);
}

void NavigationScreen::CheatHotSpotDblClick() {
  PlayButtonSound();
  CallScreen(Screens().ShowCheatScreen);
}

void NavigationScreen::FormCloseQuery(bool& canClose) {
  if (GameEnded) {
    canClose = true;
    return;
  }
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("Quit game?"),
             std::string("Do you really wish to quit this game? (No retiring, no highscore)"));
  // Anything but a clear yes, including a question left unanswered, keeps the game open.
  canClose = YesNoQuestionResult == daYes;
}

void NavigationScreen::FormClose() {
  // Sound effects are switched off while the windows close, so that their closing is not heard,
  // and the player's own setting is put back afterwards. An early return added between the two
  // would leave the sound off.
  const std::uint8_t sounds = SoundEffectsOn;
  SoundEffectsOn = 0;
  // The game's floating windows go with it, not staying over the start menu.
  for (ui::Form* window : std::initializer_list<ui::Form*>{galaxyMap, tradeWindow, galaxyPricesWindow,
                                                           galaxySystemWindow, targetWindow, missionWindow})
    if (window) window->Close();
  SoundEffectsOn = sounds;
}
