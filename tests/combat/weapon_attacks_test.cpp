// The weapon attacks beside the guns: the player's missiles, ECM, EMP and
// ramming, the volleys' timing for both sides, and the enemy's turn paused by
// a notice its action shows.

#include <functional>
#include <optional>

#include "combat/action_costs.h"
#include "combat/combat_log.h"
#include "combat/enemy_actions.h"
#include "combat/weapon_attacks.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

// Common start for the tests below: a fight against a Shadowcat in which the player owns the
// attacks under test and both sides carry missile model 1. Tests that loop over a table call
// TearDown and SetUp again for each row, so a row may overwrite ship records, effects and volleys
// without touching the next one.
class WeaponAttacks : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat);
    for (int a : {abFireMissiles, abEcm, abEmp, abEmpII, abRamming, abRammingII}) OwnedAbilities[a] = 1;
    PlayerShip[TShipRecord::MissileModel] = 1;
    PlayerShip[TShipRecord::EcmModel] = 1;
    // Only the player gets points here. Tests in which the enemy acts set its points themselves.
    PlayerShip[TShipRecord::ActionPoints] = 8;
    EnemyShip[TShipRecord::MissileModel] = 1;
    // Emptied last, so that nothing recorded while the fight was being started counts in the log
    // and notice checks.
    Record() = FightRecord{};
  }
};

// One attack by the player, from its preparation to what must be seen afterwards. An empty log or
// notice is itself an expectation: nothing may have been logged or shown.
struct PlayerCase {
  const char* name;
  std::int32_t ability;
  std::function<void()> prepare;
  // The raw results handed to the random draws, in order. The action must use up exactly these, so
  // an empty list also demands that it rolls nothing.
  std::vector<std::int32_t> draws;
  std::int32_t cost;
  // Asked after the action for the state it must leave. Rows that just return true rely on the
  // cost, log, notice and sound checks.
  std::function<bool()> applied;
  std::string log;                                   // the player's log line
  std::string notice;                                // the notice's topic, empty for none
  // Left out, the sounds go unchecked. An empty vector is different: it demands silence.
  std::optional<std::vector<std::string>> sounds{};  // what the player hears, where the case tells
};

// Puts an enemy missile in flight directly, without FireMissiles, so that neither the enemy's
// action points nor its reload count come into it.
void EnemyVolley() { EnemyMissileVolley[TMissileVolley::InFlight] = 1; }

