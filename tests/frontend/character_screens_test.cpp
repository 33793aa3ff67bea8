#include <string>

#include <gtest/gtest.h>

#include "career/skill_trees.h"
#include "frontend/character_screens.h"
#include "frontend/dialogs.h"
#include "frontend/faction_screen.h"
#include "frontend/name_screen.h"
#include "frontend/profession_screen.h"
#include "frontend/program_block.h"
#include "frontend/backdrop.h"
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
    if (!Fbackground) CreateForms();
  }
  void SetUp() override {
    TutorialActive = 0;
    BlindCompatibilityMode = 0;
    Form5->Edit1.SetText(kNameDesignText);
  }
  void TearDown() override {
    TutorialActive = 0;
    BlindCompatibilityMode = 0;
    // An ability's description left open stays with the form, which the tests
    // after this one show again.
    Form10->PopupInterface_Panel.Hide();
  }
  // Shows one screen modally for a choice made beforehand, running `act` on it.
  template <class Form>
  static void Show(Form* form, NewCharacterChoices& choices, std::function<void()> act) {
    ExpectModal(form->FormName(), [act](ui::Form&) { act(); });
    ShowForChoices(*form, choices);
  }
};

TEST_F(CharacterScreens, TheThreeScreensInTurnHandOnEveryChoice) {
  ExpectModal("TForm11", [](ui::Form&) {
    EXPECT_EQ(Form11->Label8.Text(), "Federation");  // opens on faction 1
    Click(Form11->Interface10);
    EXPECT_EQ(Form11->Label8.Text(), "Coalition");
    EXPECT_EQ(Form11->Label17.Text(), " ");  // the Coalition's closing line is a blank
    EXPECT_EQ(Form11->Label1.Text(), GetFactionDescription(3)->quote1);
    EXPECT_FALSE(Form11->BlindCompatibility_Label4.Visible());
    Click(Form11->Topic);
  });
  ExpectModal("TForm5", [](ui::Form&) {
    EXPECT_EQ(Form5->Image1.PictureName(), "hero4_20y.jpg");  // slot 3 at opening
    Click(Form5->Edit1);
    Form5->Edit1.SetText("Mira Vance");
    Click(Form5->Interface9);
    Click(Form5->Label1);  // the caption is the same button
    EXPECT_EQ(Form5->Image1.PictureName(), "hero6_20y.jpg");
    EXPECT_FALSE(Form5->Image1.PictureMissing());
    Click(Form5->Interface11);
  });
  ExpectModal("TForm10", [](ui::Form&) {
    EXPECT_EQ(Form10->Label14.Text(), "Fleet trader");
    EXPECT_EQ(Form10->Label19.Text(), "Merchantman");  // a Coalition fleet trader
    Click(Form10->Profession2.Logo);
    EXPECT_EQ(Form10->Label14.Text(), "Free Trader");
    EXPECT_EQ(Form10->Label19.Text(), "Orion II shuttle");
    EXPECT_EQ(Form10->Label19.Tag, 5);
    EXPECT_EQ(Form10->SCA2.Text(), "Focused shield,");
    EXPECT_EQ(Form10->Label34.Text(), "");
    EXPECT_EQ(Form10->Profession2.Logo.PictureName(), "CombatTraderLogoON.jpg");
    EXPECT_EQ(Form10->Profession1.Logo.PictureName(), "TraderLogo.jpg");
    Click(Form10->Label2);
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
  ExpectModal("TForm11", [](ui::Form&) { Click(Form11->Interface14); });
  ExpectModal("TForm5", [](ui::Form&) { Click(Form5->Label2); });
  ExpectModal("TForm10", [](ui::Form&) { Click(Form10->Interface23); });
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
  Show(Form11, choices, [] {
    for (int faction = 1; faction <= 4; ++faction) {
      EXPECT_TRUE(Form11->SelectLabelOf(faction).Visible());
      EXPECT_EQ(Form11->SelectLabelOf(faction).Text(), FactionSelectText(faction));
    }
    EXPECT_TRUE(Form11->BlindCompatibility_Label1.Visible());
    Click(Form11->BlindCompatibility_Label5);
    EXPECT_EQ(Form11->Label8.Text(), "Syndicate");
    Click(Form11->Topic);
  });
  EXPECT_EQ(choices.faction, 4);
  // The labels go with the mode, for the tests after this one.
  BlindCompatibilityMode = 0;
  Screens().UpdateRaceScreenReaderLabels();
  EXPECT_TRUE(Form11->BlindCompatibility_Label5.isHidden());
}

TEST_F(CharacterScreens, ContinueHighlightComesBackOffOverTheSummary) {
  NewCharacterChoices choices;
  Show(Form11, choices, [] {
    MoveMouse(Form11->Image4);
    EXPECT_EQ(Form11->Interface14.PictureName(), "RaceSelectionScreenON_14.jpg");
    MoveMouse(Form11->Label19);
    EXPECT_EQ(Form11->Interface14.PictureName(), "RaceSelectionScreen_14.jpg");
    EXPECT_EQ(RaceScreenHover, 0);
    Click(Form11->Topic);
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
  Show(Form11, choices, [] {
    // "Name:" and "Federation": no letter reaches below the line.
    ASSERT_EQ(Form11->Label8.Text(), "Federation");
    const QImage panel = Form11->Panel3.Widget().grab().toImage();
    EXPECT_NEAR(TextBottom(panel, Form11->Label8), TextBottom(panel, Form11->Label7), 1);
    Click(Form11->Topic);
  });
}

TEST_F(CharacterScreens, PortraitsWrapAndSetTheGender) {
  NewCharacterChoices choices;
  Show(Form5, choices, [&] {
    Click(Form5->Label3);  // the heading steps back: 3 -> 2
    Click(Form5->Interface8);
    Click(Form5->Interface8);
    EXPECT_EQ(choices.portrait, 0);
    EXPECT_EQ(choices.gender, 1);
    Click(Form5->Interface8);
    EXPECT_EQ(Form5->Image1.PictureName(), "hero7_20y.jpg");
    EXPECT_EQ(choices.gender, 2);
    Click(Form5->Interface9);
    EXPECT_EQ(Form5->Image1.PictureName(), "hero1_20y.jpg");
    Click(Form5->Interface9);
    EXPECT_EQ(choices.gender, 2);  // slot 1
    Form5->Edit1.SetText("");
    Click(Form5->Interface11);
  });
  EXPECT_EQ(choices.name, "");  // an emptied box gives an empty name
}

TEST_F(CharacterScreens, TheNameBoxHoldsOnlyWhatASaveGameCanHold) {
  NewCharacterChoices choices;
  Show(Form5, choices, [] {
    Form5->Edit1.SetText("Zo\u00eb \u4e2d\u6587 \xF0\x9F\x9A\x80" + std::string(300, 'x'));
    Click(Form5->Interface11);
  });
  EXPECT_EQ(choices.name.substr(0, 6), "Zo\u00eb  ");
  EXPECT_EQ(choices.name.size(), 255u + 1u);  // 255 characters, the "ë" two bytes in memory
}

// A reader hears the portrait by its place and gender, and Previous and Next
// say the portrait they brought.
TEST_F(CharacterScreens, TheNameScreenTellsAReaderThePortrait) {
  NewCharacterChoices choices;
  Show(Form5, choices, [] {
    QAccessibleInterface* next = ui::testing::FindAccessible(Form5, "Next", QAccessible::Button);
    ASSERT_NE(next, nullptr);
    const std::string first = next->text(QAccessible::Description).toStdString();
    EXPECT_EQ(ui::testing::Accessible(&Form5->Image1)->text(QAccessible::Name).toStdString(), first);
    EXPECT_EQ(first.rfind("Portrait 4 of ", 0), 0u) << first;
    ui::testing::PressAccessible(next);
    ui::testing::ProcessEvents();
    const std::string second = next->text(QAccessible::Description).toStdString();
    EXPECT_EQ(second.rfind("Portrait 5 of ", 0), 0u) << second;
    EXPECT_EQ(ui::testing::FindAccessible(Form5, "Previous")->text(QAccessible::Description).toStdString(), second);
    Click(Form5->Interface11);
  });
}

TEST_F(CharacterScreens, AbilityLabelsOpenTheirOwnDescription) {
  NewCharacterChoices choices;
  Show(Form10, choices, [] {
    Click(Form10->Profession2.Button);  // the free trader
    MouseDown(Form10->SCA1, Qt::LeftButton);
    EXPECT_TRUE(Form10->PopupInterface_Panel.Visible());
    EXPECT_EQ(Form10->PopupInterface_Panel.Left(), 200);
    EXPECT_FALSE(Form10->PI_SkillImage.PictureMissing());
    EXPECT_EQ(Form10->PI_SkillName.Text(), GetSkillInfo(abFlee).popup.name);
    MouseDown(Form10->Label33, Qt::LeftButton);
    EXPECT_EQ(Form10->PI_SkillName.Text(), GetSkillInfo(-pkCriminalistics).popup.name);
    EXPECT_EQ(Form10->PI_SkillText.Text(), GetSkillInfo(-pkCriminalistics).popup.text);
    Click(Form10->Popup_Interface2_Text);
    EXPECT_FALSE(Form10->PopupInterface_Panel.Visible());
    Click(Form10->Profession5.Button);  // the smuggler
    MouseDown(Form10->SCA1, Qt::LeftButton);
    EXPECT_EQ(Form10->PI_SkillName.Text(), GetSkillInfo(abFlee).popup.name);
    Click(Form10->Label2);
  });
}

TEST_F(CharacterScreens, TheStartingShipIsDescribedInItsLivery) {
  NewCharacterChoices choices;
  choices.faction = 2;
  Show(Form10, choices, [] {
    Click(Form10->Profession3.Caption);  // the fleet officer of the Outer Rim Alliance: the Thug
    ExpectModal("TFMessage1", [](ui::Form&) {
      EXPECT_EQ(FMessage1->Topic.Text(), GetShipName(20));
      EXPECT_EQ(FMessage1->Image1.PictureName(), GetShipPictureName(20, 2) + "_Scene.jpg");
      EXPECT_FALSE(FMessage1->Image1.PictureMissing());
      Click(FMessage1->Interface6);
    });
    MouseDown(Form10->Label19, Qt::LeftButton);
    Click(Form10->Label2);
  });
  EXPECT_EQ(choices.shipType, 20);
}

TEST_F(CharacterScreens, TheHiddenHotSpotsMoveTheHighlightedLogoToo) {
  NewCharacterChoices choices;
  Show(Form10, choices, [] {
    Click(Form10->SpeedButton4);
    EXPECT_EQ(Form10->Label14.Text(), "Bounty-hunter");
    EXPECT_EQ(Form10->Profession4.Logo.PictureName(), "BountyHunterLogoON.jpg");
    EXPECT_EQ(Form10->Profession1.Logo.PictureName(), "TraderLogo.jpg");
    Click(Form10->Label2);
  });
  EXPECT_EQ(choices.profession, 4);
}

TEST_F(CharacterScreens, HoverLeavesTheSelectedLogoAlone) {
  NewCharacterChoices choices;
  Show(Form10, choices, [] {
    MoveMouse(Form10->Profession3.Button);  // the fleet officer, not selected
    EXPECT_EQ(Form10->Profession3.Logo.PictureName(), "MercenaryLogoMouseOver.jpg");
    EXPECT_EQ(Form10->Profession3.Button.PictureName(), "profselscr_17_highlighted.jpg");
    MoveMouse(Form10->Interface23);
    EXPECT_EQ(Form10->Profession3.Logo.PictureName(), "MercenaryLogo.jpg");
    EXPECT_EQ(Form10->Profession3.Button.PictureName(), "profselscr_17.jpg");
    EXPECT_EQ(Form10->Interface23.PictureName(), "profselscr_23_highlighted.jpg");
    MoveMouse(Form10->Profession1.Caption);  // the selected fleet trader
    EXPECT_EQ(Form10->Profession1.Logo.PictureName(), "TraderLogoON.jpg");
    MoveMouse(Form10->Interface24);
    EXPECT_EQ(Form10->Profession1.Logo.PictureName(), "TraderLogoON.jpg");
    EXPECT_EQ(Form10->Profession1.Button.PictureName(), "profselscr_15.jpg");
    EXPECT_EQ(ProfessionScreenHover, 0);
    Click(Form10->Label2);
  });
}

TEST_F(CharacterScreens, TheTutorialTakesOnlyTheBountyHunter) {
  NewCharacterChoices choices;
  TutorialActive = 1;
  Show(Form10, choices, [] {
    ExpectModal("TFMessage3", [](ui::Form&) {
      EXPECT_EQ(FMessage3->Topic.Text(), "Tutorial");
      EXPECT_EQ(FMessage3->LabelText.Text(), kTutorialProfessionText);
      Click(FMessage3->Interface2);
    });
    Click(Form10->Label2);
    EXPECT_TRUE(Form10->Visible());  // still choosing
    Click(Form10->Profession4.Button);
    Click(Form10->Label2);
  });
  EXPECT_EQ(choices.profession, 4);
}

}  // namespace
