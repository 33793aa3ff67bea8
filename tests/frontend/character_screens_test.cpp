/*
 * Drives the faction, name and profession screens of a new character through their widgets, and
 * checks both what the widgets show and what lands in a NewCharacterChoices. The screens run
 * modally, so a test queues its clicks with ExpectModal before the call that opens the screen, and
 * each script ends on a Continue click so that the call can return. Two tests run all three
 * screens through ShowCharacterScreens; the others open a single form through Show with choices
 * prepared by hand. The forms and mode flags are globals that outlive a test, so the fixture puts
 * back what a test may have changed.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "career/skill_trees.h"
#include "frontend/backdrop.h"
#include "frontend/character_screens.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MouseDown;
using ui::testing::MoveMouse;

class CharacterScreens : public ::testing::Test {
 protected:
  // Other suites in the same program may have made the forms already, so a set backdropForm is
  // taken to mean that all of them exist.
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    TutorialActive = 0;
    BlindCompatibilityMode = 0;
    // The name form is kept between tests, so a name typed in one would still stand in the box for
    // the next. ContinueAtOnceGivesTheDefaults depends on this reset, as it never touches the box.
    nameScreen->NameBox.SetText(kNameDesignText);
  }
  void TearDown() override {
    // TheTutorialTakesOnlyTheBountyHunter sets this flag and leaves the clearing to this line.
    TutorialActive = 0;
    BlindCompatibilityMode = 0;
    // An ability's description left open stays with the form, which the tests
    // after this one show again.
    professionScreen->PopupInterface_Panel.Hide();
  }
  // Shows one screen modally for a choice made beforehand, running `act` on it.
  template <class Form>
  static void Show(Form* form, NewCharacterChoices& choices, std::function<void()> act) {
    // The script has to be queued before the form is shown, since it runs while ShowForChoices is
    // still busy with the open form. It ignores the form it is handed because the tests reach
    // their widgets through the global pointers. `choices` goes in by reference, so a script may
    // also read it while the screen is open.
    ExpectModal(form->FormName(), [act = std::move(act)](ui::Form&) { act(); });
    ShowForChoices(*form, choices);
  }
};

TEST_F(CharacterScreens, TheThreeScreensInTurnHandOnEveryChoice) {
  ExpectModal("FactionScreen", [](ui::Form&) {
    EXPECT_EQ(factionScreen->NameValue.Text(), "Federation");  // opens on faction 1
    Click(factionScreen->CoalitionLogo);
    EXPECT_EQ(factionScreen->NameValue.Text(), "Coalition");
    EXPECT_EQ(factionScreen->ClosingText.Text(), " ");  // the Coalition's closing line is a blank
    EXPECT_EQ(factionScreen->FirstQuote.Text(), GetFactionDescription(3)->quote1);
    EXPECT_FALSE(factionScreen->BlindCompatibility_LabelCoalition.Visible());
    Click(factionScreen->ContinueLabel);
  });
  ExpectModal("NameScreen", [](ui::Form&) {
    EXPECT_EQ(nameScreen->PortraitPicture.PictureName(), "hero4_20y.jpg");  // slot 3 at opening
    Click(nameScreen->NameBox);
    nameScreen->NameBox.SetText("Mira Vance");
    // Two steps forward from slot 3, one by the button and one by its caption, reach slot 5.
    // Picture names count from 1, so slot 5 shows hero6, while choices.portrait below is still 5.
    Click(nameScreen->NextButton);
    Click(nameScreen->NextLabel);  // the caption is the same button
    EXPECT_EQ(nameScreen->PortraitPicture.PictureName(), "hero6_20y.jpg");
    EXPECT_FALSE(nameScreen->PortraitPicture.PictureMissing());
    Click(nameScreen->ContinueButton);
  });
  ExpectModal("ProfessionScreen", [](ui::Form&) {
    EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Fleet trader");
    // The faction picked on the first screen decides the ship here: profession 1 gives a
    // Merchantman to faction 3, but ship type 6 to faction 1 in the next test.
    EXPECT_EQ(professionScreen->ShipValue.Text(), "Merchantman");  // a Coalition fleet trader
    Click(professionScreen->Profession2.Logo);
    EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Free Trader");
    EXPECT_EQ(professionScreen->ShipValue.Text(), "Orion II shuttle");
    // Tag carries the ship type's number behind the displayed name; the same 5 is expected in
    // choices.shipType at the end.
    EXPECT_EQ(professionScreen->ShipValue.Tag, 5);
    EXPECT_EQ(professionScreen->CombatAbility2.Text(), "Focused shield,");
    EXPECT_EQ(professionScreen->NonCombatAbility3.Text(), "");
    // Selecting a profession changes two logos: the new one takes its ON picture and the one
    // selected before goes back to its plain picture.
    EXPECT_EQ(professionScreen->Profession2.Logo.PictureName(), "CombatTraderLogoON.jpg");
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogo.jpg");
    Click(professionScreen->ContinueLabel);
  });
  const NewCharacterChoices choices = ShowCharacterScreens();
  EXPECT_EQ(choices.faction, 3);
  EXPECT_EQ(choices.name, "Mira Vance");
  EXPECT_EQ(choices.portrait, 5);
  EXPECT_EQ(choices.gender, 1);
  EXPECT_EQ(choices.profession, 2);
  EXPECT_EQ(choices.shipType, 5);
}

TEST_F(CharacterScreens, ContinueAtOnceGivesTheDefaults) {
  ExpectModal("FactionScreen", [](ui::Form&) { Click(factionScreen->ContinueButton); });
  ExpectModal("NameScreen", [](ui::Form&) { Click(nameScreen->ContinueLabel); });
  ExpectModal("ProfessionScreen", [](ui::Form&) { Click(professionScreen->ContinueButton); });
  const NewCharacterChoices choices = ShowCharacterScreens();
  EXPECT_EQ(choices.faction, 1);
  EXPECT_EQ(choices.name, "Incognito");
  EXPECT_EQ(choices.portrait, 3);
  EXPECT_EQ(choices.profession, 1);
  EXPECT_EQ(choices.shipType, 6);  // the Shadowcat
}

TEST_F(CharacterScreens, CompatibilityLabelsShowOnlyInTheModeAndPickTheirFaction) {
  NewCharacterChoices choices;
  // The mode is set before the form is shown, because the script expects the labels to be there as
  // soon as the screen opens.
  BlindCompatibilityMode = 1;
  Show(factionScreen, choices, [] {
    for (int faction = 1; faction <= 4; ++faction) {
      EXPECT_TRUE(factionScreen->SelectLabelOf(faction).Visible());
      EXPECT_EQ(factionScreen->SelectLabelOf(faction).Text(), FactionSelectText(faction));
    }
    EXPECT_TRUE(factionScreen->BlindCompatibility_LabelSwitch.Visible());
    Click(factionScreen->BlindCompatibility_LabelSyndicate);
    EXPECT_EQ(factionScreen->NameValue.Text(), "Syndicate");
    Click(factionScreen->ContinueLabel);
  });
  EXPECT_EQ(choices.faction, 4);
  // The labels go with the mode, for the tests after this one.
  BlindCompatibilityMode = 0;
  // The flag is cleared first so that the update routine sees the mode as off when it sets the
  // labels.
  Screens().UpdateRaceScreenReaderLabels();
  // The form is closed by now, and a Qt widget inside a hidden parent is not visible whatever its
  // own state. isHidden() asks for the label's own state, which is what the next showing of the
  // form will use.
  EXPECT_TRUE(factionScreen->BlindCompatibility_LabelSyndicate.isHidden());
}

TEST_F(CharacterScreens, ContinueHighlightComesBackOffOverTheSummary) {
  NewCharacterChoices choices;
  Show(factionScreen, choices, [] {
    // The hot spot is a separate widget from the button whose picture changes, so the hover must
    // be passed from one to the other, and taken back when the mouse moves on to the summary.
    MoveMouse(factionScreen->ContinueHotSpot);
    EXPECT_EQ(factionScreen->ContinueButton.PictureName(), "RaceSelectionScreenON_14.jpg");
    MoveMouse(factionScreen->SummaryText);
    EXPECT_EQ(factionScreen->ContinueButton.PictureName(), "RaceSelectionScreen_14.jpg");
    EXPECT_EQ(RaceScreenHover, kFactionScreenNone);
    Click(factionScreen->ContinueLabel);
  });
}

// The lowest row of text of a label in a picture of its dark panel.
int TextBottom(const QImage& panel, const ui::Label& label) {
  // Rows are searched from the bottom up, so the first bright pixel found lies on the lowest row
  // of text. The label's position is used directly as pixel coordinates, so the label must sit
  // directly in the grabbed panel and the picture must be unscaled. A label without any bright
  // pixel gives -1.
  for (int y = label.Top() + label.Height() - 1; y >= label.Top(); --y)
    for (int x = label.Left(); x < label.Left() + label.Width(); ++x)
      if (qGray(panel.pixel(x, y)) > 90) return y;
  return -1;
}

TEST_F(CharacterScreens, TheFactionsNameStandsOnTheLineOfItsHeading) {
  NewCharacterChoices choices;
  Show(factionScreen, choices, [] {
    // "Name:" and "Federation": no letter reaches below the line.
    ASSERT_EQ(factionScreen->NameValue.Text(), "Federation");
    const QImage panel = factionScreen->SummaryPanel.Widget().grab().toImage();
    EXPECT_NEAR(TextBottom(panel, factionScreen->NameValue), TextBottom(panel, factionScreen->NameHeading), 1);
    Click(factionScreen->ContinueLabel);
  });
}

TEST_F(CharacterScreens, PortraitsWrapAndSetTheGender) {
  NewCharacterChoices choices;
  Show(nameScreen, choices, [&] {
    Click(nameScreen->NameHeading);  // the heading steps back: 3 -> 2
    Click(nameScreen->PreviousButton);
    Click(nameScreen->PreviousButton);
    // Slot 2 after the heading, then 1, then 0. The choices are read while the screen is still
    // open, so portrait and gender must be written at each step and not only on Continue.
    EXPECT_EQ(choices.portrait, 0);
    EXPECT_EQ(choices.gender, 1);
    // Stepping back from slot 0 wraps to the last slot, 6, which shows hero7; Next then wraps
    // forward to slot 0 and hero1. The gender follows the slot: 1 for slot 0, 2 for slots 6 and 1.
    Click(nameScreen->PreviousButton);
    EXPECT_EQ(nameScreen->PortraitPicture.PictureName(), "hero7_20y.jpg");
    EXPECT_EQ(choices.gender, 2);
    Click(nameScreen->NextButton);
    EXPECT_EQ(nameScreen->PortraitPicture.PictureName(), "hero1_20y.jpg");
    Click(nameScreen->NextButton);
    EXPECT_EQ(choices.gender, 2);  // slot 1
    nameScreen->NameBox.SetText("");
    Click(nameScreen->ContinueButton);
  });
  EXPECT_EQ(choices.name, "");  // an emptied box gives an empty name
}

TEST_F(CharacterScreens, TheNameBoxHoldsOnlyWhatASaveGameCanHold) {
  NewCharacterChoices choices;
  Show(nameScreen, choices, [] {
    nameScreen->NameBox.SetText("Zo\u00eb \u4e2d\u6587 \xF0\x9F\x9A\x80" + std::string(300, 'x'));
    Click(nameScreen->ContinueButton);
  });
  // The two Chinese characters are dropped without a substitute, which leaves the spaces around
  // them side by side. The six bytes compared are Z, o, two for the ë and the two spaces.
  EXPECT_EQ(choices.name.substr(0, 6), "Zo\u00eb  ");
  // The limit counts characters, not bytes: those first 5 characters take 6 bytes and the
  // remaining 250 one byte each, 256 in all, so the 300 x's are cut short.
  EXPECT_EQ(choices.name.size(), 255u + 1u);  // 255 characters, the "ë" two bytes in memory
}

// A reader hears the portrait by its place and gender, and Previous and Next
// say the portrait they brought.
TEST_F(CharacterScreens, TheNameScreenTellsAReaderThePortrait) {
  NewCharacterChoices choices;
  Show(nameScreen, choices, [] {
    QAccessibleInterface* next = ui::testing::FindAccessible(nameScreen, "Next", QAccessible::Button);
    ASSERT_NE(next, nullptr);
    const std::string first = next->text(QAccessible::Description).toStdString();
    EXPECT_EQ(ui::testing::Accessible(&nameScreen->PortraitPicture)->text(QAccessible::Name).toStdString(), first);
    // Slot 3 is spoken as 4, counting from 1. rfind with position 0 only tests the beginning, so
    // the total and the words after it are left open.
    EXPECT_EQ(first.rfind("Portrait 4 of ", 0), 0u) << first;
    ui::testing::PressAccessible(next);
    // Pending events are run before the description is read again, so that the press has taken
    // effect.
    ui::testing::ProcessEvents();
    const std::string second = next->text(QAccessible::Description).toStdString();
    EXPECT_EQ(second.rfind("Portrait 5 of ", 0), 0u) << second;
    // Previous was not pressed, yet it must carry the new portrait too: both buttons describe the
    // current one.
    EXPECT_EQ(ui::testing::FindAccessible(nameScreen, "Previous")->text(QAccessible::Description).toStdString(),
              second);
    Click(nameScreen->ContinueButton);
  });
}

TEST_F(CharacterScreens, AbilityLabelsOpenTheirOwnDescription) {
  NewCharacterChoices choices;
  Show(professionScreen, choices, [] {
    Click(professionScreen->Profession2.Button);  // the free trader
    MouseDown(professionScreen->CombatAbility1, Qt::LeftButton);
    EXPECT_TRUE(professionScreen->PopupInterface_Panel.Visible());
    EXPECT_EQ(professionScreen->PopupInterface_Panel.Left(), 200);
    EXPECT_FALSE(professionScreen->PI_SkillImage.PictureMissing());
    EXPECT_EQ(professionScreen->PI_SkillName.Text(), GetSkillInfo(abFlee).popup.name);
    // Pressed while the first description is still open: the panel must change its content without
    // being closed in between.
    MouseDown(professionScreen->NonCombatAbility2, Qt::LeftButton);
    // Combat abilities are looked up by their positive number and non-combat skills by the negated
    // one, so one function serves both kinds.
    EXPECT_EQ(professionScreen->PI_SkillName.Text(), GetSkillInfo(-pkCriminalistics).popup.name);
    EXPECT_EQ(professionScreen->PI_SkillText.Text(), GetSkillInfo(-pkCriminalistics).popup.text);
    Click(professionScreen->PopupCloseLabel);
    EXPECT_FALSE(professionScreen->PopupInterface_Panel.Visible());
    Click(professionScreen->Profession5.Button);  // the smuggler
    MouseDown(professionScreen->CombatAbility1, Qt::LeftButton);
    EXPECT_EQ(professionScreen->PI_SkillName.Text(), GetSkillInfo(abFlee).popup.name);
    Click(professionScreen->ContinueLabel);
  });
}

TEST_F(CharacterScreens, TheStartingShipIsDescribedInItsLivery) {
  NewCharacterChoices choices;
  // The faction screen is not run here, so the faction it would have chosen is filled in before
  // the form opens.
  choices.faction = 2;
  Show(professionScreen, choices, [] {
    Click(professionScreen->Profession3.Caption);  // the fleet officer of the Outer Rim Alliance: the Thug
    // Queued from inside the running script, just before the press on the ship's name that opens
    // this second dialog over the profession screen.
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), GetShipName(20));
      // The picture's name is built from the ship type, 20, and the faction, 2, so a ship shown in
      // another faction's livery would fail here.
      EXPECT_EQ(pictureMessage->Picture.PictureName(), GetShipPictureName(20, 2) + "_Scene.jpg");
      EXPECT_FALSE(pictureMessage->Picture.PictureMissing());
      Click(pictureMessage->ContinueButton);
    });
    MouseDown(professionScreen->ShipValue, Qt::LeftButton);
    Click(professionScreen->ContinueLabel);
  });
  EXPECT_EQ(choices.shipType, 20);
}

TEST_F(CharacterScreens, TheHiddenHotSpotsMoveTheHighlightedLogoToo) {
  NewCharacterChoices choices;
  Show(professionScreen, choices, [] {
    Click(professionScreen->HiddenProfession4);
    EXPECT_EQ(professionScreen->ProfessionValue.Text(), "Bounty-hunter");
    EXPECT_EQ(professionScreen->Profession4.Logo.PictureName(), "BountyHunterLogoON.jpg");
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogo.jpg");
    Click(professionScreen->ContinueLabel);
  });
  EXPECT_EQ(choices.profession, 4);
}

TEST_F(CharacterScreens, HoverLeavesTheSelectedLogoAlone) {
  NewCharacterChoices choices;
  Show(professionScreen, choices, [] {
    // A logo has three pictures: plain, MouseOver and ON. Hovering an unselected profession
    // changes both its logo and its button, and both return to plain when the mouse moves to
    // another widget.
    MoveMouse(professionScreen->Profession3.Button);  // the fleet officer, not selected
    EXPECT_EQ(professionScreen->Profession3.Logo.PictureName(), "MercenaryLogoMouseOver.jpg");
    EXPECT_EQ(professionScreen->Profession3.Button.PictureName(), "profselscr_17_highlighted.jpg");
    MoveMouse(professionScreen->ContinueButton);
    EXPECT_EQ(professionScreen->Profession3.Logo.PictureName(), "MercenaryLogo.jpg");
    EXPECT_EQ(professionScreen->Profession3.Button.PictureName(), "profselscr_17.jpg");
    EXPECT_EQ(professionScreen->ContinueButton.PictureName(), "profselscr_23_highlighted.jpg");
    // The selected logo must stay ON during the hover and after it; falling back to the plain
    // picture when the mouse leaves would lose the mark of the selection. The button has no such
    // state and does go back.
    MoveMouse(professionScreen->Profession1.Caption);  // the selected fleet trader
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogoON.jpg");
    MoveMouse(professionScreen->InfoBackground);
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogoON.jpg");
    EXPECT_EQ(professionScreen->Profession1.Button.PictureName(), "profselscr_15.jpg");
    EXPECT_EQ(ProfessionScreenHover, kProfessionNone);
    Click(professionScreen->ContinueLabel);
  });
}

TEST_F(CharacterScreens, TheTutorialTakesOnlyTheBountyHunter) {
  NewCharacterChoices choices;
  TutorialActive = 1;
  Show(professionScreen, choices, [] {
    // The notice answers the first Continue, pressed with the default profession 1 still selected.
    // No second notice is queued, as Continue must go through once profession 4 is chosen.
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "Tutorial");
      EXPECT_EQ(noticeDialog->LabelText.Text(), kTutorialProfessionText);
      Click(noticeDialog->ContinueButton);
    });
    Click(professionScreen->ContinueLabel);
    EXPECT_TRUE(professionScreen->Visible());  // still choosing
    Click(professionScreen->Profession4.Button);
    Click(professionScreen->ContinueLabel);
  });
  EXPECT_EQ(choices.profession, 4);
}

}  // namespace
