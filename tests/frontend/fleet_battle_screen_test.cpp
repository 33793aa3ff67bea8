// The fleet-battle screen on real widgets: the symbols and panels the redraw
// shows, selection by click and by screen reader, the battleship escorts, the
// duel's lock, and a battle run modally through its starters' protocol.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/combat_rule_calls.h"
#include "combat/fleet_battle.h"
#include "combat/screens/fleet_battle_screen.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace TBattleFleetSlot;

constexpr int kPatton = 9;

class FleetBattleScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    GameEnded = false;
    BlindCompatibilityMode = 0;
    SoundEffectsOn = 0;
    InstallCombatRuleCalls();
    Player[TPlayerRecord::Faction] = faFederation;
    Player[TPlayerRecord::ExperienceLevel] = 3;
    Player[TPlayerRecord::LifePoints] = 3;
    PlayerName = "Mara Voss";
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::ShipType] = kPatton;
    PlayerShip[TShipRecord::Faction] = faFederation;
    PlayerShip[TShipRecord::Shields] = 325;
    PlayerShip[TShipRecord::System] = 3;
  }
  void TearDown() override {
    BlindCompatibilityMode = 0;
    GameEnded = false;
  }
  // A battle set up with a seed, its screen redrawn as the starters do.
  static void SetUpBattle(int playerStrength, int enemyStrength, int station, std::uint64_t seed = 4) {
    RandSeed(seed);
    SetupFleetBattle(playerStrength, faOuterRim, enemyStrength, station);
    fleetBattleScreen->RedrawFleetBattle();
  }
  FleetBattleScreen& f = *fleetBattleScreen;
};

TEST_F(FleetBattleScreenTest, ClickingASymbolSelectsItAndShowsItsPanel) {
  SetUpBattle(0, 2, 0);
  EXPECT_FALSE(f.EnemyPanel.Visible());
  EXPECT_FALSE(f.OwnPanel.Visible());
  ui::Image& target = f.Enemy_Battleship(1);
  ASSERT_TRUE(target.Visible());
  ASSERT_GT(target.Tag, 0);
  EXPECT_EQ(target.PictureName(), "ship_red_large_right_off.bmp");
  ui::testing::Click(target);
  EXPECT_EQ(SelectedEnemyFleetSlot, target.Tag);
  EXPECT_EQ(target.PictureName(), "ship_red_large_right_on.bmp");
  EXPECT_TRUE(f.EnemyPanel.Visible());
  const TDataRow& slot = EnemyBattleFleet[static_cast<std::size_t>(target.Tag)];
  EXPECT_EQ(f.EnemyClassLabel.Caption(), "\"" + GetShipName(slot[ShipType]) + "\" class");
  EXPECT_EQ(f.EnemyCategoryLabel.Caption(), "Battleship");
  EXPECT_EQ(f.EnemyShipPicture.PictureName(), GetShipPictureName(slot[ShipType], faOuterRim) + "_scene.jpg");
  EXPECT_FALSE(f.EnemyShipPicture.PictureMissing());
  EXPECT_EQ(f.EnemyShieldBar.PictureName(), "Travelscreen_ShieldBar_25.jpg");

  // The panel's Close and the click beside the fleet both deselect.
  ui::testing::Click(f.EnemyCloseButton);
  EXPECT_EQ(SelectedEnemyFleetSlot, 0);
  EXPECT_FALSE(f.EnemyPanel.Visible());
  EXPECT_EQ(target.PictureName(), "ship_red_large_right_off.bmp");
}

TEST_F(FleetBattleScreenTest, StarbaseTakesTheFirstLargeSymbolAtItsPlace) {
  SetUpBattle(0, 4, 1);
  EXPECT_EQ(f.Enemy_Battleship(1).Tag, 1);
  EXPECT_EQ(f.Enemy_Battleship(1).PictureName(), "station_red_off.bmp");
  EXPECT_EQ(f.Enemy_Battleship(1).Left(), 89);
  EXPECT_EQ(f.Enemy_Battleship(1).Top(), 185);
  // The next battle puts the symbol home again.
  SetUpBattle(0, 4, 0);
  EXPECT_EQ(f.Enemy_Battleship(1).Top(), 195);
}

