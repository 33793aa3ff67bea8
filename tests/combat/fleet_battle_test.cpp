// Fleet battles without widgets: the set-up's tables, the escort duel with
// scripted draws, the player's own fight, the end test, the recharge and
// retreat, and the two raids. The screen's calls are recorded.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_rule_calls.h"
#include "combat/combat_services.h"
#include "combat/fleet_battle.h"
#include "combat/fleet_battle_display.h"
#include "navigation/encounters.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

using namespace TBattleFleetSlot;

struct BattleRecord {
  std::vector<std::string> topics;  // notices and dialogs in order
  std::vector<std::string> texts;
  int closes = 0, deaths = 0, navigationCloses = 0, redraws = 0;
  std::vector<bool> timer;
  int answer4 = 1;
  // What the screen does while shown.
  std::function<void()> onBattleScreen, onCombatScreen;
};

BattleRecord& Rec() {
  static BattleRecord record;
  return record;
}

constexpr int kPatton = 9;      // class 3 warship, 650 shields
constexpr int kDestroyer = 13;  // class 4

// A fleet's slots 1 to 10 as letters: '.' empty, 'P' a pirate base, 'T'
// orbital turrets of the large kind, 'U' turrets of the small kind, 'M' a
// cruise missile, 'G' the fixed Galaxy; a warship by its size class and battle
// role: 'B' class 5 large, 'C' class 4 medium, 'D' class 3 small, 'F' class 2
// small; '?' anything else. A ship not of the livery, or not at its type's
// full shields, is '!'.
std::string FleetShape(const std::array<TDataRow, 12>& fleet, std::int32_t livery) {
  std::string shape;
  for (int k = 1; k <= kFleetSlotCount; ++k) {
    const TDataRow& slot = fleet[static_cast<std::size_t>(k)];
    const std::int32_t type = slot[ShipType], category = slot[SizeCategory];
    const std::int32_t size = GetShipProperty(type, spSizeClass);
    const bool warship = GetShipProperty(type, spRole) == 1;
    char c = '?';
    if (slot[Present] == 0)
      c = '.';
    else if (slot[Livery] != livery || slot[Shields] != GetShipProperty(type, spBaseShields))
      c = '!';
    else if (type == kPirateBaseType && category == 1)
      c = 'P';
    else if (type == kOrbitalTurretsType)
      c = category == 2 ? 'T' : category == 4 ? 'U' : '?';
    else if (type == kCruiseMissileType && category == 4)
      c = 'M';
    else if (type == 14 && category == 3)
      c = 'G';
    else if (warship && size == 5 && category == 2)
      c = 'B';
    else if (warship && size == 4 && category == 3)
      c = 'C';
    else if (warship && size == 3 && category == 4)
      c = 'D';
    else if (warship && size == 2 && category == 4)
      c = 'F';
    shape += c;
  }
  return shape;
}

class FleetBattleTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    GameEnded = false;
    SoundEffectsOn = 0;
    BlindCompatibilityMode = 0;
    saved_ = Screens();
    savedRules_ = Rules();
    Screens() = ScreenCalls{};
    Rules() = RuleCalls{};
    Rec() = BattleRecord{};
    ScreenCalls& s = Screens();
    s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string&) {
      Rec().topics.push_back(topic);
      Rec().texts.push_back(text);
    };
    s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
      Rec().topics.push_back(topic);
      Rec().texts.push_back(text);
    };
    s.ShowMessage4 = [](const std::string& topic, const std::string&) {
      Rec().topics.push_back(topic);
      YesNoQuestionResult = Rec().answer4;
    };
    s.ShowMessage5 = [](const std::string&, const std::string& topic, const std::string& line, const std::string&) {
      Rec().topics.push_back(topic);
      Rec().texts.push_back(line);
    };
    s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
      Rec().topics.push_back(picture);
      Rec().texts.push_back(text);
    };
    s.CloseFleetBattleScreen = [] { ++Rec().closes; };
    s.CloseNavigationScreen = [] { ++Rec().navigationCloses; };
    s.RedrawFleetBattle = [] { ++Rec().redraws; };
    s.SetFleetDuelTimer = [](bool on) { Rec().timer.push_back(on); };
    s.ShowFleetBattleScreen = [] {
      if (Rec().onBattleScreen) Rec().onBattleScreen();
    };
    s.ShowShipCombatScreen = [] {
      if (Rec().onCombatScreen) Rec().onCombatScreen();
    };
    Rules().HandlePlayerKilled = [] {
      ++Rec().deaths;
      if (Player[TPlayerRecord::LifePoints] > 1) PlayerShip[TShipRecord::Alive] = 1;
      --Player[TPlayerRecord::LifePoints];
    };

    Player[TPlayerRecord::Faction] = faFederation;
    Player[TPlayerRecord::LifePoints] = 3;
    Player[TPlayerRecord::ExperienceLevel] = 5;
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::ShipType] = kPatton;
    PlayerShip[TShipRecord::Shields] = 300;
    PlayerShip[TShipRecord::System] = 3;
    PlayerShip[TShipRecord::Location] = 2;
    FactionTexts[2][2] = "Outer Rim";
  }
  void TearDown() override {
    Screens() = saved_;
    Rules() = savedRules_;
    GameEnded = false;
  }

  // An empty battle with the flagship, then one escort and one enemy by hand.
  static void Battle(int escortCategory, int escortType, int enemyCategory, int enemyType, int enemyShields) {
    PrepareFleetBattle();
    PlayerBattleFleet[2] = TDataRow{};
    PlayerBattleFleet[2][Present] = 1;
    PlayerBattleFleet[2][Livery] = faFederation;
    PlayerBattleFleet[2][ShipType] = escortType;
    PlayerBattleFleet[2][Shields] = 1000;
    PlayerBattleFleet[2][SizeCategory] = escortCategory;
    EnemyBattleFleet[1][Present] = 1;
    EnemyBattleFleet[1][Livery] = faOuterRim;
    EnemyBattleFleet[1][ShipType] = enemyType;
    EnemyBattleFleet[1][Shields] = enemyShields;
    EnemyBattleFleet[1][SizeCategory] = enemyCategory;
    SelectedOwnFleetSlot = 2;
    SelectedEnemyFleetSlot = 1;
  }

  static int Count(const std::string& topic) {
    int n = 0;
    for (const std::string& t : Rec().topics) n += t == topic;
    return n;
  }

  ScreenCalls saved_;
  RuleCalls savedRules_;
};

TEST_F(FleetBattleTest, SetUpFollowsTheFleetTables) {
  RandSeed(7);
  SetupFleetBattle(0, faOuterRim, 0, 0);
  // The flagship is the player's ship as it is now.
  EXPECT_EQ(PlayerBattleFleet[1][Present], 1);
  EXPECT_EQ(PlayerBattleFleet[1][ShipType], kPatton);
  EXPECT_EQ(PlayerBattleFleet[1][Shields], 300);
  EXPECT_EQ(PlayerBattleFleet[1][SizeCategory], 0);
  // Enemy strength 0: one size-class-5 warship, two empty slots, three type-14
  // ships that the conversion passes may turn into missiles or turrets.
  EXPECT_EQ(GetShipProperty(EnemyBattleFleet[1][ShipType], spSizeClass), 5);
  EXPECT_EQ(EnemyBattleFleet[1][SizeCategory], 2);
  EXPECT_EQ(EnemyBattleFleet[2][Present], 0);
  EXPECT_EQ(EnemyBattleFleet[3][Present], 0);
  for (int k = 4; k <= 6; ++k) {
    const std::int32_t type = EnemyBattleFleet[static_cast<std::size_t>(k)][ShipType];
    EXPECT_TRUE(type == 14 || type == kCruiseMissileType || type == kOrbitalTurretsType) << type;
    EXPECT_EQ(EnemyBattleFleet[static_cast<std::size_t>(k)][Shields], GetShipProperty(type, spBaseShields));
  }
  EXPECT_EQ(EnemyBattleFleet[7][Present], 0);
  EXPECT_EQ(EnemyBattleFleet[0], TDataRow{});

  // A starbase takes slot 1 whatever the table put there.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    RandSeed(seed);
    SetupFleetBattle(3, faCoalition, 4, 1);
    EXPECT_EQ(EnemyBattleFleet[1][ShipType], kStarbaseType);
    EXPECT_EQ(EnemyBattleFleet[1][SizeCategory], 1);
    EXPECT_EQ(EnemyBattleFleet[1][Shields], GetShipProperty(kStarbaseType, spBaseShields));
    // Escorts of the player's faction, warships all.
    for (int k = 2; k <= 6; ++k) {
      const TDataRow& escort = PlayerBattleFleet[static_cast<std::size_t>(k)];
      if (escort[Present] == 0) continue;
      EXPECT_EQ(escort[Livery], faFederation);
      EXPECT_EQ(GetShipProperty(escort[ShipType], spRole), 1);
    }
  }

  // A negative strength (the hidden test battle) still fields the flagship.
  SetupFleetBattle(-20, faOuterRim, -20, 0);
  EXPECT_EQ(PlayerBattleFleet[1][Present], 1);
  EXPECT_EQ(PlayerBattleFleet[2][Present], 0);
  EXPECT_EQ(EnemyBattleFleet[1][Present], 0);
}

