// The galaxy map GalaxyMap and its routines.
#include "navigation/screens/galaxy_map.h"

#include <algorithm>
#include <string>

#include "audio/sound_effects.h"
#include "navigation/galaxy_map_places.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/target_window.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "trade/screens/trade_window.h"
#include "ui/accessibility.h"

// Draws the star chart with its blips, names, prices, two ring cursors and legend, and lets the
// player pick a system. ViewedSystem is the shared choice and selected_ is the map's own copy for
// colouring. A click takes the old selection off, stores the new system, then selects it, which
// also refills the system and prices windows. The free functions at the end do that refilling and
// forward calls to the map when it exists. Deselecting must come before ViewedSystem is
// overwritten, since the old value names the system to repaint.
GalaxyMap* galaxyMap = nullptr;
std::int32_t GalaxyMapHover = 0;

namespace {

constexpr ui::Color kSelectedColour = ui::Rgb(68, 149, 247);
constexpr ui::Color kWarColour = ui::Rgb(255, 0, 0);
constexpr ui::Color kCurrentCursorColour = ui::Rgb(255, 255, 0);

ui::Font MapNameFont() { return ui::Font{"Arial Narrow", 8, 0, true, false, false, ui::colors::White}; }
ui::Font ButtonFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }
ui::Font LegendFont() { return ui::Font{"Arial", 8, 0, true, false, false, ui::Rgb(210, 222, 234)}; }
ui::Font LegendTitleFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(255, 196, 64)}; }

// The table is indexed by the system number itself, with no range check. Callers either loop from
// 1 to kSystemCount or test IsSystem first.
const GalaxyMapPlace& PlaceOf(int n) { return kGalaxyMapPlaces[static_cast<std::size_t>(n)]; }

// A name or price label lies centred under its blip, at least wide enough
// for the longest name.
QRect UnderBlip(int n, int left, int top) {
  // The left edge from the table only decides the width; the blip's centre decides the position.
  // With the centre at 100, a left of 50 gives a width of 100 starting at 50, while a left of 70
  // gives 60, which is raised to 76 and starts at 62.
  const int centre = PlaceOf(n).blipX + kGalaxyBlipWidth / 2;
  const int width = std::max(2 * (centre - left), 76);
  return QRect(centre - width / 2, top, width, 13);
}

ui::Color ColourOf(GalaxyLabelColour colour) {
  switch (colour) {
    case GalaxyLabelColour::Blue: return kSelectedColour;
    case GalaxyLabelColour::Red: return kWarColour;
    case GalaxyLabelColour::White: break;
  }
  return ui::colors::White;
}

void SetColour(ui::Label& label, ui::Color colour) {
  // Labels are repainted on every map update, so one that already has the colour is left alone.
  if (label.GetFont().color != colour) label.SetFontColor(colour);
}

// A ring round a blip: the ship's position wide, the selection inside it.
// Each is open below, where the system's name lies.
void AsCursor(ui::Shape& cursor, ui::Color colour, int inset) {
  cursor.SetBrushClear(true);
  cursor.SetPen(colour, 2);
  cursor.SetInset(inset);
  cursor.SetArc(-35, 250);
  cursor.Hide();
}

struct LegendRow {
  const char* picture;
  const char* text;
};
// Row order matters: entry 0 fills legend row 1, and DeselectGalaxySystem restores row 4 from
// entry 3. The table needs at least as many entries as LegendPicture has rows.
constexpr LegendRow kLegend[] = {
    {"GalaxyMapBlip_Fed.jpg", "Federation system"}, {"GalaxyMapBlip_OuterR.jpg", "Outer Rim system"},
    {"GalaxyMapBlip_Coal.jpg", "Coalition system"}, {"GalaxyMapBlip_Synd.jpg", "Syndicate system"},
    {"Battleicon.jpg", "Battle occurring here"},    {"GalaxyMapBlip_PirateEmpire.jpg", "Your own empire"}};