// Battleship escorts are drawn beside the flagship and can be ordered.
TEST_F(FleetBattleScreenTest, BattleshipEscortsAreDrawnAndCanBeOrdered) {
  SetUpBattle(10, 2, 0);  // n is 10: three battleship escorts
  EXPECT_EQ(f.Player_Battleship(1).Tag, 1);
  EXPECT_EQ(f.Player_Battleship(1).PictureName(), "ship_blue_large_left_off.bmp");
  for (int n = 2; n <= 4; ++n) {
    EXPECT_TRUE(f.Player_Battleship(n).Visible()) << n;
    EXPECT_EQ(f.Player_Battleship(n).Tag, n);
  }
  ui::testing::Click(f.Player_Battleship(3));
  EXPECT_EQ(SelectedOwnFleetSlot, 3);
  EXPECT_EQ(f.OwnCategoryLabel.Caption(), "Battleship");
  ui::testing::Click(f.Enemy_Battleship(1));
  ASSERT_TRUE(OrderEscortAttack());
  EXPECT_TRUE(f.DuelTimer.Enabled());
  EXPECT_FALSE(f.AttackCommandButton.Enabled());
  // While the duel runs, selections are refused.
  ui::testing::Click(f.Player_Battleship(2));
  EXPECT_EQ(SelectedOwnFleetSlot, 3);
  f.Close();  // the screen is not shown: closing stops the duel
  FleetBattleOver = 1;
  f.FormClose();
  EXPECT_FALSE(f.DuelTimer.Enabled());
}

// Escorts that read alike are told apart by their count, and keep their
// names through a redraw.
TEST_F(FleetBattleScreenTest, AlikeEscortsAreToldApartByTheirCount) {
  SetUpBattle(10, 2, 0);  // three battleship escorts, two of one class
  const auto names = [this] {
    std::vector<std::string> read;
    for (int n = 2; n <= 4; ++n) read.push_back(f.Player_Battleship(n).accessibleName().toStdString());
    return read;
  };
  const std::string gettysburg = "Friendly Battleship, \"Gettysburg\" class";
  const std::vector<std::string> told{gettysburg + ", 1 of 2", "Friendly Battleship, \"Marauder\" class",
                                      gettysburg + ", 2 of 2"};
  EXPECT_EQ(names(), told);
  f.RedrawFleetBattle();
  EXPECT_EQ(names(), told);
}

TEST_F(FleetBattleScreenTest, FlagshipPanelShowsTheLiveShields) {
  SetUpBattle(0, 1, 0);
  ui::testing::Click(f.Player_Battleship(1));
  EXPECT_EQ(f.OwnCategoryLabel.Caption(), "Your flagship");
  EXPECT_EQ(f.OwnShipPicture.PictureName(), GetShipPictureName(kPatton, faFederation) + "_scene.jpg");
  EXPECT_EQ(f.OwnShieldsReaderLabel.Caption(), "Friendly ships shields: 50%");
  PlayerShip[TShipRecord::Shields] = 650;  // recharged in the battle
  f.RedrawFleetBattle();
  EXPECT_EQ(f.OwnShieldsReaderLabel.Caption(), "Friendly ships shields: 100%");
  EXPECT_EQ(f.OwnShieldBar.PictureName(), "Travelscreen_ShieldBar_25.jpg");
  EXPECT_EQ(f.PlayerShieldsReaderLabel.Caption(), "Your shields: 100%");
}

