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

// Builds the main navigation screen and redraws it from the game's tables. The constructor loads
// the fixed pictures, registers the buttons and fills the ScreenCalls table, through which other
// code reaches the screen without holding it. The drawing methods then read PlayerShip, Player,
// Locations and SpaceObjects and write captions, pictures and bounds. UpdateTravelScreen runs them
// in one fixed order for a full refresh, while several can also be called alone after a smaller
// change. Target texts and news articles go on to windows outside this form.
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

// Moves a cursor without changing its size. A place that is not shown hides the cursor before its
// left and top are read, so those may hold anything then.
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

// The clear brush leaves the picture inside the ring visible. The cursor starts hidden and stays
// so until Place is given a shown position.
void AsCursor(ui::Shape& cursor, ui::Color color) {
  cursor.SetBrushClear(true);
  cursor.SetPen(color, 2);
  cursor.SetInset(kCursorRingInset);
  cursor.Hide();
}

// Indexed by label number, so entry 0 only fills the place before label 1. Labels 9 to 12 have no
// entry because their texts change with the game; code that reads this table must stay within 1 to
// 8.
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

// Takes a label number from 1 to 12; entry 0 is an empty filler and there is no range check. Label
// 1 is the mode's switch, 2 to 8 lie on the command buttons, and 9 to 12 on the ship, the shield
// bar, the portrait and the experience bar. The order must match the captions and the StandIn
// calls in the constructor.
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
  MapBackground.LoadPicture("TravelScreen_Interface1.jpg");
  RightFrame.LoadPicture("NavigationScreen_RightFrame.jpg");
  CommandBackground.LoadPicture("NavigationScreen_Bar.jpg");

  // Pictures and names start hidden because a system may fill only some of the slots;
  // RebuildSystemMap shows the ones in use.
  LocationPictures.ForEach([](int, ui::Image& picture) {
    picture.SetStretch(true);
    picture.SetTransparent(true);
    picture.Hide();
  });
  LocationNames.ForEach([](int, ui::Label& label) {
    label.SetFont(MapNameFont());
    label.SetAlignment(ui::Alignment::Center);
    label.SetWordWrap(true);
    label.Hide();
  });
  LocationPrices.ForEach([](int, ui::Label& label) {
    label.SetFont(MapNameFont());
    label.SetAlignment(ui::Alignment::Center);
    label.Hide();
  });
  // The name labels are reached through a separate array of pointers with the same slot numbers,
  // so icon and name are prepared together.
  SpaceObjectIcons.ForEach([this](int n, ui::Image& icon) {
    icon.SetStretch(true);
    icon.SetTransparent(true);
    icon.Hide();
    SpaceObjectNames[static_cast<std::size_t>(n)]->SetFont(MapNameFont());
    SpaceObjectNames[static_cast<std::size_t>(n)]->SetAlignment(ui::Alignment::Center);
    SpaceObjectNames[static_cast<std::size_t>(n)]->Hide();
  });
  AsCursor(SelectionCursor, kSelectionColor);
  AsCursor(ShipCursor, kCurrentColor);
  AsCursor(MissionCursor, kMissionColor);

  // The log line and the news lines each keep to their one line of 232
  // pixels: a long one ends at a whole word.
  LogLabel.SetFont(LogFont());
  LogLabel.SetWordEllipsis(true);
  NewsLabel.ForEach([](int, ui::Label& line) {
    line.SetFont(NewsFont());
    line.SetWordEllipsis(true);
  });
  CreditsLabel.SetFont(MoneyFont());
  CreditsValue.SetFont(MoneyFont());

  ShipPicture.SetStretch(true);
  ShipPicture.SetHint("Ship status");
  PortraitPicture.SetStretch(true);
  PortraitPicture.SetHint("Personal status");
  ShieldBar.SetHint(
      "This progress bar displays your defensive energy SHIELD strengths. If it drops to 0 you are destroyed!");
  ExperienceBar.SetHint("This progress bar displays the experience points necessary required for the next promotion.");

  // Command buttons, numbered as NavButtonHover counts them.
  struct Command {
    ui::Image& image;
    const char* picture;
    const char* hint;
  };
  // The order here counts three times over: for the button numbers, for the labels handed out
  // below, and for commandPictures further down. A new command has to take the same position in
  // all of them.
  const Command commands[] = {
      {TravelButton, "KestrovanMainNavigationScreen_12", "Travelling / Landing / Docking [Right-click for info]"},
      {TargetInfoButton, "KestrovanMainNavigationScreen_13",
       "Get information about this location [Right-click for info]"},
      {TradeButton, "KestrovanMainNavigationScreen_14", "Buy/Sell goods [Right-click for info]"},
      {MissionsButton, "KestrovanMainNavigationScreen_15", "Mission screen [Right-click for info]"},
      {SensorsButton, "KestrovanMainNavigationScreen_16", "Ship sensors [Right-click for info]"},
      {GalaxyMapButton, "KestrovanMainNavigationScreen_10", "Galaxy map [Right-click for info]"},
      {OptionsButton, "KestrovanMainNavigationScreen_11", "Game options (Save/Load etc.) [Right-click for info]"}};
  // Label 1 is the mode's own switch and belongs to no command, so the first command, Travel, gets
  // label 2 and the last, Options, gets label 8.
  int label = 2;
  for (const Command& c : commands) {
    c.image.SetStretch(true);
    c.image.SetHint(c.hint);
    c.image.SetShowHint(true);
    // The lit picture has the same name with an M added: KestrovanMainNavigationScreen_12.jpg
    // becomes KestrovanMainNavigationScreen_12M.jpg.
    navButtons_.Add(c.image, std::string(c.picture) + ".jpg", std::string(c.picture) + "M.jpg",
                    &ScreenReaderLabels[label++]);
  }
  InvasionAlertBackground.LoadPicture("NavigationScreen_AlertBack.jpg");
  InvasionButton.SetStretch(true);
  InvasionButton.SetAccessibleText("Invasion alert");
  // Added after the seven commands, so that their numbers stay 1 to 7. It has no compatibility
  // label, which is why its accessible text is set directly.
  navButtons_.Add(InvasionButton, "InvasionButton_04.jpg", "InvasionButtonON_04.jpg");
  for (ui::ControlEvents* background :
       std::initializer_list<ui::ControlEvents*>{&MapBackground, &CommandBackground, &InvasionAlertBackground})
    navButtons_.RestoreOver(*background);
  // Hidden until UpdateOptionButtons finds an invasion in the ship's system.
  InvasionAlertPanel.Hide();

  // The labels of the compatibility mode show in place of the pictures they
  // lie on, and name the buttons while they show; the rest of the time a
  // screen reader finds the commands by the labels' designed texts and the
  // ship and portrait by their hints.
  ScreenReaderLabels.ForEach([](int n, ui::Label& compatibility) {
    screen_style::ScreenReaderLabel(compatibility);
    compatibility.SetAlignment(ui::Alignment::Center);
    compatibility.SetLayout(ui::Layout::Center);
    if (n <= 8) compatibility.SetCaption(kDesignedCompatibilityCaptions[n]);
  });
  ui::Image* const commandPictures[] = {&TravelButton,  &TargetInfoButton, &TradeButton,  &MissionsButton,
                                        &SensorsButton, &GalaxyMapButton,  &OptionsButton};
  for (int n = 2; n <= 8; ++n) {
    // Label 2 pairs with entry 0, Travel, and label 8 with entry 6, Options.
    ui::Image& picture = *commandPictures[n - 2];
    ui::StandIn(ScreenReaderLabels[n], picture);
    picture.SetAccessibleText(kDesignedCompatibilityCaptions[n]);
  }
  ui::StandIn(ScreenReaderLabels[9], ShipPicture);
  ui::StandIn(ScreenReaderLabels[11], PortraitPicture);
  // These copy the hints set earlier in the constructor, so the hints must be set first or the
  // names would be empty.
  ShipPicture.SetAccessibleText(ShipPicture.Hint());
  PortraitPicture.SetAccessibleText(PortraitPicture.Hint());
  // The two bars are no buttons: their labels cover them and read as text.
  ScreenReaderLabels[10].SetStandsIn(true);
  ScreenReaderLabels[12].SetStandsIn(true);

  // The options panel.
  OptionsBackground.LoadPicture("NavigationScreen_OptionsBack.jpg");
  OptionsLeftSide.LoadPicture("NavigationScreen_OptionsSide.jpg");
  OptionsRightSide.LoadPicture("NavigationScreen_OptionsSide.jpg");
  OptionsTopic.SetFont(ui::Font{"Arial", 11, 0, true, false, false, ui::Rgb(255, 196, 64)});
  OptionsTopic.SetAlignment(ui::Alignment::Center);
  ui::SetHeading(OptionsPanel, OptionsTopic);
  struct Option {
    ui::Image& image;
    ui::Label& caption;
    const char* number;
  };
  const Option options[] = {{SaveButton, SaveLabel, "03"},
                            {LoadButton, LoadLabel, "05"},
                            {SettingsButton, SettingsLabel, "06"},
                            {ExitButton, ExitLabel, "07"},
                            {ReturnButton, ReturnLabel, "08"}};
  for (const Option& o : options) {
    o.caption.SetFont(OptionFont());
    o.caption.SetAlignment(ui::Alignment::Center);
    o.caption.SetLayout(ui::Layout::Center);
    // The number forms both file names: Save uses OptionsMenu_03.jpg and, when lit,
    // OptionsMenuON_03.jpg. The numbers skip 04, so they are not positions in the list.
    optionButtons_.Add(o.image, std::string("OptionsMenu_") + o.number + ".jpg",
                       std::string("OptionsMenuON_") + o.number + ".jpg", &o.caption);
  }
  for (ui::ControlEvents* background :
       std::initializer_list<ui::ControlEvents*>{&OptionsBackground, &OptionsLeftSide, &OptionsRightSide})
    optionButtons_.RestoreOver(*background);
  OptionsPanel.Hide();

  BindCommands();
  BindDeveloperControls();

  // Nothing happens once the screen is gone (at the end of the program, or
  // after a test's screen).
  ScreenCalls& calls = Screens();
  // The lambdas look up the global navigationScreen at each call instead of capturing `this`. A
  // pointer captured here would dangle after the screen is destroyed, while the global can be null
  // or name a newer screen.
  calls.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
    if (navigationScreen) navigationScreen->UpdateTravelScreen(redraw, system);
  };
  calls.UpdateMoneyAndShields = [] {
    if (navigationScreen) navigationScreen->UpdateMoneyAndShields();
  };
  // Unlike the calls that only act, this one has to give an answer: with no screen it is false,
  // the same as for a hidden one.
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
  for (int slot = 1; slot <= LocationPictures.Count(); ++slot) {
    LocationPictures[slot].Hide();
    LocationNames[slot].Hide();
  }
  // The check protects the table lookup below. A number that is no system leaves the map empty.
  if (!IsSystem(system)) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TDataRow& location = Locations[system][slot];
    // Zero and negative values both mean that the location is not on the map, so its slot stays
    // hidden.
    if (location[TLocationRecord::Visible] <= 0) continue;
    // The tables hold positions in design units; ScaleUI turns them into screen positions, and the
    // fixed offsets below go through it as well so that the spacing grows with the map.
    const int x = ScaleUI(location[TLocationRecord::MapX]);
    const int y = ScaleUI(location[TLocationRecord::MapY]);
    ui::Image& picture = LocationPictures[slot];
    picture.LoadPicture(GetLocationPictureName(location[TLocationRecord::Picture]) + ".jpg");
    picture.SetBounds(x, y, picture.Width(), picture.Height());
    picture.Show();
    ui::Label& name = LocationNames[slot];
    name.SetCaption(LocationTexts[system][slot][1]);
    ui::Label& price = LocationPrices[slot];
    // The name stands under its picture; a place near the foot of the map has
    // it above, so that it never lies over the command panel below the map.
    const int below = y + ScaleUI(38);
    // The whole height of the label has to fit, not just its top. At a scale of 1, a picture at y
    // = 100 puts the name at 138 and the price at 152, if that name ends above the command panel.
    if (below + name.Height() <= CommandBackground.Top()) {
      name.SetLayout(ui::Layout::Top);
      name.SetBounds(x - ScaleUI(17), below, name.Width(), name.Height());
      price.SetBounds(name.Left(), name.Top() + ScaleUI(14), price.Width(), price.Height());
    } else {
      // The text sits at the bottom of its label, so even a short name stays close to the picture
      // beneath it. The price then goes above the name instead of below it, away from the picture.
      name.SetLayout(ui::Layout::Bottom);
      name.SetBounds(x - ScaleUI(17), y - name.Height(), name.Width(), name.Height());
      price.SetBounds(name.Left(), name.Top() - ScaleUI(14), price.Width(), price.Height());
    }
    name.Show();
  }
}

