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

// The highlighted command button: 0 none, 1 travel, 2 target information,
// 3 trade, 4 missions, 5 sensors, 6 galaxy map, 7 options, 8 invasion alert.
extern std::int32_t NavButtonHover;
// The highlighted options entry: 0 none, 1 save, 2 load, 3 settings, 4 exit, 5 return.
extern std::int32_t OptionsMenuHover;

class NavigationScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  NavigationScreen();

  // The system map and the frame.
  ui::Image Interface1{this, "Interface1", 0, 0, 687, 476};
  ui::Image Interface2{this, "Interface2", 687, 0, 113, 474};
  ui::Image Interface8{this, "Interface8", 141, 476, 546, 124};
  ui::Image Image8{this, "Image8", 648, 0, 153, 161};

  // Location slots (11..15 are never shown), their names and trade prices.
  ui::Row<ui::Image> Pic_Planet{this, "Pic_Planet", 15, ui::Step{0, 0, 33, 33, 0, 0}};
  ui::Row<ui::Label> Text_Planet{this, "Text_Planet", 15, ui::Step{0, 0, 67, 28, 0, 0}};
  ui::Row<ui::Label> Price_Planet{this, "Price_Planet", 15, ui::Step{0, 0, 66, 15, 0, 0}};

  // Space-object slots.
  ui::Row<ui::Image> Spawn{this, "Spawn", 4, ui::Step{0, 0, 33, 33, 0, 0}};
  ui::Label Spawn1Text{this, "Spawn1Text", 0, 0, 63, 15};
  ui::Label Spawn2Text{this, "Spawn2Text", 0, 0, 63, 15};
  ui::Label Spawn3Text{this, "Spawn3Text", 0, 0, 63, 15};
  ui::Label Spawn4Text{this, "Spawn4Text", 0, 0, 63, 15};
  std::array<ui::Label*, 5> SpawnText{nullptr, &Spawn1Text, &Spawn2Text, &Spawn3Text, &Spawn4Text};

  // The three cursors: selection, current location, mission target.
  ui::Shape SelectionCursor{this, "SelectionCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ui::Shape ShipCursor{this, "ShipCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ui::Shape MissionCursor{this, "MissionCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};

  // Ship's log and news.
  ui::Label Label16{this, "Label16", 23, 22, 232, 18};
  ui::Row<ui::Label> NewsLabel{this, "NewsLabel", 5, ui::Step{23, 43, 232, 12, 0, 12}};

  // Ship, money, character.
  ui::Image Interface6{this, "Interface6", 7, 476, 134, 91};
  ui::Image Interface18{this, "Interface18", 7, 567, 134, 33};
  ui::Label Label7{this, "Label7", 197, 526, 50, 19, "Credits:"};
  ui::Label Label12{this, "Label12", 248, 526, 120, 19};
  ui::Image Interface3{this, "Interface3", 686, 473, 106, 96};
  ui::Image Interface19{this, "Interface19", 687, 567, 104, 33};

  // Command buttons.
  ui::Image Interface12{this, "Interface12", 191, 545, 57, 55};
  ui::Image Interface13{this, "Interface13", 248, 545, 56, 55};
  ui::Image Interface14{this, "Interface14", 304, 545, 58, 55};
  ui::Image Interface15{this, "Interface15", 362, 545, 58, 55};
  ui::Image Interface16{this, "Interface16", 420, 545, 58, 55};
  ui::Image Interface10{this, "Interface10", 549, 525, 67, 75};
  ui::Image Interface11{this, "Interface11", 616, 525, 71, 75};

  // The invasion alert.
  ui::Panel InvasionAlert_Panel{this, "InvasionAlert_Panel", 142, 472, 193, 53};
  ui::Image Image1{&InvasionAlert_Panel, "Image1", 0, 0, 193, 53};
  ui::Image InvasionButton{&InvasionAlert_Panel, "InvasionButton", 0, 0, 193, 53};

  // The cheat spot.
  ui::Image Image6{this, "Image6", 0, 0, 17, 16};

  // The options panel.
  ui::Panel OptionsPanel{this, "OptionsPanel", 263, 174, 252, 255};
  ui::Image OptionsInterface1{&OptionsPanel, "OptionsInterface1", 0, 0, 252, 255};
  ui::Image Image3{&OptionsPanel, "Image3", 0, 0, 46, 255};
  ui::Image Image4{&OptionsPanel, "Image4", 206, 0, 46, 255};
  ui::Image OptionsInterface3{&OptionsPanel, "OptionsInterface3", 46, 38, 160, 36};
  ui::Label Label30{&OptionsPanel, "Label30", 46, 38, 160, 36, "Save a game"};
  ui::Image OptionsInterface5{&OptionsPanel, "OptionsInterface5", 46, 80, 160, 36};
  ui::Label Label32{&OptionsPanel, "Label32", 46, 80, 160, 36, "Load a game"};
  ui::Image OptionsInterface6{&OptionsPanel, "OptionsInterface6", 46, 122, 160, 36};
  ui::Label Label33{&OptionsPanel, "Label33", 46, 122, 160, 36, "Game settings"};
  ui::Image OptionsInterface7{&OptionsPanel, "OptionsInterface7", 46, 164, 160, 36};
  ui::Label Label34{&OptionsPanel, "Label34", 46, 164, 160, 36, "Exit to main menu"};
  ui::Image OptionsInterface8{&OptionsPanel, "OptionsInterface8", 46, 206, 160, 36};
  ui::Label Label37{&OptionsPanel, "Label37", 46, 206, 160, 36, "Return to game"};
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
  ui::Edit Edit1{this, "Edit1", 0, 0, 121, 21};
  ui::Button Button2{this, "Button2", 0, 0, 150, 25, "Play planet story tier"};
  ui::Button Button5{this, "Button5", 0, 0, 75, 25, "Fleet battle"};
  void Button2Click();
  void Button5Click();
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
  void Interface12Command();   // travel
  void Interface13Command();   // target information
  void Interface14Command();   // trade
  void Interface15Command();   // missions
  void Interface16Command();   // sensors
  void Interface10Command();   // galaxy map
  void Interface11Command();   // options
  void Interface3MouseDown();  // portrait
  void Interface6MouseDown();  // ship wireframe
  void InvasionButtonMouseDown();
  void TravelDecision();
  void AnnounceArrival();
  void Pic_PlanetClick(int slot);
  void Pic_PlanetDblClick(int slot);
  void SpawnClick(int slot);
  void SpawnDblClick(int slot);
  void SideCursorDblClick();
  void ShipCursorClick();
  void TopCursorDblClick();
  void MissionCursorClick();
  void MissionCursorDblClick();
  void NewsLabelClick(int row);
  void OptionsInterface3Click();  // save
  void OptionsInterface5Click();  // load
  void OptionsInterface6Click();  // settings
  void OptionsInterface7Click();  // exit to the main menu
  void OptionsInterface8Click();  // return to the game
  void BlindCompatibility_Label1Click();
  void Image6DblClick();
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
