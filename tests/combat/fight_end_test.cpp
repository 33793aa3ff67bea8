/*
 * Checks how a ship fight ends and how a starter runs one from its alert to its outcome. The tests
 * on the ending start a fight, write shields, holds and flags straight into the global tables,
 * script the random draws and call CheckShipCombatEnd. The results are read back from the same
 * tables and from Record(), where the hooked screen and rule calls leave their traces. The tests
 * on starters call RunShipFight instead and let a ShowShipCombatScreen hook stand for the whole
 * fight. Overrides must follow the set-up, and a script must list its draws in the order the code
 * asks for them.
 */
#include <functional>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "navigation/news_list.h"
#include "state/compiler_quirks.h"

namespace {

using FightEnd = FightTest;

// The enemy's hold and the player's free room for the loot.
void Holds(std::int32_t enemyCargo, std::int32_t playerCapacity, std::int32_t aboard) {
  // The room for loot is the capacity less what is aboard: 30 and 0 leave 30 units, 10 and 25
  // leave -15. The tests call this after the set-up, so that these are the numbers the end of the
  // fight finds.
  EnemyShip[TShipRecord::CargoCapacity] = enemyCargo;
  PlayerShip[TShipRecord::CargoCapacity] = playerCapacity;
  CargoHold[1] = aboard;
}

// Puts a contact on the radar, but a fight counts as fought on it only when SetupShipCombat gets
// the same slot as its last argument. The tests use sub kind 0 for a plain trader, 3 for valuable
// cargo and 4 for the treasure fleet.
void MakeContact(int slot, int kind, int subKind) {
  RadarContacts[slot][TRadarContact::Active] = 1;
  RadarContacts[slot][TRadarContact::ContactKind] = kind;
  RadarContacts[slot][TRadarContact::SubKind] = subKind;
}

// The hold of 100 gives 0 + 50 = 50 units, not halved because the fight is on a trader's contact.
// At 30 + 70 = $100 a unit the 30 that fit bring $3,000, which takes the credits from 1000 to
// 4000, and 20 units stay behind.
TEST_F(FightEnd, VictoryPaysExperienceAndLootLeavingWhatDoesNotFit) {
  MakeContact(3, ckTrader, 0);
  {
    // The set-up's draws have a block of their own, so that this script is gone before the one for
    // the loot begins.
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kPatton, faOuterRim, 1, 1, 3);
  }
  static int silver = 0;
  silver = 0;
  Rules().AwardSilverStar = [] { ++silver; };
  Screens().HideCombatInfoPanel = [] { Record().calls.push_back("info panel hidden"); };
  Holds(100, 30, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  Player[TPlayerRecord::Credits] = 1000;
  // Hooked in after the set-up, so that the list of sounds holds just what the end of the fight
  // plays.
  RecordSoundsAndFlashes();
  ScriptedDraws draws{0, 30};  // 50 units of a trader's hold, $100 a unit
  CheckShipCombatEnd();
  // Nothing left over shows that both the units and the price were drawn; a skipped draw would
  // leave a number in the script.
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"ship explosion"}));

  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetShipBounty(kPatton));
  EXPECT_EQ(Player[TPlayerRecord::Credits], 4000);
  EXPECT_EQ(silver, 1);  // a bigger ship of another faction, no situation
  // The whole list is compared, so the order counts too: the info panel goes before the first
  // message, and the combat screen closes after the loot has been told.
  const std::vector<std::string> calls{
      "info panel hidden", "Message1 Well done!", "Message6 FederationLogo.jpg",
      "Message7 Congratulations! You loot 30E of cargo (20E have to be left behind due to limited cargo space). "
      "You can sell it for $3,000.",
      "close"};
  EXPECT_EQ(Record().calls, calls);
  for (const TDataRow& row : PlayerEffects) EXPECT_EQ(row[TEffectSlot::Active], 0);
}

