// The end of a round: missiles on their way and on impact, the interplanetary
// missile, reinforcements, the situations' hazards and the counters of a round.

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_log.h"
#include "combat/combat_sides.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

// An effect that outlasts the round under test.
void Lasting(Side side, int ability) {
  // Each side has its own activation call and its own slot lookup, so the side is chosen twice.
  // The rows themselves are then reached through EffectsOf().
  if (side == Side::Player)
    ActivatePlayerEffect(ability);
  else
    ActivateEnemyEffect(ability);
  const int slot = side == Side::Player ? PlayerEffectSlot(ability) : EnemyEffectSlot(ability);
  // A slot number of 0 means the effect did not get in, since the rows in use count from 1. ASSERT
  // leaves this helper alone, not the calling test, so it prevents the write below but the test
  // runs on.
  ASSERT_GT(slot, 0);
  // One round takes one turn, so 10 becomes 9. An effect that a test finds gone after the round
  // was therefore ended by an event, such as a hit on a reflection shield, and not by the
  // countdown.
  EffectsOf(side)[slot][TEffectSlot::TurnsLeft] = 10;
}

// Puts a volley in flight by writing the records, without going through the firing of it. The
// model sits in the ship's record and the flight in the volley's, so both are needed. With 1 turn
// an ordinary missile strikes in the next EndCombatRound(); with 2 it is still one turn away
// afterwards.
void Launch(Side side, int model, int turnsToImpact) {
  ShipOf(side)[TShipRecord::MissileModel] = model;
  VolleyOf(side)[TMissileVolley::InFlight] = 1;
  VolleyOf(side)[TMissileVolley::TurnsToImpact] = turnsToImpact;
}

// The player's fighter (100 base shields) against a Shadowcat (class 2, 250
// shields), soldier, each side with crew and nothing active; the log and the
// messages of the set-up forgotten.
class EndOfRound : public FightTest {
 protected:
  // The crews are emptied after StartFight() and the log last, so that nothing the start of the
  // fight wrote remains for the checks to find.
  void SetUp() override {
    FightTest::SetUp();
    StartFight(kShadowcat);
    // With no crew at all the nuclear mine's formula gives k = 0 and makes a single draw. Tests
    // that count the dead put in their own numbers after this.
    for (TDataRow* ship : {&PlayerShip, &EnemyShip})
      for (int field : {TShipRecord::Crewmen, TShipRecord::Officers, TShipRecord::Marines, TShipRecord::Pirates,
                        TShipRecord::Droids})
        (*ship)[field] = 0;
    // Logged(), Shown() and the checks on the last message search everything recorded, so lines
    // from the start of the fight could pass for the round's own.
    Record().log.clear();
    Record().messages.clear();
  }

  // A fresh fight in the same test.
  void Again() {
    // The base class is named for the tear-down, while SetUp() is this class's own. The calls stay
    // paired, because the test framework tears down the last fight itself. Log and messages are
    // empty again afterwards, so checks that follow a loop see its last case only.
    FightTest::TearDown();
    SetUp();
  }

  // Looks through all messages since the set-up, not just the latest. The side is the number in
  // the message: 0 for the player, 1 for the enemy, the same as the value of Side.
  static bool Shown(int side, const std::string& topic) {
    for (const FightRecord::Message& m : Record().messages)
      if (m.side == side && m.topic == topic) return true;
    return false;
  }
};

// An effect's expected state once the round is over. Effects that a case does not list are not
// checked.
struct EffectAfter {
  Side side;
  int ability;
  bool active;
};

// One volley and one round. The draws must be complete, because the test compares their number
// with the draws the round really asked for. An empty message demands that the shooter has no
// "Missile hit !!" message at all.
struct MissileCase {
  const char* name;
  Side shooter;
  int model;
  int turnsToImpact;
  std::function<void()> setUp;
  std::vector<std::int32_t> draws;  // every draw of the round
  int playerShields, enemyShields;  // afterwards; the player starts at 1000, the enemy at 250
  std::string message;              // the shooter's last message, empty: none
  std::vector<EffectAfter> effects;
  int turnsLeft = -1;  // the volley still on its way with these turns; -1: it is gone
};