TEST_F(WeaponAttacks, PlayerAttacksPayDoAndTell) {
  const std::int32_t missileCost = GetMissileApCost(kStarwolf, 1);
  const std::int32_t ecmCost = GetEcmApCost(kStarwolf, 1);
  const std::string noRam = "The enemy ship can move out of the way and your ramming maneuver fails.";
  // Ramming adds 1 to its draw and the row names give the sum: a draw of 28 is a roll of 29 and
  // hits below 30, a draw of 18 is 19 and stuns below 20. Ramming II uses 40 for both. The EMP
  // rows give the raw draw: 49 hits and 50 misses, or 11 and 12 against the resistance. With the
  // reflection shield a twelfth of 20 rounds down to 1, so the enemy loses 19 while the player
  // still loses 20.
  const std::vector<PlayerCase> cases = {
      {"missile",
       abFireMissiles,
       [] {},
       {},
       missileCost,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1 && PlayerShip[TShipRecord::MissileReload] == 4; },
       "Firing missile - You fire a missile at the enemy ship.",
       "",
       {{"missile"}}},
      {"missile while one is in flight",
       abFireMissiles,
       [] { PlayerMissileVolley[TMissileVolley::InFlight] = 1; },
       {},
       0,
       [] { return true; },
       "",
       ""},
      {"missile while reloading",
       abFireMissiles,
       [] { PlayerShip[TShipRecord::MissileReload] = 1; },
       {},
       0,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       "Firing missile - Missile launchers need a couple of turns after being fired to reload...",
       "Reloading"},
      {"missile from a ship without missiles",
       abFireMissiles,
       [] { PlayerShip[TShipRecord::ShipType] = 28; },
       {},
       0,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       "",
       "N/A"},
      {"missile with the reload run out below zero",
       abFireMissiles,
       [] { PlayerShip[TShipRecord::MissileReload] = -1; },
       {},
       missileCost,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1; },
       "Firing missile - You fire a missile at the enemy ship.",
       ""},
      {"EMP with every effect slot in use",
       abEmp,
       [] {
         // Fills the effect slots with an effect that has nothing to do with the EMP. The attack
         // is then refused before it costs a point or rolls, and without a log line or a notice.
         for (int i = 0; i < 8; ++i) ActivatePlayerEffect(abMark);
       },
       {},
       0,
       [] { return !Stunned(Side::Enemy); },
       "",
       ""},
      {"EMP misses on 50, and sounds so",
       abEmp,
       [] { Screens().PlayEmpMissedSound = [] { Record().calls.push_back("EMP missed sound"); }; },
       {50},
       5,
       [] { return !Stunned(Side::Enemy) && Record().Called("EMP missed sound"); },
       "EMP - You miss the enemy ship.",
       ""},
      {"ramming misses on a roll of 30",
       abRamming,
       [] {},
       {29},
       5,
       [] { return PlayerShip[TShipRecord::Shields] == 100 && PlayerShip[TShipRecord::GunHitsThisTurn] == 1; },
       "Ramming - " + noRam,
       ""},
      {"ramming hits on a roll of 29, no stun on 20",
       abRamming,
       [] {},
       {28, 19},
       5,
       [] {
         // Both ships take the same 20 points: the player goes from 100 to 80 and the Shadowcat
         // from 250 to 230.
         return PlayerShip[TShipRecord::Shields] == 80 && EnemyShip[TShipRecord::Shields] == 230 &&
                !Stunned(Side::Enemy);
       },
       "Ramming - You ram the enemy ship causing 20 pts. of damage to your and the enemy ship.",
       ""},
      {"ramming stuns on 19, with the EMP's sound",
       abRamming,
       [] { Screens().PlayEmpSound = [] { Record().calls.push_back("EMP sound"); }; },
       {28, 18},
       5,
       [] { return Stunned(Side::Enemy) && Record().Called("EMP sound"); },
       "Ramming - You ram the enemy ship causing 20 pts. of damage to your and the enemy ship.",
       "Immobilized !!"},
      {"ramming II hits on a roll of 39, stuns on 39",
       abRammingII,
       [] {},
       {38, 38},
       5,
       [] { return EnemyShip[TShipRecord::Shields] == 230 && Stunned(Side::Enemy); },
       "Ramming II - You ram the enemy ship causing 20 pts. of damage to your and the enemy ship.",
       "Immobilized !!"},
      {"ramming II does not stun on 40",
       abRammingII,
       [] {},
       {38, 39},
       5,
       [] { return !Stunned(Side::Enemy); },
       "Ramming II - You ram the enemy ship causing 20 pts. of damage to your and the enemy ship.",
       ""},
      {"torpedo against a fighter",
       abFireMissiles,
       [] {
         // Model 5 is refused because of the target alone. The next row fires the same model at
         // the unchanged Shadowcat and succeeds.
         PlayerShip[TShipRecord::MissileModel] = 5;
         EnemyShip[TShipRecord::ShipType] = kStarwolf;
       },
       {},
       0,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       "Firing missile - Torpedos can only be used against capital ships and not against fighters.",
       "N/A"},
      {"torpedo against a class-2 ship",
       abFireMissiles,
       [] { PlayerShip[TShipRecord::MissileModel] = 5; },
       {},
       GetMissileApCost(kStarwolf, 5),
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1; },
       "Firing missile - You fire a missile at the enemy ship.",
       ""},
      {"the destroyer fires once a fight",
       abFireMissiles,
       [] { PlayerShip[TShipRecord::MissileModel] = 10; },
       {},
       GetMissileApCost(kStarwolf, 10),
       [] { return PlayerShip[TShipRecord::MissileReload] == 100000; },
       "Firing missile - You fire a missile at the enemy ship.",
       ""},
      {"ECM without an enemy missile",
       abEcm,
       [] {},
       {},
       0,
       [] { return true; },
       "ECM - The enemy has fired no missiles! There is nothing you could try to intercept with your anti-missile "
       "ECM!",
       "No enemy missile!",
       std::vector<std::string>{}},
      {"ECM misleads the enemy missile",
       abEcm,
       EnemyVolley,
       {0},
       ecmCost,
       [] { return EnemyMissileVolley[TMissileVolley::InFlight] == 0; },
       "ECM - Your ECM is able to mislead the enemy missile.",
       "",
       {{"ecm success"}}},
      {"ECM against ECM protection",
       abEcm,
       [] {
         // The draw of 0 is the one that misleads the missile in the row before, so the failure
         // here comes from the protection. The ECM is paid for all the same.
         EnemyVolley();
         ActivateEnemyEffect(abEcmProtection);
       },
       {0},
       ecmCost,
       [] { return EnemyMissileVolley[TMissileVolley::InFlight] == 1; },
       "ECM - ECM fails and the enemy missile is still on track.",
       "",
       {{"ecm"}}},
      {"EMP against EMP resistance, roll 11",
       abEmp,
       [] { ActivateEnemyEffect(abEmpResistance); },
       {11},
       5,
       [] { return Stunned(Side::Enemy); },
       "EMP - The enemy is hit by your EMP fire! His ship systems are jammed!",
       "",
       {{"emp"}}},
      {"EMP against EMP resistance, roll 12",
       abEmp,
       [] { ActivateEnemyEffect(abEmpResistance); },
       {12},
       5,
       [] { return !Stunned(Side::Enemy); },
       "EMP - You miss the enemy ship.",
       "",
       {{"emp missed"}}},
      {"EMP II ignores the resistance",
       abEmpII,
       [] { ActivateEnemyEffect(abEmpResistance); },
       {49},
       5,
       [] { return Stunned(Side::Enemy); },
       "EMP II - The enemy is hit by your  EMP fire! His ship systems are jammed!",
       "",
       {{"emp"}}},
      {"EMP twice",
       abEmp,
       [] { ActivatePlayerEffect(abEmp); },
       {},
       0,
       [] { return true; },
       "EMP - This ability is already active and cannot be activated twice. You can see the active abilities at the "
       "top left corner of your screen.",
       "N/A",
       std::vector<std::string>{}},
      {"ramming an anti-phase emitter stuns and breaks both beams",
       abRamming,
       [] {
         // Only the type is overwritten, so the enemy keeps the Shadowcat's 250 shields. Both
         // sides get a tractor beam because the collision has to end the two of them, not just the
         // one the player is held by.
         EnemyShip[TShipRecord::ShipType] = kNeptun;
         ActivateEnemyEffect(abShipSpecial);
         ActivateEnemyEffect(abTractorBeam);
         ActivatePlayerEffect(abTractorBeam);
       },
       {0, 0},
       5,
       [] {
         // The shields are untouched on both sides: with the emitter active the collision stuns
         // instead of doing its 20 points of damage.
         return PlayerShip[TShipRecord::Shields] == 100 && EnemyShip[TShipRecord::Shields] == 250 &&
                Stunned(Side::Enemy) && !EffectActive(Side::Enemy, abTractorBeam) &&
                !EffectActive(Side::Player, abTractorBeam);
       },
       "Immobilized - The collision causes an electro-magnetic pulse that immobilizes the enemy ship and breaks the "
       "tractor beam.",
       "Immobilized !!",
       {{"gun", "emp"}}},
      {"ramming a reflection shield costs the reflected twelfth",
       abRamming,
       [] { ActivateEnemyEffect(abReflectionShield); },
       {0, 99},
       5,
       [] { return PlayerShip[TShipRecord::Shields] == 80 && EnemyShip[TShipRecord::Shields] == 250 - 19; },
       "Ramming - You ram the enemy ship causing 19 pts. of damage to your and the enemy ship.",
       "",
       {{"gun"}}},
      {"ramming II costs what ramming costs",
       abRammingII,
       [] {},
       {40},
       5,
       [] { return PlayerShip[TShipRecord::Shields] == 100; },
       "Ramming II - " + noRam,
       "",
       {{"gun"}}},
  };
  for (const PlayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already called SetUp once and will call TearDown once more at the
    // end, so tearing down first keeps the calls paired.
    TearDown();
    SetUp();
    // Comes before the row's preparation, because some rows install a sound hook of their own and
    // theirs must be the one that stays.
    RecordSoundsAndFlashes();
    c.prepare();
    // Shows the prepared state before the attack, so that the screen check further down is about
    // what the attack itself changed.
    ShowTheFight();
    {
      ScriptedDraws draws(c.draws);
      PlayerCombatAction(c.ability);
      // A leftover draw means the attack stopped early, for instance a hit that never went on to
      // roll for the stun.
      EXPECT_EQ(draws.Remaining(), 0u);
      // Every roll of the player's attacks is out of a hundred.
      EXPECT_EQ(draws.Ranges(), std::vector<std::int32_t>(c.draws.size(), 100));
    }
    // Measured against the 8 points from SetUp. Refused attacks must leave all of them.
    EXPECT_EQ(8 - PlayerShip[TShipRecord::ActionPoints], c.cost);
    EXPECT_TRUE(c.applied());
    ExpectTheScreenShowsTheFight();
    if (c.log.empty())
      EXPECT_TRUE(Record().log.empty());
    else
      EXPECT_TRUE(Record().Logged(c.log)) << c.log;
    // Where a notice is expected only the last one shown is compared, and only by its topic.
    if (c.notice.empty())
      EXPECT_TRUE(Record().notices.empty());
    else
      EXPECT_TRUE(!Record().notices.empty() && Record().notices.back().topic == c.notice);
    if (c.sounds) {
      EXPECT_EQ(Record().sounds, *c.sounds);
    }
  }
}

