/*
 * Checks the functions that turn the state of a fight into what the combat screen shows or speaks:
 * picture file names, button hints, notices and screen reader sentences. The state is global, so
 * the tests write ships, ability bar, effects or missile volleys straight into the shared records,
 * call a function and compare what it returns. The fixture clears that state before each test and
 * puts a ship with a special on the player's side and one without on the enemy's. Many cases sit
 * on either side of a limit where a picture or a wording changes.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "combat/combat_pictures.h"
#include "combat/combat_screen_controls.h"
#include "combat/combat_screen_pictures.h"
#include "combat/fleet_battle_display.h"
#include "state/ability_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"

namespace {

constexpr int kPlainShip = 1;    // no ship special
constexpr int kSpecialShip = 4;  // carries a ship special

// The records are globals that outlive a test, so SetUp must clear them before it sets the two
// ship types; a test that needs another type overwrites it in its own body. Because the two types
// differ, a function that reads the wrong side's ship tends to give a visibly different result.
class CombatScreenPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    PlayerShip[TShipRecord::ShipType] = kSpecialShip;
    EnemyShip[TShipRecord::ShipType] = kPlainShip;
  }
  static void Effect(EffectRows& effects, int slot, int ability) {
    effects[static_cast<std::size_t>(slot)][TEffectSlot::Active] = 1;
    effects[static_cast<std::size_t>(slot)][TEffectSlot::Ability] = ability;
  }
};

TEST_F(CombatScreenPictures, ShieldBarStepsAgainstTheBaseShields) {
  const int base = GetShipBaseShields(kSpecialShip);
  // A base above 30 makes 1 shield less than a thirtieth of it. Plain integer division would give
  // 1 * 30 / base = 0, yet the first case expects Shield_01: the bar keeps one step while any
  // shield is left.
  ASSERT_GT(base, 30);
  // The bar runs from step 0 to 30. Three times the base stays at 30, -30 stays at 0 and half the
  // base gives 15. The last case tests the arithmetic: 2,000,000,000 * 30 is far more than a
  // 32-bit integer holds, and the result must still be step 30.
  struct Case {
    int shields;
    const char* picture;
  } cases[] = {{1, "Shield_01.jpg"},
               {0, "Shield_00.jpg"},
               {-30, "Shield_00.jpg"},
               {base, "Shield_30.jpg"},
               {base * 3, "Shield_30.jpg"},
               {base / 2, "Shield_15.jpg"},
               {2'000'000'000, "Shield_30.jpg"}};
  for (const Case& c : cases) {
    PlayerShip[TShipRecord::Shields] = c.shields;
    EXPECT_EQ(ShieldPicture(PlayerShip), c.picture) << c.shields;
  }
  // A type without base shields counts its base as 1.
  EnemyShip[TShipRecord::ShipType] = 0;
  // With the base taken as 1 a single shield is a full bar: 1 * 30 / 1 = 30 and 1 * 100 / 1 = 100.
  // It also keeps a base of 0 out of the division.
  EnemyShip[TShipRecord::Shields] = 1;
  EXPECT_EQ(ShieldPicture(EnemyShip), "Shield_30.jpg");
  EXPECT_EQ(ShieldPercent(EnemyShip), 100);
}

// The last hit takes a ship's shields below 0: the screen reader and the
// fleet panels read that as 0 %, never as less.
TEST_F(CombatScreenPictures, ShieldPercentNeverBelowZero) {
  const int base = GetShipBaseShields(kPlainShip);
  PlayerShip[TShipRecord::ShipType] = kPlainShip;
  // -base / 33 is about 3 percent below zero, a small overshoot. The last row multiplied by 100
  // would not fit into 32 bits, so it also checks that no wrapped value reaches the text.
  struct Case {
    int shields;
    const char* enemyText;
  } cases[] = {{base, "Enemy shields: 100%"},
               {base / 2, "Enemy shields: 50%"},
               {0, "Enemy shields: 0%"},
               {-base / 33, "Enemy shields: 0%"},
               {-2'000'000'000, "Enemy shields: 0%"}};
  for (const Case& c : cases) {
    EnemyShip[TShipRecord::Shields] = c.shields;
    EXPECT_EQ(ShieldsSpokenText(false), c.enemyText) << c.shields;
    PlayerShip[TShipRecord::Shields] = c.shields;
    // Adding 5 skips the word "Enemy", so "Enemy shields: 50%" becomes "Your shields: 50%" and
    // both sides are held to the same percentages.
    EXPECT_EQ(ShieldsSpokenText(true), std::string("Your") + (c.enemyText + 5)) << c.shields;
  }
  EXPECT_EQ(FleetShieldPercent(-30, 400), 0);
  EXPECT_EQ(FleetShieldPercent(300, 400), 75);
}

TEST_F(CombatScreenPictures, GaugePictureByActionPointsAndGaugeWidth) {
  // The wide gauge uses the AP8x pictures and ends at 8, so 10 points show as 8. The narrow one
  // uses the Combo pictures and ends at 5, so 6 points show as 5. Points below zero, such as -100,
  // give the empty gauge on both.
  struct Case {
    int points, wide;
    const char* picture;
  } cases[] = {{10, 1, "AP8x8.jpg"},   {7, 1, "AP8x7.jpg"},    {0, 1, "AP8x0.jpg"},      {-100, 1, "AP8x0.jpg"},
               {6, 0, "Combo_05.jpg"}, {3, 0, "Combo_03.jpg"}, {-100, 0, "Combo_00.jpg"}};
  for (const Case& c : cases) {
    PlayerShip[TShipRecord::ActionPoints] = c.points;
    PlayerShip[TShipRecord::WideApGauge] = c.wide;
    EXPECT_EQ(PlayerGaugePicture(PlayerShip), c.picture) << c.points << " wide " << c.wide;
  }
}

TEST_F(CombatScreenPictures, RadarPictureByCountdown) {
  struct Case {
    // The rows mark the borders: 100 and 4 are state 2, 3 and 1 are state 1, and 0 is state 0.
    // Both -1 and 101 give -1, so a countdown above 100 is treated like no countdown at all.
    int countdown, state;
  } cases[] = {{101, -1}, {-1, -1}, {100, 2}, {4, 2}, {3, 1}, {1, 1}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(RadarState(c.countdown), c.state) << c.countdown;
  EXPECT_EQ(RadarPicture(true, 2), "left_reinforcements_1.jpg");
  EXPECT_EQ(RadarPicture(false, 0), "right_reinforcements_3.jpg");
}

TEST_F(CombatScreenPictures, ButtonsFiveToElevenTurnTheirPage) {
  for (int slot = 1; slot <= kBarSlotCount; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = 0;
  AbilityBar[10] = abRecharge;
  AbilityBar[18] = abShieldBoost;
  AbilityBar[19] = abCalmness;
  AbilityBar[12] = abCloseDistance;
  // On page 1 the buttons 5 to 11 read eight slots further on, so button 10 shows slot 18 and
  // button 11 slot 19. Button 12 stays on slot 12.
  AbilityBarPage = 1;
  EXPECT_EQ(AbilityOfButton(10), abShieldBoost);
  EXPECT_EQ(AbilityOfButton(11), abCalmness);
  EXPECT_EQ(AbilityOfButton(12), abCloseDistance);
  EXPECT_EQ(AbilityButtonHint(10), GetAbilityName(abShieldBoost) + " [Right-click for info]");
  AbilityBarPage = 0;
  EXPECT_EQ(AbilityOfButton(10), abRecharge);
  EXPECT_EQ(AbilityOfButton(11), 0);
  EXPECT_EQ(AbilityButtonPicture(11), "");  // hidden panel
  // A number from a damaged save that no ability has shows no button.
  AbilityBar[5] = 9999;
  EXPECT_EQ(AbilityOfButton(5), 0);
}

// Each of the twelve buttons shows the ability of its slot: buttons 5 to 11
// the slots 13 to 19 on the second page, the others the same slot on either
// page; no button outside them.
TEST_F(CombatScreenPictures, EachButtonShowsTheAbilityOfItsSlotOnEitherPage) {
  // Index 0 is a filler that makes the index equal to the slot number. The nineteen abilities all
  // differ, so a button that reads a neighbouring slot fails the comparison.
  const int bar[] = {0,           abFireGuns,    abFireMissiles,  abEcm,        abShieldBoost,
                     abRecharge,  abTaunt,       abMark,          abDiscipline, abEvading,
                     abManouvers, abTractorBeam, abCloseDistance, abFocusBeam,  abScattergun,
                     abDisturb,   abAce,         abCalmness,      abChanneling, abFlee};
  for (int slot = 1; slot <= 19; ++slot) AbilityBar[static_cast<std::size_t>(slot)] = bar[slot];
  for (const std::int32_t page : {0, 1}) {
    AbilityBarPage = page;
    for (int button = 1; button <= 12; ++button) {
      SCOPED_TRACE("page " + std::to_string(page) + ", button " + std::to_string(button));
      const int ability = bar[page == 1 && button >= 5 && button <= 11 ? button + 8 : button];
      EXPECT_EQ(AbilityOfButton(button), ability);
      // rfind with position 0 can match only at the start, which makes this a prefix test. The
      // prefix ends in "_o", common to "_on" and "_off", so the check holds whether or not the
      // ability can be used at the moment.
      EXPECT_EQ(AbilityButtonPicture(button).rfind(GetAbilityIcon(ability) + "_o", 0), 0u)
          << AbilityButtonPicture(button);
    }
    for (const int outside : {0, 13}) {
      EXPECT_EQ(AbilityOfButton(outside), 0) << outside;
      EXPECT_EQ(AbilityButtonPicture(outside), "") << outside;
    }
  }
  AbilityBarPage = 0;
}

// The first three buttons keep their own hints whatever their slots hold;
// the others are named by their ability.
TEST_F(CombatScreenPictures, EachButtonsHint) {
  AbilityBar[1] = abFireGuns;
  AbilityBar[2] = abFireMissiles;
  AbilityBar[3] = abEcm;
  AbilityBar[4] = abShieldBoost;
  AbilityBar[5] = abRecharge;
  const std::pair<int, std::string> hints[] = {{1, "Fire your guns"},
                                               {2, "Fire your missiles"},
                                               {3, "Activate ECM"},
                                               {4, GetAbilityName(abShieldBoost)},
                                               {5, GetAbilityName(abRecharge)}};
  for (const auto& [button, hint] : hints) EXPECT_EQ(AbilityButtonHint(button), hint + " [Right-click for info]");
}

TEST_F(CombatScreenPictures, OverheatedGunsSwitchOffGunButtonsOnly) {
  AbilityBar[1] = abFireGuns;
  AbilityBar[5] = abRecharge;
  AbilityBar[6] = abFocusBeam;
  // The effect sits in the player's own table. The focus beam on button 6 counts as a gun, so it
  // is blocked together with button 1, while recharge on button 5 stays usable and keeps its "_on"
  // picture.
  Effect(PlayerEffects, 3, abOverheated);
  EXPECT_TRUE(AbilityButtonBlocked(1));
  EXPECT_FALSE(AbilityButtonBlocked(5));
  EXPECT_TRUE(AbilityButtonBlocked(6));
  EXPECT_EQ(AbilityButtonPicture(5), GetAbilityIcon(abRecharge) + "_on.jpg");
  // An EMP of the enemy's stuns every button.
  PlayerEffects[3][TEffectSlot::Active] = 0;
  Effect(EnemyEffects, 1, abEmpII);
  for (int button : {1, 5, 6}) EXPECT_TRUE(AbilityButtonBlocked(button)) << button;
}

TEST_F(CombatScreenPictures, ShipSpecialCoolingDownIsOffWithTheSpecialsIcon) {
  // Slot 4 holds just the general abShipSpecial; which special it stands for comes from the ship
  // type. Without one on this type the icon and name comparisons below would mean nothing, so the
  // test stops here.
  const int special = GetShipProperty(kSpecialShip, spSpecial);
  ASSERT_GT(special, 0);
  AbilityBar[4] = abShipSpecial;
  PlayerShip[TShipRecord::SpecialCooldown] = 2;
  EXPECT_EQ(AbilityButtonPicture(4), GetShipSpecialIcon(special) + "_off.jpg");
  EXPECT_EQ(ShipSpecialKind, 0);  // set only for the lookup
  PlayerShip[TShipRecord::SpecialCooldown] = 0;
  EXPECT_EQ(AbilityButtonPicture(4), GetShipSpecialIcon(special) + "_on.jpg");
  EXPECT_EQ(AbilityButtonSpokenName(4), GetShipSpecialName(special));
}

TEST_F(CombatScreenPictures, NoGunsNoMissilesOrReloadingSwitchOffTheirButtons) {
  AbilityBar[1] = abFireGuns;
  AbilityBar[2] = abFireMissiles;
  PlayerShip[TShipRecord::ShipType] = kPlainShip;
  ASSERT_GT(GetShipProperty(kPlainShip, spGunDamage), 0);
  ASSERT_GT(GetShipProperty(kPlainShip, spMissileDamage), 0);
  EXPECT_FALSE(AbilityButtonBlocked(1));
  EXPECT_FALSE(AbilityButtonBlocked(2));
  PlayerShip[TShipRecord::MissileReload] = 1;
  EXPECT_TRUE(AbilityButtonBlocked(2));
  PlayerShip[TShipRecord::ShipType] = 0;  // a type without guns or missiles
  // The reload is cleared again so that button 2 is blocked because type 0 has no missiles, not
  // because they are reloading.
  PlayerShip[TShipRecord::MissileReload] = 0;
  EXPECT_TRUE(AbilityButtonBlocked(1));
  EXPECT_TRUE(AbilityButtonBlocked(2));
}

TEST_F(CombatScreenPictures, ScreenReaderTexts) {
  PlayerShip[TShipRecord::ActionPoints] = 4;
  EXPECT_EQ(ActionPointsSpokenText(), "4 action-points (AP) left.");
  PlayerShip[TShipRecord::ActionPoints] = 1;
  EXPECT_EQ(ActionPointsSpokenText(), "1 action-point (AP) left.");
  // This value is a marker in the action point field, not a count, so the text has to recognize it
  // before it words a number of points.
  PlayerShip[TShipRecord::ActionPoints] = kEnemyTurnActionPoints;
  EXPECT_EQ(ActionPointsSpokenText(), "It is the enemy's turn. Please wait.");

  struct Case {
    int countdown;
    const char* player;
    const char* enemy;
  } cases[] = {{3, "Reinforcements approaching - 3 turns away.", "Enemy reinforcements approaching - 3 turns away."},
               {1, "Reinforcements approaching - 1 turn away.", "Enemy reinforcements approaching - 1 turn away."},
               {0, "Reinforcements support you.", "Enemy reinforcements attack!"},
               {-1, "No reinforcements in reach.", "No enemy reinforcements in reach."}};
  for (const Case& c : cases) {
    PlayerShip[TShipRecord::Reinforcements] = c.countdown;
    EnemyShip[TShipRecord::Reinforcements] = c.countdown;
    EXPECT_EQ(ReinforcementsSpokenText(true), c.player);
    EXPECT_EQ(ReinforcementsSpokenText(false), c.enemy);
  }

  EXPECT_EQ(MissileSpokenText(true), "No missiles fired.");
  EnemyMissileVolley[TMissileVolley::InFlight] = 1;
  EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 2;
  EXPECT_EQ(MissileSpokenText(false), "Enemy missile - 2 turns until impact.");
  EnemyMissileVolley[TMissileVolley::TurnsToImpact] = 1;
  EXPECT_EQ(MissileSpokenText(false), "Enemy missile - 1 turn until impact.");

  PlayerShip[TShipRecord::Shields] = GetShipBaseShields(kSpecialShip) / 2;
  EXPECT_EQ(ShieldsSpokenText(true), "Your shields: 50%");
}

// The notices behind each side's reinforcement radar and missile icon: each
// side's own countdown, counted in turns until its squadron is there.
TEST_F(CombatScreenPictures, RadarAndMissileNoticesOfEachSide) {
  const std::string playerOwn = " away. Reinforcements are space fighters of your own faction send out to help you.";
  const std::string enemyOwn =
      " away. Reinforcements are space fighters the attacked faction sends out to intercept you.";
  struct Case {
    std::int32_t player, enemy;
    std::string playerText, enemyText;
  };
  // The first two cases give the sides different countdowns, so a notice that reads the other
  // side's field fails. The third checks the singular "1 turn" on both sides.
  const Case cases[] = {
      {3, 0, "Your reinforcements are approaching, but are still 3 turns" + playerOwn,
       "Enemy reinforcements have arrived and fire on you!"},
      {0, 2, "Your reinforcements have arrived and fire on the enemy!",
       "Enemy reinforcements are approaching, but are still 2 turns" + enemyOwn},
      {1, 1, "Your reinforcements are approaching, but are still 1 turn" + playerOwn,
       "Enemy reinforcements are approaching, but are still 1 turn" + enemyOwn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player) + " and " + std::to_string(c.enemy));
    PlayerShip[TShipRecord::Reinforcements] = c.player;
    EnemyShip[TShipRecord::Reinforcements] = c.enemy;
    EXPECT_EQ(ReinforcementsNotice(true).topic, "Reinforcements");
    EXPECT_EQ(ReinforcementsNotice(true).text, c.playerText);
    EXPECT_EQ(ReinforcementsNotice(false).topic, "Enemy Reinforcements");
    EXPECT_EQ(ReinforcementsNotice(false).text, c.enemyText);
  }
  EXPECT_EQ(MissileNotice(true).topic, "Missile");
  // Only the opening of the text is compared. The numbers 54 and 45 are the lengths of the
  // expected strings and must change with them.
  EXPECT_EQ(MissileNotice(true).text.substr(0, 54), "This icon symbolizes a missile volley fired from your ");
  EXPECT_EQ(MissileNotice(false).topic, "Enemy missile");
  EXPECT_EQ(MissileNotice(false).text.substr(0, 45), "This icon symbolizes an enemy missile volley.");
}

TEST_F(CombatScreenPictures, EffectIconOfEachSidesShipSpecial) {
  const int special = GetShipProperty(kSpecialShip, spSpecial);
  EXPECT_EQ(EffectIconPicture(true, abShipSpecial), GetShipSpecialIcon(special) + "_ActiveMod.jpg");
  EXPECT_EQ(EffectIconPicture(false, abShipSpecial), "Skill_shipspecial_ActiveMod.jpg");  // the enemy's has none
  EXPECT_EQ(EffectIconHint(abMark), "Active: " + GetAbilityName(abMark) + " [Right-click for info]");
}

// Each ship is drawn in its faction's livery facing the other, fires with the
// picture of its gun model, and launches its missile from its own side; mines
// drift in from the left on both sides, at half the width.
TEST_F(CombatScreenPictures, EachShipsPicturesBySideGunAndMissile) {
  // The player's livery comes from the player record, the enemy's from its ship record. In the
  // file names l and r give the side, n is the normal picture, s the one with shield, and f with a
  // number the firing one.
  Player[TPlayerRecord::Faction] = faFederation;
  EnemyShip[TShipRecord::Faction] = faPirates;
  const CombatSidePictures player = GetCombatShipPictures(true);
  EXPECT_EQ(player.normal, "Federation_Killerbee_l_n.jpg");
  EXPECT_EQ(player.shield, "Federation_Killerbee_l_s.jpg");
  const CombatSidePictures enemy = GetCombatShipPictures(false);
  EXPECT_EQ(enemy.normal, "Pirate_Starwolf_r_n.jpg");
  EXPECT_EQ(enemy.shield, "Pirate_Starwolf_r_s.jpg");

  // The index is the gun model, the value the number of its firing picture: model 2 uses picture
  // 4, and models 1 and 8 share picture 2. The loop goes one model past either end, where picture
  // 1 is expected.
  const int firingByModel[] = {1, 2, 4, 3, 5, 6, 7, 8, 2, 1};
  for (int model = -1; model <= 10; ++model) {
    SCOPED_TRACE("gun model " + std::to_string(model));
    PlayerShip[TShipRecord::GunModel] = model;
    EnemyShip[TShipRecord::GunModel] = model;
    const std::string k = std::to_string(model >= 0 && model <= 9 ? firingByModel[model] : 1);
    EXPECT_EQ(GetCombatShipPictures(true).firing, "Federation_Killerbee_l_f" + k + ".jpg");
    EXPECT_EQ(GetCombatShipPictures(false).firing, "Pirate_Starwolf_r_f" + k + ".jpg");
  }
  // A fixed unit or a station fires with the first picture whatever its gun.
  for (const auto& [type, base] :
       {std::pair{12, "Pirate_OrionSquad"}, {29, "Pirate_asteroid_base"}, {-1, "Pirate_Spacestation"}}) {
    EnemyShip[TShipRecord::ShipType] = type;
    // Model 2 gives picture 4 on an ordinary ship, so the "f1" expected here shows that the gun
    // was ignored.
    EnemyShip[TShipRecord::GunModel] = 2;
    EXPECT_EQ(GetCombatShipPictures(false).firing, std::string(base) + "_r_f1.jpg") << type;
  }

  struct Case {
    bool player;
    int model;
    const char* missile;
    int width;
  };
  // Models 7 and 9 are mines: the enemy's, too, use the "_l" picture, and their width is 60
  // instead of 120. The other models in the table take the letter of their own side.
  const Case cases[] = {
      {true, 6, "Equipment_Proton_Side_l.jpg", 120},      {false, 6, "Equipment_Proton_Side_r.jpg", 120},
      {true, 7, "Equipment_Mine_Side_l.jpg", 60},         {false, 7, "Equipment_Mine_Side_l.jpg", 60},
      {false, 8, "Equipment_Zeus_Side_r.jpg", 120},       {false, 9, "Equipment_Mine2_Side_l.jpg", 60},
      {false, 10, "Equipment_Destroyer_Side_r.jpg", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player ? "player" : "enemy") + ", missile model " + std::to_string(c.model));
    (c.player ? PlayerShip : EnemyShip)[TShipRecord::MissileModel] = c.model;
    const CombatSidePictures pictures = GetCombatShipPictures(c.player);
    EXPECT_EQ(pictures.missile, c.missile);
    EXPECT_EQ(pictures.missileWidth, c.width);
  }
}

TEST_F(CombatScreenPictures, SmallerShipDrawnInProportion) {
  // The size depends on the pair: the larger ship fills the full width of 300 and the smaller one
  // shrinks, while two ships of the same type are both drawn at full size.
  const int fighter = 1, big = 31;
  ASSERT_LT(GetShipClass(fighter), GetShipClass(big));
  const CombatShipPictureSize small = CombatShipPictureSizeFor(fighter, big, false);
  const CombatShipPictureSize large = CombatShipPictureSizeFor(big, fighter, false);
  EXPECT_EQ(large.width, 300);
  EXPECT_LT(small.width, 300);
  EXPECT_EQ(CombatShipPictureSizeFor(big, fighter, true).width, 150);  // long range
  EXPECT_EQ(CombatShipPictureSizeFor(fighter, fighter, false).width, 300);
  // Each class a ninth of the fighter's scale larger, to the battleship's whole 300 x 200.
  struct Case {
    int own, other;
    bool halved;
    int width, height;
  };
  // Type 1 beside type 31 is drawn at 0.55 of full size: 300 * 0.55 = 165 and 200 * 0.55 = 110.
  // Type 6 beside type 1 is the larger one and stays whole. Halving comes after the scaling and
  // rounds a half up: 165 / 2 = 82.5 becomes 83.
  for (const Case& c : {Case{1, 31, false, 165, 110}, Case{0, 31, false, 165, 110}, Case{1, 9, false, 213, 142},
                        Case{1, 6, false, 249, 166}, Case{9, 13, false, 262, 175}, Case{6, 1, false, 300, 200},
                        Case{1, 1, true, 150, 100}, Case{1, 31, true, 83, 55}}) {
    const CombatShipPictureSize size = CombatShipPictureSizeFor(c.own, c.other, c.halved);
    EXPECT_EQ(size.width, c.width) << c.own << " beside " << c.other << (c.halved ? ", halved" : "");
    EXPECT_EQ(size.height, c.height) << c.own << " beside " << c.other << (c.halved ? ", halved" : "");
  }
}

}  // namespace
