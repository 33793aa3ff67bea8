/*
 * Checks the lookups that turn an ability or perk number into its texts, icon, duration and
 * action-point cost, including numbers that have no row. Costs and some icons also depend on the
 * player's state, so the tests write the fitted models, rank or special into PlayerShip, Player
 * and ShipSpecialKind first and call the lookup afterwards. Because these are globals, the fixture
 * resets them before each test. It also fits ship type 16, on which the expected gun and ECM costs
 * are based.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/ship_types.h"
#include "state/text_codec.h"

namespace {

class AbilityTables : public ::testing::Test {
 protected:
  // The ship type is written after ClearGameState so that the clearing cannot undo it.
  void SetUp() override {
    ClearGameState();
    ShipSpecialKind = 0;
    PlayerShip[TShipRecord::ShipType] = 16;  // Marauder
  }
  // IconOverrides ends with ShipSpecialKind at 17; the reset keeps that special's icon out of
  // whatever test runs next in the same process.
  void TearDown() override { ShipSpecialKind = 0; }
};

struct RowCase {
  int ability;
  const char* name;
  const char* icon;
  const char* summary;
};

// Two kinds of emptiness are kept apart. Numbers 44 and 54 do have rows, whose name is the literal
// text "(Empty)", while 0 or 55 have none and give empty strings. abReinforcements shows that an
// empty summary does not prove a missing row.
TEST_F(AbilityTables, RowsAndGaps) {
  const RowCase cases[] = {
      {abFireGuns, "Fire guns", "Skill_Fire_Gun", "Standard attack. Good balance of damage and hit chance."},
      {abScattergun, "Scattergun", "Skill_Overload_gun", "Gun salve: Few damage, but a high chance of hitting."},
      {abEmpResistance, "EMP resistance", "Skill_Deflect", "Chance to break an enemy \"Mark\" effect."},
      {abReinforcements, "Reinforcements", "Skill_Reinforcements", ""},
      {abEcmProtection, "ECM protection", "Skill_shielddecoder", "Shield decoder"},
      {44, "(Empty)", "Skill_Taunt", "Energy flux"},
      {abEnergyCage, "Energy cage", "Skill_Taunt", "Energy web I"},
      {abImplosion, "Implosion", "Skill_energycageII", "Spiderweb"},
      {54, "(Empty)", "Skill_spiderweb", "Invulnerability"},
      {abSecurity, "Security", "Skill_Security", "Security"},
      // No row: empty texts.
      {0, "", "", ""},
      {55, "", "", ""},
      {59, "", "", ""},
      {66, "", "", ""},
      {-1, "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetAbilityName(c.ability), c.name) << c.ability;
    EXPECT_EQ(GetAbilityIcon(c.ability), c.icon) << c.ability;
    EXPECT_EQ(GetAbilitySummary(c.ability), c.summary) << c.ability;
  }
  EXPECT_EQ(GetAbilityDescription(abFireGuns),
            "This ability fires all your guns at the enemy ship. A standard attack with a good balance of firepower "
            "and hit chance.");
  EXPECT_EQ(GetAbilityDescription(abOverheated),
            "Your guns have overheated and cannot be used until they have cooled down.");
  EXPECT_EQ(GetAbilityDescription(57), "");
}

// A non-empty name is taken as the sign that a row exists, and the description and quote must then
// be filled or empty along with it. The range runs past the last row, so the gap at 55 to 59 and
// the numbers from 66 on are covered too.
TEST_F(AbilityTables, EveryRowHasADescriptionAndAQuote) {
  for (int ability = 0; ability <= 70; ++ability) {
    const bool hasRow = !GetAbilityName(ability).empty();
    EXPECT_EQ(!GetAbilityDescription(ability).empty(), hasRow) << ability;
    EXPECT_EQ(!GetAbilityQuote(ability).empty(), hasRow) << ability;
  }
  // The icon could not serve as the sign here: perks 31 to 35 have an icon but no name, so they
  // must have no description or quote either.
  for (int perk = 0; perk <= 50; ++perk) {
    const bool hasText = !GetPerkName(perk).empty();
    EXPECT_EQ(!GetPerkDescription(perk).empty(), hasText) << perk;
    EXPECT_EQ(!GetPerkQuote(perk).empty(), hasText) << perk;
  }
}

// The conditions run in sequence and a later match replaces an earlier one, with 2 left for
// whatever matches none. Numbers without a row, such as -1 or 57, therefore still expect a
// duration of 2 rather than 0.
TEST_F(AbilityTables, DurationsByNumber) {
  for (int ability = -1; ability <= 70; ++ability) {
    int expected = 2;
    if ((ability >= 6 && ability <= 10) || ability == 13 || (ability >= 22 && ability <= 26)) expected = 4;
    if (ability == abFlee) expected = 0;
    if (ability == abTractorBeam || ability == abShipSpecial) expected = 3;
    if (ability == abCloak) expected = 10;
    if (ability == abMark) expected = 15;
    if (ability == abReinforcements) expected = 10000;
    if (ability == abSosBuoy) expected = 20;
    EXPECT_EQ(GetAbilityDuration(ability), expected) << ability;
  }
}

struct GunCostCase {
  int gunModel;
  int gunPoints;  // the fitted gun's own cost
};

// Expects the gun's cost plus a fixed surcharge: 0 for the plain shots, 3 for both focus beams, 2
// for both exploits. Gun model 4 costs 3 points on ship type 16, so a focus beam comes to 3 + 3 =
// 6.
TEST_F(AbilityTables, GunAbilitiesCostTheFittedGunPlusTheirOwnPoints) {
  const GunCostCase cases[] = {{0, 2}, {1, 1}, {4, 3}, {8, 1}, {9, 2}};
  for (const auto& c : cases) {
    PlayerShip[TShipRecord::GunModel] = c.gunModel;
    // Asserted first, so that a changed gun table stops the test here instead of showing up as six
    // wrong ability costs.
    ASSERT_EQ(GetGunApCost(16, c.gunModel), c.gunPoints) << c.gunModel;
    EXPECT_EQ(GetAbilityApCost(abFireGuns), c.gunPoints) << c.gunModel;
    EXPECT_EQ(GetAbilityApCost(abScattergun), c.gunPoints) << c.gunModel;
    EXPECT_EQ(GetAbilityApCost(abFocusBeam), c.gunPoints + 3) << c.gunModel;
    EXPECT_EQ(GetAbilityApCost(abFocusBeamII), c.gunPoints + 3) << c.gunModel;
    EXPECT_EQ(GetAbilityApCost(abExploit), c.gunPoints + 2) << c.gunModel;
    EXPECT_EQ(GetAbilityApCost(abExploitII), c.gunPoints + 2) << c.gunModel;
  }
  PlayerShip[TShipRecord::GunModel] = 4;  // "Quantum"
  EXPECT_EQ(GetAbilityApCost(abFocusBeam), 6);
  PlayerShip[TShipRecord::GunModel] = 1;  // "Turbo-Laser"
  EXPECT_EQ(GetAbilityApCost(abFocusBeam), 4);
}

// The ECM figures are indexed by model and hold for ship type 16, so they are checked before the
// loop below changes the type.
TEST_F(AbilityTables, MissileAndEcmCostTheFittedModels) {
  const int ecmPoints[] = {2, 2, 5, 5, 3, 5};
  for (int model = 0; model <= 5; ++model) {
    PlayerShip[TShipRecord::EcmModel] = model;
    EXPECT_EQ(GetAbilityApCost(abEcm), ecmPoints[model]) << model;
  }
  // Missile costs are compared with GetMissileApCost instead of fixed numbers, which shows that
  // the ability passes on both the current ship type and the fitted model.
  for (int type : {1, 16, 26}) {
    PlayerShip[TShipRecord::ShipType] = type;
    for (int model = 0; model <= 10; ++model) {
      PlayerShip[TShipRecord::MissileModel] = model;
      EXPECT_EQ(GetAbilityApCost(abFireMissiles), GetMissileApCost(type, model)) << type << "/" << model;
    }
  }
}

TEST_F(AbilityTables, FixedCostsAndTheDefault) {
  const std::pair<int, int> cases[] = {
      {abTargetLock, 1},
      {abFlee, 5},
      {abTractorBeam, 2},
      {abShieldBoost, 3},
      {abChanneling, 5},
      {abReinforcements, 3},
      {abShipSpecial, 3},
      {abOverheated, 0},
      {abHitAndRun, 5},
      {abRammingII, 3},
      {abBoardingShip, 5},
      {0, 3},
      {57, 3},
      {100, 3},
      {-4, 3},
  };
  // A gun costing 3 points is fitted so that a gun cost wrongly added to one of these abilities
  // would show: abFlee would give 8 instead of 5.
  PlayerShip[TShipRecord::GunModel] = 4;
  for (const auto& [ability, points] : cases) EXPECT_EQ(GetAbilityApCost(ability), points) << ability;

  // Every ability's own points by number, from 0; the gun, missile and ECM
  // abilities add them to the fitted model's cost. '-': no row, the default 3.
  constexpr std::string_view kOwnPoints = "-000301111152152521212222223513225323011535533533353333-----333333";
  // Gun model 4 is still fitted from above; with missile model 3 and ECM model 2 the cost of every
  // ability is now determined.
  PlayerShip[TShipRecord::MissileModel] = 3;
  PlayerShip[TShipRecord::EcmModel] = 2;
  for (int ability = -1; ability <= 70; ++ability) {
    // The bounds are tested before the index is cast, because -1 would turn into a huge unsigned
    // position. Numbers outside the string are treated like a '-' and expect 3.
    const bool listed = ability >= 0 && ability < static_cast<int>(kOwnPoints.size());
    const char own = listed ? kOwnPoints[static_cast<std::size_t>(ability)] : '-';
    int expected = own == '-' ? 3 : own - '0';
    // The digit is just the ability's own share. For abFocusBeam it is 3, and GetGunApCost(16, 4)
    // adds another 3, giving 6.
    if (ability == abFireGuns || ability == abFocusBeam || ability == abScattergun || ability == abExploit ||
        ability == abExploitII || ability == abFocusBeamII)
      expected += GetGunApCost(16, 4);
    if (ability == abFireMissiles) expected += GetMissileApCost(16, 3);
    if (ability == abEcm) expected += GetEcmApCost(16, 2);
    EXPECT_EQ(GetAbilityApCost(ability), expected) << ability;
  }
}

// Two independent overrides are tested: rank 8 swaps the icons of the three basic attacks, and a
// fitted special replaces the icon of abShipSpecial and abOverheated. Rank 7 with no special is
// the baseline.
TEST_F(AbilityTables, IconOverrides) {
  Player[TPlayerRecord::Rank] = 7;
  EXPECT_EQ(GetAbilityIcon(abFireGuns), "Skill_Fire_Gun");
  EXPECT_EQ(GetAbilityIcon(abShipSpecial), "Skill_shipspecial");
  EXPECT_EQ(GetAbilityIcon(abOverheated), "Skill_shipspecial");

  Player[TPlayerRecord::Rank] = 8;
  EXPECT_EQ(GetAbilityIcon(abFireGuns), "Skill_Fire_GunAdv");
  EXPECT_EQ(GetAbilityIcon(abFireMissiles), "Skill_Fire_MisslesAdv");
  EXPECT_EQ(GetAbilityIcon(abEcm), "Skill_ECMAdv");
  // Even at rank 8 the focus beam keeps its normal icon, so the override goes by ability and not
  // by rank alone.
  EXPECT_EQ(GetAbilityIcon(abFocusBeam), "Skill_Focus_Beam");

  ShipSpecialKind = 14;
  EXPECT_EQ(GetAbilityIcon(abShipSpecial), GetShipSpecialIcon(14));
  EXPECT_EQ(GetAbilityIcon(abOverheated), GetShipSpecialIcon(14));
  EXPECT_NE(GetAbilityIcon(abShipSpecial), "Skill_shipspecial");
  // The special changes the icon but not the name, which stays the general one.
  EXPECT_EQ(GetAbilityName(abShipSpecial), "Ship´s special ability");

  // The special's own icon from the first special on; none fitted keeps the
  // general one. The rank's overrides leave these two alone.
  struct Case {
    int special;
    const char* icon;
  };
  for (const Case& c : {Case{0, "Skill_shipspecial"}, Case{1, "Skill_Engineboosters"},
                        Case{5, "Skill_ShieldPlusdevice"}, Case{17, "Skill_FastECM"}}) {
    ShipSpecialKind = c.special;
    EXPECT_EQ(GetAbilityIcon(abShipSpecial), c.icon) << c.special;
    EXPECT_EQ(GetAbilityIcon(abOverheated), c.icon) << c.special;
  }
}

// Perks 31 to 35 have an icon without a name, whereas 0 and 47 have neither; callers cannot infer
// one from the other.
TEST_F(AbilityTables, PerkRows) {
  struct PerkCase {
    int perk;
    const char* name;
    const char* icon;
  };
  const PerkCase cases[] = {
      {pkTrader, "Trader", "Skill_Trader"},
      {pkAdvancedCargoManager, "Advanced cargo manager", "Skill_CargoManagerAdv"},
      {pkStreetRules, "Street rules", "Skill_Streetwise"},
      {pkAmnesty, "Amnesty", "Skill_Amnesty"},
      {31, "", "Skill_Taunt"},
      {32, "", "Skill_Taunt"},
      {33, "", "Skill_Taunt"},
      {34, "", "Skill_Taunt"},
      {35, "", "Skill_Taunt"},
      {36, "Ship´s special ability", "Skill_shipspecial"},
      {pkFleetControl, "Fleet control", "Skill_battleship"},
      {pkPirateHideout, "Pirate hideout", "Skill_robbery"},
      {pkPirateEmpire, "Pirate empire", "Skill_spiderweb"},
      {0, "", ""},
      {47, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPerkName(c.perk), c.name) << c.perk;
    EXPECT_EQ(GetPerkIcon(c.perk), c.icon) << c.perk;
  }
  EXPECT_EQ(GetPerkDescription(pkMineDetector),
            "If you have the “mine detector” equipment on your ship, you will not be delayed or hit by enemy mine "
            "fields.");
}

TEST_F(AbilityTables, TextsSurviveTheGamesCodePage) {
  // The accent apostrophe and the curly quotes are single characters of the game's code page.
  EXPECT_EQ(Cp1252Length(GetAbilityName(abShipSpecial)), 22u);
  // The same flag goes into every conversion below, and a true value would mean that some
  // character had no counterpart in the code page.
  bool lossy = false;
  Utf8ToCp1252(GetPerkDescription(pkMineDetector), &lossy);
  EXPECT_FALSE(lossy);
  // Numbers in the gap between 55 and 59 give an empty quote, which converts without loss, so the
  // loop need not skip them.
  for (int ability = 1; ability <= kLastAbility; ++ability) {
    Utf8ToCp1252(GetAbilityQuote(ability), &lossy);
    EXPECT_FALSE(lossy) << ability;
  }
}

}  // namespace
