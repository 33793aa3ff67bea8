#pragma once
// The navigation screen: the hub of play, with the system map, the news
// lines and ship's log, the money, shield and experience bars, the command
// buttons, the invasion alert and the options panel.

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

// The highlighted command button (NavigationScreen::kButtonTravel ..
// kButtonInvasionAlert), 0 none.
extern std::int32_t NavButtonHover;
// The highlighted options entry (NavigationScreen::kOptionSave .. kOptionReturn), 0 none.
extern std::int32_t OptionsMenuHover;

class NavigationScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  NavigationScreen();

  // The command buttons as NavButtonHover counts them, and the options
  // entries as OptionsMenuHover does.
  static constexpr int kButtonTravel = 1, kButtonTargetInfo = 2, kButtonTrade = 3, kButtonMissions = 4,
                       kButtonSensors = 5, kButtonGalaxyMap = 6, kButtonOptions = 7, kButtonInvasionAlert = 8;
  static constexpr int kOptionSave = 1, kOptionLoad = 2, kOptionSettings = 3, kOptionExit = 4, kOptionReturn = 5;

  // The system map and the frame.
  ui::Image MapBackground{this, "MapBackground", 0, 0, 687, 476};
  ui::Image RightFrame{this, "RightFrame", 687, 0, 113, 474};
  ui::Image CommandBackground{this, "CommandBackground", 141, 476, 546, 124};
  ui::Image SensorsHotSpot{this, "SensorsHotSpot", 648, 0, 153, 161};

  // Location slots (11..15 are never shown), their names and trade prices.
  ui::Row<ui::Image> LocationPictures{this, "LocationPictures", 15, ui::Step{0, 0, 33, 33, 0, 0}};
  ui::Row<ui::Label> LocationNames{this, "LocationNames", 15, ui::Step{0, 0, 67, 28, 0, 0}};
  ui::Row<ui::Label> LocationPrices{this, "LocationPrices", 15, ui::Step{0, 0, 66, 15, 0, 0}};

  // Space-object slots.
  ui::Row<ui::Image> SpaceObjectIcons{this, "SpaceObjectIcons", 4, ui::Step{0, 0, 33, 33, 0, 0}};
  // The objects' names, and the same by slot (1..4).
  ui::Label SpaceObjectName1{this, "SpaceObjectName1", 0, 0, 63, 15};
  ui::Label SpaceObjectName2{this, "SpaceObjectName2", 0, 0, 63, 15};
  ui::Label SpaceObjectName3{this, "SpaceObjectName3", 0, 0, 63, 15};
  ui::Label SpaceObjectName4{this, "SpaceObjectName4", 0, 0, 63, 15};
  std::array<ui::Label*, 5> SpaceObjectNames{nullptr, &SpaceObjectName1, &SpaceObjectName2, &SpaceObjectName3,
                                             &SpaceObjectName4};

  // The three cursors: selection, current location, mission target.
  ui::Shape SelectionCursor{this, "SelectionCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ui::Shape ShipCursor{this, "ShipCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ui::Shape MissionCursor{this, "MissionCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};

  // Ship's log and news.
  ui::Label LogLabel{this, "LogLabel", 23, 22, 232, 18};
  ui::Row<ui::Label> NewsLabel{this, "NewsLabel", 5, ui::Step{23, 43, 232, 12, 0, 12}};

  // Ship, money, character.
  ui::Image ShipPicture{this, "ShipPicture", 7, 476, 134, 91};
  ui::Image ShieldBar{this, "ShieldBar", 7, 567, 134, 33};
  ui::Label CreditsLabel{this, "CreditsLabel", 197, 526, 50, 19, "Credits:"};
  ui::Label CreditsValue{this, "CreditsValue", 248, 526, 120, 19};
  ui::Image PortraitPicture{this, "PortraitPicture", 686, 473, 106, 96};
  ui::Image ExperienceBar{this, "ExperienceBar", 687, 567, 104, 33};

  // Command buttons.
  ui::Image TravelButton{this, "TravelButton", 191, 545, 57, 55};
  ui::Image TargetInfoButton{this, "TargetInfoButton", 248, 545, 56, 55};
  ui::Image TradeButton{this, "TradeButton", 304, 545, 58, 55};
  ui::Image MissionsButton{this, "MissionsButton", 362, 545, 58, 55};
  ui::Image SensorsButton{this, "SensorsButton", 420, 545, 58, 55};
  ui::Image GalaxyMapButton{this, "GalaxyMapButton", 549, 525, 67, 75};
  ui::Image OptionsButton{this, "OptionsButton", 616, 525, 71, 75};

  // The invasion alert.
  ui::Panel InvasionAlertPanel{this, "InvasionAlertPanel", 142, 472, 193, 53};
  ui::Image InvasionAlertBackground{&InvasionAlertPanel, "InvasionAlertBackground", 0, 0, 193, 53};
  ui::Image InvasionButton{&InvasionAlertPanel, "InvasionButton", 0, 0, 193, 53};

  // The cheat spot.
  ui::Image CheatHotSpot{this, "CheatHotSpot", 0, 0, 17, 16};

  // The options panel.
  ui::Panel OptionsPanel{this, "OptionsPanel", 263, 174, 252, 255};
  ui::Image OptionsBackground{&OptionsPanel, "OptionsBackground", 0, 0, 252, 255};
  ui::Image OptionsLeftSide{&OptionsPanel, "OptionsLeftSide", 0, 0, 46, 255};
  ui::Image OptionsRightSide{&OptionsPanel, "OptionsRightSide", 206, 0, 46, 255};
  ui::Image SaveButton{&OptionsPanel, "SaveButton", 46, 38, 160, 36};
  ui::Label SaveLabel{&OptionsPanel, "SaveLabel", 46, 38, 160, 36, "Save a game"};
  ui::Image LoadButton{&OptionsPanel, "LoadButton", 46, 80, 160, 36};
  ui::Label LoadLabel{&OptionsPanel, "LoadLabel", 46, 80, 160, 36, "Load a game"};
  ui::Image SettingsButton{&OptionsPanel, "SettingsButton", 46, 122, 160, 36};
  ui::Label SettingsLabel{&OptionsPanel, "SettingsLabel", 46, 122, 160, 36, "Game settings"};
  ui::Image ExitButton{&OptionsPanel, "ExitButton", 46, 164, 160, 36};
  ui::Label ExitLabel{&OptionsPanel, "ExitLabel", 46, 164, 160, 36, "Exit to main menu"};
  ui::Image ReturnButton{&OptionsPanel, "ReturnButton", 46, 206, 160, 36};
  ui::Label ReturnLabel{&OptionsPanel, "ReturnLabel", 46, 206, 160, 36, "Return to game"};
  ui::Label OptionsTopic{&OptionsPanel, "OptionsTopic", 46, 8, 160, 24, "Game options"};

  // The compatibility mode for the blind: labels over the controls they name.
  static QRect CompatibilityLabelBounds(int n);
  ui::Row<ui::Label> ScreenReaderLabels{this, "ScreenReaderLabels", 12, &CompatibilityLabelBounds};

  // The tutorial's blinking arrows.
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::Timer TutorialTimer2{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};
  // The second arrow points right, at the controls on the right of the screen.
  ui::TutorialArrow TutorialClick_Panel2{this, "TutorialClick_Panel2", TutorialTimer2,
                                         ui::TutorialArrow::Pointing::Right};

  // Drawing.
  static std::string ShipHere(std::int32_t location);
  std::string SpaceObjectReading(int slot) const;
  // Developer controls, never shown: "Play planet story tier" with its
  // edit box, and a fleet battle of the test strengths.
  ui::Edit StoryTierEdit{this, "StoryTierEdit", 0, 0, 121, 21};
  ui::Button PlayStoryTierButton{this, "PlayStoryTierButton", 0, 0, 150, 25, "Play planet story tier"};
  ui::Button FleetBattleButton{this, "FleetBattleButton", 0, 0, 75, 25, "Fleet battle"};
  void PlayStoryTierClick();
  void FleetBattleClick();
  void BindDeveloperControls();

  void UpdateTravelScreen(std::int32_t redraw, std::int32_t system);
  void UpdateSpaceObjectIcons();
  void UpdateTravelScreenReaderLabels();
  void UpdateMoneyAndShields();
  void PlaceSelectionCursor();
  void PlaceCurrentLocationCursor();
  void PlaceMissionCursor();
  void UpdateOptionButtons();
  void UpdateNewsAndLog();
  void ShowTargetDescription();
  void ShowNewsItem(int row);
  void HideNavigationPanels();

  // Commands (navigation_screen_commands.cpp). The command buttons act on
  // mouse-down: the right button gives their help.
  void CommandMouseDown(int command, ui::MouseButton button);
  void TravelCommand();
  void TargetInfoCommand();
  void TradeCommand();
  void MissionsCommand();
  void SensorsCommand();
  void GalaxyMapCommand();
  void OptionsCommand();
  void PortraitMouseDown();
  void ShipPictureMouseDown();  // the ship's wireframe
  void InvasionButtonMouseDown();
  void TravelDecision();
  void AnnounceArrival();
  void LocationClick(int slot);
  void LocationDblClick(int slot);
  void SpaceObjectClick(int slot);
  void SpaceObjectDblClick(int slot);
  void SelectionCursorDblClick();
  void ShipCursorClick();
  void ShipCursorDblClick();
  void MissionCursorClick();
  void MissionCursorDblClick();
  void NewsLabelClick(int row);
  void SaveClick();
  void LoadClick();
  void SettingsClick();
  void ExitClick();    // to the main menu
  void ReturnClick();  // to the game
  void CompatibilityModeClick();
  void CheatHotSpotDblClick();
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  void RebuildSystemMap(std::int32_t system);
  void BindCommands();
  void HideOptionsPanel();
  void Redraw();
  ui::PictureButtons navButtons_{&NavButtonHover};
  ui::PictureButtons optionButtons_{&OptionsMenuHover};
};

extern NavigationScreen* navigationScreen;
