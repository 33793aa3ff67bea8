/*
 * Checks how the fight code works out hit chances, gun damage, action costs and gun specials, by
 * setting the shared globals for ships, pilot and effects and then calling the combat functions.
 * StartFight comes first because it lays down the state that a test then bends. Random draws are
 * scripted, so a test picks the exact roll, and the draws taken are themselves checked. The larger
 * tests walk a table of cases and rebuild the fixture for each row, since effects and lost shields
 * would otherwise leak into the next. What the code did is read from the ship rows and from
 * Record(), which gathers messages, notices, log lines, sounds and flashes.
 */
#include "combat/hit_and_damage.h"
#include "combat/action_costs.h"
#include "combat/combat_state.h"
#include "fight_fixture.h"
#include "state/equipment_tables.h"

namespace {

// Sets the three head counts that the crew rules weigh against each other. The callers here pass
// figures that add up to 100, so each can be read as a percentage of the people aboard.
void Crew(int crewmen, int officers, int marines) {
  PlayerShip[TShipRecord::Crewmen] = crewmen;
  PlayerShip[TShipRecord::Officers] = officers;
  PlayerShip[TShipRecord::Marines] = marines;
}

// One row of the modifier table. The name becomes part of the test's own name, so it has to be
// unique and made of letters, digits or underscores.
struct ModifierCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture anything and work on the
  // globals alone. It runs after StartFight.
  void (*arrange)();
  std::int32_t player;  // PlayerHitChanceModifier(50)
};

// Runs each row as a test of its own, with its own SetUp and TearDown, unlike the loops further
// down, which have to call them by hand.
class PlayerChance : public FightTest, public testing::WithParamInterface<ModifierCase> {};

// The modifier is called directly with 50, so these figures are free of the gun's own chance and
// of the cap that GunAttackChance applies.
TEST_P(PlayerChance, OfFifty) {
  StartFight(kShadowcat);
  GetParam().arrange();
  EXPECT_EQ(PlayerHitChanceModifier(50), GetParam().player);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerChance,
                         testing::Values(ModifierCase{"Plain", [] {}, 50},
                                         ModifierCase{"LowRank", [] { Player[TPlayerRecord::Rank] = 2; }, 60},
                                         ModifierCase{"TutorialAndLowRank",
                                                      [] {
                                                        // Rank 2 adds a fifth and the tutorial a tenth of
                                                        // the result: 50 + 10 = 60, then 60 + 6 = 66. The
                                                        // two compound; added up separately they would give
                                                        // only 65.
                                                        Player[TPlayerRecord::Rank] = 2;
                                                        TutorialActive = 1;
                                                      },
                                                      66},
                                         // The veteran mode drops both bonuses and nothing else.
                                         ModifierCase{"VeteranDropsTheBonuses",
                                                      [] {
                                                        Player[TPlayerRecord::Rank] = 2;
                                                        TutorialActive = 1;
                                                        VeteranMode = 1;
                                                        // With the rank and tutorial bonuses gone, only the
                                                        // doubling by abAce is left: 50 becomes 100. Had
                                                        // they still counted, 66 would have doubled to 132.
                                                        ActivatePlayerEffect(abAce);
                                                      },
                                                      100},
                                         ModifierCase{"AceAndAceOfAces",
                                                      [] {
                                                        // Each of the two effects doubles: 50 to 100, then
                                                        // 100 to 200. A result above 100 is fine here,
                                                        // because the modifier itself does not cap.
                                                        ActivatePlayerEffect(abAce);
                                                        ActivatePlayerEffect(abAceOfAces);
                                                      },
                                                      200},
                                         ModifierCase{"LongRange", [] { SetSituation(csLongRange); }, 25},
                                         ModifierCase{"LongRangeLaser",
                                                      [] {
                                                        // Long range halves the chance for the gun the fight
                                                        // starts with, as the row above shows, but gun model
                                                        // 9 loses only a fifth: 50 - 10 = 40.
                                                        SetSituation(csLongRange);
                                                        PlayerShip[TShipRecord::GunModel] = 9;
                                                      },
                                                      40},
                                         ModifierCase{"CloseQuartersTurboLaser",
                                                      [] {
                                                        // At close quarters gun models 1 and 8 gain a fifth,
                                                        // 50 + 10 = 60. The starting gun loses a third
                                                        // instead, and since 50 / 3 is cut to 16, it ends at
                                                        // 34 and not 33.
                                                        SetSituation(csCloseQuarters);
                                                        PlayerShip[TShipRecord::GunModel] = 1;
                                                      },
                                                      60},
                                         ModifierCase{"CloseQuartersGatlingLaser",
                                                      [] {
                                                        SetSituation(csCloseQuarters);
                                                        PlayerShip[TShipRecord::GunModel] = 8;
                                                      },
                                                      60},
                                         ModifierCase{"CloseQuartersOtherGun", [] { SetSituation(csCloseQuarters); },
                                                      34},
                                         ModifierCase{"ShieldDrop", [] { SetSituation(csShieldDrop); }, 25},
                                         ModifierCase{"CrewAndOfficersEvenly", [] { Crew(45, 45, 10); }, 55},
                                         ModifierCase{"CrewLedByOfficers", [] { Crew(90, 10, 0); }, 66},
                                         ModifierCase{"MostlyMarines", [] { Crew(30, 0, 70); }, 45}),
                         [](const testing::TestParamInfo<ModifierCase>& p) { return p.param.name; });

using HitChance = FightTest;