// The fleet line draws Random(8): a draw of 7 gives the player's escorts of
// n = 7, five cruisers; and the enemy's slots follow the row of its m.
TEST_F(FleetBattleTest, BothFleetsFollowTheRowOfTheirDraw) {
  {
    RandSeed(11);
    const ScriptedDraws draws{7};
    SetupFleetBattle(0, faOuterRim, 0, 0);
    EXPECT_EQ(draws.Ranges().front(), 8);
  }
  for (int k = 2; k <= 6; ++k) {
    const TDataRow& escort = PlayerBattleFleet[static_cast<std::size_t>(k)];
    EXPECT_EQ(escort[Present], 1) << k;
    EXPECT_EQ(escort[SizeCategory], 3) << k;
    EXPECT_EQ(GetShipProperty(escort[ShipType], spSizeClass), 4) << k;
  }

  // Enemy rows by m (strength 2 and a draw of m - 2; the player's line is
  // drawn first and fields nobody at strength -20): 'B' a battleship of size
  // class 5, 'M' a cruise missile (or the turrets the second pass may make
  // of it), '.' an empty slot.
  struct Row {
    int m;
    const char* slots;  // slots 1 to 8
  } rows[] = {{3, "BBMM...."}, {5, "BBBMM..."}, {6, "BMMMMMM."}, {7, "BBMMMMM."}, {9, "BBBMMMM."}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m);
    RandSeed(static_cast<std::uint64_t>(row.m));
    {
      const ScriptedDraws draws{0, row.m - 2};
      SetupFleetBattle(-20, faOuterRim, 2, 0);
    }
    for (int k = 1; k <= 8; ++k) {
      SCOPED_TRACE(k);
      const TDataRow& slot = EnemyBattleFleet[static_cast<std::size_t>(k)];
      const char cell = row.slots[k - 1];
      EXPECT_EQ(slot[Present], cell == '.' ? 0 : 1);
      if (cell == 'B') {
        EXPECT_EQ(slot[SizeCategory], 2);
        EXPECT_EQ(GetShipProperty(slot[ShipType], spSizeClass), 5);
      } else if (cell == 'M') {
        EXPECT_EQ(slot[SizeCategory], 4);
        EXPECT_TRUE(slot[ShipType] == kCruiseMissileType || slot[ShipType] == kOrbitalTurretsType) << slot[ShipType];
      }
    }
  }
}

// Every row of both fleet tables. The player's escorts are what the row
// gives; the enemy's medium and small ships may each have become a cruise
// missile ('M') and then turrets ('U') by the second pass, so each row is
// drawn under several seeds, and each of them must stand as the row gives it
// in one of them at least.
TEST_F(FleetBattleTest, EveryRowOfBothFleetTables) {
  // Slots 2 to 10; slot 1 is the flagship.
  const char* const escorts[11] = {"CFF......", "DFF......", "DDD......", "CCDD.....", "CCDD.....", "BCD......",
                                   "BDDDD....", "CCCCC....", "BCCCC....", "BBCC.....", "BBB......"};
  // The own empire's escorts fly pirate types, whose battleship is the picker's stand-in.
  const std::int32_t playerFaction = Player[TPlayerRecord::Faction];
  for (const std::int32_t faction : {playerFaction, faOwnEmpire}) {
    Player[TPlayerRecord::Faction] = faction;
    for (int n = 0; n <= 10; ++n) {
      SCOPED_TRACE("faction " + std::to_string(faction) + ", row " + std::to_string(n));
      RandSeed(static_cast<std::uint64_t>(n) + 1);
      {
        const ScriptedDraws line{0};
        SetupFleetBattle(n, faOuterRim, 0, 0);
      }
      EXPECT_EQ(FleetShape(PlayerBattleFleet, faction).substr(1), escorts[n]);
      EXPECT_EQ(PlayerBattleFleet[1][ShipType], kPatton);
    }
  }
  Player[TPlayerRecord::Faction] = playerFaction;

  const char* const enemies[11] = {"B..GGG....", "BCDD......", "BBD.......", "BBMM......", "BBB.......", "BBBMM.....",
                                   "BMMMMMM...", "BBMMMMM...", "BBMMMMM...", "BBBMMMM...", "BBBMMMM..."};
  // The pirates fly no battleship of their own: the picker's stand-in takes its place.
  int missiles = 0, turrets = 0;  // the medium and small ships the two passes turned
  for (const std::int32_t faction : {faCoalition, faPirates})
    for (int m = 0; m <= 10; ++m) {
      SCOPED_TRACE(std::to_string(faction) + ", row " + std::to_string(m));
      std::string standing(kFleetSlotCount, '-');  // the slots seen as the row gives them
      for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        RandSeed(seed * 100 + static_cast<std::uint64_t>(m));
        {
          const ScriptedDraws lines{0, 0};
          SetupFleetBattle(-20, faction, m, 0);
        }
        const std::string shape = FleetShape(EnemyBattleFleet, faction);
        for (std::size_t k = 0; k < shape.size(); ++k) {
          const char row = enemies[m][k], seen = shape[k];
          const bool converted = (row == 'C' || row == 'D' || row == 'G' || row == 'M') && (seen == 'M' || seen == 'U');
          EXPECT_TRUE(seen == row || converted) << "slot " << k + 1 << ": " << shape;
          if (seen == row) standing[k] = row;
          if (converted && row != 'M') ++(seen == 'M' ? missiles : turrets);
        }
      }
      EXPECT_EQ(standing, enemies[m]) << "a slot never stood as its row gives it";
    }
  EXPECT_GT(missiles, 0);
  EXPECT_GT(turrets, 0);
}

// A fleet's line is its strength plus Random(8), at most 10: the strongest
// lines field the last rows of the tables.
TEST_F(FleetBattleTest, TheStrongestLinesFieldTheLastRows) {
  struct Case {
    std::int32_t strength, draw;
    const char* escorts;  // slots 2 to 10
  } cases[] = {{2, 6, "BCCCC...."}, {2, 7, "BBCC....."},  {3, 7, "BBB......"},
               {4, 7, "BBB......"}, {10, 7, "BBB......"}, {30, 5, "BBB......"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strength) + " + " + std::to_string(c.draw));
    RandSeed(13);
    {
      const ScriptedDraws line{c.draw};
      SetupFleetBattle(c.strength, faCoalition, 0, 0);
      EXPECT_EQ(line.Ranges()[0], 8);
    }
    EXPECT_EQ(FleetShape(PlayerBattleFleet, faFederation).substr(1), c.escorts);
    // The enemy's line, after the player's that fields nobody. Its rows 8 to
    // 10 differ in the third slot only: a battleship in the last two.
    RandSeed(13);
    {
      const ScriptedDraws lines{0, c.draw};
      SetupFleetBattle(-20, faCoalition, c.strength, 0);
      EXPECT_EQ(lines.Ranges()[1], 8);
    }
    const std::int32_t m = std::min(c.strength + c.draw, 10);
    const std::string enemy = FleetShape(EnemyBattleFleet, faCoalition);
    EXPECT_EQ(enemy.substr(0, 2), "BB") << enemy;
    EXPECT_EQ(enemy[2] == 'B', m >= 9) << enemy;
    for (std::size_t k = 3; k < 7; ++k) EXPECT_TRUE(enemy[k] == 'M' || enemy[k] == 'U') << enemy;
    EXPECT_EQ(enemy.substr(7), "...");
  }
}

// After the tables, each enemy ship of the medium and small roles becomes a
// cruise missile on a draw below 30 out of 100, then any of them turrets on
// another such draw; the battleships stay as they are.
TEST_F(FleetBattleTest, MediumAndSmallEnemiesMayBecomeMissilesThenTurrets) {
  // The enemy's row 1, "BCDD": the draws of the lines and the picker are
  // the generator's (replayed under the script), the last six those of the
  // two passes over slots 2 to 4.
  std::vector<std::int32_t> ranges;
  RandSeed(21);
  {
    const ScriptedDraws lines{0, 0};
    SetupFleetBattle(-20, faCoalition, 1, 0);
    ranges = lines.Ranges();
  }
  ASSERT_GT(ranges.size(), 8u);
  const std::size_t picked = ranges.size() - 6;
  EXPECT_EQ(std::vector<std::int32_t>(ranges.begin() + static_cast<std::ptrdiff_t>(picked), ranges.end()),
            std::vector<std::int32_t>(6, 100));
  RandSeed(21);
  std::vector<std::int32_t> before{0, 0};
  for (std::size_t k = 0; k < picked; ++k) {
    const std::int32_t value = Random(ranges[k]);
    if (k >= 2) before.push_back(value);
  }
  struct Case {
    std::vector<std::int32_t> passes;  // slots 2, 3, 4 to missiles, then to turrets
    const char* shape;
  } cases[] = {{{30, 30, 30, 30, 30, 30}, "BCDD"}, {{29, 30, 99, 99, 99, 99}, "BMDD"},
               {{99, 99, 0, 99, 99, 99}, "BCDM"},  {{99, 99, 99, 99, 29, 99}, "BCUD"},
               {{0, 99, 99, 29, 99, 0}, "BUDU"},   {{99, 99, 99, 99, 99, 99}, "BCDD"}};
  for (const Case& c : cases) {
    std::vector<std::int32_t> values = before;
    values.insert(values.end(), c.passes.begin(), c.passes.end());
    const ScriptedDraws draws(values);
    SetupFleetBattle(-20, faCoalition, 1, 0);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(draws.Ranges(), ranges);
    EXPECT_EQ(FleetShape(EnemyBattleFleet, faCoalition), std::string(c.shape) + "......") << c.passes[0];
  }
}