// The room is 10 - 25 = -15 here. It has to count as no room, since a negative number of looted
// units would take credits away from the player.
TEST_F(FightEnd, AFullOrOverfullHoldLootsNothing) {
  StartFight(kPatton);
  Holds(100, 10, 25);  // a smaller ship kept a bigger cargo
  EnemyShip[TShipRecord::Shields] = -5;
  Player[TPlayerRecord::Credits] = 1000;
  // The highest draws for a hold of 100: 49 of 50 for the units and 139 of 140 for the price. The
  // unchanged credits therefore come from the missing room and not from a small loot.
  ScriptedDraws draws{49, 139};
  CheckShipCombatEnd();
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1000);
  // Asserted, not just expected, because the next check reads the third entry and would run past
  // the end of a shorter list.
  ASSERT_EQ(Record().calls.size(), 4u);
  EXPECT_EQ(Record().calls[2],
            "Message7 Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of "
            "the enemy ship.");
}

// A missile destroyed in a fleet battle carried no cargo: no loot notice,
// above all none that blames a full cargo bay.
TEST_F(FightEnd, AWreckThatHeldNoCargoGivesNoLootNotice) {
  constexpr int kCruiseMissile = 28;
  StartFight(kCruiseMissile);
  // The test rests on this ship type having an empty hold after the set-up, so it stops here if
  // that no longer holds.
  ASSERT_EQ(EnemyShip[TShipRecord::CargoCapacity], 0);
  Holds(0, 100, 0);  // room enough in the player's hold
  EnemyShip[TShipRecord::Shields] = 0;
  Player[TPlayerRecord::Credits] = 1000;
  CheckShipCombatEnd();
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1000);
  // rfind with position 0 can match at the start of the string only, so npos means that the call
  // does not begin with "Message7".
  for (const std::string& call : Record().calls) EXPECT_EQ(call.rfind("Message7", 0), std::string::npos) << call;
  EXPECT_TRUE(Record().Called("close"));
}

// The silver star for a bigger ship of another faction, fought by a member of
// a faction outside any situation; the gold star for the flagship, once.
struct Medal {
  const char* name;
  int enemyType;
  // Runs after the loop has written its defaults, so a case names just what differs from a
  // Federation player without a gold star who beats a Coalition ship outside any situation.
  std::function<void()> setUp;
  int silver, gold;
};

// At namespace scope because the hooks that count are lambdas without captures and can reach only
// variables of static storage. The loop sets both back to 0 for every case.
int silverStars = 0, goldStars = 0;

// The flagship is ship type -1 and earns silver as well as gold. A gold star already held stops
// the gold one alone, while a player of no faction gets neither.
TEST_F(FightEnd, MedalsForAWonFight) {
  const std::vector<Medal> cases = {
      {"a bigger ship", kShadowcat, [] {}, 1, 0},
      {"a ship of the same size", kStarwolf, [] {}, 0, 0},
      {"during a situation", kShadowcat, [] { SetSituation(csAsteroids); }, 0, 0},
      {"a ship of the player's faction", kShadowcat, [] { EnemyShip[TShipRecord::Faction] = faFederation; }, 0, 0},
      {"a player of no faction", kShadowcat, [] { Player[TPlayerRecord::Faction] = 0; }, 0, 0},
      {"the flagship", -1, [] {}, 1, 1},
      {"the flagship again", -1, [] { Player[TPlayerRecord::GoldStar] = 1; }, 1, 0},
      {"the flagship by a player of no faction", -1, [] { Player[TPlayerRecord::Faction] = 0; }, 0, 0},
  };
  Rules().AwardSilverStar = [] { ++silverStars; };
  Rules().AwardGoldStar = [] { ++goldStars; };
  for (const Medal& c : cases) {
    SCOPED_TRACE(c.name);
    StartFight(kShadowcat);
    // The type is replaced after the set-up, so that every case starts from the same Shadowcat
    // fight and the flagship's -1 is seen by the end of the fight alone.
    EnemyShip[TShipRecord::ShipType] = c.enemyType;
    EnemyShip[TShipRecord::Faction] = faCoalition;
    Player[TPlayerRecord::Faction] = faFederation;
    Player[TPlayerRecord::GoldStar] = 0;
    CombatSituation.fill(0);
    // Must come after the defaults above, which would otherwise overwrite the faction, the gold
    // star or the situation that the case sets.
    c.setUp();
    silverStars = goldStars = 0;
    EnemyShip[TShipRecord::Shields] = 0;
    ScriptedDraws loot{0, 0};
    CheckShipCombatEnd();
    EXPECT_EQ(silverStars, c.silver);
    EXPECT_EQ(goldStars, c.gold);
  }
}