GalaxyPricesView& PricesView() {
  // One view lives for the whole program and is refilled in place by each UpdateGalaxyPrices.
  static GalaxyPricesView view;
  return view;
}

}  // namespace

QRect GalaxyMap::BlipBounds(int n) {
  return QRect(PlaceOf(n).blipX, PlaceOf(n).blipY, kGalaxyBlipWidth, kGalaxyBlipHeight);
}
QRect GalaxyMap::NameBounds(int n) { return UnderBlip(n, PlaceOf(n).nameX, PlaceOf(n).nameY); }
// A price lies on the line under the name (Hope's would touch it, New
// Germany's would stand a line apart).
QRect GalaxyMap::PriceBounds(int n) {
  // With nameY at 100 the price top stays between 112 and 113, so a table value of 108 becomes 112
  // and one of 120 becomes 113.
  return UnderBlip(n, PlaceOf(n).priceX, std::clamp(PlaceOf(n).priceY, PlaceOf(n).nameY + 12, PlaceOf(n).nameY + 13));
}
QRect GalaxyMap::ClickBounds(int n) {
  const GalaxyMapPlace& p = PlaceOf(n);
  return QRect(p.clickX, p.clickY, p.clickWidth, p.clickHeight);
}

GalaxyMap::GalaxyMap()
    : ui::Form("GalaxyMap", 742, 583, {.stayOnTop = true, .dragByClientArea = true, .caption = "Galaxy map"}),
      ui::TutorialMessagePanels(this) {
  ChartBackground.LoadPicture("GalaxyMap_Interface1.jpg");
  BarBackground.LoadPicture("GalaxyMap_Interface2.jpg");
  // SelectionCursor lets clicks through to the system area beneath it. ShipCursor is left out
  // because it has its own click handler.
  PassMouseThrough({&ChartBackground, &BarBackground, &SelectionCursor, &LegendPanel, &LegendBox, &LegendTitle});

  for (int n = 1; n <= kSystemCount; ++n) {
    SystemBlips[n].SetTransparent(true);
    ui::Label& name = SystemNames[n];
    name.SetCaption(PlaceOf(n).name);
    ui::Label& price = SystemPrices[n];
    for (ui::Label* label : {&name, &price}) {
      label->SetFont(MapNameFont());
      label->SetAlignment(ui::Alignment::Center);
      label->SetShowAccelChar(false);
    }
    price.Hide();
    PassMouseThrough({&SystemBlips[n], &name, &price});
    // The click area is what the player selects: a screen reader names it
    // by the system's name (and its price while shown), says what it is in
    // its description, and reads it as selected while it is.
    ui::Image& area = SystemAreas[n];
    area.SetCaptionLabel(&name);
    // n is captured by value, so each area keeps its own system number after the loop has moved
    // on.
    area.OnClick = [this, n] { SystemClick(n); };
    ui::SetSelectable(area, [this, n] { return selected_ == n; }, {&price});
  }
  AsCursor(ShipCursor, kCurrentCursorColour, 9);
  AsCursor(SelectionCursor, kSelectedColour, 12);
  ShipCursor.OnClick = [this] { ShipCursorClick(); };

  struct Button {
    ui::Image& image;
    ui::Label& caption;
    const char* number;
  };
  const Button buttons[] = {
      {PricesButton, PricesLabel, "03"}, {InfoButton, InfoLabel, "04"}, {CloseButton, CloseLabel, "05"}};
  for (const Button& b : buttons) {
    b.caption.SetFont(ButtonFont());
    b.caption.SetAlignment(ui::Alignment::Center);
    b.caption.SetLayout(ui::Layout::Center);
    buttons_.Add(b.image, std::string("GalaxyScreen_") + b.number + ".jpg",
                 std::string("GalaxyScreenON_") + b.number + ".jpg", &b.caption);
  }
  buttons_.SetClick(kButtonPrices, [this] { PricesClick(); });
  buttons_.SetClick(kButtonInfo, [this] { InfoClick(); });
  buttons_.SetClick(kButtonClose, [this] { CloseClick(); });
  // The chart and the bar pass the pointer on to the map itself.
  buttons_.RestoreOver(*this);

  LegendPanel.SetTransparent(true);
  LegendBox.SetColor(ui::Rgb(6, 10, 22));
  LegendBox.SetBorderColor(ui::Rgb(52, 78, 112));
  LegendTitle.SetFont(LegendTitleFont());
  for (int row = 1; row <= LegendPicture.Count(); ++row) {
    LegendPicture[row].SetTransparent(true);
    LegendPicture[row].LoadPicture(kLegend[row - 1].picture);
    LegendText[row].SetFont(LegendFont());
    LegendText[row].SetLayout(ui::Layout::Center);
    LegendText[row].SetCaption(kLegend[row - 1].text);
    PassMouseThrough({&LegendPicture[row], &LegendText[row]});
  }

  OnCancelTutorial = [] { CallScreen(Screens().AskTurnTutorialOff); };
}