// Starwolf missiles: model 0 54 pts., 1 (Python) 80, 7 (mine) 160, 8 (EMP) 18;
// Shadowcat missiles: model 0 108, 7 320, 8 36; a Neptun's model 0 268.
TEST_F(EndOfRound, MissilesCountDownAndStrikeThroughTheShieldEffects) {
  const std::string player = "Your missile hits the enemy. ";
  const std::string enemy = "You are hit by a missile. ";
  // The emitter needs both the Neptun's ship type and an active abShipSpecial. The new type also
  // changes the missile: the player's model 0 then does 268 points instead of 54.
  const auto neptunWithAntiPhase = [] {
    PlayerShip[TShipRecord::ShipType] = kNeptun;
    Lasting(Side::Player, abShipSpecial);
  };
  // In the plain case 250 - 54 leaves 196. A reflection shield sends part of the blow back and is
  // used up: 4 of 54 return, so the enemy loses 50 and the player falls to 996. The focused shield
  // halves the damage and goes, 54 to 27; the second model cuts it to a third, 18, and stays.
  // Shield codes let 750 points through, and 250 - 750 shows that shields may end below zero.
  const std::vector<MissileCase> cases = {
      {"plain", Side::Player, 0, 1, [] {}, {}, 1000, 196, player + "54 pts. of damage caused."},
      {"reflection shield",
       Side::Player,
       0,
       1,
       [] { Lasting(Side::Enemy, abReflectionShield); },
       {},
       996,
       200,
       player + "50 pts. of damage caused.",
       {{Side::Enemy, abReflectionShield, false}}},
      {"reflection shield II",
       Side::Player,
       0,
       1,
       [] { Lasting(Side::Enemy, abReflectionShieldII); },
       {},
       994,
       202,
       player + "48 pts. of damage caused.",
       {{Side::Enemy, abReflectionShieldII, false}}},
      {"both reflection shields",
       Side::Player,
       0,
       1,
       [] {
         // Both shields take their share of the full 54 points, 4 and 6. The player loses these 10
         // and stands at 990, the enemy takes the other 44 and keeps 206.
         Lasting(Side::Enemy, abReflectionShield);
         Lasting(Side::Enemy, abReflectionShieldII);
       },
       {},
       990,
       206,
       player + "44 pts. of damage caused."},
      {"reflection against the anti-phase emitter",
       Side::Player,
       0,
       1,
       [=] {
         // Of the Neptun's 268 points 22 are reflected, so 246 land and the enemy keeps 4. The
         // player stays at 1000 because the emitter cancels the part that comes back.
         neptunWithAntiPhase();
         Lasting(Side::Enemy, abReflectionShield);
       },
       {},
       1000,
       4,
       player + "246 pts. of damage caused."},
      {"focused shield",
       Side::Player,
       0,
       1,
       [] { Lasting(Side::Enemy, abFocusedShield); },
       {},
       1000,
       223,
       player + "27 pts. of damage caused.",
       {{Side::Enemy, abFocusedShield, false}}},
      {"focused shield II stays",
       Side::Player,
       0,
       1,
       [] { Lasting(Side::Enemy, abFocusedShieldII); },
       {},
       1000,
       232,
       player + "18 pts. of damage caused.",
       {{Side::Enemy, abFocusedShieldII, true}}},
      {"both focused shields",
       Side::Player,
       0,
       1,
       [] {
         // The two reductions multiply: half of 54 is 27 and a third of that is 9, leaving 241.
         // Only the first model is spent by the hit.
         Lasting(Side::Enemy, abFocusedShield);
         Lasting(Side::Enemy, abFocusedShieldII);
       },
       {},
       1000,
       241,
       player + "9 pts. of damage caused.",
       {{Side::Enemy, abFocusedShield, false}, {Side::Enemy, abFocusedShieldII, true}}},
      {"shield codes (and the loot's two draws)",
       Side::Player,
       0,
       1,
       [] { SetSituation(csShieldCodes); },
       {0, 0},
       1000,
       -500,
       player + "750 pts. of damage caused."},
      {"EMP missile",
       Side::Player,
       8,
       1,
       [] {},
       {},
       1000,
       232,
       player + "18 pts. of damage caused.",
       {{Side::Player, abEmp, true}}},
      {"Python detonates early", Side::Player, 1, 2, [] {}, {5}, 1000, 250, ""},
      {"Python flies on", Side::Player, 1, 2, [] {}, {6}, 1000, 250, "", {}, 1},
      {"Python arrives without a draw", Side::Player, 1, 1, [] {}, {}, 1000, 170, player + "80 pts. of damage caused."},
      {"mine without a tractor beam", Side::Player, 7, 1, [] {}, {}, 1000, 250, "", {}, 1},
      {"mine pulled by the enemy's tractor beam",
       Side::Player,
       7,
       1,
       [] { Lasting(Side::Enemy, abTractorBeam); },
       {},
       1000,
       90,
       player + "160 pts. of damage caused.",
       {{Side::Enemy, abTractorBeam, false}}},
      {"mine far off, the beam still broken",
       Side::Player,
       7,
       2,
       [] { Lasting(Side::Enemy, abTractorBeam); },
       {},
       1000,
       250,
       "",
       {{Side::Enemy, abTractorBeam, false}},
       1},
      {"enemy's plain", Side::Enemy, 0, 1, [] {}, {}, 892, 250, enemy + "108 pts. of damage caused."},
      {"enemy's against the reflection shield",
       Side::Enemy,
       0,
       1,
       [] { Lasting(Side::Player, abReflectionShield); },
       {},
       901,
       241,
       enemy + "99 pts. of damage caused.",
       {{Side::Player, abReflectionShield, false}}},
      {"enemy's against focused shield II",
       Side::Enemy,
       0,
       1,
       [] {
         // The same two reductions on the player's side: 108 to 54 to 18, so 1000 becomes 982.
         Lasting(Side::Player, abFocusedShield);
         Lasting(Side::Player, abFocusedShieldII);
       },
       {},
       982,
       250,
       enemy + "18 pts. of damage caused.",
       {{Side::Player, abFocusedShield, false}, {Side::Player, abFocusedShieldII, true}}},
      {"enemy's against the anti-phase emitter",
       Side::Enemy,
       0,
       1,
       neptunWithAntiPhase,
       {},
       1000,
       250,
       enemy + "0 pts. of damage caused."},
      {"enemy's EMP missile",
       Side::Enemy,
       8,
       1,
       [] {},
       {},
       964,
       250,
       enemy + "36 pts. of damage caused.",
       {{Side::Enemy, abEmp, true}}},
      {"enemy's Python detonates early", Side::Enemy, 1, 2, [] {}, {5}, 1000, 250, ""},
      {"enemy's mine without a tractor beam", Side::Enemy, 7, 1, [] {}, {}, 1000, 250, "", {}, 1},
      {"enemy's mine pulled by the player's tractor beam",
       Side::Enemy,
       7,
       1,
       [] { Lasting(Side::Player, abTractorBeam); },
       {},
       680,
       250,
       enemy + "320 pts. of damage caused.",
       {{Side::Player, abTractorBeam, true}}},
      {"enemy's nuclear mine waits", Side::Enemy, 9, 1, [] {}, {}, 1000, 250, "", {}, 1},
      {"enemy's nuclear mine drawn by the mark",
       Side::Enemy,
       9,
       1,
       [] { Lasting(Side::Player, abMark); },
       {0},
       892,
       250,
       enemy + "108 pts. of damage caused.",
       {{Side::Player, abMark, true}}},
  };
  // Every case gets a fight of its own, since a strike changes shields, effects and the volley,
  // and any of these would spoil the next case's numbers.
  for (const MissileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    // The base of 100 would not outlast the enemy's 108 or 320 points. It must follow Again(),
    // which sets the fight up afresh.
    PlayerShip[TShipRecord::Shields] = 1000;
    c.setUp();
    // A Python that has not arrived makes a draw: 5 sets it off, 6 lets it fly on with 1 turn
    // left; one that arrives makes none. A mine (model 7) at 1 turn stays there until the target
    // has a tractor beam. The player's mine breaks the enemy's beam, even from 2 turns away, while
    // the enemy's mine leaves the player's beam on. The enemy's nuclear mine (model 9) waits in
    // the same way for abMark on the player.
    Launch(c.shooter, c.model, c.turnsToImpact);
    {
      ScriptedDraws draws(c.draws);
      EndCombatRound();
      // Ranges() has one entry for each draw asked for, so this fails on a draw too many as well
      // as on one too few.
      EXPECT_EQ(draws.Ranges().size(), c.draws.size());
    }
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.playerShields);
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], c.enemyShields);
    const int side = static_cast<int>(c.shooter);
    // Stays empty when the shooter has no hit to report, which is what the early detonations and
    // the waiting mines expect. Messages on other topics are passed over.
    std::string last;
    for (const FightRecord::Message& m : Record().messages)
      if (m.side == side && m.topic == "Missile hit !!") last = m.text;
    EXPECT_EQ(last, c.message);
    for (const EffectAfter& e : c.effects)
      EXPECT_EQ(EffectActive(e.side, e.ability), e.active) << "effect " << e.ability;
    // The default of -1 expects the volley to be gone, whether it struck or went off early.
    EXPECT_EQ(VolleyInFlight(c.shooter), c.turnsLeft >= 0);
    // The count is compared only for a volley still in flight; what a finished volley leaves in
    // that field is not laid down here.
    if (c.turnsLeft >= 0) {
      EXPECT_EQ(VolleyOf(c.shooter)[TMissileVolley::TurnsToImpact], c.turnsLeft);
    }
  }
}

