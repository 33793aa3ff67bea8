// The weapon attacks beside the guns: the player's missiles, ECM, EMP and
// ramming, the volleys' timing for both sides, and the enemy's turn paused by
// a notice its action shows.

#include <functional>

#include "combat/action_costs.h"
#include "combat/combat_log.h"
#include "combat/enemy_actions.h"
#include "combat/weapon_attacks.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

class WeaponAttacks : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat);
    for (int a : {abFireMissiles, abEcm, abEmp, abEmpII, abRamming, abRammingII}) OwnedAbilities[a] = 1;
    PlayerShip[TShipRecord::MissileModel] = 1;
    PlayerShip[TShipRecord::EcmModel] = 1;
    PlayerShip[TShipRecord::ActionPoints] = 8;
    EnemyShip[TShipRecord::MissileModel] = 1;
    Record() = FightRecord{};
  }
};

struct PlayerCase {
  const char* name;
  std::int32_t ability;
  std::function<void()> prepare;
  std::vector<std::int32_t> draws;
  std::int32_t cost;
  std::function<bool()> applied;
  std::string log;     // the player's log line
  std::string notice;  // the notice's topic, empty for none
};

void EnemyVolley() { EnemyMissileVolley[TMissileVolley::InFlight] = 1; }

TEST_F(WeaponAttacks, PlayerAttacksPayDoAndTell) {
  const std::int32_t missileCost = GetMissileApCost(kStarwolf, 1);
  const std::int32_t ecmCost = GetEcmApCost(kStarwolf, 1);
  const std::string noRam = "The enemy ship can move out of the way and your ramming manouver fails.";
  const std::vector<PlayerCase> cases = {
      {"missile", abFireMissiles, [] {}, {}, missileCost,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1 && PlayerShip[TShipRecord::MissileReload] == 4; },
       "Firing missile - You fire a missile at the enemy ship.", ""},
      {"missile while one is in flight", abFireMissiles, [] { PlayerMissileVolley[TMissileVolley::InFlight] = 1; }, {},
       0, [] { return true; }, "", ""},
      {"missile while reloading", abFireMissiles, [] { PlayerShip[TShipRecord::MissileReload] = 1; }, {}, 0,
       [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       "Firing missile - Missile launchers need a couple of turns after being fired to reload...", "Reloading"},
      {"torpedo against a fighter", abFireMissiles,
       [] {
         PlayerShip[TShipRecord::MissileModel] = 5;
         EnemyShip[TShipRecord::ShipType] = kStarwolf;
       },
       {}, 0, [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 0; },
       "Firing missile - Torpedos can only be used against capital ships and not against fighters.", "N/A"},
      {"torpedo against a class-2 ship", abFireMissiles, [] { PlayerShip[TShipRecord::MissileModel] = 5; }, {},
       GetMissileApCost(kStarwolf, 5), [] { return PlayerMissileVolley[TMissileVolley::InFlight] == 1; },
       "Firing missile - You fire a missile at the enemy ship.", ""},
      {"the destroyer fires once a fight", abFireMissiles, [] { PlayerShip[TShipRecord::MissileModel] = 10; }, {},
       GetMissileApCost(kStarwolf, 10), [] { return PlayerShip[TShipRecord::MissileReload] == 100000; },
       "Firing missile - You fire a missile at the enemy ship.", ""},
      {"ECM without an enemy missile", abEcm, [] {}, {}, 0, [] { return true; },
       "ECM - The enemy has fired no missiles! There is nothing you could try to intercept with your anti-missile "
       "ECM!",
       "No enemy missile!"},
      {"ECM misleads the enemy missile", abEcm, EnemyVolley, {0}, ecmCost,
       [] { return EnemyMissileVolley[TMissileVolley::InFlight] == 0; },
       "ECM - Your ECM is able to mislead the enemy missile.", ""},
      {"ECM against ECM protection", abEcm,
       [] {
         EnemyVolley();
         ActivateEnemyEffect(abEcmProtection);
       },
       {0}, ecmCost, [] { return EnemyMissileVolley[TMissileVolley::InFlight] == 1; },
       "ECM - ECM fails and the enemy missile is still on track.", ""},
      {"EMP against EMP resistance, roll 11", abEmp, [] { ActivateEnemyEffect(abEmpResistance); }, {11}, 5,
       [] { return Stunned(Side::Enemy); }, "EMP - The enemy is hit by your EMP fire! His ship systems are jammed!",
       ""},
      {"EMP against EMP resistance, roll 12", abEmp, [] { ActivateEnemyEffect(abEmpResistance); }, {12}, 5,
       [] { return !Stunned(Side::Enemy); }, "EMP - You miss the enemy ship.", ""},
      {"EMP II ignores the resistance", abEmpII, [] { ActivateEnemyEffect(abEmpResistance); }, {49}, 5,
       [] { return Stunned(Side::Enemy); },
       "EMP II - The enemy is hit by your  EMP fire! His ship systems are jammed!", ""},
      {"EMP twice", abEmp, [] { ActivatePlayerEffect(abEmp); }, {}, 0, [] { return true; },
       "EMP - This ability is already active and cannot be activated twice. You can see the active abilities at the "
       "top left corner of your screen.",
       "N/A"},
      {"ramming an anti-phase emitter stuns and breaks both beams", abRamming,
       [] {
         EnemyShip[TShipRecord::ShipType] = kNeptun;
         ActivateEnemyEffect(abShipSpecial);
         ActivateEnemyEffect(abTractorBeam);
         ActivatePlayerEffect(abTractorBeam);
       },
       {0, 0}, 5,
       [] {
         return PlayerShip[TShipRecord::Shields] == 100 && EnemyShip[TShipRecord::Shields] == 250 &&
                Stunned(Side::Enemy) && !EffectActive(Side::Enemy, abTractorBeam) &&
                !EffectActive(Side::Player, abTractorBeam);
       },
       "Immobilized - The collision causes an electro-magnetic pulse that immobilizes the enemy ship and breaks the "
       "tractor beam.",
       "Immobilized !!"},
      {"ramming a reflection shield costs the reflected twelfth", abRamming,
       [] { ActivateEnemyEffect(abReflectionShield); }, {0, 99}, 5,
       [] { return PlayerShip[TShipRecord::Shields] == 80 && EnemyShip[TShipRecord::Shields] == 250 - 19; },
       "Ramming - You ram the enemy ship causing 19 pts. of damage to your and the enemy ship.", ""},
      {"ramming II costs what ramming costs", abRammingII, [] {}, {40}, 5,
       [] { return PlayerShip[TShipRecord::Shields] == 100; }, "Ramming II - " + noRam, ""},
  };
  for (const PlayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.prepare();
    {
      ScriptedDraws draws(c.draws);
      PlayerCombatAction(c.ability);
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(8 - PlayerShip[TShipRecord::ActionPoints], c.cost);
    EXPECT_TRUE(c.applied());
    if (c.log.empty())
      EXPECT_TRUE(Record().log.empty());
    else
      EXPECT_TRUE(Record().Logged(c.log)) << c.log;
    if (c.notice.empty())
      EXPECT_TRUE(Record().notices.empty());
    else
      EXPECT_TRUE(!Record().notices.empty() && Record().notices.back().topic == c.notice);
  }
}

TEST_F(WeaponAttacks, FastMissileRacksNeverMakeAMissileFree) {
  // Fast missile racks take 2 off a cost of 2: the missile still costs 1.
  EnemyShip[TShipRecord::ShipType] = kPatton;  // special 9
  ActivateEnemyEffect(abShipSpecial);
  for (int model = 1; model <= kLastMissileModel; ++model) {
    EnemyShip[TShipRecord::MissileModel] = model;
    const std::int32_t base = GetMissileApCost(kPatton, model);
    EXPECT_EQ(EnemyActionCost(abFireMissiles), base > 3 ? base - 2 : 1) << model;
  }
}

struct VolleyCase {
  Side side;
  std::int32_t model;
  std::int32_t situation;  // 0 none
  std::int32_t (*turns)(std::int32_t impact);
};

TEST_F(WeaponAttacks, VolleysTakeTheirTimeByModelAndRange) {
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
    EnemyCombatAction = &ResolveEnemyCombatAction;
    for (int slot = 1; slot <= kBarSlotCount; ++slot) EnemyAbilityList[slot] = 0;
    EnemyAbilityList[1] = abRammingII;
    EnemyShip[TShipRecord::SpecialCooldown] = 1;  // the script's ship special stays out
    ActivatePlayerEffect(abTractorBeam);
    Record() = FightRecord{};
  }
};

