// The missions button and the invasion alert: what each decides from the
// game state, with its notice and whether the panel sound plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "navigation/travel_commands.h"
#include "state/game_state.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"

namespace {

// The one system every row plays in: ship, place, owner and invasion are all written under this
// index.
constexpr int kSystem = 5;

// Both decisions give this same sentence. The faction names in it, attacker first and system owner
// second, match what SetUp writes into FactionTexts, so the two have to change together.
const std::string kNotAffiliated =
    "In this system the invaders of the Outer Rim attack the defending Federation. You are not affiliated to them "
    "and cannot interfere.";

class TravelCommands : public ::testing::Test {
 protected:
  // The test's loop calls this again for each row, so it clears first and then writes the whole
  // baseline: a Federation player at a visible Federation place, with no invasion, mission,
  // tutorial or criminal flag.
  void SetUp() override {
    ClearGameState();
    FactionTexts[faFederation][2] = "Federation";
    FactionTexts[faOuterRim][2] = "Outer Rim";
    FactionTexts[faCoalition][2] = "Coalition";
    PlayerShip[TShipRecord::System] = kSystem;
    PlayerShip[TShipRecord::Location] = 1;
    // Place and system have the same owner, so a flag with the place's owner and a notice about
    // the system's owner both concern the Federation.
    Locations[kSystem][1][TLocationRecord::Visible] = 1;
    Locations[kSystem][1][TLocationRecord::Owner] = faFederation;
    StarSystems[kSystem][TStarSystemRecord::Owner] = faFederation;
    Player[TPlayerRecord::Faction] = faFederation;
  }
  void TearDown() override { ClearGameState(); }
};

// Call it after SetUp, which supplies the defender as the system's owner. It leaves the player's
// faction alone, so a row picks the side itself.
void Invade() {
  StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[kSystem][TStarSystemRecord::InvasionAttacker] = faOuterRim;
}

TEST_F(TravelCommands, TheMissionsButtonAndTheInvasionAlertByTheState) {
  struct Case {
    const char* what;
    // Runs on top of the fresh baseline, so a row writes only what differs from it.
    std::function<void()> state;
    MissionsAction missions;
    std::string missionsTopic, missionsText;
    // Kept apart from the action because a notice can go either way: the independent player's
    // plays the sound, the criminal's does not.
    bool missionsSound;
    InvasionAction invasion;
    // Empty means no notice is expected, and the topic is derived from that, so there is no topic
    // field for the alert.
    std::string invasionText;
    bool invasionSound;
  };
  const std::string criminalMissions =
      "You have been flagged criminal and cannot accept any missions as long as the flag has not worn off!";
  const std::string criminalBattle =
      "You have been flagged criminal and cannot take part in a battle for your faction as long as the flag has "
      "not worn off!";
  // The rows are filled by position, so a new field in Case has to be added to every row at the
  // same place.
  const Case cases[] = {
      {"the player's own system", [] {}, MissionsAction::OpenMissionScreen, "", "", true, InvasionAction::Ignore, "",
       false},
      {"the tutorial's trade step",
       [] {
         TutorialActive = 1;
         TutorialStep = tsOpenTrade;
       },
       MissionsAction::Notice, kTutorialNoticeTopic, TutorialLockText(TutorialLock::MissionsBeforeTrade), false,
       InvasionAction::Ignore, "", false},
      {"the tutorial's next step",
       [] {
         // The tutorial is still active here; one step past tsOpenTrade is enough to lift the
         // lock.
         TutorialActive = 1;
         TutorialStep = tsOpenTrade + 1;
       },
       MissionsAction::OpenMissionScreen, "", "", true, InvasionAction::Ignore, "", false},
      {"a mission running", [] { CurrentMission[TMissionRecord::Active] = 1; }, MissionsAction::ShowMissionWindow, "",
       "", false, InvasionAction::Ignore, "", false},
      {"wanted by the place's owner", [] { FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1; },
       MissionsAction::Notice, "N/A", criminalMissions, false, InvasionAction::Ignore, "", false},
      {"wanted by another faction", [] { FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 9; },
       MissionsAction::OpenMissionScreen, "", "", true, InvasionAction::Ignore, "", false},
      {"an independent player", [] { Player[TPlayerRecord::Faction] = 0; }, MissionsAction::Notice, "N/A",
       "You are an independent adventurer and cannot accept missions from the military. You can join the military "
       "by talking to any governor.",
       true, InvasionAction::Ignore, "", false},
      {"another faction's system", [] { Player[TPlayerRecord::Faction] = faCoalition; }, MissionsAction::Notice, "N/A",
       "You can only get missions in systems owned by your own faction. This system is owned by the Federation.", true,
       InvasionAction::Ignore, "", false},
      {"invaded, the defender's side", [] { Invade(); }, MissionsAction::ShowCampaignScreen, "", "", true,
       InvasionAction::ShowCampaignScreen, "", true},
      {"invaded, the invader's side",
       [] {
         // The attacker owns neither the place nor the system, yet being one of the two sides is
         // enough for the campaign screen.
         Invade();
         Player[TPlayerRecord::Faction] = faOuterRim;
       },
       MissionsAction::ShowCampaignScreen, "", "", true, InvasionAction::ShowCampaignScreen, "", true},
      {"invaded, neither side",
       [] {
         Invade();
         Player[TPlayerRecord::Faction] = faCoalition;
       },
       MissionsAction::Notice, "N/A", kNotAffiliated, true, InvasionAction::Notice, kNotAffiliated, true},
      {"invaded, an independent player",
       [] {
         // Faction 0 is on no side, and during an invasion that notice replaces the one about
         // independent adventurers.
         Invade();
         Player[TPlayerRecord::Faction] = 0;
       },
       MissionsAction::Notice, "N/A", kNotAffiliated, true, InvasionAction::Notice, kNotAffiliated, true},
      {"invaded, wanted by the player's faction for a day",
       [] {
         Invade();
         // One day is the smallest count that still blocks. The Federation is both the place's
         // owner and the player's faction, so both decisions refuse, each in its own words.
         FactionRelations[faFederation][TFactionRecord::CriminalDays] = 1;
       },
       MissionsAction::Notice, "N/A", criminalMissions, false, InvasionAction::Notice, criminalBattle, false},
      {"invaded, a player of neither side wanted by its own faction",
       [] {
         // Here the two decisions part. The missions button looks at the flag with the place's
         // owner, which is unset, and goes on to the question of sides; the alert looks at the
         // flag with the player's own faction and refuses for that first.
         Invade();
         Player[TPlayerRecord::Faction] = faCoalition;
         FactionRelations[faCoalition][TFactionRecord::CriminalDays] = 3;
       },
       MissionsAction::Notice, "N/A", kNotAffiliated, true, InvasionAction::Notice, criminalBattle, false},
      {"invaded, wanted by a faction not the player's",
       [] {
         Invade();
         // The Outer Rim is neither the place's owner nor the player's faction, so its flag stops
         // neither decision.
         FactionRelations[faOuterRim][TFactionRecord::CriminalDays] = 3;
       },
       MissionsAction::ShowCampaignScreen, "", "", true, InvasionAction::ShowCampaignScreen, "", true},
      {"an invasion over",
       [] {
         Invade();
         // The attacker stays recorded, so this row shows that InvasionActive alone ends the
         // invasion and brings back the ordinary notice about foreign systems.
         StarSystems[kSystem][TStarSystemRecord::InvasionActive] = 0;
         Player[TPlayerRecord::Faction] = faCoalition;
       },
       MissionsAction::Notice, "N/A",
       "You can only get missions in systems owned by your own faction. This system is owned by the Federation.", true,
       InvasionAction::Ignore, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this reset a row would inherit the earlier ones' globals, such as the tutorial step
    // or the running mission.
    SetUp();
    c.state();
    const MissionsDecision missions = DecideMissions();
    EXPECT_EQ(missions.action, c.missions);
    EXPECT_EQ(missions.notice.topic, c.missionsTopic);
    EXPECT_EQ(missions.notice.text, c.missionsText);
    EXPECT_EQ(missions.panelSound, c.missionsSound);
    // Asked on the same state without a reset, so DecideMissions must not change what the alert
    // reads.
    const InvasionDecision invasion = DecideInvasionAlert();
    EXPECT_EQ(invasion.action, c.invasion);
    EXPECT_EQ(invasion.notice.topic, c.invasionText.empty() ? "" : "N/A");
    EXPECT_EQ(invasion.notice.text, c.invasionText);
    EXPECT_EQ(invasion.panelSound, c.invasionSound);
  }
}

}  // namespace
