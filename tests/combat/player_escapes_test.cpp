/*
 * Drives PlayerCombatAction through the player's ways out of a fight, robbery, boarding and the
 * moves of a combat situation, and checks what each costs, rolls, tells and leaves behind. Each
 * test writes ships, hold and effects into global state, runs actions, most with scripted draws,
 * then reads that state and Record(), where dialogs, messages, notices, log lines and sounds are
 * gathered. PlayerEscapes starts the common fight, and Escapes, Robbery and Boarding build on it.
 * As the state is shared, a test looping over cases must restore what the last action changed.
 * Rolls are mostly scripted on both sides of a limit, so a limit off by one shows.
 */
#include "combat/player_escapes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/action_costs.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

// Common start for the tests below: a fight opened against the fixture's state with five action
// points, the full price of an escape. The base SetUp and StartFight come first, so the five
// points are written over whatever they leave there.
class PlayerEscapes : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kStarwolf);
    PlayerShip[TShipRecord::ActionPoints] = 5;
  }
  std::int32_t Ap() const { return PlayerShip[TShipRecord::ActionPoints]; }
  // An escape has to do two things, end the combat and close its screen. Checking the flag alone
  // would let a fight that is over but still on display pass.
  bool Closed() const { return ShipCombatOver == 1 && Record().Called("close"); }
};

// One row of the escape table. The roll succeeds on a draw below the chance, so a chance of 40
// means 39 escapes and 40 does not.
struct EscapeCase {
  const char* name;
  std::int32_t ability;
  std::int32_t chance;
  // A function rather than ready-made values, because the table is built when the tests are
  // registered, before SetUp starts the fight. The test body calls it once the ships exist.
  void (*arrange)();
  const char* successLog;
  const char* failTopic;
};

// PlayerEscapes already brings the test base class, so the parameter comes from
// WithParamInterface, which adds no second one.
class Escapes : public PlayerEscapes, public testing::WithParamInterface<EscapeCase> {};

TEST_P(Escapes, SucceedBelowTheChance) {
  GetParam().arrange();
  // The gauge shows what the escape cost before its dialog comes up.
  Screens().UpdateActionPointDisplay = [] {
    Record().calls.push_back("gauge " + std::to_string(PlayerShip[TShipRecord::ActionPoints]));
  };
  RecordSoundsAndFlashes();
  // The highest draw that still succeeds, 39 for Flee with its chance of 40. It is the one number
  // scripted, and the checks below confirm that it was used up and was drawn out of 100.
  ScriptedDraws draws{GetParam().chance - 1};
  PlayerCombatAction(GetParam().ability);
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"fly"}));
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100}));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Ap(), 0);
  const auto& calls = Record().calls;
  const auto dialog =
      std::find_if(calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("Message1 ", 0) == 0; });
  // Without a dialog the search below would run over the whole list, and a gauge update at any
  // moment would pass.
  ASSERT_NE(dialog, calls.end());
  // The search stops at the dialog and returns it when nothing is found, so this demands a gauge
  // reading of 0 before the first Message1. Points taken off after the dialog would fail here.
  EXPECT_NE(std::find(calls.begin(), dialog, "gauge 0"), dialog);
  EXPECT_TRUE(Record().Logged(GetParam().successLog)) << GetParam().successLog;
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 1);  // neither destroyed nor beaten
}

// The other side of the limit: a draw equal to the chance, such as 40 for Flee, must fail. The
// sound and the loss of all five points are the same as in a success, but the fight goes on and a
// message tells of the failure.
TEST_P(Escapes, FailAtTheChance) {
  GetParam().arrange();
  RecordSoundsAndFlashes();
  ScriptedDraws draws{GetParam().chance};
  PlayerCombatAction(GetParam().ability);
  EXPECT_EQ(Record().sounds, (std::vector<std::string>{"fly"}));
  EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100}));
  EXPECT_EQ(ShipCombatOver, 0);
  EXPECT_EQ(Ap(), 0);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().topic, GetParam().failTopic);
}