// The EMP missile stuns the ship it strikes, which the log tells and the EMP
// sound marks; the effect belongs to the side that fired.
TEST_F(EndOfRound, AnEmpMissileStunsTheShipItStrikes) {
  for (const Side shooter : {Side::Player, Side::Enemy}) {
    SCOPED_TRACE(static_cast<int>(shooter));
    Again();
    PlayerShip[TShipRecord::Shields] = 1000;
    // Put in after Again(), so the hook is in place for this round whatever the fresh set-up does
    // to the screen hooks.
    Screens().PlayEmpSound = [] { Record().calls.push_back("EMP sound"); };
    Launch(shooter, 8, 1);
    // Changes made by hand come before this call and the matching check comes after the round, so
    // the check is about what EndCombatRound() did to the display.
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_TRUE(EffectActive(shooter, abEmp));
    // The two checks look at opposite sides: abEmp is active on the shooter's side, and it is the
    // opponent that counts as stunned.
    EXPECT_TRUE(Stunned(Opponent(shooter)));
    EXPECT_TRUE(Record().Logged("The missile causes an EMP effect."));
    EXPECT_TRUE(Record().Called("EMP sound"));
    // The stun comes on top of the ordinary damage: 250 - 232 = 18 for the player's missile, 1000
    // - 964 = 36 for the enemy's.
    EXPECT_EQ(shooter == Side::Player ? 250 - EnemyShip[TShipRecord::Shields] : 1000 - PlayerShip[TShipRecord::Shields],
              shooter == Side::Player ? 18 : 36);
  }
}

// At 2 turns the mine cannot strike in this round, so the beam goes off merely because a mine is
// on its way. The message carries side 1, the side that loses its beam.
TEST_F(EndOfRound, AMineBreakingTheTractorBeamSaysSo) {
  Lasting(Side::Enemy, abTractorBeam);
  Launch(Side::Player, 7, 2);
  EndCombatRound();
  EXPECT_TRUE(Shown(1, "Tractor beam off !!"));
  EXPECT_TRUE(Record().Logged("Mine - The enemy tractor beam has been deactivated."));
}

TEST_F(EndOfRound, APythonThatGoesOffEarlyIsLogged) {
  Launch(Side::Player, 1, 2);
  // The Python's draw is made because the volley still has a turn to go after the countdown; with
  // 1 turn to impact it would strike without one.
  ScriptedDraws draws{0};
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  EXPECT_TRUE(Record().Logged("Your Python missile detonates early. No damage caused."));
}

