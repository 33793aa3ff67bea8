// The missions screen and the mission window, driven with real widgets.

#include <string>

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "missions/mission_services.h"
#include "missions/screens/mission_window.h"
#include "missions/screens/missions_screen.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/missions/mission_test_support.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace TMissionRecord;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MoveMouse;

// A nav-point offer also has nav points 2 and 3 on the next two locations.
void Offer(int slot, int type, int reward, int location) {
  TDataRow& o = mission_test::PlaceOffer(slot, type, reward, location);
  // Written for every type, transports included. With location 2, as the fixture passes, the nav
  // points are locations 2, 3 and 4.
  o[NavSystem2] = 1;
  o[NavLocation2] = location + 1;
  o[NavSystem3] = 1;
  o[NavLocation3] = location + 2;
}

// The message dialog with that topic, closed by its button.
void ExpectMessage1(const char* topic) {
  // Has to be called before the click that opens the dialog, since the handler runs while that
  // dialog is up. The topic is captured as a pointer, so it must outlive the handler; string
  // literals do.
  ExpectModal("PictureMessage", [topic](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Text(), topic);
    Click(pictureMessage->ContinueButton);
  });
}

// The forms are shared by all tests of the suite, while the game state is rebuilt for each one. A
// window left open or a hook left set would therefore carry over into the next test.
class MissionScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Skips creation when the forms already exist, so they are not made twice in one program run.
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    mission_test::SetGoods();
    mission_test::MakeSystem(1, 1);
    mission_test::MakeSystem(2, 1);
    mission_test::SetPlayer(1, 1, 1);
    PlayerShip[TShipRecord::Alive] = 1;
    // Fills slots 1 to 5 and leaves slot 6 empty for the empty-slot checks. Rewards follow the
    // slot number, so slot 3 pays 3,000 and can be told apart on the board.
    for (int slot = 1; slot <= 5; ++slot) Offer(slot, slot == 3 ? mtTransport : mtPatrol, 1'000 * slot, 2);
    // Good 2 is Medicals, which together with the 40 units gives the detail text "Medicals (40
    // units)".
    MissionOffers[1][3][Objective] = 2;
    MissionOffers[1][3][FactionOrUnits] = 40;
  }
  void TearDown() override {
    // The board test puts its own function in this global hook; it is removed so that no later
    // test calls it.
    Screens().ShowGalaxyMap = nullptr;
    missionWindow->Hide();
    ClearGameState();
  }
};