TEST_F(FleetBattleTest, PickFactionWarshipKeepsToTheClassOrFallsBack) {
  RandSeed(3);
  for (int size = 2; size <= 5; ++size) {
    const std::int32_t t = PickFactionWarship(size, faFederation);
    EXPECT_EQ(GetShipProperty(t, spRole), 1) << size;
    EXPECT_EQ(GetShipProperty(t, spSizeClass), size);
  }
  // The fleets are picked as in a war zone: a draw of 11 to 60 keeps the
  // class asked for at the first try, 10 goes a class down and tries again.
  // The picker's second draw takes the first class-4 warship of the
  // Federation's class-4 types in type order.
  std::int32_t first = -1, index = 0;
  for (int type = 1; type < 28 && first < 0; ++type) {
    if (type == 23 || GetShipProperty(type, spSizeClass) != 4 ||
        !ShipTypeAdmitsFaction(GetShipProperty(type, spFactionAvailability), faFederation))
      continue;
    if (GetShipProperty(type, spRole) == 1) first = index;
    ++index;
  }
  ASSERT_GE(first, 0);
  for (const auto& [r, draws] : {std::pair{11, 2u}, {60, 2u}, {10, 4u}}) {
    SCOPED_TRACE(r);
    const ScriptedDraws script{r, first, 30, first};
    const std::int32_t t = PickFactionWarship(4, faFederation);
    EXPECT_EQ(script.Ranges().size(), draws);
    EXPECT_EQ(GetShipProperty(t, spSizeClass), 4);
    EXPECT_EQ(GetShipProperty(t, spRole), 1);
  }
  // An unknown size class falls back to the last draw's type.
  EXPECT_GT(PickFactionWarship(9, faFederation), 0);
  // Where no draw gives one (no type admits the faction), each class has its
  // stand-in warship.
  const std::int32_t none = faOwnEmpire + 1;
  for (const auto& [size, type] : {std::pair{1, kPatton}, {3, kPatton}, {4, kDestroyer}, {5, 16}})
    EXPECT_EQ(PickFactionWarship(size, none), type) << size;
}

TEST_F(FleetBattleTest, EscortDuelWinsTheBattleWhenTheLastEnemyFalls) {
  Battle(4, kDestroyer, 4, kDestroyer, 500);
  ASSERT_TRUE(OrderEscortAttack());
  EXPECT_EQ(FleetDuelRunning, 1);
  // The flagship gets an eighth of its full shields for the order.
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 300 + 650 / 8);
  {
    // Escort: 40 + 50 = 90, hit (r 50). Enemy: 10 + 50 = 60, hit (r 40).
    const ScriptedDraws draws{40, 50, 10, 40};
    FleetDuelExchange();
  }
  EXPECT_EQ(EnemyBattleFleet[1][Shields], 410);
  EXPECT_EQ(PlayerBattleFleet[2][Shields], 940);
  EXPECT_EQ(Rec().closes, 0);
  {
    // A critical of the escort: (99 + 50) x 6 = 894; the enemy misses.
    const ScriptedDraws draws{99, 0, 0, 99};
    FleetDuelExchange();
  }
  EXPECT_EQ(FleetDuelRunning, 0);
  EXPECT_EQ(EnemyBattleFleet[1][Present], 0);
  EXPECT_EQ(SelectedEnemyFleetSlot, 0);
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Enemy fleet destroyed!"}));
  EXPECT_EQ(FleetBattleWon, 1);
  EXPECT_EQ(FleetBattleOver, 1);
  EXPECT_EQ(Rec().closes, 1);
  EXPECT_EQ(Rec().timer, (std::vector<bool>{true, false}));
}

// A cruise missile that hits destroys itself and the escort: the exchange
// ends the battle once, however many ships it cost.
TEST_F(FleetBattleTest, MissileHitOnTheLastEnemyEndsTheBattleOnce) {
  static int explosions;
  explosions = 0;
  Screens().PlayShipExplosionSound = [] { ++explosions; };
  Battle(3, kPatton, 4, kCruiseMissileType, 200);
  ASSERT_TRUE(OrderEscortAttack());
  const ScriptedDraws draws{0, 99, 0, 30};  // the escort misses, the missile hits (30 of 30)
  FleetDuelExchange();
  EXPECT_EQ(EnemyBattleFleet[1][Present], 0);
  EXPECT_EQ(PlayerBattleFleet[2][Present], 0);
  EXPECT_EQ(SelectedOwnFleetSlot, 0);
  EXPECT_EQ(Count("Enemy fleet destroyed!"), 1);
  EXPECT_EQ(Rec().closes, 1);
  EXPECT_EQ(FleetBattleWon, 1);
  EXPECT_EQ(explosions, 2) << "the missile and the escort";

  // A missile of a fleet that fights on: both explode, the other ship stays
  // unselected, and the battle goes on.
  explosions = 0;
  Rec() = BattleRecord{};
  Battle(3, kPatton, 2, kPatton, 900);
  EnemyBattleFleet[2] = EnemyBattleFleet[1];
  EnemyBattleFleet[2][ShipType] = kCruiseMissileType;
  EnemyBattleFleet[2][SizeCategory] = 4;
  SelectedEnemyFleetSlot = 2;
  ASSERT_TRUE(OrderEscortAttack());
  {
    const ScriptedDraws hit{0, 99, 0, 30};
    FleetDuelExchange();
  }
  EXPECT_EQ(explosions, 2);
  EXPECT_EQ(EnemyBattleFleet[2][Present], 0);
  EXPECT_EQ(EnemyBattleFleet[1][Present], 1);
  EXPECT_EQ(EnemyBattleFleet[1][Shields], 900);
  EXPECT_EQ(PlayerBattleFleet[2][Present], 0);
  EXPECT_EQ(SelectedEnemyFleetSlot, 0);
  EXPECT_EQ(FleetDuelRunning, 0);
  EXPECT_EQ(Rec().closes, 0);
}

TEST_F(FleetBattleTest, FreighterEscortDealsASixthAndTheBattleGoesOnWithoutEscorts) {
  int freighter = 0;
  for (int t = 1; t <= kShipTypeCount && freighter == 0; ++t)
    if (GetShipProperty(t, spRole) == 2) freighter = t;
  ASSERT_NE(freighter, 0);
  Battle(4, freighter, 2, kPatton, 5000);
  PlayerBattleFleet[2][Shields] = 100;
  ASSERT_TRUE(OrderEscortAttack());
  // R = 100 div 6 = 16: 15 + 8 = 23. The battleship's 0 + 150, critical (r 5): 450.
  const ScriptedDraws draws{15, 60, 0, 5};
  FleetDuelExchange();
  EXPECT_EQ(EnemyBattleFleet[1][Shields], 5000 - 23);
  EXPECT_EQ(PlayerBattleFleet[2][Present], 0);
  // The escort lost, the flagship lives: no end.
  EXPECT_TRUE(Rec().topics.empty());
  EXPECT_EQ(Rec().closes, 0);
  EXPECT_EQ(FleetBattleOver, 0);
}

// The escort hits on r <= 70 and hits hard (x 6) on r <= 25; the enemy's
// shot misses on r 99 every time.
// The escort hits on 70 or less, six times on 25 or less; the enemy hits
// back on 50 or less, three times on 10 or less; a cruise missile on 30 or
// less, and explodes on its target.
TEST_F(FleetBattleTest, BothShipsOfADuelHitByTheirOdds) {
  struct Case {
    std::int32_t enemyType, escortR, enemyR;
    std::int32_t damage, escortLoses;
  } cases[] = {{kPatton, 0, 99, 894, 0},          {kPatton, 25, 99, 894, 0}, {kPatton, 26, 99, 149, 0},
               {kPatton, 70, 99, 149, 0},         {kPatton, 71, 99, 0, 0},   {kPatton, 99, 99, 0, 0},
               {kPatton, 99, 0, 0, 450},          {kPatton, 99, 10, 0, 450}, {kPatton, 99, 11, 0, 150},
               {kPatton, 99, 50, 0, 150},         {kPatton, 99, 51, 0, 0},   {kCruiseMissileType, 99, 30, 0, 100'000},
               {kCruiseMissileType, 99, 31, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enemyType) + ": " + std::to_string(c.escortR) + ", " + std::to_string(c.enemyR));
    Battle(4, kDestroyer, 2, c.enemyType, 5000);
    ASSERT_TRUE(OrderEscortAttack());
    const ScriptedDraws draws{99, c.escortR, 0, c.enemyR};  // 99 + 50 from a destroyer of category 4; 0 + 150
    FleetDuelExchange();
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100, 100, 300, 100}));
    EXPECT_EQ(EnemyBattleFleet[1][Shields], 5000 - c.damage);
    EXPECT_EQ(PlayerBattleFleet[2][Shields], 1000 - c.escortLoses);
    EXPECT_EQ(PlayerBattleFleet[2][Present], c.escortLoses > 1000 ? 0 : 1);
  }
}