TEST_F(WeaponAttacks, FastMissileRacksNeverMakeAMissileFree) {
  // Fast missile racks take 2 off a cost of 2: the missile still costs 1.
  EnemyShip[TShipRecord::ShipType] = kPatton;  // special 9
  // The type alone does not lower the cost; the ship's special has to be active as well.
  ActivateEnemyEffect(abShipSpecial);
  for (int model = 1; model <= kLastMissileModel; ++model) {
    EnemyShip[TShipRecord::MissileModel] = model;
    const std::int32_t base = GetMissileApCost(kPatton, model);
    // A base cost of 5 becomes 3 and 4 becomes 2. From 3 downwards the result is 1, where plain
    // subtraction would give 0 for a cost of 2 and -1 for a cost of 1.
    EXPECT_EQ(EnemyActionCost(abFireMissiles), base > 3 ? base - 2 : 1) << model;
  }
}

// What the player pays for a missile: the launcher model's cost on the ship,
// between 1 and 5, one less at rank 8 and two less with fast missile racks,
// never below 1; and for the ECM its model's cost, 1 with special 17.
TEST_F(WeaponAttacks, ThePlayersMissileAndEcmCosts) {
  struct Case {
    const char* name;
    int type;
    bool special;
    std::int32_t rank;
    std::vector<std::int32_t> missileByModel;  // models 0 to 10
  };
  // Model 3 shows how the reductions add up: 3 in the plain row, 2 at rank 8, 1 with the racks,
  // and with both 3 - 1 - 2 = 0, which is raised to 1. Models 2, 9 and 10 already cost 1 and stay
  // there in every row.
  const Case cases[] = {
      {"plain", kStarwolf, false, 5, {4, 5, 1, 3, 4, 4, 5, 4, 5, 1, 1}},
      {"at rank 8", kStarwolf, false, 8, {3, 4, 1, 2, 3, 3, 4, 3, 4, 1, 1}},
      {"with fast missile racks", kPatton, true, 5, {2, 3, 1, 1, 2, 2, 3, 2, 3, 1, 1}},
      {"racks not switched on", kPatton, false, 5, {4, 5, 1, 3, 4, 4, 5, 4, 5, 1, 1}},
      {"with both", kPatton, true, 8, {1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PlayerShip[TShipRecord::ShipType] = c.type;
    Player[TPlayerRecord::Rank] = c.rank;
    if (c.special) ActivatePlayerEffect(abShipSpecial);
    // The costs are gathered first and compared as a whole, so that a failure prints the complete
    // row and shows which models differ.
    std::vector<std::int32_t> costs;
    for (int model = 0; model <= kLastMissileModel; ++model) {
      PlayerShip[TShipRecord::MissileModel] = model;
      costs.push_back(PlayerActionCost(abFireMissiles));
    }
    EXPECT_EQ(costs, c.missileByModel);
  }
  // The last row left a Patton at rank 8 with its special active, so the ECM costs need a fresh
  // fight.
  TearDown();
  SetUp();
  std::vector<std::int32_t> ecm;
  for (int model = 0; model <= kLastEcmModel; ++model) {
    PlayerShip[TShipRecord::EcmModel] = model;
    ecm.push_back(PlayerActionCost(abEcm));
  }
  EXPECT_EQ(ecm, (std::vector<std::int32_t>{2, 2, 5, 5, 3, 5}));
  // The loop leaves the last ECM model fitted, which has just cost 5, so the 1 expected here is
  // due to the special and not to a cheap model.
  PlayerShip[TShipRecord::ShipType] = 7;  // special 17: the ECM for a point
  ActivatePlayerEffect(abShipSpecial);
  EXPECT_EQ(PlayerActionCost(abEcm), 1);
}

// Turns until the launcher is ready again: 4 for the player and 5 for the
// enemy, 2 for the Arrow Dummy, 8 and 10 for the Proton torpedo, two less with
// Fast missile racks (special 9), never below 2.
TEST_F(WeaponAttacks, LaunchersReloadByModelAndSpecial) {
  struct Case {
    Side side;
    std::int32_t model;
    bool racks;
    std::int32_t reload;
  };
  // The racks turn 8 into 6 for the player and 10 into 8 for the enemy. Model 2 would fall from 2
  // to 0 and is held at 2. Model 10 starts from 100000, so even 99998 turns leave it a weapon for
  // one shot in a fight.
  const Case cases[] = {
      {Side::Player, 1, false, 4}, {Side::Player, 2, false, 2}, {Side::Player, 6, false, 8},
      {Side::Player, 1, true, 2},  {Side::Player, 6, true, 6},  {Side::Player, 2, true, 2},
      {Side::Enemy, 1, false, 5},  {Side::Enemy, 2, false, 2},  {Side::Enemy, 6, false, 10},
      {Side::Enemy, 1, true, 3},   {Side::Enemy, 6, true, 8},   {Side::Enemy, 10, true, 99998},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.side)) + " model " + std::to_string(c.model) +
                 (c.racks ? " racks" : ""));
    TearDown();
    SetUp();
    if (c.racks) {
      ShipOf(c.side)[TShipRecord::ShipType] = kPatton;
      // Each side has its own list of effects, so the special must be activated on the side that
      // fires.
      if (c.side == Side::Player)
        ActivatePlayerEffect(abShipSpecial);
      else
        ActivateEnemyEffect(abShipSpecial);
    }
    ShipOf(c.side)[TShipRecord::MissileModel] = c.model;
    ShipOf(c.side)[TShipRecord::ActionPoints] = 8;
    FireMissiles(c.side);
    // Stops the row if the shot was refused, since the reload count would then say nothing about
    // the launcher.
    ASSERT_TRUE(VolleyInFlight(c.side));
    EXPECT_EQ(ShipOf(c.side)[TShipRecord::MissileReload], c.reload);
  }
}

