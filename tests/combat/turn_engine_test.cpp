/*
 * Drives whole enemy turns and round ends of a ship fight through a test fixture and checks what
 * they leave behind. A test starts a fight, writes into the global ship, effect, volley and
 * ability tables, then calls StartEnemyTurn, ResumeEnemyTurn, UsePlayerAbility or EndCombatRound.
 * The fixture's record collects the enemy's actions, calls, log lines and messages for comparison,
 * and ScriptedDraws supplies the random numbers in the order the engine asks for them. Because the
 * tables are shared state, tests that run several cases restore or clear what they changed before
 * the next one. Many turns are also bracketed by ShowTheFight before and
 * ExpectTheScreenShowsTheFight after, so the display is checked along with the state.
 */
#include <algorithm>
#include <functional>

#include "combat/action_costs.h"
#include "combat/combat_sides.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"
#include "state/tutorial_step.h"

namespace {

using EnemyTurn = FightTest;

TEST_F(EnemyTurn, PausesOnItsMessageAndGoesOnFromTheTimer) {
  StartFight(kShadowcat);  // soldier level 1: 1, 2, 3, 10, 4, 7, 6
  // The turn stops right after the action named here, so the missiles themselves are recorded and
  // nothing behind them is until the turn is resumed.
  Record().pauseOn = abFireMissiles;
  ShowTheFight();
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  EXPECT_TRUE(IsEnemyTurn());
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abShipSpecial, abFireMissiles}));
  // The round counter moves when the script finishes, so a turn that waits on a message still
  // belongs to round 0.
  EXPECT_EQ(CombatTurn, 0);
  EXPECT_TRUE(Record().Called("end turn off"));

  // A second pass while still waiting does nothing.
  EXPECT_EQ(RunEnemyTurnScript(), EnemyScriptResult::Waiting);
  // Still the two actions from before the pause: a waiting script neither repeats the missiles nor
  // moves on to the next step.
  EXPECT_EQ(Record().enemyActions.size(), 2u);

  EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Finished);
  // The first two entries are those from before the pause, each present once, which shows that the
  // resumed script goes on behind the missiles and does not start over.
  const std::vector<std::int32_t> rest{abShipSpecial, abFireMissiles, abFocusBeam, abTargetLock, abTaunt,   abFireGuns,
                                       abFireGuns,    abFireGuns,     abFireGuns,  abFireGuns,   abFireGuns};
  EXPECT_EQ(Record().enemyActions, rest);
  EXPECT_EQ(CombatTurn, 1);
  EXPECT_FALSE(IsEnemyTurn());
  // The end of the round replaces the mark of the enemy's turn with a fresh set of five action
  // points.
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);
  ASSERT_FALSE(Record().calls.empty());
  // The button must come back as the very last call, after the round has been closed, or the
  // player could act in the middle of the enemy's turn.
  EXPECT_EQ(Record().calls.back(), "end turn on");
  // The timer firing again after the round changes nothing.
  EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Idle);
  EXPECT_EQ(CombatTurn, 1);
}

// The enemy's turn starts once: asked again while it runs, or once the
// fight is over, nothing is started.
TEST_F(EnemyTurn, StartsOnceAndNeverAfterTheFight) {
  StartFight(kShadowcat);
  Record().pauseOn = abShipSpecial;
  StartEnemyTurn();
  ASSERT_EQ(Record().enemyActions.size(), 1u);
  const std::int32_t points = EnemyShip[TShipRecord::ActionPoints];
  const std::int32_t step = EnemyShip[TShipRecord::ScriptStep];
  // One point less than the engine left there serves as a marker: a second start that refilled the
  // points would overwrite it, and one that began the script again would change the saved step.
  EnemyShip[TShipRecord::ActionPoints] = points - 1;
  StartEnemyTurn();
  EXPECT_EQ(Record().enemyActions.size(), 1u);
  EXPECT_EQ(EnemyShip[TShipRecord::ActionPoints], points - 1);
  EXPECT_EQ(EnemyShip[TShipRecord::ScriptStep], step);
  // The turn is still waiting on its first message, so the refused second start has not cleared
  // the pause either.
  EXPECT_EQ(EnemyShip[TShipRecord::ScriptWaiting], 1);

  // The script itself runs only in the enemy's turn of a running fight.
  StartFight(kShadowcat);
  // A fresh record drops both the actions and the pause set for the first half of the test.
  Record() = FightRecord{};
  // Any ordinary number of points means that it is the player's turn, so the script has to refuse
  // to run here.
  PlayerShip[TShipRecord::ActionPoints] = 3;
  EXPECT_EQ(RunEnemyTurnScript(), EnemyScriptResult::Idle);
  EXPECT_TRUE(Record().enemyActions.empty());
  EXPECT_EQ(CombatTurn, 0);
  PlayerShip[TShipRecord::ActionPoints] = -100;  // the mark of the enemy's turn
  ShipCombatOver = 1;
  // The mark of the enemy's turn is set this time, so the flag of the finished fight is the one
  // thing left that can stop the script.
  EXPECT_EQ(RunEnemyTurnScript(), EnemyScriptResult::Idle);
  EXPECT_TRUE(Record().enemyActions.empty());
  ShipCombatOver = 0;

  // The two reasons not to start are tried apart: with 0 the enemy is dead but the fight is not
  // flagged as over, with 1 it is the other way round.
  for (const int over : {0, 1}) {
    SCOPED_TRACE(over ? "the fight is over" : "the enemy is destroyed");
    StartFight(kShadowcat);
    Record() = FightRecord{};
    if (over)
      ShipCombatOver = 1;
    else
      EnemyShip[TShipRecord::Alive] = 0;
    PlayerShip[TShipRecord::ActionPoints] = 2;
    StartEnemyTurn();
    EXPECT_TRUE(Record().enemyActions.empty());
    EXPECT_FALSE(IsEnemyTurn());
    // The player's two points must survive, since a refused start that had already written -100
    // would leave the fight stuck in a turn that nobody plays.
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 2);
    EXPECT_TRUE(Record().calls.empty());
    ShipCombatOver = 0;
  }
}

