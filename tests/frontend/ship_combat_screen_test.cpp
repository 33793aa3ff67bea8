#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "combat/combat_log.h"
#include "combat/combat_screen_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/combat_log_window.h"
#include "combat/screens/ship_combat_screen.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"
#include "ui/color.h"
#include "ui/font.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

// The combat screen as the program creates it, redrawn through the screen
// calls the fight's rules use.
class ShipCombatScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    ClearGameState();
    PlayerShip[TShipRecord::ShipType] = 4;
    EnemyShip[TShipRecord::ShipType] = 12;
    PlayerShip[TShipRecord::Reinforcements] = -1;
    EnemyShip[TShipRecord::Reinforcements] = -1;
    AbilityBar[1] = abFireGuns;
    AbilityBar[2] = abFireMissiles;
    AbilityBar[3] = abEcm;
    AbilityBar[5] = abRecharge;
    AbilityBar[13] = abShieldBoost;
    CallScreen(Screens().ResetCombatScreen);
  }
  // The full refresh every starter of a fight runs before showing the screen.
  static void RedrawAll() { UpdateCombatScreen(); }
  static void Effect(EffectRows& effects, int slot, int ability) {
    effects[static_cast<std::size_t>(slot)][TEffectSlot::Active] = ability ? 1 : 0;
    effects[static_cast<std::size_t>(slot)][TEffectSlot::Ability] = ability;
  }
  ShipCombatScreen& f = *shipCombatScreen;
};

TEST_F(ShipCombatScreenTest, ShieldsAndGaugesShowTheFightsState) {
  PlayerShip[TShipRecord::Shields] = 1;
  EnemyShip[TShipRecord::Shields] = GetShipBaseShields(12) * 2;
  PlayerShip[TShipRecord::ActionPoints] = 4;
  EnemyShip[TShipRecord::ActionPoints] = 5;
  RedrawAll();
  EXPECT_EQ(f.PlayerShieldDisplay.PictureName(), "Shield_01.jpg");
  EXPECT_EQ(f.EnemyShieldDisplay.PictureName(), "Shield_30.jpg");
  EXPECT_EQ(f.PlayerComboPointDisplay.PictureName(), "Combo_04.jpg");
  EXPECT_EQ(f.EnemyComboPointDisplay.PictureName(), "Combo_00.jpg");
  for (ui::Image* image : {&f.PlayerShieldDisplay, &f.PlayerComboPointDisplay}) EXPECT_FALSE(image->PictureMissing());

  // Ten points on the wide gauge are cut to eight by the gauge's refresh.
  PlayerShip[TShipRecord::WideApGauge] = 1;
  PlayerShip[TShipRecord::ActionPoints] = 10;
  UpdateActionPointGauge();
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 8);
  EXPECT_EQ(f.PlayerComboPointDisplay.PictureName(), "AP8x8.jpg");
  EXPECT_FALSE(f.PlayerComboPointDisplay.PictureMissing());
}

TEST_F(ShipCombatScreenTest, EffectIconsComeAndGoWithTheirSlots) {
  Effect(PlayerEffects, 2, abTargetLock);
  Effect(EnemyEffects, 1, abEvading);
  RedrawAll();
  EXPECT_TRUE(f.ModImage[2].Visible());
  EXPECT_FALSE(f.ModImage[1].Visible());
  EXPECT_EQ(f.ModImage[2].PictureName(), GetAbilityIcon(abTargetLock) + "_ActiveMod.jpg");
  EXPECT_EQ(f.ModImage[2].Hint(), "Active: " + GetAbilityName(abTargetLock) + " [Right-click for info]");
  EXPECT_TRUE(f.EnemyModImage[1].Visible());
  EXPECT_FALSE(f.EnemyModImage[1].PictureMissing());

  // The slot ends and takes another ability before the next redraw: the icon
  // shows the new one.
  Effect(PlayerEffects, 2, abMark);
  CallScreen(Screens().UpdateActiveModifiers);
  EXPECT_EQ(f.ModImage[2].PictureName(), GetAbilityIcon(abMark) + "_ActiveMod.jpg");
  EXPECT_EQ(f.ModImage[2].Hint(), "Active: " + GetAbilityName(abMark) + " [Right-click for info]");

  Effect(PlayerEffects, 2, 0);
  CallScreen(Screens().UpdateActiveModifiers);
  EXPECT_FALSE(f.ModImage[2].Visible());
  // The next fight's reset hides every icon.
  CallScreen(Screens().ResetCombatScreen);
  EXPECT_FALSE(f.EnemyModImage[1].Visible());
}

