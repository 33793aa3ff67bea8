#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "career/skill_trees.h"
#include "combat/action_costs.h"
#include "combat/combat_screen_pictures.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/screens/ship_combat_screen.h"
#include "combat/turn_engine.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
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

std::vector<std::int32_t> enemyActions;
// The enemy's action that shows its message and so pauses its script.
std::int32_t pauseOn = -1;

void RecordEnemyAction(std::int32_t ability) {
  enemyActions.push_back(ability);
  if (ability != pauseOn) return;
  EnemyShip[TShipRecord::ScriptWaiting] = 1;
  CallScreen(Screens().ShowCombatMessage, 1, std::string("Enemy"), std::string("The enemy acts."));
}

// Counts a timer's ticks while it lives, so a test waits for the ticks
// themselves and not for a time in which they ought to come.
class TickCount {
 public:
  explicit TickCount(ui::Timer& timer) : timer_(timer), handler_(timer.OnTimer) {
    timer_.OnTimer = [this] {
      ++ticks_;
      handler_();
    };
  }
  ~TickCount() { timer_.OnTimer = handler_; }
  TickCount(const TickCount&) = delete;
  TickCount& operator=(const TickCount&) = delete;
  int operator()() const { return ticks_; }

 private:
  ui::Timer& timer_;
  std::function<void()> handler_;
  int ticks_ = 0;
};

// A fight set up by the fight's own set-up on the real combat screen: the
// player's fighter with a laser against a fighter of the same class.
class CombatScreenHandlers : public ProgramScreensTest {
 protected:
  void SetUp() override {
    ProgramScreensTest::SetUp();
    AutoNextTurn = 0;
    enemyActions.clear();
    pauseOn = -1;
    enemyCombatAction_ = EnemyCombatAction;
    EnemyCombatAction = &RecordEnemyAction;
    SetUpFightingPlayer(1);
    PlayerShip[TShipRecord::GunModel] = 1;
    StartScriptedFight(1);
    AbilityBarPage = 0;
    AbilityDragSource = 0;
    AbilityDropTarget = 0;
    f.TakeTimerIntervals();  // the settings' reading pauses, not an earlier test's
    UpdateCombatScreen();
    PlayerShip[TShipRecord::ActionPoints] = 5;
    f.PopupPanel.Hide();
  }
  void TearDown() override {
    EnemyCombatAction = enemyCombatAction_;
    f.FormClose();
    f.PopupPanel.Hide();  // an ability's information left open
    f.Hide();
    GameEnded = false;
  }
  // The pointer at the middle of `to`, in the coordinates of `from`.
  static QPoint Over(ui::ControlEvents& from, ui::ControlEvents& to) {
    return from.Widget().mapFromGlobal(to.Widget().mapToGlobal(to.Widget().rect().center()));
  }
  // Holds a button of the bar until the hold has become a drag.
  void Hold(int button) {
    ui::testing::MouseDown(f.AbilityButton(button), Qt::LeftButton);
    ASSERT_TRUE(ui::testing::ProcessEventsUntil([this] { return !f.SkillIconDragTimer.Running(); }));
  }
  void DragTo(int from, ui::ControlEvents& to) {
    ui::testing::MoveMouse(f.AbilityButton(from), Over(f.AbilityButton(from), to), Qt::LeftButton);
  }
  void DropOn(int from, ui::ControlEvents& to) {
    DragTo(from, to);
    ui::testing::MouseUp(f.AbilityButton(from), Qt::LeftButton, Over(f.AbilityButton(from), to));
  }
  static void RedrawBar() { CallScreen(Screens().UpdateCombatAbilityBar); }
  static std::int32_t Points() { return PlayerShip[TShipRecord::ActionPoints]; }
  ShipCombatScreen& f = *shipCombatScreen;
  void (*enemyCombatAction_)(std::int32_t) = nullptr;
};