TEST_F(EnemyTurn, NeverRunsOnceTheFightIsOver) {
  StartFight(kShadowcat);
  // The ship special is the first action of this fight, so the turn is caught as early as it can
  // wait.
  Record().pauseOn = abShipSpecial;
  ShowTheFight();
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  ASSERT_EQ(Record().enemyActions.size(), 1u);
  // The enemy escapes (or is destroyed) while its message is shown.
  ShipCombatOver = 1;
  // Idle and not Finished: the turn is dropped without closing the round, which is why the round
  // counter below stays at 0.
  EXPECT_EQ(ResumeEnemyTurn(), EnemyScriptResult::Idle);
  EXPECT_EQ(Record().enemyActions.size(), 1u);
  EXPECT_EQ(CombatTurn, 0);
  ShipCombatOver = 0;

  // A gun attack that destroys the enemy with the last action point starts no
  // enemy turn, though the turn would end by itself.
  StartFight(kShadowcat);
  Record().enemyActions.clear();
  // With this setting the player's turn ends when the points run out, so the killing shot below
  // would lead straight into an enemy turn if the end of the fight were not checked first.
  AutoNextTurn = 1;
  // With a single point of shields left, one hit is enough to destroy the enemy.
  EnemyShip[TShipRecord::Shields] = 1;
  // Exactly the price of one gun attack, so the shot also uses up the last point.
  PlayerShip[TShipRecord::ActionPoints] = PlayerActionCost(abFireGuns);
  ScriptedDraws hit{0};  // the roll
  UsePlayerAbility(1);
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
  EXPECT_TRUE(Record().enemyActions.empty());
  EXPECT_EQ(CombatTurn, 0);
  ShowTheFight();
  // Even an explicit start after the kill must record nothing, whether or not the turn would have
  // ended by itself.
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  EXPECT_TRUE(Record().enemyActions.empty());
}

TEST_F(EnemyTurn, TheTurnEndsByItselfWhenThePointsAreSpent) {
  StartFight(kShadowcat);
  AutoNextTurn = 1;
  PlayerShip[TShipRecord::ActionPoints] = PlayerActionCost(abFireGuns);
  // A draw of 99 misses, so the enemy survives and the spent points alone end the turn.
  ScriptedDraws miss{99};
  UsePlayerAbility(1);
  // The whole enemy turn has already run inside UsePlayerAbility, so the round is closed by the
  // time the call returns.
  EXPECT_EQ(CombatTurn, 1);
  EXPECT_FALSE(Record().enemyActions.empty());
}

TEST_F(EnemyTurn, StunnedEnemyRechargesButDoesNothingAfterStepTen) {
  StartFight(kShadowcat);
  // Recharge is used at step 9, before the stun takes hold, and would be used again at step 40.
  // Seeing it once, with no ship special from step 19, shows that the script stopped in between
  // while the round still ended.
  EnemyAbilityList[5] = abRecharge;
  ActivatePlayerEffect(abEmp);
  ShowTheFight();
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abRecharge}));
  EXPECT_EQ(CombatTurn, 1);
}

TEST_F(EnemyTurn, EcmOnlyAgainstAVolleyInFlight) {
  StartFight(kShadowcat);
  EnemyAbilityList.fill(0);
  EnemyAbilityList[1] = abEcm;
  EnemyShip[TShipRecord::ShipType] = kStarwolf;  // no ship special
  // First turn: no volley. The two ECM rolls are made all the same.
  {
    // Two draws of 0 would pass both ECM rolls, so the missing volley is what keeps ECM out. The
    // two draws of 99 are for Arithmetics and EMP.
    ScriptedDraws draws{0, 0, 99, 99};
    ShowTheFight();
    StartEnemyTurn();
    ExpectTheScreenShowsTheFight();
    // Nothing left over proves that the ECM rolls were drawn although there was no volley to use
    // them on.
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  // Second turn: a volley one turn from impact is always targeted.
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  Record().pauseOn = abEcm;
  {
    // A draw of 99 fails the first ECM roll, so the nearness of the volley brings ECM about. One
    // number is enough because the turn pauses on that action before the second roll.
    ScriptedDraws draws{99};
    ShowTheFight();
    StartEnemyTurn();
    ExpectTheScreenShowsTheFight();
  }
  // The record spans both turns: the ship special comes from step 19 of the first, and ECM from
  // step 17 of the second, which paused there and never reached step 19.
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abShipSpecial, abEcm}));
}

TEST_F(EnemyTurn, ShieldPlusRestoresTheEnemysShieldsUpToTheBase) {
  StartFight(5);  // Orion: ShieldPlus device, 80 base shields
  ActivateEnemyEffect(abShipSpecial);
  // Enough turns for the effect to stay on through both enemy turns of this test.
  EnemyEffects[1][TEffectSlot::TurnsLeft] = 10;
  EnemyShip[TShipRecord::Shields] = 50;
  ShowTheFight();
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  // The device gives a twentieth of the base shields: 80 / 20 = 4, so 50 becomes 54.
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 54);
  EXPECT_TRUE(
      Record().Logged("Special ship ability: ShieldPlus device - Enemy receives 4 pts. additional shield "
                      "strength."));
  EnemyShip[TShipRecord::Shields] = 79;
  ShowTheFight();
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  // 79 + 4 would be 83, and the base of 80 caps it.
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 80);
}

// One enemy turn of a Shadowcat (soldier) against the player of rank 5, with
// the enemy's list holding only the abilities of the case. Every draw of the
// turn is scripted; the ship special of step 19 is left out of the actions.
struct ScriptCase {
  const char* name;
  // Copied into EnemyAbilityList from index 1 on. The order here has no influence on the order of
  // the actions, which the script decides.
  std::vector<std::int32_t> list;
  // Runs after the defaults have been written, so whatever it sets wins over them.
  std::function<void()> setUp;
  // Has to hold exactly as many numbers as the turn draws, since the test compares the count as
  // well as the range of every draw.
  std::vector<std::int32_t> draws;
  // In the order of the script's steps. An ability that two steps look for can appear twice.
  std::vector<std::int32_t> actions;
};

// The draws of a soldier's turn: the two ECM rolls, the Arithmetics draw and
// the EMP draw; a trader draws at step 2 first.
const std::vector<std::int32_t> kQuiet{99, 99, 99, 99};
const std::vector<std::int32_t> kTraderQuiet{99, 99, 99, 99, 99};