// The steps share one fight and build on each other: each changes a few globals and leaves the
// rest, so moving a line changes the figures after it.
TEST_F(HitChance, EnemyModifierAlwaysLosesAFifth) {
  StartFight(kShadowcat);
  Player[TPlayerRecord::Rank] = 5;
  EXPECT_EQ(EnemyHitChanceModifier(50), 44);  // 40, then + a tenth against rank 4 and up
  Player[TPlayerRecord::Rank] = 4;
  EXPECT_EQ(EnemyHitChanceModifier(50), 44);
  Player[TPlayerRecord::Rank] = 3;
  EXPECT_EQ(EnemyHitChanceModifier(50), 32);  // 40, then a fifth less below rank 4
  Player[TPlayerRecord::Rank] = 2;
  EXPECT_EQ(EnemyHitChanceModifier(50), 32);
  // The rank is still 2 here, so the quarter comes on top of the 32 just seen: 32 + 8 = 40.
  VeteranMode = 1;
  EXPECT_EQ(EnemyHitChanceModifier(50), 40);  // a quarter more
  VeteranMode = 0;
  Player[TPlayerRecord::Rank] = 5;
  TutorialActive = 1;
  // Whole-number division matters: 40 - 8 = 32, and a tenth of 32 is cut to 3, which gives 35.
  EXPECT_EQ(EnemyHitChanceModifier(50), 35);  // 40, a fifth less in the tutorial, then a tenth more
  TutorialActive = 0;
  Player[TPlayerRecord::Rank] = 2;
  // Against a bigger ship than its own, a quarter more.
  PlayerShip[TShipRecord::ShipType] = kPatton;
  EXPECT_EQ(EnemyHitChanceModifier(50), 40);  // 40, less a fifth, then a quarter more
  // Back in the first ship, with rank 2 and both modes off, the enemy's gun damage passes through
  // its modifier unchanged.
  PlayerShip[TShipRecord::ShipType] = kStarwolf;
  EXPECT_EQ(EnemyGunDamageModifier(123), 123);
}

TEST_F(HitChance, GunAttackChanceSumsMarksEffectsAndTargeting) {
  StartFight(kShadowcat);
  // The expected value starts from the gun's chance plus the targeting bonus, both uncapped. The
  // cap has to come last, after all marks and effects are summed, or a bonus could be lost against
  // it too early.
  const std::int32_t base = GetGunHitChance(kStarwolf, 0) + GetTargetingHitBonus(kStarwolf, 0);
  EXPECT_EQ(GunAttackChance(Side::Player), CapChance(base));
  ActivateEnemyEffect(abTaunt);        // -10
  ActivatePlayerEffect(abDiscipline);  // +30, used up
  ActivatePlayerEffect(abTargetLock);  // +10
  // The three effects sum to -10 + 30 + 10 = +30.
  EXPECT_EQ(GunAttackChance(Side::Player), CapChance(base + 30));
  // Merely asking for the chance spends abDiscipline. Code that calls GunAttackChance to show or
  // compare a figure would therefore take the bonus away from the shot that follows.
  EXPECT_EQ(PlayerEffectSlot(abDiscipline), 0);
  // The second call no longer has the 30, and the taunt and the target lock cancel out: -10 + 10 =
  // 0.
  EXPECT_EQ(GunAttackChance(Side::Player), CapChance(base));
}