TEST_F(CombatScreenHandlers, AShortClickUsesTheSlotOfTheShownPageAndAHoldReordersTheBar) {
  AbilityBar[13] = abShieldBoost;
  AbilityBar[15] = abFireGuns;
  AbilityCooldowns[13] = 2;
  AbilityCooldowns[15] = 0;
  f.Show();
  Click(f.ArrowButtonDown);
  ASSERT_EQ(AbilityBarPage, 1);
  EXPECT_EQ(f.AbilityButton(7).PictureName(), GetAbilityIcon(abFireGuns) + "_on.jpg");

  ScriptedDraws miss{99};
  Click(f.AbilityButton(7));  // a release well within 500 ms: slot 15 fires
  EXPECT_EQ(Points(), 5 - PlayerActionCost(abFireGuns));
  EXPECT_TRUE(f.PlayerMessageText.Visible());

  // Held 500 ms and dropped on button 5: slots 15 and 13 swap with their
  // cooldowns, and the release fires nothing.
  const std::int32_t before = Points();
  Hold(7);
  DropOn(7, f.AbilityButton(5));
  EXPECT_EQ(AbilityBar[13], abFireGuns);
  EXPECT_EQ(AbilityBar[15], abShieldBoost);
  EXPECT_EQ(AbilityCooldowns[13], 0);
  EXPECT_EQ(AbilityCooldowns[15], 2);
  EXPECT_EQ(Points(), before);
  EXPECT_EQ(f.AbilityButton(5).PictureName(), GetAbilityIcon(abFireGuns) + "_on.jpg");
  Click(f.ArrowButtonUp);
  EXPECT_EQ(AbilityBarPage, 0);
}

