// The navigation screen drawn from a laid-out system, on real widgets.
#include <string>
#include <vector>

#include <QFontMetrics>

#include "frontend/dialogs.h"
#include "navigation/travel_screen_rules.h"
#include "navigation_screen_fixture.h"
#include "state/ship_types.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace nav_test {
namespace {

using ui::testing::ExpectModal;

TEST_F(NavigationScreen, TheMapDrawsEveryVisibleLocationByItsPictureAndPlace) {
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(ViewedSystem, kSystem);
  const char* pictures[] = {"", "Earth.jpg", "Sun.jpg", "asteroids.jpg", "wormhole.jpg"};
  for (const MapPlace& p : kPlaces) {
    const ui::Image& picture = Form2->Pic_Planet[p.slot];
    EXPECT_TRUE(picture.Visible()) << p.slot;
    EXPECT_EQ(picture.PictureName(), pictures[p.slot]);
    EXPECT_FALSE(picture.PictureMissing()) << picture.PictureName();
    EXPECT_EQ(picture.Left(), p.x);
    EXPECT_EQ(picture.Top(), p.y);
    EXPECT_EQ(Form2->Text_Planet[p.slot].Text(), p.name);
    EXPECT_TRUE(Form2->Text_Planet[p.slot].Visible());
    EXPECT_FALSE(Form2->Price_Planet[p.slot].Visible()) << "the trade window fills and shows the prices";
  }
  // A location at (300, 200) has its name at (283, 238) and its price at (283, 252).
  EXPECT_EQ(Form2->Text_Planet[1].Left(), 283);
  EXPECT_EQ(Form2->Text_Planet[1].Top(), 238);
  EXPECT_EQ(Form2->Price_Planet[1].Left(), 283);
  EXPECT_EQ(Form2->Price_Planet[1].Top(), 252);
  for (int slot : {5, kHiddenSlot, 7, 10, 11, 15}) {
    EXPECT_FALSE(Form2->Pic_Planet[slot].Visible()) << slot;
    EXPECT_FALSE(Form2->Text_Planet[slot].Visible()) << slot;
  }
}

// A place at the foot of the map (a picture at 439, as some systems have)
// has its name and price above the picture, clear of the command panel.
TEST_F(NavigationScreen, ANameAtTheFootOfTheMapStandsAboveItsPicture) {
  Locations[kSystem][1][TLocationRecord::MapY] = 439;
  Form2->UpdateTravelScreen(1, kSystem);
  const ui::Label& name = Form2->Text_Planet[1];
  const ui::Label& price = Form2->Price_Planet[1];
  EXPECT_TRUE(name.Visible());
  EXPECT_EQ(name.Left(), 283);
  EXPECT_EQ(name.Top() + name.Height(), 439) << "the name ends where the picture begins";
  EXPECT_LE(name.Top() + name.Height(), Form2->Interface8.Top());
  EXPECT_LT(price.Top(), name.Top());
  // Higher up the name stays under the picture.
  Locations[kSystem][1][TLocationRecord::MapY] = 200;
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(name.Top(), 238);
  EXPECT_EQ(price.Top(), 252);
}

// The map's pictures stand on the backdrop: through the corner of the sun's
// square the space behind shows, and the sun itself in its middle.
TEST_F(NavigationScreen, TheBackdropShowsThroughTheCornersOfAMapPicture) {
  Form2->Interface1.LoadPicture("TravelScreen_Interface1.jpg");  // as the launch loads it
  Form2->UpdateTravelScreen(1, kSystem);
  Form2->Show();
  const ui::Image& sun = Form2->Pic_Planet[2];
  const QImage shot = Form2->grab().toImage();
  const QImage& backdrop = Form2->Interface1.Picture();
  const QPoint corner(sun.Left() + 1, sun.Top() + sun.Height() - 2);
  ASSERT_NE(backdrop.pixelColor(corner), sun.Picture().pixelColor(1, sun.Height() - 2)) << "a corner that can tell";
  EXPECT_EQ(shot.pixelColor(corner), backdrop.pixelColor(corner));
  const QPoint middle(sun.Left() + sun.Width() / 2, sun.Top() + sun.Height() / 2);
  EXPECT_GT(shot.pixelColor(middle).red(), 200);
}

// Rings round the current, the selected and the mission's location pass above
// the location's name.
TEST_F(NavigationScreen, TheCursorRingsLeaveTheLocationsNameFree) {
  Form2->UpdateTravelScreen(1, kSystem);
  Form2->Show();
  const ui::Label& name = Form2->Text_Planet[1];  // the ship is here, and it is selected
  ASSERT_TRUE(Form2->TopCursor.Visible());
  const QImage shot = Form2->grab(QRect(name.Left(), name.Top(), name.Width(), name.Height())).toImage();
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      ASSERT_FALSE(c.red() > 150 && c.green() > 150 && c.blue() < 90) << "yellow ring at " << x << "," << y;
      ASSERT_FALSE(c.green() > 150 && c.red() < 90 && c.blue() < 90) << "green ring at " << x << "," << y;
    }
}