// The end test: a game ended on a fight of the battle closes the battle as
// lost, whatever is left of either fleet and untold; an enemy ship left in
// any slot keeps the battle going.
TEST_F(FleetBattleTest, TheEndTestClosesAGameEndedAsLost) {
  Battle(4, kDestroyer, 4, kDestroyer, 500);
  EnemyBattleFleet[1][Present] = 0;
  GameEnded = true;
  CheckFleetBattleEnd();
  EXPECT_EQ(FleetBattleWon, 0);
  EXPECT_EQ(FleetBattleOver, 1);
  EXPECT_EQ(Rec().closes, 1);
  EXPECT_TRUE(Rec().topics.empty());
  EXPECT_EQ(Rec().deaths, 0);
  GameEnded = false;
  for (const int slot : {1, kFleetSlotCount}) {
    SCOPED_TRACE(slot);
    Rec() = BattleRecord{};
    Battle(4, kDestroyer, 4, kDestroyer, 500);
    EnemyBattleFleet[1][Present] = 0;
    EnemyBattleFleet[static_cast<std::size_t>(slot)][Present] = 1;
    CheckFleetBattleEnd();
    EXPECT_EQ(FleetBattleOver, 0);
    EXPECT_EQ(Rec().closes, 0);
    EXPECT_TRUE(Rec().topics.empty());
  }
}

// The duel's timer stops at its next tick once the game has ended, and a
// tick with no duel running does nothing.
TEST_F(FleetBattleTest, TheDuelStopsWithTheGame) {
  Battle(4, kDestroyer, 4, kDestroyer, 500);
  {
    const ScriptedDraws none{};
    FleetDuelExchange();
    EXPECT_TRUE(none.Ranges().empty());
  }
  EXPECT_TRUE(Rec().timer.empty());
  ASSERT_TRUE(OrderEscortAttack());
  GameEnded = true;
  {
    const ScriptedDraws none{};
    FleetDuelExchange();
    EXPECT_TRUE(none.Ranges().empty());
  }
  EXPECT_EQ(FleetDuelRunning, 0);
  EXPECT_EQ(Rec().timer, (std::vector<bool>{true, false}));
  EXPECT_EQ(EnemyBattleFleet[1][Shields], 500);
  EXPECT_EQ(PlayerBattleFleet[2][Shields], 1000);
}

// Each battle role's duel range is ten times its base damage: a station
// 500, a battleship 300, a cruiser 200, a destroyer 100, anything else
// nothing; a hit deals a draw below the range and half the range more.
TEST_F(FleetBattleTest, EachRoleFightsTheDuelWithItsRange) {
  struct Case {
    std::int32_t category, range;
  } cases[] = {{1, 500}, {2, 300}, {3, 200}, {4, 100}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    Battle(c.category, kDestroyer, c.category, kPatton, 5000);
    ASSERT_TRUE(OrderEscortAttack());
    const ScriptedDraws draws{0, 26, 0, 11};  // both hit, neither hard
    FleetDuelExchange();
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{c.range, 100, c.range, 100}));
    EXPECT_EQ(EnemyBattleFleet[1][Shields], 5000 - c.range / 2);
    EXPECT_EQ(PlayerBattleFleet[2][Shields], 1000 - c.range / 2);
  }
}

// A ship of the duel shot down to 0 shields is lost, one left with a point
// fights on.
TEST_F(FleetBattleTest, ADuelShipAtNoShieldsIsLost) {
  struct Case {
    std::int32_t enemyShields, escortShields;
    bool enemyLost, escortLost;
  } cases[] = {{149, 1000, true, false},
               {150, 1000, false, false},
               {5000, 150, false, true},
               {5000, 151, false, false},
               {149, 150, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enemyShields) + " " + std::to_string(c.escortShields));
    Rec() = BattleRecord{};
    Battle(4, kDestroyer, 2, kPatton, c.enemyShields);
    PlayerBattleFleet[2][Shields] = c.escortShields;
    ASSERT_TRUE(OrderEscortAttack());
    const ScriptedDraws draws{99, 26, 0, 11};  // 99 + 50 hits the enemy; 0 + 150 the escort
    FleetDuelExchange();
    EXPECT_EQ(EnemyBattleFleet[1][Present], c.enemyLost ? 0 : 1);
    EXPECT_EQ(SelectedEnemyFleetSlot, c.enemyLost ? 0 : 1);
    EXPECT_EQ(PlayerBattleFleet[2][Present], c.escortLost ? 0 : 1);
    EXPECT_EQ(SelectedOwnFleetSlot, c.escortLost ? 0 : 2);
    EXPECT_EQ(FleetDuelRunning, c.enemyLost || c.escortLost ? 0 : 1);
    // The last enemy gone wins the battle; the escort's loss alone does not end it.
    EXPECT_EQ(FleetBattleWon, c.enemyLost ? 1 : 0);
    EXPECT_EQ(Count("Enemy fleet destroyed!"), c.enemyLost ? 1 : 0);
  }
}

TEST_F(FleetBattleTest, EachCategoryHasItsLabel) {
  const char* labels[] = {"Your flagship", "Space station", "Battleship", "Cruiser", "Destroyer"};
  for (int category = 0; category <= 4; ++category) EXPECT_EQ(FleetCategoryText(category), labels[category]);
  TDataRow slot{};
  slot[Present] = 1;
  slot[ShipType] = kDestroyer;
  slot[SizeCategory] = 3;
  EXPECT_EQ(FleetPanelTextsFor(slot, false).category, "Cruiser");
  slot[SizeCategory] = 4;
  EXPECT_EQ(FleetPanelTextsFor(slot, true).category, "Destroyer");
}

TEST_F(FleetBattleTest, OrderRefusals) {
  struct Case {
    const char* name;
    std::int32_t own, enemy;
    const char* topic;
  };
  for (const Case& c : {Case{"no escort", 0, 1, "Who?"}, Case{"the flagship", 1, 1, "Not an escort"},
                        Case{"no target", 2, 0, "No target"}}) {
    SCOPED_TRACE(c.name);
    Rec().topics.clear();
    Battle(4, kDestroyer, 4, kDestroyer, 500);
    SelectedOwnFleetSlot = c.own;
    SelectedEnemyFleetSlot = c.enemy;
    EXPECT_FALSE(OrderEscortAttack());
    EXPECT_EQ(Rec().topics, (std::vector<std::string>{c.topic}));
    EXPECT_EQ(FleetDuelRunning, 0);
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], 300);
  }
  // The starbase waits until every other enemy ship is gone.
  Rec().topics.clear();
  Battle(4, kDestroyer, 1, kStarbaseType, 5000);
  EnemyBattleFleet[2] = EnemyBattleFleet[1];
  EnemyBattleFleet[2][ShipType] = kDestroyer;
  EXPECT_FALSE(OrderEscortAttack());
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"N/A"}));
  // Nor does the player's own attack go ahead; the battle goes on.
  Rec().topics.clear();
  AttackSelectedEnemy();
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"N/A"}));
  EXPECT_EQ(EnemyBattleFleet[1][Present], 1);
  EXPECT_EQ(Rec().closes, 0);
  // So does a ship in the last slot.
  EnemyBattleFleet[kFleetSlotCount] = EnemyBattleFleet[2];
  EnemyBattleFleet[2][Present] = 0;
  Rec().topics.clear();
  EXPECT_FALSE(OrderEscortAttack());
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"N/A"}));
  // Alone, it may be attacked.
  Rec().topics.clear();
  EnemyBattleFleet[kFleetSlotCount][Present] = 0;
  EXPECT_TRUE(OrderEscortAttack());
  EXPECT_TRUE(Rec().topics.empty());
}

// While an escort's duel runs, and once the game has ended, no command of
// the screen does anything.
TEST_F(FleetBattleTest, CommandsWaitForTheDuelAndStopWithTheGame) {
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "the game ended" : "a duel running");
    Battle(4, kDestroyer, 4, kDestroyer, 500);
    Rec().topics.clear();
    Rec().answer4 = 1;
    if (ended) {
      GameEnded = true;
    } else {
      ASSERT_TRUE(OrderEscortAttack());
    }
    const std::int32_t shields = PlayerShip[TShipRecord::Shields];
    {
      const ScriptedDraws none{};
      AttackSelectedEnemy();
      EXPECT_FALSE(OrderEscortAttack());
      EmergencyShieldRecharge();
      RetreatFromFleetBattle();
      EXPECT_TRUE(none.Ranges().empty());
    }
    EXPECT_TRUE(Rec().topics.empty());
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], shields);
    EXPECT_EQ(PlayerShip[TShipRecord::EmergencyRechargeUsed], 0);
    EXPECT_EQ(FleetBattleOver, 0);
    EXPECT_EQ(EnemyBattleFleet[1][Present], 1);
    EXPECT_EQ(Rec().closes, 0);
    GameEnded = false;
  }
}