void Volley(int turnsToImpact) {
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = turnsToImpact;
}
void Trader() { EnemyShip[TShipRecord::Expertise] = 1; }
// A trader whose reinforcements are that many rounds away.
std::function<void()> TraderAwaiting(std::int32_t rounds) {
  // The count is captured by value because the function runs later, when the case is prepared, and
  // again for every paused run of it.
  return [rounds] {
    Trader();
    EnemyShip[TShipRecord::Reinforcements] = rounds;
  };
}
// The beam belongs to the player, so the effect goes into the player's table although it is the
// enemy that it holds.
void Held() { ActivatePlayerEffect(abTractorBeam); }

// The missile drop's extra point is the player's alone: an enemy with the
// special on starts its turn with its own points and nothing said.
TEST_F(EnemyTurn, TheMissileDropGivesTheEnemyNoPoint) {
  StartFight(4);  // Sabre: the missile drop
  EnemyAbilityList.fill(0);
  ActivateEnemyEffect(abShipSpecial);
  EnemyEffects[1][TEffectSlot::TurnsLeft] = 10;
  // Starting the fight and switching on the effect may log lines of their own, so the search below
  // covers the enemy's turn alone.
  Record().log.clear();
  ScriptedDraws draws(kQuiet);
  StartEnemyTurn();
  // With an empty ability list nothing spends points, so the number read after the turn is still
  // the one the turn began with.
  EXPECT_EQ(EnemyShip[TShipRecord::ActionPoints], GetShipProperty(4, spActionPoints));
  EXPECT_EQ(EnemyShip[TShipRecord::WideApGauge], 0);
  for (const FightRecord::LogLine& line : Record().log)
    EXPECT_EQ(line.text.find("Drop missile load"), std::string::npos) << line.text;
}