TEST_F(MissionScreens, BoardShowsOffersSelectsAndAccepts) {
  // The handler is registered first and runs inside OpenMissionScreen below. The checks after that
  // call see the state once the board has closed.
  ExpectModal("MissionsScreen", [](ui::Form&) {
    MissionsScreen& f = *missionsScreen;
    EXPECT_EQ(f.BoardHeader.Text(), "Available missions for \"Fighter-class\" pilots:");
    EXPECT_EQ(f.OfferTitles[3].Text(), "Transport");
    EXPECT_EQ(f.OfferPlaces[3].Text(), "System1");
    EXPECT_EQ(f.OfferRewards[3].Text(), "$ 3,000");
    // Nothing has been clicked yet: the board opens with the first offer selected.
    EXPECT_EQ(f.BriefingTitle.Text(), "Selected Mission: Patrol");
    EXPECT_EQ(f.BriefingTitle.Tag, 1);
    EXPECT_EQ(f.OfferPictures[1].PictureName(), "Mission_PatrolLogoON.jpg");
    EXPECT_FALSE(f.OfferPictures[1].PictureMissing());
    EXPECT_FALSE(f.OfferPictures[6].Visible());
    EXPECT_EQ(f.OfferTitles[6].Text(), "") << "an empty slot shows no stale offer";

    // Selecting slot 3 must also give slot 1 its plain picture back, so both are checked.
    Click(f.OfferPictures[3]);
    EXPECT_EQ(f.BriefingTitle.Text(), "Selected Mission: Transport");
    EXPECT_EQ(f.DetailCaption.Text(), "Required goods:");
    EXPECT_EQ(f.DetailValue.Text(), "Medicals (40 units)");
    EXPECT_EQ(f.DetailValue.Left(), 350);
    EXPECT_EQ(f.OfferPictures[3].PictureName(), "Mission_TransportLogoON.jpg");
    EXPECT_EQ(f.OfferPictures[1].PictureName(), "Mission_PatrolLogo.jpg");
    // Slot 2 is not selected, so it can show the mouse-over picture; moving on to another control
    // must restore the plain one.
    MoveMouse(f.OfferPictures[2]);
    EXPECT_EQ(f.OfferPictures[2].PictureName(), "Mission_PatrolLogoMouseOver.jpg");
    MoveMouse(f.CloseButton);
    EXPECT_EQ(f.CloseButton.PictureName(), "Mission-ScreenH_27.jpg");
    EXPECT_EQ(f.OfferPictures[2].PictureName(), "Mission_PatrolLogo.jpg");

    // The empty slot: the selection moves, the briefing stays, Accept refuses.
    Click(f.OfferTitles[6]);
    EXPECT_EQ(f.BriefingTitle.Text(), "Selected Mission: Transport");
    ExpectMessage1("No mission selected!");
    Click(f.AcceptButton);
    EXPECT_EQ(CurrentMission[Active], 0);

    // Static, so the lambda can write them without a capture. They start at the opposite of the
    // expected values, 0 and true, so the checks fail if the hook is never called.
    static std::int32_t galaxyMapSystem = 0;
    static bool galaxyMapSetsPrices = true;
    Screens().ShowGalaxyMap = [](std::int32_t system, bool setPricesSystem) {
      galaxyMapSystem = system;
      galaxyMapSetsPrices = setPricesSystem;
    };
    Click(f.GalaxyMapLabel);
    EXPECT_EQ(galaxyMapSystem, PlayerShip[TShipRecord::System]) << "the map opens on the ship's system";
    EXPECT_FALSE(galaxyMapSetsPrices) << "and leaves the prices window's system";
    EXPECT_TRUE(f.Visible()) << "the map opens over the board";

    // The selection still stands on the empty slot 6, so offer 3 has to be chosen again before
    // accepting.
    Click(f.OfferPictures[3]);
    ExpectMessage1("Mission accepted!");
    // The refusal above went through the button; this goes through its label, so both are covered.
    Click(f.AcceptLabel);
  });
  OpenMissionScreen();
  EXPECT_FALSE(missionsScreen->Visible());
  EXPECT_EQ(CurrentMission[Active], 1);
  EXPECT_EQ(CurrentMission[MissionType], mtTransport);
  // An accepted offer is taken off the board as it becomes the current mission.
  EXPECT_EQ(MissionOffers[1][3][Active], 0);
  EXPECT_EQ(missionWindow->MissionTitle.Text(), "Transport") << "the mission window is written, not shown";
  EXPECT_FALSE(missionWindow->Visible());
}

// A screen reader finds each offer as one item (title, place, reward), the
// chosen one selected, and accepts it by the board's button.
TEST_F(MissionScreens, AScreenReaderChoosesAndAcceptsAnOffer) {
  using ui::testing::FindAccessible;
  ExpectModal("MissionsScreen", [](ui::Form&) {
    QAccessibleInterface* patrol = FindAccessible(missionsScreen, "Patrol, System1, $ 1,000");
    QAccessibleInterface* transport = FindAccessible(missionsScreen, "Transport, System1, $ 3,000");
    // Both items must exist before their role and state are read through the pointers.
    ASSERT_NE(patrol, nullptr);
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->role(), QAccessible::ListItem);
    EXPECT_TRUE(patrol->state().selected);
    EXPECT_FALSE(transport->state().selected);
    ui::testing::PressAccessible(transport);
    // Lets pending events run before the selection is read back.
    ui::testing::ProcessEvents();
    EXPECT_TRUE(transport->state().selected);
    EXPECT_FALSE(patrol->state().selected);
    EXPECT_EQ(missionsScreen->BriefingTitle.Text(), "Selected Mission: Transport");
    // Registered from inside the board's handler, because the message opens over the board when
    // the accept button is pressed.
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), "Mission accepted!");
      ui::testing::PressAccessible(FindAccessible(pictureMessage, "Continue"));
    });
    ui::testing::PressAccessible(FindAccessible(missionsScreen, "Accept mission"));
  });
  OpenMissionScreen();
  EXPECT_EQ(CurrentMission[MissionType], mtTransport);
  EXPECT_FALSE(missionsScreen->Visible());
}