// A headline too long for its line ends at a whole word; the line keeps the
// whole text for the screen reader.
TEST_F(NavigationScreen, ALongNewsLineIsNeverCutInsideAWord) {
  AddNews(3, 700, "Invasion repelled by the combined fleets of the Federation and the Outer Rim Alliance");
  Form2->UpdateTravelScreen(0, kSystem);
  const ui::Label& line = Form2->NewsLabel[3];
  const std::string whole = line.Text();
  EXPECT_EQ(whole, "2451.340 - Invasion repelled by the combined fleets of the Federation and the Outer Rim Alliance");
  const QString painted = QString::fromStdString(line.PaintedText());
  ASSERT_TRUE(painted.endsWith(QChar(0x2026))) << painted.toStdString();
  const std::string head = painted.chopped(1).toStdString();
  ASSERT_EQ(whole.compare(0, head.size(), head), 0) << head;
  EXPECT_EQ(whole[head.size()], ' ') << "cut at " << head;
  EXPECT_LE(QFontMetrics(ui::ToQFont(line.GetFont())).horizontalAdvance(painted), line.Width());
  // A short line is shown whole.
  EXPECT_EQ(Form2->NewsLabel[1].PaintedText(), Form2->NewsLabel[1].Text());
}

// A headline holding a name the player typed, such as a company's, shows
// its "&" as typed.
TEST_F(NavigationScreen, ANewsLineShowsAnAmpersandAsTyped) {
  AddNews(2, 700, "Smith & Daughters bankrupt!");
  Form2->UpdateTravelScreen(0, kSystem);
  EXPECT_EQ(Form2->NewsLabel[2].Text(), "2451.340 - Smith & Daughters bankrupt!");
}

TEST_F(NavigationScreen, AHiddenLocationShowsOnlyAfterTheNextFullRedraw) {
  Form2->UpdateTravelScreen(1, kSystem);
  Locations[kSystem][kHiddenSlot][TLocationRecord::Visible] = 1;
  Form2->UpdateTravelScreen(0, kSystem);
  EXPECT_FALSE(Form2->Pic_Planet[kHiddenSlot].Visible());
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_TRUE(Form2->Pic_Planet[kHiddenSlot].Visible());
  EXPECT_EQ(Form2->Pic_Planet[kHiddenSlot].PictureName(), "PirateBase.jpg");
}

TEST_F(NavigationScreen, AnotherSystemWithoutRedrawKeepsTheOldMapButMovesTheView) {
  Form2->UpdateTravelScreen(1, kSystem);
  Form2->UpdateTravelScreen(0, kOtherSystem);
  EXPECT_EQ(ViewedSystem, kOtherSystem);
  EXPECT_EQ(Form2->Text_Planet[1].Text(), "Aurora Prime");
  EXPECT_TRUE(Form2->Pic_Planet[3].Visible());
  // The panels follow the new view: the target window describes its slot 1.
  EXPECT_EQ(Form35->Label47.Text(), "Forge");

  Form2->UpdateTravelScreen(1, kOtherSystem);
  EXPECT_EQ(Form2->Text_Planet[1].Text(), "Forge");
  EXPECT_EQ(Form2->Pic_Planet[1].PictureName(), "Jupiter.jpg");
  EXPECT_FALSE(Form2->Pic_Planet[3].Visible());
  // Space objects are always those of the ship's own system.
  EXPECT_TRUE(Form2->Spawn[2].Visible());
}