TEST_F(EnemyTurn, EachStepOfTheScriptActsOnlyUnderItsConditions) {
  const int fg = abFireGuns;
  const std::vector<ScriptCase> cases = {
      // Steps 17 and 18: ECM on a roll of Random(100) + 1 below 70 and 30, or a volley about to hit.
      {"ECM on a roll of 69", {abEcm}, [] { Volley(3); }, {68, 99, 99, 99}, {abEcm}},
      {"no ECM on a roll of 70", {abEcm}, [] { Volley(3); }, {69, 99, 99, 99}, {}},
      {"second ECM on a roll of 29", {abEcm}, [] { Volley(3); }, {99, 28, 99, 99}, {abEcm}},
      {"no second ECM on a roll of 30", {abEcm}, [] { Volley(3); }, {99, 29, 99, 99}, {}},
      {"ECM twice on a volley one turn away", {abEcm}, [] { Volley(1); }, kQuiet, {abEcm, abEcm}},
      {"no ECM on a volley two turns away", {abEcm}, [] { Volley(2); }, kQuiet, {}},
      {"no ECM without a volley", {abEcm}, [] {}, {0, 0, 99, 99}, {}},
      {"no ECM rolls against ECM protection",
       {abEcm},
       [] {
         // A volley one turn away would bring ECM at both steps whatever the rolls, so the
         // protection has to be what stops it. The case lists two draws instead of four because
         // the ECM rolls are then not made at all.
         Volley(1);
         ActivatePlayerEffect(abEcmProtection);
       },
       {99, 99},
       {}},
      // Steps 15 and 16: a weak enemy (shields at most a third of 250) facing a strong player.
      {"flee and cloak at a third",
       {abFlee, abCloak},
       [] { EnemyShip[TShipRecord::Shields] = 83; },
       kQuiet,
       {abFlee, abCloak}},
      {"no escape above a third", {abFlee, abCloak}, [] { EnemyShip[TShipRecord::Shields] = 84; }, kQuiet, {}},
      {"no escape from a player at a third",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         // A third of 100 is 33 in whole numbers, so at 33 the player counts as weakened too and
         // the enemy has no reason to run. The enemy's own limit works alike: 250 / 3 gives 83, so
         // 83 qualifies and 84 does not.
         PlayerShip[TShipRecord::Shields] = 33;
       },
       kQuiet,
       {}},
      {"no escape while held",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         Held();
       },
       kQuiet,
       {}},
      {"no escape with a volley in flight",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         Volley(3);
       },
       {99, 99, 99, 99},
       {}},
      {"against rank 2 on a draw of 50",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         // At rank 2 a draw decides whether the player counts as strong, and it comes before the
         // others, which is why this case has five numbers. A draw of 50 still lets the enemy
         // escape and 51 does not.
         Player[TPlayerRecord::Rank] = 2;
       },
       {50, 99, 99, 99, 99},
       {abFlee, abCloak}},
      {"against rank 2 not on a draw of 51",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         Player[TPlayerRecord::Rank] = 2;
       },
       {51, 99, 99, 99, 99},
       {}},
      {"against rank 3 always",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         // From this rank on no draw is needed, so the case goes back to the usual four numbers.
         Player[TPlayerRecord::Rank] = 3;
       },
       kQuiet,
       {abFlee, abCloak}},
      {"against a tractor beam's owner always",
       {abFlee, abCloak},
       [] {
         EnemyShip[TShipRecord::Shields] = 83;
         Player[TPlayerRecord::Rank] = 1;
         // Owning the beam makes up for the low rank, and it does so without a draw.
         OwnedAbilities[abTractorBeam] = 1;
       },
       kQuiet,
       {abFlee, abCloak}},
      // Steps 1 to 7 of a trader.
      {"a trader's ShieldPlus device first, then no SOS buoy",
       {abSosBuoy},
       [] {
         Trader();
         // The expected list is empty because the device is used as the ship special, which the
         // comparison leaves out, and the SOS buoy is then passed over although reinforcements are
         // on their way.
         EnemyShip[TShipRecord::ShipType] = 5;
         EnemyShip[TShipRecord::Reinforcements] = 3;
       },
       kTraderQuiet,
       {}},
      {"a trader's special 1 first, then no SOS buoy",
       {abSosBuoy},
       [] {
         Trader();
         EnemyShip[TShipRecord::ShipType] = 21;
         EnemyShip[TShipRecord::Reinforcements] = 3;
       },
       kTraderQuiet,
       {}},
      {"a trader's SOS buoy while reinforcements come",
       {abSosBuoy},
       [] {
         Trader();
         EnemyShip[TShipRecord::Reinforcements] = 3;
       },
       kTraderQuiet,
       {abSosBuoy}},
      {"no SOS buoy without reinforcements", {abSosBuoy}, Trader, kTraderQuiet, {}},
      {"no SOS buoy once the reinforcements are here", {abSosBuoy}, TraderAwaiting(0), kTraderQuiet, {}},
      {"a trader's SOS buoy a round before the reinforcements",
       {abSosBuoy},
       TraderAwaiting(1),
       kTraderQuiet,
       {abSosBuoy}},
      {"a trader flees at step 2", {abFlee}, Trader, kTraderQuiet, {abFlee}},
      {"a trader does not flee from a volley",
       {abFlee},
       [] {
         Trader();
         Volley(3);
       },
       kTraderQuiet,
       {}},
      {"a held trader rams above half its shields",
       {abRammingII, abRamming},
       [] {
         Trader();
         Held();
         // Half of 250 is 125, and the shields must be above it: 126 rams, while 125 in the next
         // case does not.
         EnemyShip[TShipRecord::Shields] = 126;
       },
       kTraderQuiet,
       {abRammingII, abRamming}},
      {"a held trader at half its shields does not ram",
       {abRammingII, abRamming},
       [] {
         Trader();
         Held();
         EnemyShip[TShipRecord::Shields] = 125;
       },
       kTraderQuiet,
       {}},
      {"a trader hides in the nebula, with no step-2 draw",
       {abHideInNebula},
       [] {
         Trader();
         // In the nebula the trader hides instead of weighing a flight, so the draw of step 2
         // falls away and four numbers suffice.
         SetSituation(csSpaceNebula);
       },
       kQuiet,
       {abHideInNebula}},
      {"not from a volley",
       {abHideInNebula},
       [] {
         Trader();
         SetSituation(csSpaceNebula);
         Volley(3);
       },
       kQuiet,
       {}},
      {"a trader's shield skills", {abFocusedShield, abEvading}, Trader, kTraderQuiet, {abFocusedShield, abEvading}},
      {"not against a volley",
       {abFocusedShield, abEvading},
       [] {
         Trader();
         Volley(3);
       },
       kTraderQuiet,
       {}},
      {"a soldier uses no trader's step",
       {abFocusedShield, abSosBuoy},
       [] { EnemyShip[TShipRecord::Reinforcements] = 3; },
       kQuiet,
       {}},
      // Steps 8 to 10 and 21, 22.
      {"Disturb II", {abDisturbII}, [] {}, kQuiet, {abDisturbII}},
      {"no Disturb II against a volley", {abDisturbII}, [] { Volley(3); }, kQuiet, {}},
      {"tractor beam at steps 10 and 21",
       {abTractorBeam},
       [] { OwnedAbilities[abFlee] = 1; },
       kQuiet,
       {abTractorBeam, abTractorBeam}},
      {"a trader's only at step 21",
       {abTractorBeam},
       [] {
         // Step 10 is not for traders, so of the two uses a soldier makes in the case before, the
         // one at step 21 remains.
         Trader();
         OwnedAbilities[abFlee] = 1;
       },
       kTraderQuiet,
       {abTractorBeam}},
      {"no tractor beam when the player cannot flee", {abTractorBeam}, [] {}, kQuiet, {}},
      {"step 21 leaves a mine alone",
       {abTractorBeam},
       [] {
         OwnedAbilities[abFlee] = 1;
         // Step 10 still uses the beam, so one of the usual two uses is left. Against a mine,
         // pulling the ships together at step 21 is left out.
         PlayerShip[TShipRecord::MissileModel] = 7;
       },
       kQuiet,
       {abTractorBeam}},
      {"and a nuclear mine",
       {abTractorBeam},
       [] {
         OwnedAbilities[abFlee] = 1;
         PlayerShip[TShipRecord::MissileModel] = 9;
       },
       kQuiet,
       {abTractorBeam}},
      {"mark against a cloak", {abMark}, [] { OwnedAbilities[abCloak] = 1; }, kQuiet, {abMark}},
      {"no mark without a cloak", {abMark}, [] {}, kQuiet, {}},
      {"no mark against a nuclear mine",
       {abMark},
       [] {
         OwnedAbilities[abCloak] = 1;
         PlayerShip[TShipRecord::MissileModel] = 9;
       },
       kQuiet,
       {}},
      // Steps 19 and 20.
      {"Arithmetics in sun eruptions on a draw of 69",
       {abArithmetics, abFireMissiles},
       [] { SetSituation(csSunEruptions); },
       {99, 99, 69, 99, 99, 99},
       {abArithmetics}},
      {"missiles on a draw of 70",
       {abArithmetics, abFireMissiles},
       [] { SetSituation(csSunEruptions); },
       {99, 99, 70, 99, 99, 99},
       {abFireMissiles}},
      {"missiles once Arithmetics runs",
       {abArithmetics, abFireMissiles},
       [] {
         SetSituation(csSunEruptions);
         ActivateEnemyEffect(abArithmetics);
         // The draw of 0 would pick Arithmetics if it were not already running. With the effect
         // on, the same draw leads to the missiles.
         EnemyEffects[1][TEffectSlot::TurnsLeft] = 10;
       },
       {99, 99, 0, 99, 99},
       {abFireMissiles}},
      {"the tutorial's missile comes first, past the ECM steps",
       {abFireMissiles, abEcm},
       [] {
         TutorialActive = 1;
         // At this tutorial step the missiles are fired early and once more at step 20. The volley
         // one turn away would otherwise force ECM twice, so its absence, together with just two
         // draws, shows that the ECM steps are skipped.
         TutorialStep = 16;
         Volley(1);
       },
       {99, 99},
       {abFireMissiles, abFireMissiles}},
      // Steps 23 to 50.
      {"focus beams", {abFocusBeam, abFocusBeamII}, [] {}, kQuiet, {abFocusBeamII, abFocusBeam}},
      {"no focus beams with the minigun",
       {abFocusBeam, abFocusBeamII},
       [] {
         EnemyShip[TShipRecord::ShipType] = 24;  // special 3
         ActivateEnemyEffect(abShipSpecial);
       },
       kQuiet,
       {}},
      {"radio jammer against reinforcements",
       {abRadioJammer},
       [] { PlayerShip[TShipRecord::Reinforcements] = 2; },
       kQuiet,
       {abRadioJammer}},
      {"radio jammer against reinforcements a round away",
       {abRadioJammer},
       [] { PlayerShip[TShipRecord::Reinforcements] = 1; },
       kQuiet,
       {abRadioJammer}},
      {"no radio jammer without", {abRadioJammer}, [] {}, kQuiet, {}},
      {"discipline against a volley", {abDiscipline}, [] { Volley(3); }, kQuiet, {abDiscipline}},
      {"no discipline without one", {abDiscipline}, [] {}, kQuiet, {}},
      {"the boosts in the script's order",
       {abEvilTaunt, abTaunt, abDoubleSpeed, abManouvers, abTargetLock, abEmpResistance},
       [] {},
       kQuiet,
       {abEmpResistance, abTargetLock, abManouvers, abDoubleSpeed, abTaunt, abEvilTaunt}},
      {"EMP on a draw of 89", {abEmp, abEmpII}, [] {}, {99, 99, 99, 89}, {abEmp, abEmpII}},
      {"no EMP on a draw of 90", {abEmp, abEmpII}, [] {}, {99, 99, 99, 90}, {}},
      // Recharge comes at step 9 and again at step 40, after the EMP II of step 39.
      {"recharge on both sides of the EMP II",
       {abEmpII, abRecharge},
       [] {},
       {99, 99, 99, 0},
       {abRecharge, abEmpII, abRecharge}},
      {"close distance at long range",
       {abCloseDistance, fg},
       [] { SetSituation(csLongRange); },
       kQuiet,
       {abCloseDistance, fg, fg, fg, fg, fg}},
      {"guns at long range with gun model 9",
       {abCloseDistance, fg},
       [] {
         SetSituation(csLongRange);
         // This gun model is content with long range, so the enemy does not close in. The move of
         // the case before is replaced by a gun attack, giving six attacks where that one had
         // five.
         EnemyShip[TShipRecord::GunModel] = 9;
       },
       kQuiet,
       {fg, fg, fg, fg, fg, fg}},
      {"break out at close quarters",
       {abBreakOut, fg},
       [] { SetSituation(csCloseQuarters); },
       kQuiet,
       {abBreakOut, fg, fg, fg, fg, fg}},
      {"guns at close quarters with gun model 1",
       {abBreakOut, fg},
       [] {
         SetSituation(csCloseQuarters);
         // Models 1 and 8 fire at close quarters without breaking out first, so again six gun
         // attacks stand where one break out and five attacks stood.
         EnemyShip[TShipRecord::GunModel] = 1;
       },
       kQuiet,
       {fg, fg, fg, fg, fg, fg}},
      {"and with gun model 8",
       {abBreakOut, fg},
       [] {
         SetSituation(csCloseQuarters);
         EnemyShip[TShipRecord::GunModel] = 8;
       },
       kQuiet,
       {fg, fg, fg, fg, fg, fg}},
      {"two scattergun steps", {abScattergun}, [] {}, kQuiet, {abScattergun, abScattergun}},
      {"recharge at step nine and again later", {abRecharge}, [] {}, kQuiet, {abRecharge, abRecharge}},
      {"exploits after the tractor beam",
       {abExploitII, abExploit, abTractorBeam},
       [] { OwnedAbilities[abFlee] = 1; },
       kQuiet,
       {abTractorBeam, abExploit, abExploitII, abTractorBeam}},
  };
  // Builds the same starting position for the plain run and for each paused run of a case.
  // StartFight has to come first, since it fills the tables that the lines after it overwrite, and
  // the case's own setup has to come last.
  const auto prepare = [this](const ScriptCase& c) {
    StartFight(kShadowcat);
    // Model 0 is none of the gun models that change the range steps, so cases that do not name a
    // gun see the ordinary behaviour.
    EnemyShip[TShipRecord::GunModel] = 0;
    Player[TPlayerRecord::Rank] = 5;
    // The player owns the guns and nothing else, so steps that look for flee, cloak or a tractor
    // beam on the player's side react only when a case grants it.
    OwnedAbilities.fill(0);
    OwnedAbilities[abFireGuns] = 1;
    PlayerShip[TShipRecord::MissileModel] = 0;
    PlayerShip[TShipRecord::Shields] = 100;
    PlayerShip[TShipRecord::Reinforcements] = 0;
    PlayerMissileVolley.fill(0);
    CombatSituation.fill(0);
    TutorialActive = 0;
    EnemyAbilityList.fill(0);
    // Ability lists count from 1, hence the shift by one. Index 0 stays 0.
    for (std::size_t i = 0; i < c.list.size(); ++i) EnemyAbilityList[i + 1] = c.list[i];
    // Effects left over from an earlier case would hold the enemy, block ECM or take the first
    // slot that some cases write to directly.
    for (TDataRow& row : PlayerEffects) row.fill(0);
    for (TDataRow& row : EnemyEffects) row.fill(0);
    c.setUp();
    // Only the actions are cleared here, so a pause set in the record is not reset by this
    // function.
    Record().enemyActions.clear();
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c);
    {
      ScriptedDraws draws(c.draws);
      ShowTheFight();
      StartEnemyTurn();
      ExpectTheScreenShowsTheFight();
      // Every roll of the script is out of a hundred.
      EXPECT_EQ(draws.Ranges(), std::vector<std::int32_t>(c.draws.size(), 100));
    }
    // Kept with the ship special in it, because the paused runs below stop on that action as well.
    const std::vector<std::int32_t> whole = Record().enemyActions;
    std::vector<std::int32_t> actions;
    for (std::int32_t a : whole)
      if (a != abShipSpecial) actions.push_back(a);
    EXPECT_EQ(actions, c.actions);
    // The turn paused on any of its actions' messages goes on where it stopped:
    // each action once, as without the pause. (A pass after the pause draws
    // its rolls again: quiet ones, for the turns whose rolls are all quiet. A
    // trader's flee at step 2 is not tried again once the turn goes on.)
    if (c.draws != kQuiet && c.draws != kTraderQuiet) continue;
    for (std::int32_t pause : whole) {
      SCOPED_TRACE(pause);
      prepare(c);
      Record().pauseOn = pause;
      std::vector<std::int32_t> quiet = c.draws;
      // Each pass after a pause may draw again, so the script of draws is padded with quiet
      // numbers that set nothing off.
      quiet.insert(quiet.end(), 200, 99);
      ScriptedDraws draws(quiet);
      ShowTheFight();
      StartEnemyTurn();
      ExpectTheScreenShowsTheFight();
      // The calls in the condition do all the work. The limit of 60 keeps a turn that never stops
      // waiting from hanging the test, which then fails on the comparison below.
      for (int resumed = 0; resumed < 60 && ResumeEnemyTurn() == EnemyScriptResult::Waiting; ++resumed) {
      }
      // A pause on Ramming II ends step 2 there: its Ramming is not tried
      // once the turn goes on.
      std::vector<std::int32_t> expected = whole;
      if (pause == abRammingII) {
        // One Ramming is taken out, and the check against the end covers a turn that had none.
        const auto ram = std::find(expected.begin(), expected.end(), abRamming);
        if (ram != expected.end()) expected.erase(ram);
      }
      EXPECT_EQ(Record().enemyActions, expected);
      // Without this the plain run of the next case would stop at the same action.
      Record().pauseOn = -1;
    }
  }
  // The last case leaves its effects and the tutorial flag in the global tables, where later tests
  // would meet them.
  for (TDataRow& row : PlayerEffects) row.fill(0);
  for (TDataRow& row : EnemyEffects) row.fill(0);
  TutorialActive = 0;
}