// ---- Drawing

void GalaxyMap::PaintLabels(std::int32_t system) {
  // The colour depends on selected_, so callers must change selected_ before they repaint a
  // system.
  const ui::Color colour = ColourOf(GalaxyLabelColourOf(system, selected_));
  SetColour(SystemNames[system], colour);
  SetColour(SystemPrices[system], colour);
}

void GalaxyMap::UpdateGalaxyMap() {
  DrawMap();
  ::UpdateGalaxySystemInfo();
  ::UpdateGalaxyPrices();
}

void GalaxyMap::DrawMap() {
  // The system the navigation screen views is the selected one.
  if (IsSystem(ViewedSystem)) {
    selected_ = ViewedSystem;
    // Only a ring that is already showing is moved here; SelectGalaxySystem is what makes it
    // appear.
    if (SelectionCursor.Visible()) {
      const GalaxyMapPlace& p = PlaceOf(selected_);
      SelectionCursor.SetBounds(p.blipX - 14, p.blipY - 17, SelectionCursor.Width(), SelectionCursor.Height());
    }
  } else {
    selected_ = 0;
  }
  for (int s = 1; s <= kSystemCount; ++s) {
    PaintLabels(s);
    // A system whose Exists field is not positive keeps whatever picture its blip had.
    if (StarSystems[s][TStarSystemRecord::Exists] > 0) SystemBlips[s].LoadPicture(GalaxyBlipPicture(s));
    const std::string description = GalaxySystemReaderDescription(s);
    // The description is written only when its text differs, so a redraw without changes leaves
    // the accessible data untouched.
    if (SystemAreas[s].accessibleDescription().toStdString() != description)
      SystemAreas[s].setAccessibleDescription(QString::fromStdString(description));
  }
  const std::int32_t ship = PlayerShip[TShipRecord::System];
  // A ship that is in no valid system has no place on the chart, so its ring is hidden.
  if (IsSystem(ship)) {
    const GalaxyMapPlace& p = PlaceOf(ship);
    ShipCursor.SetBounds(p.blipX - 13, p.blipY - 17, ShipCursor.Width(), ShipCursor.Height());
    ShipCursor.Show();
  } else {
    ShipCursor.Hide();
  }
}

void GalaxyMap::DeselectGalaxySystem(std::int32_t system) {
  // Legend row 4 goes back to its default before the range check, so this happens even when no
  // system was selected.
  LegendPicture[4].LoadPicture(kLegend[3].picture);
  LegendText[4].SetCaption(kLegend[3].text);
  if (!IsSystem(system)) return;
  // Cleared before the repaint below; otherwise the labels would be coloured as still selected.
  if (selected_ == system) selected_ = 0;
  PaintLabels(system);
}

