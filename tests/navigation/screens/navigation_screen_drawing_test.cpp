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

// The fixture's kPlaces table supplies both the records to draw and the values expected here, so a
// change to it moves the two together. Its hidden slot must stay out of the table, since the
// closing loop expects that slot to show neither picture nor name.
TEST_F(NavigationScreenTest, TheMapDrawsEveryVisibleLocationByItsPictureAndPlace) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(ViewedSystem, kSystem);
  // Indexed directly by slot number. Slots count from 1, so the empty entry at 0 only keeps the
  // indices aligned: slot 2 reads "Sun.jpg".
  const char* pictures[] = {"", "Earth.jpg", "Sun.jpg", "asteroids.jpg", "wormhole.jpg"};
  for (const MapPlace& p : kPlaces) {
    const ui::Image& picture = navigationScreen->LocationPictures[p.slot];
    EXPECT_TRUE(picture.Visible()) << p.slot;
    EXPECT_EQ(picture.PictureName(), pictures[p.slot]);
    EXPECT_FALSE(picture.PictureMissing()) << picture.PictureName();
    EXPECT_EQ(picture.Left(), p.x);
    EXPECT_EQ(picture.Top(), p.y);
    EXPECT_EQ(navigationScreen->LocationNames[p.slot].Text(), p.name);
    EXPECT_TRUE(navigationScreen->LocationNames[p.slot].Visible());
    EXPECT_FALSE(navigationScreen->LocationPrices[p.slot].Visible()) << "the trade window fills and shows the prices";
  }
  // A location at (300, 200) has its name at (283, 238) and its price at (283, 252).
  EXPECT_EQ(navigationScreen->LocationNames[1].Left(), 283);
  // The offsets from the picture's corner are 17 to the left and 38 down for the name, since 300 -
  // 17 = 283 and 200 + 38 = 238. The price has the same left edge and stands 14 lower.
  EXPECT_EQ(navigationScreen->LocationNames[1].Top(), 238);
  EXPECT_EQ(navigationScreen->LocationPrices[1].Left(), 283);
  EXPECT_EQ(navigationScreen->LocationPrices[1].Top(), 252);
  // Slots with no visible location have to be hidden by the redraw itself, otherwise a location
  // from a system drawn earlier could stay on the map.
  for (int slot : {5, kHiddenSlot, 7, 10, 11, 15}) {
    EXPECT_FALSE(navigationScreen->LocationPictures[slot].Visible()) << slot;
    EXPECT_FALSE(navigationScreen->LocationNames[slot].Visible()) << slot;
  }
}

// A place at the foot of the map (a picture at 439, as some systems have)
// has its name and price above the picture, clear of the command panel.
TEST_F(NavigationScreenTest, ANameAtTheFootOfTheMapStandsAboveItsPicture) {
  // Only MapY changes, so the left edge stays at 283. Under the usual rule the name would start at
  // 439 + 38 = 477, which is why the placement has to flip to the other side of the picture.
  Locations[kSystem][1][TLocationRecord::MapY] = 439;
  navigationScreen->UpdateTravelScreen(1, kSystem);
  const ui::Label& name = navigationScreen->LocationNames[1];
  const ui::Label& price = navigationScreen->LocationPrices[1];
  EXPECT_TRUE(name.Visible());
  EXPECT_EQ(name.Left(), 283);
  EXPECT_EQ(name.Top() + name.Height(), 439) << "the name ends where the picture begins";
  // The bottom edge is compared, not the top, because a label could start above the command panel
  // and still run into it.
  EXPECT_LE(name.Top() + name.Height(), navigationScreen->CommandBackground.Top());
  EXPECT_LT(price.Top(), name.Top());
  // Higher up the name stays under the picture.
  Locations[kSystem][1][TLocationRecord::MapY] = 200;
  // The first argument must be 1 here: a refresh with 0 leaves the map as it was drawn, and the
  // labels would keep their places from the foot of the map.
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(name.Top(), 238);
  EXPECT_EQ(price.Top(), 252);
}