// A side is beaten at 0 shields, not at 1. With both at 0 the enemy's defeat takes precedence: its
// ship is gone, the player's stays alive and the loot is drawn as after any other victory.
TEST_F(FightEnd, BothShieldsDownIsAVictoryAndOnePointLeftGoesOn) {
  StartFight(kShadowcat);
  EnemyShip[TShipRecord::Shields] = 1;
  PlayerShip[TShipRecord::Shields] = 1;
  CheckShipCombatEnd();
  EXPECT_EQ(ShipCombatOver, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  PlayerShip[TShipRecord::Shields] = 0;
  ScriptedDraws loot{0, 0};
  CheckShipCombatEnd();
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
}

// A fight already over, or a ship already gone, is judged no more: neither
// side's empty shields end it again.
TEST_F(FightEnd, AFightOverOrAShipGoneIsNotJudgedAgain) {
  struct Case {
    std::int32_t over, playerAlive, enemyAlive;
  };
  // Each case has at least one reason not to judge: the fight is over, the player's ship is gone
  // or the enemy's is. The two with over at 0 also show that a missing ship does not set the flag
  // belatedly.
  for (const Case& c : {Case{1, 1, 1}, Case{0, 0, 1}, Case{0, 1, 0}, Case{1, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.over) + " " + std::to_string(c.playerAlive) + " " + std::to_string(c.enemyAlive));
    StartFight(kShadowcat);
    ShipCombatOver = c.over;
    PlayerShip[TShipRecord::Alive] = c.playerAlive;
    EnemyShip[TShipRecord::Alive] = c.enemyAlive;
    PlayerShip[TShipRecord::Shields] = 0;
    EnemyShip[TShipRecord::Shields] = 0;
    // Wipes what the set-up may have recorded, so that the empty call list below speaks for
    // CheckShipCombatEnd alone.
    Record() = FightRecord{};
    // An empty script that still notes what is asked of it: no ranges means that no loot was
    // drawn.
    ScriptedDraws none{};
    CheckShipCombatEnd();
    EXPECT_TRUE(none.Ranges().empty());
    EXPECT_EQ(ShipCombatOver, c.over);
    EXPECT_EQ(PlayerShip[TShipRecord::Alive], c.playerAlive);
    EXPECT_EQ(EnemyShip[TShipRecord::Alive], c.enemyAlive);
    EXPECT_TRUE(Record().calls.empty());
  }
  // The last case leaves the flag at 1, and the flag is global.
  ShipCombatOver = 0;
}

// Loot units Random(c div 2) + c div 2 of the enemy's hold c, halved unless the
// fight is on a trader's contact; each worth Random(140) + 70, three times
// that from a trader with valuable cargo.
TEST_F(FightEnd, TheLootsUnitsAndWorth) {
  // With a hold of 50 the units are 25 plus the draw. Off a contact, 25 + 9 = 34 is halved to 17,
  // and 17 * 70 gives 1190. The plain trader yields 34 * 209 = 7106 and the valuable cargo 25 * 70
  // * 3 = 5250.
  struct Case {
    const char* name;
    int contactSubKind;  // -1: a fight not on a contact
    std::int32_t units, worth;
    std::int32_t credits;
    const char* notice;
  };
  const Case cases[] = {
      {"no contact", -1, 9, 0, (25 + 9) / 2 * 70, nullptr},
      {"a trader", 0, 9, 139, (25 + 9) * 209, nullptr},
      {"a trader with valuable cargo", 3, 0, 0, 25 * 70 * 3, "Valuable cargo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the trader of the case before, so that its sub kind cannot carry over into this one.
    RadarContacts[2].fill(0);
    if (c.contactSubKind >= 0) MakeContact(2, ckTrader, c.contactSubKind);
    {
      ScriptedDraws draws{0, 0, 99};
      SetupShipCombat(kPatton, faOuterRim, 1, 1, c.contactSubKind >= 0 ? 2 : 0);
    }
    Holds(50, 100, 0);
    Player[TPlayerRecord::Credits] = 0;
    // Emptied after the set-up, because the checks below count the notices that the end of the
    // fight gives.
    Record().notices.clear();
    EnemyShip[TShipRecord::Shields] = 0;
    ScriptedDraws draws{c.units, c.worth};
    CheckShipCombatEnd();
    // The ranges are 50 div 2 and 140 in every case, so the halving and the tripling are applied
    // after the draws and do not change what is drawn.
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{25, 140}));
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits);
    if (c.notice == nullptr) {
      EXPECT_TRUE(Record().notices.empty());
    } else {
      ASSERT_EQ(Record().notices.size(), 1u);
      EXPECT_EQ(Record().notices[0].topic, c.notice);
      EXPECT_EQ(Record().notices[0].text,
                "This vessel has loaded very valuable cargo. Your loot is three times as much worth as usual!");
    }
    // The victory just judged has set this flag, and a fight marked as over is not judged again.
    ShipCombatOver = 0;
  }
}

