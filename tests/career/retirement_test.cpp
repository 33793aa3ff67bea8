// The retirement: the six score steps, the ladder of careers, the high-score
// entry and the end of the game, with the dialogs answered by recording fakes.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "career/retirement.h"
#include "navigation/travel_screen_rules.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

using namespace TPlayerRecord;

// What the sequence showed, in order: one line per dialog or screen.
std::vector<std::string>& Shown() {
  // A function-local static is built on first use and outlives each test, so SetUp has to empty
  // it. The fakes can reach it without a capture.
  static std::vector<std::string> shown;
  return shown;
}
// The contents of each score step as the sequence passed them to a screen, kept apart from Shown()
// so that the order of screens and the score lines can be compared separately.
std::vector<RetirementStepView>& Steps() {
  static std::vector<RetirementStepView> steps;
  return steps;
}
// -1 means the high-score screen has not been shown. 0 cannot serve for that, because it is a real
// answer: the career that did not make the table.
std::int32_t shownPlace = -1;

// The fixture resets the game state, the general data, the rule and screen calls and the
// recordings. Most tests call one step function directly with a score of their own; the last one
// installs the fakes and runs the whole sequence.
class Retirement : public ::testing::Test {
 protected:
  // The last test also calls this by hand before each career, so whatever a career or the sequence
  // changes must be reset here and not just in TearDown.
  void SetUp() override {
    ClearGameState();
    SetGeneralDataDefaults();
    Rules() = RuleCalls{};
    Screens() = ScreenCalls{};
    Shown().clear();
    Steps().clear();
    shownPlace = -1;
    GameEnded = false;
    Player[Profession] = 3;  // no fleet career years
    Player[Rank] = 1;
    PlayerName = "Ossian Drey";
  }
  // The fakes and the general data are global and would otherwise leak into tests that run later
  // in the same program.
  void TearDown() override {
    Screens() = ScreenCalls{};
    GameEnded = false;
    SetGeneralDataDefaults();
  }

  // The screens of the sequence as recording fakes that answer at once.
  static void RecordTheScreens() {
    // Five of the six steps arrive here; the third has a screen of its own. Each fake writes to
    // both recordings, so Steps() holds the steps in the order shown.
    Screens().ShowMessage8WithScore = [](const std::string& picture, const std::string& topic,
                                         const std::string& topic2, const std::string& text, const std::string& score) {
      Shown().push_back("EventNotice " + topic);
      Steps().push_back({picture, topic, topic2, text, score});
    };
    Screens().ShowRetirementScoreScreen = [](const std::string& topic2, const std::string& text,
                                             const std::string& score) {
      Shown().push_back("RetirementScoreScreen");
      // This screen receives no picture and no first topic. They are stored as empty strings so
      // that the step still takes its place among the six.
      Steps().push_back({"", "", topic2, text, score});
    };
    Screens().ShowRetirementOutcome = [](std::int32_t step, const std::string& title, const std::string&) {
      Shown().push_back("RetirementLadder " + std::to_string(step) + " " + title);
    };
    Screens().ShowHighscoreScreen = [](std::int32_t place) {
      shownPlace = place;
      Shown().push_back("HighScoreScreen");
    };
    Screens().CloseBarScreen = [] { Shown().push_back("close bar"); };
    Screens().ClosePlanetScreen = [] { Shown().push_back("close planet"); };
    // GameEnded is read at the moment of the call, so the recorded line proves that the flag was
    // already set when the navigation screen closed. Looking at it after the sequence could not
    // show that order.
    Screens().CloseNavigationScreen = [] {
      Shown().push_back(std::string("close navigation") + (GameEnded ? " (game ended)" : ""));
    };
  }

  // The character's age in years, through the day counter.
  static void SetAge(std::int32_t years) {
    // The age at day 0 is the starting point, and each missing year adds 360 days. An age below
    // the starting one gives a negative day. The final check catches a calendar that counts
    // differently, but ASSERT leaves just this helper, and the calling test runs on.
    GameDay = 0;
    const std::int32_t born = GetCharacterAge();
    GameDay = (years - born) * 360;
    ASSERT_EQ(GetCharacterAge(), years);
  }

  // A ship type of this price fitted (the fortune counts a third of it).
  static std::int32_t ShipOfPrice(std::int32_t price) {
    // The first type with the price wins. Type 0 stands for no ship, so callers must check the
    // result before they fit it.
    for (int t = 1; t <= 31; ++t)
      if (GetShipProperty(t, spPrice) == price) return t;
    return 0;
  }
};

