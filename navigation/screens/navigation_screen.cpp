// The navigation screen.
#include "navigation/screens/navigation_screen.h"

#include <string>

#include "frontend/dialogs.h"
#include "frontend/screen_style.h"
#include "navigation/screens/galaxy_system_window.h"
#include "navigation/screens/target_window.h"
#include "navigation/travel_screen_rules.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "state/text_codec.h"
#include "ui/accessibility.h"

NavigationScreen* navigationScreen = nullptr;
std::int32_t NavButtonHover = 0;
std::int32_t OptionsMenuHover = 0;

namespace {

ui::Font MapNameFont() { return ui::Font{"Arial Narrow", 8, 0, true, false, false, ui::colors::White}; }
ui::Font NewsFont() { return ui::Font{"Arial", 8, 11, false, false, false, ui::colors::White}; }
ui::Font LogFont() { return ui::Font{"Arial", 9, 0, true, false, true, ui::Rgb(255, 196, 64)}; }
ui::Font MoneyFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::Rgb(232, 242, 255)}; }
ui::Font OptionFont() { return ui::Font{"Arial", 10, 0, true, false, false, ui::colors::White}; }

constexpr ui::Color kSelectionColor = ui::Rgb(0, 255, 0);
constexpr ui::Color kCurrentColor = ui::Rgb(255, 255, 0);
constexpr ui::Color kMissionColor = ui::Rgb(255, 64, 64);

void Place(ui::Shape& cursor, const CursorPlace& place) {
  if (!place.shown) {
    cursor.Hide();
    return;
  }
  cursor.SetBounds(place.left, place.top, cursor.Width(), cursor.Height());
  cursor.Show();
}

// A ring round the map picture, small enough to pass above the name label
// that lies 38 pixels under the picture's top.
constexpr int kCursorRingInset = 11;

void AsCursor(ui::Shape& cursor, ui::Color color) {
  cursor.SetBrushClear(true);
  cursor.SetPen(color, 2);
  cursor.SetInset(kCursorRingInset);
  cursor.Hide();
}

const char* const kDesignedCompatibilityCaptions[] = {
    "",
    "Compatibility mode for the visually impaired (Click to turn off!)",
    "Travel to this location",
    "Target info",
    "Trade menu",
    "Mission menu",
    "Ship sensor screen",
    "Galaxy map",
    "Options, save, load"};

}  // namespace

QRect NavigationScreen::CompatibilityLabelBounds(int n) {
  static const QRect bounds[] = {{},
                                 {240, 2, 420, 16},  // the mode's own switch, at the top of the map
                                 {191, 545, 57, 55},
                                 {248, 545, 56, 55},
                                 {304, 545, 58, 55},
                                 {362, 545, 58, 55},
                                 {420, 545, 58, 55},
                                 {549, 525, 67, 75},
                                 {616, 525, 70, 75},
                                 {7, 476, 134, 91},
                                 {7, 567, 134, 33},
                                 {686, 473, 106, 96},
                                 {687, 569, 104, 31}};
  return bounds[n];
}