void GalaxyMap::SelectGalaxySystem(std::int32_t system) {
  // An invalid number leaves the present selection as it is, but both refreshes below still run.
  // They read ViewedSystem and not the argument, so callers set ViewedSystem first.
  if (IsSystem(system)) {
    // One system is selected at a time.
    const std::int32_t before = selected_;
    selected_ = system;
    if (IsSystem(before) && before != system) PaintLabels(before);
    PaintLabels(system);
    const GalaxyMapPlace& p = PlaceOf(system);
    SelectionCursor.SetBounds(p.blipX - 14, p.blipY - 17, SelectionCursor.Width(), SelectionCursor.Height());
    SelectionCursor.Show();
  }
  ::UpdateGalaxySystemInfo();
  ::UpdateGalaxyPrices();
}

void GalaxyMap::ShowMapPrices(const GalaxyPricesView& view) {
  for (int s = 1; s <= kSystemCount; ++s) {
    const GalaxyPricesView::MapPrice& price = view.mapPrices[static_cast<std::size_t>(s)];
    ui::Label& label = SystemPrices[s];
    // A hidden price keeps its old caption, and the new text is set before the label is shown, so
    // no stale price appears.
    if (price.visible && label.Caption() != price.text) label.SetCaption(price.text);
    if (label.Visible() != price.visible) label.SetVisible(price.visible);
  }
}

void GalaxyMap::OpenOn(std::int32_t system, bool setPricesSystem) {
  // Uses the old ViewedSystem, so it has to run before the assignment below.
  DeselectGalaxySystem(ViewedSystem);
  ViewedSystem = system;
  DrawMap();
  SelectGalaxySystem(system);  // which fills the system and prices windows
  LegendPanel.SetBounds(437, 10, LegendPanel.Width(), LegendPanel.Height());
  PlayPanelOpenSound();
  BringToFront();
  // Only an unset prices system (Tag 0) is filled in. If Tag is 5 and the map opens on system 8,
  // the prices window stays on 5.
  if (setPricesSystem && galaxyPricesWindow && galaxyPricesWindow->Tag == 0) galaxyPricesWindow->Tag = ViewedSystem;
  Show();
}

// ---- Handlers

void GalaxyMap::SystemClick(std::int32_t system) {
  DeselectGalaxySystem(ViewedSystem);
  ViewedSystem = system;
  // A click replaces the prices system unconditionally. It is set before the selection because
  // UpdateGalaxyPrices builds its view from this Tag.
  if (galaxyPricesWindow) galaxyPricesWindow->Tag = system;
  SelectGalaxySystem(system);
}

void GalaxyMap::ShipCursorClick() {
  const std::int32_t ship = PlayerShip[TShipRecord::System];
  // The ring lies over the system's click area and takes the click itself, so it is passed on as a
  // click on the ship's system.
  if (IsSystem(ship)) SystemClick(ship);
}

void GalaxyMap::PricesClick() {
  PlayButtonSound();
  if (!galaxyPricesWindow) return;
  // When both the window and its panel are showing, it is only raised and its contents are not
  // rebuilt.
  if (galaxyPricesWindow->Visible() && galaxyPricesWindow->PricesPanel.Visible()) {
    galaxyPricesWindow->BringToFront();
  } else {
    // The panel must be visible before the update, since UpdateGalaxyPrices passes its visibility
    // on to BuildGalaxyPrices.
    galaxyPricesWindow->PricesPanel.Show();
    galaxyPricesWindow->Show();
    UpdateGalaxyMap();
  }
  PlayPanelOpenSound();
}

void GalaxyMap::InfoClick() {
  PlayButtonSound();
  if (!galaxySystemWindow) return;
  if (galaxySystemWindow->Visible() && galaxySystemWindow->TargetDescriptionPanel.Visible()) {
    galaxySystemWindow->BringToFront();
  } else {
    galaxySystemWindow->TargetDescriptionPanel.Show();
    // Shown before the update so that UpdateGalaxySystemInfo sees this window as visible and
    // leaves the target window's texts alone.
    galaxySystemWindow->Show();
    UpdateGalaxyMap();
  }
  PlayPanelOpenSound();
}