// The enemy's missile: silent refusals, a reload count that must be exactly 0,
// and a cost it can just afford.
TEST_F(WeaponAttacks, TheEnemysMissileIsRefusedSilently) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool fired;
  };
  // The second row is where the sides differ: a count of -1 blocks the enemy, while the player's
  // launcher fires with it, as the table of the player's attacks shows. The last two rows sit on
  // either side of the price, which is taken from the cost table instead of being written out.
  const std::vector<Case> cases = {
      {"ready", [] {}, true},
      {"reload below zero", [] { EnemyShip[TShipRecord::MissileReload] = -1; }, false},
      {"no shields", [] { EnemyShip[TShipRecord::Shields] = 0; }, false},
      {"a torpedo against the player's fighter", [] { EnemyShip[TShipRecord::MissileModel] = 5; }, false},
      {"no missiles", [] { EnemyShip[TShipRecord::ShipType] = 28; }, false},
      {"just enough points", [] { EnemyShip[TShipRecord::ActionPoints] = GetMissileApCost(kShadowcat, 1); }, true},
      {"a point short", [] { EnemyShip[TShipRecord::ActionPoints] = GetMissileApCost(kShadowcat, 1) - 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set before the row's own change, because two of the rows replace it with a figure of their
    // own.
    EnemyShip[TShipRecord::ActionPoints] = 8;
    c.setUp();
    FireMissiles(Side::Enemy);
    EXPECT_EQ(VolleyInFlight(Side::Enemy), c.fired);
    EXPECT_TRUE(Record().notices.empty());
  }
  // Nor does the player's missile without shields say anything.
  PlayerShip[TShipRecord::Shields] = 0;
  // Still the fight of the last row, whose change touched only the enemy. The player has a loaded
  // launcher and all 8 points, so the missing shields are the one reason to refuse.
  FireMissiles(Side::Player);
  EXPECT_FALSE(VolleyInFlight(Side::Player));
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 8);
  EXPECT_TRUE(Record().notices.empty());
}