// A treasure fleet on the radar is not enough. The first fight draws 50 units, halves them to 25
// and pays 25 * 100 = 2500 without any news; the second is set up on contact 1 and pays 50 * 100 *
// 20 = 100000.
TEST_F(FightEnd, TreasureFleetRulesNeedAFightOnThatContact) {
  MakeContact(1, ckTrader, 4);
  // A fight that was not started on the contact: half the units, plain prices.
  StartFight(kPatton);
  Holds(100, 100, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  {
    ScriptedDraws draws{0, 30};
    CheckShipCombatEnd();
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 2500);
  EXPECT_EQ(NewsItems[1][TNewsRecord::Active], 0);

  // The sensor screen's attack on it: twenty times the worth, and the news.
  Player[TPlayerRecord::Credits] = 0;
  {
    ScriptedDraws draws{0, 0, 99};
    SetupShipCombat(kPatton, faOuterRim, 1, 1, 1);
  }
  Holds(100, 100, 0);
  EnemyShip[TShipRecord::Shields] = 0;
  {
    // The third number makes the news last 20 + 5 = 25 days.
    ScriptedDraws draws{0, 30, 5};
    CheckShipCombatEnd();
    // The units, their price, then the news's days: 20 and up to 29 more
    // (the news's text draws after them).
    const std::vector<std::int32_t> ranges = draws.Ranges();
    // The number of draws for the text is left open, so just the first three are compared, and the
    // assertion keeps begin() + 3 inside the vector.
    ASSERT_GE(ranges.size(), 3u);
    EXPECT_EQ(std::vector<std::int32_t>(ranges.begin(), ranges.begin() + 3), (std::vector<std::int32_t>{50, 140, 30}));
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 100000);
  EXPECT_EQ(NewsItems[1][TNewsRecord::NewsType], ntTreasureFleetRaid);
  EXPECT_EQ(NewsItems[1][TNewsRecord::DaysLeft], 25);
  EXPECT_TRUE(Record().Called("Message8 News! Treasure fleet attacked!"));
}

// One effect is started on either side first, so that the empty tables at the end show that a
// defeat clears both.
TEST_F(FightEnd, DefeatDestroysThePlayersShip) {
  StartFight(kPatton);
  ActivatePlayerEffect(abTaunt);
  ActivateEnemyEffect(abEvading);
  PlayerShip[TShipRecord::Shields] = 0;
  RecordSoundsAndFlashes();
  CheckShipCombatEnd();
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"ship explosion"}));
  for (const EffectRows* table : {&PlayerEffects, &EnemyEffects})
    for (const TDataRow& row : *table) EXPECT_EQ(row[TEffectSlot::Active], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_EQ(Record().calls, (std::vector<std::string>{"Message1 Your ship explodes!", "close"}));
  EXPECT_TRUE(Record().Logged(
      "Your ship is destroyed - The enemy fire has broken through your shields and your ship explodes."));
}