// The map's pictures stand on the backdrop: through the corner of the sun's
// square the space behind shows, and the sun itself in its middle.
TEST_F(NavigationScreenTest, TheBackdropShowsThroughTheCornersOfAMapPicture) {
  // The backdrop has to be loaded before the grab, because the expected corner colour is read from
  // this very picture.
  navigationScreen->MapBackground.LoadPicture("TravelScreen_Interface1.jpg");  // as the launch loads it
  navigationScreen->UpdateTravelScreen(1, kSystem);
  navigationScreen->Show();
  const ui::Image& sun = navigationScreen->LocationPictures[2];
  const QImage shot = navigationScreen->grab().toImage();
  const QImage& backdrop = navigationScreen->MapBackground.Picture();
  // One pixel in from the left edge and one up from the last row, in screen coordinates. The same
  // pixel within the sun's own picture is (1, Height - 2), which the next check reads.
  const QPoint corner(sun.Left() + 1, sun.Top() + sun.Height() - 2);
  // If backdrop and picture had the same colour at this point, the comparison below would pass
  // whether or not the corner is transparent, so equal colours stop the test here.
  ASSERT_NE(backdrop.pixelColor(corner), sun.Picture().pixelColor(1, sun.Height() - 2)) << "a corner that can tell";
  // The same point is used in the screen shot and in the backdrop picture, so this relies on the
  // backdrop being drawn unscaled from the screen's top left corner.
  EXPECT_EQ(shot.pixelColor(corner), backdrop.pixelColor(corner));
  const QPoint middle(sun.Left() + sun.Width() / 2, sun.Top() + sun.Height() / 2);
  // The middle guards against the opposite mistake: a sun that was left out or made wholly
  // transparent would satisfy the corner check as well.
  EXPECT_GT(shot.pixelColor(middle).red(), 200);
}

// Rings round the current, the selected and the mission's location pass above
// the location's name.
TEST_F(NavigationScreenTest, TheCursorRingsLeaveTheLocationsNameFree) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  navigationScreen->Show();
  const ui::Label& name = navigationScreen->LocationNames[1];  // the ship is here, and it is selected
  // Without a visible ring the pixel scan would find nothing and pass for the wrong reason, so
  // this must hold before the grab.
  ASSERT_TRUE(navigationScreen->ShipCursor.Visible());
  // Only the label's rectangle is grabbed, so the x and y in the failure messages count from the
  // label's corner and not from the screen's.
  const QImage shot = navigationScreen->grab(QRect(name.Left(), name.Top(), name.Width(), name.Height())).toImage();
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      // The colour limits are loose so that softened ring edges still count. Pure yellow (255,
      // 255, 0) matches the first check and pure green (0, 255, 0) the second, while white text
      // fails both because its blue is high.
      const QColor c = shot.pixelColor(x, y);
      ASSERT_FALSE(c.red() > 150 && c.green() > 150 && c.blue() < 90) << "yellow ring at " << x << "," << y;
      ASSERT_FALSE(c.green() > 150 && c.red() < 90 && c.blue() < 90) << "green ring at " << x << "," << y;
    }
}

// A headline too long for its line ends at a whole word; the line keeps the
// whole text for the screen reader.
TEST_F(NavigationScreenTest, ALongNewsLineIsNeverCutInsideAWord) {
  // The date number 700 comes out as "2451.340" in front of the headline. Entry 3 is free in the
  // fixture's news, so entries 1 and 2 keep their short lines for the comparison at the end.
  AddNews(3, 700, "Invasion repelled by the combined fleets of the Federation and the Outer Rim Alliance");
  // News lines belong to the part of the refresh that runs with a first argument of 0, so no map
  // redraw is needed.
  navigationScreen->UpdateTravelScreen(0, kSystem);
  const ui::Label& line = navigationScreen->NewsLabel[3];
  const std::string whole = line.Text();
  EXPECT_EQ(whole, "2451.340 - Invasion repelled by the combined fleets of the Federation and the Outer Rim Alliance");
  const QString painted = QString::fromStdString(line.PaintedText());
  // U+2026 is the single ellipsis character. It must be there before one character is chopped off
  // below, otherwise the last letter of a real word would be removed.
  ASSERT_TRUE(painted.endsWith(QChar(0x2026))) << painted.toStdString();
  const std::string head = painted.chopped(1).toStdString();
  // What remains without the ellipsis must be an exact beginning of the full text. Sizes are in
  // UTF-8 bytes, which match characters here because the headline is plain ASCII.
  ASSERT_EQ(whole.compare(0, head.size(), head), 0) << head;
  // The first character left out must be a space. A cut after "combined" passes, while a cut after
  // "comb" would find "i" here and fail.
  EXPECT_EQ(whole[head.size()], ' ') << "cut at " << head;
  // The width is measured in the label's own font and includes the ellipsis, so a cut that makes
  // room for the words alone is not enough.
  EXPECT_LE(QFontMetrics(ui::ToQFont(line.GetFont())).horizontalAdvance(painted), line.Width());
  // A short line is shown whole.
  EXPECT_EQ(navigationScreen->NewsLabel[1].PaintedText(), navigationScreen->NewsLabel[1].Text());
}