// The ECM's chance p: the protection of the model (the enemy's a third less),
// the missile's resistance, half against special 7, twice for the anti-mine
// ECM against mines, 5 more at rank 8, capped at 90; it stops the volley when
// Random(100) + 1 is below p.
struct EcmCase {
  const char* name;
  Side side;
  std::function<void()> setUp;
  // The threshold and not quite the percentage: since the roll must stay below it, a p of 50 stops
  // the volley on 49 of the 100 draws.
  std::int32_t p;
};

TEST_F(WeaponAttacks, TheEcmsChanceOfStoppingAVolley) {
  // Fits the ECM to the side that defends and the missile to its opponent, as the chance depends
  // on both. It writes models only; the volley itself is put in flight by the loop.
  const auto fit = [](Side side, int ecm, int targetMissile) {
    ShipOf(side)[TShipRecord::EcmModel] = ecm;
    ShipOf(Opponent(side))[TShipRecord::MissileModel] = targetMissile;
  };
  // For the enemy a third of 50 rounds down to 16, which leaves 34, and special 7 halves that to
  // 17. The anti-mine model's 40 doubles to 80 against models 7 and 9. Rank 8 belongs to the
  // player's ECM: it lifts 50 to 55 but leaves the enemy's 34 alone.
  const std::vector<EcmCase> cases = {
      {"player's", Side::Player, [=] { fit(Side::Player, 1, 1); }, 50},
      {"against a resistant missile", Side::Player, [=] { fit(Side::Player, 3, 3); }, 75},
      {"at rank 8", Side::Player,
       [=] {
         fit(Side::Player, 1, 1);
         Player[TPlayerRecord::Rank] = 8;
       },
       55},
      {"at rank 7", Side::Player,
       [=] {
         fit(Side::Player, 1, 1);
         Player[TPlayerRecord::Rank] = 7;
       },
       50},
      {"against special 7", Side::Player,
       [=] {
         fit(Side::Player, 1, 1);
         ActivateEnemyEffect(abShipSpecial);  // the Shadowcat's special 7
       },
       25},
      {"anti-mine against a mine", Side::Player, [=] { fit(Side::Player, 4, 7); }, 80},
      {"anti-mine against a nuclear mine", Side::Player, [=] { fit(Side::Player, 4, 9); }, 80},
      {"anti-mine against a missile", Side::Player, [=] { fit(Side::Player, 4, 1); }, 40},
      {"enemy's", Side::Enemy, [=] { fit(Side::Enemy, 1, 1); }, 34},
      {"enemy's anti-mine against a nuclear mine", Side::Enemy, [=] { fit(Side::Enemy, 4, 9); }, 54},
      {"enemy's against the player's special 7", Side::Enemy,
       [=] {
         fit(Side::Enemy, 1, 1);
         // Special 7 comes with the ship type, so the player is given a Shadowcat before the
         // special is activated.
         PlayerShip[TShipRecord::ShipType] = kShadowcat;
         ActivatePlayerEffect(abShipSpecial);
       },
       17},
      {"enemy's at the player's rank 8", Side::Enemy,
       [=] {
         fit(Side::Enemy, 1, 1);
         Player[TPlayerRecord::Rank] = 8;
       },
       34},
  };
  for (const EcmCase& c : cases) {
    // Each chance is tried with the last draw that stops the volley and the first that does not,
    // so a p that is off by one fails in one of the two runs.
    for (const bool stopped : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (stopped ? ", stopped" : ", on track"));
      TearDown();
      SetUp();
      ShipOf(c.side)[TShipRecord::ActionPoints] = 8;
      c.setUp();
      VolleyOf(Opponent(c.side))[TMissileVolley::InFlight] = 1;
      {
        // With p = 50 the draws are 48 and 49. They count as 49, which is below 50 and stops the
        // missile, and as 50, which lets it through.
        ScriptedDraws roll{stopped ? c.p - 2 : c.p - 1};
        FireEcm(c.side);
        // Without this a refused ECM would pass the run that expects the missile to stay on track,
        // since nothing would have touched the volley.
        EXPECT_EQ(roll.Remaining(), 0u);
      }
      EXPECT_EQ(VolleyInFlight(Opponent(c.side)), !stopped);
    }
  }
}