// The special event's "!" is named by what it opens, not by its sign.
TEST_F(ShipCombatScreenTest, TheSpecialEventSignIsNamedForAReader) {
  EXPECT_EQ(ui::testing::Accessible(&f.SpecialEventLabel)->text(QAccessible::Name).toStdString(), "Special event");
}

TEST_F(ShipCombatScreenTest, AbilityBarPagesAndOffPictures) {
  Effect(PlayerEffects, 1, abOverheated);
  RedrawAll();
  EXPECT_TRUE(f.AbilityPanel[1].Visible());
  EXPECT_EQ(f.AbilityButton(1).PictureName(), GetAbilityIcon(abFireGuns) + "_off.jpg");
  EXPECT_EQ(f.AbilityButton(5).PictureName(), GetAbilityIcon(abRecharge) + "_on.jpg");
  EXPECT_FALSE(f.AbilityButton(5).PictureMissing());
  EXPECT_FALSE(f.AbilityPanel[6].Visible());  // an empty slot
  EXPECT_EQ(f.AbilityButton(1).Hint(), "Fire your guns [Right-click for info]");

  AbilityBarPage = 1;
  CallScreen(Screens().UpdateCombatAbilityBar);
  CallScreen(Screens().UpdateAbilityHints);
  EXPECT_EQ(f.AbilityButton(5).PictureName(), GetAbilityIcon(abShieldBoost) + "_on.jpg");
  EXPECT_EQ(f.AbilityButton(5).Hint(), GetAbilityName(abShieldBoost) + " [Right-click for info]");
  EXPECT_TRUE(f.AbilityPanel[1].Visible());  // buttons 1 to 4 and 12 stay on both pages
  AbilityBarPage = 0;
}

TEST_F(ShipCombatScreenTest, RadarsLoadAFreshPictureInEveryFight) {
  EnemyShip[TShipRecord::Reinforcements] = 0;
  RedrawAll();
  EXPECT_EQ(f.ReinforcementsRadarImage_Right.PictureName(), "right_reinforcements_3.jpg");
  EXPECT_FALSE(f.ReinforcementsRadarImage_Left.Visible());  // none coming
  EXPECT_FALSE(f.PlayerRadarFrame.Visible()) << "no empty radar frame stays behind";
  EXPECT_TRUE(f.EnemyRadarFrame.Visible());
  EnemyShip[TShipRecord::Reinforcements] = 100;
  CallScreen(Screens().UpdateReinforcementRadar);
  EXPECT_EQ(f.ReinforcementsRadarImage_Right.PictureName(), "right_reinforcements_1.jpg");

  // Another fight opens with the enemy's reinforcements already there.
  f.ReinforcementsRadarImage_Right.LoadPicture("right_reinforcements_2.jpg");
  CallScreen(Screens().ResetCombatScreen);
  EnemyShip[TShipRecord::Reinforcements] = 0;
  CallScreen(Screens().UpdateReinforcementRadar);
  EXPECT_EQ(f.ReinforcementsRadarImage_Right.PictureName(), "right_reinforcements_3.jpg");
  EXPECT_FALSE(f.ReinforcementsRadarImage_Right.PictureMissing());
}

// The ships stand in the space of the fight: its backdrop shows through the
// corner of a ship's picture, the hull in its middle.
TEST_F(ShipCombatScreenTest, TheBackdropShowsThroughTheCornersOfAShip) {
  PlayerShip[TShipRecord::Faction] = 1;
  CallScreen(Screens().LoadCombatShipPictures);
  RedrawAll();
  f.Show();
  const ui::Image& ship = f.PlayerShip_Primary;
  const QImage shot = f.grab().toImage();
  const QImage& backdrop = f.SpaceBackground.Picture();
  const QPoint corner(ship.Left() + 1, ship.Top() + ship.Height() - 2);
  ASSERT_NE(backdrop.pixelColor(corner), ship.Picture().pixelColor(0, ship.Picture().height() - 1))
      << "a corner that can tell";
  EXPECT_EQ(shot.pixelColor(corner), backdrop.pixelColor(corner));
  const QPoint middle(ship.Left() + ship.Width() / 2, ship.Top() + ship.Height() / 2);
  EXPECT_NE(shot.pixelColor(middle), backdrop.pixelColor(middle));
  f.Hide();
}