TEST_F(FleetBattleTest, OwnFightWonTopsUpAndLostIsToldAloneOnce) {
  // Won: the slot goes, the flagship gets a quarter of its full shields.
  Battle(4, kDestroyer, 3, kPatton, 123);
  EnemyBattleFleet[2] = EnemyBattleFleet[1];
  Rec().onCombatScreen = [] {
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], 123) << "escort damage carries over";
    EnemyShip[TShipRecord::Alive] = 0;
  };
  RandSeed(11);
  AttackSelectedEnemy();
  EXPECT_EQ(EnemyBattleFleet[1][Present], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 300 + 650 / 4);
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Hostile encounter!"}));
  EXPECT_EQ(Rec().texts[0], "Outer Rim " + GetShipName(kPatton));
  EXPECT_EQ(Rec().closes, 0);

  // The flagship lost in the fight that destroys the last enemy: the loss
  // alone is told, and the death handled once.
  Rec().topics.clear();
  SelectedEnemyFleetSlot = 2;
  Rec().onCombatScreen = [] {
    EnemyShip[TShipRecord::Alive] = 0;
    PlayerShip[TShipRecord::Alive] = 0;
  };
  AttackSelectedEnemy();
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Hostile encounter!", "Your fleet destroyed!"}));
  EXPECT_EQ(FleetBattleWon, 0);
  EXPECT_EQ(Rec().closes, 1);
  EXPECT_EQ(Rec().deaths, 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Alive], 1) << "the new chance";
  EXPECT_FALSE(GameEnded);

  // The last life: the game ends and the navigation screen closes.
  Rec() = BattleRecord{};
  SetUp();
  Player[TPlayerRecord::LifePoints] = 1;
  Battle(4, kDestroyer, 3, kPatton, 123);
  Rec().onCombatScreen = [] { PlayerShip[TShipRecord::Alive] = 0; };
  AttackSelectedEnemy();
  EXPECT_EQ(Rec().deaths, 1);
  EXPECT_TRUE(GameEnded);
  EXPECT_EQ(Rec().navigationCloses, 1);
  EXPECT_EQ(EnemyBattleFleet[1][Present], 1);
  EXPECT_EQ(EnemyBattleFleet[1][Shields], 123);
}

// An escort's order raises the flagship's shields by an eighth of the full
// 650, a won fight of its own by a quarter; never above the full shields,
// and shields already above them stay. The battle screen is redrawn once,
// with the shields raised.
TEST_F(FleetBattleTest, TheFlagshipIsToppedUpNeverAboveFull) {
  static std::vector<std::int32_t> shown;  // the flagship's shields at each redraw
  Screens().RedrawFleetBattle = [] { shown.push_back(PlayerShip[TShipRecord::Shields]); };
  struct Case {
    bool ownFight;
    std::int32_t shields, after;
  } cases[] = {{false, 0, 81},    {false, 300, 381}, {false, 568, 649}, {false, 569, 650},
               {false, 600, 650}, {false, 650, 650}, {false, 700, 700}, {true, 300, 462},
               {true, 488, 650},  {true, 487, 649},  {true, 700, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shields) + (c.ownFight ? " own fight" : " order"));
    Battle(4, kDestroyer, 3, kPatton, 500);
    PlayerShip[TShipRecord::Shields] = c.shields;
    shown.clear();
    if (c.ownFight) {
      EnemyBattleFleet[2] = EnemyBattleFleet[1];  // the battle goes on
      Rec().onCombatScreen = [] { EnemyShip[TShipRecord::Alive] = 0; };
      RandSeed(12);
      AttackSelectedEnemy();
      EXPECT_EQ(EnemyBattleFleet[1][Present], 0);
    } else {
      ASSERT_TRUE(OrderEscortAttack());
    }
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.after);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{c.after}));
  }
}

// The player's own attack fights the selected ship as a soldier of level 2
// or 3 by the draw, of the slot's livery and with the shields it has left.
TEST_F(FleetBattleTest, TheOwnAttackFightsTheSlotsShipAtLevelTwoOrThree) {
  static std::vector<std::int32_t> list;
  static TDataRow fought;
  for (const auto& [draw, levelList] : {std::pair{0, std::vector<std::int32_t>{1, 2, 3, 10, 4, 7, 6, 12, 16, 0}},
                                        {1, std::vector<std::int32_t>{1, 2, 3, 4, 7, 6, 12, 5, 20, 9, 16, 31, 0}}}) {
    SCOPED_TRACE(draw);
    Battle(4, kDestroyer, 3, kPatton, 321);
    EnemyBattleFleet[1][Livery] = faCoalition;
    EnemyBattleFleet[2] = EnemyBattleFleet[1];  // the battle goes on
    Rec().onCombatScreen = [] {
      list.assign(EnemyAbilityList.begin() + 1, EnemyAbilityList.begin() + 14);
      fought = EnemyShip;
    };
    RandSeed(14);
    {
      const ScriptedDraws level{draw};
      AttackSelectedEnemy();
      EXPECT_EQ(level.Ranges().front(), 2);
    }
    EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(levelList.size())),
              levelList);
    EXPECT_EQ(fought[TShipRecord::ShipType], kPatton);
    EXPECT_EQ(fought[TShipRecord::Faction], faCoalition);
    EXPECT_EQ(fought[TShipRecord::Expertise], 2);
    EXPECT_EQ(fought[TShipRecord::Shields], 321);
    // The enemy not beaten stays in its slot with its shields.
    EXPECT_EQ(EnemyBattleFleet[1][Present], 1);
  }
}

// A fight of the battle with a situation tells it after the alert and
// before the fight starts.
TEST_F(FleetBattleTest, AnOwnFightTellsItsSituationBeforeItStarts) {
  Battle(4, kDestroyer, 3, kPatton, 650);
  Screens().ShowPictureDialog = [](const std::string&, const std::string& heading, const std::string&,
                                   const std::string&, const std::string&) { Rec().topics.push_back(heading); };
  Rec().onCombatScreen = [] { Rec().topics.push_back("the fight"); };
  {
    const ScriptedDraws draws{0, 0, 0, 0, 0};  // level 2, no droids, no gun, a situation: long range
    AttackSelectedEnemy();
  }
  EXPECT_EQ(CombatSituation[TCombatSituation::Kind], csLongRange);
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Hostile encounter!", "Special event!", "the fight"}));
}

TEST_F(FleetBattleTest, AttackWithoutTargetRunsTheEndTest) {
  PrepareFleetBattle();
  AttackSelectedEnemy();
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"No target", "Enemy fleet destroyed!"}));
  EXPECT_EQ(FleetBattleWon, 1);
}

TEST_F(FleetBattleTest, EmergencyRechargeOncePerBattleAndItsBreach) {
  Battle(4, kDestroyer, 4, kDestroyer, 500);
  PlayerShip[TShipRecord::Crewmen] = 7;
  PlayerShip[TShipRecord::Officers] = 3;
  PlayerShip[TShipRecord::Marines] = 10;
  PlayerShip[TShipRecord::Pirates] = 1;
  PlayerShip[TShipRecord::Droids] = 5;
  Rec().answer4 = 2;
  EmergencyShieldRecharge();
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 300) << "No changes nothing";
  Rec().answer4 = 1;
  {
    const ScriptedDraws draws{61};
    EmergencyShieldRecharge();
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 650);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 1);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 5);
  EXPECT_EQ(PlayerShip[TShipRecord::Pirates], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 5);
  EXPECT_EQ(Rec().topics.back(), "Reactor breach!");
  Rec().topics.clear();
  EmergencyShieldRecharge();
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"N/A"}));
  // The next battle allows it again; a draw below 61 spares the crew.
  PrepareFleetBattle();
  EXPECT_EQ(PlayerShip[TShipRecord::EmergencyRechargeUsed], 0);
  Rec().topics.clear();
  PlayerShip[TShipRecord::Shields] = 300;
  {
    const ScriptedDraws draws{60};
    EmergencyShieldRecharge();
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100}));
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 650);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 5);
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Emergency recharge?", "Success!"}));
}