// A screen reader presses the bar's buttons, which act on the press (1 to 3)
// or on the release (the others), and turns its pages by arrows named by
// what they do; the menu action is the right button's information.
TEST_F(CombatScreenHandlers, AScreenReaderUsesAbilitiesAndTurnsTheBarsPages) {
  using ui::testing::FindAccessible;
  using ui::testing::PressAccessible;
  AbilityBar[13] = abShieldBoost;
  AbilityBar[15] = abFireGuns;
  AbilityCooldowns[15] = 0;
  RedrawBar();
  f.Show();
  const auto press = [](QAccessibleInterface* node) {
    PressAccessible(node);
    ui::testing::ProcessEvents();
  };

  QAccessibleInterface* first = ui::testing::Accessible(&f.AbilityButton(1));
  ASSERT_FALSE(first->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(first->role(), QAccessible::Button);
  {
    ScriptedDraws miss{99};
    press(first);
  }
  EXPECT_EQ(Points(), 5 - PlayerActionCost(AbilityBar[1]));
  EXPECT_TRUE(f.PlayerMessageText.Visible());

  EXPECT_EQ(FindAccessible(&f, "\xE2\x96\xBC"), nullptr) << "an arrow is not read by its sign";
  QAccessibleInterface* down = FindAccessible(&f, "Show the second page of your abilities");
  ASSERT_NE(down, nullptr);
  press(down);
  EXPECT_EQ(AbilityBarPage, 1);
  QAccessibleInterface* seventh = ui::testing::Accessible(&f.AbilityButton(7));
  EXPECT_EQ(seventh->text(QAccessible::Name).toStdString(), GetAbilityName(abFireGuns));
  const std::int32_t before = Points();
  {
    ScriptedDraws miss{99};
    press(seventh);  // a press and release within the hold time: slot 15 fires
  }
  EXPECT_EQ(Points(), before - PlayerActionCost(abFireGuns));
  EXPECT_FALSE(f.SkillIconDragTimer.Running()) << "no drag is left waiting";

  seventh->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  ui::testing::ProcessEvents();
  EXPECT_TRUE(f.PopupPanel.Visible());
  EXPECT_EQ(f.Popup_Name.Text(), GetSkillInfo(abFireGuns).combatPopup.name);
  press(FindAccessible(&f, "Show the first page of your abilities"));
  EXPECT_EQ(AbilityBarPage, 0);
}

TEST_F(CombatScreenHandlers, ADragCarriedOverTheDownArrowSwapsWithTheSecondPage) {
  AbilityBar[5] = abRecharge;
  AbilityBar[14] = abShieldBoost;
  AbilityBar[6] = abEvading;
  RedrawBar();
  f.Show();
  Hold(5);
  DragTo(5, f.ArrowButtonDown);
  EXPECT_EQ(AbilityBarPage, 1);  // the bar shows the second page while dragging
  DropOn(5, f.AbilityButton(6));
  EXPECT_EQ(AbilityBar[5], abShieldBoost);
  EXPECT_EQ(AbilityBar[14], abRecharge);
  EXPECT_EQ(AbilityBar[6], abEvading);
}

TEST_F(CombatScreenHandlers, HoldsThatDropNowhereOrOnTheFixedButtonsChangeNothing) {
  AbilityBar[4] = abShipSpecial;
  AbilityBar[9] = abFireGuns;
  AbilityBar[12] = abFireGuns;
  const AbilityList bar = AbilityBar;
  RedrawBar();
  f.Show();
  // Held a second and released without moving: nothing is used.
  Hold(9);
  ui::testing::ProcessEvents(500);
  ui::testing::MouseUp(f.AbilityButton(9), Qt::LeftButton);
  EXPECT_EQ(Points(), 5);
  // Dropped on button 4 or 12: no swap.
  for (int fixed : {4, 12}) {
    Hold(9);
    DropOn(9, f.AbilityButton(fixed));
    EXPECT_EQ(AbilityDropTarget, 0) << fixed;
    EXPECT_EQ(AbilityBar, bar) << fixed;
  }
  // Button 12 starts no drag: held and released, it acts like a click.
  ScriptedDraws miss{99};
  ui::testing::MouseDown(f.AbilityButton(12), Qt::LeftButton);
  ui::testing::ProcessEvents(600);
  ui::testing::MoveMouse(f.AbilityButton(12), Over(f.AbilityButton(12), f.AbilityButton(9)), Qt::LeftButton);
  ui::testing::MouseUp(f.AbilityButton(12), Qt::LeftButton);
  EXPECT_EQ(Points(), 5 - PlayerActionCost(abFireGuns));
  EXPECT_EQ(AbilityBar, bar);
}

TEST_F(CombatScreenHandlers, RightClicksShowTheInformationAndUseNothing) {
  f.Show();
  ui::testing::MouseDown(f.AbilityButton(2), Qt::RightButton);
  EXPECT_TRUE(f.PopupPanel.Visible());
  EXPECT_EQ(f.Popup_Name.Caption(), GetAbilityName(abFireMissiles));
  EXPECT_EQ(f.Popup_Heading.Caption(), "Quote:");
  EXPECT_EQ(f.PopupPanel.Left(), 205);
  EXPECT_EQ(Points(), 5);

  // The enemy's ship special in its effect icons shows the enemy's special.
  EnemyShip[TShipRecord::ShipType] = 6;  // a ship with a special
  EnemyEffects[1][TEffectSlot::Active] = 1;
  EnemyEffects[1][TEffectSlot::Ability] = abShipSpecial;
  CallScreen(Screens().UpdateActiveModifiers);
  ui::testing::MouseDown(f.EnemyModImage[1], Qt::RightButton);
  EXPECT_EQ(f.Popup_Heading.Caption(), "What\u00B4s this?");
  EXPECT_NE(f.Popup_Name.Caption(), GetAbilityName(abFireMissiles));
  EXPECT_FALSE(f.Popup_Image.PictureMissing());

  Click(f.PopupCloseLabel);
  EXPECT_FALSE(f.PopupPanel.Visible());
}

// The end-of-turn question, answered through the real dialog.
struct EndTurnCase {
  std::int32_t points;
  int stun;  // the enemy's pulse on the player: 0 none, abEmp or abEmpII
  std::uint8_t tutorial;
  bool asks;
};

class EndTurnQuestionCases : public CombatScreenHandlers, public ::testing::WithParamInterface<EndTurnCase> {};

TEST_P(EndTurnQuestionCases, AsksOnlyWithPointsLeft) {
  const EndTurnCase c = GetParam();
  PlayerShip[TShipRecord::ActionPoints] = c.points;
  TutorialActive = c.tutorial;
  TutorialStep = 30;
  if (c.stun) {
    EnemyEffects[1][TEffectSlot::Active] = 1;
    EnemyEffects[1][TEffectSlot::Ability] = c.stun;
  }
  f.Show();
  if (c.asks) {
    // No keeps the player's turn; Yes ends it.
    ExpectModal("YesNoQuestion", [](ui::Form&) {
      EXPECT_EQ(yesNoQuestion->Topic.Caption(), "Really?");
      Click(yesNoQuestion->NoButton);
    });
    Click(f.EndTurnLabel);
    EXPECT_FALSE(IsEnemyTurn());
    EXPECT_EQ(CombatTurn, 0);
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
  }
  Click(f.EndTurnLabel);
  EXPECT_EQ(CombatTurn, 1);  // the enemy's turn ran through
  EXPECT_FALSE(enemyActions.empty());
  TutorialActive = 0;
}

INSTANTIATE_TEST_SUITE_P(Turns, EndTurnQuestionCases,
                         ::testing::Values(EndTurnCase{5, 0, 0, true}, EndTurnCase{5, abEmp, 0, false},
                                           EndTurnCase{5, abEmpII, 0, true}, EndTurnCase{3, 0, 0, false},
                                           EndTurnCase{3, 0, 1, true}, EndTurnCase{1, 0, 1, false}));

TEST_F(CombatScreenHandlers, TheEndOfTurnDoesNothingDuringTheEnemysTurn) {
  pauseOn = abFireGuns;
  PlayerShip[TShipRecord::ActionPoints] = 0;
  f.Show();
  Click(f.EndTurnButton);
  ASSERT_TRUE(IsEnemyTurn());
  const std::size_t acted = enemyActions.size();
  Click(f.EndTurnButton);  // no question, no second enemy turn
  EXPECT_EQ(enemyActions.size(), acted);
  EXPECT_TRUE(ui::testing::ModalLog().empty());
}

// The enemy's message timer resumes its script only once no dialog is open
// over the screen, and never once the fight is over.
TEST_F(CombatScreenHandlers, TheEnemysTurnWaitsForAnOpenNotice) {
  pauseOn = abFireGuns;
  PlayerShip[TShipRecord::ActionPoints] = 0;
  f.TimerEnemyMessage.SetInterval(20);
  f.Show();
  Click(f.EndTurnButton);
  ASSERT_TRUE(IsEnemyTurn());
  ASSERT_EQ(EnemyShip[TShipRecord::ScriptWaiting], 1);
  const std::size_t acted = enemyActions.size();
  const TickCount ticks(f.TimerEnemyMessage);

  ExpectModal("NoticeDialog", [&](ui::Form&) {
    // Several ticks of the enemy's timer, however long the screen's first
    // paint keeps them waiting.
    EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return ticks() >= 3; }));
    EXPECT_EQ(enemyActions.size(), acted);
    EXPECT_TRUE(IsEnemyTurn());
    EXPECT_FALSE(f.EnemyMessageText.Visible());  // the message itself is gone
    EXPECT_TRUE(f.TimerEnemyMessage.Running());
    Click(noticeDialog->ContinueButton);
  });
  ui::testing::MouseDown(f.MissilePic, Qt::LeftButton);  // the missile notice
  EXPECT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }));
  EXPECT_GT(enemyActions.size(), acted);
  EXPECT_EQ(CombatTurn, 1);

  // The fight ends while the enemy waits: its timer never resumes it.
  PlayerShip[TShipRecord::ActionPoints] = 0;
  Click(f.EndTurnButton);
  ASSERT_TRUE(IsEnemyTurn());
  const std::size_t second = enemyActions.size();
  ShipCombatOver = 1;
  const int before = ticks();
  EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return ticks() > before; }));
  EXPECT_EQ(enemyActions.size(), second);
  EXPECT_FALSE(f.TimerEnemyMessage.Running());
  f.TimerEnemyMessage.SetInterval(1200);
}

