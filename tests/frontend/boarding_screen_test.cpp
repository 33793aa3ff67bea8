// The boarding screen on real widgets: opened by a boarding that gets through
// the airlock, driven like the player's hand and a screen reader, its notices
// and questions answered in the real dialogs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/crew_combat.h"
#include "combat/screens/boarding_screen.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "tests/combat/fight_player.h"
#include "tests/frontend/program_screens_test.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::FindAccessible;
using ui::testing::MouseDown;
using ui::testing::PressAccessible;
using ui::testing::ProcessEvents;

int shipFightCloses = 0;

class BoardingScreenTest : public ProgramScreensTest {
 protected:
  void SetUp() override {
    ProgramScreensTest::SetUp();
    SoundEffectsOn = 0;
    CrewCombatOver = 0;
    SetUpFightingPlayer(1);
    StartScriptedFight(1);
    saved_ = Screens();
    shipFightCloses = 0;
    Screens().CloseShipCombatScreen = [] { ++shipFightCloses; };
    // Through the airlock: a boarding shuttle, the enemy stunned and its shields down.
    PlayerShip[TShipRecord::CargoSystemModel] = 5;
    PlayerShip[TShipRecord::ActionPoints] = 5;
    PlayerShip[TShipRecord::Crewmen] = 6;
    PlayerShip[TShipRecord::Officers] = 1;
    PlayerShip[TShipRecord::Marines] = 2;
    EnemyShip[TShipRecord::Shields] = 1;
    EnemyShip[TShipRecord::Crewmen] = 20;
    EnemyShip[TShipRecord::Marines] = 8;
    EnemyShip[TShipRecord::Droids] = 0;
    ActivatePlayerEffect(abEmp);
  }
  void TearDown() override {
    Screens() = saved_;
    BlindCompatibilityMode = 0;
  }
  static BoardingScreen& f() { return *boardingScreen; }

  // The boarding attempt of the ship fight, its roll and the airlock's
  // defenders scripted (7 crewmen, 3 marines), with `act` on the screen.
  static void Board(const std::function<void()>& act) {
    ExpectModal("BoardingScreen", [act](ui::Form&) { act(); });
    ScriptedDraws draws{0, 2, 1, 0};
    PlayerCombatAction(abBoardingShip);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  static void ExpectNotice(const std::string& topic, const std::string& text = {}) {
    ExpectModal("NoticeDialog", [topic, text](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), topic);
      if (!text.empty()) {
        EXPECT_EQ(noticeDialog->LabelText.Text(), text);
      }
      Click(noticeDialog->ContinueButton);
    });
  }
  static void Answer(const std::string& topic, bool yes) {
    ExpectModal("YesNoQuestion", [topic, yes](ui::Form&) {
      EXPECT_EQ(yesNoQuestion->Topic.Text(), topic);
      Click(yes ? yesNoQuestion->YesButton : yesNoQuestion->NoButton);
    });
  }
  // Leaves the screen the only way a boarding can end without a fight.
  static void Retreat() {
    Answer("Really retreat?", true);
    ExpectModal("PictureMessage", [](ui::Form&) {
      EXPECT_EQ(pictureMessage->Topic.Text(), "You escape!");
      Click(pictureMessage->ContinueButton);
    });
    Click(f().RetreatButton);
  }

  ScreenCalls saved_;
};

TEST_F(BoardingScreenTest, OpensOnTheAirlockWithBothCrewsCounted) {
  Board([] {
    EXPECT_EQ(f().CrewmenValue.Text(), "6");
    EXPECT_EQ(f().OfficersValue.Text(), "1");
    EXPECT_EQ(f().PiratesValue.Text(), "0");
    EXPECT_EQ(f().MarinesValue.Text(), "2");
    EXPECT_EQ(f().DroidsValue.Text(), "0");
    EXPECT_EQ(f().EnemyCrewmenValue.Text(), "7");
    EXPECT_EQ(f().EnemyMarinesValue.Text(), "3");
    EXPECT_EQ(f().EnemyDroidsValue.Text(), "0");
    EXPECT_EQ(f().AirlockPicture.PictureName(), "crewcombat_red_airlock_normal.jpg");
    EXPECT_EQ(f().CorridorsPicture.PictureName(), "crewcombat_grey_corridor_normal.jpg");
    EXPECT_EQ(f().BridgePicture.PictureName(), "crewcombat_grey_bridge_normal.jpg");
    EXPECT_FALSE(f().AirlockReaderLabel.Visible());
    // The window system's close is refused while the boarding runs.
    f().Close();
    ProcessEvents();
    EXPECT_TRUE(f().Visible());
    Retreat();
  });
  EXPECT_FALSE(f().Visible());
  EXPECT_EQ(CrewCombatOver, 0);  // cleared as the screen closed
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(shipFightCloses, 1);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);
}