void NavigationScreen::UpdateTravelScreen(std::int32_t redraw, std::int32_t system) {
  // Set before the refreshes, so that whichever of them reads ViewedSystem already sees the new
  // system.
  ViewedSystem = system;
  // Only a redraw of exactly 1 loads the location pictures again. With another value the map stays
  // as it is and just the cursors, bars, texts and object icons are refreshed.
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

// Draws the space objects of the system the ship is in, taken from PlayerShip and not from the
// system handed to UpdateTravelScreen. Each slot is decided anew, so an object that is no longer
// active loses its icon and name at the next call.
void NavigationScreen::UpdateSpaceObjectIcons() {
  const int system = PlayerShip[TShipRecord::System];
  for (int slot = 1; slot <= kSpaceObjectCount; ++slot) {
    ui::Image& icon = SpaceObjectIcons[slot];
    ui::Label& name = *SpaceObjectNames[static_cast<std::size_t>(slot)];
    // IsSystem must come first: the || then skips the table lookup for a number that is no system.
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
    // Measured from the icon's new bounds, so the icon has to be moved before its name.
    name.SetBounds(icon.Left() - ScaleUI(15), icon.Top() + ScaleUI(34), name.Width(), name.Height());
    name.Show();
    icon.Show();
  }
}

// Shows or hides all the labels together and fills 9 to 12 from the present state of the game. The
// command labels keep the captions given in the constructor. Since the texts are not updated by
// themselves, this has to run again after the ship, the name, the shields or the experience
// change.
void NavigationScreen::UpdateTravelScreenReaderLabels() {
  const bool on = BlindCompatibilityMode == 1;
  ScreenReaderLabels.ForEach([on](int, ui::Label& label) { label.SetVisible(on); });
  if (!on) {
    // Out of the mode the ship, the name, the shields and the experience are
    // read by their pictures' own names, as before the mode was first on.
    for (int n : {9, 10, 11, 12}) ScreenReaderLabels[n].SetCaption("");
    return;
  }
  ScreenReaderLabels[9].SetCaption(ScreenReaderShipText());
  ScreenReaderLabels[11].SetCaption(ScreenReaderNameText());
  ScreenReaderLabels[10].SetCaption(ScreenReaderShieldsText());
  ScreenReaderLabels[12].SetCaption(ScreenReaderExperienceText());
}

// Also refreshes the experience bar, the ship's picture and the portrait. Each bar is a set of
// pictures: the value is first turned into a step, with the ship type or the experience level as
// its measure, and the step then picks the file.
void NavigationScreen::UpdateMoneyAndShields() {
  CreditsValue.SetCaption(CreditsText(Player[TPlayerRecord::Credits]));
  const int type = PlayerShip[TShipRecord::ShipType];
  ShieldBar.LoadPicture(ShieldBarPicture(ShieldBarStep(PlayerShip[TShipRecord::Shields], type)));
  ExperienceBar.LoadPicture(ExperienceBarPicture(
      ExperienceBarStep(Player[TPlayerRecord::ExperiencePoints], Player[TPlayerRecord::ExperienceLevel])));
  ShipPicture.LoadPicture(GetShipPictureBase(type, PlayerShip[TShipRecord::Faction]) + "_topwire.jpg");
  const std::string portrait = GetPortraitFile();  // none for a character not yet born
  if (portrait.empty())
    PortraitPicture.ClearPicture();
  else
    PortraitPicture.LoadPicture(portrait);
}

void NavigationScreen::PlaceSelectionCursor() { Place(SelectionCursor, SelectionCursorPlace()); }
void NavigationScreen::PlaceCurrentLocationCursor() { Place(ShipCursor, CurrentLocationCursorPlace()); }
void NavigationScreen::PlaceMissionCursor() { Place(MissionCursor, MissionCursorPlace()); }

// The only control it changes is the invasion alert, which shows while the ship's own system has
// an active invasion. For a ship in no valid system the && stops before the table lookup and the
// alert is hidden.
void NavigationScreen::UpdateOptionButtons() {
  const int system = PlayerShip[TShipRecord::System];
  InvasionAlertPanel.SetVisible(IsSystem(system) && StarSystems[system][TStarSystemRecord::InvasionActive] > 0);
}

void NavigationScreen::UpdateNewsAndLog() {
  // A headline may hold a name the player typed: its "&" shows as typed.
  NewsLabel.ForEach([](int slot, ui::Label& line) { line.SetCaption(AsCaptionText(NewsLineText(slot))); });
  LogLabel.SetCaption(ShipsLogText());
}

// Writes the target window's texts even while that window is hidden, so they are up to date
// whenever it opens. It does not show the window.
void NavigationScreen::ShowTargetDescription() {
  const TargetDescription target = DescribeSelectedTarget();
  if (!targetWindow) return;  // the window is created with every screen at start
  targetWindow->NameLabel.SetCaption(target.name);
  targetWindow->TargetPicture.LoadPicture(target.picture);
  targetWindow->DescriptionLabel.SetCaption(target.description);
  targetWindow->FactionLabel.SetCaption(target.faction);
  targetWindow->ClassLabel.SetCaption(target.shipClass);
  // The galaxy map's system window gets the same texts while it is shown
  // without the target window.
  if (galaxySystemWindow && galaxySystemWindow->Visible() && !targetWindow->Visible())
    galaxySystemWindow->ShowDescription(target.name, target.picture, target.description, target.faction,
                                        target.shipClass);
}

// Fills the notice in any case but opens it only while this screen is visible, so a news item
// never puts a modal dialog over another screen from here. ShowModal comes last because it returns
// only when the notice is closed.
void NavigationScreen::ShowNewsItem(int row) {
  const NewsDialogText news = NewsItemDialog(row);
  eventNotice->Picture.LoadPicture("news.jpg");
  eventNotice->Subheading.SetCaption(AsCaptionText(news.headline));
  eventNotice->LabelText.SetCaption(AsCaptionText(news.article));
  eventNotice->Topic.SetCaption(news.topic);
  if (Visible()) eventNotice->ShowModal();
}

// Hides the target window's panel, not the window itself, and the options panel with it.
void NavigationScreen::HideNavigationPanels() {
  HideOptionsPanel();
  if (targetWindow) targetWindow->TargetDescriptionPanel.Hide();
}