// How an enemy turn's messages reach the player: the mode for the blind,
// and the pause its timers give each message.
struct AnnouncedTurn {
  int blindMode;
  int pause;
};

class EnemyTurnAnnouncements : public CombatScreenHandlers, public ::testing::WithParamInterface<AnnouncedTurn> {
 protected:
  void TearDown() override {
    BlindCompatibilityMode = 0;
    f.TimerPlayerMessage.SetInterval(1200);
    f.TimerEnemyMessage.SetInterval(1200);
    CombatScreenHandlers::TearDown();
  }
};

// Every message of an enemy turn reaches a reader once: said as it shows,
// or in the mode for the blind by its notice, each notice after the other
// in the one window shown again; short pauses as long ones.
TEST_P(EnemyTurnAnnouncements, EveryMessageOfTheTurnIsAnnouncedOnce) {
  BlindCompatibilityMode = static_cast<std::uint8_t>(GetParam().blindMode);
  f.TimerPlayerMessage.SetInterval(GetParam().pause);
  f.TimerEnemyMessage.SetInterval(GetParam().pause);
  pauseOn = abFireGuns;
  PlayerShip[TShipRecord::ActionPoints] = 0;
  // Each message the turn shows, numbered to tell them apart.
  static std::vector<std::string> messages;
  static void (*show)(std::int32_t, const std::string&, const std::string&);
  messages.clear();
  show = Screens().ShowCombatMessage;
  Screens().ShowCombatMessage = [](std::int32_t side, const std::string& topic, const std::string& text) {
    messages.push_back(text + " (" + std::to_string(messages.size() + 1) + ")");
    show(side, topic, messages.back());
    // The first comes with one of the player's side, as the end of a round
    // shows an EMP's two: their notices come one straight after the other.
    if (messages.size() > 1) return;
    messages.push_back("Your systems are jammed! (2)");
    show(0, "EMP !!", messages.back());
  };
  ui::testing::ExpectModalEachTime("NoticeDialog", [](ui::Form&) { Click(noticeDialog->ContinueButton); });
  QWidget& window = ui::MainWindow();
  window.show();
  window.activateWindow();  // the focus moves as a player's, and a reader hears it
  ASSERT_TRUE(ui::testing::ProcessEventsUntil([&] { return window.isActiveWindow(); }, 2000));
  ui::testing::SpeechLog speech;
  f.Show();
  Click(f.EndTurnButton);
  ASSERT_TRUE(IsEnemyTurn());
  const bool done = ui::testing::ProcessEventsUntil([&] {
    return !IsEnemyTurn() && !f.TimerPlayerMessage.Running() && !f.TimerEnemyMessage.Running() &&
           !noticeDialog->InModalLoop();
  });
  Screens().ShowCombatMessage = show;
  ASSERT_TRUE(done);
  ASSERT_GE(messages.size(), 2u) << "a turn of several messages";
  for (const std::string& message : messages)
    EXPECT_EQ(speech.Count(message), 1) << message << " in: " << ::testing::PrintToString(speech.Lines());
  const auto notices = std::count(ui::testing::ModalLog().begin(), ui::testing::ModalLog().end(), "NoticeDialog");
  EXPECT_EQ(notices, GetParam().blindMode == 1 ? static_cast<std::ptrdiff_t>(messages.size()) : 0);
  // The points given back are told once the action that gave them is handled.
  EXPECT_TRUE(ui::testing::ProcessEventsUntil([&] { return speech.Count("action-points (AP) left.") >= 1; }, 2000))
      << "the points given back are told";
}