// Arithmetics shows its message and the turn waits; the pass that goes on
// draws again and may fire the missiles of step 20 then.
TEST_F(EnemyTurn, MissilesMayFollowArithmeticsOnceTheTurnGoesOn) {
  StartFight(kShadowcat);
  EnemyShip[TShipRecord::GunModel] = 0;
  Player[TPlayerRecord::Rank] = 5;
  EnemyAbilityList.fill(0);
  EnemyAbilityList[1] = abArithmetics;
  EnemyAbilityList[2] = abFireMissiles;
  SetSituation(csSunEruptions);
  Record().pauseOn = abArithmetics;
  // The same draw chooses between the two: 69 is below 70 and gives Arithmetics, 70 is not and
  // gives the missiles. The ECM rolls are not drawn again after the pause, as the script is
  // already past them.
  std::vector<std::int32_t> draws{99, 99, 69, 70};  // two ECM rolls, Arithmetics; after the pause, missiles
  draws.insert(draws.end(), 100, 99);
  ScriptedDraws scripted(draws);
  StartEnemyTurn();
  // One pass does one of the two, so the missiles cannot have been fired yet.
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abArithmetics}));
  for (int resumed = 0; resumed < 60 && ResumeEnemyTurn() == EnemyScriptResult::Waiting; ++resumed) {
  }
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abArithmetics, abFireMissiles}));
}