bool timerFiresDuringNotice = false;
std::int32_t roundsAtNotice = -1;
EnemyScriptResult resumedDuringNotice = EnemyScriptResult::Finished;

TEST_F(NoticeDuringEnemyTurn, TheTurnGoesOnOnlyOnceTheNoticeIsClosed) {
  for (bool fires : {true, false}) {
    SCOPED_TRACE(fires ? "the timer fires while the notice is open" : "the notice is closed first");
    TearDown();
    SetUp();
    timerFiresDuringNotice = fires;
    resumedDuringNotice = EnemyScriptResult::Finished;
    Screens().ShowMessage3 = [](const std::string& topic, const std::string&) {
      Record().notices.push_back({0, topic, ""});
      roundsAtNotice = CombatTurn;
      if (timerFiresDuringNotice) resumedDuringNotice = ResumeEnemyTurn();
    };
    ScriptedDraws draws{0, 0, 0};  // the script's step, the ramming's hit and its stun
    StartEnemyTurn();
    ASSERT_EQ(Record().notices.size(), 1u);
    EXPECT_EQ(Record().notices[0].topic, "Immobilized !!");
    EXPECT_EQ(roundsAtNotice, 0);
    if (fires) {
      // The timer's event inside the notice changes nothing; once it is closed
      // the script runs on to the end of the round.
      EXPECT_EQ(resumedDuringNotice, EnemyScriptResult::Waiting);
      EXPECT_EQ(CombatTurn, 1);
    } else {
      // The script still waits for its message after the notice.
      EXPECT_EQ(CombatTurn, 0);
      EXPECT_EQ(EnemyShip[TShipRecord::ScriptWaiting], 1);
      EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Finished);
      EXPECT_EQ(CombatTurn, 1);
    }
    EXPECT_TRUE(Stunned(Side::Player));
  }
}

}  // namespace