void Nothing() {}
// Cloak is refused without a cloaking device, as RequirementsCostNothing checks; with cargo system
// 3 it goes through to its roll.
void WithCloak() { PlayerShip[TShipRecord::CargoSystemModel] = 3; }
// Hit and run needs the enemy's shields at half their base or less, and a single point is well
// under that.
void EnemyShieldsLow() { EnemyShip[TShipRecord::Shields] = 1; }
// Cargo drop is refused with an empty hold, so something has to be aboard.
void WithCargo() { CargoHold[5] = 3; }

// The names become part of the test names, so they must be unique and made of letters and digits,
// hence HitAndRun without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, Escapes,
    testing::Values(EscapeCase{"Flee", abFlee, 40, Nothing, "Flee - You are able to escape from the battle!",
                               "Escape failed !!"},
                    EscapeCase{"Cloak", abCloak, 80, WithCloak, "Cloak - You escape!", "Escape failed !!"},
                    EscapeCase{"Hide", abHideInNebula, 80, Nothing, "Hide -You escape!", "Escape failed !!"},
                    EscapeCase{"Retreat", abRetreat, 60, Nothing, "Retreat - You escape!", "Escape failed !!"},
                    EscapeCase{"HitAndRun", abHitAndRun, 80, EnemyShieldsLow,
                               "Hit and run - You are able to escape from the battle!", "Hit and run failed !!"},
                    EscapeCase{"CargoDrop", abCargoDrop, 80, WithCargo,
                               "Cargo drop - You drop some of your cargo and are able to escape from the battle!",
                               "Cargo drop failed !!"}),
    [](const testing::TestParamInfo<EscapeCase>& p) { return p.param.name; });

// A blocked escape is told to the player and leaves the five points untouched. The beam is
// consumed before the mark is set, so each refusal has a single cause.
TEST_F(PlayerEscapes, BlockersCostNothing) {
  ActivateEnemyEffect(abTractorBeam);
  PlayerCombatAction(abFlee);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().topic, "Escape impossible !!");
  EXPECT_TRUE(Record().Logged("Flee - The enemy ship uses a tractor beam. Trying to escape is useless!"));
  EXPECT_EQ(Ap(), 5);
  ConsumeEffect(Side::Enemy, abTractorBeam);
  ActivateEnemyEffect(abMark);
  PlayerCombatAction(abHideInNebula);
  EXPECT_EQ(Record().messages.back().text, "The enemy ship has put a target mark on you. You cannot cloak.");
  EXPECT_EQ(Ap(), 5);
  // Retreat is blocked by a tractor beam only.
  {
    // The target mark that stopped hiding is still active, yet a draw of 0, below Retreat's 60,
    // gets the player away.
    ScriptedDraws draws{0};
    PlayerCombatAction(abRetreat);
  }
  EXPECT_TRUE(Closed());
}

// The beam stays active throughout. It stops Flee, but neither the cargo drop nor hit and run asks
// for it to be gone.
TEST_F(PlayerEscapes, HitAndRunAndCargoDropWorkUnderATractorBeam) {
  ActivateEnemyEffect(abTractorBeam);
  CargoHold[3] = 4;
  CargoHold[7] = 9;
  {
    ScriptedDraws draws{80};  // the roll fails: the goods are lost all the same
    PlayerCombatAction(abCargoDrop);
  }
  // Of the two goods aboard, the one at the lower index is dropped whole, 4 to 0, and the other
  // keeps its 9.
  EXPECT_EQ(CargoHold[3], 0);
  EXPECT_EQ(CargoHold[7], 9);
  EXPECT_EQ(Ap(), 0);

  PlayerShip[TShipRecord::ActionPoints] = 5;
  // One point above half the base shields is refused with a notice and costs nothing. Taking that
  // point off again lands exactly on half, which is accepted, so the limit itself is included.
  EnemyShip[TShipRecord::Shields] = BaseShields(Side::Enemy) / 2 + 1;
  PlayerCombatAction(abHitAndRun);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().topic, "N/A");
  EXPECT_EQ(Ap(), 5);
  EnemyShip[TShipRecord::Shields] -= 1;
  {
    ScriptedDraws draws{0};
    PlayerCombatAction(abHitAndRun);
  }
  EXPECT_TRUE(Closed());
}