// An EMP whose message paused the turn is not fired again when the turn goes
// on, though the pass after the pause draws a pulse again.
TEST_F(EnemyTurn, AnEmpThatPausedTheTurnIsNotFiredAgain) {
  for (const int emp : {abEmp, abEmpII}) {
    SCOPED_TRACE(emp);
    StartFight(kShadowcat);
    EnemyShip[TShipRecord::GunModel] = 0;
    EnemyAbilityList.fill(0);
    EnemyAbilityList[1] = emp;
    Record().enemyActions.clear();
    Record().pauseOn = emp;
    // Two ECM rolls, Arithmetics and the pulse; after the pause the
    // Arithmetics draw and the pulse again.
    std::vector<std::int32_t> draws{99, 99, 99, 0, 99, 0};
    draws.insert(draws.end(), 100, 99);
    ScriptedDraws scripted(draws);
    // The ship special of step 19 (not searched in the list) is left out.
    const auto fired = [] {
      std::vector<std::int32_t> actions;
      for (const std::int32_t a : Record().enemyActions)
        if (a != abShipSpecial) actions.push_back(a);
      return actions;
    };
    StartEnemyTurn();
    EXPECT_EQ(fired(), (std::vector<std::int32_t>{emp}));
    for (int resumed = 0; resumed < 60 && ResumeEnemyTurn() == EnemyScriptResult::Waiting; ++resumed) {
    }
    // Still a single entry after the turn has run to its end.
    EXPECT_EQ(fired(), (std::vector<std::int32_t>{emp}));
    Record().pauseOn = -1;
  }
}

// Steps 1 and 19 use the ship special without looking for it in the list.
TEST_F(EnemyTurn, ATradersShieldPlusDeviceIsUsedAtStepOne) {
  StartFight(5);  // ShieldPlus device
  Trader();
  EnemyAbilityList.fill(0);
  EnemyAbilityList[1] = abFocusedShield;
  Record().enemyActions.clear();
  ScriptedDraws draws(kTraderQuiet);
  ShowTheFight();
  StartEnemyTurn();
  ExpectTheScreenShowsTheFight();
  // The special appears at both ends, from step 1 and from step 19, though the list does not
  // contain it. The focused shield belongs to the trader's steps in between.
  EXPECT_EQ(Record().enemyActions, (std::vector<std::int32_t>{abShipSpecial, abFocusedShield, abShipSpecial}));
}

TEST_F(EnemyTurn, ExtraActionPointsStopAtEight) {
  struct Case {
    bool doubleSpeed, disturbance;
    std::int32_t points;
  };
  // Five points are the base, and each source adds two: 5 + 2 = 7 for either one. Both together
  // would make 9, which is cut to 8.
  for (const Case& c : {Case{false, false, 5}, Case{true, false, 7}, Case{false, true, 7}, Case{true, true, 8}}) {
    StartFight(kShadowcat);
    EnemyAbilityList.fill(0);
    if (c.doubleSpeed) {
      ActivateEnemyEffect(abDoubleSpeed);
      // The row is looked up by the effect, and enough turns are given that it is still running
      // when the points are dealt out.
      EnemyEffects[EnemyEffectSlot(abDoubleSpeed)][TEffectSlot::TurnsLeft] = 10;
    }
    if (c.disturbance) SetSituation(csSpaceTimeDisturbance);
    ScriptedDraws draws(kQuiet);
    ShowTheFight();
    StartEnemyTurn();
    ExpectTheScreenShowsTheFight();
    // On a failure the two flags are printed as digits, so 10 means double speed without the
    // disturbance.
    EXPECT_EQ(EnemyShip[TShipRecord::ActionPoints], c.points) << c.doubleSpeed << c.disturbance;
    for (TDataRow& row : EnemyEffects) row.fill(0);
    CombatSituation.fill(0);
  }
}