// A right click only explains; an attack after the area is secured and a
// wrong area are refused; a declined area leaves everything as it was.
TEST_F(BoardingScreenTest, CommandsExplainRefuseAndAsk) {
  Board([] {
    ui::testing::MoveMouse(f().AttackButton);
    EXPECT_EQ(f().AttackButton.PictureName(), "CrewCombatScreen_17_HIGHLIGHTED.jpg");
    EXPECT_EQ(CrewCombatButtonHover, kCrewHoverAttack);
    ui::testing::MoveMouse(f().ScreenBackground);
    EXPECT_EQ(CrewCombatButtonHover, kCrewHoverNone);
    ExpectNotice("Standard attack");
    MouseDown(f().AttackButton, Qt::RightButton);
    ExpectNotice("EMP strike");
    MouseDown(f().EmpButton, Qt::RightButton);
    ExpectNotice("N/A!",
                 "This attack makes no sense, because the enemy crew does not have any battle droids on the line. If "
                 "they had, you could try to capture some droids...");
    MouseDown(f().EmpButton, Qt::LeftButton);
    ExpectNotice("Under attack!");
    MouseDown(f().CorridorsPicture, Qt::LeftButton);

    // The airlock taken: the corridors open, the attacks wait for a new area.
    EnemyShip[TShipRecord::AreaDefenders] = 0;
    EnemyShip[TShipRecord::AreaDefenders + 1] = 0;
    ExpectNotice("Area secure!");
    ResolveCrewCombatRound();
    f().RefreshCrewCombat();
    EXPECT_EQ(f().AirlockPicture.PictureName(), "crewcombat_blue_airlock_normal.jpg");
    EXPECT_EQ(f().CorridorsPicture.PictureName(), "crewcombat_red_corridor_normal.jpg");
    // Between areas the attack buttons do not light up; the retreat does.
    ui::testing::MoveMouse(f().AttackButton);
    EXPECT_EQ(f().AttackButton.PictureName(), "CrewCombatScreen_17.jpg");
    ui::testing::MoveMouse(f().RetreatButton);
    EXPECT_EQ(f().RetreatButton.PictureName(), "CrewCombatScreen_40_HIGHLIGHTED.jpg");
    EXPECT_EQ(CrewCombatButtonHover, kCrewHoverRetreat);
    ExpectNotice("Sorry!");
    MouseDown(f().CommandoButton, Qt::LeftButton);
    ExpectNotice("N/A");
    MouseDown(f().CargoBayPicture, Qt::LeftButton);
    Answer("Selected area: Corridors", false);
    MouseDown(f().CorridorsPicture, Qt::LeftButton);
    EXPECT_EQ(BoardingPhase, 2);
    EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 1);

    Answer("Selected area: Corridors", true);
    ExpectNotice("Under attack!",
                 "This part of the enemy ship is still defended by the enemy crew. You are under attack!");
    {
      ScriptedDraws draws{0, 0, 0};  // 13 crewmen left: 3, marines 1 + 0, no droids
      MouseDown(f().CorridorsPicture, Qt::LeftButton);
    }
    EXPECT_EQ(BoardingPhase, 1);
    EXPECT_EQ(f().EnemyCrewmenValue.Text(), "3");
    EXPECT_EQ(f().EnemyMarinesValue.Text(), "1");
    Retreat();
  });
}

TEST_F(BoardingScreenTest, AScreenReaderFindsAndPressesEveryCommand) {
  BlindCompatibilityMode = 1;
  Board([] {
    EXPECT_TRUE(f().CommandoReaderLabel.Visible());
    EXPECT_EQ(f().AirlockReaderLabel.Text(), "Airlock (Enemy)");
    EXPECT_EQ(f().CargoBayReaderLabel.Text(), "Cargo bay (Enemy; not yet selectable)");
    EXPECT_EQ(f().BridgeReaderLabel.Text(), "Bridge (Enemy); not yet selectable)");
    // Each label names the picture it stands for: one button, one name.
    for (const char* name : {"Attack", "Commando strike", "EMP strike", "Retreat", "Airlock (Enemy)",
                             f().CorridorsReaderLabel.Text().c_str(), "Cargo bay (Enemy; not yet selectable)",
                             "Crewmen (Yours)", "Droid (Enemy)"}) {
      EXPECT_NE(FindAccessible(boardingScreen, name, QAccessible::Button), nullptr) << name;
      EXPECT_EQ(ui::testing::CountAccessible(boardingScreen, name), 1) << name;
    }
    for (const char* name : {"Airlock", "Corridors", "Crewmen (Yours) info", "Droid (Enemy) info"})
      EXPECT_EQ(FindAccessible(boardingScreen, name, QAccessible::Button), nullptr) << name;
    // The counts are read with their kind, and with the kind's picture.
    EXPECT_NE(FindAccessible(boardingScreen, "Crewmen (Yours): " + f().CrewmenValue.Text(), QAccessible::StaticText),
              nullptr);
    EXPECT_NE(FindAccessible(boardingScreen, "Droid (Enemy): " + f().EnemyDroidsValue.Text(), QAccessible::StaticText),
              nullptr);
    EXPECT_EQ(FindAccessible(boardingScreen, "Marines (Yours)", QAccessible::Button)
                  ->text(QAccessible::Description)
                  .toStdString(),
              f().MarinesValue.Text());

    ExpectNotice("Under attack!");
    PressAccessible(FindAccessible(boardingScreen, "Cargo bay (Enemy; not yet selectable)", QAccessible::Button));
    ProcessEvents();
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), "Standard attack");
      Click(noticeDialog->ContinueButton);
    });
    ui::testing::MouseDown(f().AttackReaderLabel, Qt::RightButton);
    Answer("Really retreat?", true);
    ExpectModal("PictureMessage", [](ui::Form&) { Click(pictureMessage->ContinueButton); });
    PressAccessible(FindAccessible(boardingScreen, "Retreat", QAccessible::Button));
    ProcessEvents();
  });
  EXPECT_FALSE(f().Visible());
  EXPECT_EQ(ShipCombatOver, 1);
}

}  // namespace