// An action whose requirement is missing stops before it is paid for. Cloak tells this by a dialog
// and the log, cargo drop and Short circuit by a notice.
TEST_F(PlayerEscapes, RequirementsCostNothing) {
  PlayerCombatAction(abCloak);  // no cloaking device
  EXPECT_TRUE(Record().Called("Message1 Problem !"));
  EXPECT_TRUE(Record().Logged("Cloak - Problem !"));
  PlayerCombatAction(abCargoDrop);  // empty hold
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().text, "You do not have any cargo you could drop.");
  // Short circuit is no move of its own here: choosing it brings up a notice and takes no points.
  // It counts when boarding, where owning it raises the chance.
  PlayerCombatAction(abShortCircuit);
  EXPECT_EQ(Record().notices.back().topic, "Short circuit");
  EXPECT_EQ(Ap(), 5);
  // One point short of the price of 5. The cargo and the weak enemy shields below meet the
  // escapes' other needs, so the lack of points is the one reason left to refuse them.
  PlayerShip[TShipRecord::ActionPoints] = 4;
  CargoHold[1] = 2;
  EnemyShip[TShipRecord::Shields] = 1;
  // Too few points: the one notice says so, whatever else the escape needs.
  for (const std::int32_t escape : {abCargoDrop, abHitAndRun}) {
    SCOPED_TRACE(escape);
    Record().notices.clear();
    PlayerCombatAction(escape);
    ASSERT_EQ(Record().notices.size(), 1u);
    EXPECT_EQ(Record().notices[0].topic, "Not enough AP!");
  }
  // Unlike a failed roll, which loses the goods, a refusal for lack of points must leave the hold
  // as it was.
  EXPECT_EQ(CargoHold[1], 2);
  EXPECT_EQ(Ap(), 4);
}

class Robbery : public PlayerEscapes {
 protected:
  // Expertise 1 is what makes the enemy a trader. The enemy of the plain fixture is not one, and
  // robbing it is refused with "No trader".
  void Trader(int type) {
    EnemyShip[TShipRecord::ShipType] = type;
    EnemyShip[TShipRecord::Expertise] = 1;
  }
};

// Each limit is tried one below and at its value: 59 and 60, 19 and 20, 89 and 90. A Shadowcat is
// of a bigger class than a Starwolf, so swapping the two ships turns 20 into 90.
TEST_F(Robbery, LimitBySizeClass) {
  struct Case {
    int enemyType;
    std::int32_t roll;
    bool success;
    int playerType = kStarwolf;
  };
  // 60 against a ship of the player's class, 20 against a bigger one, 90 against a smaller one.
  for (const Case& c :
       {Case{kStarwolf, 59, true}, Case{kStarwolf, 60, false}, Case{kShadowcat, 19, true}, Case{kShadowcat, 20, false},
        Case{kStarwolf, 89, true, kShadowcat}, Case{kStarwolf, 90, false, kShadowcat}}) {
    SCOPED_TRACE(std::to_string(c.playerType) + " " + std::to_string(c.roll));
    // The cases share one fight, so the end flag, the record and the points of the last robbery
    // have to be cleared first.
    ShipCombatOver = 0;
    Record() = FightRecord{};
    RecordSoundsAndFlashes();
    PlayerShip[TShipRecord::ShipType] = c.playerType;
    PlayerShip[TShipRecord::ActionPoints] = 5;
    Trader(c.enemyType);
    // A robbery takes two draws either way: first the roll, then the price after a success or the
    // reply after a refusal. Both must be used up.
    ScriptedDraws draws{c.roll, 0};  // the price, or the trader's reply
    PlayerCombatAction(abRobbery);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(ShipCombatOver == 1, c.success);
    EXPECT_EQ(Ap(), 0);
    EXPECT_EQ(Record().sounds, (std::vector<std::string>{"ability"}));
  }
  PlayerShip[TShipRecord::ShipType] = kStarwolf;
  // The last case fails, 90 against a limit of 90, so the record still holds a refused attempt for
  // these two checks.
  EXPECT_TRUE(Record().Called("Message1 Communicating"));
  EXPECT_TRUE(Record().Logged("Robbery -  Your attempt to convince the trader to surrender has failed."));
}