// A headline holding a name the player typed, such as a company's, shows
// its "&" as typed.
TEST_F(NavigationScreenTest, ANewsLineShowsAnAmpersandAsTyped) {
  // This replaces the fixture's second news item. In Qt label text a single "&" can mark a
  // shortcut key and vanish from view, so names that contain one need care on their way to the
  // screen.
  AddNews(2, 700, "Smith & Daughters bankrupt!");
  navigationScreen->UpdateTravelScreen(0, kSystem);
  EXPECT_EQ(navigationScreen->NewsLabel[2].Text(), "2451.340 - Smith & Daughters bankrupt!");
}

// The visible flag is read when the map is drawn, not on each refresh. Code that reveals a
// location must therefore ask for a redraw with a first argument of 1 before the player can see
// it.
TEST_F(NavigationScreenTest, AHiddenLocationShowsOnlyAfterTheNextFullRedraw) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  Locations[kSystem][kHiddenSlot][TLocationRecord::Visible] = 1;
  navigationScreen->UpdateTravelScreen(0, kSystem);
  EXPECT_FALSE(navigationScreen->LocationPictures[kHiddenSlot].Visible());
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_TRUE(navigationScreen->LocationPictures[kHiddenSlot].Visible());
  EXPECT_EQ(navigationScreen->LocationPictures[kHiddenSlot].PictureName(), "PirateBase.jpg");
}

// The two arguments act separately: the second sets ViewedSystem on either kind of refresh, while
// the first decides whether the map is drawn again. Between the two calls the screen shows the old
// system's map beside panels for the new one.
TEST_F(NavigationScreenTest, AnotherSystemWithoutRedrawKeepsTheOldMapButMovesTheView) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  navigationScreen->UpdateTravelScreen(0, kOtherSystem);
  EXPECT_EQ(ViewedSystem, kOtherSystem);
  EXPECT_EQ(navigationScreen->LocationNames[1].Text(), "Aurora Prime");
  EXPECT_TRUE(navigationScreen->LocationPictures[3].Visible());
  // The panels follow the new view: the target window describes its slot 1.
  EXPECT_EQ(targetWindow->NameLabel.Text(), "Forge");

  // The full redraw has to clear as well as fill. Slot 3 has no visible location in the other
  // system, so its picture from the first system must go.
  navigationScreen->UpdateTravelScreen(1, kOtherSystem);
  EXPECT_EQ(navigationScreen->LocationNames[1].Text(), "Forge");
  EXPECT_EQ(navigationScreen->LocationPictures[1].PictureName(), "Jupiter.jpg");
  EXPECT_FALSE(navigationScreen->LocationPictures[3].Visible());
  // Space objects are always those of the ship's own system.
  EXPECT_TRUE(navigationScreen->SpaceObjectIcons[2].Visible());
}

// Space objects have their own slots, apart from those of the locations, and an unused slot hides
// both its icon and its name. The name is placed from the icon: 220 - 15 = 205 across and 150 + 34
// = 184 down.
TEST_F(NavigationScreenTest, SpaceObjectsShowTheirIconAndNameBelowIt) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  for (int slot : {1, 3}) {
    EXPECT_FALSE(navigationScreen->SpaceObjectIcons[slot].Visible()) << slot;
    EXPECT_FALSE(navigationScreen->SpaceObjectNames[static_cast<std::size_t>(slot)]->Visible()) << slot;
  }
  EXPECT_TRUE(navigationScreen->SpaceObjectIcons[2].Visible());
  EXPECT_EQ(navigationScreen->SpaceObjectIcons[2].PictureName(), "treasure.jpg");
  EXPECT_EQ(navigationScreen->SpaceObjectIcons[2].Left(), 220);
  EXPECT_EQ(navigationScreen->SpaceObjectIcons[2].Top(), 150);
  EXPECT_EQ(navigationScreen->SpaceObjectName2.Text(), "Treasure");
  EXPECT_EQ(navigationScreen->SpaceObjectName2.Left(), 205);
  EXPECT_EQ(navigationScreen->SpaceObjectName2.Top(), 184);
  EXPECT_EQ(navigationScreen->SpaceObjectIcons[4].PictureName(), "ghostship.jpg");
  EXPECT_EQ(navigationScreen->SpaceObjectName4.Text(), "Your fleet");

  // The space-object routines redraw the icons through their screen call.
  SpaceObjects[kSystem][2][TSpaceObjectRecord::Active] = 0;
  // No full refresh follows the change to the record, so this call alone has to hide the icon
  // together with its name.
  Screens().UpdateSpaceObjectIcons();
  EXPECT_FALSE(navigationScreen->SpaceObjectIcons[2].Visible());
  EXPECT_FALSE(navigationScreen->SpaceObjectName2.Visible());
}

