// What the galaxy map and its windows show, worked out without widgets.
#include <gtest/gtest.h>

#include <string>

#include "navigation/galaxy_map_rules.h"
#include "state/game_state.h"

namespace {

// Two systems with different owners: the fixture leaves system 1 with the Federation, the player's
// own faction, and gives system 20 to the Syndicate, so one can be at war with the player while
// the other is not.
constexpr int kSol = 1, kTortuga = 20;

// The rules under test read global game state, so the fixture rebuilds that state before each
// test, and a test changes only the fields it is about.
class GalaxyMapRules : public ::testing::Test {
 protected:
  // Also called by hand inside a table test, so it has to give the same starting state however
  // often it runs.
  void SetUp() override {
    ClearGameState();
    // No system's prices are known at the start. A test that expects a figure instead of a
    // question mark must set the flag for that system first.
    SystemPricesKnown.fill(0);
    // A war counts only between active factions, so all five start active and a test switches one
    // off when that is its subject.
    for (int f = 0; f <= 4; ++f) FactionRelations[f][TFactionRecord::Active] = 1;
    Player[TPlayerRecord::Faction] = faFederation;
    for (int s = 1; s <= kSystemCount; ++s) {
      StarSystems[s][TStarSystemRecord::Exists] = 1;
      StarSystems[s][TStarSystemRecord::Owner] = faFederation;
    }
    StarSystems[kTortuga][TStarSystemRecord::Owner] = faSyndicate;
    SystemTexts[kSol][1] = "Sol";
    SystemTexts[kTortuga][1] = "Tortuga";
    for (int g = 1; g <= kGoodCount; ++g) GoodNames[g] = "Good " + std::to_string(g);
  }
  // War is stored once in each faction's record. Both are set, so the answer does not depend on
  // which side a rule looks up. Both arguments index the table and must be real factions.
  static void War(int a, int b) {
    FactionRelations[a][TFactionRecord::AtWarWith(b)] = 1;
    FactionRelations[b][TFactionRecord::AtWarWith(a)] = 1;
  }
};

TEST_F(GalaxyMapRules, ASystemIsAtWarWhenItsOwnerFightsThePlayersFactionAndBothAreActive) {
  const struct {
    const char* what;
    int owner, playerFaction, ownerActive, playerActive;
    bool war, atWar;
  } cases[] = {
      {"at war", faSyndicate, faFederation, 1, 1, true, true},
      {"at peace", faSyndicate, faFederation, 1, 1, false, false},
      {"the owner gone", faSyndicate, faFederation, 0, 1, true, false},
      {"the player's faction gone", faSyndicate, faFederation, 1, 0, true, false},
      {"the pirates' system", faPirates, faFederation, 1, 1, true, true},
      {"an owner of no faction", 9, faFederation, 1, 1, true, false},
      {"a player of no faction", faSyndicate, -1, 1, 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a fresh state: the war flags set by the first row would otherwise still stand
    // in the second, which expects peace.
    SetUp();
    StarSystems[kTortuga][TStarSystemRecord::Owner] = c.owner;
    Player[TPlayerRecord::Faction] = c.playerFaction;
    // Owner 9 and player faction -1 are not valid indexes into the faction table, so these guards
    // skip the writes. Those two rows check that the rule itself copes with such numbers and
    // answers no.
    if (IsFaction(c.owner)) FactionRelations[c.owner][TFactionRecord::Active] = c.ownerActive;
    if (IsFaction(c.playerFaction)) {
      FactionRelations[c.playerFaction][TFactionRecord::Active] = c.playerActive;
      if (c.war && IsFaction(c.owner)) War(c.owner, c.playerFaction);
    }
    EXPECT_EQ(GalaxySystemAtWar(kTortuga), c.atWar);
  }
  // System numbers outside the map, below and above, give a plain no.
  EXPECT_FALSE(GalaxySystemAtWar(0));
  EXPECT_FALSE(GalaxySystemAtWar(25));
}

TEST_F(GalaxyMapRules, TheBlipShowsTheOwnerABattleOrANeutralSystem) {
  const struct {
    int owner, invasion;
    const char* blip;
  } cases[] = {{faFederation, 0, "GalaxyMapBlip_Fed.jpg"},
               {faOuterRim, 0, "GalaxyMapBlip_OuterR.jpg"},
               {faCoalition, 0, "GalaxyMapBlip_Coal.jpg"},
               {faSyndicate, 0, "GalaxyMapBlip_Synd.jpg"},
               {faOwnEmpire, 0, "GalaxyMapBlip_PirateEmpire.jpg"},
               {faPirates, 0, "GalaxyMapBlip_Neutral.jpg"},
               {-4, 0, "GalaxyMapBlip_Neutral.jpg"},
               {77, 0, "GalaxyMapBlip_Neutral.jpg"},
               {faCoalition, 1, "Battleicon.jpg"},
               {faPirates, 1, "Battleicon.jpg"},
               {faCoalition, 2, "GalaxyMapBlip_Coal.jpg"}};
  // Owner and invasion are both rewritten for each row, so no reset is needed. An invasion value
  // of 1 shows the battle icon whoever owns the system, while 2 falls back to the owner's blip.
  for (const auto& c : cases) {
    StarSystems[5][TStarSystemRecord::Owner] = c.owner;
    StarSystems[5][TStarSystemRecord::InvasionActive] = c.invasion;
    EXPECT_EQ(GalaxyBlipPicture(5), c.blip) << c.owner << " " << c.invasion;
  }
}

TEST_F(GalaxyMapRules, TheSelectedSystemIsBlueEvenAtWarAndAnEnemySystemRed) {
  War(faSyndicate, faFederation);
  EXPECT_EQ(GalaxyLabelColourOf(kTortuga, kSol), GalaxyLabelColour::Red);
  // Tortuga is still at war here, so blue shows that the selection is tested ahead of the war. The
  // last check passes 0 as the selected system, which matches none.
  EXPECT_EQ(GalaxyLabelColourOf(kTortuga, kTortuga), GalaxyLabelColour::Blue);
  EXPECT_EQ(GalaxyLabelColourOf(kSol, kTortuga), GalaxyLabelColour::White);
  EXPECT_EQ(GalaxyLabelColourOf(kSol, 0), GalaxyLabelColour::White);
}

TEST_F(GalaxyMapRules, TheSystemWindowNamesOwnerClassAndLogo) {
  SystemTexts[kTortuga][2] = "A pirates' haven.";
  FactionTexts[faSyndicate][2] = "Syndicate";
  FactionTexts[faSyndicate][5] = "SyndicateLogo";
  const char* classes[] = {"",
                           "Class: Agricultural",
                           "Class: Mining",
                           "Class: Luxury",
                           "Class: Industrial",
                           "Class: Local capital",
                           "Class: Capital",
                           ""};
  // Levels 1 to 6 have a class; 0 and 7 lie just outside and must give an empty line rather than a
  // neighbouring class.
  for (int level = 0; level <= 7; ++level) {
    StarSystems[kTortuga][TStarSystemRecord::SecurityLevel] = level;
    EXPECT_EQ(DescribeGalaxySystem(kTortuga).classLine, classes[level]) << level;
  }
  const GalaxySystemInfo info = DescribeGalaxySystem(kTortuga);
  EXPECT_EQ(info.name, "Tortuga");
  EXPECT_EQ(info.description, "A pirates' haven.");
  EXPECT_EQ(info.factionLine, "Faction: Syndicate");
  EXPECT_EQ(info.logoPicture, "SyndicateLogo.jpg");

  // A logo text that names a path, and an owner of no faction, give built-in logos.
  FactionTexts[faSyndicate][5] = "../../secret";
  EXPECT_EQ(DescribeGalaxySystem(kTortuga).logoPicture, "SyndicateLogo.jpg");
  StarSystems[kTortuga][TStarSystemRecord::Owner] = 12;
  EXPECT_EQ(DescribeGalaxySystem(kTortuga).factionLine, "Faction: ");
  EXPECT_EQ(DescribeGalaxySystem(kTortuga).logoPicture, "CivilianLogo.jpg");
  EXPECT_EQ(DescribeGalaxySystem(0).name, "");
}

TEST_F(GalaxyMapRules, ThePricesWindowShowsItsSystemsPricesOrQuestionMarks) {
  SystemGoodPrices[kTortuga][2] = 335;
  SystemGoodPrices[kTortuga][18] = 12450;
  CargoHold[2] = 8;
  SelectedGood = 2;
  GalaxyPricesView view;

  SystemPricesKnown[kTortuga] = 1;
  BuildGalaxyPrices(view, kTortuga, true);
  EXPECT_EQ(view.title, "Prices in Tortuga");
  EXPECT_EQ(view.goods[2].name, "Good 2");
  EXPECT_EQ(view.goods[2].price, "$ 335");
  EXPECT_EQ(view.goods[18].price, "$ 12450");
  // A known price of zero is shown as a figure; the question mark is kept for systems whose prices
  // are unknown.
  EXPECT_EQ(view.goods[1].price, "$ 0");
  EXPECT_EQ(view.goods[2].units, "8");
  EXPECT_EQ(view.goods[1].units, "0");
  for (int g = 1; g <= kGoodCount; ++g) EXPECT_EQ(view.goods[g].selected, g == 2) << g;

  // The stored prices stay in place and only the flag is cleared. The same view is filled again,
  // so the build must overwrite the figures from the call before.
  SystemPricesKnown[kTortuga] = 0;
  BuildGalaxyPrices(view, kTortuga, true);
  for (int g = 1; g <= kGoodCount; ++g) EXPECT_EQ(view.goods[g].price, "$ ?") << g;

  // Before the map names a system, the window knows no prices.
  BuildGalaxyPrices(view, 0, true);
  EXPECT_EQ(view.title, "Prices");
  EXPECT_EQ(view.goods[2].price, "$ ?");
}

TEST_F(GalaxyMapRules, FreeCargoSpaceStopsAt101AndAtNothing) {
  // Free space is capacity less load, held between 0 and 101. 300 less 20 is 280, shown as 101;
  // 120 less 20 gives 100, just under the cap; 20 less 41 would be -21, shown as 0. The capacity
  // after the slash is never cut.
  const struct {
    int capacity, used;
    const char* shown;
  } cases[] = {{300, 20, "101/300"}, {120, 20, "100/120"}, {121, 20, "101/121"}, {20, 20, "0/20"}, {20, 41, "0/20"}};
  GalaxyPricesView view;
  for (const auto& c : cases) {
    PlayerShip[TShipRecord::CargoCapacity] = c.capacity;
    CargoHold[3] = c.used;
    BuildGalaxyPrices(view, kSol, false);
    EXPECT_EQ(view.freeSpace, c.shown);
  }
}

TEST_F(GalaxyMapRules, TheMapPricesOneGoodAcrossTheGalaxyOnlyWhileATradePanelIsShown) {
  // Each system gets its own price, 101 for system 1 up to 120 for system 20, so a label that read
  // the wrong system would show.
  for (int s = 1; s <= kSystemCount; ++s) SystemGoodPrices[s][5] = 100 + s;
  SystemPricesKnown[kSol] = 1;
  SystemPricesKnown[kTortuga] = 1;
  GalaxyPricesView view;

  SelectedGood = 5;
  BuildGalaxyPrices(view, kSol, true);
  for (int s = 1; s <= kSystemCount; ++s) EXPECT_TRUE(view.mapPrices[s].visible) << s;
  EXPECT_EQ(view.mapPrices[kSol].text, "$ 101");
  EXPECT_EQ(view.mapPrices[kTortuga].text, "$ 120");
  // System 7 has a price of 107 but is not known, so its label stays visible with a question mark.
  EXPECT_EQ(view.mapPrices[7].text, "$ ?");

  const struct {
    const char* what;
    int good;
    bool panel;
  } hidden[] = {{"no trade panel", 5, false}, {"no good", 0, true}, {"a good out of range", 19, true}};
  // The view still holds the visible labels of the build above, so each of these builds has to
  // switch them off itself.
  for (const auto& c : hidden) {
    SelectedGood = c.good;
    BuildGalaxyPrices(view, kSol, c.panel);
    for (int s = 1; s <= kSystemCount; ++s) EXPECT_FALSE(view.mapPrices[s].visible) << c.what << " " << s;
  }
}

TEST_F(GalaxyMapRules, AScreenReaderHearsOwnerBattleWarAndTheShip) {
  War(faSyndicate, faFederation);
  StarSystems[kTortuga][TStarSystemRecord::InvasionActive] = 1;
  PlayerShip[TShipRecord::System] = kSol;
  EXPECT_EQ(GalaxySystemReaderDescription(kSol), "Federation system, your ship is here");
  // Tortuga meets two conditions at once, which fixes their order: owner, then battle, then war.
  EXPECT_EQ(GalaxySystemReaderDescription(kTortuga), "Syndicate system, battle occurring here, at war with you");
  StarSystems[3][TStarSystemRecord::Owner] = faPirates;
  EXPECT_EQ(GalaxySystemReaderDescription(3), "Neutral system");
  StarSystems[4][TStarSystemRecord::Owner] = faOwnEmpire;
  EXPECT_EQ(GalaxySystemReaderDescription(4), "Your own empire");
  EXPECT_EQ(GalaxySystemReaderDescription(0), "");
}

}  // namespace