// The ship counts at the value ship status gives it: a third of the hull and
// half of each fitted model.
TEST_F(Retirement, TheFortuneCountsTheCreditsAndTheShipAtItsValue) {
  Player[Credits] = 123'456;
  const std::int32_t type = ShipOfPrice(30'000);
  ASSERT_NE(type, 0) << "a ship of 30,000";
  ASSERT_EQ(GetShipClass(type), 2) << "its models cost four times a fighter's";
  PlayerShip[TShipRecord::ShipType] = type;
  // The first model of every class: 10,000 for the hull, then 4 x (guns
  // 1,750, missiles 1,500, ECM 1,500, targeting 500, engine 2,500, bay 1,000).
  std::int64_t score = 0;
  // 10,000 for the hull and 4 x 8,750 = 35,000 for the models make $45,000. With the credits that
  // is $168,456, and the tenth drops its fraction: 16,845.
  RetirementStepView step = RetirementFortuneStep(score);
  EXPECT_EQ(score, 16'845);
  EXPECT_EQ(step.text,
            "At the time of your retirement you are left with a fortune of $168,456. This includes your credits "
            "($123,456) and your own ship ($45,000).");
  EXPECT_EQ(step.scoreLine, " Score: $168,456 / 10 = 16,845");
  // Better guns raise the ship's worth by half their price: Particle, 4 x 16,000.
  PlayerShip[TShipRecord::GunModel] = 3;
  // Half of 64,000 is 32,000 for the new guns in place of the 7,000 of the first model, so the
  // ship rises by 25,000 to $70,000. The step sets the score afresh from the fortune, whatever the
  // variable held before.
  step = RetirementFortuneStep(score);
  EXPECT_EQ(step.text,
            "At the time of your retirement you are left with a fortune of $193,456. This includes your credits "
            "($123,456) and your own ship ($70,000).");
  EXPECT_EQ(step.picture, "treasurer.jpg");
}

// The score is first divided by 100 and the remainder dropped, then multiplied by the percentage.
// 1,234 has 12 whole hundreds, so 50% adds 600, not 617. Amounts between -99 and 99 have none and
// stay as they are, and -1,234 mirrors the positive case.
TEST_F(Retirement, PercentagesCountWholeHundredsAndTruncateTowardZero) {
  EXPECT_EQ(RaiseByPercent(99, 50), 99);
  EXPECT_EQ(RaiseByPercent(1'234, 50), 1'834);
  EXPECT_EQ(RaiseByPercent(-1'234, 50), -1'834);
  EXPECT_EQ(RaiseByPercent(-99, -25), -99);
  EXPECT_EQ(RaiseByPercent(1'234, -25), 934);
}

TEST_F(Retirement, EveryAgeHasABandAndItsLineShowsTheSign) {
  struct Case {
    std::int32_t age, bonus;
    const char* sentence;
  };
  // Each band is tested at its edges where it has two: 31 and 50, 51 and 65, 66 and 79, 80 and
  // 100. The top age belongs to the lower band, so 50 still earns 35% and 51 earns 20%.
  const Case cases[] = {
      {30, 50, ". You still have the best years of your life to come."},
      {31, 35, ". You have some good years still coming."},
      {50, 35, ". You have some good years still coming."},
      {51, 20, ". This is a quiet normal age to retire."},
      {65, 20, ". This is a quiet normal age to retire."},
      {66, 10, ". Enough years left in your life to enjoy the pleasures of retirement."},
      {79, 10, ". Enough years left in your life to enjoy the pleasures of retirement."},
      {80, 0, ". Not much time left for you to enjoy your retirement."},
      {100, 0, ". Not much time left for you to enjoy your retirement."},
      {101, -25, ". You will be dying shortly. Adventuring was your life."},
  };
  for (const Case& c : cases) {
    SetAge(c.age);
    std::int64_t score = 10'000;
    const RetirementStepView step = RetirementAgeStep(score);
    EXPECT_EQ(step.text, "You retire at the age of " + std::to_string(c.age) + c.sentence) << c.age;
    // 10,000 is exactly 100 hundreds, so each percent is worth 100 points and no truncation blurs
    // the comparison.
    EXPECT_EQ(score, 10'000 + c.bonus * 100) << c.age;
    // A bonus of 0 takes the minus side and reads " - 0%". The sign is written apart from the
    // number, so a negative bonus is negated first to avoid a second minus.
    const std::string sign = c.bonus > 0 ? " + " + std::to_string(c.bonus) : " - " + std::to_string(-c.bonus);
    EXPECT_EQ(step.scoreLine, " Score: 10,000" + sign + "% = " + FormatThousands(score)) << c.age;
  }
  // Ages no career reaches by the calendar: the drug's many doses, or a broken record.
  EXPECT_EQ(RetirementAgeBonus(-40), 50);
  // Values beyond the last band keep its result, up to the largest number the type can hold.
  EXPECT_EQ(RetirementAgeBonus(501), -25);
  EXPECT_EQ(RetirementAgeBonus(std::numeric_limits<std::int32_t>::max()), -25);
}

// The bonus is a base for the rank plus 1 for each ribbon, 5 for silver, 8 for gold and 10 for
// honor, held between -25 and 65. Rank 8 has a base of 25: with 12 ribbons and all medals that is
// 25 + 12 + 23 = 60, while 50 ribbons would give 75 and stop at 65.
TEST_F(Retirement, RankRibbonsAndMedalsGiveTheBonusWithinItsLimits) {
  struct Case {
    std::int32_t rank, ribbons, silver, gold, honor, bonus;
  };
  // The lowest ranks and a rank out of the table start at -25: ribbons lift them from there.
  const Case cases[] = {
      {8, 12, 1, 1, 1, 60}, {8, 50, 0, 0, 0, 65},   {1, 0, 0, 0, 0, -25}, {0, 0, 0, 0, 0, -25},
      {2, 0, 0, 0, 0, -24}, {5, 3, 1, 0, 0, 0},     {6, 0, 0, 0, 0, 0},   {7, 0, 0, 1, 0, 18},
      {9, 0, 0, 0, 0, -25}, {3, -40, 0, 0, 0, -25}, {3, 0, 0, 0, 0, -21}, {4, 2, 0, 0, 0, -13},
      {0, 3, 0, 0, 0, -22}, {1, 4, 0, 0, 0, -21},   {9, 3, 0, 0, 0, -22}, {-1, 2, 0, 0, 0, -23},
  };
  // All five fields are written for each case, so nothing carries over from the one before.
  for (const Case& c : cases) {
    Player[Rank] = c.rank;
    Player[CampaignRibbons] = c.ribbons;
    Player[SilverStar] = c.silver;
    Player[GoldStar] = c.gold;
    Player[MedalOfHonor] = c.honor;
    EXPECT_EQ(RetirementPromotionBonus(), c.bonus) << "rank " << c.rank << ", " << c.ribbons << " ribbons";
  }
}

TEST_F(Retirement, ThePromotionTextNamesTheMedalsOfTheFaction) {
  Player[Faction] = 3;
  Player[Rank] = 7;
  Player[CampaignRibbons] = 2;
  Player[SilverStar] = 1;
  Player[GoldStar] = 1;
  std::int64_t score = 10'000;
  RetirementStepView step = RetirementPromotionStep(score);
  EXPECT_EQ(step.text, "You reached the rank of " + GetRankTitle(3, 7) +
                           " and were awarded: 2 campaign ribbon(s), the Red Cross, the Gold Cross.");
  EXPECT_EQ(score, 12'500);  // 10 + 2 + 5 + 8
  EXPECT_EQ(step.scoreLine, "Score + 25% = 12,500");
  EXPECT_EQ(step.topic2, "Step 3: Promotion");

  // All three medals, the highest last.
  Player[Faction] = 2;
  // The step writes its result back into score, which still holds 12,500 from the call above. That
  // does no harm here because just the text is compared.
  Player[MedalOfHonor] = 1;
  EXPECT_EQ(RetirementPromotionStep(score).text, "You reached the rank of " + GetRankTitle(2, 7) +
                                                     " and were awarded: 2 campaign ribbon(s), the Silver Eagle, "
                                                     "the Gold Eagle, the Eagle Of Honor.");
  Player[MedalOfHonor] = 0;

  // The own empire is known by its reputation; the medals still count.
  Player[Faction] = 5;
  Player[Rank] = 1;
  Player[CampaignRibbons] = 0;
  Player[GoldStar] = 0;
  score = 10'000;
  // The Silver Star set earlier is still there: -25 for rank 1 and +5 for the star give the -20%.
  // The star counts although the reputation text does not mention it.
  step = RetirementPromotionStep(score);
  EXPECT_EQ(step.text, "You have acquired the reputation of " + GetRankTitle(5, 1) + ".");
  EXPECT_EQ(step.scoreLine, "Score -20% = 8,000");
  // No bonus at all shows no sign.
  Player[Rank] = 6;
  Player[SilverStar] = 0;
  score = 10'000;
  EXPECT_EQ(RetirementPromotionStep(score).scoreLine, "Score 0% = 10,000");
  // The smallest rise shows its sign.
  Player[CampaignRibbons] = 1;
  score = 10'000;
  EXPECT_EQ(RetirementPromotionStep(score).scoreLine, "Score + 1% = 10,100");
}

// The four powers award their own medals; a civilian and the own empire are
// known by the reputation their rank gives.
TEST_F(Retirement, EachPowerNamesItsOwnMedalsAndTheRestTheirReputation) {
  // One ribbon and all three medals are held in each case, so the texts differ by faction alone.
  // The rank titles are taken from the table itself, and a renamed rank does not break this test.
  const std::string awarded = " and were awarded: 1 campaign ribbon(s), ";
  const std::string texts[6] = {
      "You have acquired the reputation of " + GetRankTitle(0, 3) + ".",
      "You reached the rank of " + GetRankTitle(1, 3) + awarded + "the Silver Star, the Gold Star, the Medal of Honor.",
      "You reached the rank of " + GetRankTitle(2, 3) + awarded +
          "the Silver Eagle, the Gold Eagle, the Eagle Of Honor.",
      "You reached the rank of " + GetRankTitle(3, 3) + awarded + "the Red Cross, the Gold Cross, the Heroic Cross.",
      "You reached the rank of " + GetRankTitle(4, 3) + awarded +
          "the Silver Ying-Yang, the Gold Ying-Yang, the title \"Samurai.",
      "You have acquired the reputation of " + GetRankTitle(5, 3) + ".",
  };
  Player[Rank] = 3;
  Player[CampaignRibbons] = 1;
  Player[SilverStar] = Player[GoldStar] = Player[MedalOfHonor] = 1;
  for (int faction = 0; faction <= 5; ++faction) {
    Player[Faction] = faction;
    std::int64_t score = 10'000;
    EXPECT_EQ(RetirementPromotionStep(score).text, texts[faction]) << faction;
  }
}

TEST_F(Retirement, TheFamilyStepShowsThePercentageItApplies) {
  // Wording and score line shared by several of the married cases below.
  const char* const childless =
      "You have married a beautiful wife, but were too rarely at home in order to have children with her.";
  const char* const married = " Score: 10,000+ 10% = 11,000";
  struct Case {
    const char* what;
    std::int32_t gender, spouseSystem, children, spouseFaction;
    const char* picture;
    const char* text;
    std::int64_t after;
    const char* line;
  };
  // A spouse system of 0 means unmarried and costs 25%; any other system here earns 10%, with or
  // without children. The picture follows the spouse's faction, with a fallback for numbers
  // outside the known ones (-1 and 6), and one or more children replace it by Baby.jpg.
  const Case cases[] = {
      {"single woman", 2, 0, 0, 0, "Fedgovg.jpg",
       "You did not marry a governor and stayed single. While you enjoyed your adventuring, you still feel a bit "
       "lonely.",
       7'500, " Score: 10,000- 25% = 7,500"},
      {"married woman", 2, 6, 0, 3, "coalgov.jpg", "You married a powerful and rich governor. Congratulations!", 11'000,
       " Score: 10,000+ 10% = 11,000"},
      {"single man", 1, 0, 0, 0, "FedGirlg.jpg",
       "You did not marry and had no children. While you enjoyed your life as a bachelor on more than one "
       "occasion, you feel lonely.",
       7'500, " Score: 10,000- 25% = 7,500"},
      {"married man", 1, 4, 0, 2, "OuterrimGirl.jpg", childless, 11'000, married},
      {"married to a woman of the own empire", 1, 4, 0, 5, "SyndGirl.jpg", childless, 11'000, married},
      {"married to a woman of no power", 1, 4, 0, 6, "FedGirlg.jpg", childless, 11'000, married},
      {"married to a governor of no power", 2, 6, 0, -1, "pirategov.jpg",
       "You married a powerful and rich governor. Congratulations!", 11'000, married},
      {"married to a governor of a power past the last", 2, 6, 0, 6, "pirategov.jpg",
       "You married a powerful and rich governor. Congratulations!", 11'000, married},
      {"father of one", 1, 4, 1, 1, "Baby.jpg",
       "You have married a beautiful wife and had one child with her. Congratulations!", 11'000,
       " Score: 10,000+ 10% = 11,000"},
      {"father of three", 1, 4, 3, 1, "Baby.jpg",
       "You have married a beautiful wife and had 3 children with her. Congratulations!", 11'000,
       " Score: 10,000+ 10% = 11,000"},
  };
  for (const Case& c : cases) {
    // The step reads all four fields together, so each case sets the full combination and inherits
    // nothing from its neighbour.
    Player[Gender] = c.gender;
    Player[SpouseSystem] = c.spouseSystem;
    Player[Children] = c.children;
    Player[SpouseFaction] = c.spouseFaction;
    std::int64_t score = 10'000;
    const RetirementStepView step = RetirementFamilyStep(score);
    EXPECT_EQ(step.picture, c.picture) << c.what;
    EXPECT_EQ(step.text, c.text) << c.what;
    EXPECT_EQ(score, c.after) << c.what;
    EXPECT_EQ(step.scoreLine, c.line) << c.what;
  }
}

TEST_F(Retirement, TheOwnPlanetCountsOnlyWhileTheFactionHoldsIt) {
  Player[Faction] = 2;  // promised planet: system 14, slot 5
  LocationTexts[14][5][1] = "Brannock";
  SystemTexts[14][1] = "Tessaly";
  Locations[14][5][TLocationRecord::Picture] = 3;
  // The picture name is built from the planet's own picture. The suffix tells the two outcomes
  // apart: "r.jpg" while the faction holds the system, "rg.jpg" once it is lost.
  const std::string stem = GetLocationPictureName(3);
  Player[PlanetPromised] = 1;
  StarSystems[14][TStarSystemRecord::Owner] = 2;
  std::int64_t score = 10'000;
  // Faction 2 owns system 14, so the promise holds and 10,000 gains 12%, which is 1,200.
  RetirementStepView step = RetirementEmpireStep(score);
  EXPECT_EQ(score, 11'200);
  EXPECT_EQ(step.scoreLine, "Score + 12% = 11,200");
  EXPECT_EQ(step.topic2, "Step 5: Your own planet or empire");
  EXPECT_NE(step.text.find("the planet Brannock in the Tessaly system."), std::string::npos) << step.text;
  EXPECT_EQ(step.picture, stem + "r.jpg");

  // Another owner voids the promise: the planet is still known and pictured, but the bonus falls
  // to 0%.
  StarSystems[14][TStarSystemRecord::Owner] = 4;
  score = 10'000;
  step = RetirementEmpireStep(score);
  EXPECT_EQ(score, 10'000);
  EXPECT_EQ(step.scoreLine, "Score + 0% = 10,000");
  EXPECT_EQ(step.picture, stem + "rg.jpg");
  EXPECT_NE(step.text.find("their promise is worthless"), std::string::npos) << step.text;

  // Without a promise the ownership no longer matters and a third text is used. rfind with
  // position 0 can match at the very start alone, so a result of 0 means "starts with".
  Player[PlanetPromised] = 0;
  step = RetirementEmpireStep(score);
  EXPECT_EQ(step.text.rfind("You were not famous enough", 0), 0u) << step.text;
}

TEST_F(Retirement, EachPowerPromisesAPlanetOfItsOwn) {
  // The first element spells out the tuple type and the rest of the list takes it over. The
  // numbers are faction, system and slot; the planet gets a name of its own in each round, so
  // reading the wrong slot would show in the text.
  for (const auto& [faction, system, slot] : {std::tuple{1, 8, 4}, {2, 14, 5}, {3, 6, 3}, {4, 20, 2}}) {
    SCOPED_TRACE(faction);
    Player[Faction] = faction;
    Player[PlanetPromised] = 1;
    LocationTexts[system][slot][1] = "Promised" + std::to_string(faction);
    StarSystems[system][TStarSystemRecord::Owner] = faction;
    std::int64_t score = 10'000;
    const RetirementStepView step = RetirementEmpireStep(score);
    EXPECT_EQ(score, 11'200);
    EXPECT_NE(step.text.find("the planet Promised" + std::to_string(faction) + " in the"), std::string::npos)
        << step.text;
  }
}

// The own empire needs neither a promise nor a particular system. The 12% comes first and the
// doubling second: 10,000 becomes 11,200 and then 22,400.
TEST_F(Retirement, TheEmpireStepShowsTheDoublingItApplies) {
  Player[Faction] = 5;
  std::int64_t score = 10'000;
  const RetirementStepView step = RetirementEmpireStep(score);
  EXPECT_EQ(score, 22'400);
  EXPECT_EQ(step.scoreLine, "Score + 12% x 2 = 22,400");
  EXPECT_EQ(step.picture, "PirateEmpireLogo.jpg");
  EXPECT_EQ(step.topic2, "Step 5: Your own empire");
}

// An independent (or a faction number that is no power) was promised no
// planet and founded no empire: the step counts nothing.
TEST_F(Retirement, AnIndependentHasNoPlanetOrEmpireToCount) {
  // The promise is set on purpose, to show that the flag alone earns nothing when the faction is
  // not one of the powers.
  Player[PlanetPromised] = 1;
  for (const std::int32_t faction : {0, 6, -1}) {
    SCOPED_TRACE(faction);
    Player[Faction] = faction;
    std::int64_t score = 10'000;
    const RetirementStepView step = RetirementEmpireStep(score);
    EXPECT_EQ(score, 10'000);
    // Comparing the four texts as one list lets a failure print them all together.
    const std::vector<std::string> shown = {step.picture, step.topic, step.topic2, step.scoreLine};
    EXPECT_EQ(shown, (std::vector<std::string>{"CivilianLogo.jpg", "Retirement (5/6)", "Step 5: Your own empire",
                                               "Score + 0% = 10,000"}));
    EXPECT_EQ(step.text.rfind("Being independent and not part of any government you were not promised", 0), 0u)
        << step.text;
  }
}

// The civil war: lost, it leaves the score; won, it adds a quarter, and the
// own empire's victory twice as much again on top.
TEST_F(Retirement, TheCivilWarStepRewardsTheVictoryAndTheEmpireMost) {
  struct Case {
    std::int32_t won;
    std::int32_t faction;
    std::int64_t score;
    std::int64_t after;
    const char* picture;
    const char* textStart;
    const char* scoreLine;
  };
  // The victory counts for a civilian too. 1,299 has 12 whole hundreds, so 25% adds 300 and gives
  // 1,599. For the own empire the 200% is taken from the raised score: 10,000 becomes 12,500, then
  // 37,500.
  const Case cases[] = {
      {0, 1, 10'000, 10'000, "Victoryg.jpg", "During your service the civil war was not ended.", "Score + 0% = 10,000"},
      {0, 5, 10'000, 10'000, "Victoryg.jpg", "During your service the civil war was not ended.", "Score + 0% = 10,000"},
      {1, 2, 10'000, 12'500, "Victory.jpg", "Congratulations! You won the civil war for your nation!",
       "Score + 25% = 12,500"},
      {1, 0, 1'299, 1'599, "Victory.jpg", "Congratulations! You won the civil war for your nation!",
       "Score + 25% = 1,599"},
      {1, 5, 10'000, 37'500, "Victory.jpg", "You achieved the unthinkable and conquered the galaxy all for yourself.",
       "Score + 25% + 200% = 37,500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.faction));
    Player[CivilWarWon] = c.won;
    Player[Faction] = c.faction;
    std::int64_t score = c.score;
    const RetirementStepView step = RetirementCivilWarStep(score);
    EXPECT_EQ(score, c.after);
    EXPECT_EQ(step.picture, c.picture);
    EXPECT_EQ(step.topic, "Retirement (6/6)");
    EXPECT_EQ(step.topic2, "Step 6: Civil War");
    EXPECT_EQ(step.text.rfind(c.textStart, 0), 0u) << step.text;
    EXPECT_EQ(step.scoreLine, c.scoreLine);
  }
}

TEST_F(Retirement, TheLadderHasARungForEveryScore) {
  struct Case {
    std::int64_t score;
    std::int32_t step;
    const char* title;
  };
  // The score cases begin at step 2, since the first rung is not reached by score. A round limit
  // such as 2,000,000 belongs to the rung below it, and one point more reaches the next. The
  // shopkeeper differs: 36,000 itself is already inside.
  const Case cases[] = {
      {std::numeric_limits<std::int64_t>::max() / 4, 2, "Senator"},
      {2'000'001, 2, "Senator"},
      {2'000'000, 3, "Governor"},
      {1'250'001, 3, "Governor"},
      {1'250'000, 4, "Tycoon"},
      {750'001, 4, "Tycoon"},
      {750'000, 5, "Professor at Fleet Academy"},
      {500'001, 5, "Professor at Fleet Academy"},
      {500'000, 6, "Lawyer"},
      {250'001, 6, "Lawyer"},
      {250'000, 7, "Citizen"},
      {150'001, 7, "Citizen"},
      {150'000, 8, "Shopkeeper"},
      {36'000, 8, "Shopkeeper"},
      {35'999, 9, "Technician"},  // once between two rungs
      {35'000, 9, "Technician"},
      {15'001, 9, "Technician"},
      {15'000, 10, "Beggar"},  // once between two rungs
      {10'000, 10, "Beggar"},
      {-1'000'000, 10, "Beggar"},
      {-1'000'001, 10, "Beggar"},  // once below every rung
  };
  for (const Case& c : cases) {
    const RetirementOutcome outcome = RetirementOutcomeFor(c.score);
    EXPECT_EQ(outcome.step, c.step) << c.score;
    EXPECT_EQ(outcome.title, c.title) << c.score;
    EXPECT_FALSE(outcome.text.empty()) << c.score;
  }
}

TEST_F(Retirement, SeventeenSystemsOfTheVictoriousEmpireMakeTheEmperor) {
  // The title needs the own empire, a won civil war and at least seventeen existing systems. The
  // score of 100 would make a beggar, so step 1 can come from the conquest alone.
  Player[Faction] = 5;
  Player[CivilWarWon] = 1;
  for (int s = 1; s <= kSystemCount; ++s) {
    StarSystems[s][TStarSystemRecord::Exists] = 1;
    StarSystems[s][TStarSystemRecord::Owner] = s <= 16 ? 5 : 1;
  }
  EXPECT_EQ(RetirementOutcomeFor(100).step, 10);  // sixteen: the score decides
  StarSystems[17][TStarSystemRecord::Owner] = 5;
  const RetirementOutcome emperor = RetirementOutcomeFor(100);
  EXPECT_EQ(emperor.step, 1);
  EXPECT_EQ(emperor.title, "First Galactic Emperor");
  EXPECT_EQ(emperor.text.rfind("You have become the first galactic emperor in the history of mankind.", 0), 0u);
  EXPECT_EQ(emperor.text.find("..."), std::string::npos);
  StarSystems[17][TStarSystemRecord::Exists] = 0;  // a system gone does not count
  EXPECT_EQ(RetirementOutcomeFor(100).step, 10);

  // Any seventeen count, the last system of the galaxy among them.
  for (int s = 1; s <= kSystemCount; ++s) {
    // This loop also brings back system 17, which was removed above. Ownership now lies with the
    // last seventeen, so a count that stopped short of the final system would find sixteen and
    // fail.
    StarSystems[s][TStarSystemRecord::Exists] = 1;
    StarSystems[s][TStarSystemRecord::Owner] = s > kSystemCount - 17 ? 5 : 1;
  }
  EXPECT_EQ(RetirementOutcomeFor(100).step, 1);
}

TEST_F(Retirement, EveryRungOfTheLadderHasItsTitleAndNoOtherNumberHasOne) {
  std::vector<std::string> titles;
  // The range goes past both ends of the ladder: -1, 0 and 11 must give an empty title, 1 to 10
  // the ten names in order.
  for (std::int32_t step = -1; step <= 11; ++step) titles.push_back(RetirementCareerTitle(step));
  EXPECT_EQ(titles, (std::vector<std::string>{"", "", "First Galactic Emperor", "Senator", "Governor", "Tycoon",
                                              "Professor at Fleet Academy", "Lawyer", "Citizen", "Shopkeeper",
                                              "Technician", "Beggar", ""}));
}

// The steps reckon in 64 bits but the high-score table holds 32. Five thousand million does not
// fit and is held at the limit instead of wrapping to an unrelated number.
TEST_F(Retirement, TheScoreOfTheRichestCareerIsHeldAtTheTableLimit) {
  EXPECT_EQ(ClampRetirementScore(5'000'000'000), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ClampRetirementScore(-5'000'000'000), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ClampRetirementScore(1'234), 1'234);
}

// Three whole careers through the sequence, every dialog answered at once.
struct Career {
  // One career and what it must lead to. A place of 0 means no entry in the table, and tableScore
  // is then not looked at.
  const char* name;
  void (*set)();
  std::vector<std::string> lines;  // the six score lines, in order
  const char* outcome;
  std::int32_t place;
  std::int32_t tableScore;
};

// With a negative score the percentages turn round. The bonus for age takes -200 to -270, while
// the two penalties of 25% bring it up to -220 and then -170.
void PoorCareer() {  // in debt, the ship lost, a recruit who never married
  PlayerShip[TShipRecord::ShipType] = 0;
  Player[Credits] = -2'000;
  Player[Gender] = 1;
}

// System 8 is where faction 1 has its promised planet, so owning it earns the 12% of step five.
// Rank 6 adds nothing itself; four ribbons and the Silver Star make the 9%.
void MiddlingCareer() {  // a Federation captain, married to a governor, her planet held
  Player[Credits] = 1'200'000;
  Player[Faction] = 1;
  Player[Gender] = 2;
  Player[Rank] = 6;
  Player[CampaignRibbons] = 4;
  Player[SilverStar] = 1;
  Player[SpouseSystem] = 3;
  Player[SpouseFaction] = 1;
  Player[PlanetPromised] = 1;
  StarSystems[8][TStarSystemRecord::Owner] = 1;
}

// Credits at the 32-bit limit plus a ship of 45,000 give $2,147,528,647, so the fortune has to be
// summed in 64 bits. The final score of 4,152,181,530 is again too large for the table and is
// entered at its limit.
void EmperorCareer() {  // the own empire holds the galaxy, with every credit there is
  Player[Credits] = std::numeric_limits<std::int32_t>::max();
  Player[Faction] = 5;
  Player[Gender] = 1;
  Player[Rank] = 8;
  Player[CampaignRibbons] = 30;
  Player[SpouseSystem] = 5;
  Player[Children] = 2;
  Player[CivilWarWon] = 1;
  for (int s = 1; s <= kSystemCount; ++s) {
    StarSystems[s][TStarSystemRecord::Exists] = 1;
    StarSystems[s][TStarSystemRecord::Owner] = 5;
  }
}

TEST_F(Retirement, ThreeCareersFromTheFirstStepToTheStartMenu) {
  const Career careers[] = {
      {"poor",
       &PoorCareer,
       {" Score: $-2,000 / 10 = -200", " Score: -200 + 35% = -270", "Score -25% = -220", " Score: -220- 25% = -170",
        "Score + 0% = -170", "Score + 0% = -170"},
       "RetirementLadder 10 Beggar",
       0,
       0},
      {"middling",
       &MiddlingCareer,
       {" Score: $1,245,000 / 10 = 124,500", " Score: 124,500 + 35% = 168,075", "Score + 9% = 183,195",
        " Score: 183,195+ 10% = 201,505", "Score + 12% = 225,685", "Score + 0% = 225,685"},
       "RetirementLadder 7 Citizen",
       2,
       225'685},
      {"emperor",
       &EmperorCareer,
       {" Score: $2,147,528,647 / 10 = 214,752,864", " Score: 214,752,864 + 35% = 289,916,344",
        "Score + 55% = 449,370,309", " Score: 449,370,309+ 10% = 494,307,339", "Score + 12% x 2 = 1,107,248,430",
        "Score + 25% + 200% = 4,152,181,530"},
       "RetirementLadder 1 First Galactic Emperor",
       1,
       std::numeric_limits<std::int32_t>::max()},
  };
  const std::int32_t ship = ShipOfPrice(30'000);
  ASSERT_NE(ship, 0);
  for (const Career& career : careers) {
    // The order matters. SetUp clears the screen calls, so the fakes are installed after it. The
    // ship is fitted before the career's own settings, because the poor career takes it away
    // again.
    SetUp();
    RecordTheScreens();
    PlayerShip[TShipRecord::ShipType] = ship;
    SetAge(40);
    career.set();
    RetirementSequence();

    std::vector<std::string> lines;
    for (const RetirementStepView& step : Steps()) lines.push_back(step.scoreLine);
    EXPECT_EQ(lines, career.lines) << career.name;
    // The third step shows on its own screen, so "(3/6)" is absent from the list. The outcome and
    // the high scores follow the six steps, and the game's screens close last, from the bar
    // outwards.
    const std::vector<std::string> shown = {"EventNotice Retirement (1/6)",
                                            "EventNotice Retirement (2/6)",
                                            "RetirementScoreScreen",
                                            "EventNotice Retirement (4/6)",
                                            "EventNotice Retirement (5/6)",
                                            "EventNotice Retirement (6/6)",
                                            career.outcome,
                                            "HighScoreScreen",
                                            "close bar",
                                            "close planet",
                                            "close navigation (game ended)"};
    EXPECT_EQ(Shown(), shown) << career.name;
    EXPECT_EQ(shownPlace, career.place) << career.name;
    // A career outside the table has no row to look up, and place 0 must not be used as an index.
    if (career.place > 0) {
      EXPECT_EQ(HighScores[static_cast<std::size_t>(career.place)][THighScoreRecord::Score], career.tableScore);
      EXPECT_EQ(HighScoreNames[static_cast<std::size_t>(career.place)], "Ossian Drey");
    }
    EXPECT_TRUE(GameEnded);
  }
}

}  // namespace