TEST_F(FleetBattleScreenTest, ScreenReaderFindsTheRealNamesAndSelectsByLabel) {
  BlindCompatibilityMode = 1;
  SetUpBattle(0, 1, 0);
  EXPECT_TRUE(f.PlayerShipReaderLabel.Visible());
  EXPECT_EQ(f.PlayerShipReaderLabel.Caption(),
            "Your ship: " + GetShipName(kPatton) + " (Click for ship status screen)");
  EXPECT_EQ(f.PlayerNameReaderLabel.Caption(), "Your name is: Mara Voss (Click for personal status)");
  ui::Label& blip = f.SymbolLabel(false, true, 1);
  EXPECT_TRUE(blip.Visible());
  EXPECT_EQ(blip.Caption(), "Enemy Blip");
  EXPECT_EQ(blip.Left(), f.Enemy_Battleship(1).Left());
  EXPECT_EQ(blip.Top(), f.Enemy_Battleship(1).Top() - 7);

  ui::testing::ExpectModal("FleetBattleScreen", [this](ui::Form&) {
    ui::testing::ProcessEvents();
    // The symbol is an item named by its ship; pressing it selects it.
    const std::string name = "Enemy Battleship, \"" + GetShipName(EnemyBattleFleet[1][ShipType]) + "\" class";
    QAccessibleInterface* symbol = ui::testing::FindAccessible(fleetBattleScreen, name);
    ASSERT_NE(symbol, nullptr) << name;
    // Its label names it and is no second control beside it.
    EXPECT_EQ(ui::testing::FindAccessible(fleetBattleScreen, "Enemy Blip"), nullptr);
    ui::testing::PressAccessible(symbol);
    ui::testing::ProcessEvents();
    EXPECT_EQ(SelectedEnemyFleetSlot, 1);
    EXPECT_NE(ui::testing::FindAccessible(fleetBattleScreen, "Enemy ships shields: 100%"), nullptr);
    // The labels name the ship picture and the portrait they stand for.
    const std::string ship = f.PlayerShipReaderLabel.Text();
    for (const std::string& command :
         {std::string("Attack target yourself"), std::string("Order selected ship to attack"),
          std::string("Emergency shield recharge"), std::string("Retreat"), ship,
          std::string("Your name is: Mara Voss (Click for personal status)")}) {
      EXPECT_NE(ui::testing::FindAccessible(fleetBattleScreen, command, QAccessible::Button), nullptr) << command;
      EXPECT_EQ(ui::testing::CountAccessible(fleetBattleScreen, command), 1) << command;
    }
    for (const char* own : {"Ship status", "Personal status"})
      EXPECT_EQ(ui::testing::FindAccessible(fleetBattleScreen, own), nullptr) << own;
    FleetBattleOver = 1;
    fleetBattleScreen->Close();
  });
  CallScreen(Screens().ShowFleetBattleScreen);
  EXPECT_EQ(FleetBattleOver, 0) << "cleared by the close";
}

// The whole protocol on the screen: retreat asked and answered, the battle lost.
TEST_F(FleetBattleScreenTest, RetreatThroughTheScreenLosesTheBattle) {
  ui::testing::ExpectModal("FleetBattleScreen", [this](ui::Form&) { ui::testing::Click(f.RetreatButton); });
  ui::testing::ExpectModal("YesNoQuestion", [](ui::Form&) { ui::testing::Click(yesNoQuestion->YesButton); });
  RandSeed(2);
  EXPECT_FALSE(AskRule(Rules().FightFleetBattle, true, 0, faOuterRim, 1, 0));
  EXPECT_FALSE(GameEnded);
  EXPECT_EQ(ui::testing::ModalLog().back(), "YesNoQuestion");
}

// The navigation screen gives way to a battle fought over it, so that none of
// its bars, buttons or labels show round the battle, and comes back after it;
// a game that ended in the battle leaves it closed.
TEST_F(FleetBattleScreenTest, TheNavigationScreenGivesWayToTheBattle) {
  navigationScreen->Show();
  ASSERT_TRUE(NavigationScreenShown());
  const auto endBattle = [](bool gameEnded) {
    ui::testing::ExpectModal("FleetBattleScreen", [gameEnded](ui::Form&) {
      EXPECT_FALSE(navigationScreen->Visible());
      GameEnded = gameEnded;
      FleetBattleOver = 1;
      CallScreen(Screens().CloseFleetBattleScreen);
    });
  };
  SetUpBattle(0, 1, 0);
  endBattle(false);
  CallScreen(Screens().ShowFleetBattleScreen);
  EXPECT_TRUE(navigationScreen->Visible());

  endBattle(true);
  CallScreen(Screens().ShowFleetBattleScreen);
  EXPECT_FALSE(navigationScreen->Visible());
  navigationScreen->Hide();
}