// The loot is the smaller of the enemy's cargo and the free hold, and is paid out at once. With
// 120 in the enemy's hold and 60 - 10 = 50 free, 50 are looted, 70 stay behind, and 50 * 100
// brings 1,000 credits to 6,000.
TEST_F(Robbery, LootIsLimitedByTheFreeHoldAndCredited) {
  constexpr const char* kFullHold =
      "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the enemy ship.";
  struct Case {
    // The rows cover one unit too many (51 into 50), an exact fit, where the text names nothing
    // left behind, a full hold, and a hold over its capacity, 70 in 60, which must count as full
    // and not as negative space.
    std::int32_t enemyHold, ownHold, aboard;
    std::int32_t credits;
    const char* text;
  } cases[] = {
      {120, 60, 10, 6'000,
       "Congratulations! You loot 50E of cargo (70E have to be left behind due to limited cargo space). You can sell "
       "it for $5,000."},
      {51, 60, 10, 6'000,
       "Congratulations! You loot 50E of cargo (1E have to be left behind due to limited cargo space). You can sell "
       "it for $5,000."},
      {50, 60, 10, 6'000, "Congratulations! You loot 50E of cargo. You can sell it for $5,000."},
      {1, 60, 10, 1'100, "Congratulations! You loot 1E of cargo. You can sell it for $100."},
      {120, 60, 60, 1'000, kFullHold},
      {120, 60, 70, 1'000, kFullHold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enemyHold) + " into " + std::to_string(c.ownHold) + " holding " +
                 std::to_string(c.aboard));
    ShipCombatOver = 0;
    Record() = FightRecord{};
    PlayerShip[TShipRecord::ActionPoints] = 5;
    Trader(kStarwolf);
    EnemyShip[TShipRecord::CargoCapacity] = c.enemyHold;
    PlayerShip[TShipRecord::CargoCapacity] = c.ownHold;
    CargoHold[2] = c.aboard;
    Player[TPlayerRecord::Credits] = 1000;
    {
      ScriptedDraws draws{0, 30};  // price 100 a unit
      PlayerCombatAction(abRobbery);
      // The price is drawn even when the hold is full and nothing can be looted, so the same two
      // ranges are expected of every row.
      EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100, 140}));
    }
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.credits);
    EXPECT_TRUE(Record().Called(std::string("Message7 ") + c.text));
    EXPECT_TRUE(Record().Logged("Robbery - You convince the trader to drop his cargo and retreat."));
    // The loot goes straight into credits: the cargo aboard stays as it was.
    EXPECT_EQ(CargoHold[2], c.aboard);
    EXPECT_TRUE(Closed());
  }
}

TEST_F(Robbery, TheTextNamesWhatReachedTheAccountAndAFullHoldStillEnds) {
  Trader(kStarwolf);
  EnemyShip[TShipRecord::CargoCapacity] = 10;
  // Ten units at 100 would bring 2147484000, more than a signed 32-bit number holds. The account
  // stops at 2147483647, and the dialog must name the 647 really gained, not the 1,000 the goods
  // are worth.
  Player[TPlayerRecord::Credits] = 2147483000;
  {
    ScriptedDraws draws{0, 30};
    PlayerCombatAction(abRobbery);
  }
  EXPECT_EQ(Player[TPlayerRecord::Credits], 2147483647);
  EXPECT_TRUE(Record().Called("Message7 Congratulations! You loot 10E of cargo. You can sell it for $647."));

  ShipCombatOver = 0;
  Record() = FightRecord{};
  PlayerShip[TShipRecord::ActionPoints] = 5;
  // Fills the hold to its capacity, so no space is free. The robbery must still close the fight,
  // though it pays nothing.
  CargoHold[1] = PlayerShip[TShipRecord::CargoCapacity];
  {
    ScriptedDraws draws{0, 0};
    PlayerCombatAction(abRobbery);
  }
  EXPECT_TRUE(
      Record().Called("Message7 Because of your full cargobay you - unfortunately - cannot loot any cargo "
                      "from the remains of the enemy ship."));
  EXPECT_TRUE(Closed());
}

