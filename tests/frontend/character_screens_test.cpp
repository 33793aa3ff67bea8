#include <string>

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
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    TutorialActive = 0;
    BlindCompatibilityMode = 0;
    nameScreen->Edit1.SetText(kNameDesignText);
  }
  void TearDown() override {
    TutorialActive = 0;
    BlindCompatibilityMode = 0;
    // An ability's description left open stays with the form, which the tests
    // after this one show again.
    professionScreen->PopupInterface_Panel.Hide();
  }
  // Shows one screen modally for a choice made beforehand, running `act` on it.
  template <class Form>
  static void Show(Form* form, NewCharacterChoices& choices, std::function<void()> act) {
    ExpectModal(form->FormName(), [act](ui::Form&) { act(); });
    ShowForChoices(*form, choices);
  }
};

TEST_F(CharacterScreens, TheThreeScreensInTurnHandOnEveryChoice) {
  ExpectModal("FactionScreen", [](ui::Form&) {
    EXPECT_EQ(factionScreen->Label8.Text(), "Federation");  // opens on faction 1
    Click(factionScreen->Interface10);
    EXPECT_EQ(factionScreen->Label8.Text(), "Coalition");
    EXPECT_EQ(factionScreen->Label17.Text(), " ");  // the Coalition's closing line is a blank
    EXPECT_EQ(factionScreen->Label1.Text(), GetFactionDescription(3)->quote1);
    EXPECT_FALSE(factionScreen->BlindCompatibility_Label4.Visible());
    Click(factionScreen->Topic);
  });
  ExpectModal("NameScreen", [](ui::Form&) {
    EXPECT_EQ(nameScreen->Image1.PictureName(), "hero4_20y.jpg");  // slot 3 at opening
    Click(nameScreen->Edit1);
    nameScreen->Edit1.SetText("Mira Vance");
    Click(nameScreen->Interface9);
    Click(nameScreen->Label1);  // the caption is the same button
    EXPECT_EQ(nameScreen->Image1.PictureName(), "hero6_20y.jpg");
    EXPECT_FALSE(nameScreen->Image1.PictureMissing());
    Click(nameScreen->Interface11);
  });
  ExpectModal("ProfessionScreen", [](ui::Form&) {
    EXPECT_EQ(professionScreen->Label14.Text(), "Fleet trader");
    EXPECT_EQ(professionScreen->Label19.Text(), "Merchantman");  // a Coalition fleet trader
    Click(professionScreen->Profession2.Logo);
    EXPECT_EQ(professionScreen->Label14.Text(), "Free Trader");
    EXPECT_EQ(professionScreen->Label19.Text(), "Orion II shuttle");
    EXPECT_EQ(professionScreen->Label19.Tag, 5);
    EXPECT_EQ(professionScreen->SCA2.Text(), "Focused shield,");
    EXPECT_EQ(professionScreen->Label34.Text(), "");
    EXPECT_EQ(professionScreen->Profession2.Logo.PictureName(), "CombatTraderLogoON.jpg");
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogo.jpg");
    Click(professionScreen->Label2);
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
  ExpectModal("FactionScreen", [](ui::Form&) { Click(factionScreen->Interface14); });
  ExpectModal("NameScreen", [](ui::Form&) { Click(nameScreen->Label2); });
  ExpectModal("ProfessionScreen", [](ui::Form&) { Click(professionScreen->Interface23); });
  const NewCharacterChoices choices = ShowCharacterScreens();
  EXPECT_EQ(choices.faction, 1);
  EXPECT_EQ(choices.name, "Incognito");
  EXPECT_EQ(choices.portrait, 3);
  EXPECT_EQ(choices.profession, 1);
  EXPECT_EQ(choices.shipType, 6);  // the Shadowcat
}

TEST_F(CharacterScreens, CompatibilityLabelsShowOnlyInTheModeAndPickTheirFaction) {
  NewCharacterChoices choices;
  BlindCompatibilityMode = 1;
  Show(factionScreen, choices, [] {
    for (int faction = 1; faction <= 4; ++faction) {
      EXPECT_TRUE(factionScreen->SelectLabelOf(faction).Visible());
      EXPECT_EQ(factionScreen->SelectLabelOf(faction).Text(), FactionSelectText(faction));
    }
    EXPECT_TRUE(factionScreen->BlindCompatibility_Label1.Visible());
    Click(factionScreen->BlindCompatibility_Label5);
    EXPECT_EQ(factionScreen->Label8.Text(), "Syndicate");
    Click(factionScreen->Topic);
  });
  EXPECT_EQ(choices.faction, 4);
  // The labels go with the mode, for the tests after this one.
  BlindCompatibilityMode = 0;
  Screens().UpdateRaceScreenReaderLabels();
  EXPECT_TRUE(factionScreen->BlindCompatibility_Label5.isHidden());
}

TEST_F(CharacterScreens, ContinueHighlightComesBackOffOverTheSummary) {
  NewCharacterChoices choices;
  Show(factionScreen, choices, [] {
    MoveMouse(factionScreen->Image4);
    EXPECT_EQ(factionScreen->Interface14.PictureName(), "RaceSelectionScreenON_14.jpg");
    MoveMouse(factionScreen->Label19);
    EXPECT_EQ(factionScreen->Interface14.PictureName(), "RaceSelectionScreen_14.jpg");
    EXPECT_EQ(RaceScreenHover, 0);
    Click(factionScreen->Topic);
  });
}

// The lowest row of text of a label in a picture of its dark panel.
int TextBottom(const QImage& panel, const ui::Label& label) {
  for (int y = label.Top() + label.Height() - 1; y >= label.Top(); --y)
    for (int x = label.Left(); x < label.Left() + label.Width(); ++x)
      if (qGray(panel.pixel(x, y)) > 90) return y;
  return -1;
}

TEST_F(CharacterScreens, TheFactionsNameStandsOnTheLineOfItsHeading) {
  NewCharacterChoices choices;
  Show(factionScreen, choices, [] {
    // "Name:" and "Federation": no letter reaches below the line.
    ASSERT_EQ(factionScreen->Label8.Text(), "Federation");
    const QImage panel = factionScreen->Panel3.Widget().grab().toImage();
    EXPECT_NEAR(TextBottom(panel, factionScreen->Label8), TextBottom(panel, factionScreen->Label7), 1);
    Click(factionScreen->Topic);
  });
}

TEST_F(CharacterScreens, PortraitsWrapAndSetTheGender) {
  NewCharacterChoices choices;
  Show(nameScreen, choices, [&] {
    Click(nameScreen->Label3);  // the heading steps back: 3 -> 2
    Click(nameScreen->Interface8);
    Click(nameScreen->Interface8);
    EXPECT_EQ(choices.portrait, 0);
    EXPECT_EQ(choices.gender, 1);
    Click(nameScreen->Interface8);
    EXPECT_EQ(nameScreen->Image1.PictureName(), "hero7_20y.jpg");
    EXPECT_EQ(choices.gender, 2);
    Click(nameScreen->Interface9);
    EXPECT_EQ(nameScreen->Image1.PictureName(), "hero1_20y.jpg");
    Click(nameScreen->Interface9);
    EXPECT_EQ(choices.gender, 2);  // slot 1
    nameScreen->Edit1.SetText("");
    Click(nameScreen->Interface11);
  });
  EXPECT_EQ(choices.name, "");  // an emptied box gives an empty name
}

TEST_F(CharacterScreens, TheNameBoxHoldsOnlyWhatASaveGameCanHold) {
  NewCharacterChoices choices;
  Show(nameScreen, choices, [] {
    nameScreen->Edit1.SetText("Zo\u00eb \u4e2d\u6587 \xF0\x9F\x9A\x80" + std::string(300, 'x'));
    Click(nameScreen->Interface11);
  });
  EXPECT_EQ(choices.name.substr(0, 6), "Zo\u00eb  ");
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
    EXPECT_EQ(ui::testing::Accessible(&nameScreen->Image1)->text(QAccessible::Name).toStdString(), first);
    EXPECT_EQ(first.rfind("Portrait 4 of ", 0), 0u) << first;
    ui::testing::PressAccessible(next);
    ui::testing::ProcessEvents();
    const std::string second = next->text(QAccessible::Description).toStdString();
    EXPECT_EQ(second.rfind("Portrait 5 of ", 0), 0u) << second;
    EXPECT_EQ(ui::testing::FindAccessible(nameScreen, "Previous")->text(QAccessible::Description).toStdString(),
              second);
    Click(nameScreen->Interface11);
  });
}