TEST_F(EnemyTurn, TheEnemysTurnForgetsThePlayersGunHitsAndMovesTheTutorialOn) {
  // Static, so that the callbacks below can use it without a capture and it stays alive even if
  // they are kept after the test ends.
  static std::vector<std::string> steps;
  Screens().TutorialLeaveStep = [](std::int32_t step) { steps.push_back("leave " + std::to_string(step)); };
  Screens().TutorialEnterStep = [](std::int32_t step) { steps.push_back("enter " + std::to_string(step)); };
  struct Case {
    std::uint8_t active;
    std::int32_t step;
    std::vector<std::string> steps;
  };
  // The enemy does nothing here, so the round ends with its turn, and the
  // round's end leaves the first turn's steps again for the missile's.
  const std::vector<std::string> firstTurn{"leave 14", "leave 15", "leave 14", "leave 15", "enter 16"};
  const Case cases[] = {
      {1, tsTaunt, firstTurn},
      {1, tsEndFirstTurn, firstTurn},
      {1, tsEndSecondTurn, {"leave 18", "enter 19"}},
      {1, 16, {}},
      {1, tsWinFight, {}},
      {0, tsEndFirstTurn, {}},
      {0, tsEndSecondTurn, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    steps.clear();
    StartFight(kShadowcat);
    EnemyAbilityList.fill(0);
    // Any count other than zero will do, so that the reset can be seen.
    PlayerShip[TShipRecord::GunHitsThisTurn] = 3;
    TutorialActive = c.active;
    TutorialStep = c.step;
    ScriptedDraws draws(kQuiet);
    ShowTheFight();
    StartEnemyTurn();
    ExpectTheScreenShowsTheFight();
    // The flag is global, so it is switched off as soon as the turn is over.
    TutorialActive = 0;
    EXPECT_EQ(PlayerShip[TShipRecord::GunHitsThisTurn], 0);
    EXPECT_EQ(steps, c.steps);
  }
}

// Flee and the shield boost come with engines 2 and 5 without being owned.
TEST_F(EnemyTurn, TwoEnginesBringAnAbilityOfTheirOwn) {
  struct Case {
    std::int32_t ability, engine;
    bool used;
  };
  // Each ability is also tried with the other's engine, so an engine that unlocked both would be
  // noticed.
  const Case cases[] = {{abFlee, 2, true},        {abFlee, 3, false},        {abFlee, 5, false},
                        {abShieldBoost, 5, true}, {abShieldBoost, 4, false}, {abShieldBoost, 2, false}};
  for (const Case& c : cases) {
    StartFight(kShadowcat);
    ActivateEnemyEffect(abTractorBeam);  // flee then only says it cannot
    // UsePlayerAbility takes a place on this bar and not an ability, so the ability under test is
    // put on the first place.
    AbilityBar[1] = c.ability;
    PlayerShip[TShipRecord::EngineModel] = c.engine;
    // Below full strength, so that a shield boost has room to show.
    PlayerShip[TShipRecord::Shields] = 50;
    Record().messages.clear();
    Record().notices.clear();
    UsePlayerAbility(1);
    // The two abilities leave different traces: a blocked flee gives a message, and the boost
    // moves the shields away from 50. Either one counts as used.
    const bool used = !Record().messages.empty() || PlayerShip[TShipRecord::Shields] != 50;
    EXPECT_EQ(used, c.used) << c.ability << " with engine " << c.engine;
    for (TDataRow& row : EnemyEffects) row.fill(0);
  }
}

// ---- The end of a round ----

using RoundEnd = FightTest;

TEST_F(RoundEnd, EffectsRunOutAndTheEnemyMissileArrives) {
  StartFight(kShadowcat);
  Record().log.clear();
  ActivatePlayerEffect(abTaunt);
  // Effects take the free slots in the order they are switched on, so rows 1 to 3 belong to the
  // taunt, the shield and the beam. One turn left means that the effect ends with this round.
  PlayerEffects[1][TEffectSlot::TurnsLeft] = 1;
  ActivatePlayerEffect(abFocusedShield);
  // Five turns left rule out the clock, so if the shield is gone afterwards, the missile used it
  // up.
  PlayerEffects[2][TEffectSlot::TurnsLeft] = 5;
  ActivatePlayerEffect(abTractorBeam);
  PlayerEffects[3][TEffectSlot::TurnsLeft] = 1;
  ActivateEnemyEffect(abEvading);
  EnemyEffects[1][TEffectSlot::TurnsLeft] = 1;
  EnemyShip[TShipRecord::MissileModel] = 0;
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  // The expected damage is taken from the engine's own table, so the test checks the halving and
  // not the number.
  const std::int32_t d = GetMissileDamage(kShadowcat, 0);
  // The state during the enemy's turn, which the end of the round has to turn back into five
  // points.
  PlayerShip[TShipRecord::ActionPoints] = -100;

  // An empty script: the check after the round then shows that neither the effects nor the
  // arriving missile asks for a random number.
  ScriptedDraws none{};
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  EXPECT_TRUE(none.Ranges().empty());
  EXPECT_EQ(CombatTurn, 1);
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);
  EXPECT_EQ(PlayerEffectSlot(abTaunt), 0);
  EXPECT_TRUE(Record().Logged("Special ability effect: \"Taunt\" has timed out."));
  // The tractor beam's generator tells that it turned itself off.
  EXPECT_EQ(PlayerEffectSlot(abTractorBeam), 0);
  EXPECT_TRUE(Record().Logged(
      "Tractor beam offline - Your tractor beam generator has automatically turned off due to overheating."));
  // Two other effects end in the same round, but they are merely logged. The single notice belongs
  // to the tractor beam.
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "Attention");
  EXPECT_FALSE(Record().Logged("Special ability effect: \"Tractor beam\" has timed out."));
  EXPECT_EQ(EnemyEffectSlot(abEvading), 0);
  EXPECT_TRUE(Record().Logged("Enemy special ability effect: \"Evading\" has timed out."));
  // The focused shield halves the missile and is used up.
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], 100 - d / 2);
  EXPECT_EQ(PlayerEffectSlot(abFocusedShield), 0);
  EXPECT_FALSE(VolleyInFlight(Side::Enemy));
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().text,
            "You are hit by a missile. " + std::to_string(d / 2) + " pts. of damage caused.");
  EXPECT_TRUE(Record().Logged("Turn No. 1"));
  // The next round: the rows whose effects are over time out no more.
  Record().log.clear();
  Record().notices.clear();
  EndCombatRound();
  for (const FightRecord::LogLine& line : Record().log)
    EXPECT_EQ(line.text.find("timed out"), std::string::npos) << line.text;
  EXPECT_TRUE(Record().notices.empty());
}