// Values in the player and ship records are turned into text and into numbered picture files.
// Checking that no picture is missing matters because a wrongly built file name would otherwise
// show only as a blank space.
TEST_F(NavigationScreenTest, MoneyBarsWireframeAndPortrait) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(navigationScreen->CreditsLabel.Text(), "Credits:");
  EXPECT_EQ(navigationScreen->CreditsValue.Text(), "$ 48,250");
  EXPECT_EQ(navigationScreen->ShieldBar.PictureName(), "Travelscreen_ShieldBar_1.jpg") << "1 point shows a sliver";
  EXPECT_EQ(navigationScreen->ExperienceBar.PictureName(), "TravelScreen_ExpBar_9.jpg");
  EXPECT_EQ(navigationScreen->ShipPicture.PictureName(), GetShipPictureBase(kShipType) + "_topwire.jpg");
  EXPECT_EQ(navigationScreen->PortraitPicture.PictureName(), GetPortraitFile());
  for (const ui::Image* picture : {&navigationScreen->ShieldBar, &navigationScreen->ExperienceBar,
                                   &navigationScreen->ShipPicture, &navigationScreen->PortraitPicture})
    EXPECT_FALSE(picture->PictureMissing()) << picture->PictureName();

  Player[TPlayerRecord::Credits] = 0;
  // Twice the ship's base shields reaches picture 25, against picture 1 for a single point. Taking
  // the amount from GetShipBaseShields keeps the check valid if the ship's figures change.
  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(kShipType) * 2;
  // The money and shield displays have a call of their own, so code that changes them need not run
  // the whole refresh.
  Screens().UpdateMoneyAndShields();
  EXPECT_EQ(navigationScreen->CreditsValue.Text(), "$ 0");
  EXPECT_EQ(navigationScreen->ShieldBar.PictureName(), "Travelscreen_ShieldBar_25.jpg");
}

// Each cursor is placed from the top left corner of its target with slightly different offsets, so
// the expected values are written as the place minus the offset. At location 3, at (520, 330), the
// selection cursor stands at (507, 316).
TEST_F(NavigationScreenTest, TheThreeCursors) {
  SelectedLocation = 3;
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetSystem] = kSystem;
  CurrentMission[TMissionRecord::TargetLocation] = 4;
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_TRUE(navigationScreen->SelectionCursor.Visible());
  EXPECT_EQ(navigationScreen->SelectionCursor.Left(), 520 - 13);
  EXPECT_EQ(navigationScreen->SelectionCursor.Top(), 330 - 14);
  EXPECT_TRUE(navigationScreen->ShipCursor.Visible());
  EXPECT_EQ(navigationScreen->ShipCursor.Left(), 300 - 13);
  EXPECT_EQ(navigationScreen->ShipCursor.Top(), 200 - 13);
  EXPECT_TRUE(navigationScreen->MissionCursor.Visible());
  EXPECT_EQ(navigationScreen->MissionCursor.Left(), 60 - 13);
  EXPECT_EQ(navigationScreen->MissionCursor.Top(), 380 - 15);

  // At the mission's target the mission cursor goes; the ship at a space
  // object carries the current-location cursor there.
  PlayerShip[TShipRecord::Location] = 4;
  // Negative numbers stand for space objects: -2 is object 2 at (220, 150). The offsets differ
  // from those for a location, with the selection cursor 14 to the left and 13 up where a location
  // has 13 and 14.
  SelectedLocation = -2;
  navigationScreen->UpdateTravelScreen(0, kSystem);
  EXPECT_FALSE(navigationScreen->MissionCursor.Visible());
  EXPECT_EQ(navigationScreen->SelectionCursor.Left(), 220 - 14);
  EXPECT_EQ(navigationScreen->SelectionCursor.Top(), 150 - 13);
  // Moving the ship from location 4 to object 2 must look the place up in the space-object
  // records. It shares the sign rule with the selection, but the ship's cursor uses offsets 13 and
  // 14.
  PlayerShip[TShipRecord::Location] = -2;
  navigationScreen->UpdateTravelScreen(0, kSystem);
  EXPECT_EQ(navigationScreen->ShipCursor.Left(), 220 - 13);
  EXPECT_EQ(navigationScreen->ShipCursor.Top(), 150 - 14);
}