INSTANTIATE_TEST_SUITE_P(ModesAndPauses, EnemyTurnAnnouncements,
                         ::testing::Values(AnnouncedTurn{0, 20}, AnnouncedTurn{0, 300}, AnnouncedTurn{1, 20},
                                           AnnouncedTurn{1, 300}));

TEST_F(CombatScreenHandlers, NoticesOfTheRadarsAndTheSituation) {
  PlayerShip[TShipRecord::Reinforcements] = 3;
  CallScreen(Screens().UpdateReinforcementRadar);
  CombatSituation[TCombatSituation::Active] = 1;
  CombatSituation[TCombatSituation::Kind] = 12;  // on a fighter: the virus
  CallScreen(Screens().ShowCombatSituation);
  f.Show();
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Caption(), "Reinforcements");
    EXPECT_EQ(noticeDialog->LabelText.Caption(),
              "Your reinforcements are approaching, but are still 3 turns away. Reinforcements are space fighters of "
              "your own faction send out to help you.");
    Click(noticeDialog->ContinueButton);
  });
  ui::testing::MouseDown(f.ReinforcementsRadarImage_Left, Qt::LeftButton);
  ExpectModal("PictureMessage", [](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Caption(), "Special event:");
    EXPECT_EQ(pictureMessage->LabelText.Caption().substr(0, 36), "Your ship computer has been infected");
    EXPECT_EQ(pictureMessage->Picture.PictureName(), "CombatEventIcon_ComputerVirus.jpg");
    Click(pictureMessage->ContinueButton);
  });
  ui::testing::MouseDown(f.SpecialEventLabel, Qt::LeftButton);
  EXPECT_EQ(ui::testing::ModalLog().size(), 2u);
}