TEST_F(WeaponAttacks, ThePlasmaNetDrainsItsOwnShieldsOnADrawBelow15) {
  struct Case {
    Side side;
    std::int32_t drain, roll;
    std::int32_t shields;
    bool stopped;
  };
  // 100 protection capped at 90; a tenth of the fighter's 100 or the Shadowcat's 250.
  const Case cases[] = {{Side::Player, 14, 88, 90, true},
                        {Side::Player, 15, 89, 100, false},
                        {Side::Enemy, 14, 0, 225, true},
                        {Side::Enemy, 15, 0, 250, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.side)) + " " + std::to_string(c.drain));
    TearDown();
    SetUp();
    ShipOf(c.side)[TShipRecord::EcmModel] = 5;
    ShipOf(c.side)[TShipRecord::ActionPoints] = 8;
    VolleyOf(Opponent(c.side))[TMissileVolley::InFlight] = 1;
    ShowTheFight();
    // The order matters: the drain is drawn first and the roll against the missile second. Both
    // are drawn whether or not the shields suffer.
    ScriptedDraws draws{c.drain, c.roll};
    // Goes through each side's action handler instead of calling FireEcm, so that the screen check
    // covers what a real turn would show.
    if (c.side == Side::Player)
      PlayerCombatAction(abEcm);
    else
      ResolveEnemyCombatAction(abEcm);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(ShipOf(c.side)[TShipRecord::Shields], c.shields);
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(VolleyInFlight(Opponent(c.side)), !c.stopped);
    const bool drained = c.drain < 15;
    // The drain is announced whichever side suffers it. The assertion also guards the access to
    // the first notice below.
    ASSERT_EQ(Record().notices.size(), drained ? 1u : 0u);
    if (drained) {
      EXPECT_EQ(Record().notices[0].topic, "Shields lowered!");
    }
  }
}

TEST_F(WeaponAttacks, TheEnemysEcmOfTheInterplanetaryMissileDoesNothing) {
  EnemyShip[TShipRecord::ShipType] = 31;
  // Points and a missile to aim at are both provided, so that neither can be the reason why
  // nothing happens.
  EnemyShip[TShipRecord::ActionPoints] = 8;
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  // An empty script: had the ECM rolled, the range of that draw would be listed.
  ScriptedDraws none{};
  FireEcm(Side::Enemy);
  EXPECT_TRUE(none.Ranges().empty());
  EXPECT_EQ(EnemyShip[TShipRecord::ActionPoints], 8);
  EXPECT_TRUE(VolleyInFlight(Side::Player));
}