// The refresh runs its panels in a fixed order: the selection cursor is
// placed before the target description picks slot 1, the trade panel sees
// that choice, and the space-object icons come after the trade panel.
TEST_F(NavigationScreenTest, TheRefreshRunsItsPanelsInOrder) {
  // Static storage lets the lambda below write here without a capture. The starting values of
  // selected and compatibilityShown would fail the checks at the end, so a hook that is not called
  // cannot pass unnoticed.
  static struct {
    int selected = -99;
    bool iconShown = true;
    bool compatibilityShown = true;
  } seen;
  // A static keeps its values if the test is run again in the same process, so they are set back
  // to the defaults first.
  seen = {};
  navigationScreen->UpdateTravelScreen(1, kSystem);  // icons and labels as a first refresh leaves them
  // The records now disagree with what is on screen: the icon is still visible from the first
  // refresh though its object is inactive. Whatever the hook sees therefore tells whether the
  // icons have been redrawn yet.
  SpaceObjects[kSystem][2][TSpaceObjectRecord::Active] = 0;
  BlindCompatibilityMode = 1;
  SelectedLocation = 0;
  // The trade panel's call is replaced by a probe that runs in the middle of the refresh, the one
  // moment when the order of the steps can be observed.
  Screens().UpdateTradePanel = [] {
    seen.selected = SelectedLocation;
    seen.iconShown = navigationScreen->SpaceObjectIcons[2].Visible();
    seen.compatibilityShown = navigationScreen->ScreenReaderLabels[1].Visible();
  };
  navigationScreen->UpdateTravelScreen(0, kSystem);
  // The description step changes the selection from 0 to 1 only after the cursor step has run, so
  // the cursor stays hidden for this refresh even though a location is selected at its end.
  EXPECT_FALSE(navigationScreen->SelectionCursor.Visible()) << "placed while nothing was selected";
  EXPECT_EQ(SelectedLocation, 1);
  EXPECT_EQ(seen.selected, 1);
  EXPECT_TRUE(seen.iconShown) << "icons are redrawn after the trade panel";
  EXPECT_FALSE(navigationScreen->SpaceObjectIcons[2].Visible());
  EXPECT_FALSE(seen.compatibilityShown) << "screen-reader labels come last";
  EXPECT_TRUE(navigationScreen->ScreenReaderLabels[1].Visible());
}

// The window takes its text from a location record for a positive selection and from a space
// object for a negative one. Its picture is the map's file name with an "r" before the extension,
// so asteroids.jpg becomes asteroidsr.jpg.
TEST_F(NavigationScreenTest, TheTargetWindowDescribesTheSelection) {
  SelectedLocation = 3;
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(targetWindow->NameLabel.Text(), "Cinder Belt");
  EXPECT_EQ(targetWindow->FactionLabel.Text(), "Faction: Federation");
  EXPECT_EQ(targetWindow->ClassLabel.Text(), "Class: Mining");
  EXPECT_EQ(targetWindow->DescriptionLabel.Text(), "About Cinder Belt.");
  EXPECT_EQ(targetWindow->TargetPicture.PictureName(), "asteroidsr.jpg");
  EXPECT_EQ(targetWindow->Caption(), "Kestrovan 5 - Target screen");
  SelectedLocation = -4;
  navigationScreen->UpdateTravelScreen(0, kSystem);
  // Object 4 is called "Your fleet" on the map, yet the window describes it as unknown, so the two
  // texts must not be taken from one another.
  EXPECT_EQ(targetWindow->NameLabel.Text(), "?");
  EXPECT_EQ(targetWindow->DescriptionLabel.Text(), "This is an unknown object.");
  EXPECT_EQ(targetWindow->TargetPicture.PictureName(), "ghostshipr.jpg");
}

TEST_F(NavigationScreenTest, TheInvasionAlertShowsWhileTheShipsSystemIsInvaded) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_FALSE(navigationScreen->InvasionAlertPanel.Visible());
  StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 1;
  // The alert is worked out again by this call, so an invasion that begins while the screen is
  // open appears without a full refresh.
  Screens().UpdateOptionButtons();
  EXPECT_TRUE(navigationScreen->InvasionAlertPanel.Visible());
  EXPECT_EQ(navigationScreen->InvasionButton.PictureName(), "InvasionButton_04.jpg");
  StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 0;
  // The invasion flag is cleared first, and an ordinary refresh is then enough to take the panel
  // away, even one that views another system.
  navigationScreen->UpdateTravelScreen(0, kOtherSystem);
  EXPECT_FALSE(navigationScreen->InvasionAlertPanel.Visible());
}