// The nuclear mine kills c div 10 plus Random(c div 4) of the crewmen,
// officers, marines and pirates, one kind drawn for each death; a draw of an
// empty kind kills nobody, and after 1001 draws the killing stops.
TEST_F(EndOfRound, NuclearRadiationKillsATenthAndADrawOfTheCrew) {
  // c counts 20 crewmen and 20 pirates, 40 in all, so k is 4 plus a draw from 40 div 4 = 10. Had
  // the 50 droids been counted, the first range would be 22.
  EnemyShip[TShipRecord::Crewmen] = 20;
  EnemyShip[TShipRecord::Pirates] = 20;
  EnemyShip[TShipRecord::Droids] = 50;  // droids take no radiation
  // The player's nuclear mine goes off with no mark on the enemy, unlike the enemy's, which waits
  // for abMark on the player.
  Launch(Side::Player, 9, 1);
  {
    // k = Random(10) + 4 = 7; the kinds: pirates, officers (none), pirates,
    // marines (none), crewmen twice, pirates, crewmen twice.
    ScriptedDraws draws{3, 3, 1, 3, 2, 0, 0, 3, 0, 0};
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(draws.Remaining(), 0u);
    // One draw of 10 for k, then nine of 4 for the kinds: seven that kill and two that fall on an
    // empty kind. Kinds 0 to 3 are crewmen, officers, marines and pirates.
    EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{10, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
  }
  // Four of the seven deaths are crewmen, 20 to 16, and three are pirates, 20 to 17.
  EXPECT_EQ(EnemyShip[TShipRecord::Crewmen], 16);
  EXPECT_EQ(EnemyShip[TShipRecord::Pirates], 17);
  EXPECT_EQ(EnemyShip[TShipRecord::Droids], 50);
  // The log gives the total of all kinds and calls them all crewmen.
  EXPECT_TRUE(Record().Logged("Nuclear radiation from your nuclear mine kills 7 enemy crewmen."));

  // Officers only: 1000 draws of the crewmen find nobody, the 1001st an officer.
  Again();
  // All 40 are officers, so the range for k is 10 again and the first draw of 0 gives k = 4. Kind
  // 0 is empty and every such draw is wasted.
  EnemyShip[TShipRecord::Officers] = 40;
  Launch(Side::Player, 9, 1);
  std::vector<std::int32_t> values{0};  // k = 4
  // The size includes the draw for k, so this makes 1000 wasted draws of kind 0. The two values of
  // 1 that follow are the 1001st and 1002nd.
  values.resize(1001, 0);
  values.push_back(1);
  values.push_back(1);  // a 1002nd draw is never made
  {
    ScriptedDraws draws(values);
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    // One value left over proves that the killing stopped at the limit: three of the four deaths
    // were still owed, and a further draw would have used it.
    EXPECT_EQ(draws.Remaining(), 1u);
  }
  EXPECT_EQ(EnemyShip[TShipRecord::Officers], 39);
  // The log tells the deaths that really took place, 1, not the 4 that were drawn.
  EXPECT_TRUE(Record().Logged("Nuclear radiation from your nuclear mine kills 1 enemy crewmen."));

  // The enemy's mine on the player's crew.
  Again();
  // The mine also strikes with 108 points, more than the base shields of 100.
  PlayerShip[TShipRecord::Shields] = 1000;
  PlayerShip[TShipRecord::Crewmen] = 10;
  // Without the mark the enemy's mine would wait and nobody would die.
  Lasting(Side::Player, abMark);
  Launch(Side::Enemy, 9, 1);
  {
    // Ten crewmen give 10 div 10 = 1 and a range of 10 div 4 = 2. The draw of 1 makes k = 2, and
    // both draws of kind 0 find a crewman.
    ScriptedDraws draws{1, 0, 0};  // k = Random(2) + 1 = 2
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 8);
  EXPECT_TRUE(Record().Logged("Nuclear radiation from the enemies nuclear mine kills 2 of your crewmen."));
}

TEST_F(EndOfRound, TheInterplanetaryMissileStrikesFromTheSixthRound) {
  // The rounds before, at and after the limit. EndCombatRound() raises the turn before it decides
  // on the strike, so a CombatTurn of 5 is already enough.
  for (const int turnBefore : {4, 5, 6}) {
    Again();
    // This ship type alone brings the missile; no volley is launched for it.
    EnemyShip[TShipRecord::ShipType] = 28;
    // Twice the missile's 100000 points, so the player outlasts the hit and the damage can be read
    // from what is left.
    PlayerShip[TShipRecord::Shields] = 200'000;
    CombatTurn = turnBefore;
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    const bool hit = turnBefore + 1 >= 6;
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], hit ? 100'000 : 200'000) << "round " << turnBefore + 1;
    EXPECT_EQ(Shown(1, "Missile hit !!"), hit) << "round " << turnBefore + 1;
  }
  // back() on an empty list is undefined, so the test has to stop here if no message came. The
  // message read is that of the last pass, round 7.
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().text, "You are hit by the missile. 100000 pts. of damage caused.");
}

// A single draw decides whether the squadron fires. A damage of 0 can mean that it held its fire
// or that the shot did nothing.
struct ReinforcementFire {
  const char* name;
  Side side;
  std::function<void()> setUp;
  std::int32_t draw;
  std::int32_t damage;  // to the other side's shields
};