TEST_F(Robbery, OnlyATraderAndEveryReplyIsQuoted) {
  PlayerCombatAction(abRobbery);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().topic, "No trader");
  EXPECT_EQ(Ap(), 5);
  // Draws 0 to 15 each pick a reply holding a quotation mark; 16 is the first draw past them.
  for (int draw = 0; draw < 16; ++draw) {
    const std::string reply = TraderRefusal(draw);
    EXPECT_NE(reply.find('"'), std::string::npos) << draw;
  }
  EXPECT_STREQ(TraderRefusal(16), "");
}

class Boarding : public PlayerEscapes {
 protected:
  // Meets every condition for boarding, so that a test can break one at a time: cargo system 5 for
  // the shuttles, a ship that can be boarded, shields at exactly a quarter, and an EMP of the
  // player's that holds the enemy still. The base SetUp must run first, since it starts the fight
  // whose ships are changed here.
  void SetUp() override {
    PlayerEscapes::SetUp();
    PlayerShip[TShipRecord::CargoSystemModel] = 5;
    EnemyShip[TShipRecord::ShipType] = kPatton;
    EnemyShip[TShipRecord::EngineModel] = 0;
    EnemyShip[TShipRecord::CargoSystemModel] = 0;
    EnemyShip[TShipRecord::Shields] = GetMaxShields(kPatton, 0, 0) / 4;
    EnemyShip[TShipRecord::Crewmen] = 20;
    ActivatePlayerEffect(abEmp);
  }
};

// Each step spoils one condition and expects its notice. A single point above a quarter is
// refused, while the quarter itself is accepted by the other boarding tests, although the notice
// says "below 25%".
TEST_F(Boarding, RefusalsCostNothing) {
  EnemyShip[TShipRecord::Shields] += 1;
  PlayerCombatAction(abBoardingShip);
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().text,
            "Before you can board an enemy ship, the enemies shields have to drop below 25%.");
  EnemyShip[TShipRecord::Shields] -= 1;
  ConsumeEffect(Side::Player, abEmp);
  PlayerCombatAction(abBoardingShip);
  EXPECT_EQ(Record().notices.back().text, "The enemy ship first needs to be immobile (e.g. by an EMP strike).");
  // EMP II immobilises the enemy as well as the first grade does, so the next refusal is about the
  // ship's type and no longer about its movement.
  ActivatePlayerEffect(abEmpII);
  EnemyShip[TShipRecord::ShipType] = 12;  // a fixed unit
  PlayerCombatAction(abBoardingShip);
  EXPECT_EQ(Record().notices.back().text, "Squadrons of ships, missiles or bases cannot be boarded.");
  // The enemy is still the fixed unit of the step before, yet the notice now asks for shuttles or
  // pirates: the player's own means are checked ahead of the enemy's type.
  PlayerShip[TShipRecord::CargoSystemModel] = 0;
  PlayerCombatAction(abBoardingShip);
  EXPECT_EQ(Record().notices.back().text,
            "To board an enemy ship you first have to upgrade your cargo bay to boarding shuttles or hire a pirate "
            "crew.");
  EXPECT_EQ(Ap(), 5);
}

// Boarding adds 1 to its draw before comparing, unlike the escapes above: with a chance of 80, a
// draw of 78 hits and 79 misses. A miss costs all five points too.
TEST_F(Boarding, PiratesAndShortCircuitRaiseTheChanceTo80) {
  PlayerShip[TShipRecord::Pirates] = 3;
  OwnedAbilities[abShortCircuit] = 1;
  ScriptedDraws draws{79};  // Random(100) + 1 = 80: not below 80
  PlayerCombatAction(abBoardingShip);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().topic, "Boarding... !!");
  EXPECT_EQ(Ap(), 0);
  EXPECT_TRUE(Record().Logged("Your pirate crewmembers increase the chance of a successful boarding attempt..."));
}