TEST_F(NavigationScreenTest, NewsLinesAndTheShipsLog) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_EQ(navigationScreen->NewsLabel[1].Text(), "2452.5 - Famine on Aurora Prime");
  EXPECT_EQ(navigationScreen->NewsLabel[2].Text(), "2452.0 - Pirates raid the Cinder Belt");
  // Unused lines hold one space and not an empty string, so code that looks for a free line must
  // not test for empty text.
  for (int line = 3; line <= 5; ++line) EXPECT_EQ(navigationScreen->NewsLabel[line].Text(), " ");
  // The two escaped bytes are the UTF-8 form of the acute accent. The hex escape ends before the
  // "s" because that letter is not a hex digit; a letter from a to f there would be swallowed by
  // it.
  EXPECT_EQ(navigationScreen->LogLabel.Text(), "Ship\xC2\xB4s log - Star date: 2452.5");
  EXPECT_EQ(navigationScreen->NewsLabel[3].Top(), 43 + 24);
}

TEST_F(NavigationScreenTest, ANewsLineOpensItsArticleOnlyWhileTheScreenIsShown) {
  GoodNames[3] = "Water";
  SystemTexts[kSystem][1] = "Tarsis";
  navigationScreen->UpdateTravelScreen(1, kSystem);
  navigationScreen->Show();
  // The handler must be registered before the item is shown, since a modal window holds the caller
  // until it closes. Its click on the continue button is what lets ShowNewsItem return.
  ExpectModal("EventNotice", [](ui::Form&) {
    EXPECT_EQ(eventNotice->Topic.Text(), "Trade news!");
    EXPECT_EQ(eventNotice->Subheading.Text(), "Famine on Aurora Prime");
    EXPECT_EQ(eventNotice->Picture.PictureName(), "news.jpg");
    EXPECT_FALSE(eventNotice->LabelText.Text().empty());
    ui::testing::Click(eventNotice->ContinueButton);
  });
  navigationScreen->ShowNewsItem(1);
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"EventNotice"});

  // From a screen that hid the navigation screen, the texts are set and nothing shows.
  navigationScreen->Hide();
  NewsItems[2][TNewsRecord::NewsType] = 20;
  // With the screen hidden no handler is registered, and the log must stay at one entry. The
  // labels are checked afterwards because the texts are filled in before the decision to show the
  // window.
  navigationScreen->ShowNewsItem(2);
  EXPECT_EQ(ui::testing::ModalLog().size(), 1u);
  EXPECT_EQ(eventNotice->Topic.Text(), "News!");
  EXPECT_EQ(eventNotice->Subheading.Text(), "Pirates raid the Cinder Belt");
}

// The labels follow the global mode flag at each refresh, including one with a first argument of
// 0, so turning the mode on or off needs no map redraw.
TEST_F(NavigationScreenTest, ScreenReaderLabelsFollowTheCompatibilityMode) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(navigationScreen->ScreenReaderLabels[n].Visible()) << n;

  BlindCompatibilityMode = 1;
  navigationScreen->UpdateTravelScreen(0, kSystem);
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(navigationScreen->ScreenReaderLabels[n].Visible()) << n;
  EXPECT_EQ(navigationScreen->ScreenReaderLabels[2].Text(), "Travel to this location");
  EXPECT_EQ(navigationScreen->ScreenReaderLabels[8].Text(), "Options, save, load");
  // Labels 9 to 12 describe the current ship and player and have to be built again at a refresh,
  // while those for the commands are fixed texts.
  EXPECT_EQ(navigationScreen->ScreenReaderLabels[9].Text(), ScreenReaderShipText());
  EXPECT_EQ(navigationScreen->ScreenReaderLabels[10].Text(), ScreenReaderShieldsText());
  EXPECT_EQ(navigationScreen->ScreenReaderLabels[11].Text(),
            "Your name is: " + GetRankAbbreviation(1, 2) + " Mara Voss (Click for personal status)");
  EXPECT_EQ(navigationScreen->ScreenReaderLabels[12].Text(), "Experience 50% until level up.");
  // A screen reader finds the travel button named by its label.
  EXPECT_EQ(navigationScreen->TravelButton.AccessibleText(), "Travel to this location");

  BlindCompatibilityMode = 0;
  navigationScreen->UpdateTravelScreen(0, kSystem);
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(navigationScreen->ScreenReaderLabels[n].Visible()) << n;
}