TEST_F(CharacterScreens, AbilityLabelsOpenTheirOwnDescription) {
  NewCharacterChoices choices;
  Show(professionScreen, choices, [] {
    Click(professionScreen->Profession2.Button);  // the free trader
    MouseDown(professionScreen->SCA1, Qt::LeftButton);
    EXPECT_TRUE(professionScreen->PopupInterface_Panel.Visible());
    EXPECT_EQ(professionScreen->PopupInterface_Panel.Left(), 200);
    EXPECT_FALSE(professionScreen->PI_SkillImage.PictureMissing());
    EXPECT_EQ(professionScreen->PI_SkillName.Text(), GetSkillInfo(abFlee).popup.name);
    MouseDown(professionScreen->Label33, Qt::LeftButton);
    EXPECT_EQ(professionScreen->PI_SkillName.Text(), GetSkillInfo(-pkCriminalistics).popup.name);
    EXPECT_EQ(professionScreen->PI_SkillText.Text(), GetSkillInfo(-pkCriminalistics).popup.text);
    Click(professionScreen->Popup_Interface2_Text);
    EXPECT_FALSE(professionScreen->PopupInterface_Panel.Visible());
    Click(professionScreen->Profession5.Button);  // the smuggler
    MouseDown(professionScreen->SCA1, Qt::LeftButton);
    EXPECT_EQ(professionScreen->PI_SkillName.Text(), GetSkillInfo(abFlee).popup.name);
    Click(professionScreen->Label2);
  });
}