// The player's chance against the enemy from the gun's own chance: each mark
// and effect on either side, the targeting computer's bonus, the enemy's
// special that makes it hard to hit.
TEST_F(HitChance, ThePlayersChanceByEachMarkEffectAndTargeting) {
  struct Case {
    const char* name;
    void (*arrange)();
    // Turns the gun's own chance into the expected one before the cap, so a row states just the
    // change it causes and stays true if the gun's figure changes.
    std::int32_t (*chance)(std::int32_t base);
  };
  const Case cases[] = {
      {"plain", [] {}, [](std::int32_t b) { return b; }},
      {"targeting Mk. I", [] { PlayerShip[TShipRecord::TargetingModel] = 1; }, [](std::int32_t b) { return b + 5; }},
      {"targeting Mk. II", [] { PlayerShip[TShipRecord::TargetingModel] = 2; }, [](std::int32_t b) { return b + 10; }},
      {"the enemy's targeting does not help the player", [] { EnemyShip[TShipRecord::TargetingModel] = 2; },
       [](std::int32_t b) { return b; }},
      {"taunted by the enemy", [] { ActivateEnemyEffect(abTaunt); }, [](std::int32_t b) { return b - 10; }},
      {"the player's own taunt", [] { ActivatePlayerEffect(abTaunt); }, [](std::int32_t b) { return b; }},
      {"the enemy evading", [] { ActivateEnemyEffect(abEvading); }, [](std::int32_t b) { return b - 30; }},
      {"the player evading", [] { ActivatePlayerEffect(abEvading); }, [](std::int32_t b) { return b - 30; }},
      {"both evading",
       [] {
         // abEvading costs 30 whichever side uses it, and the two add up: 30 + 30 = 60 less.
         ActivatePlayerEffect(abEvading);
         ActivateEnemyEffect(abEvading);
       },
       [](std::int32_t b) { return b - 60; }},
      {"target lock", [] { ActivatePlayerEffect(abTargetLock); }, [](std::int32_t b) { return b + 10; }},
      {"the enemy's target lock", [] { ActivateEnemyEffect(abTargetLock); }, [](std::int32_t b) { return b; }},
      {"a pilot of low rank", [] { Player[TPlayerRecord::Rank] = 2; }, [](std::int32_t b) { return b + b / 5; }},
      {"an enemy hard to hit by its special",
       [] {
         // The special belongs to the ship type, so the type has to be set along with the effect.
         // It divides the chance by four, where the other marks and effects in this table add or
         // subtract.
         EnemyShip[TShipRecord::ShipType] = 21;  // special 1
         ActivateEnemyEffect(abShipSpecial);
       },
       [](std::int32_t b) { return b / 4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called SetUp for this test, so each round first tears down and
    // then sets up again. That keeps the calls paired and gives every row a fresh fight.
    TearDown();
    SetUp();
    StartFight(kShadowcat);
    // Both targeting computers are cleared before the row is arranged, so a bonus can come only
    // from the row itself.
    PlayerShip[TShipRecord::TargetingModel] = 0;
    EnemyShip[TShipRecord::TargetingModel] = 0;
    c.arrange();
    const std::int32_t base = GetGunHitChance(kStarwolf, PlayerShip[TShipRecord::GunModel]);
    EXPECT_EQ(GunAttackChance(Side::Player), CapChance(c.chance(base)));
  }
  // The enemy's chance goes through the enemy's own modifier.
  TearDown();
  SetUp();
  StartFight(kShadowcat);
  EnemyShip[TShipRecord::TargetingModel] = 1;
  // Targeting model 1 adds its 5 before the enemy's modifier is applied, so the bonus is scaled
  // along with the gun's chance and is not added at the end.
  const std::int32_t enemyBase = GetGunHitChance(kShadowcat, EnemyShip[TShipRecord::GunModel]) + 5;
  EXPECT_EQ(GunAttackChance(Side::Enemy), CapChance(EnemyHitChanceModifier(enemyBase)));
  // Guards the check above: if the modifier left this chance unchanged, that check would pass even
  // when the modifier was never called.
  EXPECT_NE(EnemyHitChanceModifier(enemyBase), enemyBase);
}

// A draw counts from 0 and the roll is the draw plus one, which must be strictly below the chance.
// With 50, draw 48 rolls 49 and hits, while draw 49 rolls 50 and misses. So a chance of 1 never
// hits, and 101 hits even on draw 99.
TEST_F(HitChance, RollHitsBelowTheChanceOnly) {
  struct Case {
    std::int32_t chance, draw;
    bool hit;
  };
  for (const Case c : {Case{50, 48, true}, Case{50, 49, false}, Case{90, 88, true}, Case{90, 89, false},
                       Case{1, 0, false}, Case{0, 0, false}, Case{101, 99, true}}) {
    ScriptedDraws draws{c.draw};
    EXPECT_EQ(RollHit(c.chance), c.hit) << c.chance << " " << c.draw;
  }
  // The cap is 90, so a capped attack can still miss: draws 89 to 99 roll 90 or more.
  EXPECT_EQ(CapChance(400), 90);
}

using GunAttacks = FightTest;

TEST_F(GunAttacks, FireGunsHitsAndMissesAtTheChancesEdge) {
  StartFight(kShadowcat);
  AbilityBar[1] = abFireGuns;
  const std::int32_t chance = GunAttackChance(Side::Player);
  // The next draw is chance - 2, which must not fall below zero for the script to make sense.
  ASSERT_GT(chance, 2);
  const std::int32_t cost = PlayerActionCost(abFireGuns);
  const std::int32_t g = GetGunDamage(kStarwolf, 0);
  {
    // The braces end this script before the next one is made, so each shot has its own single
    // draw.
    ScriptedDraws draws{chance - 2};  // roll chance - 1: a hit
    UsePlayerAbility(1);
  }
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250 - g);
  // The shot is paid for with the cost read before firing. The second shot below has to be
  // affordable from what is left, or it would be refused and never miss.
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5 - cost);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().text, "You fire your guns and cause " + std::to_string(g) + " pts. of damage.");
  EXPECT_TRUE(Record().Logged("Firing guns - You fire your guns and cause " + std::to_string(g) + " pts. of damage."));
  {
    ScriptedDraws draws{chance - 1};  // roll equal to the chance: a miss
    UsePlayerAbility(1);
  }
  EXPECT_EQ(EnemyShip[TShipRecord::Shields], 250 - g);
  EXPECT_EQ(Record().messages.back().text, "You fire your guns, but miss the enemy ship.");
}

TEST_F(GunAttacks, UnaffordableAndRefusedAttacksChangeNothing) {
  StartFight(kShadowcat);
  OwnedAbilities[abFocusBeam] = 1;
  AbilityBar[5] = abFocusBeam;
  const auto before = EnemyShip;
  // An empty script stands in for the whole test. Its list of asked ranges, checked at the end,
  // shows that a refusal comes before anything is rolled.
  ScriptedDraws none{};
  UsePlayerAbility(5);  // no target lock
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].text, "This ability requires you to have the ability \"target lock\" activated.");
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);
  // One point short of the price is enough to be refused; having exactly the price would do.
  PlayerShip[TShipRecord::ActionPoints] = PlayerActionCost(abFireGuns) - 1;
  UsePlayerAbility(1);
  ASSERT_EQ(Record().notices.size(), 2u);
  EXPECT_EQ(Record().notices[1].topic, "Not enough AP!");
  // It sends the player to the gauge where the screen has it: the left bottom,
  // with the shields at the top.
  EXPECT_EQ(Record().notices[1].text,
            "In this game every combat action uses up action-points (AP). For this action you do not have enough AP "
            "left. Your AP is displayed as a progress bar at the left bottom of the screen.");
  // Comparing the whole row catches a change to any field of the enemy ship, not just to its
  // shields.
  EXPECT_EQ(EnemyShip, before);
  EXPECT_TRUE(none.Ranges().empty());
}