TEST_F(EndOfRound, ArrivedReinforcementsFireOnADrawBelowSixty) {
  // Gives the first star system to the coalition with the security wanted. From security 5 up, the
  // enemy's squadron counts as being at home there; 4 is just too low.
  const auto enemysSystem = [](int security) {
    StarSystems[1][TStarSystemRecord::SecurityLevel] = security;
    StarSystems[1][TStarSystemRecord::Owner] = faCoalition;
  };
  // The basic shot is 10 points for the player's squadron and 20 for the enemy's, and an SOS buoy
  // triples either. An Expertise of 1 and a home system each add half to the enemy's shot, 20 to
  // 30.
  const std::vector<ReinforcementFire> cases = {
      {"player's squadron", Side::Player, [] {}, 59, 10},
      {"player's squadron holds fire", Side::Player, [] {}, 60, 0},
      {"player's squadron with the SOS buoy", Side::Player, [] { Lasting(Side::Player, abSosBuoy); }, 0, 30},
      {"enemy's squadron", Side::Enemy, [] {}, 59, 20},
      {"enemy's squadron holds fire", Side::Enemy, [] {}, 60, 0},
      {"enemy's squadron with the SOS buoy", Side::Enemy, [] { Lasting(Side::Enemy, abSosBuoy); }, 0, 60},
      {"a trader's squadron", Side::Enemy, [] { EnemyShip[TShipRecord::Expertise] = 1; }, 0, 30},
      {"at home in a system of security 5", Side::Enemy, [=] { enemysSystem(5); }, 0, 30},
      {"at home in a system of security 6", Side::Enemy, [=] { enemysSystem(6); }, 0, 30},
      {"in a system of security 4", Side::Enemy, [=] { enemysSystem(4); }, 0, 20},
      {"a trader at home", Side::Enemy,
       [=] {
         // Both bonuses together multiply: 20 to 30 to 45, not 40.
         enemysSystem(6);
         EnemyShip[TShipRecord::Expertise] = 1;
       },
       0, 45},
      {"against the anti-phase emitter", Side::Enemy,
       [] {
         // The draw of 0 makes the squadron fire and the message appear, yet the emitter lets no
         // damage through.
         PlayerShip[TShipRecord::ShipType] = kNeptun;
         Lasting(Side::Player, abShipSpecial);
       },
       0, 0},
  };
  for (const ReinforcementFire& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    PlayerShip[TShipRecord::Shields] = 1000;
    c.setUp();
    // The active effect stands for a squadron that is already there. One still on its way is a
    // count in the ship's Reinforcements field, which this test leaves alone.
    Lasting(c.side, abReinforcements);
    {
      ScriptedDraws draws{c.draw};
      ShowTheFight();
      EndCombatRound();
      ExpectTheScreenShowsTheFight();
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    const Side target = Opponent(c.side);
    EXPECT_EQ(ShipOf(target)[TShipRecord::Shields], (target == Side::Player ? 1000 : 250) - c.damage);
    // The message depends on the draw alone, so it is also expected when the emitter reduces the
    // damage to 0.
    EXPECT_EQ(Shown(static_cast<int>(c.side), "Reinforcements !!"), c.draw < 60);
  }
}

// The count of rounds until the squadron arrives, before and after one round's end.
struct Countdown {
  const char* name;
  Side side;
  std::function<void()> setUp;
  std::int32_t before, after;
};

// With the buoy a round takes two off the count, 3 to 1, but 1 goes to 0 and not below. Only the
// other side's jammer stops the count. A count of 0 means that nobody is coming, so it stays 0 and
// brings no arrival.
TEST_F(EndOfRound, TheSosBuoyHalvesTheWaitForReinforcementsAndTheJammerHoldsThemOff) {
  const std::vector<Countdown> cases = {
      {"player's", Side::Player, [] {}, 3, 2},
      {"player's with the SOS buoy", Side::Player, [] { Lasting(Side::Player, abSosBuoy); }, 3, 1},
      {"player's last round with the SOS buoy", Side::Player, [] { Lasting(Side::Player, abSosBuoy); }, 1, 0},
      {"player's jammed", Side::Player, [] { Lasting(Side::Enemy, abRadioJammer); }, 3, 3},
      {"player's own jammer does not hold them", Side::Player, [] { Lasting(Side::Player, abRadioJammer); }, 3, 2},
      {"enemy's", Side::Enemy, [] {}, 3, 2},
      {"enemy's with the SOS buoy", Side::Enemy, [] { Lasting(Side::Enemy, abSosBuoy); }, 3, 1},
      {"enemy's last round with the SOS buoy", Side::Enemy, [] { Lasting(Side::Enemy, abSosBuoy); }, 1, 0},
      {"enemy's jammed", Side::Enemy, [] { Lasting(Side::Player, abRadioJammer); }, 2, 2},
      {"none coming", Side::Enemy, [] { Lasting(Side::Enemy, abSosBuoy); }, 0, 0},
  };
  // The radar as last drawn: the player's count, then the enemy's.
  static std::vector<std::int32_t> radar;
  for (const Countdown& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    // The counts are copied when the radar is drawn. A radar drawn before the countdown would
    // therefore keep the old numbers and fail the comparison below. The list is static, so the
    // lambda can use it without a capture.
    Screens().UpdateReinforcementRadar = [] {
      radar = {PlayerShip[TShipRecord::Reinforcements], EnemyShip[TShipRecord::Reinforcements]};
    };
    // Emptied for each case, so a round that never draws the radar fails instead of passing on the
    // last case's counts.
    radar.clear();
    c.setUp();
    ShipOf(c.side)[TShipRecord::Reinforcements] = c.before;
    ShowTheFight();
    EndCombatRound();
    // The arrived squadron shows among the modifiers at once.
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(ShipOf(c.side)[TShipRecord::Reinforcements], c.after);
    EXPECT_EQ(radar, (std::vector<std::int32_t>{PlayerShip[TShipRecord::Reinforcements],
                                                EnemyShip[TShipRecord::Reinforcements]}))
        << "the radar shows the round's count";
    // An arrival needs a count that reaches 0 in this very round; the case that starts at 0 must
    // not report one.
    const bool arrived = c.before > 0 && c.after == 0;
    EXPECT_EQ(EffectActive(c.side, abReinforcements), arrived);
    // The arrival uses the same topic as the squadron's later shots, so the topic alone does not
    // tell the two apart.
    EXPECT_EQ(Shown(static_cast<int>(c.side), "Reinforcements !!"), arrived);
  }
}

// Both draws are given in every case, the player's first, even where a ship cannot be hurt,
// because the round makes them regardless.
struct Collision {
  const char* name;
  int situation;
  std::function<void()> setUp;
  std::int32_t playerDraw, enemyDraw;
  std::int32_t playerDamage, enemyDamage;
};

// The chance is 30 of 100 for each ship. Asteroids cost the player 30 points and the enemy 60,
// mines 50 and 100. Maneuvers, evading, a focused shield of either model and gun model 1 or 8
// lower the chance of the ship that has them.
TEST_F(EndOfRound, AsteroidsAndMinesHitOnADrawBelowTheChance) {
  // Two cares leave 30 - 20 = 10, so a draw of 9 still hits and 10 misses.
  const auto twoCares = [] {
    Lasting(Side::Player, abManouvers);
    Lasting(Side::Player, abEvading);
  };
  const std::vector<Collision> cases = {
      {"asteroids", csAsteroids, [] {}, 29, 29, 30, 60},
      {"asteroids missed", csAsteroids, [] {}, 30, 30, 0, 0},
      {"mines", csMines, [] {}, 0, 0, 50, 100},
      {"maneuvers", csAsteroids, [] { Lasting(Side::Player, abManouvers); }, 20, 19, 0, 60},
      {"focused shield", csAsteroids, [] { Lasting(Side::Enemy, abFocusedShield); }, 19, 20, 30, 0},
      {"focused shield II", csAsteroids, [] { Lasting(Side::Player, abFocusedShieldII); }, 20, 99, 0, 0},
      {"evading", csMines, [] { Lasting(Side::Enemy, abEvading); }, 99, 20, 0, 0},
      {"gun model 1", csAsteroids, [] { PlayerShip[TShipRecord::GunModel] = 1; }, 20, 99, 0, 0},
      {"gun model 8", csAsteroids, [] { EnemyShip[TShipRecord::GunModel] = 8; }, 99, 20, 0, 0},
      // Each care takes ten off the chance: one below it still hits.
      {"the player's maneuvers and the enemy's focused shield, hit on 19", csAsteroids,
       [] {
         // Each side has one care and a chance of 20, so 19 hits both. The enemy still loses the
         // full 60: against a collision the focused shield lowers the chance and not the damage.
         Lasting(Side::Player, abManouvers);
         Lasting(Side::Enemy, abFocusedShield);
       },
       19, 19, 30, 60},
      {"the enemy's maneuvers and the player's focused shield II, hit on 19", csAsteroids,
       [] {
         // The same from the other side: the player's focused shield II does not reduce the 30
         // points either.
         Lasting(Side::Enemy, abManouvers);
         Lasting(Side::Player, abFocusedShieldII);
       },
       19, 19, 30, 60},
      {"the player's gun model 1 and the enemy's evading, hit on 19", csMines,
       [] {
         PlayerShip[TShipRecord::GunModel] = 1;
         Lasting(Side::Enemy, abEvading);
       },
       19, 19, 50, 100},
      {"gun model 8, hit on 19", csAsteroids, [] { EnemyShip[TShipRecord::GunModel] = 8; }, 99, 19, 0, 60},
      {"maneuvers and evading, hit on 9", csAsteroids, twoCares, 9, 99, 30, 0},
      {"maneuvers and evading, missed on 10", csAsteroids, twoCares, 10, 99, 0, 0},
      {"every care taken", csAsteroids,
       [] {
         // Three effects and the gun take 40 off a chance of 30, so even a draw of 0 misses.
         for (int ability : {abManouvers, abFocusedShield, abEvading}) Lasting(Side::Player, ability);
         PlayerShip[TShipRecord::GunModel] = 8;
       },
       0, 99, 0, 0},
      {"the anti-phase emitter", csMines,
       [] {
         // No care is taken here, so the draw of 0 is a collision, but one with 0 points of
         // damage. It still writes a message, which the check after the loop relies on.
         PlayerShip[TShipRecord::ShipType] = kNeptun;
         Lasting(Side::Player, abShipSpecial);
       },
       0, 99, 0, 0},
  };
  for (const Collision& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    PlayerShip[TShipRecord::Shields] = 1000;
    // Gun models 1 and 8 count as a care, so both ships start from model 0. This has to come
    // before setUp, which gives some cases their own model.
    EnemyShip[TShipRecord::GunModel] = 0;
    PlayerShip[TShipRecord::GunModel] = 0;
    c.setUp();
    SetSituation(c.situation);
    {
      ScriptedDraws draws{c.playerDraw, c.enemyDraw};
      ShowTheFight();
      EndCombatRound();
      ExpectTheScreenShowsTheFight();
      // Leftover values would mean that a ship had been passed over without its draw.
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], 1000 - c.playerDamage);
    EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250 - c.enemyDamage);
  }
  // The other side's panel tells of a collision.
  ASSERT_FALSE(Record().messages.empty());
  // This reads the message of the last case in the table, the emitter among the mines. A case
  // added after it would change the text expected here.
  EXPECT_EQ(Record().messages.back().side, 1);
  EXPECT_EQ(Record().messages.back().text, "Collisions with a space mine cause 0 pts. of damage on your ship.");
}