// The boarding's chance: 40, and 20 more each for a pirate crew and the
// "Short circuit" skill, each told in the log; the roll hits below it.
TEST_F(Boarding, TheChanceByPiratesAndShortCircuit) {
  struct Case {
    std::int32_t pirates, shortCircuit, chance;
  };
  const char* kPirateLine = "Your pirate crewmembers increase the chance of a successful boarding attempt...";
  const char* kSkillLine = "Your \"Short circuit\" skill increases the chance of a successful boarding attempt...";
  // Stands in for the boarding screen and leaves a mark, so a hit can be told from a miss by
  // whether the screen came up.
  Screens().ShowBoardingScreen = [] { Record().calls.push_back("boarding"); };
  for (const Case& c : {Case{0, 0, 40}, Case{2, 0, 60}, Case{0, 1, 60}, Case{1, 1, 80}})
    for (const bool hit : {true, false}) {
      SCOPED_TRACE(std::to_string(c.chance) + (hit ? " hit" : " missed"));
      PlayerShip[TShipRecord::ActionPoints] = 5;
      PlayerShip[TShipRecord::Pirates] = c.pirates;
      OwnedAbilities[abShortCircuit] = c.shortCircuit;
      // A hit moves part of the crew to the defenders, so the 20 must be set again for the next
      // round.
      EnemyShip[TShipRecord::Crewmen] = 20;
      Record() = FightRecord{};
      RecordSoundsAndFlashes();
      {
        // For a chance of 40 this scripts 38, which counts as 39 and hits, or 39, which counts as
        // 40 and misses. The three zeros are for the defenders and are drawn after a hit, so a
        // miss leaves them over and the remaining draws are not checked.
        ScriptedDraws draws{c.chance - (hit ? 2 : 1), 0, 0, 0};  // the roll, then the airlock's defenders
        PlayerCombatAction(abBoardingShip);
      }
      ASSERT_FALSE(Record().sounds.empty());
      EXPECT_EQ(Record().sounds[0], "fly");
      EXPECT_EQ(Record().Called("boarding"), hit);
      EXPECT_EQ(Record().Logged("Boarding - You attempt to board the enemy ship."), hit);
      // The list is tested for being empty first, since back() on an empty vector is undefined.
      // Both halves together must hold exactly when the roll missed.
      EXPECT_EQ(!Record().messages.empty() && Record().messages.back().topic == "Boarding... !!", !hit);
      EXPECT_EQ(Record().Logged(kPirateLine), c.pirates > 0);
      EXPECT_EQ(Record().Logged(kSkillLine), c.shortCircuit > 0);
    }
}

// The player's own battle droids lost aboard are half repaired, and the log
// says so; with none lost nothing is said.
TEST_F(Boarding, OwnBattleDroidsLostAreHalfRepaired) {
  struct Case {
    std::int32_t leftAfterFight, expected;
    bool repaired;
  };
  // Static, so that the lambda can read it without a capture. It stands for the droids left when
  // the boarding screen closes and is set anew before each action.
  static std::int32_t left;
  Screens().ShowBoardingScreen = [] { PlayerShip[TShipRecord::Droids] = left; };
  // Half the loss comes back, rounded down: 4 left of 10 is a loss of 6, so 3 return and make 7.
  // With 9 left the half of 1 is 0 and the number stays 9, but the log line is still written.
  for (const Case& c : {Case{10, 10, false}, Case{9, 9, true}, Case{4, 7, true}, Case{0, 5, true}}) {
    SCOPED_TRACE(c.leftAfterFight);
    PlayerShip[TShipRecord::ActionPoints] = 5;
    PlayerShip[TShipRecord::Droids] = 10;
    EnemyShip[TShipRecord::Crewmen] = 20;
    left = c.leftAfterFight;
    Record() = FightRecord{};
    ScriptedDraws draws{0, 3, 0, 0};
    PlayerCombatAction(abBoardingShip);
    EXPECT_EQ(PlayerShip[TShipRecord::Droids], c.expected);
    EXPECT_EQ(Record().Logged("You were able to repair some of your disabled battle droids."), c.repaired);
  }
}