TEST_F(MissionScreens, BoardWithAGapHasNoUplink) {
  // Leaves slots 1, 2, 3 and 5. The empty slot 6 alone does not stop the board from opening, as
  // the tests above show, but a gap among the first five does.
  MissionOffers[1][4][Active] = 0;
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "No mission uplink");
    Click(noticeDialog->ContinueButton);
  });
  OpenMissionScreen();
  // One dialog in total: the notice came up instead of the board, not before it.
  EXPECT_EQ(ui::testing::ModalLog().size(), 1u);
}

TEST_F(MissionScreens, MissionWindowShowsTheRunningMissionAndCancels) {
  // Copies an offer into the running mission directly, without the board. With a mission active,
  // OpenMissionScreen shows the status window instead of the offers.
  CurrentMission = MissionOffers[1][2];
  CurrentMission[Active] = 1;
  // Differs from the offer's own 2,000, so the text must come from the running mission.
  CurrentMission[Reward] = 12'345;
  OpenMissionScreen();
  MissionWindow& w = *missionWindow;
  ASSERT_TRUE(w.Visible());
  EXPECT_TRUE(w.Style().stayOnTop);
  EXPECT_EQ(w.Caption(), "Kestrovan 5 - Mission status screen");
  EXPECT_EQ(w.MissionTitle.Text(), "Patrol");
  EXPECT_EQ(w.BriefingText.Text().front(), '"');
  EXPECT_EQ(w.DetailText.Text(), "Expected resistance: Unknown");
  EXPECT_EQ(w.LocationText.Text(), "@: Planet 1-2 (System1)");
  EXPECT_EQ(w.RewardText.Text(), "Reward: $12,345");
  OpenMissionScreen();
  EXPECT_FALSE(w.Visible()) << "the mission command toggles the window";
  // The second call hid the window; this third one shows it again for the cancel checks.
  OpenMissionScreen();

  // The label and its button act as one control: hovering over the label lights the button's
  // picture.
  MoveMouse(w.CancelMissionLabel);
  EXPECT_EQ(w.CancelMissionButton.PictureName(), "MissionPopupON_06.jpg");
  MoveMouse(w.CloseButton);
  EXPECT_EQ(w.CancelMissionButton.PictureName(), "MissionPopup_06.jpg");

  ExpectModal("YesNoQuestion", [](ui::Form&) {
    EXPECT_EQ(yesNoQuestion->Topic.Text(), "Cancel mission?");
    Click(yesNoQuestion->NoButton);  // No
  });
  // Answering No must leave the mission active; only the second round, through the label and Yes,
  // ends it and hides the window.
  Click(w.CancelMissionButton);
  EXPECT_EQ(CurrentMission[Active], 1);
  ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
  Click(w.CancelMissionLabel);
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_FALSE(w.Visible());
}

TEST_F(MissionScreens, ProgressRewritesTheShownWindow) {
  CurrentMission = MissionOffers[1][1];
  CurrentMission[Active] = 1;
  OpenMissionScreen();
  // Location 2 is the patrol's first nav point, so the ship has arrived when progress is checked.
  PlayerShip[TShipRecord::Location] = 2;
  ExpectModal("PictureMessage", [](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Text(), "Navpoint # 1");
    Click(pictureMessage->ContinueButton);
  });
  CheckMissionProgress();
  EXPECT_TRUE(missionWindow->Visible());
  // With nav point 1 reached, the open window names nav point 2, location 3, without being
  // reopened.
  EXPECT_EQ(missionWindow->LocationText.Text(), "@: Planet 1-3 (System1)");
}

}  // namespace
