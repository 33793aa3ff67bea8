// The sensor screen and the campaign screen as the navigation screen opens
// them: real widgets, real dialogs, the fights and battles faked.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_services.h"
#include "frontend/dialogs.h"
#include "missions/screens/campaign_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "navigation_screen_fixture.h"
#include "state/ability_tables.h"
#include "state/rule_calls.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace nav_test {
namespace {

using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MouseDown;

// The colours the tests expect: blue for a friend, red for an enemy, yellow for the selection,
// which takes the place of the other two.
constexpr ui::Color kFriendly = ui::Rgb(28, 141, 255), kEnemy = ui::Rgb(255, 0, 0), kSelected = ui::Rgb(255, 255, 0);

// The lambdas installed in SetUp capture nothing, so they count in variables at namespace scope.
// SetUp sets both to 0, as they outlive a single test.
int days = 0;
int fights = 0;

class SensorScreenTest : public NavigationScreenTest {
 protected:
  // The table of rule calls is copied before SetUp replaces some of its entries, and TearDown
  // writes the copy back, so the fakes do not reach the next test.
  SensorScreenTest() : rules_(Rules()) {}
  void SetUp() override {
    NavigationScreenTest::SetUp();
    days = fights = 0;
    Rules().AdvanceDay = [] { ++days; };
    // The fight is won at once: the request's ship type and expertise go into EnemyShip, and Alive
    // becomes 0, which the code after the fight reads as a destroyed enemy.
    Rules().RunShipFight = [](const ShipFightRequest& fight) {
      ++fights;
      EnemyShip[TShipRecord::ShipType] = fight.shipType;
      EnemyShip[TShipRecord::Expertise] = fight.expertise;
      EnemyShip[TShipRecord::Alive] = 0;
    };
    FactionTexts[0][1] = "Pirates";
    FactionTexts[2][1] = "Outer Rim";
    // The war is entered only in the row of the player's faction. It is enough to turn the
    // freighter in slot 7 into an enemy.
    FactionRelations[1][TFactionRecord::AtWarWith(2)] = 1;
    Contact(2, 9, ckMilitary, 1);  // an own patrol
    Contact(5, 10, ckPirate, 0);   // a pirate
    Contact(7, 11, ckTrader, 2);   // an enemy freighter
    // The contacts and the war are in the tables before the screen is brought up to date and
    // shown.
    navigationScreen->UpdateTravelScreen(1, kSystem);
    navigationScreen->Show();
  }
  void TearDown() override {
    Rules() = rules_;
    sensorScreen->Hide();
    NavigationScreenTest::TearDown();
  }
  // Only these five fields are written and the rest of the row stays as it was, so a test can call
  // this again to turn a contact into another ship.
  static void Contact(int c, int type, int kind, int faction) {
    TDataRow& row = RadarContacts[static_cast<std::size_t>(c)];
    row[TRadarContact::Active] = 1;
    row[TRadarContact::ShipType] = type;
    row[TRadarContact::ContactKind] = kind;
    row[TRadarContact::Faction] = faction;
    row[TRadarContact::SubKind] = 1;
  }
  // Opens the sensor screen by the navigation screen's button; `inside` runs on it.
  static void OpenSensors(std::function<void(SensorScreen&)> inside) {
    // The script for the dialog must be registered before the button is pressed, because the modal
    // loop runs inside that press. The tests rely on this when they pass lambdas that refer to
    // their local variables.
    ExpectModal("SensorScreen", [inside = std::move(inside)](ui::Form&) {
      inside(*sensorScreen);
      // An attack closes the screen by itself, so Back is clicked only while the screen is still
      // open in its modal loop.
      if (sensorScreen->Visible() && sensorScreen->InModalLoop()) Click(sensorScreen->BackButton);
    });
    MouseDown(navigationScreen->SensorsButton, Qt::LeftButton);
  }