TEST_F(NavigationScreen, SpaceObjectsShowTheirIconAndNameBelowIt) {
  Form2->UpdateTravelScreen(1, kSystem);
  for (int slot : {1, 3}) {
    EXPECT_FALSE(Form2->Spawn[slot].Visible()) << slot;
    EXPECT_FALSE(Form2->SpawnText[static_cast<std::size_t>(slot)]->Visible()) << slot;
  }
  EXPECT_TRUE(Form2->Spawn[2].Visible());
  EXPECT_EQ(Form2->Spawn[2].PictureName(), "treasure.jpg");
  EXPECT_EQ(Form2->Spawn[2].Left(), 220);
  EXPECT_EQ(Form2->Spawn[2].Top(), 150);
  EXPECT_EQ(Form2->Spawn2Text.Text(), "Treasure");
  EXPECT_EQ(Form2->Spawn2Text.Left(), 205);
  EXPECT_EQ(Form2->Spawn2Text.Top(), 184);
  EXPECT_EQ(Form2->Spawn[4].PictureName(), "ghostship.jpg");
  EXPECT_EQ(Form2->Spawn4Text.Text(), "Your fleet");

  // The space-object routines redraw the icons through their screen call.
  SpaceObjects[kSystem][2][TSpaceObjectRecord::Active] = 0;
  Screens().UpdateSpaceObjectIcons();
  EXPECT_FALSE(Form2->Spawn[2].Visible());
  EXPECT_FALSE(Form2->Spawn2Text.Visible());
}

TEST_F(NavigationScreen, MoneyBarsWireframeAndPortrait) {
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(Form2->Label7.Text(), "Credits:");
  EXPECT_EQ(Form2->Label12.Text(), "$ 48,250");
  EXPECT_EQ(Form2->Interface18.PictureName(), "Travelscreen_ShieldBar_1.jpg") << "1 point shows a sliver";
  EXPECT_EQ(Form2->Interface19.PictureName(), "TravelScreen_ExpBar_9.jpg");
  EXPECT_EQ(Form2->Interface6.PictureName(), GetShipPictureBase(kShipType) + "_topwire.jpg");
  EXPECT_EQ(Form2->Interface3.PictureName(), GetPortraitFile());
  for (const ui::Image* picture : {&Form2->Interface18, &Form2->Interface19, &Form2->Interface6, &Form2->Interface3})
    EXPECT_FALSE(picture->PictureMissing()) << picture->PictureName();

  Player[TPlayerRecord::Credits] = 0;
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(kShipType) * 2;
  Screens().UpdateMoneyAndShields();
  EXPECT_EQ(Form2->Label12.Text(), "$ 0");
  EXPECT_EQ(Form2->Interface18.PictureName(), "Travelscreen_ShieldBar_25.jpg");
}

TEST_F(NavigationScreen, TheThreeCursors) {
  SelectedLocation = 3;
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetSystem] = kSystem;
  CurrentMission[TMissionRecord::TargetLocation] = 4;
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_TRUE(Form2->SideCursor.Visible());
  EXPECT_EQ(Form2->SideCursor.Left(), 520 - 13);
  EXPECT_EQ(Form2->SideCursor.Top(), 330 - 14);
  EXPECT_TRUE(Form2->TopCursor.Visible());
  EXPECT_EQ(Form2->TopCursor.Left(), 300 - 13);
  EXPECT_EQ(Form2->TopCursor.Top(), 200 - 13);
  EXPECT_TRUE(Form2->MissionCursor.Visible());
  EXPECT_EQ(Form2->MissionCursor.Left(), 60 - 13);
  EXPECT_EQ(Form2->MissionCursor.Top(), 380 - 15);

  // At the mission's target the mission cursor goes; the ship at a space
  // object carries the current-location cursor there.
  PlayerShip[TShipRecord::Location] = 4;
  SelectedLocation = -2;
  Form2->UpdateTravelScreen(0, kSystem);
  EXPECT_FALSE(Form2->MissionCursor.Visible());
  EXPECT_EQ(Form2->SideCursor.Left(), 220 - 14);
  EXPECT_EQ(Form2->SideCursor.Top(), 150 - 13);
  PlayerShip[TShipRecord::Location] = -2;
  Form2->UpdateTravelScreen(0, kSystem);
  EXPECT_EQ(Form2->TopCursor.Left(), 220 - 13);
  EXPECT_EQ(Form2->TopCursor.Top(), 150 - 14);
}

