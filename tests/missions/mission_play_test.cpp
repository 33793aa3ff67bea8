// A mission from the board to its end: acceptance, the step at each arrival,
// the mission fight (its outcome stubbed through the fight's rule call), the
// completion with its pay, the failure and the player's death.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_rule_calls.h"
#include "combat/combat_services.h"
#include "combat/fleet_battle.h"
#include "missions/manhunt.h"
#include "missions/mission_acceptance.h"
#include "missions/mission_services.h"
#include "missions/mission_texts.h"
#include "missions/mission_types.h"
#include "missions/missions_rule_calls.h"
#include "navigation/flight.h"
#include "state/ability_tables.h"
#include "state/compiler_quirks.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/tutorial_step.h"
#include "tests/missions/mission_test_support.h"
#include "trade/trade_rules.h"

namespace {

using namespace mission_test;
using namespace TMissionRecord;

// One dialog as a screen stub noted it. The form is a tag the stub gives it, not a value from the
// game, and a stub leaves empty what its dialog lacks: an ExperienceNotice has no topic, a
// NoticeDialog no picture.
struct Shown {
  std::string form, topic, text, picture;
};

// What the stubs noted and what they are told to do, held together. Assigning a new Record
// therefore clears the script as well as the notes, so a test that resets after accepting an offer
// must set enemySurvives, playerLost or missionWindowShown after the reset.
struct Record {
  std::vector<Shown> dialogs;
  std::vector<std::string> calls;
  std::vector<ShipFightRequest> fights;
  // The default of 1 is a yes, so an offer that asks about its danger is accepted unless a test
  // says otherwise; 2 is the no used by the refusal cases.
  int answer4 = 1;  // the yes/no question's answer; below 0: closed unanswered
  bool missionWindowShown = false;
  // What the stubbed fight leaves: the enemy alive, the player's ship lost, the game quit.
  bool enemySurvives = false, playerLost = false, gameQuit = false;
};

// The stub lambdas capture nothing, so they reach their notes through this one static object.
// Tests reset it by assignment, which keeps the object in place and every reference to it good.
Record& Rec() {
  static Record record;
  return record;
}

// Topics in the order the dialogs were shown. An experience notice counts as an empty string,
// which is why a completed mission's list ends in "" after "Mission completed!".
std::vector<std::string> Topics() {
  std::vector<std::string> topics;
  for (const Shown& d : Rec().dialogs) topics.push_back(d.topic);
  return topics;
}

// The fight's protocol as the combat rules run it, with the outcome scripted.
void StubFight(const ShipFightRequest& request) {
  // The request is noted before any outcome is applied, so the number of fights is right even when
  // the game is quit or the player dies inside the fight.
  Rec().fights.push_back(request);
  // The fight returns nothing, so its result can be read only from the global state it leaves. The
  // flag is written both ways, which keeps an enemy's state from an earlier fight out of this one.
  EnemyShip[TShipRecord::Alive] = Rec().enemySurvives ? 1 : 0;
  if (Rec().gameQuit) GameEnded = true;
  if (Rec().playerLost) {
    PlayerShip[TShipRecord::Alive] = 0;
    // The death is handled inside the fight, before control returns to the mission step. With life
    // points left the handler makes the ship alive again and play goes on: 3 points become 2. A
    // ship still dead afterwards means no life was left, and the game is ended.
    CallRule(Rules().HandlePlayerKilled);
    if (PlayerShip[TShipRecord::Alive] == 0) GameEnded = true;
  }
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    class MissionPlayTest : public MissionTest {
 protected:
  // Tests that loop over cases call this again at the start of each one, so it has to bring back
  // everything a case may have changed: the record, the tutorial, the screen stubs, the rules and
  // the player's ship.
  void SetUp() override {
    MissionTest::SetUp();
    Rec() = Record{};
    TutorialActive = 0;
    TutorialStep = 0;
    ScreenCalls& s = Screens();
    // Emptying the table first drops any stub that an earlier case put in, such as an encounter
    // sound, before the common ones are installed.
    s = ScreenCalls{};
    s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
      Rec().dialogs.push_back({"PictureMessage", topic, text, picture});
    };
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
      Rec().dialogs.push_back({"NoticeDialog", topic, text, ""});
    };
    s.ShowMessage4 = [](const std::string& topic, const std::string& text) {
      Rec().dialogs.push_back({"YesNoQuestion", topic, text, ""});
      // A negative answer leaves YesNoQuestionResult as it was, like a dialog closed without a
      // choice. Code that asks must therefore not take an older yes for the answer; the refusal
      // test checks this by planting one.
      if (Rec().answer4 >= 0) YesNoQuestionResult = Rec().answer4;
    };
    s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
      Rec().dialogs.push_back({"ExperienceNotice", "", text, picture});
    };
    // Of the five strings the two middle ones are dropped and the score is kept as the text. The
    // life points told after a death are checked through it, as in "Lifepoints: 2".
    s.ShowMessage8WithScore = [](const std::string& picture, const std::string& topic, const std::string&,
                                 const std::string&, const std::string& score) {
      Rec().dialogs.push_back({"EventNotice", topic, score, picture});
    };
    s.HideMissionWindow = [] { Rec().calls.push_back("hide mission window"); };
    s.IsMissionWindowShown = [] { return Rec().missionWindowShown; };
    s.OpenMissionScreen = [] { Rec().calls.push_back("open mission screen"); };
    s.PlaceMissionCursor = [] { Rec().calls.push_back("cursor"); };
    // Both arguments go into the note, so tests can tell redraws apart: "redraw 1 1" is a redraw
    // with the first argument 1 for system 1, while a completed manhunt notes "redraw 0 1".
    s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      Rec().calls.push_back("redraw " + std::to_string(redraw) + " " + std::to_string(system));
    };
    s.TutorialLeaveStep = [](std::int32_t step) { Rec().calls.push_back("leave " + std::to_string(step)); };
    s.TutorialEnterStep = [](std::int32_t step) { Rec().calls.push_back("enter " + std::to_string(step)); };
    Rules() = RuleCalls{};
    InstallMissionsRuleCalls();
    // Set after the missions have installed their rules, so the stub stands whatever they
    // installed. Calling InstallCombatRuleCalls later puts combat's own fight in its place, and a
    // test that wants the stub back has to set it again.
    Rules().RunShipFight = &StubFight;

    MakeSystem(1, 1);
    MakeSystem(2, 1);
    SetPlayer(1, 2, 1);
    PlayerShip[TShipRecord::Alive] = 1;
    // Three lives let a single loss end in a new chance with 2 left. Tests of the final death
    // lower this to 1 themselves.
    Player[TPlayerRecord::LifePoints] = 3;
    // The experience notice after a completed mission takes its picture from this text, with
    // ".jpg" added: "FederationLogo.jpg".
    FactionTexts[1][5] = "FederationLogo";
  }
  // The call tables are emptied before the base fixture cleans up, so the stubs are gone by then
  // and no later test inherits them.
  void TearDown() override {
    Screens() = ScreenCalls{};
    Rules() = RuleCalls{};
    TutorialActive = 0;
    TutorialStep = 0;
    MissionTest::TearDown();
  }

  // The returned row is the one on the board, so a test can fill further fields in place, such as
  // the campaign or the later nav points. The last two arguments are read by type: 2 and 30 for a
  // transport are thirty units of good 2, while a ship type and 4 for a fight are the hostile and
  // its faction. A patrol uses the objective as its stage, starting at the default 1.
  static TDataRow& Offer(int slot, int type, int reward, int location, int objective = 1, int units = 0) {
    return PlaceOffer(slot, type, reward, location, objective, units);
  }
  // Moves the ship within its present system only and calls the step directly, not through the
  // rule table. An arrival in another system needs PlayerShip's System set beforehand.
  static void ArriveAt(int location) {
    PlayerShip[TShipRecord::Location] = location;
    CheckMissionProgress();
  }
  static std::int32_t Credits() { return Player[TPlayerRecord::Credits]; }
  static std::int32_t Experience() { return Player[TPlayerRecord::ExperiencePoints]; }
};
KV_STRING_COPY_WARNINGS_ON