// Each ship has its plain, shielded and firing pictures ready for the fight.
TEST_F(ShipCombatScreenTest, EachShipHasItsPlainShieldedAndFiringPictures) {
  PlayerShip[TShipRecord::Faction] = 1;
  CallScreen(Screens().LoadCombatShipPictures);
  const std::pair<const ui::Image*, const char*> pictures[] = {
      {&f.PlayerShip_Normal, "_l_n.jpg"}, {&f.PlayerShip_Shield, "_l_s.jpg"}, {&f.PlayerShip_Firing, "_l_f"},
      {&f.EnemyShip_Normal, "_r_n.jpg"},  {&f.EnemyShip_Shield, "_r_s.jpg"},  {&f.EnemyShip_Firing, "_r_f"}};
  for (const auto& [image, part] : pictures) {
    EXPECT_NE(image->PictureName().find(part), std::string::npos) << image->PictureName();
    EXPECT_FALSE(image->PictureMissing()) << image->PictureName();
  }
}

TEST_F(ShipCombatScreenTest, ScreenReaderLabelsOnlyInTheModeForTheBlind) {
  PlayerShip[TShipRecord::ActionPoints] = kEnemyTurnActionPoints;
  BlindCompatibilityMode = 0;
  CombatLogLinkOn = 0;
  RedrawAll();
  for (const ui::Label* label : f.ReaderLabels()) EXPECT_FALSE(label->Visible()) << label->Text();
  EXPECT_FALSE(f.CombatLogLink.Visible());
  CombatLogLinkOn = 1;
  CallScreen(Screens().UpdateCombatLogLink);
  EXPECT_TRUE(f.CombatLogLink.Visible());

  CombatLogLinkOn = 0;
  BlindCompatibilityMode = 1;
  RedrawAll();
  for (const ui::Label* label : f.ReaderLabels()) EXPECT_TRUE(label->Visible()) << label->Text();
  EXPECT_TRUE(f.CombatLogLink.Visible());
  EXPECT_EQ(f.AbilityReaderLabel(1).Caption(), "Fire your guns");
  EXPECT_EQ(f.AbilityReaderLabel(5).Caption(), GetAbilityName(abRecharge));
  EXPECT_EQ(f.ReadingLabel(ShipCombatScreen::Reading::ActionPoints).Caption(), "It is the enemy's turn. Please wait.");
  EXPECT_EQ(f.ReadingLabel(ShipCombatScreen::Reading::Reinforcements).Caption(), "No reinforcements in reach.");
  // The reinforcement labels hold their longest texts on one line, with a
  // second to spare for wider faces, clear of the mode's own label and of
  // "End this turn".
  PlayerShip[TShipRecord::Reinforcements] = 8;
  EnemyShip[TShipRecord::Reinforcements] = 8;
  CallScreen(Screens().UpdateReinforcementRadar);
  for (ShipCombatScreen::Reading reading :
       {ShipCombatScreen::Reading::Reinforcements, ShipCombatScreen::Reading::EnemyReinforcements}) {
    const ui::Label& label = f.ReadingLabel(reading);
    const QRect place(label.Left(), label.Top(), label.Width(), label.Height());
    const QFontMetrics metrics(ui::ToQFont(label.GetFont()));
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(label.Text())), label.Width()) << label.Text();
    EXPECT_GE(label.Height(), 2 * metrics.height()) << label.Text();
    for (const ui::Label* other : {&f.CompatibilityModeReaderLabel, &f.EndTurnLabel})
      EXPECT_FALSE(place.intersects(QRect(other->Left(), other->Top(), other->Width(), other->Height())))
          << label.Text() << " under " << other->Text();
  }
  EXPECT_EQ(f.ReadingLabel(ShipCombatScreen::Reading::EnemyReinforcements).Text(),
            "Enemy reinforcements approaching - 8 turns away.");
  // A volley launched or landed is told as the missiles are drawn, with no
  // other refresh between.
  EXPECT_EQ(f.ReadingLabel(ShipCombatScreen::Reading::EnemyMissile).Caption(), "No enemy missiles fired.");
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 2;
  CallScreen(Screens().UpdateMissileVolleys);
  EXPECT_EQ(f.ReadingLabel(ShipCombatScreen::Reading::EnemyMissile).Caption(), "Enemy missile - 2 turns until impact.");
  EnemyMissileVolley[TMissileVolley::InFlight] = 0;
  CallScreen(Screens().UpdateMissileVolleys);
  EXPECT_EQ(f.ReadingLabel(ShipCombatScreen::Reading::EnemyMissile).Caption(), "No enemy missiles fired.");
  BlindCompatibilityMode = 0;
}