// The refresh runs its panels in a fixed order: the selection cursor is
// placed before the target description picks slot 1, the trade panel sees
// that choice, and the space-object icons come after the trade panel.
TEST_F(NavigationScreen, TheRefreshRunsItsPanelsInOrder) {
  static struct {
    int selected = -99;
    bool iconShown = true;
    bool compatibilityShown = true;
  } seen;
  seen = {};
  Form2->UpdateTravelScreen(1, kSystem);  // icons and labels as a first refresh leaves them
  SpaceObjects[kSystem][2][TSpaceObjectRecord::Active] = 0;
  BlindCompatibilityMode = 1;
  SelectedLocation = 0;
  Screens().UpdateTradePanel = [] {
    seen.selected = SelectedLocation;
    seen.iconShown = Form2->Spawn[2].Visible();
    seen.compatibilityShown = Form2->BlindCompatibility_Label[1].Visible();
  };
  Form2->UpdateTravelScreen(0, kSystem);
  EXPECT_FALSE(Form2->SideCursor.Visible()) << "placed while nothing was selected";
  EXPECT_EQ(SelectedLocation, 1);
  EXPECT_EQ(seen.selected, 1);
  EXPECT_TRUE(seen.iconShown) << "icons are redrawn after the trade panel";
  EXPECT_FALSE(Form2->Spawn[2].Visible());
  EXPECT_FALSE(seen.compatibilityShown) << "screen-reader labels come last";
  EXPECT_TRUE(Form2->BlindCompatibility_Label[1].Visible());
}

TEST_F(NavigationScreen, TheTargetWindowDescribesTheSelection) {
  SelectedLocation = 3;
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(Form35->Label47.Text(), "Cinder Belt");
  EXPECT_EQ(Form35->Label46.Text(), "Faction: Federation");
  EXPECT_EQ(Form35->Label48.Text(), "Class: Mining");
  EXPECT_EQ(Form35->Label52.Text(), "About Cinder Belt.");
  EXPECT_EQ(Form35->Image2.PictureName(), "asteroidsr.jpg");
  EXPECT_EQ(Form35->Caption(), "Kestrovan 5 - Target screen");
  SelectedLocation = -4;
  Form2->UpdateTravelScreen(0, kSystem);
  EXPECT_EQ(Form35->Label47.Text(), "?");
  EXPECT_EQ(Form35->Label52.Text(), "This is an unknown object.");
  EXPECT_EQ(Form35->Image2.PictureName(), "ghostshipr.jpg");
}

TEST_F(NavigationScreen, TheInvasionAlertShowsWhileTheShipsSystemIsInvaded) {
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_FALSE(Form2->InvasionAlert_Panel.Visible());
  StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 1;
  Screens().UpdateOptionButtons();
  EXPECT_TRUE(Form2->InvasionAlert_Panel.Visible());
  EXPECT_EQ(Form2->InvasionButton.PictureName(), "InvasionButton_04.jpg");
  StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 0;
  Form2->UpdateTravelScreen(0, kOtherSystem);
  EXPECT_FALSE(Form2->InvasionAlert_Panel.Visible());
}

TEST_F(NavigationScreen, NewsLinesAndTheShipsLog) {
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(Form2->NewsLabel[1].Text(), "2452.5 - Famine on Aurora Prime");
  EXPECT_EQ(Form2->NewsLabel[2].Text(), "2452.0 - Pirates raid the Cinder Belt");
  for (int line = 3; line <= 5; ++line) EXPECT_EQ(Form2->NewsLabel[line].Text(), " ");
  EXPECT_EQ(Form2->Label16.Text(), "Ship\xC2\xB4s log - Star date: 2452.5");
  EXPECT_EQ(Form2->NewsLabel[3].Top(), 43 + 24);
}