TEST_F(GunAttacks, StunnedPlayerCannotActButEndsTheTurn) {
  StartFight(kShadowcat);
  // An effect is kept with the side that used it: abEmp among the enemy's effects means the player
  // is stunned. The exploit tests do the reverse and activate it for the player to stun the enemy.
  ActivateEnemyEffect(abEmp);
  UsePlayerAbility(1);
  ASSERT_EQ(Record().notices.size(), 1u);
  EXPECT_EQ(Record().notices[0].topic, "EMP!");
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5);
  // Ending the turn stays possible while stunned; otherwise the player would be stuck with no move
  // left.
  StartEnemyTurn();
  EXPECT_EQ(CombatTurn, 1);
}

TEST_F(GunAttacks, FocusBeamUsesUpTargetLockAndDisciplineEvenOnAMiss) {
  StartFight(kShadowcat);
  OwnedAbilities[abFocusBeam] = 1;
  AbilityBar[5] = abFocusBeam;
  ActivatePlayerEffect(abTargetLock);
  ActivatePlayerEffect(abDiscipline);
  // Draw 99 rolls 100, above any capped chance, so this is a miss for certain. The action points
  // and both effects are spent all the same.
  ScriptedDraws draws{99};
  UsePlayerAbility(5);
  EXPECT_EQ(PlayerEffectSlot(abTargetLock), 0);
  EXPECT_EQ(PlayerEffectSlot(abDiscipline), 0);
  EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], 5 - PlayerActionCost(abFocusBeam));
  EXPECT_TRUE(Record().Logged("Target lock - You lose your target lock on the enemy ship."));
}

TEST_F(GunAttacks, CostsChangeWithTheShipsSpecials) {
  StartFight(kShadowcat);
  const std::int32_t c = GetGunApCost(kStarwolf, 0);
  EXPECT_EQ(PlayerActionCost(abFireGuns), c);
  EXPECT_EQ(PlayerActionCost(abFocusBeam), c + 3);
  EXPECT_EQ(PlayerActionCost(abExploitII), c + 2);
  EXPECT_EQ(PlayerActionCost(abRammingII), PlayerActionCost(abRamming));
  EXPECT_EQ(PlayerActionCost(abShipSpecial), 2);
  EXPECT_EQ(PlayerActionCost(abRetreat), 5);
  PlayerShip[TShipRecord::ShipType] = 3;  // Avenger: Minigun
  // The effect stays on while the ship type is changed below, so the same active effect then
  // stands for the special of type 8.
  ActivatePlayerEffect(abShipSpecial);
  EXPECT_EQ(PlayerActionCost(abFireGuns), 1);
  PlayerShip[TShipRecord::ShipType] = 8;  // Hellcat: Gun volley
  EXPECT_EQ(PlayerActionCost(abScattergun), GetGunApCost(8, 0) + 1);
  // The enemy's specials change its costs the same way.
  EnemyShip[TShipRecord::ShipType] = 3;
  ActivateEnemyEffect(abShipSpecial);
  EXPECT_EQ(EnemyActionCost(abFireGuns), 1);
  EnemyShip[TShipRecord::ShipType] = 8;
  EXPECT_EQ(EnemyActionCost(abScattergun), GetGunApCost(8, EnemyShip[TShipRecord::GunModel]) + 1);
}

// Where the factor is applied matters, because every step cuts to whole numbers. The doubling of
// abExploit comes after the crew rules, the tripling of abExploitII before them. With a made-up
// damage of 7, crew(7) is 8 and doubled 16, while crew(14) would be 17; likewise crew(21) is 27,
// not 8 * 3 = 24.
TEST_F(GunAttacks, ExploitTriplesBeforeTheCrewRulesExploitIIAfter) {
  StartFight(kShadowcat);
  Crew(90, 10, 0);  // +a fifth then +a tenth
  const std::int32_t g = GetGunDamage(kStarwolf, 0);
  // The crew rules for 90 crewmen and 10 officers, worked out again here: a fifth more, then a
  // tenth of that result. On 100 this gives 120, then 132, not 130.
  auto crew = [](std::int32_t d) {
    d += d / 5;
    return d + d / 10;
  };
  for (const auto& [ability, expected] : {std::pair{abExploit, crew(g) * 2}, std::pair{abExploitII, crew(g * 3)}}) {
    OwnedAbilities[ability] = 1;
    AbilityBar[5] = ability;
    // Both attacks demand a stunned enemy. The stun, the points and the shields are renewed each
    // round so that the second ability starts from the same state as the first.
    ActivatePlayerEffect(abEmp);
    PlayerShip[TShipRecord::ActionPoints] = 5;
    EnemyShip[TShipRecord::Shields] = 250;
    ScriptedDraws draws{0};
    UsePlayerAbility(5);
    EXPECT_EQ(250 - EnemyShip[TShipRecord::Shields], expected) << ability;
  }
}