TEST_F(WeaponAttacks, TheTutorialsMissileAndEcmSteps) {
  // Static so that the hooks below can reach it without a capture. It outlives the test, hence the
  // clear before use in case the test is repeated in one process.
  static std::vector<std::string> steps;
  steps.clear();
  // These hooks only write down what they are told and do not change TutorialStep. The step
  // therefore stays where the test puts it, which lets step 16 be played several times below.
  Screens().TutorialLeaveStep = [](std::int32_t step) { steps.push_back("leave " + std::to_string(step)); };
  Screens().TutorialEnterStep = [](std::int32_t step) { steps.push_back("enter " + std::to_string(step)); };
  TutorialActive = 1;
  // Step 17: firing the guns moves on to the end of the second turn.
  TutorialStep = 17;
  {
    ScriptedDraws roll{99};
    PlayerCombatAction(abFireGuns);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"leave 17", "enter 18"}));
  steps.clear();
  // The guns have just been paid for, so the points are filled up again to keep the missile from
  // being refused for its price.
  PlayerShip[TShipRecord::ActionPoints] = 8;
  TutorialStep = 13;
  PlayerCombatAction(abFireMissiles);
  EXPECT_EQ(steps, (std::vector<std::string>{"leave 13", "enter 14"}));

  // Step 16: the ECM cannot fail, even against ECM protection; without an
  // enemy missile the step moves on all the same.
  TutorialStep = 16;
  steps.clear();
  PlayerShip[TShipRecord::ActionPoints] = 8;
  PlayerCombatAction(abEcm);
  EXPECT_EQ(steps, (std::vector<std::string>{"leave 16", "enter 17"}));
  steps.clear();
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  // Everything is set against the ECM: the protection is active and the draw of 99 counts as 100,
  // beyond even the cap of 90. Only the tutorial step can make it succeed.
  ActivateEnemyEffect(abEcmProtection);
  {
    ScriptedDraws roll{99};
    PlayerCombatAction(abEcm);
  }
  EXPECT_FALSE(VolleyInFlight(Side::Enemy));
  EXPECT_EQ(steps, (std::vector<std::string>{"leave 16", "enter 17"}));

  // The step is the player's alone: the enemy's ECM in it may fail and moves
  // nothing on, and with the tutorial over the step's number does nothing.
  steps.clear();
  // The tutorial is still active and its step still 16, so the failure below shows that the
  // guarantee depends on who uses the ECM.
  EnemyShip[TShipRecord::ActionPoints] = 8;
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  {
    ScriptedDraws roll{99};
    ResolveEnemyCombatAction(abEcm);
  }
  EXPECT_TRUE(VolleyInFlight(Side::Player));
  // The step number stays at 16 and the enemy's protection stays active. With the tutorial
  // switched off the same draw of 99 now fails for the player too.
  TutorialActive = 0;
  PlayerShip[TShipRecord::ActionPoints] = 8;
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  {
    ScriptedDraws roll{99};
    PlayerCombatAction(abEcm);
  }
  EXPECT_TRUE(VolleyInFlight(Side::Enemy));
  EXPECT_TRUE(steps.empty());
}

// The enemy rams at 60 for both grades; its Ramming stuns the player for three
// rounds, its Ramming II for the EMP's own duration.
TEST_F(WeaponAttacks, TheEnemysRamming) {
  struct Case {
    std::int32_t ability;
    // The roll to hit and then the roll to stun. A miss has a single entry, because no stun is
    // rolled after it.
    std::vector<std::int32_t> draws;
    std::int32_t playerShields;
    std::int32_t stunRounds;  // 0: not stunned
  };
  // A draw of 58 counts as 59 and hits, 59 counts as 60 and misses. The stun thresholds are those
  // of the player's ramming: below 20 for the first grade and below 40 for the second.
  const Case cases[] = {
      {abRamming, {58, 18}, 50, 3},   {abRamming, {58, 19}, 50, 0},
      {abRamming, {59}, 100, 0},      {abRammingII, {58, 38}, 50, GetAbilityDuration(abEmp)},
      {abRammingII, {58, 39}, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ability) + " " + std::to_string(c.draws.back()));
    TearDown();
    SetUp();
    EnemyShip[TShipRecord::ActionPoints] = 8;
    {
      ScriptedDraws draws(c.draws);
      Ram(Side::Enemy, c.ability);
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.playerShields);
    // The enemy pays for the collision as well: 50 points off both ships, so 250 becomes 200 when
    // the player drops to 50, and a miss costs neither side any shields.
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], c.playerShields == 100 ? 250 : 200);
    // The player's stun is kept among the enemy's effects, under the EMP even though a ramming
    // caused it. Slot 0 is read as not found.
    const int slot = EnemyEffectSlot(abEmp);
    EXPECT_EQ(slot > 0 ? EnemyEffects[slot][TEffectSlot::TurnsLeft] : 0, c.stunRounds);
  }
}

struct VolleyCase {
  Side side;
  std::int32_t model;
  std::int32_t situation;  // 0 none
  // The expected turns as a function of the impact time in the equipment tables, so that a row
  // states the rule and keeps holding if that time is changed.
  std::int32_t (*turns)(std::int32_t impact);
};