// A label of the mode names the ability button it covers: one control, one
// name, the label's ("Fire your guns", not also "Fire guns").
TEST_F(ShipCombatScreenTest, ScreenReaderLabelsNameTheButtonsTheyCover) {
  BlindCompatibilityMode = 1;
  RedrawAll();
  f.Show();
  const struct {
    int button;
    const char* label;
    std::string own;
  } cases[] = {{1, "Fire your guns", GetAbilityName(abFireGuns)},
               {2, "Start missiles", GetAbilityName(abFireMissiles)},
               {3, "Use ECM to destroy enemy missiles", GetAbilityName(abEcm)},
               {5, nullptr, GetAbilityName(abRecharge)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string name = c.label ? c.label : c.own;
    EXPECT_EQ(ui::testing::CountAccessible(&f, name), 1);
    QAccessibleInterface* node = ui::testing::FindAccessible(&f, name, QAccessible::Button);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->object(), &f.AbilityButton(c.button));
    if (c.label) {
      EXPECT_EQ(ui::testing::FindAccessible(&f, c.own), nullptr);
    }
  }
  // Out of the mode the buttons keep their own names.
  BlindCompatibilityMode = 0;
  RedrawAll();
  EXPECT_EQ(ui::testing::FindAccessible(&f, GetAbilityName(abFireGuns), QAccessible::Button)->object(),
            &f.AbilityButton(1));
  EXPECT_EQ(ui::testing::FindAccessible(&f, "Fire your guns"), nullptr);
  f.Hide();
}

TEST_F(ShipCombatScreenTest, MissilePanelsShowTheTurnsToImpact) {
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 2;
  RedrawAll();
  EXPECT_TRUE(f.MissilePanel.Visible());
  EXPECT_EQ(f.MissileCount.Text(), "2");
  EXPECT_FALSE(f.EnemyMissilePanel.Visible());
}

TEST_F(ShipCombatScreenTest, MessagesHideWithTheirTimerAndNoTimerOutlivesTheScreen) {
  CallScreen(Screens().ShowCombatMessage, 1, std::string("Evading"), std::string("The enemy rolls away."));
  EXPECT_TRUE(f.EnemyMessageShape.Visible());
  EXPECT_EQ(f.EnemyMessageText.Caption(), "The enemy rolls away.");
  EXPECT_TRUE(f.TimerEnemyMessage.Running());
  f.TimerEnemyMessageTimer();
  EXPECT_FALSE(f.EnemyMessageText.Visible());
  EXPECT_FALSE(f.TimerEnemyMessage.Running());

  CallScreen(Screens().ShowCombatMessage, 0, std::string("Fire guns"), std::string("Hit."));
  CallScreen(Screens().ShowCombatHitFlash, 1);
  EXPECT_TRUE(f.EnemyShieldTimer.Running());
  ShipCombatOver = 1;
  f.FormClose();
  EXPECT_FALSE(f.TimerPlayerMessage.Running());
  EXPECT_FALSE(f.EnemyShieldTimer.Running());
  EXPECT_EQ(ShipCombatOver, 0);
}

// In the mode for the blind each message is repeated in the notice when its
// timer hides it. The enemy's timer may fire while the player's notice is
// still read: its notice follows once the first has closed, never over it.
TEST_F(ShipCombatScreenTest, BothMessageTimersRepeatTheirMessagesOneNoticeAfterTheOther) {
  BlindCompatibilityMode = 1;
  f.TimerPlayerMessage.SetInterval(100);
  f.TimerEnemyMessage.SetInterval(100);
  std::vector<std::string> read;
  ui::testing::ExpectModal("NoticeDialog", [&](ui::Form&) {
    read.push_back(noticeDialog->Topic.Caption() + ": " + noticeDialog->LabelText.Caption());
    // The enemy's timer fires while this notice is up.
    EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return !f.EnemyMessageShape.Visible(); }, 3000));
    EXPECT_EQ(noticeDialog->LabelText.Caption(), "Hit.") << "the shown notice keeps its text";
    ui::testing::Click(noticeDialog->ContinueButton);
  });
  ui::testing::ExpectModal("NoticeDialog", [&](ui::Form&) {
    read.push_back(noticeDialog->Topic.Caption() + ": " + noticeDialog->LabelText.Caption());
    ui::testing::Click(noticeDialog->ContinueButton);
  });
  CallScreen(Screens().ShowCombatMessage, 0, std::string("Fire guns"), std::string("Hit."));
  CallScreen(Screens().ShowCombatMessage, 1, std::string("Evading"), std::string("The enemy rolls away."));
  EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return read.size() == 2 && !noticeDialog->InModalLoop(); }, 5000));
  EXPECT_EQ(read, (std::vector<std::string>{"Fire guns: Hit.", "Evading: The enemy rolls away."}));
  EXPECT_FALSE(f.TimerPlayerMessage.Running());
  BlindCompatibilityMode = 0;
  f.TimerPlayerMessage.SetInterval(1200);
  f.TimerEnemyMessage.SetInterval(1200);
  f.FormClose();
}