// The tutorial keeps the ship from its step 12 to its step 20, before day 50.
TEST_F(FightEnd, TheTutorialsShieldProtectionEndsWithItsStepsAndDays) {
  struct Case {
    int active, step, day;
    bool kept;
  };
  // The cases sit on the edges: steps 12 and 20 and day 49 still protect, steps 11 and 21 and day
  // 50 do not. The last one has a fitting step and day, but the tutorial is switched off.
  const Case cases[] = {{1, 12, 49, true},  {1, 20, 1, true},   {1, 11, 10, false},
                        {1, 21, 10, false}, {1, 15, 50, false}, {0, 15, 10, false}};
  for (const Case& c : cases) {
    StartFight(kPatton);
    TutorialActive = c.active;
    TutorialStep = c.step;
    GameDay = c.day;
    // The three lines write the state a defeat depends on once more, since an unprotected case
    // before this one leaves the ship destroyed and the fight over.
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::Shields] = 0;
    ShipCombatOver = 0;
    CheckShipCombatEnd();
    EXPECT_EQ(PlayerShip[TShipRecord::Alive], c.kept ? 1 : 0) << c.active << " " << c.step << " " << c.day;
    EXPECT_EQ(ShipCombatOver, c.kept ? 0 : 1) << c.active << " " << c.step << " " << c.day;
  }
  TutorialActive = 0;
}

TEST_F(FightEnd, TheTutorialRefillsTheShieldsInstead) {
  StartFight(kPatton);
  TutorialActive = 1;
  TutorialStep = 15;
  GameDay = 10;
  // Below zero on purpose: a refill that added 100 would end at 80, while setting the shields
  // gives the 100 expected below.
  PlayerShip[TShipRecord::Shields] = -20;
  CheckShipCombatEnd();
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100);
  EXPECT_EQ(ShipCombatOver, 0);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Tutorial");
}

// ---- The starters' protocol ----

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
TEST_F(FightEnd, AStarterShowsTheFightAndEndsTheGameWhenNoLifeIsLeft) {
  // Static because the hooks capture nothing. The initializer runs once per process, so the
  // assignment after it is what resets the flag if the test is run again.
  static bool navigationShown = true;
  navigationShown = true;
  Screens().IsNavigationScreenShown = [] { return navigationShown; };
  // Hiding and showing change the flag that IsNavigationScreenShown reports, so the starter sees a
  // screen that reacts as a real one would.
  Screens().HideNavigationScreen = [] {
    navigationShown = false;
    Record().calls.push_back("hide navigation");
  };
  Screens().ShowNavigationScreen = [] {
    navigationShown = true;
    Record().calls.push_back("show navigation");
  };
  Screens().CloseNavigationScreen = [] { Record().calls.push_back("close navigation"); };
  Screens().ShowMessage5 = [](const std::string&, const std::string& topic, const std::string& line,
                              const std::string&) { Record().calls.push_back("alert " + topic + " " + line); };
  // The fight on the screen: the enemy's guns break through at once.
  Screens().ShowShipCombatScreen = [] {
    // The defeat is judged inside the hook, and therefore "Message1 Your ship explodes!" stands
    // between "fight" and "show navigation" in the expected calls.
    Record().calls.push_back("fight");
    PlayerShip[TShipRecord::Shields] = 0;
    CheckShipCombatEnd();
  };
  // Replaces the fixture's hook, which would add "close" to the list of calls.
  Screens().CloseShipCombatScreen = [] {};

  ShipFightRequest fight;
  fight.shipType = kShadowcat;
  fight.faction = faOuterRim;
  fight.expertise = 2;
  fight.enemySlot12Ability = abTractorBeam;
  fight.alertTopic = "Hostile encounter!";
  fight.alertShipName = "Outer Rim Shadowcat";
  {
    ScriptedDraws draws{0, 0, 99};
    RunShipFight(fight);
  }
  EXPECT_EQ(EnemyAbilityList[12], abTractorBeam);
  const std::vector<std::string> calls{"alert Hostile encounter! Outer Rim Shadowcat",
                                       "hide navigation",
                                       "fight",
                                       "Message1 Your ship explodes!",
                                       "show navigation",
                                       "close navigation"};
  EXPECT_EQ(Record().calls, calls);
  // No HandlePlayerKilled hook is set here, so nothing revives the ship. The outcome stays a
  // defeat, the navigation screen is shown again and then closed, and the game ends.
  EXPECT_EQ(ReadShipFightOutcome(), ShipFightOutcome::PlayerDestroyed);
  EXPECT_TRUE(GameEnded);

  // A left game starts no further fight.
  Record().calls.clear();
  // GameEnded is still set from the first fight, and the request is unchanged. That not even the
  // alert is recorded shows that the starter stops before its first screen.
  RunShipFight(fight);
  EXPECT_TRUE(Record().calls.empty());
}
KV_STRING_COPY_WARNINGS_ON