NavigationScreen::NavigationScreen()
    : ui::Form("NavigationScreen", 800, 600, {.caption = "Kestrovan 5"}), ui::TutorialMessagePanels(this) {
  // The map's backdrop, the launch sequence's start picture of the screen.
  Interface1.LoadPicture("TravelScreen_Interface1.jpg");
  Interface2.LoadPicture("NavigationScreen_RightFrame.jpg");
  Interface8.LoadPicture("NavigationScreen_Bar.jpg");

  Pic_Planet.ForEach([](int, ui::Image& picture) {
    picture.SetStretch(true);
    picture.SetTransparent(true);
    picture.Hide();
  });
  Text_Planet.ForEach([](int, ui::Label& label) {
    label.SetFont(MapNameFont());
    label.SetAlignment(ui::Alignment::Center);
    label.SetWordWrap(true);
    label.Hide();
  });
  Price_Planet.ForEach([](int, ui::Label& label) {
    label.SetFont(MapNameFont());
    label.SetAlignment(ui::Alignment::Center);
    label.Hide();
  });
  Spawn.ForEach([this](int n, ui::Image& icon) {
    icon.SetStretch(true);
    icon.SetTransparent(true);
    icon.Hide();
    SpawnText[static_cast<std::size_t>(n)]->SetFont(MapNameFont());
    SpawnText[static_cast<std::size_t>(n)]->SetAlignment(ui::Alignment::Center);
    SpawnText[static_cast<std::size_t>(n)]->Hide();
  });
  AsCursor(SideCursor, kSelectionColor);
  AsCursor(TopCursor, kCurrentColor);
  AsCursor(MissionCursor, kMissionColor);

  // The log line and the news lines each keep to their one line of 232
  // pixels: a long one ends at a whole word.
  Label16.SetFont(LogFont());
  Label16.SetWordEllipsis(true);
  NewsLabel.ForEach([](int, ui::Label& line) {
    line.SetFont(NewsFont());
    line.SetWordEllipsis(true);
  });
  Label7.SetFont(MoneyFont());
  Label12.SetFont(MoneyFont());

  Interface6.SetStretch(true);
  Interface6.SetHint("Ship status");
  Interface3.SetStretch(true);
  Interface3.SetHint("Personal status");
  Interface18.SetHint(
      "This progress bar displays your defensive energy SHIELD strengths. If it drops to 0 you are destroyed!");
  Interface19.SetHint("This progress bar displays the experience points necessary required for the next promotion.");

  // Command buttons, numbered as NavButtonHover counts them.
  struct Command {
    ui::Image& image;
    const char* picture;
    const char* hint;
  };
  const Command commands[] = {
      {Interface12, "KestrovanMainNavigationScreen_12", "Travelling / Landing / Docking [Right-click for info]"},
      {Interface13, "KestrovanMainNavigationScreen_13", "Get information about this location [Right-click for info]"},
      {Interface14, "KestrovanMainNavigationScreen_14", "Buy/Sell goods [Right-click for info]"},
      {Interface15, "KestrovanMainNavigationScreen_15", "Mission screen [Right-click for info]"},
      {Interface16, "KestrovanMainNavigationScreen_16", "Ship sensors [Right-click for info]"},
      {Interface10, "KestrovanMainNavigationScreen_10", "Galaxy map [Right-click for info]"},
      {Interface11, "KestrovanMainNavigationScreen_11", "Game options (Save/Load etc.) [Right-click for info]"}};
  int label = 2;
  for (const Command& c : commands) {
    c.image.SetStretch(true);
    c.image.SetHint(c.hint);
    c.image.SetShowHint(true);
    navButtons_.Add(c.image, std::string(c.picture) + ".jpg", std::string(c.picture) + "M.jpg",
                    &BlindCompatibility_Label[label++]);
  }
  Image1.LoadPicture("NavigationScreen_AlertBack.jpg");
  InvasionButton.SetStretch(true);
  InvasionButton.SetAccessibleText("Invasion alert");
  navButtons_.Add(InvasionButton, "InvasionButton_04.jpg", "InvasionButtonON_04.jpg");
  for (ui::ControlEvents* background : std::initializer_list<ui::ControlEvents*>{&Interface1, &Interface8, &Image1})
    navButtons_.RestoreOver(*background);
  InvasionAlert_Panel.Hide();

  // The labels of the compatibility mode show in place of the pictures they
  // lie on, and name the buttons while they show; the rest of the time a
  // screen reader finds the commands by the labels' designed texts and the
  // ship and portrait by their hints.
  BlindCompatibility_Label.ForEach([](int n, ui::Label& compatibility) {
    screen_style::ScreenReaderLabel(compatibility);
    compatibility.SetAlignment(ui::Alignment::Center);
    compatibility.SetLayout(ui::Layout::Center);
    if (n <= 8) compatibility.SetCaption(kDesignedCompatibilityCaptions[n]);
  });
  ui::Image* const commandPictures[] = {&Interface12, &Interface13, &Interface14, &Interface15,
                                        &Interface16, &Interface10, &Interface11};
  for (int n = 2; n <= 8; ++n) {
    ui::Image& picture = *commandPictures[n - 2];
    ui::StandIn(BlindCompatibility_Label[n], picture);
    picture.SetAccessibleText(kDesignedCompatibilityCaptions[n]);
  }
  ui::StandIn(BlindCompatibility_Label[9], Interface6);
  ui::StandIn(BlindCompatibility_Label[11], Interface3);
  Interface6.SetAccessibleText(Interface6.Hint());
  Interface3.SetAccessibleText(Interface3.Hint());
  // The two bars are no buttons: their labels cover them and read as text.
  BlindCompatibility_Label[10].SetStandsIn(true);
  BlindCompatibility_Label[12].SetStandsIn(true);

  // The options panel.
  OptionsInterface1.LoadPicture("NavigationScreen_OptionsBack.jpg");
  Image3.LoadPicture("NavigationScreen_OptionsSide.jpg");
  Image4.LoadPicture("NavigationScreen_OptionsSide.jpg");
  OptionsTopic.SetFont(ui::Font{"Arial", 11, 0, true, false, false, ui::Rgb(255, 196, 64)});
  OptionsTopic.SetAlignment(ui::Alignment::Center);
  ui::SetHeading(OptionsPanel, OptionsTopic);
  struct Option {
    ui::Image& image;
    ui::Label& caption;
    const char* number;
  };
  const Option options[] = {{OptionsInterface3, Label30, "03"},
                            {OptionsInterface5, Label32, "05"},
                            {OptionsInterface6, Label33, "06"},
                            {OptionsInterface7, Label34, "07"},
                            {OptionsInterface8, Label37, "08"}};
  for (const Option& o : options) {
    o.caption.SetFont(OptionFont());
    o.caption.SetAlignment(ui::Alignment::Center);
    o.caption.SetLayout(ui::Layout::Center);
    optionButtons_.Add(o.image, std::string("OptionsMenu_") + o.number + ".jpg",
                       std::string("OptionsMenuON_") + o.number + ".jpg", &o.caption);
  }
  for (ui::ControlEvents* background : std::initializer_list<ui::ControlEvents*>{&OptionsInterface1, &Image3, &Image4})
    optionButtons_.RestoreOver(*background);
  OptionsPanel.Hide();

  BindCommands();
  BindDeveloperControls();

  // Nothing happens once the screen is gone (at the end of the program, or
  // after a test's screen).
  ScreenCalls& calls = Screens();
  calls.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
    if (navigationScreen) navigationScreen->UpdateTravelScreen(redraw, system);
  };
  calls.UpdateMoneyAndShields = [] {
    if (navigationScreen) navigationScreen->UpdateMoneyAndShields();
  };
  calls.IsNavigationScreenShown = [] { return navigationScreen != nullptr && navigationScreen->Visible(); };
  calls.UpdateSpaceObjectIcons = [] {
    if (navigationScreen) navigationScreen->UpdateSpaceObjectIcons();
  };
  calls.UpdateOptionButtons = [] {
    if (navigationScreen) navigationScreen->UpdateOptionButtons();
  };
  calls.PlaceMissionCursor = [] {
    if (navigationScreen) navigationScreen->PlaceMissionCursor();
  };
  calls.UpdateTravelScreenReaderLabels = [] {
    if (navigationScreen) navigationScreen->UpdateTravelScreenReaderLabels();
  };
  calls.HideNavigationPanels = [] {
    if (navigationScreen) navigationScreen->HideNavigationPanels();
  };
  calls.UpdateNewsAndLog = [] {
    if (navigationScreen) navigationScreen->UpdateNewsAndLog();
  };
  calls.ShowNewsItem = [](std::int32_t row) {
    if (navigationScreen) navigationScreen->ShowNewsItem(row);
  };
  // Around a fight: hidden inside its modal loop, shown again, or closed when
  // the game ends in the fight.
  calls.HideNavigationScreen = [] {
    if (navigationScreen) navigationScreen->Hide();
  };
  calls.ShowNavigationScreen = [] {
    if (navigationScreen) navigationScreen->Show();
  };
  calls.CloseNavigationScreen = [] {
    if (navigationScreen) navigationScreen->Close();
  };
}