TEST_F(MissionPlayTest, DeliveryIsAcceptedAndPaidWhenTheGoodsAreSold) {
  Offer(3, mtTransport, 12'000, 4, /*good*/ 2, /*units*/ 30);
  Offer(3, mtTransport, 12'000, 4, 2, 30)[CampaignSystem] = 0;
  ASSERT_TRUE(AcceptMissionOffer(3));
  EXPECT_EQ(CurrentMission[Active], 1);
  // Checks the whole offer as it was copied into the running mission. The last branch of the chain
  // stands for BriefingVariant, expected to be 1.
  for (int field : {MissionType, Reward, TargetSystem, TargetLocation, Objective, FactionOrUnits, BriefingVariant})
    EXPECT_EQ(CurrentMission[field], field == MissionType      ? mtTransport
                                     : field == Reward         ? 12'000
                                     : field == TargetSystem   ? 1
                                     : field == TargetLocation ? 4
                                     : field == Objective      ? 2
                                     : field == FactionOrUnits ? 30
                                                               : 1)
        << "field " << field;
  EXPECT_EQ(MissionOffers[1][3][Active], 0) << "the refresh fills the highest empty slot, not the accepted one";
  EXPECT_EQ(Topics(), std::vector<std::string>{"Mission accepted!"});

  // Arriving does nothing for a delivery; only selling finishes it.
  ArriveAt(4);
  // FactionOrUnits counts the units still to deliver. The first sale of 10 brings 30 down to 20
  // and pays nothing; the second, of 20, reaches zero and brings the full 12'000 at once with
  // 3'000 experience.
  DeliverMissionGoods(2, 10, true);
  EXPECT_EQ(CurrentMission[FactionOrUnits], 20);
  EXPECT_EQ(Credits(), 0);
  DeliverMissionGoods(2, 20, true);
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_EQ(Credits(), 12'000);
  EXPECT_EQ(Experience(), 3'000);
  EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);
  ASSERT_GE(Rec().dialogs.size(), 2u);
  EXPECT_EQ(Rec().dialogs[1].topic, "Mission completed!");
}

// An arrival elsewhere (a flight, a landing) reaches the step through the
// rule call the missions install.
TEST_F(MissionPlayTest, TheMissionStepIsReachedThroughItsRuleCall) {
  Offer(1, mtSearchAndDestroy, 9'000, 5, WarshipOfClass(2), /*faction*/ 4);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  // Set by hand instead of through ArriveAt, which would call the step directly and pass by the
  // rule under test. The fresh record leaves the enemy destroyed, so the one fight also ends the
  // mission.
  PlayerShip[TShipRecord::Location] = 5;
  CallRule(Rules().CheckMissionProgress);
  EXPECT_EQ(Rec().fights.size(), 1u);
  EXPECT_EQ(CurrentMission[Active], 0);
}

// Runs the same mission twice, changing only whether the enemy is alive after the fight. Destroyed
// means pay, experience and a completed mission; alive means a failure without either. In both
// cases the mission is over.
TEST_F(MissionPlayTest, FightAtTheTargetPaysOnVictoryAndFailsOtherwise) {
  const int hostile = WarshipOfClass(2);
  for (const bool enemySurvives : {false, true}) {
    SCOPED_TRACE(enemySurvives ? "enemy escaped" : "enemy destroyed");
    SetUp();
    Offer(1, mtSearchAndDestroy, 9'000, 5, hostile, /*faction*/ 4);
    ASSERT_TRUE(AcceptMissionOffer(1));
    Rec() = Record{};
    // Has to follow the reset above, which would turn it back to false.
    Rec().enemySurvives = enemySurvives;
    ArriveAt(3);  // not the target: nothing
    EXPECT_TRUE(Rec().fights.empty());

    // Created after the acceptance and the idle arrival, so the ranges it notes begin with the
    // arrival at the target. The first draw is asked with a range of 3, and the scripted 2 turns
    // up as the fight's level.
    const ScriptedDraws draws{2};
    ArriveAt(5);
    ASSERT_EQ(Rec().fights.size(), 1u);
    EXPECT_EQ(draws.Ranges().front(), 3) << "the hostile's level is drawn first";
    const ShipFightRequest& fight = Rec().fights[0];
    EXPECT_EQ(fight.shipType, hostile);
    EXPECT_EQ(fight.faction, 4);
    EXPECT_EQ(fight.expertise, 2);
    EXPECT_EQ(fight.level, 2);
    EXPECT_FALSE(fight.announceSituation);
    ASSERT_FALSE(Rec().dialogs.empty());
    EXPECT_EQ(Rec().dialogs[0].topic, "Mission encounter!");
    EXPECT_EQ(Rec().dialogs[0].text,
              "You have encountered a hostile " + GetShipName(hostile) + ". It is your mission to engage!");
    // The scene's picture depends on both ship type and faction: the name for this hostile in
    // faction 4, followed by "_Scene.jpg".
    EXPECT_EQ(Rec().dialogs[0].picture, GetShipPictureName(hostile, 4) + "_Scene.jpg");
    EXPECT_EQ(CurrentMission[Active], 0);
    if (enemySurvives) {
      EXPECT_EQ(Topics(), (std::vector<std::string>{"Mission encounter!", "Mission failed...!"}));
      EXPECT_EQ(Credits(), 0);
      EXPECT_EQ(Experience(), 0);
    } else {
      // The last, empty topic is the experience notice, which shows the faction's logo.
      EXPECT_EQ(Topics(), (std::vector<std::string>{"Mission encounter!", "Mission completed!", ""}));
      ASSERT_EQ(Rec().dialogs.size(), 3u);
      EXPECT_EQ(Rec().dialogs[1].text, "You have completed your mission and receive a reward of $9,000");
      EXPECT_EQ(Rec().dialogs[2].picture, "FederationLogo.jpg");
      EXPECT_EQ(Credits(), 9'000);
      EXPECT_EQ(Experience(), 800);
      EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);
    }
    ASSERT_FALSE(Rec().calls.empty());
    EXPECT_EQ(Rec().calls.back(), "cursor");
    EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "hide mission window"), 1)
        << "the mission window closes with the mission, won or failed";
  }
}

// An offer of a campaign keeps its campaign when it is accepted: the won
// mission counts for the invasion of its system (60 points to the defender),
// the first system's as any other's.
TEST_F(MissionPlayTest, AWonCampaignMissionCountsForItsCampaign) {
  // The ship fights in system 1 on both passes. With 2 as the campaign, the points must land on a
  // system other than the one the ship is in, which shows that they follow the mission's
  // CampaignSystem field and not the place of the fight.
  for (const std::int32_t system : {2, 1}) {
    SCOPED_TRACE(system);
    SetUp();
    StarSystems[system][TStarSystemRecord::InvasionActive] = 1;
    // The invasion's attacker is also the faction of the hostile that is destroyed. One
    // contribution is counted and the defender gains 60, while the attacker's score stays at 0.
    StarSystems[system][TStarSystemRecord::InvasionAttacker] = 4;
    Offer(1, mtSearchAndDestroy, 9'000, 5, WarshipOfClass(2), 4)[CampaignSystem] = system;
    ASSERT_TRUE(AcceptMissionOffer(1));
    EXPECT_EQ(CurrentMission[CampaignSystem], system);
    const ScriptedDraws draws{2};
    ArriveAt(5);
    ASSERT_EQ(Rec().fights.size(), 1u);
    EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);
    EXPECT_EQ(StarSystems[system][TStarSystemRecord::CampaignContributions], 1);
    EXPECT_EQ(StarSystems[system][TStarSystemRecord::DefenderScore], 60);
    EXPECT_EQ(StarSystems[system][TStarSystemRecord::AttackerScore], 0);
  }
}

// Follows one patrol through its stages. Objective is the number of the nav point being headed
// for, and each arrival copies the next nav point into the target fields, so the same check of the
// target serves every stage.
TEST_F(MissionPlayTest, PatrolMovesFromNavPointToNavPointAndPaysAtTheLast) {
  // The first nav point is the offer's own target, location 3; only the second and third need
  // their fields filled, each with its system.
  TDataRow& o = Offer(2, mtPatrol, 4'000, 3);
  o[NavLocation2] = 5;
  o[NavSystem2] = 1;
  o[NavLocation3] = 7;
  o[NavSystem3] = 1;
  ASSERT_TRUE(AcceptMissionOffer(2));
  Rec() = Record{};
  // With the window reported as shown, each stage opens the mission screen again. The default of
  // false would leave those calls out.
  Rec().missionWindowShown = true;

  ArriveAt(3);
  // Arriving at 3 raises the stage from 1 to 2 and moves the target to 5, so a second arrival at 3
  // no longer matches and adds no dialog.
  EXPECT_EQ(CurrentMission[Objective], 2);
  EXPECT_EQ(CurrentMission[TargetLocation], 5);
  ASSERT_EQ(Rec().dialogs.size(), 1u);
  EXPECT_EQ(Rec().dialogs[0].topic, "Navpoint # 1");
  EXPECT_EQ(Rec().dialogs[0].text,
            "You have reached the first Nav point on your patrol. Now head to the next nav point at Planet 1-5");
  // The list is compared whole, so the order counts too: the mission screen is opened twice for
  // the shown window, and the cursor is placed last.
  EXPECT_EQ(Rec().calls, (std::vector<std::string>{"open mission screen", "open mission screen", "cursor"}));

  ArriveAt(3);  // the old nav point again: nothing
  EXPECT_EQ(Rec().dialogs.size(), 1u);
  ArriveAt(5);
  EXPECT_EQ(Rec().dialogs.back().topic, "Navpoint # 2");
  EXPECT_EQ(Rec().dialogs.back().text,
            "You have reached the second Nav point on your patrol. Now head to the last nav point at Planet 1-7");
  EXPECT_EQ(CurrentMission[Active], 1);
  ArriveAt(7);
  EXPECT_EQ(CurrentMission[Active], 0);
  ASSERT_GE(Rec().dialogs.size(), 3u);
  // The record is not cleared between arrivals. Dialogs 0 and 1 are the two nav points, which
  // makes the completion number 2.
  EXPECT_EQ(Rec().dialogs[2].text, "You have completed your patrol and receive a reward of $4,000");
  EXPECT_EQ(Credits(), 4'000);
  EXPECT_EQ(Experience(), 400);
}

// Each nav point type tells every stage in its own words and pays at its
// last one: three nav points, or a pick-up and a destination.
TEST_F(MissionPlayTest, EachNavPointTypeTellsItsStagesAndPaysAtTheLast) {
  // The number of stage texts decides how many arrivals a case plays before the paying one, so a
  // new type needs no further setting.
  struct Case {
    int type;
    std::vector<std::string> stages;  // the text at each nav point before the last
    std::string completion;
  };
  const std::string patrol = "You have completed your patrol and receive a reward of $6,000";
  const Case cases[] = {
      {mtPatrol,
       {"You have reached the first Nav point on your patrol. Now head to the next nav point at Planet 1-5",
        "You have reached the second Nav point on your patrol. Now head to the last nav point at Planet 1-7"},
       patrol},
      {mtCombatPatrol,
       {"You have reached the first Nav point on your patrol. Now head to the next nav point at Planet 1-5",
        "You have reached the second Nav point on your patrol. Now head to the last nav point at Planet 1-7"},
       patrol},
      {mtEscort,
       {"You have safely escorted the transporter to the first Nav point. Now head to the next nav point at "
        "Planet 1-5",
        "You have safely escorted the transporter to the second Nav point. Now head to the last nav point at "
        "Planet 1-7"},
       "You have completed your escort and receive a reward of $6,000"},
      {mtRecon,
       {"You have collected the recon data at this first Nav point. Now head to the next nav point at Planet 1-5",
        "You have collected the recon data at the second Nav point on your patrol. Now head to the last nav point "
        "at Planet 1-7"},
       "You have completed your recon patrol and receive a reward of $6,000"},
      {mtMarineLanding,
       {"You pick up the Marine landing vehicles. They are eager for combat and you can hear them cheer in the "
        "cargo space. Now head to the next nav point at Planet 1-5"},
       "You drop the Marines and leave fast as they begin their landing operations. You have completed your "
       "mission and receive a reward of $6,000"},
      {mtEvacuation,
       {"You pick up some shuttles with civilians. Let´s get them out of here fast! Head to the next nav point "
        "at Planet 1-5"},
       "You drop the civilian shuttles at their destination. They are safe now. You have completed your mission "
       "and receive a reward of $6,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    TDataRow& o = Offer(1, c.type, 6'000, 3);
    o[NavSystem2] = 1;
    o[NavLocation2] = 5;
    // The third nav point is filled for the two-stage types as well. They have to finish at the
    // second, location 5, without going on to 7.
    o[NavSystem3] = 1;
    o[NavLocation3] = 7;
    PlayerShip[TShipRecord::TargetingModel] = 5;  // spy sensors, for the recon
    ASSERT_TRUE(AcceptMissionOffer(1));
    Rec() = Record{};
    // With two stage texts the ship calls at 3 and 5 and is paid at 7; with one text it calls at 3
    // and is paid at 5.
    const int places[] = {3, 5, 7};
    for (std::size_t n = 0; n < c.stages.size(); ++n) {
      ArriveAt(places[n]);
      // Dialogs pile up over the arrivals, so after stage n there must be exactly n + 1. An extra
      // or a missing message shows up at the stage where it happens.
      ASSERT_EQ(Rec().dialogs.size(), n + 1);
      EXPECT_EQ(Rec().dialogs[n].topic, "Navpoint # " + std::to_string(n + 1));
      EXPECT_EQ(Rec().dialogs[n].text, c.stages[n]);
      EXPECT_EQ(CurrentMission[Active], 1);
    }
    EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "open mission screen"), 0)
        << "the mission window, not shown, stays closed";
    ArriveAt(places[c.stages.size()]);
    EXPECT_EQ(CurrentMission[Active], 0);
    ASSERT_GT(Rec().dialogs.size(), c.stages.size());
    EXPECT_EQ(Rec().dialogs[c.stages.size()].text, c.completion);
    EXPECT_EQ(Credits(), 6'000);
    // Takes the expected value from the rule itself, as this test is about the stages. Other tests
    // hold plain numbers, such as 400 for a patrol and 2'000 for an evacuation.
    EXPECT_EQ(Experience(), GetMissionExperience(c.type));
  }
}

// The pick-up is in system 1 and the destination in system 2. The first arrival must therefore
// move the target's system along with its location.
TEST_F(MissionPlayTest, TwoStageMissionCompletesAtItsSecondDestination) {
  TDataRow& o = Offer(1, mtEvacuation, 20'000, 2);
  o[NavLocation2] = 6;
  o[NavSystem2] = 2;
  ASSERT_TRUE(AcceptMissionOffer(1));
  ArriveAt(2);
  EXPECT_EQ(CurrentMission[TargetSystem], 2);
  ASSERT_FALSE(Rec().dialogs.empty());
  EXPECT_EQ(Rec().dialogs.back().text,
            "You pick up some shuttles with civilians. Let´s get them out of here fast! Head to the next nav point at "
            "Planet 2-6");
  // ArriveAt changes the location only. Without this line the ship would call at location 6 of
  // system 1, which is not the destination.
  PlayerShip[TShipRecord::System] = 2;
  ArriveAt(6);
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_EQ(Experience(), 2'000);
  EXPECT_EQ(Credits(), 20'000);
}

// Types that need no fight and have no stages here. Some complete on arrival, some only tell the
// player something and go on running, and some say nothing; the table gives for each what is told,
// paid, drawn and played.
TEST_F(MissionPlayTest, ArrivalsThatCompleteOrOnlyTell) {
  struct Case {
    int type;
    // Null for a type whose arrival shows no dialog; the text is null with it.
    const char* topic;  // the first dialog
    const char* text;
    std::int32_t credits, experience;
    bool active;   // the mission still runs afterwards
    bool redrawn;  // the map drawn again (the criminal shown there)
    bool sound;    // the encounter sound played (the wanted ship's last sighting)
  };
  const char* const spy =
      "You have reached the correct position, however you need to have the ship upgrade: \"Spy equipment\". You can "
      "upgrade your ship at every friendly port.";
  const Case cases[] = {
      {mtReportForDuty, "Mission completed!",
       "You have reported to the battlegroup commander and can receive new missions to influence the outcome of the "
       "battle.",
       5'000, 1'000, false, false, false},
      {mtSpecialForces, "Mission completed!",
       "You have transported the Special Forces team to it´s target location and receive a reward of $5,000", 5'000,
       1'500, false, false, false},
      {mtInfiltrate, "Infiltrate mission...", spy, 0, 0, true, false, false},  // no spy sensors fitted
      {mtRecon, "Recon mission...", spy, 0, 0, true, false, false},
      {mtBounty, "Bounty mission...",
       "This is the position where the criminal you are looking for has been seen the last time. Look for him on "
       "your radar here and in neighboring systems...",
       0, 0, true, true, true},
      {mtAbduction, "Abduction mission...",
       "This is the position where your target has been seen the last time. Look for him on your radar here and in "
       "neighboring systems...",
       0, 0, true, false, true},
      {mtSupply, nullptr, nullptr, 0, 0, true, false, false},
      {mtBlitzkrieg, nullptr, nullptr, 0, 0, true, false, false},  // the fleet battle is not fought yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    Offer(1, c.type, 5'000, 4);
    ASSERT_TRUE(AcceptMissionOffer(1));
    Rec() = Record{};
    // The fixture installs no encounter sound, so it is added here. It comes after the acceptance
    // and the reset, and so notes only what the arrival plays.
    Screens().PlayEncounterSound = [] { Rec().calls.push_back("encounter sound"); };
    ArriveAt(4);
    EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "encounter sound"), c.sound ? 1 : 0);
    if (c.topic == nullptr) {
      EXPECT_TRUE(Rec().dialogs.empty());
    } else {
      ASSERT_FALSE(Rec().dialogs.empty());
      EXPECT_EQ(Rec().dialogs[0].topic, c.topic);
      EXPECT_EQ(Rec().dialogs[0].text, c.text);
    }
    EXPECT_EQ(CurrentMission[Active], c.active ? 1 : 0);
    EXPECT_EQ(Credits(), c.credits);
    EXPECT_EQ(Experience(), c.experience);
    // Counts this exact note. Other redraws are written differently, so the completions, which may
    // redraw with other arguments, do not disturb the count.
    EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "redraw 1 1"), c.redrawn ? 1 : 0);
  }
  // With spy sensors fitted the infiltration completes, naming its reward.
  SetUp();
  Offer(1, mtInfiltrate, 5'000, 4);
  ASSERT_TRUE(AcceptMissionOffer(1));
  // The sensors are fitted after the offer was accepted and still serve, so what matters is the
  // ship's equipment on arrival.
  PlayerShip[TShipRecord::TargetingModel] = 5;
  ArriveAt(4);
  EXPECT_EQ(CurrentMission[Active], 0);
  // Looks through all dialogs because the record was not cleared after the acceptance, whose
  // message stands before the completion.
  EXPECT_TRUE(std::any_of(Rec().dialogs.begin(), Rec().dialogs.end(), [](const auto& d) {
    return d.text ==
           "You have been able to infiltrate the system and gather the secret data. You receive a reward of "
           "$5,000";
  }));
  // Report for duty pays without naming the amount.
  SetUp();
  Offer(1, mtReportForDuty, 5'000, 4);
  AcceptMissionOffer(1);
  ArriveAt(4);
  ASSERT_GE(Rec().dialogs.size(), 2u);
  EXPECT_EQ(Rec().dialogs[1].text,
            "You have reported to the battlegroup commander and can receive new missions to influence the outcome of "
            "the battle.");
}

// An analysis has no single target. Its Objective counts the planets left, and a mark on each
// location keeps a planet from counting twice. Accepting clears the marks of visible locations,
// and the mission completes when the count reaches zero.
TEST_F(MissionPlayTest, AnalysisCountsEachPlanetOnceAndCompletesAtZero) {
  Locations[1][3][TLocationRecord::AnalysisDone] = 1;
  Locations[2][10][TLocationRecord::AnalysisDone] = 1;  // not visible: left alone
  Offer(1, mtAnalysis, 30'000, 0, 50)[TargetSystem] = 0;
  ASSERT_TRUE(AcceptMissionOffer(1));
  EXPECT_EQ(Locations[1][3][TLocationRecord::AnalysisDone], 0);
  EXPECT_EQ(Locations[2][10][TLocationRecord::AnalysisDone], 1);

  // Lowers the 50 planets to 2, so that two landings are enough to reach the end.
  CurrentMission[Objective] = 2;
  Rec() = Record{};
  // Two landings on the same planet: the first takes the count from 2 to 1 and marks the planet,
  // the second finds the mark and neither counts nor shows a dialog.
  ArriveAt(3);
  ArriveAt(3);
  EXPECT_EQ(CurrentMission[Objective], 1);
  ASSERT_EQ(Rec().dialogs.size(), 1u);
  EXPECT_EQ(Rec().dialogs[0].text,
            "You download the current economical data of this planet to your computer. Only 1 planets left!");
  Locations[1][9][TLocationRecord::Kind] = lkWormhole;
  ArriveAt(9);
  EXPECT_EQ(CurrentMission[Objective], 1) << "a wormhole holds no economic data";
  Locations[1][8][TLocationRecord::Kind] = lkUnclassified;
  ArriveAt(8);
  EXPECT_EQ(CurrentMission[Objective], 1) << "nor an unclassified place";
  Locations[1][10][TLocationRecord::Kind] = lkAgricultural;
  ArriveAt(10);
  EXPECT_EQ(CurrentMission[Objective], 1) << "nor a planet not yet found";
  // A place that was refused is not marked either, so the planet can still be counted once it has
  // been found.
  EXPECT_EQ(Locations[1][10][TLocationRecord::AnalysisDone], 0);
  // A place outside the galaxy (a damaged save) counts nothing.
  for (const auto& [system, slot] : {std::pair{1, -1}, std::pair{1, kSlotCount + 1}, std::pair{-1, 3},
                                     std::pair{kSystemCount + 30, 3}, std::pair{0, 3}}) {
    // In each pair one of the two numbers is out of range and the other is valid, so both have to
    // be checked before the location table is read. System 0 is refused too, as systems start at
    // 1.
    PlayerShip[TShipRecord::System] = system;
    ArriveAt(slot);
    EXPECT_EQ(CurrentMission[Objective], 1) << "system " << system << ", slot " << slot;
  }
  // Brings the ship back into the galaxy; otherwise the last landing would be refused like those
  // before it. Location 5 then takes the count from 1 to 0 and completes the mission with 15'000
  // experience.
  PlayerShip[TShipRecord::System] = 1;
  ArriveAt(5);
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_EQ(Experience(), 15'000);
}

// Accepting an analysis clears the analysed mark of every visible location
// of the galaxy, to its last system and slot; a planet in the first or the
// last slot is analysed as any other.
TEST_F(MissionPlayTest, AnAnalysisStartsAfreshAtEveryVisibleLocationToTheLastSlot) {
  struct Place {
    int system, slot;
    bool visible;
  };
  // The four corners of the location table, with systems and slots counted from 1, show a loop
  // that stops one short or starts one late at either end. The fifth place is not visible and has
  // to keep its mark.
  const Place places[] = {{1, 1, true},
                          {1, kSlotCount, true},
                          {kSystemCount, 1, true},
                          {kSystemCount, kSlotCount, true},
                          {2, kSlotCount, false}};
  for (const Place& p : places) {
    Locations[p.system][p.slot][TLocationRecord::Visible] = p.visible ? 1 : 0;
    Locations[p.system][p.slot][TLocationRecord::Kind] = lkAgricultural;
    Locations[p.system][p.slot][TLocationRecord::AnalysisDone] = 1;
  }
  Offer(1, mtAnalysis, 30'000, 0, 50)[TargetSystem] = 0;
  ASSERT_TRUE(AcceptMissionOffer(1));
  for (const Place& p : places) {
    EXPECT_EQ(Locations[p.system][p.slot][TLocationRecord::AnalysisDone], p.visible ? 0 : 1)
        << "system " << p.system << ", slot " << p.slot;
  }
  // The ship is in system 1, so its last and first slots are visited there: 50 planets become 49
  // and then 48, and each visited slot gets its mark back.
  ArriveAt(kSlotCount);
  EXPECT_EQ(CurrentMission[Objective], 49);
  EXPECT_EQ(Locations[1][kSlotCount][TLocationRecord::AnalysisDone], 1);
  ArriveAt(1);  // and the first slot
  EXPECT_EQ(CurrentMission[Objective], 48);
  EXPECT_EQ(Locations[1][1][TLocationRecord::AnalysisDone], 1);
}

// The running mission's briefing is shown, and the cursor placed on its
// target after it, when an offer is accepted and at each planet analysed.
TEST_F(MissionPlayTest, TheBriefingIsShownThenTheCursorPlacedOnAcceptingAndAnalysing) {
  // The fixture leaves this stub out, so "briefing" appears only in this test's lists and the
  // exact lists of the other tests stay shorter.
  Screens().ShowCurrentMissionBriefing = [] { Rec().calls.push_back("briefing"); };
  Offer(1, mtAnalysis, 30'000, 0, 50)[TargetSystem] = 0;
  ASSERT_TRUE(AcceptMissionOffer(1));
  EXPECT_EQ(Rec().calls, (std::vector<std::string>{"briefing", "cursor"}));
  Rec() = Record{};
  ArriveAt(3);
  // The first two notes come from the planet being counted. The last cursor is placed at the end
  // of the step whether or not anything happened, as the repeated visit below shows, where it is
  // the only one.
  EXPECT_EQ(Rec().calls, (std::vector<std::string>{"briefing", "cursor", "cursor"}));
  Rec() = Record{};
  ArriveAt(3);
  EXPECT_EQ(Rec().calls, std::vector<std::string>{"cursor"}) << "a planet analysed already";
}

// Both halves lose the ship in the fight; they differ in whether the enemy outlives it. With the
// enemy alive the mission fails, with the enemy destroyed it is won in spite of the death.
TEST_F(MissionPlayTest, LostMissionFightToldBeforeTheNewChance) {
  Offer(1, mtStrike, 9'000, 5, WarshipOfClass(2), 2);
  ASSERT_TRUE(AcceptMissionOffer(1));
  // Empty shields make the repair visible: after the new chance they have to stand at the base
  // value of the ship's type.
  PlayerShip[TShipRecord::Shields] = 0;
  Rec() = Record{};
  Rec().enemySurvives = true;
  Rec().playerLost = true;
  ArriveAt(5);
  // StubFight shows no dialog itself; it only calls the death handler, which must report the
  // failure before it offers the new chance. Leaving the failure to the mission step would put it
  // after, since the step goes on only when the fight returns.
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Mission encounter!", "Mission failed...!", "New chance"}));
  ASSERT_EQ(Rec().dialogs.size(), 3u);
  EXPECT_EQ(Rec().dialogs[2].text, "Lifepoints: 2");
  EXPECT_EQ(Rec().dialogs[2].picture, "ghostshipr.jpg");
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetShipBaseShields(PlayerShip[TShipRecord::ShipType]));
  EXPECT_EQ(PlayerShip[TShipRecord::System], 1);
  EXPECT_FALSE(GameEnded);
  EXPECT_EQ(CurrentMission[Active], 0);

  // The ship lost as the hostile is destroyed: the fight is won, the mission
  // completes after the new chance.
  SetUp();
  Offer(1, mtStrike, 9'000, 5, WarshipOfClass(2), 2);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  // The enemy counts as destroyed after the reset, so only the player's loss is set. The new
  // chance now comes first, inside the fight, and the completion follows when the step goes on.
  Rec().playerLost = true;
  ArriveAt(5);
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Mission encounter!", "New chance", "Mission completed!", ""}));
  EXPECT_EQ(Credits(), 9'000);
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 2);
}

// The fight's own protocol: the ship lost on the combat screen, the mission
// failure told once, before the new chance.
TEST_F(MissionPlayTest, LostFightThroughTheFightsProtocol) {
  // Replaces the stub with combat's own ship fight, so the screen stub below is the one scripted
  // part of it. The ship is lost there and the rest runs through the real rules.
  InstallCombatRuleCalls();
  Screens().ShowShipCombatScreen = [] { PlayerShip[TShipRecord::Alive] = 0; };
  // With a single life there is no new chance. The failure must still be told, and just once,
  // before the game ends.
  Player[TPlayerRecord::LifePoints] = 1;
  Offer(1, mtSearchAndDestroy, 9'000, 5, WarshipOfClass(1), 0);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  ArriveAt(5);
  EXPECT_EQ(EnemyShip[TShipRecord::ShipType], WarshipOfClass(1));
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Mission encounter!", "Mission failed...!"}));
  EXPECT_TRUE(GameEnded);
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 0);
}

// Calls the death handler directly with one life left. The count goes from 1 to 0, the ship stays
// dead, the game ends, and no dialog is shown.
TEST_F(MissionPlayTest, LastLifeLostEndsTheGameOnce) {
  Player[TPlayerRecord::LifePoints] = 1;
  PlayerShip[TShipRecord::Alive] = 0;
  HandlePlayerKilled();
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 0);
  EXPECT_TRUE(GameEnded);
  EXPECT_TRUE(Rec().dialogs.empty());
  HandlePlayerKilled();  // a second check of the same death
  // The second call finds the ship still dead and must not spend another life, which would take
  // the count below zero.
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 0);

  // Nothing continues once the game has ended.
  Offer(1, mtPatrol, 1'000, 1);
  CurrentMission = MissionOffers[1][1];
  // The ship is made alive again and the patrol's target is location 1, so the ended game is what
  // has to hold the step back. The stage stays at 1.
  PlayerShip[TShipRecord::Alive] = 1;
  CheckMissionProgress();
  EXPECT_EQ(CurrentMission[Objective], 1);
}

// A mission ended (completed, failed or cancelled) keeps its fields, but
// reaching its target takes no step, nor does a destroyed ship's; the
// running mission of a flying ship moves on there.
TEST_F(MissionPlayTest, OnlyARunningMissionTakesItsStepAtTheTarget) {
  // Each of the first two cases breaks one of the two conditions, a running mission and a living
  // ship; the third meets both and shows that the arrival would otherwise count.
  const struct {
    int active, alive;
    bool steps;
  } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << c.active << ", ship " << c.alive);
    SetUp();
    Offer(1, mtPatrol, 1'000, 1)[NavLocation2] = 5;
    // Copied straight from the board instead of accepted, so both flags can be set freely
    // afterwards. The ship then arrives at target 1, and a step taken there raises the stage to 2
    // and moves the target to 5.
    CurrentMission = MissionOffers[1][1];
    CurrentMission[Active] = c.active;
    PlayerShip[TShipRecord::Alive] = c.alive;
    Rec() = Record{};
    ArriveAt(1);
    EXPECT_EQ(CurrentMission[Objective], c.steps ? 2 : 1);
    EXPECT_EQ(CurrentMission[TargetLocation], c.steps ? 5 : 1);
    EXPECT_EQ(Topics().size(), c.steps ? 1u : 0u);
    ASSERT_FALSE(Rec().calls.empty());
    EXPECT_EQ(Rec().calls.back(), "cursor") << "the cursor is placed either way";
  }
}

// A mission's own fight, over with the ship alive, leaves no mark: a later
// loss to a ship still flying (a pirate met in flight) keeps the next mission.
TEST_F(MissionPlayTest, ALossAfterAMissionFightKeepsTheNextMission) {
  for (const bool enemySurvives : {false, true}) {
    SCOPED_TRACE(enemySurvives ? "the hostile escaped" : "the hostile destroyed");
    SetUp();
    Offer(1, mtSearchAndDestroy, 9'000, 5, WarshipOfClass(2), 4);
    ASSERT_TRUE(AcceptMissionOffer(1));
    Rec().enemySurvives = enemySurvives;
    ArriveAt(5);
    ASSERT_EQ(Rec().fights.size(), 1u);
    ASSERT_EQ(CurrentMission[Active], 0);
    // A second mission, heading for 9, is accepted once the fight has ended the first. It is the
    // one that must outlive the later loss.
    Offer(1, mtPatrol, 1'000, 9);
    ASSERT_TRUE(AcceptMissionOffer(1));
    Rec() = Record{};
    // A living enemy and a dead ship are also what a lost mission fight leaves behind. What tells
    // the two apart is whether the mission's own fight is running, so that state must be cleared
    // after each fight, whether it was won or not.
    EnemyShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::Alive] = 0;
    HandlePlayerKilled();
    EXPECT_EQ(Topics(), std::vector<std::string>{"New chance"});
    EXPECT_EQ(CurrentMission[Active], 1);
  }
}

// A death away from the mission's fight costs a life but not the mission: one new chance is shown,
// the patrol goes on, and the map is redrawn last.
TEST_F(MissionPlayTest, DeathOutsideAMissionKeepsTheMissionAndRedraws) {
  Offer(1, mtPatrol, 1'000, 9);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  HandlePlayerKilled();  // the ship is alive: nothing
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 3);
  PlayerShip[TShipRecord::Alive] = 0;
  HandlePlayerKilled();
  EXPECT_EQ(Topics(), std::vector<std::string>{"New chance"});
  EXPECT_EQ(CurrentMission[Active], 1);
  ASSERT_FALSE(Rec().calls.empty());
  EXPECT_EQ(Rec().calls.back(), "redraw 1 1");
}

// The first loss of a session, before any mission fight has run, to an enemy
// still flying (a pirate met in flight): the mission stays, as for any loss
// outside its own fight. Played in a new run of this program, where no
// earlier test's mission fight has run.
TEST_F(MissionPlayTest, TheSessionsFirstLossOutsideAMissionFightKeepsTheMission) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // The threadsafe style starts the test program anew for the child and runs this test in it from
  // the beginning, so static state left by earlier tests is not there. The former style is kept
  // and set back, as the flag holds for the whole program.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Offer(1, mtPatrol, 1'000, 9);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  // The child's memory is lost when it ends, so its verdict travels in the exit code: 0 when the
  // mission is still running and the new chance was the one dialog, 1 otherwise.
  EXPECT_EXIT(
      {
        EnemyShip[TShipRecord::Alive] = 1;
        PlayerShip[TShipRecord::Alive] = 0;
        HandlePlayerKilled();
        const bool kept = CurrentMission[Active] == 1 && Topics() == std::vector<std::string>{"New chance"};
        std::exit(kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Plays a flight from location 1 towards 8 and loses the ship on the second day. The new chance
// has to stop the flight at once: the ship is back at 1, the screen is closed and no third day
// passes.
TEST_F(MissionPlayTest, DeathInFlightEndsTheFlightWhereItSetOut) {
  // Static because the stubs below capture nothing. The day count is set again at the start, as a
  // static keeps its value if the test is run more than once in one program.
  static bool flightShown = false;
  static int days = 0;
  days = 0;
  Screens().ShowMessage2 = [](const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&) { PictureQuestionResult = daFirst; };  // fly under-crewed
  Screens().CloseFlightScreen = [] { flightShown = false; };
  // Stands in for the flight window and its timer by ticking in a loop. It returns when the flight
  // closes the screen or switches its timer off, so StartFlight comes back with the whole flight
  // played.
  Screens().ShowFlightScreen = [] {
    flightShown = true;
    // A flight that never lands fails the test instead of hanging it.
    for (int tick = 0; flightShown && Flight().timerEnabled; ++tick) {
      if (tick == 100000) {
        ADD_FAILURE() << "the flight never ends";
        break;
      }
      FlightTick();
    }
    flightShown = false;
  };
  // The second day's encounter is lost.
  Rules().AdvanceDay = [] {
    if (++days != 2) return;
    PlayerShip[TShipRecord::Alive] = 0;
    CallRule(Rules().HandlePlayerKilled);
  };
  ASSERT_TRUE(StartFlight(8, 1));
  EXPECT_EQ(days, 2) << "no day passes after the new chance";
  EXPECT_EQ(PlayerShip[TShipRecord::Location], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_FALSE(flightShown);
  EXPECT_EQ(Topics().back(), "New chance");
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 2);
}

// A loaded mission whose hostile ship or faction is unknown, or whose enemy
// fleet's faction is, meets nothing at its target and goes on.
TEST_F(MissionPlayTest, AMissionOfAnUnknownHostileMeetsNothing) {
  // The numbers lie just outside the valid ranges: ship types run from 1 to kShipTypeCount,
  // factions from 0 to kFactionCount - 1. Single ships are tried with a bad type and with a bad
  // faction, fleets with a bad faction.
  const struct {
    int type, objective, faction;
  } cases[] = {{mtSearchAndDestroy, 0, 4},
               {mtAmbush, kShipTypeCount + 1, 4},
               {mtStrike, WarshipOfClass(2), -1},
               {mtAssault, WarshipOfClass(2), kFactionCount},
               {mtBattle, 1, -1},
               {mtSiege, 1, kFactionCount}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", ship " << c.objective << ", faction " << c.faction);
    SetUp();
    // Combat's rules are installed so that a fleet battle could really start, which makes its
    // absence mean something. That also replaces the ship fight, so the stub is put back after it
    // and can count the fights.
    InstallCombatRuleCalls();
    Rules().RunShipFight = &StubFight;
    // Written directly into the running mission, as a loaded game would have it, without passing
    // the acceptance.
    CurrentMission = Offer(1, c.type, 9'000, 5, c.objective, c.faction);
    Rec() = Record{};
    Screens().PlayEncounterSound = [] { Rec().calls.push_back("encounter sound"); };
    Screens().ShowFleetBattleScreen = [] { Rec().calls.push_back("fleet battle"); };
    ArriveAt(5);
    EXPECT_TRUE(Rec().fights.empty());
    EXPECT_TRUE(Rec().dialogs.empty());
    // The cursor is the one thing left of the arrival: no sound, no battle, no dialog, and the
    // mission is still running.
    EXPECT_EQ(Rec().calls, std::vector<std::string>{"cursor"});
    EXPECT_EQ(CurrentMission[Active], 1);
  }
}

// The enemy is left alive on purpose. If the step went on after the game was quit it would report
// a failure, so a list that stops at the encounter shows that it does not.
TEST_F(MissionPlayTest, QuittingInTheFightStopsTheMissionStep) {
  Offer(1, mtSearchAndDestroy, 9'000, 5, WarshipOfClass(1), 0);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  Rec().enemySurvives = true;
  Rec().gameQuit = true;
  ArriveAt(5);
  EXPECT_EQ(Topics(), std::vector<std::string>{"Mission encounter!"});
}

// Each case meets one reason to refuse. It must show that one message, leave the running mission
// as it was and keep the offer on the board.
TEST_F(MissionPlayTest, AcceptanceRefusalsChangeNothing) {
  struct Case {
    const char* what;
    int slot;
    bool missionRunning;
    int tutorialStep;  // 0: no tutorial
    int type;
    int answer4;
    const char* topic;
  };
  // The first case meets two reasons at once, an empty slot and a running mission, and so fixes
  // their order: the empty slot is told first.
  const Case cases[] = {
      {"empty slot, even while busy", 4, true, 0, mtPatrol, 1, "No mission selected!"},
      {"a mission runs", 1, true, 0, mtPatrol, 1, "You are busy!"},
      {"tutorial wants the second offer", 1, false, 10, mtPatrol, 1, "Tutorial"},
      {"danger declined", 1, false, 0, mtAmbush, 2, "Danger!"},
      {"danger question closed unanswered", 1, false, 0, mtAssault, -1, "Danger!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Offer(1, c.type, 3'000, 5, WarshipOfClass(3), 1);
    if (c.missionRunning) CurrentMission[Active] = 1;
    TutorialActive = c.tutorialStep > 0 ? 1 : 0;
    TutorialStep = c.tutorialStep;
    Rec().answer4 = c.answer4;
    // Matters for the question closed unanswered, where the stub writes no result. If the old yes
    // were still there when the code looks, the dangerous offer would be accepted.
    YesNoQuestionResult = daYes;  // a yes left from an earlier question
    // Taken after the case has set the Active flag, so the later comparison of the whole row shows
    // only what the call itself changed.
    const TDataRow before = CurrentMission;
    EXPECT_FALSE(AcceptMissionOffer(c.slot));
    EXPECT_EQ(Topics(), std::vector<std::string>{c.topic});
    EXPECT_EQ(CurrentMission, before);
    EXPECT_EQ(MissionOffers[1][1][Active], 1);
  }
  SetUp();
  Offer(1, mtAssault, 3'000, 5, WarshipOfClass(3), 1);
  EXPECT_TRUE(AcceptMissionOffer(1)) << "Yes to the danger accepts";
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Danger!", "Mission accepted!"}));
}

// Only the board's slots 1 to 6 can be accepted; rows either side of them
// (filled by a loaded file) are no offer.
TEST_F(MissionPlayTest, OnlyTheBoardsSlotsOneToSixAreAccepted) {
  // The two slots at the ends of the board are set against the rows just outside it. Every one of
  // them holds an active offer, so only the slot's number can decide.
  for (const int slot : {0, 1, kOfferCount, kOfferCount + 1}) {
    SCOPED_TRACE(slot);
    SetUp();
    Offer(slot, mtPatrol, 3'000, 5);
    const bool onBoard = slot >= 1 && slot <= kOfferCount;
    EXPECT_EQ(AcceptMissionOffer(slot), onBoard);
    EXPECT_EQ(CurrentMission[Active], onBoard ? 1 : 0);
    EXPECT_EQ(Topics().front(), onBoard ? "Mission accepted!" : "No mission selected!");
    EXPECT_EQ(CurrentMission[MissionType], onBoard ? mtPatrol : 0);
    if (!onBoard) {
      // The refused row must not be used up: it is still active afterwards.
      EXPECT_EQ(MissionOffers[1][slot][Active], 1);
    }
  }
}

// At tutorial step 11 accepting the second offer moves the tutorial on. The old step is left
// before the next is entered, and both come ahead of any other screen call of the acceptance.
TEST_F(MissionPlayTest, TutorialAcceptanceMovesToTheNavigationStep) {
  TutorialActive = 1;
  TutorialStep = 11;
  Offer(2, mtSearchAndDestroy, 3'000, 5, WarshipOfClass(1), 0);
  ASSERT_TRUE(AcceptMissionOffer(2));
  ASSERT_GE(Rec().calls.size(), 2u);
  EXPECT_EQ(Rec().calls.front(), "leave 11");
  EXPECT_EQ(Rec().calls[1], "enter -11");
}

// Only the running tutorial at its acceptance step moves on: a step left from
// a tutorial that is over, or another step of a running one, stays.
TEST_F(MissionPlayTest, OnlyTheTutorialsAcceptanceStepMovesOn) {
  // Starting from the case that moves on, the other two change one value each, the running flag or
  // the step, and either change is enough to keep the step where it is.
  const struct {
    int active;
    int step;
    bool movesOn;
  } cases[] = {{1, 11, true}, {0, 11, false}, {1, 12, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tutorial " << c.active << ", step " << c.step);
    SetUp();
    TutorialActive = c.active;
    TutorialStep = c.step;
    Offer(2, mtSearchAndDestroy, 3'000, 5, WarshipOfClass(1), 0);
    ASSERT_TRUE(AcceptMissionOffer(2));
    const std::vector<std::string>& calls = Rec().calls;
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "leave 11") != calls.end(), c.movesOn);
  }
}

// Three tries on one mission: the tutorial forbids it with a message of its own, a no keeps the
// mission, and a yes ends it.
TEST_F(MissionPlayTest, CancelAsksFirstAndPlacesTheCursorAgain) {
  Offer(1, mtPatrol, 1'000, 5);
  ASSERT_TRUE(AcceptMissionOffer(1));
  Rec() = Record{};
  TutorialActive = 1;
  EXPECT_FALSE(CancelCurrentMission());
  ASSERT_FALSE(Rec().dialogs.empty());
  EXPECT_EQ(Rec().dialogs.back().text, "For the purpose of this tutorial please do not cancel this mission.");
  TutorialActive = 0;
  Rec().answer4 = 2;
  EXPECT_FALSE(CancelCurrentMission());
  EXPECT_EQ(CurrentMission[Active], 1);
  Rec().answer4 = 1;
  EXPECT_TRUE(CancelCurrentMission());
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_EQ(CurrentMission[Reward], 1'000) << "the other fields keep their values";
  // The record was cleared before the first try, so this exact list also shows that the two
  // refused tries neither closed the window nor moved the cursor.
  EXPECT_EQ(Rec().calls, (std::vector<std::string>{"hide mission window", "cursor"}));
}

// A manhunt ends through the radar contact that carries the MissionTarget mark. Boarding the
// wanted ship completes an abduction, destroying it fails one, and other contacts change nothing.
TEST_F(MissionPlayTest, ManhuntEndsOnlyWithTheWantedShip) {
  Offer(1, mtAbduction, 7'000, 5, WarshipOfClass(2), 0);
  ASSERT_TRUE(AcceptMissionOffer(1));
  RadarContacts[3][TRadarContact::MissionTarget] = 1;
  Rec() = Record{};
  MissionShipBoarded(2);                               // another ship
  // The rows on either side of the radar's slots exist in the table and are marked here as well,
  // so the contact's number has to be checked before its mark is trusted.
  RadarContacts[0][TRadarContact::MissionTarget] = 1;  // row 0 holds no contact
  MissionShipBoarded(0);                               // a fight on no contact
  RadarContacts[kRadarContactCount + 1][TRadarContact::MissionTarget] = 1;
  MissionShipBoarded(kRadarContactCount + 1);  // past the radar's slots
  EXPECT_EQ(CurrentMission[Active], 1);
  // The perk would show if it were applied: with it a bounty of 6'000 pays 6'600, while this
  // abduction must pay exactly its 7'000.
  Perks[pkRewards] = 1;
  MissionShipBoarded(3);
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_EQ(Credits(), 7'000) << "the abduction's reward has no perk bonus";
  EXPECT_EQ(Experience(), 5'000);
  MissionShipBoarded(3);  // the mission is over: the same ship boarded again pays nothing
  EXPECT_EQ(Credits(), 7'000);
  EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);

  SetUp();
  Offer(1, mtAbduction, 7'000, 5, WarshipOfClass(2), 0);
  AcceptMissionOffer(1);
  RadarContacts[3][TRadarContact::MissionTarget] = 1;
  MissionShipDestroyed(3);
  EXPECT_EQ(CurrentMission[Active], 0);
  ASSERT_FALSE(Rec().dialogs.empty());
  // Worded differently from the failure of a mission fight, which reads "Mission failed...!".
  EXPECT_EQ(Rec().dialogs.back().topic, "Mission failed!");
  EXPECT_EQ(Credits(), 0);
  MissionShipBoarded(3);  // the abduction failed: the marked ship boarded afterwards completes nothing
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 0);
}

// The other rules reach the manhunt through the rule calls the library
// installs: the sensor screen's kill of the wanted ship, and the boarding.
TEST_F(MissionPlayTest, TheWantedShipsEndsComeThroughTheRuleCalls) {
  struct Case {
    int type;
    bool boarded;
    const char* topic;
    std::int32_t credits;
  };
  // The same destruction completes a bounty and fails an abduction, so the type decides what it
  // means. The third case ends the abduction by boarding, as it should be done.
  for (const Case& c :
       {Case{mtBounty, false, "Mission completed!", 7'000}, Case{mtAbduction, false, "Mission failed!", 0},
        Case{mtAbduction, true, "Mission completed!", 7'000}}) {
    // The wanted ship may stand on any slot of the radar, its first and last too.
    for (const std::int32_t contact : {1, 3, kRadarContactCount}) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << (c.boarded ? ", boarded" : ", destroyed")
                                      << ", radar slot " << contact);
      SetUp();
      CurrentMission = Offer(1, c.type, 7'000, 5, WarshipOfClass(2), 0);
      RadarContacts[static_cast<std::size_t>(contact)][TRadarContact::MissionTarget] = 1;
      Rec() = Record{};
      // The case picks one of two rules with the same form, and the contact's slot goes with it.
      // Both have to be installed by the missions for this call to reach the manhunt.
      CallRule(c.boarded ? Rules().MissionShipBoarded : Rules().MissionShipDestroyed, contact);
      EXPECT_EQ(CurrentMission[Active], 0);
      ASSERT_FALSE(Topics().empty());
      EXPECT_EQ(Topics().front(), c.topic);
      EXPECT_EQ(Credits(), c.credits);
      const std::vector<std::string>& calls = Rec().calls;
      EXPECT_NE(std::find(calls.begin(), calls.end(), "hide mission window"), calls.end()) << "the window closes";
    }
  }
}

// The two manhunt completions run the one sequence with their own steps: the
// Bounty kill refreshes the money display once more before the experience
// notice; the boarded abduction pays without the perk bonus and still redraws
// the navigation screen as the payment does.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
TEST_F(MissionPlayTest, ManhuntCompletionsKeepTheirOwnSteps) {
  struct Case {
    int type;
    // The function that ends the hunt. Keeping it in the table lets both types run through one
    // loop and one comparison.
    void (*end)(std::int32_t contact);
    std::vector<std::string> calls;
    std::int32_t credits, experience;
  };
  // The perk adds a tenth to the bounty, 6'000 becoming 6'600, but the message for both still
  // names the mission's plain $6,000. The abduction is paid without it. The bounty has "money"
  // twice, the abduction once.
  const Case cases[] = {
      {mtBounty,
       MissionShipDestroyed,
       {"redraw 0 1", "hide mission window", "Mission completed!", "money", "money", "experience notice"},
       6'600,
       2'400},
      {mtAbduction,
       MissionShipBoarded,
       {"redraw 0 1", "hide mission window", "Mission completed!", "money", "experience notice"},
       6'000,
       5'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    SetUp();
    Offer(1, c.type, 6'000, 5, WarshipOfClass(2), 0);
    ASSERT_TRUE(AcceptMissionOffer(1));
    RadarContacts[3][TRadarContact::MissionTarget] = 1;
    Perks[pkRewards] = 1;
    Rec() = Record{};
    // This stub and the next two write into the one list of calls, so redraws, dialogs and money
    // updates can be compared in a single order. The fixture's versions keep dialogs in a list of
    // their own.
    Screens().UpdateMoneyAndShields = [] { Rec().calls.push_back("money"); };
    Screens().ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string&) {
      Rec().calls.push_back(topic);
      Rec().dialogs.push_back({"PictureMessage", topic, text, ""});
    };
    // Adds no dialog, unlike the fixture's stub, so the last dialog below is still the completion
    // message.
    Screens().ShowMessage6 = [](const std::string&, const std::string&) { Rec().calls.push_back("experience notice"); };
    c.end(3);
    EXPECT_EQ(CurrentMission[Active], 0);
    EXPECT_EQ(Rec().calls, c.calls);
    EXPECT_EQ(Rec().dialogs.back().text, "You have completed your mission and receive a reward of $6,000");
    EXPECT_EQ(Credits(), c.credits);
    EXPECT_EQ(Experience(), c.experience);
    EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], 1);
  }
}
KV_STRING_COPY_WARNINGS_ON

// What the missions screen and the mission window show of each type: the
// slot's title, place and logo, the briefing's line and place, the window's
// title, line and place. The offer's objective, 6, is both a corvette and the
// engines; its faction or units, 1, the Federation or one unit.
TEST_F(MissionPlayTest, EachTypeShowsItsTitleLogoLineAndPlace) {
  // The values of this enum and the next are used as indexes into the lines and places arrays
  // below. Adding or moving a value here means doing the same there, or a type is checked against
  // another's text.
  enum Shows { kShip, kUnknown, kGoods, kWantedCriminal, kWantedPerson, kFleet, kRebels, kFlagship };
  enum Where { kTarget, kNavPoint1, kThreeNavPoints, kTwoDestinations, kAnalysis };
  struct Case {
    int type;
    const char *slotTitle, *logo, *name;
    Shows shows;
    Where where;
    // Chooses between the two forms of place in the mission window: "@: Planet 1-4 (System1)" when
    // true, "@: System1(Planet 1-4)" when false.
    bool locationFirst;
  };
  const Case cases[] = {
      {mtSearchAndDestroy, "Search && Destroy", "Mission_SearchandDestroyLogo", "Search && Destroy", kShip, kTarget,
       true},
      {mtPatrol, "Patrol", "Mission_PatrolLogo", "Patrol", kUnknown, kThreeNavPoints, true},
      {mtTransport, "Transport", "Mission_TransportLogo", "Transport", kGoods, kTarget, true},
      {mtAmbush, "Ambush", "Mission_AttackCapLogo", "Ambush", kShip, kTarget, true},
      {mtBounty, "Bounty", "Mission_BountyLogo", "Bounty", kWantedCriminal, kTarget, false},
      {mtSupply, "Supply", "Mission_SupplyLogo", "Supply", kGoods, kTarget, false},
      {mtSpecialForces, "Special Forces", "Mission_EscortLogo", "Special Forces", kUnknown, kNavPoint1, false},
      {mtReportForDuty, "Report for duty", "Mission_ReportForDutyLogo", "Report for duty", kUnknown, kNavPoint1, false},
      {mtStrike, "Strike", "Mission_SearchandDestroyLogo", "Strike", kShip, kTarget, false},
      {mtCombatPatrol, "Combat patrol", "Mission_PatrolLogo", "Combat Patrol", kUnknown, kThreeNavPoints, false},
      {mtCombatTransport, "Combat transport", "Mission_TransportLogo", "Combat Transport", kGoods, kTarget, false},
      {mtAssault, "Assault", "Mission_AttackCapLogo", "Assault", kShip, kTarget, false},
      {mtInfiltrate, "Infiltrate", "Mission_InfiltrateLogo", "Infiltrate", kUnknown, kNavPoint1, false},
      {mtEscort, "Escort", "Mission_EscortLogo", "Escort", kUnknown, kThreeNavPoints, false},
      {mtRecon, "Recon", "Mission_ReconLogo", "Recon", kUnknown, kThreeNavPoints, false},
      {mtMarineLanding, "Marine Landing", "Mission_Marine", "Marine Landing", kUnknown, kTwoDestinations, false},
      {mtEvacuation, "Evacuation", "Mission_Evacuation", "Evacuation", kUnknown, kTwoDestinations, false},
      {mtAbduction, "Abduction", "Mission_VIPabductLogo", "Abduction", kWantedPerson, kTarget, false},
      {mtAnalysis, "Analysis", "Mission_Analysis", "Analysis", kUnknown, kAnalysis, false},
      {mtBlitzkrieg, "Blitzkrieg", "Mission_Blitzkrieg", "Blitzkrieg", kFleet, kTarget, false},
      {mtFlanking, "Flanking", "Mission_Flanking", "Flanking", kUnknown, kNavPoint1, false},
      {mtSuppression, "Suppression", "Mission_Suppression", "Suppression", kRebels, kTarget, false},
      {mtBombingRun, "Bombing run", "Mission_Bombing", "Bombing run", kFleet, kTarget, false},
      {mtBattle, "Battle", "Mission_Battle", "Battle", kFleet, kTarget, false},
      {mtSiege, "Siege", "Mission_Siege", "Siege", kFleet, kTarget, false},
      {mtRaiding, "Raiding", "Mission_Raiding", "Raiding", kFleet, kTarget, false},
      {mtFlagship, "Flagship", "Mission_Flagship", "Flagship", kFlagship, kTarget, false},
  };
  FactionTexts[1][2] = "Federation";
  const std::string ship = GetShipName(6), goods = GoodNames[6] + " (1 units)";
  // The wanted one's nickname is number 3 (the first nav point's location) of its own list.
  const std::string criminal = "\"Black Joe\" (" + ship + ")", person = "\"Hunter\" (" + ship + ")";
  // One kind of line as two screens show it: caption, value and left edge belong to the offer's
  // briefing, the last member is the whole line of the mission window. The window leaves out the
  // faction that the briefing puts before the ship.
  struct Line {
    const char* caption;
    std::string value;
    int left;
    std::string window;
  };
  const Line lines[] = {
      {"Expected resistance:", "Federation " + ship, 376, "Resistance: " + ship},
      {"Expected resistance:", "Unknown", 379, "Expected resistance: Unknown"},
      {"Required goods:", goods, 350, "Required goods: " + goods},
      {"Wanted:", criminal, 308, "Wanted: " + criminal},
      {"Wanted:", person, 308, "Wanted: " + person},
      {"Expected resistance:", "Hostile fleet", 376, "Resistance: Hostile fleet"},
      {"Expected resistance:", "Rebels", 376, "Resistance: Rebels"},
      {"Wanted:", "Hostile flagship", 308, "Wanted: Hostile flagship"},
  };
  // The nav points are set in systems 2, 1 and 2 while the target is in system 1, which shows
  // where each word comes from. One or three nav points are followed by the target's system, here
  // System1; two destinations each name their own.
  const std::string places[] = {
      "Planet 1-4 (in the System1 system)",
      "Planet 2-3 (in the System1 system)",
      "Planet 2-3, Planet 1-5, Planet 2-7 (in the System1 system)",
      "Planet 2-3 (in the System2 system), Planet 1-5 (in the System1 system)",
      "Planets left: 50",
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TDataRow& o = Offer(1, c.type, 7'500, 4, 6, 1);
    o[NavSystem1] = 2, o[NavLocation1] = 3;
    o[NavSystem2] = 1, o[NavLocation2] = 5;
    o[NavSystem3] = 2, o[NavLocation3] = 7;

    const OfferSlotTexts slot = GetOfferSlotTexts(1, 1);
    EXPECT_TRUE(slot.active);
    EXPECT_EQ(slot.title, c.slotTitle);
    EXPECT_EQ(slot.logo, c.logo);
    // A mission with two destinations shows the system of its first nav point, the others the
    // target's system.
    EXPECT_EQ(slot.place, c.where == kTwoDestinations ? "System2" : "System1");
    EXPECT_EQ(slot.reward, "$ 7,500");

    const Line& line = lines[c.shows];
    const OfferBriefingTexts offer = GetOfferBriefingTexts(1, 1);
    ASSERT_TRUE(offer.valid);
    EXPECT_EQ(offer.title, std::string("Selected Mission: ") + c.name);
    EXPECT_EQ(offer.lineCaption, line.caption);
    EXPECT_EQ(offer.lineValue, line.value);
    EXPECT_EQ(offer.lineLeft, line.left);
    EXPECT_EQ(offer.location, places[c.where]);

    // The window reads the running mission and the two calls above read the board, so the same row
    // is copied across to compare them.
    CurrentMission = o;
    const MissionWindowTexts window = GetMissionWindowTexts();
    ASSERT_TRUE(window.valid);
    EXPECT_EQ(window.title, c.name);
    EXPECT_EQ(window.line, line.window);
    // The window counts down from Objective, here 6, while the briefing of the same row says 50:
    // an offer not yet accepted tells the full number whatever Objective holds.
    EXPECT_EQ(window.location, c.where == kAnalysis ? "Planets left: 6"
                               : c.locationFirst    ? "@: Planet 1-4 (System1)"
                                                    : "@: System1(Planet 1-4)");
    EXPECT_EQ(window.reward, "Reward: $7,500");
  }
}

// The board names the offer's wanted man and the mission window the running
// mission's, each from its own record, drawing no new one.
TEST_F(MissionPlayTest, EachWantedLineNamesItsOwnRecordsTarget) {
  const int ship = WarshipOfClass(2);
  CurrentMission = Offer(1, mtAbduction, 7'500, 4, ship, 0);
  // NavLocation1 serves as the nickname's number for an abduction. The board's row gets 2,
  // "Angel", and the running mission 10, "Lady", so a text built from the wrong record would show
  // the wrong name.
  CurrentMission[NavLocation1] = 10;
  MissionOffers[1][1][NavLocation1] = 2;
  // Set up without any scripted value, just to note the draws. The list of ranges must stay empty,
  // so showing the texts can be repeated without changing the name or the game's random sequence.
  const ScriptedDraws none{};
  EXPECT_EQ(GetOfferBriefingTexts(1, 1).lineValue, "\"Angel\" (" + GetShipName(ship) + ")");
  EXPECT_EQ(GetMissionWindowTexts().line, "Wanted: \"Lady\" (" + GetShipName(ship) + ")");
  EXPECT_TRUE(none.Ranges().empty());
}

// A delivery's goods line names every good from the first to the last, and
// none for a number outside them (from a damaged file).
TEST_F(MissionPlayTest, TheGoodsLineNamesEachGoodAndNoneOutside) {
  // Goods run from 1 to 18. A number outside still gives a line, with an empty name before the
  // units: 19 becomes " (26 units)".
  const std::pair<int, std::string> cases[] = {
      {1, "Supplies (26 units)"}, {12, "Antimatter (26 units)"}, {18, "*Stolen data (26 units)"}, {0, " (26 units)"},
      {19, " (26 units)"},        {-1, " (26 units)"},           {1'000, " (26 units)"},
  };
  for (const auto& [good, value] : cases) {
    SCOPED_TRACE(good);
    CurrentMission = Offer(1, mtCombatTransport, 7'500, 4, good, 26);
    EXPECT_EQ(GetOfferBriefingTexts(1, 1).lineValue, value);
    EXPECT_EQ(GetMissionWindowTexts().line, "Required goods: " + value);
  }
}

// An offer taken off the board shows nothing, whatever its type.
TEST_F(MissionPlayTest, AnInactiveOfferShowsNothing) {
  Offer(1, mtPatrol, 7'500, 4)[Active] = 0;
  EXPECT_FALSE(GetOfferSlotTexts(1, 1).active);
  EXPECT_EQ(GetOfferSlotTexts(1, 1).title, "");
  EXPECT_FALSE(GetOfferBriefingTexts(1, 1).valid);
  // Nor does a place outside the boards, even a spare row holding an offer.
  Offer(1, mtPatrol, 7'500, 4);
  // These spare rows exist in the table and are given an active offer, so an empty row cannot be
  // the reason they show nothing; the numbers themselves have to be refused. The pairs with -1 and
  // 99 are only asked for, not written.
  MissionOffers[kSystemCount + 1][1] = MissionOffers[1][1];
  MissionOffers[1][kOfferCount + 1] = MissionOffers[1][1];
  MissionOffers[1][0] = MissionOffers[1][1];
  for (const auto& [system, slot] : {std::pair{kSystemCount + 1, 1}, std::pair{1, kOfferCount + 1}, std::pair{0, 1},
                                     std::pair{1, 0}, std::pair{-1, 1}, std::pair{1, 99}}) {
    SCOPED_TRACE(testing::Message() << system << ", " << slot);
    EXPECT_FALSE(GetOfferSlotTexts(system, slot).active);
    EXPECT_FALSE(GetOfferBriefingTexts(system, slot).valid);
  }
}

// Every board's first and last slots show their offers, the first and the
// last system's boards too.
TEST_F(MissionPlayTest, TheBoardsFirstAndLastSlotsShowTheirOffers) {
  Offer(1, mtPatrol, 7'500, 4);
  // The four corners of the boards, checked against the one patrol copied to each. Together with
  // the refused rows of the test before, they fix the valid ranges from both sides.
  for (const auto& [system, slot] :
       {std::pair{1, 1}, std::pair{1, kOfferCount}, std::pair{kSystemCount, 1}, std::pair{kSystemCount, kOfferCount}}) {
    SCOPED_TRACE(testing::Message() << system << ", " << slot);
    MissionOffers[system][slot] = MissionOffers[1][1];
    const OfferSlotTexts texts = GetOfferSlotTexts(system, slot);
    EXPECT_TRUE(texts.active);
    EXPECT_EQ(texts.title, "Patrol");
    EXPECT_EQ(texts.reward, "$ 7,500");
    const OfferBriefingTexts briefing = GetOfferBriefingTexts(system, slot);
    EXPECT_TRUE(briefing.valid);
    EXPECT_EQ(briefing.title, "Selected Mission: Patrol");
  }
}

// The missions screen's header names the captains of the ship's size class.
TEST(MissionsScreenHeader, NamesTheSizeClass) {
  // Class 100 still has the header of class 5, while 101, 0 and -1 give an empty one. No fixture
  // is needed, as the header depends on its argument alone.
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {1, "Available missions for \"Fighter-class\" pilots:"},
      {2, "Available missions for \"Corvette-class\" pilots:"},
      {3, "Available missions for \"Destroyer-class\" captains:"},
      {4, "Available missions for \"Cruiser-class\" captains:"},
      {5, "Available missions for \"Battleship-class\" captains:"},
      {100, "Available missions for \"Battleship-class\" captains:"},
      {101, ""},
      {-1, ""},
  };
  for (const auto& [sizeClass, header] : cases) EXPECT_EQ(MissionsScreenHeader(sizeClass), header) << sizeClass;
}

// Reads one offer before and after its acceptance, then changes the running mission in place. The
// texts are built anew at each call, so every change shows at the next reading.
TEST_F(MissionPlayTest, MissionWindowAndBriefingTexts) {
  Offer(1, mtSearchAndDestroy, 12'500, 5, WarshipOfClass(2), 1);
  FactionTexts[1][2] = "Federation";
  const OfferBriefingTexts offer = GetOfferBriefingTexts(1, 1);
  ASSERT_TRUE(offer.valid);
  EXPECT_EQ(offer.title, "Selected Mission: Search && Destroy");
  EXPECT_EQ(offer.lineCaption, "Expected resistance:");
  EXPECT_EQ(offer.lineValue, "Federation " + GetShipName(WarshipOfClass(2)));
  EXPECT_EQ(offer.lineLeft, 376);
  EXPECT_EQ(offer.location, "Planet 1-5 (in the System1 system)");
  EXPECT_EQ(offer.reward, "$ 12,500");
  EXPECT_FALSE(GetOfferBriefingTexts(1, 2).valid) << "an empty slot leaves the briefing area";
  EXPECT_FALSE(GetOfferSlotTexts(1, 2).active);
  EXPECT_TRUE(GetOfferSlotTexts(1, 2).title.empty());

  ASSERT_TRUE(AcceptMissionOffer(1));
  MissionWindowTexts window = GetMissionWindowTexts();
  EXPECT_EQ(window.title, "Search && Destroy");
  EXPECT_EQ(window.briefing, offer.text) << "the running mission shows the briefing the player read";
  EXPECT_EQ(window.line, "Resistance: " + GetShipName(WarshipOfClass(2)));
  EXPECT_EQ(window.location, "@: Planet 1-5 (System1)");
  EXPECT_EQ(window.reward, "Reward: $12,500");

  CurrentMission[MissionType] = mtBounty;
  EXPECT_EQ(GetMissionWindowTexts().location, "@: System1(Planet 1-5)");
  CurrentMission[MissionType] = mtAnalysis;
  CurrentMission[Objective] = 37;
  EXPECT_EQ(GetMissionWindowTexts().location, "Planets left: 37");
  // A type the window does not know. It has to answer with an invalid result rather than the texts
  // of some other type.
  CurrentMission[MissionType] = 28;
  EXPECT_FALSE(GetMissionWindowTexts().valid);
}

// The tutorial's steps around a Search & Destroy fight: up to the sun step the
// missiles step comes before the fight, and up to the planet step the planet
// step after it; another type or no tutorial moves no step.
TEST_F(MissionPlayTest, TheTutorialsStepsAroundTheMissionFight) {
  struct Case {
    int type;
    int tutorialActive;
    int step;
    std::vector<std::string> steps;
  };
  const std::string missiles = "enter " + std::to_string(tsFireMissiles);
  const std::string planet = "enter " + std::to_string(tsFlyToPlanet);
  // The first three cases lie on either side of the sun step, the next two at the planet step and
  // just past it. Both limits are inclusive: at the sun step both notes come, one step later only
  // the planet's.
  const Case cases[] = {
      {mtSearchAndDestroy, 1, tsFlyToSun - 1, {missiles, planet}},
      {mtSearchAndDestroy, 1, tsFlyToSun, {missiles, planet}},
      {mtSearchAndDestroy, 1, tsFlyToSun + 1, {planet}},
      {mtSearchAndDestroy, 1, tsFlyToPlanet, {planet}},
      {mtSearchAndDestroy, 1, tsFlyToPlanet + 1, {}},
      {mtSearchAndDestroy, 0, tsFlyToSun, {}},
      {mtStrike, 1, tsFlyToSun, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", tutorial " << c.tutorialActive << ", step " << c.step);
    SetUp();
    // Set directly, because an acceptance under a running tutorial could move steps of its own and
    // mix them with those of the fight.
    CurrentMission = Offer(1, c.type, 9'000, 5, WarshipOfClass(1), /*faction*/ 4);
    TutorialActive = c.tutorialActive;
    TutorialStep = c.step;
    Rec() = Record{};
    ArriveAt(5);
    ASSERT_EQ(Rec().fights.size(), 1u);
    std::vector<std::string> steps;
    // Keeps the tutorial's notes and drops the rest, such as redraws and the cursor, so each case
    // compares steps and their order alone.
    for (const std::string& call : Rec().calls)
      if (call.starts_with("enter ") || call.starts_with("leave ")) steps.push_back(call);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(Topics().front(), "Mission encounter!");
    EXPECT_EQ(CurrentMission[Active], 0) << "the fight won completes the mission";
  }
}

}  // namespace

namespace {

// Types 20 to 26 fight a fleet battle at the target: its strength by type,
// won completes and lost fails the mission; a flagship lost in the battle
// fails it before the new chance, and a game quit there goes no further.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    class MissionFleetBattleTest : public MissionPlayTest {
 protected:
  // Adds combat's rules to the common setup, so that the fleet battle itself is real and only its
  // screen is replaced. A test says through onBattle what happens while that screen is open.
  void SetUp() override {
    MissionPlayTest::SetUp();
    InstallCombatRuleCalls();
    Screens().ShowFleetBattleScreen = [] {
      Rec().calls.push_back("fleet battle");
      if (onBattle) onBattle();
    };
    Screens().CloseFleetBattleScreen = [] { Rec().calls.push_back("close fleet battle"); };
    // Cleared at each setup, so no battle runs a script left by an earlier case. A battle without
    // one is simply not won.
    onBattle = nullptr;
  }
  // Puts the mission in place without the acceptance and its dialogs. The record is cleared last,
  // so what a test reads afterwards comes from the battle.
  static void Accept(int type) {
    CurrentMission = Offer(1, type, 9'000, 5, 1, /*faction*/ 2);
    CurrentMission[Active] = 1;
    Rec() = Record{};
  }
  // Static so that the screen stub, which captures nothing, can call it. As a std::function it may
  // itself carry a case's values, as the test of won and lost battles does.
  static inline std::function<void()> onBattle;
};
KV_STRING_COPY_WARNINGS_ON

TEST_F(MissionFleetBattleTest, WonBattleCompletesLostBattleFails) {
  struct Case {
    int type;
    int strength;      // the enemy's: 0 always fields the fixed line
    const char* text;  // after the opening
  };
  const std::string joined =
      "As you come closer to your mission destination you are joined by a small fleet of allied ships. ";
  const char* const defenders =
      "There are some defenders scrambling from the orbit to prevent the bombardment. Take "
      "them out!";
  const char* const convoy = "Soon you detect an enemy freighter convoy trying to escape. Take them out!";
  const char* const fleet = "Your sensors have already detected the hostile fleet. Take them out!";
  const Case cases[] = {
      {mtBlitzkrieg, 1, defenders},
      {mtFlanking, 0, convoy},
      {mtSuppression, 1, "Soon you detect a couple of rebels in captured vessels on an attack course. Take them out!"},
      {mtBombingRun, 2, defenders},
      {mtBattle, 2, fleet},
      {mtSiege, 2, fleet},
      {mtRaiding, 0, convoy},
  };
  for (const Case& c : cases) {
    for (const bool won : {true, false}) {
      SCOPED_TRACE(std::to_string(c.type) + (won ? " won" : " lost"));
      SetUp();
      // The battle as the combat rules fight it, its call kept.
      static std::vector<std::int32_t> fielded;
      fielded.clear();
      // A wrapper that notes its four arguments and hands them on to the real battle, returning
      // its answer. It has to be set after SetUp, which installs the rules afresh.
      Rules().FightFleetBattle = [](std::int32_t p, std::int32_t f, std::int32_t e, std::int32_t station) {
        fielded = {p, f, e, station};
        return FightFleetBattle(p, f, e, station);
      };
      Accept(c.type);
      Screens().PlayEncounterSound = [] { Rec().calls.push_back("encounter sound"); };
      onBattle = [c, won] {
        // Runs while the battle screen is open, so the enemy's fleet must already be fielded by
        // then, in the colours of the mission's faction 2.
        EXPECT_EQ(EnemyBattleFleet[1][TBattleFleetSlot::Livery], 2);
        if (c.strength == 0) {
          EXPECT_EQ(EnemyBattleFleet[2][TBattleFleetSlot::Present], 0) << "the fixed line of strength 0";
        }
        // The only difference between the two outcomes. Left unset, the battle counts as lost and
        // the mission fails.
        if (won) FleetBattleWon = 1;
      };
      ArriveAt(5);
      EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "encounter sound"), 1);
      // A victory adds the experience notice to the announcement and the result, three dialogs in
      // all; a defeat ends with the second.
      ASSERT_EQ(Rec().dialogs.size(), won ? 3u : 2u);
      EXPECT_EQ(Rec().dialogs[0].topic, "Enemy fleet ahead!");
      EXPECT_EQ(Rec().dialogs[0].picture, "Battlefleet.jpg");
      if (c.type == mtBlitzkrieg) {
        EXPECT_EQ(Rec().dialogs[0].text,
                  std::string("As you come closer to the enemy homeworld you are joined by a small fleet of allied "
                              "ships. ") +
                      c.text);
      } else {
        EXPECT_EQ(Rec().dialogs[0].text, joined + c.text);
      }
      EXPECT_EQ(Rec().dialogs[1].topic, won ? "Mission completed!" : "Mission failed...!");
      EXPECT_EQ(fielded, (std::vector<std::int32_t>{0, 2, c.strength, 0})) << "no fleet of the player's, no station";
      EXPECT_EQ(CurrentMission[Active], 0);
      EXPECT_EQ(Credits(), won ? 9'000 : 0);
      EXPECT_EQ(Player[TPlayerRecord::MissionsCompleted], won ? 1 : 0);
    }
  }
}

// Two ways a battle can break off. A lost flagship goes through the battle's end and the death
// handler, which tells the defeat, then the failure, then the new chance. A quit game leaves the
// mission running and shows nothing more.
TEST_F(MissionFleetBattleTest, FlagshipLostFailsBeforeTheNewChanceAndQuitStops) {
  Accept(mtBattle);
  onBattle = [] {
    PlayerShip[TShipRecord::Alive] = 0;
    CheckFleetBattleEnd();
  };
  ArriveAt(5);
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Enemy fleet ahead!", "Your fleet destroyed!", "Mission failed...!",
                                                "New chance"}));
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 2);
  EXPECT_FALSE(GameEnded);

  Accept(mtBattle);
  // The second half runs without a new setup. Accept has cleared the record and set a fresh
  // mission, so the single topic and the mission still running belong to the quit battle.
  onBattle = [] { GameEnded = true; };
  ArriveAt(5);
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Enemy fleet ahead!"}));
  EXPECT_EQ(CurrentMission[Active], 1);
}

// The battle is asked of the player's own fleet against the mission's enemy at
// the strength of its type, away from any starbase.
TEST_F(MissionFleetBattleTest, TheBattleIsAskedWithThePlayersFleetAndTheEnemysStrength) {
  static std::vector<std::int32_t> asked;
  asked.clear();
  // Fights no battle and just answers true. The mission completes on that answer, so the rule's
  // return value is what tells it that the battle was won.
  Rules().FightFleetBattle = [](std::int32_t player, std::int32_t enemy, std::int32_t strength, std::int32_t station) {
    asked = {player, enemy, strength, station};
    return true;
  };
  Accept(mtBattle);
  ArriveAt(5);
  // In order: the player's fleet 0, the enemy's faction 2 from the mission, strength 2 for this
  // type, and station 0.
  EXPECT_EQ(asked, (std::vector<std::int32_t>{0, 2, 2, 0}));
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Enemy fleet ahead!", "Mission completed!", ""}));
}

// The mission is failed once: a second death in the same battle, the mission
// already failed, only spends another life point.
TEST_F(MissionFleetBattleTest, ASecondDeathInTheBattleFailsNothingMore) {
  Accept(mtBattle);
  onBattle = [] {
    // The handler makes the ship alive again after the first death, so each turn has to kill it
    // anew. Life points go from 3 to 1 and two new chances are shown, but the failure is told only
    // before the first.
    for (int death = 0; death < 2; ++death) {
      PlayerShip[TShipRecord::Alive] = 0;
      CallRule(Rules().HandlePlayerKilled);
    }
  };
  ArriveAt(5);
  EXPECT_EQ(Topics(),
            (std::vector<std::string>{"Enemy fleet ahead!", "Mission failed...!", "New chance", "New chance"}));
  EXPECT_EQ(Player[TPlayerRecord::LifePoints], 1);
  EXPECT_EQ(CurrentMission[Active], 0);
  EXPECT_FALSE(GameEnded);
}

}  // namespace