TEST_F(CharacterScreens, TheStartingShipIsDescribedInItsLivery) {
  NewCharacterChoices choices;
  choices.faction = 2;
  Show(professionScreen, choices, [] {
    Click(professionScreen->Profession3.Caption);  // the fleet officer of the Outer Rim Alliance: the Thug
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), GetShipName(20));
      EXPECT_EQ(pictureMessage->Picture.PictureName(), GetShipPictureName(20, 2) + "_Scene.jpg");
      EXPECT_FALSE(pictureMessage->Picture.PictureMissing());
      Click(pictureMessage->ContinueButton);
    });
    MouseDown(professionScreen->Label19, Qt::LeftButton);
    Click(professionScreen->Label2);
  });
  EXPECT_EQ(choices.shipType, 20);
}

TEST_F(CharacterScreens, TheHiddenHotSpotsMoveTheHighlightedLogoToo) {
  NewCharacterChoices choices;
  Show(professionScreen, choices, [] {
    Click(professionScreen->SpeedButton4);
    EXPECT_EQ(professionScreen->Label14.Text(), "Bounty-hunter");
    EXPECT_EQ(professionScreen->Profession4.Logo.PictureName(), "BountyHunterLogoON.jpg");
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogo.jpg");
    Click(professionScreen->Label2);
  });
  EXPECT_EQ(choices.profession, 4);
}

TEST_F(CharacterScreens, HoverLeavesTheSelectedLogoAlone) {
  NewCharacterChoices choices;
  Show(professionScreen, choices, [] {
    MoveMouse(professionScreen->Profession3.Button);  // the fleet officer, not selected
    EXPECT_EQ(professionScreen->Profession3.Logo.PictureName(), "MercenaryLogoMouseOver.jpg");
    EXPECT_EQ(professionScreen->Profession3.Button.PictureName(), "profselscr_17_highlighted.jpg");
    MoveMouse(professionScreen->Interface23);
    EXPECT_EQ(professionScreen->Profession3.Logo.PictureName(), "MercenaryLogo.jpg");
    EXPECT_EQ(professionScreen->Profession3.Button.PictureName(), "profselscr_17.jpg");
    EXPECT_EQ(professionScreen->Interface23.PictureName(), "profselscr_23_highlighted.jpg");
    MoveMouse(professionScreen->Profession1.Caption);  // the selected fleet trader
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogoON.jpg");
    MoveMouse(professionScreen->Interface24);
    EXPECT_EQ(professionScreen->Profession1.Logo.PictureName(), "TraderLogoON.jpg");
    EXPECT_EQ(professionScreen->Profession1.Button.PictureName(), "profselscr_15.jpg");
    EXPECT_EQ(ProfessionScreenHover, 0);
    Click(professionScreen->Label2);
  });
}

TEST_F(CharacterScreens, TheTutorialTakesOnlyTheBountyHunter) {
  NewCharacterChoices choices;
  TutorialActive = 1;
  Show(professionScreen, choices, [] {
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "Tutorial");
      EXPECT_EQ(noticeDialog->LabelText.Text(), kTutorialProfessionText);
      Click(noticeDialog->ContinueButton);
    });
    Click(professionScreen->Label2);
    EXPECT_TRUE(professionScreen->Visible());  // still choosing
    Click(professionScreen->Profession4.Button);
    Click(professionScreen->Label2);
  });
  EXPECT_EQ(choices.profession, 4);
}

}  // namespace