// The battle screen is told what changed: the set-up clears it, and places
// the starbase of a battle with one; each exchange of a duel shows both
// shield bars, and a ship lost in it redraws the battle; the emergency
// recharge redraws the flagship at its full shields.
TEST_F(FleetBattleTest, TheBattleScreenIsToldWhatChanged) {
  static std::vector<std::string> shown;
  Screens().ResetFleetBattleScreen = [] { shown.push_back("reset"); };
  Screens().PlaceFleetBattleStarbase = [] { shown.push_back("starbase"); };
  Screens().ShowFleetShieldBars = [] {
    shown.push_back("bars " + std::to_string(EnemyBattleFleet[1][Shields]) + " " +
                    std::to_string(PlayerBattleFleet[2][Shields]));
  };
  Screens().RedrawFleetBattle = [] { shown.push_back("redraw " + std::to_string(PlayerShip[TShipRecord::Shields])); };
  using Calls = std::vector<std::string>;
  for (const int station : {0, 1}) {
    SCOPED_TRACE(station);
    shown.clear();
    RandSeed(3);
    SetupFleetBattle(2, faOuterRim, 2, station);
    EXPECT_EQ(shown, station == 1 ? (Calls{"reset", "starbase"}) : (Calls{"reset"}));
  }

  struct Case {
    std::int32_t enemyShields;
    Calls shown;
  } cases[] = {{5000, {"bars 4851 1000"}}, {100, {"bars -49 1000", "redraw 381"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemyShields);
    Battle(4, kDestroyer, 2, kPatton, c.enemyShields);
    PlayerShip[TShipRecord::Shields] = 300;
    ASSERT_TRUE(OrderEscortAttack());  // the flagship's 300 raised by 81
    shown.clear();
    const ScriptedDraws draws{99, 26, 0, 51};  // the escort hits for 99 + 50, the enemy misses
    FleetDuelExchange();
    EXPECT_EQ(shown, c.shown);
  }

  Battle(4, kDestroyer, 4, kDestroyer, 500);
  shown.clear();
  Rec().answer4 = 1;
  const ScriptedDraws spared{0};
  EmergencyShieldRecharge();
  EXPECT_EQ(shown, (Calls{"redraw 650"}));
}

TEST_F(FleetBattleTest, RetreatAndQuitQuestion) {
  Battle(4, kDestroyer, 4, kDestroyer, 500);
  Rec().answer4 = 2;
  RetreatFromFleetBattle();
  EXPECT_EQ(Rec().closes, 0);
  EXPECT_FALSE(FleetBattleCloseAllowed());
  EXPECT_FALSE(GameEnded);
  Rec().answer4 = 1;
  RetreatFromFleetBattle();
  EXPECT_EQ(Rec().closes, 1);
  EXPECT_EQ(FleetBattleOver, 1);
  EXPECT_EQ(FleetBattleWon, 0);
  EXPECT_TRUE(FleetBattleCloseAllowed()) << "closed by the game: no question";
  FleetBattleOver = 0;
  Rec().topics.clear();
  EXPECT_TRUE(FleetBattleCloseAllowed());
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Quit game?"}));
  EXPECT_TRUE(GameEnded);
  EXPECT_EQ(Rec().navigationCloses, 1);
  // Nothing runs once the game has ended.
  EXPECT_FALSE(FightFleetBattle(0, faOuterRim, 0, 0));
  AttackSelectedEnemy();
  EXPECT_EQ(Rec().topics.size(), 1u);
}

TEST_F(FleetBattleTest, FightFleetBattleFollowsTheProtocol) {
  InstallCombatRuleCalls();
  Rec().onBattleScreen = [] {
    EXPECT_EQ(PlayerBattleFleet[1][Present], 1);
    FleetBattleWon = 1;
  };
  EXPECT_TRUE(AskRule(Rules().FightFleetBattle, false, 0, 2, 1, 0));
  Rec().onBattleScreen = [] {};
  EXPECT_FALSE(AskRule(Rules().FightFleetBattle, true, 0, 2, 1, 0));
}

class RaidTest : public FleetBattleTest {
 protected:
  void SetUp() override {
    FleetBattleTest::SetUp();
    TDataRow& planet = Locations[3][2];
    planet[TLocationRecord::Visible] = 1;
    planet[TLocationRecord::Kind] = lkAgricultural;
    planet[TLocationRecord::Owner] = faOuterRim;
    StarSystems[3][TStarSystemRecord::SecurityLevel] = 1;
    FactionTexts[1][5] = "FederationLogo";
  }
};

TEST_F(RaidTest, WonPlanetRaidPaysFlagsAndSupportsTheWar) {
  FactionRelations[faOuterRim][TFactionRecord::CriminalDays] = -5;
  StarSystems[3][TStarSystemRecord::InvasionActive] = 1;
  StarSystems[3][TStarSystemRecord::InvasionAttacker] = faFederation;
  StarSystems[3][TStarSystemRecord::DefenderScore] = 400;
  Rec().onBattleScreen = [] {
    EXPECT_EQ(EnemyBattleFleet[1][ShipType], kOrbitalTurretsType);
    EXPECT_EQ(EnemyBattleFleet[1][SizeCategory], 2);
    EXPECT_EQ(EnemyBattleFleet[2][Present], 0);
    EXPECT_EQ(PlayerBattleFleet[2][Present], 0) << "no outpost: the flagship alone";
    FleetBattleWon = 1;
  };
  // The money panel shows the raid's experience, and again once a level-up has started it anew.
  static std::vector<std::string> panel;
  panel.clear();
  Screens().UpdateMoneyAndShields = [] {
    panel.push_back(std::to_string(Player[TPlayerRecord::Credits]) + " " +
                    std::to_string(Player[TPlayerRecord::ExperiencePoints]));
  };
  Rules().CheckLevelUp = [] { Player[TPlayerRecord::ExperiencePoints] = 0; };
  const ScriptedDraws draws{5, 10};
  RaidPlanet();
  EXPECT_EQ(panel, (std::vector<std::string>{"200005 20000", "200005 0"}));
  EXPECT_EQ(Player[TPlayerRecord::Credits], 200005);
  EXPECT_EQ(Locations[3][2][TLocationRecord::RaidCooldown], 360);
  EXPECT_EQ(StarSystems[3][TStarSystemRecord::AttackerScore], 20);
  EXPECT_EQ(StarSystems[3][TStarSystemRecord::CampaignContributions], 1);
  EXPECT_EQ(FactionRelations[faOuterRim][TFactionRecord::CriminalDays], 130);
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Orbital defense!", "treasurer.jpg", "FederationLogo.jpg",
                                                    "War supported!", "Flagged criminal!"}));
  EXPECT_EQ(
      Rec().texts[1],
      "You raid the planet\xC2\xB4s capital city and - while wreaking unbelievable havoc - you plunder 200,005 $.");
}