TEST_F(NavigationScreen, ANewsLineOpensItsArticleOnlyWhileTheScreenIsShown) {
  GoodNames[3] = "Water";
  SystemTexts[kSystem][1] = "Tarsis";
  Form2->UpdateTravelScreen(1, kSystem);
  Form2->Show();
  ExpectModal("TFMessage8", [](ui::Form&) {
    EXPECT_EQ(FMessage8->Topic.Text(), "Trade news!");
    EXPECT_EQ(FMessage8->Topic2.Text(), "Famine on Aurora Prime");
    EXPECT_EQ(FMessage8->Interface3.PictureName(), "news.jpg");
    EXPECT_FALSE(FMessage8->LabelText.Text().empty());
    ui::testing::Click(FMessage8->Interface7);
  });
  Form2->ShowNewsItem(1);
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"TFMessage8"});

  // From a screen that hid the navigation screen, the texts are set and nothing shows.
  Form2->Hide();
  NewsItems[2][TNewsRecord::NewsType] = 20;
  Form2->ShowNewsItem(2);
  EXPECT_EQ(ui::testing::ModalLog().size(), 1u);
  EXPECT_EQ(FMessage8->Topic.Text(), "News!");
  EXPECT_EQ(FMessage8->Topic2.Text(), "Pirates raid the Cinder Belt");
}

TEST_F(NavigationScreen, ScreenReaderLabelsFollowTheCompatibilityMode) {
  Form2->UpdateTravelScreen(1, kSystem);
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(Form2->BlindCompatibility_Label[n].Visible()) << n;

  BlindCompatibilityMode = 1;
  Form2->UpdateTravelScreen(0, kSystem);
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(Form2->BlindCompatibility_Label[n].Visible()) << n;
  EXPECT_EQ(Form2->BlindCompatibility_Label[2].Text(), "Travel to this location");
  EXPECT_EQ(Form2->BlindCompatibility_Label[8].Text(), "Options, save, load");
  EXPECT_EQ(Form2->BlindCompatibility_Label[9].Text(), ScreenReaderShipText());
  EXPECT_EQ(Form2->BlindCompatibility_Label[10].Text(), ScreenReaderShieldsText());
  EXPECT_EQ(Form2->BlindCompatibility_Label[11].Text(), "Your name is: " + GetRankAbbreviation(1, 2) +
                                                           " Mara Voss (Click for personal status)");
  EXPECT_EQ(Form2->BlindCompatibility_Label[12].Text(), "Experience 50% until level up.");
  // A screen reader finds the travel button named by its label.
  EXPECT_EQ(Form2->Interface12.AccessibleText(), "Travel to this location");

  BlindCompatibilityMode = 0;
  Form2->UpdateTravelScreen(0, kSystem);
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(Form2->BlindCompatibility_Label[n].Visible()) << n;
}

// In the compatibility mode the labels show in place of the pictures: what
// a command's plate draws (its own caption) does not show beneath the label,
// and each command, the ship and the portrait read once, by the label.
TEST_F(NavigationScreen, CompatibilityLabelsShowInPlaceOfThePictures) {
  BlindCompatibilityMode = 1;
  Form2->UpdateTravelScreen(1, kSystem);
  Form2->Show();
  struct Command {
    ui::Image& picture;
    const char* label;
  };
  const Command commands[] = {{Form2->Interface12, "Travel to this location"}, {Form2->Interface13, "Target info"},
                              {Form2->Interface14, "Trade menu"}, {Form2->Interface15, "Mission menu"},
                              {Form2->Interface16, "Ship sensor screen"}, {Form2->Interface10, "Galaxy map"},
                              {Form2->Interface11, "Options, save, load"}, {Form2->Interface6, nullptr},
                              {Form2->Interface3, nullptr}, {Form2->Interface18, nullptr}};
  for (const Command& c : commands) {
    SCOPED_TRACE(c.picture.Name());
    const QRect inside = c.picture.geometry().adjusted(3, 3, -3, -3);
    const QImage before = Form2->grab(inside).toImage();
    const std::string shown = c.picture.PictureName();
    c.picture.LoadPicture("KestrovanMainNavigationScreen_16M.jpg");  // another plate, another caption
    EXPECT_EQ(Form2->grab(inside).toImage(), before) << "the picture shows beneath the label";
    c.picture.LoadPicture(shown);
    if (c.label) {
      EXPECT_EQ(ui::testing::CountAccessible(Form2, c.label), 1);
      EXPECT_EQ(ui::testing::FindAccessible(Form2, c.label, QAccessible::Button)->object(), &c.picture);
    }
  }
  EXPECT_EQ(ui::testing::CountAccessible(Form2, ScreenReaderShipText()), 1);
  EXPECT_EQ(ui::testing::FindAccessible(Form2, ScreenReaderShipText())->object(), &Form2->Interface6);
  BlindCompatibilityMode = 0;
  Form2->UpdateTravelScreen(0, kSystem);
}