TEST_F(Boarding, LentBattleDroidsThatSurviveAreTakenBack) {
  struct Case {
    std::int32_t leftAfterFight, expected;
  };
  static std::int32_t left;
  Screens().ShowBoardingScreen = [] {
    Record().calls.push_back("boarding");
    PlayerShip[TShipRecord::Droids] = left;
  };
  PlayerShip[TShipRecord::ShipType] = 10;  // Battle droids
  // The count after the fight may exceed the player's own 10 because of the lent droids; 14 or 16
  // left are cut back to 10. Losses are measured against the 10: with 8 left, half of the missing
  // 2 returns and makes 9, and with none left 5 return.
  for (const Case& c : {Case{14, 10}, Case{16, 10}, Case{8, 9}, Case{0, 5}}) {
    SCOPED_TRACE(c.leftAfterFight);
    PlayerShip[TShipRecord::ActionPoints] = 5;
    PlayerShip[TShipRecord::Droids] = 10;
    EnemyShip[TShipRecord::Crewmen] = 20;
    left = c.leftAfterFight;
    ScriptedDraws draws{0, 3, 0, 0};  // the roll, then the airlock's crewmen, marines, droids
    PlayerCombatAction(abBoardingShip);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(PlayerShip[TShipRecord::Droids], c.expected);
  }
  EXPECT_TRUE(Record().Called("boarding"));
  // The state after the last case. The second draw, 3, goes into the first group of defenders: 20
  // / 4 + 3 = 8, and these leave the crew, 20 - 8 = 12.
  EXPECT_EQ(EnemyShip[TShipRecord::AreaDefenders], 8);  // 20 div 4 + 3
  EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], 12);
  EXPECT_EQ(EnemyShip[TShipRecord::BoardingArea], 1);
  EXPECT_EQ(BoardingAreas[1], 1);
  EXPECT_EQ(BoardingAreas[4], 2);
}

// The situation's moves: from the third turn on, a draw below 60 ends the
// situation; security looks for a virus aboard a ship of class 2 or less, for
// a traitor aboard a larger one.
TEST_F(PlayerEscapes, EachSituationMoveByTurnAndDraw) {
  struct Case {
    std::int32_t ability;
    int kind, type;
    std::int32_t turn, draw;
    bool ended;
    const char* said;  // the failure's message, or the success's dialog
  };
  const Case cases[] = {
      {abCloseDistance, csLongRange, kStarwolf, 2, 0, false,
       "Your attempt to close the distance has failed. Try again..."},
      {abCloseDistance, csLongRange, kStarwolf, 3, 59, true, "Closing in!"},
      {abCloseDistance, csLongRange, kStarwolf, 3, 60, false,
       "Your attempt to close the distance has failed. Try again..."},
      {abBreakOut, csCloseQuarters, kStarwolf, 2, 0, false,
       "Your attempt to break out and gain some distance has failed. Try again..."},
      {abBreakOut, csCloseQuarters, kStarwolf, 4, 0, true, "Breaking out!"},
      {abSecurity, csTraitor, kShadowcat, 2, 0, false,
       "Your attempt to find the computer virus has failed. Try again."},
      {abSecurity, csTraitor, kShadowcat, 3, 0, true, "Security!"},
      {abSecurity, csTraitor, kPatton, 3, 60, false, "Your attempt to find the traitor has failed. Try again."},
      {abSecurity, csTraitor, kPatton, 3, 59, true, "Security!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ability) + " in turn " + std::to_string(c.turn) + " on " + std::to_string(c.draw));
    // Runs the fixture's end and start by hand, so each row begins with a new fight, five points
    // and no situation of the last row. The changes to ship, situation and turn must follow it.
    TearDown();
    SetUp();
    PlayerShip[TShipRecord::ShipType] = c.type;
    SetSituation(c.kind);
    CombatTurn = c.turn;
    Record().messages.clear();
    RecordSoundsAndFlashes();
    ShowTheFight();
    // Read before the action, while the state that may decide the price is still the one the
    // player acts in.
    const std::int32_t cost = PlayerActionCost(c.ability);
    {
      ScriptedDraws draws{c.draw};
      PlayerCombatAction(c.ability);
      // The roll is drawn in the first two turns too, where even a 0 fails; the turn decides the
      // result, not whether a number is drawn.
      EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100}));
    }
    // Security sounds the alert, the manoeuvres the engines.
    EXPECT_EQ(Record().sounds, (std::vector<std::string>{c.ability == abSecurity ? "alert" : "fly"}));
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(Ap(), 5 - cost);
    // A success ends the situation and not the fight, which is why ShipCombatOver must stay 0 in
    // every row.
    EXPECT_EQ(CombatSituation[TCombatSituation::Active], c.ended ? 0 : 1);
    if (c.ended) {
      EXPECT_TRUE(Record().Called(std::string("Message1 ") + c.said));
    } else {
      ASSERT_FALSE(Record().messages.empty());
      EXPECT_EQ(Record().messages.back().text, c.said);
    }
    EXPECT_EQ(ShipCombatOver, 0);
  }
  // The virus found and the traitor killed are told apart.
  static std::string told;
  for (const auto& [type, text] :
       {std::pair{kShadowcat,
                  "You have found the computer virus and were able to isolate and delete it. The danger is stopped."},
        {kPatton,
         "Your men have found the traitor as he was just planting another explosive. In the shooting that followed "
         "he was killed."}}) {
    TearDown();
    SetUp();
    // Keeps the dialog's second argument, its text. Both outcomes share the topic "Security!", so
    // the text alone tells the virus from the traitor. The handler is set after SetUp, which
    // belongs to the new fight.
    Screens().ShowMessage1 = [](const std::string&, const std::string& shown, const std::string&) { told = shown; };
    PlayerShip[TShipRecord::ShipType] = type;
    SetSituation(csTraitor);
    CombatTurn = 3;
    ScriptedDraws draws{0};
    PlayerCombatAction(abSecurity);
    EXPECT_EQ(told, text);
    EXPECT_TRUE(Record().Logged("Security - Security!"));
  }
}