// In the compatibility mode the labels show in place of the pictures: what
// a command's plate draws (its own caption) does not show beneath the label,
// and each command, the ship and the portrait read once, by the label.
TEST_F(NavigationScreenTest, CompatibilityLabelsShowInPlaceOfThePictures) {
  BlindCompatibilityMode = 1;
  navigationScreen->UpdateTravelScreen(1, kSystem);
  navigationScreen->Show();
  // The label is null where the text depends on the player's state. Those entries take part in the
  // picture check only, and the ship's spoken text is checked after the loop.
  struct Command {
    ui::Image& picture;
    const char* label;
  };
  const Command commands[] = {{navigationScreen->TravelButton, "Travel to this location"},
                              {navigationScreen->TargetInfoButton, "Target info"},
                              {navigationScreen->TradeButton, "Trade menu"},
                              {navigationScreen->MissionsButton, "Mission menu"},
                              {navigationScreen->SensorsButton, "Ship sensor screen"},
                              {navigationScreen->GalaxyMapButton, "Galaxy map"},
                              {navigationScreen->OptionsButton, "Options, save, load"},
                              {navigationScreen->ShipPicture, nullptr},
                              {navigationScreen->PortraitPicture, nullptr},
                              {navigationScreen->ShieldBar, nullptr}};
  for (const Command& c : commands) {
    SCOPED_TRACE(c.picture.Name());
    // Three pixels are trimmed from each side, so a 100 by 40 picture is compared over 94 by 34
    // and a difference at its very edge does not count.
    const QRect inside = c.picture.geometry().adjusted(3, 3, -3, -3);
    const QImage before = navigationScreen->grab(inside).toImage();
    const std::string shown = c.picture.PictureName();
    // Swapping the picture is how a leak is found: if anything of it showed past the label, two
    // grabs of the same area would differ. The original is put back below so that the next entry
    // starts from an unchanged screen.
    c.picture.LoadPicture("KestrovanMainNavigationScreen_16M.jpg");  // another plate, another caption
    EXPECT_EQ(navigationScreen->grab(inside).toImage(), before) << "the picture shows beneath the label";
    c.picture.LoadPicture(shown);
    if (c.label) {
      EXPECT_EQ(ui::testing::CountAccessible(navigationScreen, c.label), 1);
      // Being read once is not enough. The accessible button must be the picture itself, because
      // that is the control a screen reader user has to press.
      EXPECT_EQ(ui::testing::FindAccessible(navigationScreen, c.label, QAccessible::Button)->object(), &c.picture);
    }
  }
  EXPECT_EQ(ui::testing::CountAccessible(navigationScreen, ScreenReaderShipText()), 1);
  EXPECT_EQ(ui::testing::FindAccessible(navigationScreen, ScreenReaderShipText())->object(),
            &navigationScreen->ShipPicture);
  BlindCompatibilityMode = 0;
  navigationScreen->UpdateTravelScreen(0, kSystem);
}

// The mode on in one game, off in the next: the new character's ship and
// portrait are not named by the old labels.
TEST_F(NavigationScreenTest, AfterTheModeTheShipAndPortraitAreNamedForTheCurrentCharacter) {
  BlindCompatibilityMode = 1;
  navigationScreen->UpdateTravelScreen(1, kSystem);
  navigationScreen->Show();
  const std::string oldShip = ScreenReaderShipText(), oldName = ScreenReaderNameText();
  // Finding the old name now gives the later search its meaning, since a name that was never
  // exposed would be absent anyway.
  ASSERT_NE(ui::testing::FindAccessible(navigationScreen, oldName, QAccessible::Button), nullptr);
  BlindCompatibilityMode = 0;
  PlayerName = "Ilya Brandt";
  // The next ship type gives a different spoken text, which the following assertion confirms. With
  // equal texts the old and the new name could not be told apart.
  PlayerShip[TShipRecord::ShipType] = kShipType + 1;
  ASSERT_NE(ScreenReaderShipText(), oldShip);
  navigationScreen->UpdateTravelScreen(1, kSystem);
  for (const std::string& stale : {oldShip, oldName})
    EXPECT_EQ(ui::testing::FindAccessible(navigationScreen, stale), nullptr);
  // With the mode off, the ship and the portrait fall back to general names instead of going
  // unnamed. The travel button keeps the same name in both modes.
  EXPECT_EQ(ui::testing::FindAccessible(navigationScreen, "Ship status", QAccessible::Button)->object(),
            &navigationScreen->ShipPicture);
  EXPECT_EQ(ui::testing::FindAccessible(navigationScreen, "Personal status", QAccessible::Button)->object(),
            &navigationScreen->PortraitPicture);
  EXPECT_EQ(ui::testing::FindAccessible(navigationScreen, "Travel to this location", QAccessible::Button)->object(),
            &navigationScreen->TravelButton);
}