// ---- Drawing

void NavigationScreen::RebuildSystemMap(std::int32_t system) {
  for (int slot = 1; slot <= Pic_Planet.Count(); ++slot) {
    Pic_Planet[slot].Hide();
    Text_Planet[slot].Hide();
  }
  if (!IsSystem(system)) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TDataRow& location = Locations[system][slot];
    if (location[TLocationRecord::Visible] <= 0) continue;
    const int x = ScaleUI(location[TLocationRecord::MapX]);
    const int y = ScaleUI(location[TLocationRecord::MapY]);
    ui::Image& picture = Pic_Planet[slot];
    picture.LoadPicture(GetLocationPictureName(location[TLocationRecord::Picture]) + ".jpg");
    picture.SetBounds(x, y, picture.Width(), picture.Height());
    picture.Show();
    ui::Label& name = Text_Planet[slot];
    name.SetCaption(LocationTexts[system][slot][1]);
    ui::Label& price = Price_Planet[slot];
    // The name stands under its picture; a place near the foot of the map has
    // it above, so that it never lies over the command panel below the map.
    const int below = y + ScaleUI(38);
    if (below + name.Height() <= Interface8.Top()) {
      name.SetLayout(ui::Layout::Top);
      name.SetBounds(x - ScaleUI(17), below, name.Width(), name.Height());
      price.SetBounds(name.Left(), name.Top() + ScaleUI(14), price.Width(), price.Height());
    } else {
      name.SetLayout(ui::Layout::Bottom);
      name.SetBounds(x - ScaleUI(17), y - name.Height(), name.Width(), name.Height());
      price.SetBounds(name.Left(), name.Top() - ScaleUI(14), price.Width(), price.Height());
    }
    name.Show();
  }
}