TEST_F(EndOfRound, SunEruptionsJamEitherSideOnADrawBelowThirty) {
  struct Case {
    std::int32_t playerDraw, enemyDraw;
    bool playerStunned, enemyStunned;
  };
  // The draws lie on either side of the limit, 29 jams and 30 does not, first for the player and
  // then for the enemy. The checks after the loop belong to the second pass, where the enemy is
  // hit.
  for (const Case& c : {Case{29, 30, true, false}, Case{30, 29, false, true}}) {
    Again();
    SetSituation(csSunEruptions);
    ScriptedDraws draws{c.playerDraw, c.enemyDraw};
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(Stunned(Side::Player), c.playerStunned) << c.playerDraw;
    EXPECT_EQ(Stunned(Side::Enemy), c.enemyStunned) << c.playerDraw;
  }
  // The message about the jammed enemy carries the player's side, 0.
  EXPECT_TRUE(Shown(0, "EMP !!"));
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().text, "The sun eruptions hit the enemy. His systems are jammed!");

  // Arithmetics: no draw for the side that calculated the eruptions.
  Again();
  SetSituation(csSunEruptions);
  Lasting(Side::Player, abArithmetics);
  {
    // The only draw is the enemy's, and 0 is below 30. If the player still drew, he would take
    // this value himself.
    ScriptedDraws draws{0};
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(draws.Ranges().size(), 1u);
  }
  EXPECT_FALSE(Stunned(Side::Player));
  EXPECT_TRUE(Stunned(Side::Enemy));
  EXPECT_TRUE(Record().Logged("Sun eruptions - You calculate the next sun eruptions and avoid any EMP hit."));
}

// r decides whether anything happens and k what it is: 0 jams the player's systems, 1 lowers the
// shields from 100 to 90, 2 takes two of the five action points. The ship type sets the wording:
// traitor on the Patton, virus on the other two types tried.
TEST_F(EndOfRound, TheTraitorStrikesOnADrawBelowThirty) {
  struct Case {
    int shipType;
    std::int32_t r, k;
    bool stunned;
    std::int32_t shields, actionPoints;
    const char* topic;
    const char* text;
  };
  const Case cases[] = {
      {kStarwolf, 29, 0, true, 100, 5, "Virus !!",
       "The computer virus has jammed your systems with an electro magnetic pulse (EMP)."},
      {kStarwolf, 29, 1, false, 90, 5, "Virus !!", "The computer virus has lowered your shields!"},
      {kStarwolf, 29, 2, false, 100, 3, "Virus !!",
       "The computer virus has crashed your systems costing you action-points (AP)."},
      {kStarwolf, 30, 0, false, 100, 5, nullptr, nullptr},
      {kPatton, 0, 1, false, 90, 5, "Traitor !!", "The traitor has lowered your shields!"},
      {kShadowcat, 0, 1, false, 90, 5, "Virus !!", "The computer virus has lowered your shields!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shipType) + " " + std::to_string(c.r) + " " + std::to_string(c.k));
    Again();
    // Changed after the fight has started, so the shields stay at the Starwolf's 100 for every
    // type in the table.
    PlayerShip[TShipRecord::ShipType] = c.shipType;
    SetSituation(csTraitor);
    {
      ScriptedDraws draws{c.r, c.k};
      ShowTheFight();
      EndCombatRound();
      ExpectTheScreenShowsTheFight();
      // Both draws are made every time, k even when r has already failed at 30. Skipping it would
      // shift all later draws of the round.
      EXPECT_EQ(draws.Ranges(), (std::vector<std::int32_t>{100, 3}));
    }
    EXPECT_EQ(Stunned(Side::Player), c.stunned);
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.shields);
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], c.actionPoints);
    // Without a strike the round must show no message of any kind.
    if (c.topic == nullptr) {
      EXPECT_TRUE(Record().messages.empty());
    } else {
      ASSERT_FALSE(Record().messages.empty());
      EXPECT_EQ(Record().messages.back().topic, c.topic);
      EXPECT_EQ(Record().messages.back().text, c.text);
    }
  }
}