// Other code reaches the screen through free functions and the Screens() table, so each call here
// is checked by its effect on the real widgets. A call left unconnected would leave its widget
// unchanged.
TEST_F(NavigationScreenTest, TheScreenAnswersItsScreenCalls) {
  navigationScreen->Hide();
  EXPECT_FALSE(NavigationScreenShown());
  navigationScreen->Show();
  EXPECT_TRUE(NavigationScreenShown());
  UpdateTravelScreen(1, kSystem);
  EXPECT_TRUE(navigationScreen->LocationPictures[1].Visible());
  BlindCompatibilityMode = 1;
  Screens().UpdateTravelScreenReaderLabels();
  EXPECT_TRUE(navigationScreen->ScreenReaderLabels[1].Visible());
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::TargetSystem] = kSystem;
  CurrentMission[TMissionRecord::TargetLocation] = 3;
  Screens().PlaceMissionCursor();
  EXPECT_TRUE(navigationScreen->MissionCursor.Visible());
  navigationScreen->OptionsPanel.Show();
  targetWindow->TargetDescriptionPanel.Show();
  // One call has to cover two windows: the options panel belongs to the navigation screen, the
  // description panel to the target window.
  HideNavigationPanels();
  EXPECT_FALSE(navigationScreen->OptionsPanel.Visible());
  EXPECT_FALSE(targetWindow->TargetDescriptionPanel.Visible());
}

// The first, valid draw puts pictures on the map, so the first bad system must actively hide them
// and not merely skip drawing. The numbers fall on both sides of the accepted range, and 0 is
// refused because systems count from 1.
TEST_F(NavigationScreenTest, ABadSystemOrSelectionDrawsNothingAndNeverReadsOutsideTheTables) {
  navigationScreen->UpdateTravelScreen(1, kSystem);
  for (int system : {0, 25, -3, 1000}) {
    SelectedLocation = 12;
    navigationScreen->UpdateTravelScreen(1, system);
    EXPECT_FALSE(navigationScreen->LocationPictures[1].Visible()) << system;
    EXPECT_FALSE(navigationScreen->ShipCursor.Visible()) << system;
  }
  // Here the viewed system is valid and the ship's own is not. Space objects and the invasion
  // alert depend on the ship's system, so both must stay hidden even though the map can be drawn.
  PlayerShip[TShipRecord::System] = 99;
  PlayerShip[TShipRecord::Location] = -9;
  SelectedLocation = -9;
  navigationScreen->UpdateTravelScreen(1, kSystem);
  EXPECT_FALSE(navigationScreen->SelectionCursor.Visible());
  EXPECT_FALSE(navigationScreen->SpaceObjectIcons[2].Visible());
  EXPECT_FALSE(navigationScreen->InvasionAlertPanel.Visible());
}

// The target window stays on top and drags by any point but its Close button.
TEST_F(NavigationScreenTest, TheTargetWindowDragsByItsDescriptionAndClosesByItsButton) {
  targetWindow->Show();
  targetWindow->TargetDescriptionPanel.Show();
  EXPECT_TRUE(targetWindow->Style().stayOnTop);
  const QPoint before = targetWindow->Outer().pos();
  // The press goes to the description panel, a child, and the moves to the window, so a press on a
  // child must start the drag. From (100, 380) to (130, 400) the window has to travel 30 across
  // and 20 down.
  ui::testing::MouseDown(targetWindow->TargetDescriptionPanel, Qt::LeftButton, {100, 380});
  ui::testing::MoveMouse(*targetWindow, {130, 400}, Qt::LeftButton);
  ui::testing::MouseUp(*targetWindow, Qt::LeftButton, {130, 400});
  EXPECT_EQ(targetWindow->Outer().pos(), before + QPoint(30, 20));
  // The close control must keep its click for itself; if it started a drag like the rest of the
  // window, the window could not be closed from here.
  ui::testing::Click(targetWindow->CloseLabel);
  EXPECT_FALSE(targetWindow->Visible());
}

}  // namespace
}  // namespace nav_test