 private:
  RuleCalls rules_;
};

TEST_F(SensorScreenTest, TheSensorsButtonOpensTheRadarOnTheLastShipAndBackClosesIt) {
  // The timer's state is noted while the screen is open, since closing stops the timer.
  bool timerRan = false;
  OpenSensors([&](SensorScreen& f) {
    timerRan = f.BlipTimer.Running();
    // Slots 2, 5 and 7 are filled, and the screen opens with the highest of them selected.
    EXPECT_EQ(f.Selected(), 7);
    EXPECT_EQ(f.ScannedObjectValue.Text(), "Outer Rim Ferendar (Transporter)");
    for (int c = 1; c <= kRadarContactCount; ++c) EXPECT_EQ(f.RadarBlip[c].Visible(), c == 2 || c == 5 || c == 7) << c;
    EXPECT_EQ(f.RadarBlip[2].BrushColor(), kFriendly);
    EXPECT_EQ(f.RadarBlip[5].BrushColor(), kEnemy);
    EXPECT_EQ(f.RadarBlip[7].BrushColor(), kSelected);
    EXPECT_FALSE(f.ScreenReaderLabels[2].Visible());

    MouseDown(f.RadarBlip[5], Qt::LeftButton);
    EXPECT_EQ(f.Selected(), 5);
    // The ship's name takes the faction's text from column 2, which the base fixture set to
    // "Civilian"; the "Pirates" written in SetUp is column 1 and does not appear here.
    EXPECT_EQ(f.ScannedObjectValue.Text(), "Civilian Shark (Destroyer)");
    EXPECT_EQ(f.SpecialityValue.Text(), "There is a bounty of $ 44,000 for the destruction of this vessel");
    // Having lost the selection, slot 7 goes from yellow back to red, as its faction 2 is at war
    // with the player's faction 1.
    EXPECT_EQ(f.RadarBlip[7].BrushColor(), kEnemy);
    const std::string scan = f.ScanText.Text();
    MouseDown(f.RadarBlip[5], Qt::LeftButton);
    EXPECT_EQ(f.ScanText.Text(), scan) << "the selected blip again changes nothing";
  });
  EXPECT_EQ(ui::testing::ModalLog().back(), "SensorScreen");
  EXPECT_TRUE(timerRan);
  EXPECT_FALSE(sensorScreen->Visible());
  EXPECT_EQ(sensorScreen->Selected(), 0) << "closing clears the selection";
  EXPECT_FALSE(sensorScreen->BlipTimer.Running());
  EXPECT_EQ(days, 0);
}

// The window stands over the map, centred across it, and leaves the credits
// row of the control panel below it whole in sight.
TEST_F(SensorScreenTest, TheWindowLeavesTheCreditsRowInSight) {
  // Gives a widget's rectangle in the main window's coordinates. Widget positions are relative to
  // their parents, so without the mapping rectangles from different parents could not be compared.
  const auto onWindow = [](ui::ControlEvents& c) {
    return QRect(c.Widget().mapTo(&ui::MainWindow(), QPoint(0, 0)), c.Widget().size());
  };
  OpenSensors([&](SensorScreen& f) {
    const QRect sensor = f.Outer().geometry();
    for (ui::ControlEvents* credits : {static_cast<ui::ControlEvents*>(&navigationScreen->CreditsLabel),
                                       static_cast<ui::ControlEvents*>(&navigationScreen->CreditsValue)})
      EXPECT_FALSE(sensor.intersects(onWindow(*credits))) << credits->Name();
    const QRect navigation = onWindow(*navigationScreen);
    // One pixel of tolerance, because QRect::center works in whole pixels and an odd and an even
    // width cannot share an exact centre.
    EXPECT_LE(std::abs(sensor.center().x() - navigation.center().x()), 1);
    EXPECT_GE(sensor.top(), navigation.top());
  });
}

TEST_F(SensorScreenTest, CommunicateAnswersInTheDialogAndOnlyOnce) {
  // Slot 7 is also the contact selected on opening, so the test can hail it without pressing a
  // blip first.
  Contact(7, 11, ckTrader, 1);  // an own freighter
  std::vector<std::string> said;
  OpenSensors([&](SensorScreen& f) {
    // Each dialog is announced just before the click that opens it: the first hail answers in the
    // picture message, the second is refused in the plain notice. One click goes to the caption
    // and one to the button, which shows that both work.
    ExpectModal("PictureMessage", [&](ui::Form&) {
      said.push_back(pictureMessage->Topic.Text() + ": " + pictureMessage->LabelText.Text());
      Click(pictureMessage->ContinueButton);
    });
    Click(f.CommunicateLabel);  // the caption over Communicate
    ExpectModal("NoticeDialog", [&](ui::Form&) {
      said.push_back(noticeDialog->Topic.Text() + ": " + noticeDialog->LabelText.Text());
      Click(noticeDialog->ContinueButton);
    });
    Click(f.CommunicateButton);
  });
  ASSERT_EQ(said.size(), 2u);
  // What a trader at peace says depends on a random draw that is not scripted here, so only the
  // topic in front of the text is compared.
  EXPECT_EQ(said[0].rfind("Communicating: ", 0), 0u) << said[0];
  EXPECT_EQ(said[1], "N/A: You have already communicated with this vessel.");
}

TEST_F(SensorScreenTest, AttackFightsTheSelectedShipClosesTheScreenAndLetsADayPass) {
  PlayerShip[TShipRecord::ShipType] = 9;  // a destroyer like the pirate: no question first
  std::vector<std::string> dialogs;
  OpenSensors([&](SensorScreen& f) {
    MouseDown(f.RadarBlip[5], Qt::LeftButton);
    // The reward notice opens during the click on Attack, so it has to be expected beforehand.
    ExpectModal("ExperienceNotice", [&](ui::Form&) {
      dialogs.push_back("reward");
      Click(experienceNotice->ContinueButton);
    });
    Click(f.AttackButton);
  });
  EXPECT_EQ(fights, 1);
  EXPECT_EQ(dialogs, std::vector<std::string>{"reward"});
  EXPECT_EQ(RadarContacts[5][TRadarContact::Active], 0);
  // The pirate's bounty is added to the fixture's starting credits: 48,250 + 44,000 = 92,250.
  EXPECT_EQ(Player[TPlayerRecord::Credits], 48'250 + 44'000);
  EXPECT_EQ(days, 1);
  EXPECT_FALSE(sensorScreen->Visible());
  EXPECT_TRUE(navigationScreen->Visible());
}

TEST_F(SensorScreenTest, BackAtTheTutorialsStep24MovesItOn) {
  std::vector<int> steps;
  const ScreenCalls saved = Screens();
  Screens().TutorialLeaveStep = [](std::int32_t) {};
  // The hook's lambda captures nothing and reaches the local vector through this static pointer.
  // It is assigned in a separate statement because a static's initialiser would run only once.
  static std::vector<int>* entered;
  entered = &steps;
  Screens().TutorialEnterStep = [](std::int32_t step) { entered->push_back(step); };
  TutorialActive = 1;
  TutorialStep = 23;
  // The faked hook records a step without storing it, so the test sets 24 itself while the screen
  // is open. Opening from step 23 has recorded 24 by then, and Back adds 25.
  OpenSensors([&](SensorScreen&) { TutorialStep = 24; });
  Screens() = saved;
  EXPECT_EQ(steps, (std::vector<int>{24, 25}));
}

// Every blip is a selectable item a screen reader finds by its ship and
// friend or foe (in every mode; the compatibility mode's label over it is not
// read a second time), and the three buttons are named.
TEST_F(SensorScreenTest, AScreenReaderSelectsBlipsAndPressesTheButtons) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    BlindCompatibilityMode = mode;
    OpenSensors([&](SensorScreen& f) {
      QAccessibleInterface* enemy = ui::testing::FindAccessible(&f, "Civilian Shark (Destroyer), Enemy blip");
      // A failed ASSERT returns from this lambda only, so the loop goes on and the compatibility
      // mode is still reset at the end of the test.
      ASSERT_NE(enemy, nullptr);
      ui::testing::PressAccessible(enemy);
      ui::testing::ProcessEvents();
      EXPECT_EQ(f.Selected(), 5);
      EXPECT_TRUE(enemy->state().selected);
      EXPECT_EQ(enemy->text(QAccessible::Name).toStdString(), "Civilian Shark (Destroyer), Enemy blip")
          << "still friend or foe once selected";
      EXPECT_FALSE(ui::testing::FindAccessible(&f, "Federation Patton (Destroyer), Friendly blip")->state().selected);
      // The label over the blip shows only in mode 1, but its text is kept up in both modes. It
      // changes to "Selected blip", while the blip's accessible name keeps "Enemy blip".
      EXPECT_EQ(f.ScreenReaderLabels[5].Visible(), mode == 1);
      EXPECT_EQ(f.ScreenReaderLabels[5].Text(), "Selected blip");
      EXPECT_EQ(f.ScreenReaderLabels[2].Text(), "Friendly blip");
      EXPECT_EQ(ui::testing::FindAccessible(&f, "Selected blip"), nullptr) << "the label is not read alone";
      for (const char* name : {"Attack", "Communicate", "Back"})
        EXPECT_NE(ui::testing::FindAccessible(&f, name), nullptr) << name;
    });
  }
  BlindCompatibilityMode = 0;
}

