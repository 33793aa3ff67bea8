/*
 * Checks the daily war simulation by putting systems, wormholes, faction relations and player data
 * into the global tables, running one routine and reading the tables, news list and recorded
 * dialogs back. Chance is controlled by ScriptedDraws, which feeds listed values to the random
 * draws in the order the code asks for them and records the range of each request. The order of
 * draws is therefore part of what is tested: one draw added, dropped or moved shifts the later
 * values onto other decisions. Loops over cases mostly call SetUp again so that no case inherits
 * the board of the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "galaxy_sim_fixture.h"
#include "navigation/space_objects.h"
#include "navigation/war.h"
#include "state/economy_tables.h"
#include "state/random.h"
#include "state/ship_types.h"

namespace {

using namespace galaxy_test;

// Sol (Federation) and Carse (Outer Rim), joined by a wormhole each way.
class WarTest : public GalaxySimTest {
 protected:
  // Sol's slot 3 leads to Carse and Carse's slot 3 back to Sol, so each faction starts with one
  // system and one border. Tests that need a one-way front hide one of these two wormholes.
  void SetUp() override {
    GalaxySimTest::SetUp();
    MakeSystem(1, faFederation, 3, "Sol");
    MakeLocation(1, 2, lkAgricultural, faFederation);
    MakeWormhole(1, 3, 2, faFederation);
    MakeSystem(2, faOuterRim, 4, "Carse");
    MakeLocation(2, 1, lkMining, faOuterRim);
    MakeLocation(2, 2, lkCapital, faOuterRim);
    MakeWormhole(2, 3, 1, faOuterRim);
  }

  // Relations are stored once per direction, so Days(1, 2) and Days(2, 1) are separate counters
  // and can differ by a day. They count upwards in war and downwards in peace. Returning a
  // reference lets tests set a counter as well as read it.
  static std::int32_t& Days(int a, int b) { return FactionRelations[a][TFactionRecord::RelationDays(b)]; }
  static bool AtWar(int a, int b) { return FactionRelations[a][TFactionRecord::AtWarWith(b)] > 0; }

  // An invasion of system s by attacker on its last day.
  static void LastDayOfInvasion(int s, int attacker, int attackerScore, int defenderScore) {
    // Day 299 of 300 means that the next DailyCampaignResolution fights one more day, adds a point
    // to one of the scores and then settles the invasion. The scores passed in are thus those
    // before the last fight. The defender is whoever owns the system.
    auto& row = StarSystems[s];
    row[TStarSystemRecord::InvasionActive] = 1;
    row[TStarSystemRecord::InvasionAttacker] = attacker;
    row[TStarSystemRecord::InvasionDay] = 299;
    row[TStarSystemRecord::InvasionLength] = 300;
    row[TStarSystemRecord::AttackerScore] = attackerScore;
    row[TStarSystemRecord::DefenderScore] = defenderScore;
  }

  // For days on which further draws follow that the test does not script. The min keeps the copy
  // within bounds when fewer than n draws were made, so the comparison fails cleanly instead of
  // reading past the end.
  static std::vector<int> FirstRanges(const ScriptedDraws& script, std::size_t n) {
    const auto& all = script.Ranges();
    return {all.begin(), all.begin() + static_cast<long>(std::min(n, all.size()))};
  }
};

TEST_F(WarTest, WarIsDeclaredAfterALongPeaceAndEndsOnceItsCounterPassesAHundredDays) {
  OnlyFactions({faFederation, faOuterRim});
  // The peace counter has to be below -100 before a draw can bring war, so -101 is the first value
  // that allows it.
  Days(1, 2) = -101;
  Days(2, 1) = -101;
  {
    // Federation: war draw 4 hits, news lasts 20 + 5 days. Outer Rim, now at
    // war: cease-fire draw and invasion draw both miss.
    ScriptedDraws script{4, 5, 0, 99};
    DailyDiplomacy();
    // The Outer Rim's cease-fire draw of 0 would be low enough to hit, but its war is only just
    // declared and the counter holds it back.
    EXPECT_EQ(script.Ranges(), (std::vector<int>{1000, 30, 1000, 100}));
  }
  EXPECT_TRUE(AtWar(1, 2));
  EXPECT_TRUE(AtWar(2, 1));
  // The declaration sets both counters to 0. The Federation's turn is over by then, while the
  // Outer Rim's comes later in the same call and already counts a first day of war.
  EXPECT_EQ(Days(1, 2), 0);
  EXPECT_EQ(Days(2, 1), 1);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntWarDeclared);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject], 1);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject2], 2);
  EXPECT_EQ(NewsItems[1][TNewsRecord::System], 0);
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 25);
  EXPECT_EQ(NewsHeadlines[1], "War - Federation vs. Outer Rim");
  EXPECT_TRUE(Dialogs().empty());  // declarations go to the news list only

  // Every day the cease-fire draw of the Federation hits; only the counter holds it back.
  GameDay = 300;
  // Each day uses four draws: cease-fire and invasion for the Federation, then the same for the
  // Outer Rim. The counter rises from 0 by one a day and stands at 100 after the loop, which is
  // still not enough.
  for (int day = 1; day <= 100; ++day) {
    ScriptedDraws script{0, 99, 999, 99};
    DailyDiplomacy();
    ASSERT_TRUE(AtWar(1, 2)) << "day " << day;
  }
  EXPECT_EQ(Days(1, 2), 100);
  {
    ScriptedDraws script{0, 7, 99, 999};
    DailyDiplomacy();
    // Day 101 lets the cease-fire draw through. The Federation still makes its invasion draw out
    // of 100 afterwards, whereas the Outer Rim now finds itself at peace and makes only the war
    // draw out of 1000.
    EXPECT_EQ(script.Ranges(), (std::vector<int>{1000, 30, 100, 1000}));
  }
  EXPECT_FALSE(AtWar(1, 2));
  EXPECT_FALSE(AtWar(2, 1));
  EXPECT_EQ(Days(1, 2), 0);
  // As with the declaration, both counters are set to 0 and the side that acts later counts its
  // first day at once, this time downwards.
  EXPECT_EQ(Days(2, 1), -1);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntCeaseFire);
  EXPECT_EQ(NewsHeadlines[1], "Cease fire - Federation vs. Outer Rim");
  // New items enter at slot 1 and push older ones down, so the declaration from the start of the
  // war is now in slot 2.
  EXPECT_EQ(NewsItems[2][TNewsRecord::NewsType], ntWarDeclared);
}

TEST_F(WarTest, AHundredDaysOfPeaceAreNotYetEnoughForWar) {
  OnlyFactions({faFederation, faOuterRim});
  Days(1, 2) = -100;
  Days(2, 1) = -50;
  // Both draws would hit if the counters allowed war, so only the length of the peace can prevent
  // it here.
  ScriptedDraws script{0, 0};
  DailyDiplomacy();
  EXPECT_FALSE(AtWar(1, 2));
  // The counter is tested before the day is added: -100 is refused, and only then becomes -101,
  // which would qualify on the next day.
  EXPECT_EQ(Days(1, 2), -101);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Active], 0);
}

TEST_F(WarTest, AnInvasionStartsAtTheBorderAndClearsTheBoardThere) {
  OnlyFactions({faFederation, faOuterRim});
  SetWar(1, 2, 1);
  Locations[2][3][TLocationRecord::Visible] = 0;  // the Outer Rim has no way back
  // The notice for an invasion is shown only while the navigation screen is up; without this flag
  // the Dialogs checks below would find nothing.
  Record().navigationShown = true;
  MissionOffers[2][4][TMissionRecord::Active] = 1;
  // What an earlier invasion of Carse left behind, field 26 (kept in saves) among it.
  auto& row = StarSystems[2];
  // Relies on the invasion fields being numbered in a row from InvasionDay to InvasionLength. The
  // 9s make any field that the new invasion fails to reset stand out.
  for (int field = TStarSystemRecord::InvasionDay; field <= TStarSystemRecord::InvasionLength; ++field) row[field] = 9;
  // Federation: cease-fire draw misses, invasion draw 5 hits, length 200 + 150,
  // news 20 + 0 days; the article and the Outer Rim's rolls draw freely.
  ScriptedDraws script{999, 5, 150, 0};
  DailyDiplomacy();
  EXPECT_EQ(row[TStarSystemRecord::InvasionActive], 1);
  EXPECT_EQ(row[TStarSystemRecord::InvasionAttacker], 1);
  for (int field = TStarSystemRecord::InvasionDay; field < TStarSystemRecord::InvasionLength; ++field)
    EXPECT_EQ(row[field], 0) << "field " << field;
  EXPECT_EQ(row[TStarSystemRecord::InvasionLength], 350);
  EXPECT_EQ(MissionOffers[2][4][TMissionRecord::Active], 0);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntInvasionBegun);
  // Subject2 is the faction attacked and System the place. Both are 2 here because the Outer Rim
  // and Carse happen to share that number.
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject2], 2);
  EXPECT_EQ(NewsItems[1][TNewsRecord::System], 2);
  EXPECT_EQ(NewsHeadlines[1], "Carse system under attack!");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].form, "EventNotice");
  EXPECT_EQ(Dialogs()[0].topic, "War news!!");
  EXPECT_EQ(Dialogs()[0].topic2, "Carse system under attack!");
  EXPECT_EQ(Dialogs()[0].picture, "news.jpg");
  EXPECT_FALSE(Dialogs()[0].text.empty());
}

TEST_F(WarTest, ThePlayersEmpireCapturesASystemAndSeatsItsGovernorInSlotTwo) {
  OnlyFactions({faOuterRim, faOwnEmpire});
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[1][TStarSystemRecord::Owner] = faOwnEmpire;
  // The scores start level at 10, so the last day's fight decides. The attacker wins it and the
  // invasion ends 11 to 10.
  LastDayOfInvasion(2, faOwnEmpire, 10, 10);
  StarSystems[2][TStarSystemRecord::CampaignContributions] = 1;
  WarPopupsOff = 1;  // a capture by the player's empire is shown all the same
  Record().navigationShown = true;
  // The Outer Rim's own figures for Carse, all replaced by the new empire's.
  for (int field = TStarSystemRecord::FleetInvasionTarget; field <= TStarSystemRecord::TreasuryBankrupt; ++field)
    StarSystems[2][field] = 9;
  // Strength draws 0 and 0, the day's fight 149 against 0, news 20 + 0 days.
  ScriptedDraws script{0, 0, 149, 0, 0};
  // The draws 149 and 0 settle the fight whatever the exact strengths are. Before war bonds,
  // strengths are held to at least 20 for the attacker and at most 120 for the defender, which
  // leaves 169 or more against 120.
  DailyCampaignResolution();
  // Two draws out of 10 go into the strengths, two out of 150 into the fight and one out of 30
  // into the life of the news item. Later draws are left unchecked.
  EXPECT_EQ(FirstRanges(script, 5), (std::vector<int>{10, 10, 150, 150, 30}));

  const auto& row = StarSystems[2];
  EXPECT_EQ(row[TStarSystemRecord::FleetInvasionTarget], 0);
  EXPECT_EQ(row[TStarSystemRecord::InfrastructureLevel], 2);
  EXPECT_EQ(row[TStarSystemRecord::ProductionLevel], 2);
  EXPECT_EQ(row[TStarSystemRecord::DefenceOrdered], 1);
  EXPECT_EQ(row[TStarSystemRecord::DefenceUpgradeDays], 0);
  EXPECT_EQ(row[TStarSystemRecord::DefenceLevel], 1);
  EXPECT_EQ(row[TStarSystemRecord::TreasuryDayCounter], 0);
  EXPECT_EQ(row[TStarSystemRecord::TreasuryBankrupt], 0);
  EXPECT_EQ(row[TStarSystemRecord::Owner], faOwnEmpire);
  EXPECT_EQ(row[TStarSystemRecord::InvasionActive], 0);
  EXPECT_EQ(row[TStarSystemRecord::AttackerScore], 11);
  EXPECT_EQ(Player[TPlayerRecord::InvasionsWon], 1);
  EXPECT_EQ(Locations[2][1][TLocationRecord::Owner], faOwnEmpire);
  EXPECT_EQ(Locations[2][3][TLocationRecord::Owner], faOwnEmpire);
  // Slot 2 is Carse's capital. The governor's popularity starts at 100 there and is 0 at the
  // mining location in slot 1.
  EXPECT_EQ(Locations[2][2][TLocationRecord::GovernorPopularity], 100);
  EXPECT_EQ(Locations[2][1][TLocationRecord::GovernorPopularity], 0);
  // Carse has security level 4, which gives the middle step of fleet size and population.
  EXPECT_EQ(row[TStarSystemRecord::OwnFleetSize], 2);
  EXPECT_EQ(row[TStarSystemRecord::Population], 2500000);
  EXPECT_EQ(row[TStarSystemRecord::Loyalty], 40);
  EXPECT_EQ(row[TStarSystemRecord::TaxRate], 3);
  // The two threes are unrelated: the treasury opens with three times the tax income, and that
  // income is worked out at a tax rate of 3.
  EXPECT_EQ(row[TStarSystemRecord::Treasury], 3 * GetTaxIncome(4, 3, 2500000));
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntSystemCaptured);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject], faOwnEmpire);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject2], faOuterRim);
  EXPECT_EQ(NewsHeadlines[1], "Carse conquered!");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].topic, "War news!");
  EXPECT_EQ(Dialogs()[0].topic2, "Carse conquered!");
  EXPECT_EQ(Record().optionRefreshes, 1);
}

// A system the player's empire takes gets its fleet and population by its
// security level: up to 3, 4, and 5 or more.
TEST_F(WarTest, AnOwnEmpireSystemsFleetAndPopulationByItsSecurityLevel) {
  // The levels sit on both sides of each step: 3 and 4, then 4 and 5. Levels 1 and 6 show that the
  // outer steps are flat.
  struct Case {
    std::int32_t level, fleet, population;
  } cases[] = {{1, 1, 1'000'000}, {3, 1, 1'000'000}, {4, 2, 2'500'000}, {5, 3, 5'000'000}, {6, 3, 5'000'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto& row = StarSystems[2];
    row[TStarSystemRecord::SecurityLevel] = c.level;
    // The same row is used for every case without a new SetUp, so this call has to overwrite the
    // fleet, population and treasury. Adding to the old values would fail from the second case on.
    SetUpOwnEmpireSystem(2);
    EXPECT_EQ(row[TStarSystemRecord::OwnFleetSize], c.fleet);
    EXPECT_EQ(row[TStarSystemRecord::Population], c.population);
    EXPECT_EQ(row[TStarSystemRecord::Treasury], 3 * GetTaxIncome(c.level, 3, c.population));
  }
}

TEST_F(WarTest, EqualScoresAtTheEndRepelTheInvasion) {
  OnlyFactions({faFederation, faOuterRim});
  Player[TPlayerRecord::Faction] = faOuterRim;
  // The defender wins the last fight and draws level at 10 to 10. A tie goes to the defender, so
  // the attacker needs to be strictly ahead to take the system.
  LastDayOfInvasion(2, faFederation, 10, 9);
  StarSystems[2][TStarSystemRecord::CampaignContributions] = 2;
  CurrentMission[TMissionRecord::Active] = 1;
  CurrentMission[TMissionRecord::CampaignSystem] = 2;
  // The offer is listed in system 1 but its campaign is in system 2. Cancelling has to go by
  // CampaignSystem and not by where the offer stands.
  MissionOffers[1][3][TMissionRecord::Active] = 1;
  MissionOffers[1][3][TMissionRecord::CampaignSystem] = 2;
  // Fleets sent against the system are called off; one sent elsewhere is not.
  StarSystems[1][TStarSystemRecord::FleetInvasionTarget] = 2;
  // A high system number shows that the search for fleets does not stop at the systems near the
  // front. System 7 is aimed at 5 and must keep its target.
  StarSystems[24][TStarSystemRecord::FleetInvasionTarget] = 2;
  StarSystems[7][TStarSystemRecord::FleetInvasionTarget] = 5;
  Record().navigationShown = true;
  ScriptedDraws script{0, 0, 0, 149, 3};
  DailyCampaignResolution();
  EXPECT_EQ(StarSystems[1][TStarSystemRecord::FleetInvasionTarget], 0);
  EXPECT_EQ(StarSystems[24][TStarSystemRecord::FleetInvasionTarget], 0);
  EXPECT_EQ(StarSystems[7][TStarSystemRecord::FleetInvasionTarget], 5);
  EXPECT_EQ(StarSystems[2][TStarSystemRecord::DefenderScore], 10);
  EXPECT_EQ(StarSystems[2][TStarSystemRecord::Owner], faOuterRim);
  EXPECT_EQ(StarSystems[2][TStarSystemRecord::InvasionActive], 0);
  EXPECT_EQ(Player[TPlayerRecord::InvasionsRepelled], 1);
  EXPECT_EQ(CurrentMission[TMissionRecord::Active], 0);
  EXPECT_EQ(MissionOffers[1][3][TMissionRecord::Active], 0);
  EXPECT_EQ(NewsHeadlines[1], "Carse - Invasion failed!");
  // The order matters: the cancelled mission is reported before the news of the repelled invasion.
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[0].topic, "Mission canceled");
  EXPECT_EQ(Dialogs()[0].text,
            "You get the notification that your mission in the Carse system has been canceled. The battle there is "
            "over.");
  EXPECT_EQ(Dialogs()[1].topic, "War news!");
}

TEST_F(WarTest, WarPopupsOffKeepsOtherFactionsInvasionsInTheNewsListOnly) {
  OnlyFactions({faFederation, faOuterRim});
  LastDayOfInvasion(2, faFederation, 3, 3);
  // With the navigation screen up the notice would be shown, so the empty dialog list can only
  // come from WarPopupsOff.
  Record().navigationShown = true;
  WarPopupsOff = 1;
  ScriptedDraws script{0, 0, 0, 149, 3};
  DailyCampaignResolution();
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntInvasionRepelled);
  EXPECT_TRUE(Dialogs().empty());
}

// The navigation screen is not flagged as shown here. The capture therefore gives only a news
// item, while the collapse still opens its dialog.
TEST_F(WarTest, LosingItsLastSystemCollapsesTheEmpireWhateverScreenIsShown) {
  OnlyFactions({faFederation, faOwnEmpire});
  Player[TPlayerRecord::Faction] = faOwnEmpire;
  StarSystems[2][TStarSystemRecord::Owner] = faOwnEmpire;
  // A fleet object of the empire in the system that falls; the collapse has to remove it along
  // with the faction.
  SpaceObjects[2][3][TSpaceObjectRecord::Active] = 1;
  SpaceObjects[2][3][TSpaceObjectRecord::Kind] = sokOwnFleet;
  LastDayOfInvasion(2, faFederation, 5, 5);
  ScriptedDraws script{0, 0, 149, 0, 0, 0};
  DailyCampaignResolution();
  EXPECT_EQ(StarSystems[2][TStarSystemRecord::Owner], faFederation);
  EXPECT_EQ(SpaceObjects[2][3][TSpaceObjectRecord::Active], 0);
  EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::Active], 0);
  // Faction 0 is no faction at all: the player is a civilian once the empire is gone.
  EXPECT_EQ(Player[TPlayerRecord::Faction], 0);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntEmpireCollapse);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Subject], 2);
  EXPECT_EQ(NewsItems[1][TNewsRecord::System], 2);
  // The capture is written first and the collapse second, which puts the collapse on top in slot
  // 1.
  EXPECT_EQ(NewsItems[2][TNewsRecord::NewsType], ntSystemCaptured);
  ASSERT_EQ(Dialogs().size(), 1u);  // the capture itself waits for the navigation screen
  EXPECT_EQ(Dialogs()[0].topic, "News!");
  EXPECT_EQ(Dialogs()[0].topic2, "Pirate Empire crushed!");
}

// The empire collapses only with its last system: a system taken from it
// while it holds another, or taken from anyone else, leaves it standing and the
// player in it.
TEST_F(WarTest, AnEmpireThatKeepsASystemOrLosesNoneStands) {
  // The first case lets the empire lose Carse while it keeps system 6. In the second the Outer Rim
  // loses its last system while the empire is active without holding any, which shows that the
  // collapse is tied to the loser and not to a general count of systems.
  struct Case {
    int defender, player;
    bool empireHoldsAnother;
  };
  for (const Case& c : {Case{faOwnEmpire, faOwnEmpire, true}, Case{faOuterRim, faOuterRim, false}}) {
    SCOPED_TRACE(c.defender);
    SetUp();
    OnlyFactions({faFederation, faOuterRim, faOwnEmpire});
    Player[TPlayerRecord::Faction] = c.player;
    StarSystems[2][TStarSystemRecord::Owner] = c.defender;
    if (c.empireHoldsAnother) MakeSystem(6, faOwnEmpire, 3, "Kept");
    LastDayOfInvasion(2, faFederation, 5, 4);
    ScriptedDraws script{0, 0, 149, 0, 0, 0};
    DailyCampaignResolution();
    EXPECT_EQ(StarSystems[2][TStarSystemRecord::Owner], faFederation);
    EXPECT_EQ(FactionRelations[faOwnEmpire][TFactionRecord::Active], 1);
    EXPECT_EQ(Player[TPlayerRecord::Faction], c.player);
    EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntSystemCaptured);
    // A collapse would have added a second item above the capture, so an empty slot 2 confirms
    // that there was none.
    EXPECT_EQ(NewsItems[2][TNewsRecord::Active], 0);
  }
}

// Each case sets up one step of the day's strengths for the Federation's
// invasion of Carse and gives the attacker's strength minus the defender's.
// The fight is then scripted twice: once one point in the attacker's favour,
// once level (a tie goes to the defender), so any slip in the arithmetic
// gives the day to the other side.
TEST_F(WarTest, TheDaysStrengthsDecideTheFight) {
  // The difference includes the two strength draws, scripted below as 3 for the attacker and 5 for
  // the defender, but not the two draws of the fight itself.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int difference;
  };
  // Making the base also adds a system to the Federation's holdings, so each fleet changes the
  // holdings adjustment as well as the fleet strength.
  auto fleet = [](int s, int size) {
    MakeSystem(s, faFederation, 3, "Fleet base");
    StarSystems[s][TStarSystemRecord::FleetInvasionTarget] = 2;
    StarSystems[s][TStarSystemRecord::OwnFleetSize] = size;
  };
  // An unexpired raid adds 10 to the side it supports. Three raids, two of them for the attacker,
  // turn 83 against 95 into 103 against 105.
  auto raid = [](int supported) {
    const int slot = PushNewsItem();
    NewsItems[slot][TNewsRecord::Active] = 1;
    NewsItems[slot][TNewsRecord::NewsType] = ntPirateRaids;
    NewsItems[slot][TNewsRecord::DaysLeft] = 5;
    NewsItems[slot][TNewsRecord::SupportedFaction] = supported;
  };
  // A civilian: attacker 30 + 40 (one system) + 3 + 10 = 83, defender 40 + 40 + 5 + 10 = 95.
  const Case cases[] = {
      {"a civilian", [] {}, -12},
      {"the player attacks", [] { Player[TPlayerRecord::Faction] = faFederation; }, 63 - 95},
      {"the player defends", [] { Player[TPlayerRecord::Faction] = faOuterRim; }, 83 - 85},
      {"three systems give +20",
       [] {
         // With Sol these make three systems, whose adjustment of 20 replaces the 40 for one
         // system: 83 becomes 63.
         MakeSystem(3, faFederation, 3, "Tiber");
         MakeSystem(4, faFederation, 3, "Vance");
       },
       63 - 95},
      {"six systems give -10",
       [] {
         // Five more systems make six with Sol. The adjustment falls from 40 to -10, so 83 becomes
         // 33.
         for (int s = 3; s <= 7; ++s) MakeSystem(s, faFederation, 3, "Inner");
       },
       33 - 95},
      {"a fleet of size 3 and one of size 2 (three systems: +20)",
       [&] {
         // The two fleets together are worth 30, and the two new bases lower the holdings
         // adjustment from 40 to 20.
         fleet(3, 3);
         fleet(4, 2);
       },
       30 + 20 + 3 + 10 + 30 - 95},
      {"a fleet of size 1 adds nothing", [&] { fleet(3, 1); }, -12},
      {"a fleet of another faction adds nothing",
       [&] {
         fleet(3, 3);
         StarSystems[3][TStarSystemRecord::Owner] = faOuterRim;  // now two systems: still +40
       },
       -12},
      {"defences ordered 3", [] { StarSystems[2][TStarSystemRecord::DefenceOrdered] = 3; }, 83 - 115},
      {"defences ordered 2", [] { StarSystems[2][TStarSystemRecord::DefenceOrdered] = 2; }, 83 - 105},
      {"pirate raids for both sides", [&] { raid(faFederation), raid(faOuterRim), raid(faFederation); }, 103 - 105},
      {"an expired raid counts for nothing",
       [&] {
         raid(faFederation);
         // The raid just pushed is the newest item and so sits in slot 1. With no days left it is
         // ignored although it is still active.
         NewsItems[1][TNewsRecord::DaysLeft] = 0;
       },
       -12},
      {"the attacker is held to 120",
       [&] {
         // Four systems bring the attacker from 83 down to 53, and the two raids back up to 73.
         // The three fleets then carry the sum past 120, where it is cut off.
         fleet(3, 3), fleet(4, 3), fleet(5, 3);  // four systems: +10
         raid(faFederation), raid(faFederation);
       },
       120 - 95},
      {"the player's empire defends",
       [] {
         OnlyFactions({faFederation, faOwnEmpire});
         Player[TPlayerRecord::Faction] = faOwnEmpire;
         StarSystems[2][TStarSystemRecord::Owner] = faOwnEmpire;
       },
       83 - (40 + 40 + 5 - 20 - 10)},
      {"the player's empire defends with its fleet at home",
       [] {
         OnlyFactions({faFederation, faOwnEmpire});
         Player[TPlayerRecord::Faction] = faOwnEmpire;
         StarSystems[2][TStarSystemRecord::Owner] = faOwnEmpire;
         // A fleet whose target is its own system counts as staying home to defend. That is worth
         // 10 here and lifts the defender from 55 to 65.
         StarSystems[2][TStarSystemRecord::FleetInvasionTarget] = 2;
       },
       83 - 65},
      {"the player's empire attacks",
       [] {
         OnlyFactions({faOuterRim, faOwnEmpire});
         Player[TPlayerRecord::Faction] = faOwnEmpire;
         // Sol changes hands so that the empire holds exactly one system and gets the adjustment
         // of 40 used in the sum below.
         MakeSystem(1, faOwnEmpire, 3, "Empire");
         StarSystems[2][TStarSystemRecord::InvasionAttacker] = faOwnEmpire;
       },
       (30 + 40 + 3 - 10 - 20) - 95},
      {"the player's empire attacks, held to 20 at least",
       [] {
         OnlyFactions({faOuterRim, faOwnEmpire});
         Player[TPlayerRecord::Faction] = faOwnEmpire;
         // Six systems without Carse give -10, so the sum is 30 - 10 + 3 - 10 - 20 = -7, which is
         // raised to 20.
         for (int s : {1, 3, 4, 5, 6, 7}) MakeSystem(s, faOwnEmpire, 3, "Empire");
         StarSystems[2][TStarSystemRecord::InvasionAttacker] = faOwnEmpire;
       },
       20 - 95},
      {"war bonds count after the clamp",
       [&] {
         // The defender reaches 85 + 20 for the ordered defences + 20 for the raids = 125 and is
         // cut to 120. Only then does bond effect 2 raise it to 180; counted before the cut, the
         // bonds would be lost.
         Player[TPlayerRecord::Faction] = faOuterRim;
         Player[TPlayerRecord::WarBonds] = 60000;  // one system: unit 50,000, effect 2
         StarSystems[2][TStarSystemRecord::DefenceOrdered] = 3;
         raid(faOuterRim), raid(faOuterRim);
       },
       83 - 180},
  };
  for (const Case& c : cases) {
    for (const bool attackerAhead : {true, false}) {
      SetUp();
      OnlyFactions({faFederation, faOuterRim});
      StarSystems[2][TStarSystemRecord::InvasionActive] = 1;
      StarSystems[2][TStarSystemRecord::InvasionAttacker] = faFederation;
      StarSystems[2][TStarSystemRecord::InvasionLength] = 300;
      // Runs after the default invasion is in place, so that a case can replace the attacker, the
      // factions or the owner of Carse.
      c.setUp();
      // attacker + x against defender + y, with x - y = 1 - d (ahead) or -d (level).
      const int gap = attackerAhead ? 1 - c.difference : -c.difference;
      // One of the two fight draws is 0 and the other covers the gap. For a difference of -12, x
      // is 13 to put the attacker ahead (96 against 95) and 12 to make it level (95 against 95).
      // For a positive difference such as 25, y is 24 or 25 instead.
      const int x = std::max(gap, 0);
      const int y = x - gap;
      ScriptedDraws script{3, 5, x, y};
      DailyCampaignResolution();
      // Exactly four draws: this is an early day of a 300-day invasion, so nothing is settled and
      // no news is drawn.
      EXPECT_EQ(script.Ranges(), (std::vector<int>{10, 10, 150, 150})) << c.what;
      EXPECT_EQ(StarSystems[2][TStarSystemRecord::AttackerScore], attackerAhead ? 1 : 0) << c.what;
      EXPECT_EQ(StarSystems[2][TStarSystemRecord::DefenderScore], attackerAhead ? 0 : 1) << c.what;
    }
  }
}

// The rolls of one day between the Federation (acting first) and the Outer
// Rim at war for 200 days after day 300. The Outer Rim has served only 50
// days, so its own cease-fire draw can never hit.
TEST_F(WarTest, CeaseFireAndInvasionChancesAndTheInvasionsLength) {
  struct Case {
    const char* what;
    std::vector<int> draws;
    bool ceaseFire;
    int invasionLength;  // 0: no invasion
  };
  const Case cases[] = {
      {"cease-fire at 199", {199, 0, 99, 999}, true, 0},
      {"no cease-fire at 200", {200, 99, 999, 99}, false, 0},
      {"invasion at 5, shortest", {999, 5, 0, 0, 999}, false, 200},
      {"invasion at 0, longest", {999, 0, 199, 0, 999}, false, 399},
      {"no invasion at 6", {999, 6, 999, 99}, false, 0},
      {"a cease-fire and an invasion on one day", {0, 0, 2, 100, 0, 999}, true, 300},
  };
  // The limits are 200 in 1000 for a cease-fire and 6 in 100 for an invasion, and the length is
  // 200 plus a draw of up to 199. In the last case draw 0 ends the war, the next 0 sets the news
  // days, 2 still starts an invasion, and 100 makes it 300 days long. A cease-fire thus does not
  // cancel the same pair's invasion draw.
  for (const Case& c : cases) {
    SetUp();
    OnlyFactions({faFederation, faOuterRim});
    Locations[2][3][TLocationRecord::Visible] = 0;  // the Outer Rim has no way into Sol
    SetWar(1, 2, 1);
    Days(1, 2) = 200;
    Days(2, 1) = 50;
    GameDay = 300;
    ScriptedDraws script(c.draws);
    DailyDiplomacy();
    // Unused values would mean that the day took another path than the one scripted, even if the
    // end result happened to match.
    EXPECT_EQ(script.Remaining(), 0u) << c.what;
    EXPECT_EQ(!AtWar(1, 2), c.ceaseFire) << c.what;
    EXPECT_EQ(StarSystems[2][TStarSystemRecord::InvasionActive], c.invasionLength > 0 ? 1 : 0) << c.what;
    if (c.invasionLength > 0) {
      EXPECT_EQ(StarSystems[2][TStarSystemRecord::InvasionLength], c.invasionLength) << c.what;
    }
  }
}

// One war event a day: once the Federation has invaded the Outer Rim, its
// long war with the Coalition does not end the same day, though the draw hits.
TEST_F(WarTest, AnInvasionIsTheDaysOneEventAndHoldsBackALaterCeaseFire) {
  OnlyFactions({faFederation, faOuterRim, faCoalition});
  Locations[2][3][TLocationRecord::Visible] = 0;  // the Outer Rim has no way into Sol
  SetWar(faFederation, faOuterRim, 1);
  SetWar(faFederation, faCoalition, 1);
  // Fifty days are too few for a cease-fire with the Outer Rim, while 200 are enough with the
  // Coalition. Only the earlier invasion can then stop the second one.
  Days(1, 2) = 50;
  Days(1, 3) = 200;
  GameDay = 300;
  // Federation against the Outer Rim: cease-fire draw misses, invasion draw 5
  // hits, length 200 + 0, news 20 + 0 days; against the Coalition: the
  // cease-fire draw 0; then the Outer Rim and the Coalition miss everything.
  ScriptedDraws script{999, 5, 0, 0, 0, 999, 99, 999, 999, 99};
  DailyDiplomacy();
  EXPECT_EQ(StarSystems[2][TStarSystemRecord::InvasionActive], 1);
  EXPECT_EQ(StarSystems[2][TStarSystemRecord::InvasionAttacker], faFederation);
  EXPECT_TRUE(AtWar(1, 3));
  EXPECT_TRUE(AtWar(3, 1));
  // The held-back cease-fire does not stop the clock: the war with the Coalition still counts its
  // day.
  EXPECT_EQ(Days(1, 3), 201);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntInvasionBegun);
  EXPECT_EQ(NewsItems[2][TNewsRecord::Active], 0);
}

TEST_F(WarTest, WarBondsOfOneAndAHalfUnitsGiveEffectTwo) {
  OnlyFactions({faFederation, faOuterRim});
  Player[TPlayerRecord::Faction] = faFederation;
  MakeSystem(3, faFederation, 3, "Tiber");
  MakeSystem(4, faFederation, 3, "Vance");  // three systems: unit 100,000
  StarSystems[2][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[2][TStarSystemRecord::InvasionAttacker] = faFederation;
  StarSystems[2][TStarSystemRecord::InvasionLength] = 300;
  Player[TPlayerRecord::WarBonds] = 150000;
  ScriptedDraws script{0, 0, 0, 0};
  DailyCampaignResolution();
  // The effect is one plus the whole units bought: 150,000 / 100,000 gives 1 whole unit, so 2. The
  // half unit is dropped.
  EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], 2);
  EXPECT_EQ(GetWarBondUnit(3), 100000);
}

// The war bonds' unit grows and shrinks with the systems the player's faction
// holds; bonds of one and a half units give effect 2 at every count.
TEST_F(WarTest, TheWarBondsUnitFollowsTheSystemsHeld) {
  // The counts lie on the edges of each step. The unit does not simply rise with the holdings: it
  // falls from 1,000,000 at five systems to 500,000 at six.
  const std::pair<int, std::int32_t> cases[] = {
      {1, 50'000},  {2, 50'000},   {3, 100'000},    {4, 1'000'000},  {5, 1'000'000},
      {6, 500'000}, {10, 500'000}, {11, 1'000'000}, {16, 1'000'000}, {17, 2'500'000},
  };
  for (const auto& [held, unit] : cases) {
    SCOPED_TRACE(held);
    SetUp();
    OnlyFactions({faFederation, faOuterRim});
    Player[TPlayerRecord::Faction] = faFederation;
    // Sol is the first system held and number 2 is skipped because it is Carse, the target. For 3
    // held the loop makes 3 and 4; for 1 it makes none.
    for (int s = 3; s <= held + 1; ++s) MakeSystem(s, faFederation, 3, "Held");
    StarSystems[2][TStarSystemRecord::InvasionActive] = 1;
    StarSystems[2][TStarSystemRecord::InvasionAttacker] = faFederation;
    StarSystems[2][TStarSystemRecord::InvasionLength] = 300;
    // One and a half units catch a wrong unit in both directions. With 75,000 in bonds, a unit of
    // 25,000 would give effect 4 and one of 100,000 only effect 1.
    Player[TPlayerRecord::WarBonds] = unit + unit / 2;
    ScriptedDraws script{0, 0, 0, 0};
    DailyCampaignResolution();
    EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], 2);
    EXPECT_EQ(GetWarBondUnit(held), unit);
  }
  // One system held, a unit of 50,000: the effect by whole units bought.
  const std::pair<std::int32_t, int> effects[] = {{1, 1},       {49'999, 1},  {50'000, 2},  {99'999, 2},
                                                  {100'000, 3}, {149'999, 3}, {150'000, 4}, {2'000'000, 4}};
  // Bonds of 99,999 hold one whole unit and give 2, and 150,000 hold three and give 4. There the
  // effect stops, as 2,000,000 would otherwise give 41.
  for (const auto& [bonds, effect] : effects) {
    SCOPED_TRACE(bonds);
    SetUp();
    OnlyFactions({faFederation, faOuterRim});
    Player[TPlayerRecord::Faction] = faFederation;
    StarSystems[2][TStarSystemRecord::InvasionActive] = 1;
    StarSystems[2][TStarSystemRecord::InvasionAttacker] = faFederation;
    StarSystems[2][TStarSystemRecord::InvasionLength] = 300;
    Player[TPlayerRecord::WarBonds] = bonds;
    ScriptedDraws script{0, 0, 0, 0};
    DailyCampaignResolution();
    EXPECT_EQ(Player[TPlayerRecord::WarBondsEffect], effect);
  }
}

// A side's strength by the systems its faction holds: small empires fight
// harder, large ones less.
TEST(WarHoldings, TheAdjustmentByTheSystemsHeld) {
  // Counts of zero and below give no adjustment instead of falling into the step for small
  // empires. The other values mark the edges of each step.
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0},   {1, 40},   {2, 40},   {3, 20},   {4, 10},
                                       {5, 10}, {6, -10}, {10, -10}, {11, -20}, {16, -20}, {17, -40}};
  for (const auto& [held, adjustment] : cases) EXPECT_EQ(GetHoldingsAdjustment(held), adjustment) << held;
}

TEST_F(WarTest, ContributionsAreWeighedByMissionTypeShipAndCount) {
  int battleship = 0;
  // Takes the first ship type of class 5, so the test does not depend on its number. Types count
  // from 1, and 0 means that none has been found yet.
  for (int type = 1; type <= kShipTypeCount && battleship == 0; ++type)
    if (GetShipClass(type) == 5) battleship = type;
  struct Case {
    int missionType;
    int shipType;
    int earlierContributions;
    int targeting;
    int points;
  };
  // A patrol is worth 60. In the corvette it drops to 45 from the third earlier contribution and
  // to 30 from the twelfth, while the battleship keeps 60 up to the fourth and drops at the fifth.
  // An abduction is worth half as much in the battleship, and targeting model 6 triples the patrol
  // to 180.
  const Case cases[] = {
      {mtPatrol, market_test::kCorvette, 0, 0, 60},
      {mtTransport, market_test::kCorvette, 0, 0, 240},
      {mtAbduction, market_test::kCorvette, 0, 0, 120},
      {mtAbduction, battleship, 0, 0, 60},
      {mtCombatPatrol, market_test::kCorvette, 0, 0, 28},
      {mtSiege, market_test::kCorvette, 0, 0, 240},
      {mtBattle, market_test::kCorvette, 0, 0, 120},
      {mtPatrol, market_test::kCorvette, 3, 0, 45},
      {mtPatrol, market_test::kCorvette, 12, 0, 30},
      {mtPatrol, market_test::kCorvette, 11, 0, 45},
      {mtPatrol, market_test::kCorvette, 2, 0, 60},
      {mtPatrol, battleship, 4, 0, 60},
      {mtPatrol, battleship, 5, 0, 45},
      {mtPatrol, market_test::kCorvette, 0, 6, 180},
  };
  // There is no SetUp between the cases, so the scores and the count of contributions are put back
  // by hand.
  for (const Case& c : cases) {
    StarSystems[2][TStarSystemRecord::InvasionAttacker] = faFederation;
    StarSystems[2][TStarSystemRecord::AttackerScore] = 0;
    StarSystems[2][TStarSystemRecord::DefenderScore] = 0;
    StarSystems[2][TStarSystemRecord::CampaignContributions] = c.earlierContributions;
    PlayerShip[TShipRecord::ShipType] = c.shipType;
    PlayerShip[TShipRecord::TargetingModel] = c.targeting;
    CurrentMission[TMissionRecord::MissionType] = c.missionType;
    CurrentMission[TMissionRecord::CampaignSystem] = 2;
    Player[TPlayerRecord::Faction] = faOuterRim;  // the defender's side
    AddCampaignContribution();
    EXPECT_EQ(StarSystems[2][TStarSystemRecord::DefenderScore], c.points) << "mission type " << c.missionType;
    EXPECT_EQ(StarSystems[2][TStarSystemRecord::AttackerScore], 0);
    EXPECT_EQ(StarSystems[2][TStarSystemRecord::CampaignContributions], c.earlierContributions + 1);
  }
  // Now on the attacker's side: the same mission has to raise the other score, which the last case
  // left at 0.
  Player[TPlayerRecord::Faction] = faFederation;
  AddCampaignContribution();
  EXPECT_GT(StarSystems[2][TStarSystemRecord::AttackerScore], 0);
}

TEST_F(WarTest, ABorderWithMoreThanAHundredWormholesDrawsFromEveryOne) {
  for (int s = 1; s <= 12; ++s) {
    MakeSystem(s, faFederation, 3, "Inner");
    // Twelve systems with ten slots give 120 wormholes: even slots lead to 13 and odd ones to 14.
    // Carse is overwritten as one of the twelve.
    for (int l = 1; l <= kSlotCount; ++l) MakeWormhole(s, l, 13 + (l % 2), faFederation);
  }
  MakeSystem(13, faOuterRim, 3, "Rim A");
  MakeSystem(14, faOuterRim, 3, "Rim B");
  {
    // Draws count from 0, so 119 picks the last entry in the list.
    ScriptedDraws script{119};
    EXPECT_EQ(PickBorderSystem(faFederation, faOuterRim), 13);  // system 12, slot 10
    EXPECT_EQ(script.Ranges(), (std::vector<int>{120}));
  }
  StarSystems[14][TStarSystemRecord::SecurityLevel] = 6;  // a core system is never a border system
  StarSystems[13][TStarSystemRecord::Owner] = faCoalition;
  {
    // With 14 ruled out, only the 60 wormholes to 13 remain. System 13 now belongs to the
    // Coalition but still counts, because enemy 0 accepts any owner.
    ScriptedDraws script{59};
    EXPECT_EQ(PickBorderSystem(faFederation, 0), 13);
    EXPECT_EQ(script.Ranges(), (std::vector<int>{60}));
  }
  // System 13 is no longer the Outer Rim's and 14 is a core system, so no border is left and the
  // answer is 0.
  EXPECT_EQ(PickBorderSystem(faFederation, faOuterRim), 0);
  // The Syndicate owns none of these wormholes and so has no border either.
  EXPECT_EQ(PickBorderSystem(faSyndicate, faOuterRim), 0);
}

// Only a visible wormhole makes a border, and only one leading into a system
// of the enemy (of anyone, for 0) that is no core system.
TEST_F(WarTest, TheBorderWormholesOfAFaction) {
  struct Case {
    const char* what;
    int visible, kind, owner, security, b;
    int border;
    int from = 1;
  };
  const Case cases[] = {
      {"visible, to the enemy", 1, lkWormhole, faOuterRim, 3, faOuterRim, 7},
      {"hidden", 0, lkWormhole, faOuterRim, 3, faOuterRim, 0},
      {"hidden, any owner", 0, lkWormhole, faOuterRim, 3, 0, 0},
      {"no wormhole", 1, lkAgricultural, faOuterRim, 3, faOuterRim, 0},
      {"to another owner", 1, lkWormhole, faCoalition, 3, faOuterRim, 0},
      {"to any owner", 1, lkWormhole, faCoalition, 3, 0, 7},
      {"to a core system", 1, lkWormhole, faOuterRim, 6, faOuterRim, 0},
      {"to a system of level 5", 1, lkWormhole, faOuterRim, 5, faOuterRim, 7},
      {"from the last system", 1, lkWormhole, faOuterRim, 3, faOuterRim, 7, kSystemCount},
  };
  for (const Case& c : cases) {
    SetUp();
    Locations[1][3] = TDataRow{};  // the only border is slot 10's
    MakeSystem(7, c.owner, c.security, "Rim");
    MakeSystem(c.from, faFederation, 3, "Sol");
    MakeWormhole(c.from, 10, 7, faFederation);
    // Set after MakeWormhole so that a case can hide the slot or change its kind while its target
    // of 7 stays in place. The target number alone must not make a border.
    Locations[c.from][10][TLocationRecord::Visible] = c.visible;
    Locations[c.from][10][TLocationRecord::Kind] = c.kind;
    ScriptedDraws script{};
    EXPECT_EQ(PickBorderSystem(faFederation, c.b), c.border) << c.what;
  }
}

// Past a hundred days of peace, war is declared on a draw of 0 to 4 in 1000.
TEST_F(WarTest, WarIsDeclaredOnADrawBelowFive) {
  struct Case {
    int days, draw;
    bool war;
  };
  // Both limits are tried from each side: draws 4 and 5 at -101 days, and the lowest draw at -100
  // days, where no draw is good enough. At -500 the long peace makes no difference to the rule.
  for (const Case& c : {Case{-101, 4, true}, Case{-101, 5, false}, Case{-100, 0, false}, Case{-500, 0, true}}) {
    SetUp();
    OnlyFactions({faFederation, faOuterRim});
    Days(1, 2) = c.days;
    Days(2, 1) = -50;
    ScriptedDraws script{c.draw, 5, 0, 99};  // the Outer Rim's draws: no war, or no cease-fire or invasion
    DailyDiplomacy();
    EXPECT_EQ(AtWar(1, 2), c.war) << c.days << ", draw " << c.draw;
    // War resets the counter, while a day without war takes it one further down, for example from
    // -101 to -102.
    EXPECT_EQ(Days(1, 2), c.war ? 0 : c.days - 1) << c.days << ", draw " << c.draw;
  }
}

// A wormhole into a number beyond the star systems (from a loaded file) is
// listed like any other when any owner will do; it is refused once drawn.
TEST_F(WarTest, ABorderTargetIsDrawnBeforeItIsChecked) {
  MakeWormhole(1, 4, 30, faFederation);
  struct Case {
    int b;
    std::vector<int> draws;
    int expected;
    std::vector<int> ranges;
  };
  // Sol now has wormholes to 2 and to 30. For any owner both are listed, so the draw is out of 2,
  // and drawing the second gives 0 instead of a system number. For the Outer Rim only the one to
  // Carse qualifies, and a single candidate is taken without a draw.
  const Case cases[] = {
      {0, {0}, 2, {2}},
      {0, {1}, 0, {2}},
      {faOuterRim, {}, 2, {}},
  };
  for (const Case& c : cases) {
    ScriptedDraws script(c.draws);
    EXPECT_EQ(PickBorderSystem(faFederation, c.b), c.expected);
    EXPECT_EQ(script.Ranges(), c.ranges);
  }
}

TEST_F(WarTest, PickSystemOfFactionDrawsOnlyAmongSeveral) {
  EXPECT_EQ(PickSystemOfFaction(faCoalition), 0);
  {
    // An empty script with no ranges recorded shows that a lone system is returned without using a
    // random number, which would shift the later draws of the day.
    ScriptedDraws none{};
    EXPECT_EQ(PickSystemOfFaction(faFederation), 1);
    EXPECT_TRUE(none.Ranges().empty());
  }
  MakeSystem(7, faFederation, 3, "Tiber");
  ScriptedDraws script{1};
  // Candidates are listed by system number and counted from 0, so draw 1 means the second one,
  // system 7.
  EXPECT_EQ(PickSystemOfFaction(faFederation), 7);
}

// Each route sailed whole, a leg of 60 days to each stop: system 2 leads on to
// 1 on either route, and stop 1 ends the voyage.
TEST_F(WarTest, TheTreasureFleetSailsEachRouteStopByStop) {
  const std::vector<std::int32_t> routes[] = {{22, 23, 7, 3, 2, 1, 0}, {11, 10, 8, 4, 2, 1, 0}};
  std::int32_t& system = Player[TPlayerRecord::TreasureFleetSystem];
  std::int32_t& timer = Player[TPlayerRecord::TreasureFleetTimer];
  for (const auto& route : routes) {
    SCOPED_TRACE(route.front());
    system = route.front();
    timer = 60;
    ScriptedDraws none{};
    std::vector<std::int32_t> stops{system};
    // Six legs of 60 days: the last one ends on day 360, when the fleet leaves stop 1 and the
    // system becomes 0.
    for (int day = 1; day <= 6 * 60; ++day) {
      DailyTreasureFleet();
      if (system != stops.back()) {
        EXPECT_EQ(day % 60, 0) << system;
        stops.push_back(system);
      }
    }
    EXPECT_EQ(stops, route);
    // At the end of the voyage the timer turns negative and from then on counts the days of
    // waiting.
    EXPECT_EQ(timer, -1);
    EXPECT_TRUE(none.Ranges().empty());
  }
}

TEST_F(WarTest, TheTreasureFleetFollowsItsRouteAndRestartsHalfAYearLater) {
  StarSystems[22][TStarSystemRecord::Owner] = faFederation;
  Player[TPlayerRecord::TreasureFleetSystem] = 4;
  Player[TPlayerRecord::TreasureFleetTimer] = 1;
  DailyTreasureFleet();
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], 2);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], 60);
  Player[TPlayerRecord::TreasureFleetSystem] = 1;
  Player[TPlayerRecord::TreasureFleetTimer] = 1;
  DailyTreasureFleet();
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], 0);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], -1);
  {
    ScriptedDraws none{};
    // These calls take the timer from -1 to -179. No draw is made before it reaches -180.
    for (int day = 0; day < 178; ++day) DailyTreasureFleet();
    EXPECT_TRUE(none.Ranges().empty());
  }
  // A start draw of 50 or less sends the fleet out, so 51 misses and 50 hits. After the miss the
  // timer stays at -180 and the draw is repeated on the next day.
  ScriptedDraws script{51, 50};
  DailyTreasureFleet();  // day 179 after the end: the first start draw misses
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], -180);
  DailyTreasureFleet();
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], 22);
  EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], 60);

  // With system 22 lost the fleet sets out from 11; with both lost it waits.
  for (const auto& [owner11, start] : {std::pair{faFederation, 11}, std::pair{faOuterRim, 0}}) {
    SCOPED_TRACE(start);
    StarSystems[22][TStarSystemRecord::Owner] = faOuterRim;
    StarSystems[11][TStarSystemRecord::Owner] = owner11;
    Player[TPlayerRecord::TreasureFleetSystem] = 0;
    Player[TPlayerRecord::TreasureFleetTimer] = -180;
    // The draw hits in both cases, so only the owner of system 11 decides whether the fleet sails.
    // If it cannot, the timer is left at -180 for another try.
    ScriptedDraws draw{50};
    DailyTreasureFleet();
    EXPECT_EQ(Player[TPlayerRecord::TreasureFleetSystem], start);
    EXPECT_EQ(Player[TPlayerRecord::TreasureFleetTimer], start == 0 ? -180 : 60);
  }
}

class CivilWarTest : public WarTest {
 protected:
  // Systems 1 to 16 include Sol and Carse, so both are handed over too and no rival from the basic
  // setup is left among them.
  static void Own16(int faction) {
    for (int s = 1; s <= 16; ++s) MakeSystem(s, faction, 3, "Held");
  }
};

TEST_F(CivilWarTest, SixteenSystemsEndTheWarWithNewsMedalAndTheRetireQuestion) {
  Player[TPlayerRecord::Faction] = faFederation;
  Own16(faFederation);
  CheckCivilWarWon();
  EXPECT_EQ(Player[TPlayerRecord::CivilWarWon], 1);
  EXPECT_EQ(Player[TPlayerRecord::MedalOfHonor], 1);
  ASSERT_EQ(Dialogs().size(), 5u);
  EXPECT_EQ(Dialogs()[0].text, "The Federation has won the war!");
  EXPECT_EQ(Dialogs()[1].topic2, "Peace!");
  EXPECT_NE(Dialogs()[1].text.find(" Jane Halloway who has had a major influence on the victory of his nation"),
            std::string::npos);
  EXPECT_EQ(Dialogs()[2].topic, "Victory!");
  EXPECT_EQ(Dialogs()[2].picture, "victory.jpg");
  // rfind with position 0 looks at the very start only, so this checks how the text begins.
  EXPECT_EQ(Dialogs()[2].text.rfind("Finally the rebellion is crushed.", 0), 0u);
  EXPECT_EQ(Dialogs()[3].form, "PromotionScreen");
  EXPECT_EQ(Dialogs()[3].text, "\"Medal Of Honor\"");
  EXPECT_EQ(Dialogs()[3].topic, "For unprecedented heroism the Federation awards you:");
  EXPECT_EQ(Dialogs()[4].topic, "Retire?");
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"reward", "victory", "award"}));
  // CivilWarWon is set by the first call and keeps the ending from being played again on later
  // days.
  CheckCivilWarWon();
  EXPECT_EQ(Dialogs().size(), 5u);
}

TEST_F(CivilWarTest, ACivilianGetsTheNeutralClosingAndNoMedalScreen) {
  // The winner need not be the player's side: the pirates win here while the player belongs to no
  // faction.
  Own16(faPirates);
  Player[TPlayerRecord::Gender] = 2;
  CheckCivilWarWon();
  ASSERT_EQ(Dialogs().size(), 4u);
  EXPECT_NE(Dialogs()[1].text.find("victory of her nation has told her news channel that she is going"),
            std::string::npos);
  EXPECT_EQ(Dialogs()[2].text.rfind("The civil war has ended. While you didn´t take officially sides", 0), 0u);
  EXPECT_EQ(Dialogs()[3].form, "YesNoQuestion");
}

// The closing words of the war by the player's faction: how each begins and
// a part further on, and the pirates' words whole.
TEST_F(CivilWarTest, EachFactionHasItsClosingWords) {
  // The entries are looked up by faction number, so their order has to follow the numbering from
  // 0, the civilian, to 5.
  struct Case {
    const char* begins;
    const char* part;
  } cases[] = {
      {"The civil war has ended. While you didn´t take", "you surely had your part in the outcome."},
      {"Finally the rebellion is crushed. The great Federation", "for ever? You do not know, but you are a soldier"},
      {"Seeing your fellow rebels raise the flag of freedom", "Always remember: Freedom is never free."},
      {"Peace! Finally peace! Your flag flies high", "has been destroyed.But can lost lives be build up again?"},
      {"You laugh madly watching your fellow scoundrels raise the flag on the ruins of yet another planet. The "
       "power of chaos and violence has once more won!",
       "The power of chaos and violence has once more won!"},
      {"By fire and sword you conquered the galaxy", "The galaxy is at your whim ... emperor!"},
  };
  for (int faction = 0; faction <= 5; ++faction) {
    SCOPED_TRACE(faction);
    SetUp();
    Player[TPlayerRecord::Faction] = faction;
    Own16(faction);
    CheckCivilWarWon();
    const Case& c = cases[faction];
    int shown = 0;
    for (const auto& dialog : Dialogs()) {
      // The closing dialog is found by its picture and not by its place, because the number of
      // dialogs differs between a civilian and a member of a faction.
      if (dialog.picture != "victory.jpg") continue;
      ++shown;
      EXPECT_EQ(dialog.topic, "Victory!");
      EXPECT_EQ(dialog.topic2, "The civil war has ended!");
      EXPECT_EQ(dialog.text.rfind(c.begins, 0), 0u) << dialog.text;
      EXPECT_NE(dialog.text.find(c.part), std::string::npos) << dialog.text;
    }
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(CivilWarTest, FifteenSystemsAreNotEnough) {
  Player[TPlayerRecord::Faction] = faFederation;
  Own16(faFederation);
  // System 16 still has the Federation as its owner, but a system that does not exist is not
  // counted, which leaves 15.
  StarSystems[16][TStarSystemRecord::Exists] = 0;
  CheckCivilWarWon();
  EXPECT_EQ(Player[TPlayerRecord::CivilWarWon], 0);
  EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