TEST_F(EndOfRound, ExtraActionPointsFromDoubleSpeedAndTheSpaceTimeDisturbance) {
  Lasting(Side::Player, abDoubleSpeed);
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  // A round normally gives 5 action points; double speed adds two and switches on the wide gauge.
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 7);
  EXPECT_EQ(PlayerShip[TShipRecord::WideApGauge], 1);
  EXPECT_TRUE(Record().Logged("Double speed - You receive additional action points (AP)."));

  Again();
  // Activated by hand because Lasting() would give it ten turns.
  ActivatePlayerEffect(abDoubleSpeed);
  PlayerEffects[PlayerEffectSlot(abDoubleSpeed)][TEffectSlot::TurnsLeft] = 1;  // runs out this round
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  // The effect is counted down before the action points are dealt out, so in its last round it no
  // longer adds any.
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);

  Again();
  SetSituation(csSpaceTimeDisturbance);
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  // The disturbance gives the same two extra points as double speed, with no effect active.
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 7);
  EXPECT_TRUE(Record().Logged("Space/Time disturbance - You receive additional action points (AP)."));
}

// Every effect of either side loses one round at the round's end and goes off
// when none is left; the ones going off are told, the others are not.
TEST_F(EndOfRound, EffectsOfBothSidesCountDownOneARound) {
  struct Start {
    int ability, turns;
  };
  // The effects fill the slots from 1 up in the order of activation, and the rows expected below
  // depend on that order.
  const Start player[] = {{abTaunt, 1}, {abMark, 2}, {abDiscipline, 3}, {abEvading, 10}};
  const Start enemy[] = {{abTargetLock, 2}, {abManouvers, 1}, {abEvilTaunt, 4}};
  for (const Start& e : player) {
    ActivatePlayerEffect(e.ability);
    PlayerEffects[PlayerEffectSlot(e.ability)][TEffectSlot::TurnsLeft] = e.turns;
  }
  for (const Start& e : enemy) {
    ActivateEnemyEffect(e.ability);
    EnemyEffects[EnemyEffectSlot(e.ability)][TEffectSlot::TurnsLeft] = e.turns;
  }
  ShowTheFight();
  {
    // An empty script: counting down effects and writing their log lines must not use any draw, or
    // it would shift the results of the rest of the round.
    ScriptedDraws none{};
    EndCombatRound();
    EXPECT_TRUE(none.Ranges().empty());
  }
  ExpectTheScreenShowsTheFight();
  // Each slot's state after the round: active, then the rounds left.
  const auto slots = [](const EffectRows& effects, int count) {
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    for (int slot = 1; slot <= count; ++slot)
      rows.emplace_back(effects[slot][TEffectSlot::Active], effects[slot][TEffectSlot::TurnsLeft]);
    return rows;
  };
  using Rows = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // A slot that runs out is cleared to 0 and 0 where it stands; the later ones keep their places.
  // So the player's first slot and the enemy's second become free between others.
  EXPECT_EQ(slots(PlayerEffects, 4), (Rows{{0, 0}, {1, 1}, {1, 2}, {1, 9}}));
  EXPECT_EQ(slots(EnemyEffects, 3), (Rows{{1, 1}, {0, 0}, {1, 3}}));
  std::vector<std::string> timedOut;
  for (const FightRecord::LogLine& line : Record().log)
    if (line.text.find("has timed out") != std::string::npos) timedOut.push_back(line.text);
  // The player's effects are told before the enemy's, although the enemy's runs out in a later
  // slot.
  EXPECT_EQ(timedOut, (std::vector<std::string>{"Special ability effect: \"Taunt\" has timed out.",
                                                "Enemy special ability effect: \"Maneuvers\" has timed out."}));
}

// Each round opens the log with its header: the turn's number between rules
// of stars, and both ships' shields against their base, each side in its
// colour.
TEST_F(EndOfRound, EachRoundOpensTheLogWithItsHeader) {
  // The shields and type are written into the records before the round. The type defaults to the
  // Shadowcat, so only the case without base shields has to name one.
  struct Case {
    std::int32_t turn, player, enemy;
    const char* playerLine;
    const char* enemyLine;
    int enemyType = kShadowcat;
  };
  // The percentage is a whole number rounded down: 1 of 250 gives 0. It has no upper limit either,
  // as 5 points against a base of 1 give 500.
  const Case cases[] = {
      {0, 100, 250, "Your shields: 100/100% (100 pts. /100 pts.",
       "Enemy shields shields: 100/100% (250 pts. /250 pts."},
      {6, 37, 1, "Your shields: 37/100% (37 pts. /100 pts.", "Enemy shields shields: 0/100% (1 pts. /250 pts."},
      // A type the tables do not know has no base shields: they count as 1.
      {2, 100, 5, "Your shields: 100/100% (100 pts. /100 pts.", "Enemy shields shields: 500/100% (5 pts. /1 pts.", 0},
  };
  using Line = std::pair<std::string, std::uint32_t>;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    Again();
    CombatTurn = c.turn;
    EnemyShip[TShipRecord::ShipType] = c.enemyType;
    PlayerShip[TShipRecord::Shields] = c.player;
    EnemyShip[TShipRecord::Shields] = c.enemy;
    Record().log.clear();
    EndCombatRound();
    // The loop below reads the first seven entries, so a shorter log has to end the test here.
    // Lines after the header are allowed.
    ASSERT_GE(Record().log.size(), 7u);
    std::vector<Line> header;
    for (std::size_t i = 0; i < 7; ++i) header.emplace_back(Record().log[i].text, Record().log[i].colour);
    // The turn in the header is the one just begun, one more than CombatTurn was before the call.
    const std::vector<Line> expected{{" ", kCombatLogWhite},
                                     {"******", kCombatLogWhite},
                                     {"Turn No. " + std::to_string(c.turn + 1), kCombatLogWhite},
                                     {c.playerLine, kCombatLogPlayer},
                                     {c.enemyLine, kCombatLogEnemy},
                                     {"******", kCombatLogWhite},
                                     {" ", kCombatLogWhite}};
    EXPECT_EQ(header, expected);
  }
}

