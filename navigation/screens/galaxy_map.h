#pragma once
// The galaxy map: the 24 star systems at their places, each blip in its
// owner's colour or a battle's, the names of enemy systems in red, the
// ship's position and the selected system, the prices of one good across
// the galaxy, the legend, and the buttons to the prices and system windows.
// It is shown modeless over the navigation screen (or the missions screen)
// and stays on top.

#include <cstdint>

#include <QRect>

#include "navigation/galaxy_map_rules.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/tutorial_panels.h"

// The lit button: 0 none, 1 Prices, 2 Info, 3 Close.
extern std::int32_t GalaxyMapHover;

class GalaxyMap : public ui::Form, public ui::TutorialMessagePanels {
 public:
  GalaxyMap();

  static constexpr int kButtonPrices = 1, kButtonInfo = 2, kButtonClose = 3;

  // The star chart and the bar under it.
  ui::Image ChartBackground{this, "ChartBackground", 0, 0, 740, 520};
  ui::Image BarBackground{this, "BarBackground", 0, 520, 742, 63};

  // Each system N: its blip, its name, its price and its click area over them.
  static QRect BlipBounds(int n);
  static QRect NameBounds(int n);
  static QRect PriceBounds(int n);
  static QRect ClickBounds(int n);
  // The selection and the ship's position ring the blips, under the names.
  ui::Row<ui::Image> SystemBlips{this, "SystemBlips", kSystemCount, &BlipBounds};
  ui::Shape SelectionCursor{this, "SelectionCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ui::Shape ShipCursor{this, "ShipCursor", 0, 0, 60, 60, ui::ShapeKind::Circle};
  ui::Row<ui::Label> SystemNames{this, "SystemNames", kSystemCount, &NameBounds};
  ui::Row<ui::Label> SystemPrices{this, "SystemPrices", kSystemCount, &PriceBounds};
  ui::Row<ui::Image> SystemAreas{this, "SystemAreas", kSystemCount, &ClickBounds};

  // Prices, Info, Close, on the bar right of the southern systems' names.
  ui::Image PricesButton{this, "PricesButton", 440, 533, 98, 36};
  ui::Label PricesLabel{this, "PricesLabel", 440, 533, 98, 36, "Prices"};
  ui::Image InfoButton{this, "InfoButton", 541, 533, 98, 36};
  ui::Label InfoLabel{this, "InfoLabel", 541, 533, 98, 36, "Info"};
  ui::Image CloseButton{this, "CloseButton", 642, 533, 98, 36};
  ui::Label CloseLabel{this, "CloseLabel", 642, 533, 98, 36, "Close"};

  // The legend, in a box on a panel that lies over the chart's empty right
  // side (the openers place the panel).
  ui::Panel LegendPanel{this, "LegendPanel", 437, 10, 303, 240};
  ui::Panel LegendBox{&LegendPanel, "LegendBox", 118, 0, 182, 234};
  ui::Label LegendTitle{&LegendBox, "LegendTitle", 10, 6, 160, 20, "Legend:"};
  ui::Row<ui::Image> LegendPicture{&LegendBox, "LegendPicture", 6, ui::Step{10, 30, 34, 28, 0, 33}};
  ui::Row<ui::Label> LegendText{&LegendBox, "LegendText", 6, ui::Step{48, 30, 130, 28, 0, 33}};

  // Redraws the whole map, then the system and prices windows.
  void UpdateGalaxyMap();
  // Takes the selection off a system, or gives it to one (which refreshes the
  // system and prices windows); a number outside 1..24 changes no label.
  void DeselectGalaxySystem(std::int32_t system);
  void SelectGalaxySystem(std::int32_t system);
  // The selected system: blue, with the side cursor (0 none).
  std::int32_t Selected() const { return selected_; }
  // The prices under the systems.
  void ShowMapPrices(const GalaxyPricesView& view);
  // Shows the map on a system as every opener does; the prices window takes
  // the system too when it shows none yet and `setPricesSystem`.
  void OpenOn(std::int32_t system, bool setPricesSystem);

  // A click on the area of system 1..24.
  void SystemClick(std::int32_t system);
  void ShipCursorClick();
  void PricesClick();
  void InfoClick();
  void CloseClick();

 private:
  // Redraws the whole map alone.
  void DrawMap();
  void PaintLabels(std::int32_t system);
  std::int32_t selected_ = 0;
  ui::PictureButtons buttons_{&GalaxyMapHover};
};

extern GalaxyMap* galaxyMap;

// The map's routines as the other screens call them; each does nothing while
// its windows do not exist.
void UpdateGalaxyMap();
void DeselectGalaxySystem(std::int32_t system);
void SelectGalaxySystem(std::int32_t system);
// Fills the system window for ViewedSystem (and the target window in its
// place while only that one is shown).
void UpdateGalaxySystemInfo();
// Fills the prices window for the system in its Tag and the map's prices.
void UpdateGalaxyPrices();
// Whether the prices window is shown, and the system it shows.
bool GalaxyPricesWindowShown();

// Installs the map as the ShowGalaxyMap screen call, once it exists.
void InstallGalaxyMapScreenCalls();