void NavigationScreen::UpdateTravelScreen(std::int32_t redraw, std::int32_t system) {
  ViewedSystem = system;
  if (redraw == 1) RebuildSystemMap(system);
  UpdateNewsAndLog();
  UpdateMoneyAndShields();
  PlaceSelectionCursor();
  PlaceCurrentLocationCursor();
  PlaceMissionCursor();
  UpdateOptionButtons();
  ShowTargetDescription();
  UpdateTradePanel();
  UpdateSpaceObjectIcons();
  UpdateTravelScreenReaderLabels();
}

void NavigationScreen::UpdateSpaceObjectIcons() {
  const int system = PlayerShip[TShipRecord::System];
  for (int slot = 1; slot <= kSpaceObjectCount; ++slot) {
    ui::Image& icon = Spawn[slot];
    ui::Label& name = *SpawnText[static_cast<std::size_t>(slot)];
    if (!IsSystem(system) || SpaceObjects[system][slot][TSpaceObjectRecord::Active] != 1) {
      icon.Hide();
      name.Hide();
      continue;
    }
    const TDataRow& object = SpaceObjects[system][slot];
    icon.LoadPicture(SpaceObjectIconFile(object[TSpaceObjectRecord::Kind]));
    icon.SetBounds(ScaleUI(object[TSpaceObjectRecord::MapX]), ScaleUI(object[TSpaceObjectRecord::MapY]), icon.Width(),
                   icon.Height());
    name.SetCaption(SpaceObjectMapName(object[TSpaceObjectRecord::Kind]));
    name.SetBounds(icon.Left() - ScaleUI(15), icon.Top() + ScaleUI(34), name.Width(), name.Height());
    name.Show();
    icon.Show();
  }
}

