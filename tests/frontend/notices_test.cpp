/*
 * Runs the rule for investigating a space object and checks the dialogs it opens and the state it
 * leaves. The fixture fills system 3 with active treasure, and each test overwrites slot 2 with
 * the object it needs. Dialog handlers are registered before InvestigateSpaceObject is called,
 * because they run while that call is still in progress.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "navigation/space_objects.h"
#include "state/game_state.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;

constexpr int kSystem = 3;

// Notices raised by the galaxy's rules reach the player through the general
// dialogs the program installs.
class Notices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The forms are globals, so a non-null backdropForm is taken to mean they exist already and
    // must not be made twice.
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    PlayerShip[TShipRecord::System] = kSystem;
    for (int slot = 1; slot <= kSpaceObjectCount; ++slot) Place(slot, sokTreasure);  // no room for more
  }
  void TearDown() override {
    // Clearing Active is enough to empty a slot here; Kind, DaysLeft and the player's system keep
    // their values.
    for (int slot = 1; slot <= kSpaceObjectCount; ++slot) SpaceObjects[kSystem][slot][TSpaceObjectRecord::Active] = 0;
  }
  static void Place(int slot, int kind) {
    SpaceObjects[kSystem][slot][TSpaceObjectRecord::Active] = 1;
    SpaceObjects[kSystem][slot][TSpaceObjectRecord::DaysLeft] = 15;
    SpaceObjects[kSystem][slot][TSpaceObjectRecord::Kind] = kind;
  }
};

TEST_F(Notices, ALifepodIsToldInTheMessageDialogWithItsPicture) {
  Place(2, sokLifepod);
  ExpectModal("PictureMessage", [](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Text(), "Lifepod:");
    EXPECT_EQ(pictureMessage->LabelText.Text(),
              "You open the lifepod. The crew is dead and you cannot find anything else of value.");
    EXPECT_EQ(pictureMessage->Picture.PictureName(), "lifepodr.jpg");
    EXPECT_FALSE(pictureMessage->Picture.PictureMissing());  // in the art manifest
    Click(pictureMessage->ContinueButton);
  });
  InvestigateSpaceObject(2);
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"PictureMessage"});
  // Place set this to 1, so 0 shows that the rule used the lifepod up.
  EXPECT_EQ(SpaceObjects[kSystem][2][TSpaceObjectRecord::Active], 0);
}

// A question answers through the dialog's own button: the rule reads the
// answer and goes on to its next notice.
TEST_F(Notices, AnArtifactAsksWhichWayAndTheAnswerSteersTheRule) {
  Place(2, sokArtifact);
  ExpectModal("PictureQuestion", [](ui::Form&) {
    EXPECT_EQ(pictureQuestion->FirstAnswerLabel.Text(), "Sell");
    EXPECT_EQ(pictureQuestion->SecondAnswerLabel.Text(), "Give");
    EXPECT_FALSE(pictureQuestion->Picture.PictureMissing());
    // Choosing "Sell", the first answer, is what makes PictureQuestionResult 1 below and leads to
    // the black market notice.
    Click(pictureQuestion->FirstAnswerLabel);
  });
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Black market:");
    Click(noticeDialog->ContinueButton);
  });
  InvestigateSpaceObject(2);
  EXPECT_EQ(PictureQuestionResult, 1);
  EXPECT_EQ(ui::testing::ModalLog(), (std::vector<std::string>{"PictureQuestion", "NoticeDialog"}));
}

}  // namespace