// The mode on in one game, off in the next: the new character's ship and
// portrait are not named by the old labels.
TEST_F(NavigationScreen, AfterTheModeTheShipAndPortraitAreNamedForTheCurrentCharacter) {
  BlindCompatibilityMode = 1;
  Form2->UpdateTravelScreen(1, kSystem);
  Form2->Show();
  const std::string oldShip = ScreenReaderShipText(), oldName = ScreenReaderNameText();
  ASSERT_NE(ui::testing::FindAccessible(Form2, oldName, QAccessible::Button), nullptr);
  BlindCompatibilityMode = 0;
  PlayerName = "Ilya Brandt";
  PlayerShip[TShipRecord::ShipType] = kShipType + 1;
  ASSERT_NE(ScreenReaderShipText(), oldShip);
  Form2->UpdateTravelScreen(1, kSystem);
  for (const std::string& stale : {oldShip, oldName}) EXPECT_EQ(ui::testing::FindAccessible(Form2, stale), nullptr);
  EXPECT_EQ(ui::testing::FindAccessible(Form2, "Ship status", QAccessible::Button)->object(), &Form2->Interface6);
  EXPECT_EQ(ui::testing::FindAccessible(Form2, "Personal status", QAccessible::Button)->object(), &Form2->Interface3);
  EXPECT_EQ(ui::testing::FindAccessible(Form2, "Travel to this location", QAccessible::Button)->object(),
            &Form2->Interface12);
}

TEST_F(NavigationScreen, TheScreenAnswersItsScreenCalls) {
  Form2->Hide();
  EXPECT_FALSE(NavigationScreenShown());
  Form2->Show();
  EXPECT_TRUE(NavigationScreenShown());
  UpdateTravelScreen(1, kSystem);
  EXPECT_TRUE(Form2->Pic_Planet[1].Visible());
  BlindCompatibilityMode = 1;
  Screens().UpdateTravelScreenReaderLabels();
  EXPECT_TRUE(Form2->BlindCompatibility_Label[1].Visible());
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetSystem] = kSystem;
  CurrentMission[TMissionRecord::TargetLocation] = 3;
  Screens().PlaceMissionCursor();
  EXPECT_TRUE(Form2->MissionCursor.Visible());
  Form2->OptionsPanel.Show();
  Form35->TargetDescriptionPanel.Show();
  HideNavigationPanels();
  EXPECT_FALSE(Form2->OptionsPanel.Visible());
  EXPECT_FALSE(Form35->TargetDescriptionPanel.Visible());
}

TEST_F(NavigationScreen, ABadSystemOrSelectionDrawsNothingAndNeverReadsOutsideTheTables) {
  Form2->UpdateTravelScreen(1, kSystem);
  for (int system : {0, 25, -3, 1000}) {
    SelectedLocation = 12;
    Form2->UpdateTravelScreen(1, system);
    EXPECT_FALSE(Form2->Pic_Planet[1].Visible()) << system;
    EXPECT_FALSE(Form2->TopCursor.Visible()) << system;
  }
  PlayerShip[TShipRecord::System] = 99;
  PlayerShip[TShipRecord::Location] = -9;
  SelectedLocation = -9;
  Form2->UpdateTravelScreen(1, kSystem);
  EXPECT_FALSE(Form2->SideCursor.Visible());
  EXPECT_FALSE(Form2->Spawn[2].Visible());
  EXPECT_FALSE(Form2->InvasionAlert_Panel.Visible());
}

// The target window stays on top and drags by any point but its Close button.
TEST_F(NavigationScreen, TheTargetWindowDragsByItsDescriptionAndClosesByItsButton) {
  Form35->Show();
  Form35->TargetDescriptionPanel.Show();
  EXPECT_TRUE(Form35->Style().stayOnTop);
  const QPoint before = Form35->Outer().pos();
  ui::testing::MouseDown(Form35->TargetDescriptionPanel, Qt::LeftButton, {100, 380});
  ui::testing::MoveMouse(*Form35, {130, 400}, Qt::LeftButton);
  ui::testing::MouseUp(*Form35, Qt::LeftButton, {130, 400});
  EXPECT_EQ(Form35->Outer().pos(), before + QPoint(30, 20));
  ui::testing::Click(Form35->Label36);
  EXPECT_FALSE(Form35->Visible());
}

}  // namespace
}  // namespace nav_test