void GalaxyMap::CloseClick() {
  PlayButtonSound();
  // The tutorial moves on only if closing the map is the step it is waiting for; that step is left
  // before the next is entered.
  if (TutorialActive == 1 && TutorialStep == tsCloseGalaxyMap) {
    CallScreen(Screens().TutorialLeaveStep, tsCloseGalaxyMap);
    CallScreen(Screens().TutorialEnterStep, tsOpenOptions);
  }
  // Browsing ends with the map: the viewed system returns to the one the ship is in.
  ViewedSystem = PlayerShip[TShipRecord::System];
  PlayPanelCloseSound();
  buttons_.Restore();
  Close();
}

// ---- The routines

void UpdateGalaxyMap() {
  if (galaxyMap) galaxyMap->UpdateGalaxyMap();
}

void DeselectGalaxySystem(std::int32_t system) {
  if (galaxyMap) galaxyMap->DeselectGalaxySystem(system);
}

void SelectGalaxySystem(std::int32_t system) {
  if (galaxyMap) galaxyMap->SelectGalaxySystem(system);
}

void UpdateGalaxySystemInfo() {
  const std::int32_t system = ViewedSystem;
  // Without a valid viewed system the windows keep their last texts.
  if (!IsSystem(system)) return;
  const GalaxySystemInfo info = DescribeGalaxySystem(system);
  if (galaxySystemWindow) {
    // An empty class line means no new text, so the caption already shown is passed back in. The
    // target window follows the same rule below.
    const std::string classLine = info.classLine.empty() ? galaxySystemWindow->ClassLabel.Caption() : info.classLine;
    galaxySystemWindow->ShowDescription(info.name, info.logoPicture, info.description, info.factionLine, classLine);
  }
  // The target window takes the system's texts while it is shown alone.
  if (targetWindow && targetWindow->Visible() && !(galaxySystemWindow && galaxySystemWindow->Visible())) {
    targetWindow->NameLabel.SetCaption(info.name);
    targetWindow->DescriptionLabel.SetCaption(info.description);
    if (!info.classLine.empty()) targetWindow->ClassLabel.SetCaption(info.classLine);
    targetWindow->FactionLabel.SetCaption(info.factionLine);
    targetWindow->TargetPicture.LoadPicture(info.logoPicture);
  }
}

void UpdateGalaxyPrices() {
  if (!galaxyMap && !galaxyPricesWindow) return;
  // An open trade panel counts as well as the prices panel, so either one makes panelShown true.
  const bool panelShown = (galaxyPricesWindow && galaxyPricesWindow->PricesPanel.Visible()) ||
                          (tradeWindow && tradeWindow->TradePanel.Visible());
  GalaxyPricesView& view = PricesView();
  // Without a prices window the system passed is 0, and the map's own price labels are still
  // updated from the view.
  BuildGalaxyPrices(view, galaxyPricesWindow ? galaxyPricesWindow->Tag : 0, panelShown);
  if (galaxyPricesWindow) galaxyPricesWindow->ShowPrices(view);
  if (galaxyMap) galaxyMap->ShowMapPrices(view);
}

// Tests the window alone; its PricesPanel may be hidden while this returns true.
bool GalaxyPricesWindowShown() { return galaxyPricesWindow != nullptr && galaxyPricesWindow->Visible(); }

void InstallGalaxyMapScreenCalls() {
  // Nothing happens once the map is gone.
  Screens().ShowGalaxyMap = [](std::int32_t system, bool setPricesSystem) {
    if (galaxyMap) galaxyMap->OpenOn(system, setPricesSystem);
  };
}