// In the mode for the blind every message a side's panel showed since its
// timer last fired is told, in order (the end of a round can show several one
// after the other); a tick that follows no new message tells nothing again.
TEST_F(ShipCombatScreenTest, EachMessageIsToldOnceInTheModeForTheBlind) {
  BlindCompatibilityMode = 1;
  std::vector<std::string> read;
  for (int notice = 0; notice < 2; ++notice)
    ui::testing::ExpectModal("NoticeDialog", [&](ui::Form&) {
      read.push_back(noticeDialog->Topic.Caption() + ": " + noticeDialog->LabelText.Caption());
      ui::testing::Click(noticeDialog->ContinueButton);
    });
  CallScreen(Screens().ShowCombatMessage, 1, std::string("Missile hit !!"),
             std::string("You are hit by a missile. 534 pts. of damage caused."));
  CallScreen(Screens().ShowCombatMessage, 1, std::string("Reinforcements !!"),
             std::string("The enemy reinforcements cause 50 pts. of damage on your ship."));
  f.TimerEnemyMessageTimer();
  EXPECT_EQ(read, (std::vector<std::string>{
                      "Missile hit !!: You are hit by a missile. 534 pts. of damage caused.",
                      "Reinforcements !!: The enemy reinforcements cause 50 pts. of damage on your ship."}));
  EXPECT_FALSE(f.EnemyMessageShape.Visible());

  // The timer of an action that showed no message: nothing is told twice.
  CallScreen(Screens().StartCombatMessageTimer, 1);
  f.TimerEnemyMessageTimer();
  EXPECT_EQ(read.size(), 2u);
  BlindCompatibilityMode = 0;
  f.FormClose();
}

// The screen is shown with the intervals the options keep, and the fight's
// starter gets control back once the fight's rules close it.
TEST_F(ShipCombatScreenTest, ShownWithTheOptionsTimerIntervalsUntilTheRulesCloseIt) {
  const CombatTimerIntervals kept = CombatTimers;
  CombatTimers.EnemyMessage = 100;  // the mode for the blind
  CombatTimers.PlayerShield = 800;
  ui::testing::ExpectModal("ShipCombatScreen", [](ui::Form&) {
    EXPECT_EQ(shipCombatScreen->TimerEnemyMessage.Interval(), 100);
    EXPECT_EQ(shipCombatScreen->PlayerShieldTimer.Interval(), 800);
    ShipCombatOver = 1;
    CallScreen(Screens().CloseShipCombatScreen);
  });
  CallScreen(Screens().ShowShipCombatScreen);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(ShipCombatOver, 0);
  CombatTimers = kept;
}

// The log through the rules' writers: header with the star date, coloured
// lines, white again after each.
TEST_F(ShipCombatScreenTest, CombatLogLinesAndColours) {
  CallScreen(Screens().ClearCombatLog);
  GameDay = 725;
  StartCombatLog("Corsair");
  AddCombatLogPlayerLine("Fire guns - hit");
  AddCombatLogEnemyLine("Fire guns - miss");
  CallScreen(Screens().AddCombatLogLine, std::string("Turn No. 1"), kCombatLogWhite);
  const ui::Memo& memo = combatLogWindow->LogMemo;
  ASSERT_EQ(memo.LineCount(), 6);
  EXPECT_EQ(memo.Line(0), "**** Combat log ****");
  EXPECT_EQ(memo.Line(2),
            "\"This is the captain\u00B4s logbook. Star date 2452.5. Enemy encounter. Corsair class. All hands to "
            "battle stations! ...\"");
  EXPECT_EQ(memo.LineColor(2), ui::colors::White);
  EXPECT_EQ(memo.LineColor(3), ui::Rgb(0, 128, 255));
  EXPECT_EQ(memo.LineColor(4), ui::Rgb(255, 40, 40));
  EXPECT_EQ(memo.LineColor(5), ui::colors::White);
  CallScreen(Screens().ClearCombatLog);
  EXPECT_EQ(memo.LineCount(), 0);
}

TEST_F(ShipCombatScreenTest, TheLinkOpensTheOneLogWindow) {
  EXPECT_EQ(combatLogWindow->Caption(), "Kestrovan 5 - Combat log");
  EXPECT_EQ(combatLogWindow->ClientWidth(), 551);
  combatLogWindow->Hide();
  f.CombatLogLinkClick();
  f.CombatLogLinkClick();
  EXPECT_TRUE(combatLogWindow->Visible());
  combatLogWindow->Hide();
}

}  // namespace