TEST_F(WeaponAttacks, VolleysTakeTheirTimeByModelAndRange) {
  // Long range treats the sides differently for model 1. With an impact time of 3 the player's
  // extra turn is added before doubling, 2 * (3 + 1) = 8, and the enemy's after it, 2 * 3 + 1 = 7.
  // The models without the extra turn gain just one turn at long range, and in close quarters the
  // impact time no longer matters.
  const std::vector<VolleyCase> cases = {
      {Side::Player, 1, 0, [](std::int32_t i) { return i + 1; }},
      {Side::Player, 2, 0, [](std::int32_t i) { return i; }},
      {Side::Player, 1, csLongRange, [](std::int32_t i) { return 2 * (i + 1); }},
      {Side::Player, 2, csLongRange, [](std::int32_t i) { return i + 1; }},
      {Side::Player, 6, csCloseQuarters, [](std::int32_t) { return 1; }},
      {Side::Enemy, 1, 0, [](std::int32_t i) { return i + 1; }},
      {Side::Enemy, 6, 0, [](std::int32_t i) { return i; }},
      {Side::Enemy, 1, csLongRange, [](std::int32_t i) { return 2 * i + 1; }},
      {Side::Enemy, 6, csLongRange, [](std::int32_t i) { return i + 1; }},
      {Side::Enemy, 1, csCloseQuarters, [](std::int32_t) { return 2; }},
  };
  for (const VolleyCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.side)) + " model " + std::to_string(c.model) + " situation " +
                 std::to_string(c.situation));
    TearDown();
    SetUp();
    // Must come before the shot, since the turns to impact are read straight after firing.
    if (c.situation) SetSituation(c.situation);
    ShipOf(c.side)[TShipRecord::MissileModel] = c.model;
    ShipOf(c.side)[TShipRecord::ActionPoints] = 8;
    FireMissiles(c.side);
    ASSERT_TRUE(VolleyInFlight(c.side));
    EXPECT_EQ(VolleyOf(c.side)[TMissileVolley::TurnsToImpact],
              c.turns(GetMissileImpactTime(ShipOf(c.side)[TShipRecord::ShipType], c.model)));
  }
}

// The enemy rams a player who holds it with a tractor beam and stuns them:
// its notice is open while the enemy's message timer fires.
class NoticeDuringEnemyTurn : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat, /*expertise=*/1);  // a trader, who rams when held
    // Lets the enemy's script carry out its actions for real, so that the notice comes from the
    // ramming itself.
    EnemyCombatAction = &ResolveEnemyCombatAction;
    // The slots count from 1. All are cleared so that Ramming II is the one ability the script
    // finds in its list.
    for (int slot = 1; slot <= kBarSlotCount; ++slot) EnemyAbilityList[slot] = 0;
    EnemyAbilityList[1] = abRammingII;
    EnemyShip[TShipRecord::SpecialCooldown] = 1;  // the script's ship special stays out
    ActivatePlayerEffect(abTractorBeam);
    Record() = FightRecord{};
  }
};

// These three stand outside the test because the message hook captures nothing: the first tells it
// what to do, the other two carry back what it saw.
bool timerFiresDuringNotice = false;
std::int32_t roundsAtNotice = -1;
// Starts as Finished, so that finding Waiting afterwards proves the resume was tried during the
// notice and turned away.
EnemyScriptResult resumedDuringNotice = EnemyScriptResult::Finished;

TEST_F(NoticeDuringEnemyTurn, TheTurnGoesOnOnlyOnceTheNoticeIsClosed) {
  for (bool fires : {true, false}) {
    SCOPED_TRACE(fires ? "the timer fires while the notice is open" : "the notice is closed first");
    TearDown();
    SetUp();
    timerFiresDuringNotice = fires;
    resumedDuringNotice = EnemyScriptResult::Finished;
    // Runs in the middle of the ramming, before StartEnemyTurn returns, and so plays the part of a
    // notice the player has not closed yet. It is installed after SetUp so that the fresh fixture
    // cannot replace it.
    Screens().ShowMessage3 = [](const std::string& topic, const std::string&) {
      Record().notices.push_back({0, topic, ""});
      roundsAtNotice = CombatTurn;
      if (timerFiresDuringNotice) resumedDuringNotice = ResumeEnemyTurn();
    };
    ScriptedDraws draws{0, 0, 0};  // the script's step, the ramming's hit and its stun
    StartEnemyTurn();
    ASSERT_EQ(Record().notices.size(), 1u);
    EXPECT_EQ(Record().notices[0].topic, "Immobilized !!");
    // The round must not have advanced while the notice was up, whichever way the timer behaves.
    EXPECT_EQ(roundsAtNotice, 0);
    if (fires) {
      // The timer's event inside the notice changes nothing; once it is closed
      // the script runs on to the end of the round.
      EXPECT_EQ(resumedDuringNotice, EnemyScriptResult::Waiting);
      // No further resume is needed: the timer's event that came too early is made up for by the
      // time StartEnemyTurn returns.
      EXPECT_EQ(CombatTurn, 1);
    } else {
      // The script still waits for its message after the notice.
      EXPECT_EQ(CombatTurn, 0);
      EXPECT_EQ(EnemyShip[TShipRecord::ScriptWaiting], 1);
      // Stands in for the timer, which in this run fires only after the notice has been closed.
      EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Finished);
      EXPECT_EQ(CombatTurn, 1);
    }
    // The stun must last into the new round in both runs, so the early timer event has not cost
    // the enemy the effect of its ramming.
    EXPECT_TRUE(Stunned(Side::Player));
  }
}

}  // namespace