TEST_F(CombatScreenHandlers, HighlightsFollowThePointer) {
  f.Show();
  f.PopupPanel.Show();
  ui::testing::MoveMouse(f.EndTurnLabel);
  EXPECT_EQ(CombatScreenHover, kCombatHoverEndTurn);
  EXPECT_EQ(f.EndTurnButton.PictureName(), "Screen_KLEINON_05.jpg");
  ui::testing::MoveMouse(f.PopupCloseLabel);
  EXPECT_EQ(CombatScreenHover, kCombatHoverPopupClose);
  EXPECT_EQ(f.EndTurnButton.PictureName(), "Screen_KLEIN_05.jpg");
  EXPECT_EQ(f.PopupCloseButton.PictureName(), "skill_desc_02b.jpg");
  ui::testing::MoveMouse(f.SpaceBackground);
  EXPECT_EQ(CombatScreenHover, kCombatHoverNone);
  EXPECT_EQ(f.PopupCloseButton.PictureName(), "skill_desc_02.jpg");
}

// Closing the screen during the fight asks whether to quit the game.
TEST_F(CombatScreenHandlers, ClosingDuringTheFightAsksQuitGame) {
  ExpectModal("ShipCombatScreen", [this](ui::Form&) {
    ExpectModal("YesNoQuestion", [](ui::Form&) {
      EXPECT_EQ(yesNoQuestion->Topic.Caption(), "Quit game?");
      Click(yesNoQuestion->NoButton);  // No
    });
    ui::testing::CloseMainWindow();
    ui::testing::ProcessEvents();
    EXPECT_TRUE(f.InModalLoop());
    EXPECT_FALSE(GameEnded);
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });  // Yes
    ui::testing::CloseMainWindow();
  });
  CallScreen(Screens().ShowShipCombatScreen);
  EXPECT_FALSE(f.InModalLoop());
  EXPECT_TRUE(GameEnded);
}

// A whole fight on the real screen: the player's clicks fire the guns, each
// shot's roll scripted to hit, and end the turns until the enemy explodes.
TEST_F(CombatScreenHandlers, AWholeFightWonByClicks) {
  RandSeed(7);
  pauseOn = abFireGuns;  // the enemy's turns pause on their messages
  CombatTimers.EnemyMessage = 20;
  ExpectModal("PictureMessage", [](ui::Form&) {
    EXPECT_EQ(pictureMessage->Topic.Caption(), "Well done!");
    Click(pictureMessage->ContinueButton);
  });
  ExpectModal("ExperienceNotice", [](ui::Form&) { Click(experienceNotice->ContinueButton); });
  ExpectModal("RewardNotice", [](ui::Form&) { Click(rewardNotice->ContinueButton); });
  int shots = 0;
  ExpectModal("ShipCombatScreen", [&](ui::Form&) {
    for (int round = 0; round < 40 && EnemyShip[TShipRecord::Alive] > 0; ++round) {
      // At most a turn's worth of shots: a shot that costs nothing fails the test.
      for (int shot = 0; EnemyShip[TShipRecord::Alive] > 0 && Points() >= PlayerActionCost(abFireGuns); ++shot) {
        ASSERT_LT(shot, 10) << "the guns fire without using up the turn's points";
        ScriptedDraws hit{0};
        Click(f.AbilityButton(1));
        ++shots;
      }
      if (EnemyShip[TShipRecord::Alive] <= 0) break;
      PlayerShip[TShipRecord::Shields] = 100;  // the enemy never wins here
      Click(f.EndTurnLabel);
      ASSERT_TRUE(ui::testing::ProcessEventsUntil([] { return !IsEnemyTurn(); }));
    }
  });
  CallScreen(Screens().ShowShipCombatScreen);
  CombatTimers.EnemyMessage = 1200;
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_GT(shots, 1);
  EXPECT_FALSE(f.InModalLoop());
  const std::vector<std::string> tail(ui::testing::ModalLog().end() - 3, ui::testing::ModalLog().end());
  EXPECT_EQ(tail, (std::vector<std::string>{"PictureMessage", "ExperienceNotice", "RewardNotice"}));
}

}  // namespace