TEST_F(RoundEnd, MinesWaitForATractorBeamAndShieldCodesDestroy) {
  StartFight(kShadowcat);
  PlayerShip[TShipRecord::MissileModel] = 7;
  PlayerMissileVolley[TMissileVolley::InFlight] = 1;
  PlayerMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  // A mine that is one turn away does not count down further, so it keeps waiting and the enemy's
  // 250 shields stay whole.
  EXPECT_EQ(PlayerMissileVolley[TMissileVolley::TurnsToImpact], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250);

  // Changing the model turns the waiting mine into an ordinary missile, which arrives at the end
  // of the next round. With the shield codes it destroys a ship whose shields are still full.
  PlayerShip[TShipRecord::MissileModel] = 0;
  SetSituation(csShieldCodes);
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  EXPECT_EQ(EnemyShip[TShipRecord::Alive], 0);
  EXPECT_EQ(ShipCombatOver, 1);
}

TEST_F(RoundEnd, ReinforcementsArriveARoundLaterWhenAllSlotsAreFull) {
  StartFight(kShadowcat);
  PlayerShip[TShipRecord::Reinforcements] = 1;
  // The same effect switched on eight times takes eight slots, which fills the table.
  for (int i = 0; i < 8; ++i) ActivatePlayerEffect(abMark);
  // Fifty turns keep every slot taken, so that none is freed by running out during the test.
  for (int slot = 1; slot <= 8; ++slot) PlayerEffects[slot][TEffectSlot::TurnsLeft] = 50;
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  // The counter stops at 1 instead of reaching 0, so the arrival is tried again at the end of the
  // next round.
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 1);
  // Clearing the active flag is enough to free the slot, though the row still has turns left.
  PlayerEffects[8][TEffectSlot::Active] = 0;
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  EXPECT_EQ(PlayerShip[TShipRecord::Reinforcements], 0);
  EXPECT_GT(PlayerEffectSlot(abReinforcements), 0);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().text, "A squadron of friendly fighters arrives to help you.");
}

TEST_F(RoundEnd, ReinforcementsGainHalfAgainPerPatrolSkill) {
  struct Case {
    int combatPatrol, deepSpacePatrol;
    std::int32_t damage;  // a class-1 ship's squadron: 10
  };
  // Each skill multiplies by one and a half in whole numbers: 10 becomes 15, and with both skills
  // 15 * 3 / 2 = 22, the half being dropped.
  for (const Case c : {Case{0, 0, 10}, Case{1, 0, 15}, Case{0, 1, 15}, Case{1, 1, 22}}) {
    StartFight(kShadowcat);
    Perks[pkCombatPatrol] = c.combatPatrol;
    Perks[pkDeepSpacePatrol] = c.deepSpacePatrol;
    ActivatePlayerEffect(abReinforcements);
    // The squadron's shot takes this one draw, and 59 is a hit.
    ScriptedDraws fire{59};
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250 - c.damage) << c.combatPatrol << c.deepSpacePatrol;
  }
}

// The player's ship special at the round's end: energy shifting gives two
// points and leaves the shields, the dropped missile load one point, the
// ShieldPlus device a twentieth of the base shields up to the base; the
// others do nothing then.
TEST_F(RoundEnd, TheShipSpecialsOfTheRoundsEnd) {
  struct Case {
    int type;
    std::int32_t shields;
    // The points are counted from the usual five: energy shifting makes 7 of them and the missile
    // load 6, and in both cases the wide gauge is switched on.
    std::int32_t points, shieldsAfter, wideGauge;
    // For the ShieldPlus device the line names what was really gained and not the full 4 points:
    // from 78 it is 2, and at the base of 80 a line with 0 still appears.
    const char* log;  // nullptr: no line of the special
  };
  const Case cases[] = {
      {16, 1000, 7, 1000, 1, "Special ship ability: Energy shifting - You receive additional action points (AP)."},
      {4, 50, 6, 50, 1, "Special ship ability: Drop missile load - You receive additional action points (AP)."},
      {5, 50, 5, 54, 0, "Special ship ability: ShieldPlus device - You receive 4 pts. additional shield strength."},
      {5, 78, 5, 80, 0, "Special ship ability: ShieldPlus device - You receive 2 pts. additional shield strength."},
      {5, 80, 5, 80, 0, "Special ship ability: ShieldPlus device - You receive 0 pts. additional shield strength."},
      {2, 50, 5, 50, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The fixture is taken down and built again by hand, so each case starts from a fresh state
    // within one test.
    TearDown();
    SetUp();
    // The ship's type is set before the fight starts, while the shields are set after it, so that
    // the start cannot replace them.
    PlayerShip[TShipRecord::ShipType] = c.type;
    StartFight(kShadowcat);
    PlayerShip[TShipRecord::Shields] = c.shields;
    ActivatePlayerEffect(abShipSpecial);
    PlayerEffects[1][TEffectSlot::TurnsLeft] = 5;
    Record().log.clear();
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], c.points);
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.shieldsAfter);
    EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], c.wideGauge);
    bool special = false;
    // Searching backwards from position 0 can match only at the start of the line, so this asks
    // whether the line begins with the phrase.
    for (const FightRecord::LogLine& line : Record().log) special |= line.text.rfind("Special ship ability", 0) == 0;
    if (c.log != nullptr)
      EXPECT_TRUE(Record().Logged(c.log));
    else
      EXPECT_FALSE(special);
  }
}

}  // namespace