// What the player hears of the round's end: each blow with its own sound,
// in the order the round deals them, and a destroyed ship's explosion.
TEST_F(EndOfRound, EachBlowOfTheRoundIsHeard) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::vector<std::int32_t> draws;
    std::vector<std::string> sounds;
    std::vector<std::string> flashes;  // the ships struck, in order
  };
  // The sounds and flashes are complete lists, so an extra one fails too. Being jammed or joined
  // by a squadron makes a sound but no flash, as no ship is struck. The traitor's EMP makes
  // neither.
  const std::vector<Case> cases = {
      {"a quiet round", [] {}, {}, {}, {}},
      {"the player's missile strikes", [] { Launch(Side::Player, 0, 1); }, {}, {"missile explosion"}, {"hit 1"}},
      {"the enemy's missile strikes", [] { Launch(Side::Enemy, 0, 1); }, {}, {"missile explosion"}, {"hit 0"}},
      {"an EMP missile strikes and stuns",
       [] { Launch(Side::Player, 8, 1); },
       {},
       {"missile explosion", "emp"},
       {"hit 1"}},
      {"the interplanetary missile destroys the player",
       [] {
         // Turn 5 becomes 6 in this round, when the missile first strikes. Its 100000 points are
         // far beyond the 1000 shields, so the ship's own explosion closes the list.
         EnemyShip[TShipRecord::ShipType] = 28;
         CombatTurn = 5;
       },
       {},
       {"missile explosion", "missile explosion", "ship explosion"},
       {"hit 0", "hit 0"}},
      {"the player's reinforcements fire", [] { Lasting(Side::Player, abReinforcements); }, {0}, {"gun"}, {"hit 1"}},
      {"the enemy's reinforcements fire", [] { Lasting(Side::Enemy, abReinforcements); }, {0}, {"gun"}, {"hit 0"}},
      {"the player's reinforcements arrive", [] { PlayerShip[TShipRecord::Reinforcements] = 1; }, {}, {"ecm"}, {}},
      {"the enemy's reinforcements arrive", [] { EnemyShip[TShipRecord::Reinforcements] = 1; }, {}, {"ecm"}, {}},
      {"asteroids strike both ships",
       [] { SetSituation(csAsteroids); },
       {0, 0},
       {"encounter", "encounter"},
       {"hit 0", "hit 1"}},
      {"sun eruptions jam both ships", [] { SetSituation(csSunEruptions); }, {0, 0}, {"emp", "emp"}, {}},
      {"the traitor's EMP is silent", [] { SetSituation(csTraitor); }, {0, 0}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    // A count left over from the start of the fight could bring in a squadron and its "ecm" in the
    // wrong case. Cleared before setUp, because two cases set a count themselves.
    PlayerShip[TShipRecord::Reinforcements] = 0;
    EnemyShip[TShipRecord::Reinforcements] = 0;
    PlayerShip[TShipRecord::Shields] = 1000;
    c.setUp();
    // Starts after the case's own set-up, so the lists hold the sounds and flashes of the round
    // alone.
    RecordSoundsAndFlashes();
    {
      ScriptedDraws draws(c.draws);
      EndCombatRound();
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(Record().sounds, c.sounds);
    EXPECT_EQ(Record().flashes, c.flashes);
  }
}

// Each counter is tried on one side above zero and on the other at zero: 2 goes to 1 and 3 to 2,
// while 0 stays 0 and does not turn negative.
TEST_F(EndOfRound, ReloadsAndSpecialCooldownsCountDownToZero) {
  PlayerShip[TShipRecord::MissileReload] = 2;
  EnemyShip[TShipRecord::MissileReload] = 0;
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  EnemyShip[TShipRecord::SpecialCooldown] = 3;
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  EXPECT_EQ(PlayerShip[TShipRecord::MissileReload], 1);
  EXPECT_EQ(EnemyShip[TShipRecord::MissileReload], 0);
  EXPECT_EQ(PlayerShip[TShipRecord::SpecialCooldown], 0);
  EXPECT_EQ(EnemyShip[TShipRecord::SpecialCooldown], 2);
}

TEST_F(EndOfRound, ThePlayersVolleyStrikesBeforeTheEnemys) {
  // The enemy's missile does 108 points, more than the base shields of 100, and the fight should
  // go on after both strikes.
  PlayerShip[TShipRecord::Shields] = 1000;
  Launch(Side::Player, 0, 1);
  Launch(Side::Enemy, 0, 1);
  ShowTheFight();
  EndCombatRound();
  ExpectTheScreenShowsTheFight();
  // Both volleys arrive in the same round, so the order of their hit messages shows the order of
  // the strikes.
  std::vector<int> sides;
  for (const FightRecord::Message& m : Record().messages)
    if (m.topic == "Missile hit !!") sides.push_back(m.side);
  EXPECT_EQ(sides, (std::vector<int>{0, 1}));
}

TEST_F(EndOfRound, TheTutorialsFightStepsEndWithTheRound) {
  // Static, so that the two hooks can reach it without a capture; it is emptied before every step
  // for that reason.
  static std::vector<std::string> steps;
  Screens().TutorialLeaveStep = [](std::int32_t step) { steps.push_back("leave " + std::to_string(step)); };
  Screens().TutorialEnterStep = [](std::int32_t step) { steps.push_back("enter " + std::to_string(step)); };
  TutorialActive = 1;
  // Steps 14 and 15 are the fight's own, with 13 and 16 as neighbours that must not react. The
  // same fight runs on through all four rounds.
  for (const int step : {13, 14, 15, 16}) {
    steps.clear();
    TutorialStep = step;
    ShowTheFight();
    EndCombatRound();
    ExpectTheScreenShowsTheFight();
    const std::vector<std::string> moves{"leave 14", "leave 15", "enter 16"};
    // Whichever of the two steps is current, the round leaves both and then enters 16.
    EXPECT_EQ(steps, step == 14 || step == 15 ? moves : std::vector<std::string>{}) << step;
  }
  // TutorialActive is a global, so it is switched off again for whatever runs next. The checks
  // above do not end the test, so this line is reached even when one fails.
  TutorialActive = 0;
}

}  // namespace