TEST_F(FightEnd, ANewLifeKeepsTheGameGoing) {
  // Reviving the ship in this hook is what saves the game: the starter looks at Alive after the
  // hook has run.
  Rules().HandlePlayerKilled = [] { PlayerShip[TShipRecord::Alive] = 1; };
  Screens().ShowShipCombatScreen = [] {
    PlayerShip[TShipRecord::Shields] = 0;
    CheckShipCombatEnd();
  };
  ShipFightRequest fight;
  fight.shipType = kShadowcat;
  fight.expertise = 2;
  {
    ScriptedDraws draws{0, 0, 99};
    RunShipFight(fight);
  }
  EXPECT_FALSE(GameEnded);
  // Both ships count as in play although the fight ended in a defeat, because the new life has set
  // the player's ship alive again.
  EXPECT_EQ(ReadShipFightOutcome(), ShipFightOutcome::BothInPlay);
}

// A starter hides the navigation and flight screens that are shown while the
// fight is, brings them back after it, announces a situation only where it
// asks to, keeps the set-up's slot 12 unless it names its own, and reads how
// the fight ended.
TEST_F(FightEnd, AStarterCoversTheScreensShownAndReadsTheOutcome) {
  // What the fight's hook does to the ships. kNewLife and kPlayerDestroyed both destroy the
  // player's ship there and differ in whether HandlePlayerKilled brings it back.
  enum Ending { kNone, kEnemyDestroyed, kNewLife, kPlayerDestroyed };
  struct Case {
    const char* name;
    bool navigation, flight, announce, situation;
    std::int32_t level, slot12, slot12After;
    Ending ending;
    std::vector<std::string> calls;
    ShipFightOutcome outcome;
  };
  // Static so that hooks without captures can read them; the loop writes the current case into
  // them before the starter runs.
  static bool navigation = false, flight = false;
  static Ending ending = kNone;
  const Case cases[] = {
      {"from the navigation screen",
       true,
       false,
       true,
       true,
       1,
       abFlee,
       abFlee,
       kEnemyDestroyed,
       {"situation", "hide navigation", "fight", "show navigation"},
       ShipFightOutcome::EnemyDestroyed},
      {"from the flight, unannounced",
       false,
       true,
       false,
       true,
       1,
       abTractorBeam,
       abTractorBeam,
       kNone,
       {"hide flight", "fight", "restore flight"},
       ShipFightOutcome::BothInPlay},
      {"both shown, no situation",
       true,
       true,
       true,
       false,
       3,
       0,
       abRammingII,
       kNewLife,
       {"hide navigation", "hide flight", "fight", "show navigation", "restore flight", "new life"},
       ShipFightOutcome::BothInPlay},
      {"neither shown",
       false,
       false,
       true,
       true,
       1,
       0,
       0,
       kPlayerDestroyed,
       {"situation", "fight", "new life", "close navigation"},
       ShipFightOutcome::PlayerDestroyed},
  };
  ScreenCalls& s = Screens();
  s.IsNavigationScreenShown = [] { return navigation; };
  s.IsFlightScreenShown = [] { return flight; };
  s.HideNavigationScreen = [] { Record().calls.push_back("hide navigation"); };
  s.ShowNavigationScreen = [] { Record().calls.push_back("show navigation"); };
  s.HideFlightScreen = [] { Record().calls.push_back("hide flight"); };
  s.RestoreFlightScreen = [] { Record().calls.push_back("restore flight"); };
  s.CloseNavigationScreen = [] { Record().calls.push_back("close navigation"); };
  s.ShowPictureDialog = [](const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) { Record().calls.push_back("situation"); };
  // Stands for the fight itself. Before it changes anything it checks that the starter has brought
  // every display up to date, and then it sets the Alive flags directly, so no end messages appear
  // among the calls.
  s.ShowShipCombatScreen = [] {
    Record().calls.push_back("fight");
    ExpectTheScreenShowsTheFight();
    if (ending == kEnemyDestroyed) EnemyShip[TShipRecord::Alive] = 0;
    if (ending == kNewLife || ending == kPlayerDestroyed) PlayerShip[TShipRecord::Alive] = 0;
  };
  Rules().HandlePlayerKilled = [] {
    Record().calls.push_back("new life");
    if (ending == kNewLife) PlayerShip[TShipRecord::Alive] = 1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().calls.clear();
    // Needed for every case, because a starter does nothing once the game has ended.
    GameEnded = false;
    PlayerShip[TShipRecord::Alive] = 1;
    navigation = c.navigation;
    flight = c.flight;
    ending = c.ending;
    ShipFightRequest fight;
    fight.shipType = kPatton;
    fight.expertise = 1;
    fight.level = c.level;
    // A 0 names no ability and leaves slot 12 to the set-up, which puts abRammingII there at level
    // 3 and nothing at level 1. The other two cases name their own.
    fight.enemySlot12Ability = c.slot12;
    fight.announceSituation = c.announce;
    {
      // Crew, gun, the situation (shield codes) and the narration's draws.
      ScriptedDraws draws(c.situation ? std::vector<std::int32_t>{0, 0, 10, 14, 0, 0, 0}
                                      : std::vector<std::int32_t>{0, 0, 99});
      RunShipFight(fight);
    }
    EXPECT_EQ(Record().calls, c.calls);
    EXPECT_EQ(EnemyAbilityList[12], c.slot12After);
    EXPECT_EQ(ReadShipFightOutcome(), c.outcome);
    EXPECT_EQ(GameEnded, c.ending == kPlayerDestroyed);
  }
  // The last case ends the game, and the flag is global.
  GameEnded = false;
}