// ---- The campaign screen

void Invade(int attacker) {
  TDataRow& s = StarSystems[kSystem];
  s[TStarSystemRecord::Exists] = 1;
  s[TStarSystemRecord::InvasionActive] = 1;
  s[TStarSystemRecord::InvasionAttacker] = attacker;
  s[TStarSystemRecord::InvasionDay] = 40;
  s[TStarSystemRecord::InvasionLength] = 60;
  s[TStarSystemRecord::AttackerScore] = 100;
  s[TStarSystemRecord::DefenderScore] = 45;
}

TEST_F(SensorScreenTest, TheInvasionAlertOpensTheCampaignScreenWithItsTexts) {
  Invade(2);  // the Outer Rim attacks the player's Federation system, and is winning
  // The navigation screen was drawn in SetUp, before the invasion was in the tables, so its
  // buttons must be refreshed before the alert can be pressed.
  navigationScreen->UpdateOptionButtons();
  ExpectModal("CampaignScreen", [](ui::Form&) {
    CampaignScreen& f = *campaignScreen;
    EXPECT_EQ(f.Topic.Text(), "System defense");
    EXPECT_EQ(f.SiegeDurationValue.Text(), "40/60 days");
    EXPECT_EQ(f.SituationText.Text().front(), '"');
    EXPECT_NE(f.SupportText.Text().find("You can influence the battle"), std::string::npos);
    EXPECT_EQ(f.AttackerStrengthTag.Tag, 4);
    EXPECT_EQ(f.DefenderStrengthTag.Tag, 1);
    int attackers = 0, defenders = 0;
    for (int n = 1; n <= 8; ++n) {
      attackers += f.AttackerShips[n].Visible();
      defenders += f.DefenderShips[n].Visible();
    }
    // At scores of 100 to 45 the attacker shows all eight of its ship pictures and the defender
    // three.
    EXPECT_EQ(attackers, 8);
    EXPECT_EQ(defenders, 3);
    EXPECT_EQ(f.AttackerShips[1].PictureName(), "red_ship_small_right.bmp");
    EXPECT_EQ(f.DefenderShips[1].PictureName(), "blue_ship_small_left.bmp");
    EXPECT_EQ(f.StarbaseSymbol.PictureName(), "blue_station.bmp");
    // The defender's side cannot strike its own starbase.
    ExpectModal("NoticeDialog", [](ui::Form&) {
      EXPECT_EQ(noticeDialog->LabelText.Text(), "Your faction defends the starbase. You cannot attack it.");
      Click(noticeDialog->ContinueButton);
    });
    Click(f.StrikeStarbaseLabel);
    // The refusal closes only its own notice; the campaign screen stays open and must be closed by
    // its button.
    EXPECT_TRUE(f.InModalLoop());
    Click(f.CloseButton);  // Close
  });
  MouseDown(navigationScreen->InvasionButton, Qt::LeftButton);
  // The log lists the dialogs in the order they opened, so the outer screen comes before the
  // notice shown on top of it.
  EXPECT_EQ(ui::testing::ModalLog(), (std::vector<std::string>{"CampaignScreen", "NoticeDialog"}));
  EXPECT_FALSE(campaignScreen->Visible());
}