// A close not made by the game (the window manager's) asks to quit; No keeps
// the battle going.
TEST_F(FleetBattleScreenTest, CloseBoxAsksToQuit) {
  ui::testing::ExpectModal("FleetBattleScreen", [this](ui::Form&) {
    ui::testing::ExpectModal("YesNoQuestion", [](ui::Form&) { ui::testing::Click(yesNoQuestion->NoButton); });
    ui::testing::CloseMainWindow();
    ui::testing::ProcessEvents();
    EXPECT_TRUE(f.Visible());
    ui::testing::ExpectModal("YesNoQuestion", [](ui::Form&) { ui::testing::Click(yesNoQuestion->YesButton); });
    ui::testing::CloseMainWindow();
  });
  SetUpBattle(0, 1, 0);
  CallScreen(Screens().ShowFleetBattleScreen);
  EXPECT_TRUE(GameEnded);
  EXPECT_EQ(FleetBattleWon, 0);
}

// The duel on the screen's own timer: the escort ordered by clicks, one
// exchange a second later destroys the last enemy and the battle is won.
TEST_F(FleetBattleScreenTest, OrderedDuelRunsOnTheTimerAndWinsTheBattle) {
  PrepareFleetBattle();
  PlayerBattleFleet[2][Present] = 1;
  PlayerBattleFleet[2][Livery] = faFederation;
  PlayerBattleFleet[2][ShipType] = 13;
  PlayerBattleFleet[2][Shields] = 800;
  PlayerBattleFleet[2][SizeCategory] = 3;
  EnemyBattleFleet[1] = PlayerBattleFleet[2];
  EnemyBattleFleet[1][Livery] = faOuterRim;
  EnemyBattleFleet[1][Shields] = 250;
  // The start menu's timers draw from the same generator: they wait meanwhile.
  const bool menuTimers = startMenu->FlashTimer.Enabled();
  startMenu->BlinkTimer.SetEnabled(false);
  startMenu->FlashTimer.SetEnabled(false);
  // The escort: 0 + 100, critical (r 0): 600. The enemy misses (r 99).
  const ScriptedDraws draws{0, 0, 0, 99};
  ui::testing::ExpectModal("FleetBattleScreen", [this](ui::Form&) {
    ui::testing::MoveMouse(f.OrderButton);
    EXPECT_EQ(FleetBattleHover, kFleetHoverOrder);
    EXPECT_EQ(f.OrderButton.PictureName(), "WaveScreenON_06.jpg");
    ui::testing::MoveMouse(f.ConsoleArea);
    EXPECT_EQ(FleetBattleHover, kFleetHoverNone);
    EXPECT_EQ(f.OrderButton.PictureName(), "WaveScreen_06.jpg");

    ui::testing::Click(f.Enemy_Ship(1));
    ui::testing::Click(f.Player_Ship(1));
    ui::testing::Click(f.OrderButton);
    EXPECT_TRUE(f.DuelTimer.Enabled());
    ui::testing::ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Caption(), "Enemy fleet destroyed!");
      ui::testing::Click(noticeDialog->ContinueButton);
    });
    ui::testing::ProcessEvents(1300);
  });
  CallScreen(Screens().ShowFleetBattleScreen);
  EXPECT_EQ(FleetBattleWon, 1);
  EXPECT_EQ(EnemyBattleFleet[1][Present], 0);
  EXPECT_EQ(PlayerBattleFleet[2][Shields], 800);
  EXPECT_FALSE(f.DuelTimer.Enabled());
  startMenu->BlinkTimer.SetEnabled(menuTimers);
  startMenu->FlashTimer.SetEnabled(menuTimers);
}

}  // namespace