// A starter may keep either side's reinforcements out of its fight, each on
// its own; the set-up's countdowns stand otherwise.
TEST_F(FightEnd, AStarterKeepsEitherSidesReinforcementsAway) {
  StarSystems[1][TStarSystemRecord::Owner] = faFederation;  // the player's own space, and the enemy's
  struct Case {
    bool noPlayers, noEnemys;
    std::int32_t player, enemy;
  };
  // Both countdowns are 8 after a plain set-up, and a side that is kept out has -1 instead. The
  // mixed cases show that neither switch touches the other side.
  for (const Case& c :
       {Case{false, false, 8, 8}, Case{true, false, -1, 8}, Case{false, true, 8, -1}, Case{true, true, -1, -1}}) {
    SCOPED_TRACE(std::to_string(c.noPlayers) + std::to_string(c.noEnemys));
    ShipFightRequest fight;
    fight.shipType = kShadowcat;
    fight.faction = faFederation;
    fight.expertise = 2;
    fight.noPlayerReinforcements = c.noPlayers;
    fight.noEnemyReinforcements = c.noEnemys;
    {
      ScriptedDraws draws{0, 0, 99};
      // No ShowShipCombatScreen hook is set, so no turn is played and the countdowns can be read
      // as the set-up left them.
      RunShipFight(fight);
    }
    EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], c.player);
    EXPECT_EQ(EnemyShip[TShipRecord::Reinforcements], c.enemy);
  }
}

}  // namespace