// Each of the player's gun attacks: what it needs, what a hit does and says;
// a refused one costs nothing and draws nothing.
TEST_F(GunAttacks, EachGunAttackOfThePlayer) {
  // The damage depends on just the ship type and gun model passed in, so it can be read before a
  // fight is started and used in the table.
  const std::int32_t g = GetGunDamage(kStarwolf, 0);
  struct Case {
    const char* name;
    std::int32_t ability;
    void (*arrange)();
    // The draws the attack must take, no more and no fewer. A scattergun that hits takes a second
    // one for the missile even when none is flying, and one that misses stops after the first.
    std::vector<std::int32_t> draws;
    std::int32_t damage;
    // A text that ends in a space is only the beginning: the damage and the closing words are
    // added to it when it is compared.
    const char* said;  // the player's last message, or the refusal's notice when nothing is paid
    bool paid;
  };
  const Case cases[] = {
      {"guns", abFireGuns, [] {}, {0}, g, "You fire your guns and cause ", true},
      {"guns of a rank-8 pilot",
       abFireGuns,
       [] { Player[TPlayerRecord::Rank] = 8; },
       {0},
       g + g / 4,
       "You fire your guns and cause ",
       true},
      {"guns miss", abFireGuns, [] {}, {99}, 0, "You fire your guns, but miss the enemy ship.", true},
      {"guns with discipline, which the shot uses up",
       abFireGuns,
       [] { ActivatePlayerEffect(abDiscipline); },
       {0},
       g,
       "You fire your guns and cause ",
       true},
      {"focus beam",
       abFocusBeam,
       [] { ActivatePlayerEffect(abTargetLock); },
       {0},
       g + g / 2,
       "While firing you focus the energy beams and cause ",
       true},
      {"focus beam II",
       abFocusBeamII,
       [] { ActivatePlayerEffect(abTargetLock); },
       {0},
       3 * g,
       "While firing you focus the energy beams and cause ",
       true},
      {"scattergun",
       abScattergun,
       [] {},
       {0, 0},
       g / 2,
       "You reconfigure your guns and fire a sprayed volley causing ",
       true},
      {"scattergun strikes the enemy missile",
       abScattergun,
       [] { EnemyMissileVolley[TMissileVolley::InFlight] = 1; },
       {0, 18},
       g / 2,
       "Your sprayed scattergun volley hits the enemy missile and destroys it.",
       true},
      {"scattergun passes the enemy missile",
       abScattergun,
       [] { EnemyMissileVolley[TMissileVolley::InFlight] = 1; },
       {0, 19},
       g / 2,
       "You reconfigure your guns and fire a sprayed volley causing ",
       true},
      {"scattergun misses", abScattergun, [] {}, {99}, 0, "You reconfigure your guns, but miss the enemy ship.", true},
      {"exploit",
       abExploit,
       [] { ActivatePlayerEffect(abEmp); },
       {0},
       2 * g,
       "You exploit the enemy being stunned by an EMP and cause ",
       true},
      {"exploit II",
       abExploitII,
       [] { ActivatePlayerEffect(abEmp); },
       {0},
       3 * g,
       "You exploit the enemy being stunned by an EMP and cause ",
       true},
      {"exploit of an enemy not stunned", abExploit, [] {}, {}, 0, "Problem", false},
      {"exploit II of an enemy not stunned", abExploitII, [] {}, {}, 0, "Problem", false},
      {"guns beside the ShieldPlus device",
       abFireGuns,
       [] {
         // The refusal needs the active special as well as the type. It shows as a notice, and
         // neither points nor draws are spent.
         PlayerShip[TShipRecord::ShipType] = 5;
         ActivatePlayerEffect(abShipSpecial);
       },
       {},
       0,
       "N/A",
       false},
      {"overheated guns", abScattergun, [] { ActivatePlayerEffect(abOverheated); }, {}, 0, "N/A", false},
      {"a ship without guns", abFireGuns, [] { PlayerShip[TShipRecord::ShipType] = 26; }, {}, 0, "N/A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StartFight(kShadowcat);
    c.arrange();
    // Starting the fight and arranging the row may leave messages behind; they are cleared so that
    // the last one can only come from the attack.
    Record().messages.clear();
    RecordSoundsAndFlashes();
    ShowTheFight();
    // Read before the attack, because firing can use up effects and the price must be the one that
    // held when the player chose the action.
    const std::int32_t cost = PlayerActionCost(c.ability);
    {
      ScriptedDraws draws(c.draws);
      PlayerCombatAction(c.ability);
      // The two checks work together: nothing left over means no draw was skipped, and the count
      // of ranges means none was asked for beyond the script.
      EXPECT_EQ(draws.Remaining(), 0u);
      EXPECT_EQ(draws.Ranges().size(), c.draws.size());
    }
    ExpectTheScreenShowsTheFight();
    // The guns sound and fire once they are paid for, and a hit flashes on
    // the enemy; a refusal is neither heard nor seen.
    EXPECT_EQ(Record().sounds, c.paid ? std::vector<std::string>{"gun"} : std::vector<std::string>{});
    std::vector<std::string> flashes;
    // The number is the side: 0 for the player, who fires, and 1 for the enemy, who is hit. A paid
    // miss therefore shows the first flash without the second.
    if (c.paid) flashes.push_back("fire 0");
    if (c.damage > 0) flashes.push_back("hit 1");
    EXPECT_EQ(Record().flashes, flashes);
    // Holds for every row, including the one that starts with abDiscipline, where the shot must
    // have spent it.
    EXPECT_EQ(PlayerEffectSlot(abDiscipline), 0);
    EXPECT_EQ(250 - EnemyShip[TShipRecord::Shields], c.damage);
    EXPECT_EQ(PlayerShip[TShipRecord::ActionPoints], c.paid ? 5 - cost : 5);
    if (c.paid) {
      ASSERT_FALSE(Record().messages.empty());
      const std::string said = c.damage > 0 && std::string(c.said).back() == ' '
                                   ? c.said + std::to_string(c.damage) + " pts. of damage."
                                   : std::string(c.said);
      EXPECT_EQ(Record().messages.back().text, said);
      EXPECT_TRUE(Record().notices.empty());
    } else {
      ASSERT_EQ(Record().notices.size(), 1u);
      EXPECT_EQ(Record().notices[0].topic, c.said);
    }
  }
  // The missile struck by the sprayed volley is gone.
  TearDown();
  SetUp();
  StartFight(kShadowcat);
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  {
    ScriptedDraws draws{0, 18};
    PlayerCombatAction(abScattergun);
  }
  EXPECT_EQ(EnemyMissileVolley[TMissileVolley::InFlight], 0);
}

// ---- The damage pipeline ----

struct PipelineCase {
  const char* name;
  int playerType;
  void (*arrange)();
  Side attacker;
  HitKind kind;
  std::int32_t damage;
  std::int32_t taken;          // by the defender
  std::int32_t attackerLoses;  // reflected
};

class Pipeline : public FightTest, public testing::WithParamInterface<PipelineCase> {};

TEST_P(Pipeline, DamageReachesTheDefender) {
  const PipelineCase& c = GetParam();
  // The type is set before StartFight, so that the fight starts with that ship and not with one
  // swapped in midway.
  PlayerShip[TShipRecord::ShipType] = c.playerType;
  StartFight(kShadowcat);
  c.arrange();
  const Side defender = Opponent(c.attacker);
  const std::int32_t attackerBefore = ShipOf(c.attacker)[TShipRecord::Shields];
  const std::int32_t defenderBefore = ShipOf(defender)[TShipRecord::Shields];
  // Read before the blow, since the shield may be used up by it and could then no longer be seen.
  const bool reflected = EffectActive(defender, abReflectionShield) || EffectActive(defender, abReflectionShieldII);
  RecordSoundsAndFlashes();
  EXPECT_EQ(RunDamagePipeline(c.attacker, c.damage, c.kind), c.taken);
  // A reflection flashes on the attacker first; the hit flashes on the defender.
  std::vector<std::string> flashes;
  if (reflected) flashes.push_back("hit " + std::to_string(static_cast<int>(c.attacker)));
  // The defender flashes even when it loses nothing, as in the row where 120 comes in and 0 is
  // taken. In the same way the attacker flashes for a reflection that costs it nothing.
  flashes.push_back("hit " + std::to_string(static_cast<int>(defender)));
  EXPECT_EQ(Record().flashes, flashes);
  // The returned figure must match the shields really lost, so a caller can use it in messages
  // without reading the ship again.
  EXPECT_EQ(defenderBefore - ShipOf(defender)[TShipRecord::Shields], c.taken);
  EXPECT_EQ(attackerBefore - ShipOf(c.attacker)[TShipRecord::Shields], c.attackerLoses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pipeline,
    testing::Values(PipelineCase{"Plain", kStarwolf, [] {}, Side::Player, HitKind::Gun, 90, 90, 0},
                    PipelineCase{"FocusedShieldHalves", kStarwolf, [] { ActivateEnemyEffect(abFocusedShield); },
                                 Side::Player, HitKind::Gun, 90, 45, 0},
                    PipelineCase{"FocusedShieldIIThirds", kStarwolf, [] { ActivateEnemyEffect(abFocusedShieldII); },
                                 Side::Player, HitKind::Ramming, 90, 30, 0},
                    PipelineCase{"ReflectionSendsATwelfthBack", kStarwolf,
                                 [] { ActivateEnemyEffect(abReflectionShield); }, Side::Player, HitKind::Gun, 120, 110,
                                 10},
                    PipelineCase{"ReflectionIISendsAnEighthBack", kStarwolf,
                                 [] { ActivatePlayerEffect(abReflectionShieldII); }, Side::Enemy, HitKind::Gun, 80, 70,
                                 10},
                    // An attacker in another phase gets nothing back; the hit stays reduced.
                    PipelineCase{"ReflectionAgainstAntiPhase", kNeptun,
                                 [] {
                                   // The shield still takes off its twelfth, 120 / 12 = 10,
                                   // leaving 110, but the attacker's active special keeps those 10
                                   // from reaching it.
                                   ActivatePlayerEffect(abShipSpecial);
                                   ActivateEnemyEffect(abReflectionShield);
                                 },
                                 Side::Player, HitKind::Gun, 120, 110, 0},
                    PipelineCase{"AntiPhaseDefenderStillReflects", kNeptun,
                                 [] {
                                   // Here the special protects the defender, who takes nothing.
                                   // The 10 sent back are still a twelfth of the full 120, so the
                                   // reflection is worked out from the incoming damage and not
                                   // from what is taken.
                                   ActivatePlayerEffect(abShipSpecial);
                                   ActivatePlayerEffect(abReflectionShield);
                                 },
                                 Side::Enemy, HitKind::Gun, 120, 0, 10},
                    // Specials 2 and 8 double the guns of the ship that uses them, not a ram.
                    PipelineCase{"SpecialTwoDoublesTheGuns", 2, [] { ActivatePlayerEffect(abShipSpecial); },
                                 Side::Player, HitKind::Gun, 90, 180, 0},
                    PipelineCase{"SpecialEightDoublesTheGuns", 8, [] { ActivatePlayerEffect(abShipSpecial); },
                                 Side::Player, HitKind::Gun, 90, 180, 0},
                    PipelineCase{"ADoublingSpecialLeavesTheRam", 8, [] { ActivatePlayerEffect(abShipSpecial); },
                                 Side::Player, HitKind::Ramming, 90, 90, 0},
                    PipelineCase{"ADoublingSpecialOfTheDefender", 2, [] { ActivatePlayerEffect(abShipSpecial); },
                                 Side::Enemy, HitKind::Gun, 90, 90, 0},
                    PipelineCase{"ManoeuvresDealHalfAgain", kStarwolf, [] { ActivatePlayerEffect(abManouvers); },
                                 Side::Player, HitKind::Gun, 80, 120, 0},
                    PipelineCase{"ManoeuvresTakeAQuarterMore", kStarwolf, [] { ActivatePlayerEffect(abManouvers); },
                                 Side::Enemy, HitKind::Gun, 80, 100, 0},
                    PipelineCase{"RammingSkipsTheManoeuvres", kStarwolf, [] { ActivatePlayerEffect(abManouvers); },
                                 Side::Enemy, HitKind::Ramming, 80, 80, 0},
                    PipelineCase{"TheEnemysManoeuvresDealHalfAgain", kStarwolf,
                                 [] { ActivateEnemyEffect(abManouvers); }, Side::Enemy, HitKind::Gun, 80, 120, 0},
                    PipelineCase{"TheEnemysManoeuvresTakeAQuarterMore", kStarwolf,
                                 [] { ActivateEnemyEffect(abManouvers); }, Side::Player, HitKind::Gun, 80, 100, 0},
                    PipelineCase{"BothManoeuvring", kStarwolf,
                                 [] {
                                   // The two factors multiply: 80 and half again is 120, and a
                                   // quarter more is 150. Adding them to one sum would give only
                                   // 140.
                                   ActivatePlayerEffect(abManouvers);
                                   ActivateEnemyEffect(abManouvers);
                                 },
                                 Side::Player, HitKind::Gun, 80, 150, 0}),
    [](const testing::TestParamInfo<PipelineCase>& p) { return p.param.name; });

TEST_F(GunAttacks, FocusedShieldIsUsedUpFocusedShieldIILasts) {
  StartFight(kShadowcat);
  ActivateEnemyEffect(abFocusedShield);
  // This blow is halved and spends the shield, so the next one lands in full. With 45, 90, 30 and
  // 30 the enemy loses 195 of its 250 shields and lasts through all four blows.
  RunDamagePipeline(Side::Player, 90, HitKind::Gun);
  EXPECT_EQ(RunDamagePipeline(Side::Player, 90, HitKind::Gun), 90);
  ActivateEnemyEffect(abFocusedShieldII);
  RunDamagePipeline(Side::Player, 90, HitKind::Gun);
  EXPECT_EQ(RunDamagePipeline(Side::Player, 90, HitKind::Gun), 30);
  ASSERT_FALSE(Record().messages.empty());
  EXPECT_EQ(Record().messages.back().topic, "Focused shield II !!");
  EXPECT_EQ(Record().messages.back().text, "The enemies focused shields are able to reduce the damage of your fire.");
  // The player's own shield tells it in the player's words.
  ActivatePlayerEffect(abFocusedShield);
  RunDamagePipeline(Side::Enemy, 90, HitKind::Gun);
  EXPECT_EQ(Record().messages.back().text, "Your focused shields are able to reduce the damage of the enemy fire.");
}

// ---- Gun specials ----

TEST_F(GunAttacks, GunSpecials) {
  StartFight(kShadowcat);
  // Puts the shields back to 100 for each gun, because the specials below move them up or down.
  // Effects and the count of hits are left alone and carry over.
  auto withGun = [](int model) {
    PlayerShip[TShipRecord::GunModel] = model;
    PlayerShip[TShipRecord::Shields] = 100;
  };
  withGun(2);  // Fusion: doubles on a hit only, and draws only then
  {
    ScriptedDraws draws{4};
    EXPECT_EQ(ApplyGunSpecial(30), 60);
    EXPECT_TRUE(
        Record().Logged("Double damage! Your fusion cannons cause double damage this time (Gun special ability)!"));
    ScriptedDraws none{};
    // Damage 0 stands for a miss. The fusion gun must not draw then, or every later draw in a
    // fight would shift by one.
    EXPECT_EQ(ApplyGunSpecial(0), 0);
    EXPECT_TRUE(none.Ranges().empty());
  }
  withGun(5);  // SuperFusion: doubles at the cost of a third of the undoubled damage
  {
    ScriptedDraws draws{14};
    EXPECT_EQ(ApplyGunSpecial(30), 60);
    // A third of the 30 before doubling is 10, which takes the shields from 100 to 90. Reckoned
    // from the doubled 60 it would be 20.
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], 90);
  }
  withGun(6);  // Leech at full shields stays at the maximum
  EXPECT_EQ(ApplyGunSpecial(50), 50);
  EXPECT_EQ(PlayerShip[TShipRecord::Shields], GetMaxShields(kStarwolf, 0, 0));
  EXPECT_TRUE(Record().Logged("Leech: 50 pts. of shield energy leeched from the enemy shields."));
  withGun(7);  // Disruptor stuns on a miss too
  {
    ScriptedDraws draws{4};
    ApplyGunSpecial(0);
    EXPECT_TRUE(Stunned(Side::Enemy));
  }
  withGun(8);  // Gatling shoots down the enemy's missile, which leaves the screen
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  // Replaces the screen's hook with one that leaves a trace, so the test can tell that shooting
  // down the missile also asked for a redraw.
  Screens().UpdateMissileVolleys = [] { Record().calls.push_back("volleys redrawn"); };
  {
    ScriptedDraws draws{9};
    ApplyGunSpecial(0);
    EXPECT_FALSE(VolleyInFlight(Side::Enemy));
    EXPECT_TRUE(Record().Called("volleys redrawn"));
  }
  // Six calls since the fight began: two with the fusion gun and one each with the other four. The
  // counter goes up on every call, even for a damage of 0.
  EXPECT_EQ(PlayerShip[TShipRecord::GunHitsThisTurn], 6);
  // A special that does not go off leaves the hit as it is.
  for (const int model : {0, 1, 2, 7, 8}) {
    // Draw 99 lies beyond the odds of every special here, so the damage must come back as it went
    // in. Guns that do not draw simply leave it unused.
    withGun(model);
    EnemyMissileVolley[TMissileVolley::InFlight] = 1;
    ScriptedDraws draws{99};
    EXPECT_EQ(ApplyGunSpecial(30), 30) << model;
  }
  for (TDataRow& row : PlayerEffects) row.fill(0);
}