void NavigationScreen::UpdateTravelScreenReaderLabels() {
  const bool on = BlindCompatibilityMode == 1;
  BlindCompatibility_Label.ForEach([on](int, ui::Label& label) { label.SetVisible(on); });
  if (!on) {
    // Out of the mode the ship, the name, the shields and the experience are
    // read by their pictures' own names, as before the mode was first on.
    for (int n : {9, 10, 11, 12}) BlindCompatibility_Label[n].SetCaption("");
    return;
  }
  BlindCompatibility_Label[9].SetCaption(ScreenReaderShipText());
  BlindCompatibility_Label[11].SetCaption(ScreenReaderNameText());
  BlindCompatibility_Label[10].SetCaption(ScreenReaderShieldsText());
  BlindCompatibility_Label[12].SetCaption(ScreenReaderExperienceText());
}

void NavigationScreen::UpdateMoneyAndShields() {
  Label12.SetCaption(CreditsText(Player[TPlayerRecord::Credits]));
  const int type = PlayerShip[TShipRecord::ShipType];
  Interface18.LoadPicture(ShieldBarPicture(ShieldBarStep(PlayerShip[TShipRecord::Shields], type)));
  Interface19.LoadPicture(ExperienceBarPicture(
      ExperienceBarStep(Player[TPlayerRecord::ExperiencePoints], Player[TPlayerRecord::ExperienceLevel])));
  Interface6.LoadPicture(GetShipPictureBase(type, PlayerShip[TShipRecord::Faction]) + "_topwire.jpg");
  const std::string portrait = GetPortraitFile();  // none for a character not yet born
  if (portrait.empty())
    Interface3.ClearPicture();
  else
    Interface3.LoadPicture(portrait);
}

void NavigationScreen::PlaceSelectionCursor() { Place(SideCursor, SelectionCursorPlace()); }
void NavigationScreen::PlaceCurrentLocationCursor() { Place(TopCursor, CurrentLocationCursorPlace()); }
void NavigationScreen::PlaceMissionCursor() { Place(MissionCursor, MissionCursorPlace()); }

void NavigationScreen::UpdateOptionButtons() {
  const int system = PlayerShip[TShipRecord::System];
  InvasionAlert_Panel.SetVisible(IsSystem(system) && StarSystems[system][TStarSystemRecord::InvasionActive] > 0);
}

void NavigationScreen::UpdateNewsAndLog() {
  // A headline may hold a name the player typed: its "&" shows as typed.
  NewsLabel.ForEach([](int slot, ui::Label& line) { line.SetCaption(AsCaptionText(NewsLineText(slot))); });
  Label16.SetCaption(ShipsLogText());
}

void NavigationScreen::ShowTargetDescription() {
  const TargetDescription target = DescribeSelectedTarget();
  if (!targetWindow) return;  // the window is created with every screen at start
  targetWindow->Label47.SetCaption(target.name);
  targetWindow->Image2.LoadPicture(target.picture);
  targetWindow->Label52.SetCaption(target.description);
  targetWindow->Label46.SetCaption(target.faction);
  targetWindow->Label48.SetCaption(target.shipClass);
  // The galaxy map's system window gets the same texts while it is shown
  // without the target window.
  if (galaxySystemWindow && galaxySystemWindow->Visible() && !targetWindow->Visible())
    galaxySystemWindow->ShowDescription(target.name, target.picture, target.description, target.faction,
                                        target.shipClass);
}

void NavigationScreen::ShowNewsItem(int row) {
  const NewsDialogText news = NewsItemDialog(row);
  eventNotice->Picture.LoadPicture("news.jpg");
  eventNotice->Subheading.SetCaption(AsCaptionText(news.headline));
  eventNotice->LabelText.SetCaption(AsCaptionText(news.article));
  eventNotice->Topic.SetCaption(news.topic);
  if (Visible()) eventNotice->ShowModal();
}

void NavigationScreen::HideNavigationPanels() {
  HideOptionsPanel();
  if (targetWindow) targetWindow->TargetDescriptionPanel.Hide();
}