// Follows one fight through several moves, so points, turn and situation carry over from step to
// step unless they are set again.
TEST_F(PlayerEscapes, SituationAbilities) {
  SetSituation(csLongRange);
  AbilityBar[12] = abCloseDistance;
  CombatTurn = 2;
  {
    ScriptedDraws draws{0};  // the first two turns always fail
    PlayerCombatAction(abCloseDistance);
  }
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().topic, "Closing in failed !!");
  // The failed attempt is paid for: 5 - 2 = 3 points are left, enough for the second try in turn
  // 3.
  EXPECT_EQ(Ap(), 3);
  CombatTurn = 3;
  {
    ScriptedDraws draws{59};
    PlayerCombatAction(abCloseDistance);
  }
  EXPECT_EQ(CombatSituation[TCombatSituation::Active], 0);
  // Ending the situation also takes its move off the ability bar, so slot 12 is empty again.
  EXPECT_EQ(AbilityBar[12], 0);
  EXPECT_TRUE(Record().Called("Message1 Closing in!"));
  EXPECT_TRUE(Record().Logged("Close distance - Closing in!"));
  EXPECT_EQ(ShipCombatOver, 0);

  PlayerShip[TShipRecord::ActionPoints] = 5;
  PlayerCombatAction(abArithmetics);
  EXPECT_TRUE(EffectActive(Side::Player, abArithmetics));
  EXPECT_TRUE(Record().Logged("Arithmetics - Arithmetics!"));

  SetSituation(csLongRange);
  {
    // The turn is still 3, so this fails by its draw, 60 against a limit of 60, and not by the
    // turn. The situation stays active for the next move.
    ScriptedDraws draws{60};
    PlayerCombatAction(abSecurity);
  }
  EXPECT_EQ(Record().messages.back().text, "Your attempt to find the computer virus has failed. Try again.");
  EXPECT_EQ(CombatSituation[TCombatSituation::Active], 1);
  // Arithmetics and Security have used up the points set above, so breaking out is refused by a
  // notice. No draw is scripted for it.
  PlayerCombatAction(abBreakOut);  // no points left
  ASSERT_FALSE(Record().notices.empty());
  EXPECT_EQ(Record().notices.back().topic, "Not enough AP!");
}

}  // namespace