// A won raid pays Random(100000) + M x 200,000 and flags Random(120) x M + 120
// criminal days, M the multiplier of the planet's kind; a lost one pays
// nothing and flags Random(120) + 120 whatever M.
TEST_F(RaidTest, TheLootAndCriminalFlagOfARaidGrowWithThePlanetsMultiplier) {
  struct Case {
    std::int32_t kind;
    bool won;
    std::int32_t credits, days;
  } cases[] = {{lkUnclassified, true, 200'005, 130},
               {lkAgricultural, true, 200'005, 130},
               {lkMining, true, 400'005, 140},
               {lkLuxury, true, 600'005, 150},
               {lkIndustrial, true, 600'005, 150},
               {lkLocalCapital, true, 800'005, 160},
               {lkCapital, true, 1'000'005, 170},
               {lkLuxury, false, 0, 130},
               {lkCapital, false, 0, 130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.won ? " won" : " lost"));
    FactionRelations[faOuterRim][TFactionRecord::CriminalDays] = 0;
    Player[TPlayerRecord::Credits] = 0;
    Locations[3][2][TLocationRecord::Kind] = c.kind;
    static std::unique_ptr<ScriptedDraws> afterBattle;
    static bool won;
    won = c.won;
    // The fleet's own draws are the generator's; those after the battle are scripted.
    Rec().onBattleScreen = [] {
      FleetBattleWon = won ? 1 : 0;
      afterBattle = won ? std::make_unique<ScriptedDraws>(std::initializer_list<std::int32_t>{5, 10})
                        : std::make_unique<ScriptedDraws>(std::initializer_list<std::int32_t>{10});
    };
    RandSeed(3);
    RaidPlanet();
    ASSERT_TRUE(afterBattle);
    EXPECT_EQ(afterBattle->Remaining(), 0u);
    const std::vector<std::int32_t> ranges =
        c.won ? std::vector<std::int32_t>{100'000, 120} : std::vector<std::int32_t>{120};
    EXPECT_EQ(afterBattle->Ranges(), ranges);
    afterBattle.reset();
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits);
    EXPECT_EQ(FactionRelations[faOuterRim][TFactionRecord::CriminalDays], c.days);
    EXPECT_EQ(Rec().topics.back(), "Flagged criminal!");
  }
}

// The defence a raid meets: a planet's by its kind, a pirate outpost's by the
// system's security level. A lower-case letter is that ship or, as the draw
// falls, a cruise missile in its place.
TEST_F(RaidTest, EachDefenceLevelFieldsItsFleet) {
  struct Case {
    bool outpost;
    std::int32_t level;  // the planet's kind or the system's security level
    const char* fleet;
  } cases[] = {{false, lkUnclassified, "T........."},
               {false, lkAgricultural, "T........."},
               {false, lkMining, "TCDd......"},
               {false, lkLuxury, "TCDd......"},
               {false, lkIndustrial, "TTBc......"},
               {false, lkLocalCapital, "TTTccC...."},
               {false, lkCapital, "TTTMMCCC.."},
               {true, 1, "P........."},
               {true, 2, "PC........"},
               {true, 3, "PC........"},
               {true, 4, "PCD......."},
               {true, 5, "PCC......."},
               {true, 6, "PCCC......"}};
  static std::string shape;
  Rec().onBattleScreen = [] {
    const bool outpost = EnemyBattleFleet[1][ShipType] == kPirateBaseType;
    shape = FleetShape(EnemyBattleFleet, outpost ? faPirates : faOuterRim);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.outpost ? " outpost" : " planet"));
    std::string standing(kFleetSlotCount, '-');  // each slot seen as its ship at least once
    std::string missiles(kFleetSlotCount, '-');  // and each lower-case one as a missile
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
      RandSeed(seed);
      shape.clear();
      if (c.outpost) {
        StarSystems[3][TStarSystemRecord::SecurityLevel] = c.level;
        RaidPirateBase();
      } else {
        Locations[3][2][TLocationRecord::Kind] = c.level;
        RaidPlanet();
      }
      ASSERT_EQ(shape.size(), static_cast<std::size_t>(kFleetSlotCount));
      for (std::size_t k = 0; k < shape.size(); ++k) {
        const char given = c.fleet[k], ship = static_cast<char>(std::toupper(given));
        EXPECT_TRUE(shape[k] == ship || (given != ship && shape[k] == 'M')) << "slot " << k + 1 << ": " << shape;
        if (shape[k] == ship) standing[k] = ship;
        if (given != ship && shape[k] == 'M') missiles[k] = given;
      }
    }
    std::string ships = c.fleet, expectedMissiles = c.fleet;
    for (char& letter : ships) letter = static_cast<char>(std::toupper(letter));
    for (char& letter : expectedMissiles)
      if (std::isupper(static_cast<unsigned char>(letter)) || letter == '.') letter = '-';
    EXPECT_EQ(standing, ships) << "a slot never held its own ship";
    EXPECT_EQ(missiles, expectedMissiles) << "a slot that may hold a missile never did";
  }
}

// The defence's ship that may be a cruise missile is one on a draw below 30
// out of 100: a mining planet's fourth, the last draw before the encounter.
TEST_F(RaidTest, TheDefencesMissileComesOnADrawBelowThirty) {
  static std::string shape;
  static const ScriptedDraws* watching = nullptr;
  static std::size_t beforeEncounter = 0;
  const auto raid = [this](const ScriptedDraws& draws) {
    TearDown();
    SetUp();
    Rec().onBattleScreen = [] { shape = FleetShape(EnemyBattleFleet, faOuterRim); };
    Screens().PlayEncounterSound = [] { beforeEncounter = watching->Ranges().size(); };
    Locations[3][2][TLocationRecord::Kind] = lkMining;
    shape.clear();
    watching = &draws;
    RaidPlanet();
    watching = nullptr;
  };
  std::vector<std::int32_t> ranges;
  RandSeed(7);
  {
    const ScriptedDraws replay{};
    raid(replay);
    ranges = replay.Ranges();
  }
  ASSERT_GT(beforeEncounter, 0u);
  ASSERT_EQ(ranges[beforeEncounter - 1], 100);
  const std::size_t missileDraw = beforeEncounter - 1;
  for (const auto& [draw, fourth] : {std::pair{29, 'M'}, std::pair{30, 'D'}}) {
    SCOPED_TRACE(draw);
    RandSeed(7);
    std::vector<std::int32_t> values;
    for (std::size_t k = 0; k < missileDraw; ++k) values.push_back(Random(ranges[k]));
    values.push_back(draw);
    {
      const ScriptedDraws script(values);
      raid(script);
      EXPECT_EQ(beforeEncounter, missileDraw + 1);
    }
    ASSERT_EQ(shape.size(), static_cast<std::size_t>(kFleetSlotCount));
    EXPECT_EQ(shape.substr(0, 4), std::string("TCD") + fourth);
  }
}

// A won raid in a system at war moves the war towards the player's faction:
// a twentieth of the other side's score times the multiplier goes to the
// player's side, whether it attacks or defends; a planet's, or an outpost's.
TEST_F(RaidTest, AWonRaidMovesTheWarTowardsThePlayersSide) {
  struct Case {
    bool outpost;
    std::int32_t level;  // the planet's kind or the system's security level
    std::int32_t attacker;
    std::int32_t attackerScore, defenderScore;
  } cases[] = {{false, lkMining, faFederation, 400 + 2 * 50, 1'000},
               {false, lkMining, faCoalition, 400, 1'000 + 2 * 20},
               {false, lkCapital, faCoalition, 400, 1'000 + 5 * 20},
               {true, 4, faFederation, 400 + 3 * 50, 1'000},
               {true, 6, faCoalition, 400, 1'000 + 5 * 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.outpost ? " outpost" : " planet") + " " + std::to_string(c.attacker));
    Rec().topics.clear();
    Locations[3][2][TLocationRecord::Visible] = 1;
    TDataRow& system = StarSystems[3];
    system[TStarSystemRecord::InvasionActive] = 1;
    system[TStarSystemRecord::InvasionAttacker] = c.attacker;
    system[TStarSystemRecord::AttackerScore] = 400;
    system[TStarSystemRecord::DefenderScore] = 1'000;
    system[TStarSystemRecord::CampaignContributions] = 0;
    Rec().onBattleScreen = [] { FleetBattleWon = 1; };
    RandSeed(4);
    if (c.outpost) {
      system[TStarSystemRecord::SecurityLevel] = c.level;
      RaidPirateBase();
    } else {
      Locations[3][2][TLocationRecord::Kind] = c.level;
      RaidPlanet();
    }
    EXPECT_EQ(system[TStarSystemRecord::AttackerScore], c.attackerScore);
    EXPECT_EQ(system[TStarSystemRecord::DefenderScore], c.defenderScore);
    EXPECT_EQ(Count("War supported!"), 1);
    // Only a planet's raid counts as a contribution to the campaign.
    EXPECT_EQ(system[TStarSystemRecord::CampaignContributions], c.outpost ? 0 : 1);
  }
}

// A pirate outpost destroyed pays half of Random(100000) + M x 200,000, M
// the multiplier of the system's security level, and 20,000 experience
// points; it is no longer shown. A lost raid pays nothing and leaves it.
TEST_F(RaidTest, AnOutpostsRewardGrowsWithTheSystemsSecurity) {
  struct Case {
    std::int32_t security;
    bool won;
    std::int32_t credits;
  } cases[] = {{0, true, 100'002}, {1, true, 100'002}, {2, true, 200'002}, {3, true, 300'002}, {4, true, 300'002},
               {5, true, 400'002}, {6, true, 500'002}, {7, true, 100'002}, {6, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.security) + (c.won ? " won" : " lost"));
    Rec().topics.clear();
    Rec().texts.clear();
    Player[TPlayerRecord::Credits] = 0;
    Player[TPlayerRecord::ExperiencePoints] = 0;
    Locations[3][2][TLocationRecord::Visible] = 1;
    Locations[3][2][TLocationRecord::Kind] = lkPirateHideout;
    StarSystems[3][TStarSystemRecord::SecurityLevel] = c.security;
    static std::unique_ptr<ScriptedDraws> afterBattle;
    static bool won;
    won = c.won;
    Rec().onBattleScreen = [] {
      FleetBattleWon = won ? 1 : 0;
      afterBattle = std::make_unique<ScriptedDraws>(std::initializer_list<std::int32_t>{5});
    };
    RandSeed(8);
    RaidPirateBase();
    ASSERT_TRUE(afterBattle);
    EXPECT_EQ(afterBattle->Ranges(), c.won ? std::vector<std::int32_t>{100'000} : std::vector<std::int32_t>{});
    afterBattle.reset();
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits);
    EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], c.won ? 20'000 : 0);
    EXPECT_EQ(Locations[3][2][TLocationRecord::Visible], c.won ? 0 : 1);
    if (c.won) {
      EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Base raid!", "treasurer.jpg", "FederationLogo.jpg"}));
      ASSERT_GE(Rec().texts.size(), 2u);
      EXPECT_EQ(Rec().texts[1], "For the destruction of the pirate hideout you receive a reward of " +
                                    FormatThousands(c.credits) + " $.");
    } else {
      EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Base raid!"}));
    }
  }
}

// The orbital defence comes in the owner's turrets.
TEST_F(RaidTest, TheOrbitalDefenceShowsTheOwnersTurrets) {
  static std::string picture;
  Screens().ShowMessage1 = [](const std::string& topic, const std::string&, const std::string& shown) {
    if (topic == "Orbital defense!") picture = shown;
  };
  for (const auto& [owner, expected] : {std::pair{faFederation, "Federation_spaceturret_scene.jpg"},
                                        {faOuterRim, "OuterRim_spaceturret_scene.jpg"},
                                        {faCoalition, "Coalition_spaceturret_scene.jpg"},
                                        {faSyndicate, "Syndicate_spaceturret_scene.jpg"},
                                        {faPirates, "Pirate_spaceturret_scene.jpg"},
                                        {faOwnEmpire, "Pirate_spaceturret_scene.jpg"}}) {
    SCOPED_TRACE(owner);
    picture.clear();
    Locations[3][2][TLocationRecord::Owner] = owner;
    RandSeed(2);
    RaidPlanet();
    EXPECT_EQ(picture, expected);
  }
}

// A raid needs the ship at one of a system's places, slots 1 to 10: anywhere
// else neither raid starts.
TEST_F(RaidTest, ARaidStartsOnlyAtAPlaceOfASystem) {
  struct Case {
    std::int32_t system, slot;
    bool starts;
  } cases[] = {{3, 1, true},
               {3, kSlotCount, true},
               {1, 2, true},
               {kSystemCount, 2, true},
               {3, 0, false},
               {3, kSlotCount + 1, false},
               {3, -1, false},
               {0, 2, false},
               {kSystemCount + 1, 2, false}};
  for (const Case& c : cases) {
    for (const bool outpost : {false, true}) {
      SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.slot) + (outpost ? " outpost" : " planet"));
      Rec().topics.clear();
      PlayerShip[TShipRecord::System] = c.system;
      PlayerShip[TShipRecord::Location] = c.slot;
      if (c.starts) {
        TDataRow& place = Locations[static_cast<std::size_t>(c.system)][static_cast<std::size_t>(c.slot)];
        place[TLocationRecord::Visible] = 1;
        place[TLocationRecord::Kind] = outpost ? lkPirateHideout : lkAgricultural;
        place[TLocationRecord::Owner] = faOuterRim;
      }
      Rec().onBattleScreen = [] { FleetBattleWon = 1; };
      static int encounterSounds;
      encounterSounds = 0;
      Screens().PlayEncounterSound = [] { ++encounterSounds; };
      RandSeed(6);
      outpost ? RaidPirateBase() : RaidPlanet();
      EXPECT_EQ(encounterSounds, c.starts ? 1 : 0);
      if (c.starts) {
        ASSERT_FALSE(Rec().topics.empty());
        EXPECT_EQ(Rec().topics.front(), outpost ? "Base raid!" : "Orbital defense!");
        EXPECT_GT(Player[TPlayerRecord::Credits], 0);
      } else {
        EXPECT_TRUE(Rec().topics.empty());
      }
      Player[TPlayerRecord::Credits] = 0;
    }
  }
}

TEST_F(RaidTest, LostPlanetRaidFlagsAndQuitStopsEverything) {
  FactionRelations[faOuterRim][TFactionRecord::CriminalDays] = 50;
  Locations[3][2][TLocationRecord::Kind] = lkCapital;  // defence level 5: eight ships
  Rec().onBattleScreen = [] {
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(EnemyBattleFleet[static_cast<std::size_t>(k)][Present], 1) << k;
    EXPECT_EQ(EnemyBattleFleet[4][ShipType], kCruiseMissileType);
  };
  RandSeed(5);
  RaidPlanet();
  EXPECT_EQ(Rec().topics.back(), "Flagged criminal!");
  const std::int32_t days = FactionRelations[faOuterRim][TFactionRecord::CriminalDays];
  EXPECT_GE(days, 50 + 120);
  EXPECT_LT(days, 50 + 240);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 0);

  // The game quit on the battle's screen: nothing more is told or flagged.
  Rec().topics.clear();
  Rec().onBattleScreen = [] { GameEnded = true; };
  RaidPlanet();
  EXPECT_EQ(Rec().topics, (std::vector<std::string>{"Orbital defense!"}));
  EXPECT_EQ(FactionRelations[faOuterRim][TFactionRecord::CriminalDays], days);
}

// A planet of no faction's (a save's odd owner) flags nobody, won or lost.
TEST_F(RaidTest, ARaidOnAPlanetOfNoFactionFlagsNobody) {
  for (const std::int32_t owner : {-1, kFactionCount}) {
    for (const bool won : {false, true}) {
      SCOPED_TRACE(std::to_string(owner) + (won ? " won" : " lost"));
      Locations[3][2][TLocationRecord::Owner] = owner;
      static bool wins;
      wins = won;
      Rec().onBattleScreen = [] { FleetBattleWon = wins ? 1 : 0; };
      RandSeed(10);
      RaidPlanet();
      EXPECT_EQ(Rec().topics.back(), "Flagged criminal!");
      for (const TDataRow& relations : FactionRelations) EXPECT_EQ(relations[TFactionRecord::CriminalDays], 0);
    }
  }
}

TEST_F(RaidTest, OwnPirateOutpostSendsReinforcements) {
  TDataRow& outpost = Locations[3][5];
  outpost[TLocationRecord::Visible] = 1;
  outpost[TLocationRecord::Kind] = lkPirateHideout;
  outpost[TLocationRecord::OwnedByPlayer] = 1;
  Rec().onBattleScreen = [] {
    EXPECT_EQ(PlayerBattleFleet[2][Livery], faPirates);
    EXPECT_EQ(PlayerBattleFleet[2][SizeCategory], 3);
    EXPECT_EQ(PlayerBattleFleet[3][Livery], faFederation);
    EXPECT_EQ(PlayerBattleFleet[4][SizeCategory], 4);
  };
  RandSeed(9);
  RaidPlanet();
  EXPECT_EQ(Count("Reinforcements!"), 1);
}

// Only a shown pirate hideout the player owns, at any place of the system,
// sends its pirates.
TEST_F(RaidTest, OnlyThePlayersOwnShownOutpostsSendReinforcements) {
  struct Case {
    const char* name;
    int slot, visible, kind, owned;
    bool sends;
  } cases[] = {
      {"at the first place", 1, 1, lkPirateHideout, 1, true},
      {"at the last place", kSlotCount, 1, lkPirateHideout, 1, true},
      {"hidden", 5, 0, lkPirateHideout, 1, false},
      {"not the player's", 5, 1, lkPirateHideout, 0, false},
      {"owned another way", 5, 1, lkPirateHideout, 2, false},
      {"a planet of the player's", 5, 1, lkMining, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rec().topics.clear();
    for (int k = 1; k <= kSlotCount; ++k)
      if (k != 2) Locations[3][static_cast<std::size_t>(k)] = TDataRow{};
    TDataRow& outpost = Locations[3][static_cast<std::size_t>(c.slot)];
    outpost[TLocationRecord::Visible] = c.visible;
    outpost[TLocationRecord::Kind] = c.kind;
    outpost[TLocationRecord::OwnedByPlayer] = c.owned;
    static bool sends;
    sends = c.sends;
    Rec().onBattleScreen = [] {
      for (int slot = 2; slot <= 4; ++slot) {
        const TDataRow& row = PlayerBattleFleet[static_cast<std::size_t>(slot)];
        EXPECT_EQ(row[Present], sends ? 1 : 0) << slot;
        if (sends) {
          EXPECT_EQ(GetShipProperty(row[ShipType], spSizeClass), 3) << slot;
          EXPECT_EQ(row[Shields], GetShipProperty(row[ShipType], spBaseShields)) << slot;
        }
      }
      EXPECT_EQ(PlayerBattleFleet[5][Present], 0);
    };
    RandSeed(9);
    RaidPlanet();
    EXPECT_EQ(Count("Reinforcements!"), c.sends ? 1 : 0);
  }
}

TEST_F(RaidTest, WonPirateBaseRaidPaysAndRemovesTheOutpost) {
  Locations[3][2][TLocationRecord::Kind] = lkPirateHideout;
  StarSystems[3][TStarSystemRecord::SecurityLevel] = 9;  // counts as level 1
  Rec().onBattleScreen = [] {
    EXPECT_EQ(EnemyBattleFleet[1][ShipType], kPirateBaseType);
    EXPECT_EQ(EnemyBattleFleet[1][SizeCategory], 1);
    EXPECT_EQ(EnemyBattleFleet[2][Present], 0);
    FleetBattleWon = 1;
  };
  // The navigation screen: refreshed by the reward, then redrawn without the outpost.
  static std::vector<std::string> travel;
  travel.clear();
  Screens().UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
    travel.push_back(std::to_string(redraw) + " " + std::to_string(system) + " " +
                     std::to_string(Locations[3][2][TLocationRecord::Visible]));
  };
  const ScriptedDraws draws{1000};
  RaidPirateBase();
  EXPECT_EQ(travel, (std::vector<std::string>{"0 3 1", "1 3 0"}));
  EXPECT_EQ(Player[TPlayerRecord::Credits], 100500);
  EXPECT_EQ(Locations[3][2][TLocationRecord::Visible], 0);
  EXPECT_EQ(FactionRelations[faPirates][TFactionRecord::CriminalDays], 0);
  EXPECT_EQ(Count("Flagged criminal!"), 0);

  // Lost: the outpost stays.
  Locations[3][2][TLocationRecord::Visible] = 1;
  Rec().onBattleScreen = [] {};
  RaidPirateBase();
  EXPECT_EQ(Locations[3][2][TLocationRecord::Visible], 1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 100500);
}

// The stations and large ships take the large symbols, the medium and small
// ships the small ones, each in slot order up to the symbols there are.
TEST(FleetSymbols, EachKindFillsItsSymbolsInSlotOrder) {
  std::array<TDataRow, 12> fleet{};
  for (const auto& [slot, category] : {std::pair{1, 1}, {2, 4}, {4, 2}, {5, 3}, {8, 0}, {10, 3}}) {
    fleet[static_cast<std::size_t>(slot)][Present] = 1;
    fleet[static_cast<std::size_t>(slot)][SizeCategory] = category;
  }
  fleet[3][SizeCategory] = 2;  // no ship in this slot
  FleetSymbolSlots shown = AssignFleetSymbols(fleet, 4, 7);
  EXPECT_EQ(shown.large, (std::array<std::int32_t, 5>{0, 1, 4, 8, 0}));
  EXPECT_EQ(shown.small, (std::array<std::int32_t, 8>{0, 2, 5, 10, 0, 0, 0, 0}));
  shown = AssignFleetSymbols(fleet, 1, 2);
  EXPECT_EQ(shown.large, (std::array<std::int32_t, 5>{0, 1, 0, 0, 0}));
  EXPECT_EQ(shown.small, (std::array<std::int32_t, 8>{0, 2, 5, 0, 0, 0, 0, 0}));
}

}  // namespace