TEST_F(SensorScreenTest, AskForAMissionOpensTheMissionCommandAndTheStrikeClosesTheScreen) {
  Invade(1);
  // With owner 2 and attacker 1 the player's faction is now the invading side, so the topic is
  // "Invasion" instead of "System defense" and the strike is open to the player.
  StarSystems[kSystem][TStarSystemRecord::Owner] = 2;
  PlayerShip[TShipRecord::ShipType] = 16;
  Perks[pkFleetControl] = 1;
  const ScreenCalls saved = Screens();
  static int missionCommands = 0;
  // A static is initialised only once per process, so the count is set to 0 again for a repeated
  // run; the same goes for the battle flag below.
  missionCommands = 0;
  Screens().OpenMissionScreen = [] { ++missionCommands; };
  Screens().ShowMessage8 = [](const std::string&, const std::string&, const std::string&, const std::string&) {};
  static bool battle = false;
  battle = false;
  // Returning true reports success without a battle. Afterwards the test expects the invasion to
  // be over and the screen closed.
  Rules().FightFleetBattle = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    battle = true;
    return true;
  };
  ExpectModal("CampaignScreen", [](ui::Form&) {
    CampaignScreen& f = *campaignScreen;
    EXPECT_EQ(f.Topic.Text(), "Invasion");
    Click(f.AskMissionLabel);
    EXPECT_EQ(missionCommands, 1);
    ExpectModal("YesNoQuestion", [](ui::Form&) { Click(yesNoQuestion->YesButton); });
    QAccessibleInterface* strike = ui::testing::FindAccessible(&f, "Strike starbase");
    ASSERT_NE(strike, nullptr);
    ui::testing::PressAccessible(strike);
    // The test keeps handling events until the strike has closed the screen, rather than expecting
    // that as soon as the press returns.
    ui::testing::ProcessEventsUntil([] { return !campaignScreen->Visible(); });
  });
  Screens().ShowCampaignScreen();
  Screens() = saved;
  EXPECT_TRUE(battle);
  EXPECT_FALSE(campaignScreen->Visible());
  EXPECT_EQ(StarSystems[kSystem][TStarSystemRecord::InvasionActive], 0);
}

}  // namespace
}  // namespace nav_test