// Each gun's special by its draw out of a hundred, one below and at its odds:
// the damage it gives back, the player's shields, the enemy stunned or its
// missile shot down, the log line, and the screen redrawn for each change.
TEST_F(GunAttacks, EachGunsSpecialOnBothSidesOfItsOdds) {
  const std::string doubled = "Double damage! Your fusion cannons cause double damage this time (Gun special ability)!";
  const std::string lowered =
      "Shields lowered! Your SuperFusion guns require so much energy that your shield energy is lowered!";
  const std::string emp =
      "EMP effect! The impact of your disruptor beams cause an electro magnetic pulse (EMP) that stuns the enemy "
      "ship!";
  const std::string shotDown = "Missile destroyed! Your barrage has hit the enemy missile and destroyed it!";
  struct Case {
    const char* name;
    int model;
    std::int32_t damage;
    bool volley;                      // an enemy missile in flight
    std::vector<std::int32_t> draws;  // each out of a hundred
    // Superfusion pays 30 / 3 = 10 and ends at 40. The leech gains 6, a fifth of the 30, and ends
    // at 56, while its log line names the full 30.
    std::int32_t given, shields;      // the damage given back, the player's shields (from 50)
    std::string log;                  // empty: nothing logged
    bool stunned, volleyLeft;
  };
  const Case cases[] = {
      {"laser", 0, 30, true, {}, 30, 50, "", false, true},
      {"model 1", 1, 30, false, {}, 30, 50, "", false, false},
      {"model 3", 3, 30, false, {}, 30, 50, "", false, false},
      {"model 4", 4, 30, false, {}, 30, 50, "", false, false},
      {"model 9", 9, 30, false, {}, 30, 50, "", false, false},
      {"fusion on 4", 2, 30, false, {4}, 60, 50, doubled, false, false},
      {"fusion on 5", 2, 30, false, {5}, 30, 50, "", false, false},
      {"fusion on a miss draws nothing", 2, 0, false, {}, 0, 50, "", false, false},
      {"superfusion on 14", 5, 30, false, {14}, 60, 40, lowered, false, false},
      {"superfusion on 15", 5, 30, false, {15}, 30, 50, "", false, false},
      {"superfusion on a miss", 5, 0, false, {0}, 0, 50, lowered, false, false},
      {"leech",
       6,
       30,
       false,
       {},
       30,
       56,
       "Leech: 30 pts. of shield energy leeched from the enemy shields.",
       false,
       false},
      {"disruptor on 4", 7, 30, false, {4}, 30, 50, emp, true, false},
      {"disruptor on 5", 7, 30, false, {5}, 30, 50, "", false, false},
      {"gatling on 9", 8, 30, true, {9}, 30, 50, shotDown, false, false},
      {"gatling on 10", 8, 30, true, {10}, 30, 50, "", false, true},
      {"gatling without a missile to hit", 8, 30, false, {0}, 30, 50, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StartFight(kShadowcat);
    PlayerShip[TShipRecord::GunModel] = c.model;
    // Half-way down, so there is room both for the leech to add and for superfusion to take
    // without meeting a limit.
    PlayerShip[TShipRecord::Shields] = 50;
    if (c.volley) {
      EnemyMissileVolley[TMissileVolley::InFlight] = 1;
      EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 2;
    }
    Record().log.clear();
    // Draws the screen from the state before the shot, so the comparison afterwards fails if the
    // special changed something without redrawing it.
    ShowTheFight();
    {
      ScriptedDraws draws(c.draws);
      EXPECT_EQ(ApplyGunSpecial(c.damage), c.given);
      EXPECT_EQ(draws.Remaining(), 0u);
      // Each draw must be out of 100; the same scripted number from another range would mean
      // different odds and still pass the other checks.
      EXPECT_EQ(draws.Ranges(), std::vector<std::int32_t>(c.draws.size(), 100));
    }
    ExpectTheScreenShowsTheFight();
    EXPECT_EQ(PlayerShip[TShipRecord::Shields], c.shields);
    EXPECT_EQ(PlayerShip[TShipRecord::GunHitsThisTurn], 1);
    EXPECT_EQ(Stunned(Side::Enemy), c.stunned);
    EXPECT_EQ(VolleyInFlight(Side::Enemy), c.volleyLeft);
    std::vector<std::string> logged;
    for (const FightRecord::LogLine& line : Record().log) logged.push_back(line.text);
    // The whole log is compared, so a special that does not go off must stay silent, and one that
    // does must write its line once.
    EXPECT_EQ(logged, c.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.log});
  }
}

}  // namespace
