/*
 * Turns a finished career into a score, a follow-up career and a high-score entry. One running
 * 64-bit score is passed by reference through six steps; the first sets it from the player's
 * fortune, and the later ones change it by percentages. Each step also returns the texts to show,
 * so figures and wording come from the same calculation. The sequence at the end calls the steps
 * in their fixed order, picks the outcome from the unclamped score and closes the screens with the
 * game marked as ended.
 */
#include "career/retirement.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "career/net_worth.h"
#include "navigation/travel_screen_rules.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/game_state.h"
#include "state/high_scores.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

std::int32_t P(int field) { return Player[static_cast<std::size_t>(field)]; }
std::string Money(std::int64_t amount) { return FormatThousands(amount); }
int PlayerFaction() { return P(TPlayerRecord::Faction); }

// "Score + 12% = 1,234" for a rise, "Score -25% = 1,234" or "Score 0% = ..."
// otherwise.
std::string SignedScoreLine(std::int32_t percent, std::int64_t score) {
  // A negative percentage brings its own minus sign from to_string, and zero is shown without any
  // sign.
  if (percent > 0) return "Score + " + std::to_string(percent) + "% = " + Money(score);
  return "Score " + std::to_string(percent) + "% = " + Money(score);
}

// The planet each power promises its loyal officers: system and slot.
struct PromisedPlanet {
  int system;
  int slot;
};
// Indexed by faction. Row 0 is a filler that keeps the powers 1 to 4 at their own numbers; the
// empire step returns before the lookup for anyone else.
constexpr PromisedPlanet kPromisedPlanets[5] = {{0, 0}, {8, 4}, {14, 5}, {6, 3}, {20, 2}};

// "Score + 25% = 1,234": the lines of the steps that only ever raise it.
std::string RiseScoreLine(std::int32_t percent, std::int64_t score) {
  return "Score + " + std::to_string(percent) + "% = " + Money(score);
}

}  // namespace

// The division comes first, so the part below a full hundred earns nothing: 1,250 raised by 12
// gives 1,250 + 12 * 12 = 1,394, not 1,400. A score between -99 and 99 does not move at all. The
// product is formed in 64 bits because the score is.
std::int64_t RaiseByPercent(std::int64_t score, std::int32_t percent) { return score + percent * (score / 100); }

// The limits must be applied before the cast, which would otherwise cut off the upper bits. A
// score of 3,000,000,000 becomes 2,147,483,647.
std::int32_t ClampRetirementScore(std::int64_t score) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

RetirementStepView RetirementFortuneStep(std::int64_t& score) {
  // Both parts are widened before they are added, so the fortune can exceed 32 bits, unlike
  // GetNetWorth, which stops at the limit.
  const std::int64_t credits = P(TPlayerRecord::Credits);
  // The ship counts at the value ship status and the shipyard give it: the
  // hull's third and half of every fitted model.
  const std::int64_t ship = GetShipValue(PlayerShip);
  const std::int64_t fortune = credits + ship;
  // This assigns rather than adds, so whatever the score held before is lost and the step has to
  // come first. Credits of 50,000 and a ship worth 20,000 start the score at 7,000.
  score = fortune / 10;
  return {"treasurer.jpg", "Retirement (1/6)", "Step 1: Fortune",
          "At the time of your retirement you are left with a fortune of $" + Money(fortune) + "." +
              " This includes your credits ($" + Money(credits) + ") and your own ship ($" + Money(ship) + ").",
          " Score: $" + Money(fortune) + " / 10 = " + Money(score)};
}

// The bands are tested from the youngest up and include their upper age: 50 still gives 35 per
// cent, 51 gives 20.
std::int32_t RetirementAgeBonus(std::int32_t age) {
  // A computed age below 0 (many anti-ageing doses) counts as the youngest
  // band, one above 500 as the oldest.
  if (age <= 30) return 50;
  if (age <= 50) return 35;
  if (age <= 65) return 20;
  if (age <= 79) return 10;
  if (age <= 100) return 0;
  return -25;
}

RetirementStepView RetirementAgeStep(std::int64_t& score) {
  // The age is read once, so the sentence, the bonus and the printed number agree.
  const std::int32_t age = GetCharacterAge();
  const std::int32_t bonus = RetirementAgeBonus(age);
  // These limits repeat those of RetirementAgeBonus. Change them together, or the sentence will no
  // longer fit the percentage beside it.
  const char* sentence = age <= 30    ? ". You still have the best years of your life to come."
                         : age <= 50  ? ". You have some good years still coming."
                         : age <= 65  ? ". This is a quiet normal age to retire."
                         : age <= 79  ? ". Enough years left in your life to enjoy the pleasures of retirement."
                         : age <= 100 ? ". Not much time left for you to enjoy your retirement."
                                      : ". You will be dying shortly. Adventuring was your life.";
  // The old score is kept because the line shows both sides of the step, such as " Score: 7,000 +
  // 35% = 9,450".
  const std::int64_t old = score;
  score = RaiseByPercent(score, bonus);
  // The sign is written with its spaces and the amount is negated to match, so -25 reads " - 25".
  // A bonus of 0 takes the same branch and reads " - 0".
  const std::string change = bonus > 0 ? " + " + std::to_string(bonus) : " - " + std::to_string(-bonus);
  return {GetPortraitFile(), "Retirement (2/6)", "Step 2: Age",
          "You retire at the age of " + std::to_string(age) + sentence,
          " Score: " + Money(old) + change + "% = " + Money(score)};
}

std::int32_t RetirementPromotionBonus() {
  using namespace TPlayerRecord;
  // One entry for each rank from 0 to 8; a rank outside that range counts as -25, like the lowest
  // ones. Up to rank 5 the entry is a deduction that ribbons and medals can make up for.
  static constexpr std::int32_t kByRank[9] = {-25, -25, -24, -21, -15, -8, 0, 10, 25};
  const std::int32_t rank = P(Rank);
  std::int64_t bonus = rank >= 0 && rank <= 8 ? kByRank[rank] : -25;
  // One per cent for every ribbon. The sum is kept in 64 bits so that a large ribbon count cannot
  // overflow before the clamp below.
  bonus += P(CampaignRibbons);
  if (P(SilverStar) == 1) bonus += 5;
  if (P(GoldStar) == 1) bonus += 8;
  if (P(MedalOfHonor) == 1) bonus += 10;
  // Rank 7 with 3 ribbons and the silver medal gives 10 + 3 + 5 = 18. The top rank with all three
  // medals reaches 48, so 17 ribbons more bring it to the ceiling of 65.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(bonus, -25, 65));
}

RetirementStepView RetirementPromotionStep(std::int64_t& score) {
  using namespace TPlayerRecord;
  // Indexed by faction, then silver, gold and honor. Each entry starts with its own comma, so it
  // can be appended to the ribbon count whichever medals are missing.
  static const char* const kMedals[5][3] = {
      {"", "", ""},
      {", the Silver Star", ", the Gold Star", ", the Medal of Honor"},
      {", the Silver Eagle", ", the Gold Eagle", ", the Eagle Of Honor"},
      {", the Red Cross", ", the Gold Cross", ", the Heroic Cross"},
      {", the Silver Ying-Yang", ", the Gold Ying-Yang", ", the title \"Samurai"}};
  const int faction = PlayerFaction();
  const std::string title = GetRankTitle(faction, P(Rank));
  std::string text;
  // The range test also guards the medal table, which has no row for faction 5. Anyone outside the
  // four powers reads of a reputation, yet the bonus further down still counts ribbons and medals
  // for every faction.
  if (faction >= 1 && faction <= 4) {
    text = "You reached the rank of " + title + " and were awarded: " + std::to_string(P(CampaignRibbons)) +
           " campaign ribbon(s)";
    if (P(SilverStar) == 1) text += kMedals[faction][0];
    if (P(GoldStar) == 1) text += kMedals[faction][1];
    if (P(MedalOfHonor) == 1) text += kMedals[faction][2];
  } else {
    text = "You have acquired the reputation of " + title;
  }
  text += ".";
  const std::int32_t bonus = RetirementPromotionBonus();
  // The same bonus value feeds the calculation and the printed line, so the two cannot drift
  // apart.
  score = RaiseByPercent(score, bonus);
  return {"", "", "Step 3: Promotion", text, SignedScoreLine(bonus, score)};
}

RetirementStepView RetirementFamilyStep(std::int64_t& score) {
  using namespace TPlayerRecord;
  // A spouse system of 0 means unmarried. The spouse's faction is used for the picture alone and
  // is checked against the table's range before each lookup.
  const bool married = P(SpouseSystem) != 0;
  const int spouse = P(SpouseFaction);
  RetirementStepView view{"", "Retirement (4/6)", "Step 4: Family", "", ""};
  // Gender picks the wording and the pictures, but the percentage further down depends on the
  // marriage alone. Children change the text and the picture and never the score.
  if (P(Gender) == 2) {
    if (!married) {
      view.picture = "Fedgovg.jpg";
      view.text =
          "You did not marry a governor and stayed single. While you enjoyed your adventuring, you still "
          "feel a bit lonely.";
    } else {
      static const char* const kGovernors[] = {"pirategov.jpg", "fedgov.jpg",  "orgov.jpg",
                                               "coalgov.jpg",   "syndgov.jpg", "pirategov.jpg"};
      view.picture = spouse >= 0 && spouse <= 5 ? kGovernors[spouse] : "pirategov.jpg";
      view.text = "You married a powerful and rich governor. Congratulations!";
    }
  } else if (!married) {
    view.picture = "FedGirlg.jpg";
    view.text =
        "You did not marry and had no children. While you enjoyed your life as a bachelor on more than "
        "one occasion, you feel lonely.";
  } else if (P(Children) <= 0) {
    // A negative count of children lands here too and is treated as none.
    static const char* const kWives[] = {"FedGirlg.jpg", "FedGirl.jpg",  "OuterrimGirl.jpg",
                                         "Coalgirl.jpg", "SyndGirl.jpg", "SyndGirl.jpg"};
    view.picture = spouse >= 0 && spouse <= 5 ? kWives[spouse] : "FedGirlg.jpg";
    view.text = "You have married a beautiful wife, but were too rarely at home in order to have children with her.";
  } else if (P(Children) == 1) {
    view.picture = "Baby.jpg";
    view.text = "You have married a beautiful wife and had one child with her. Congratulations!";
  } else {
    view.picture = "Baby.jpg";
    view.text = "You have married a beautiful wife and had " + std::to_string(P(Children)) +
                " children with her. Congratulations!";
  }
  // The single life costs the quarter its line names.
  const std::int32_t percent = married ? 10 : -25;
  // The label is a fixed text, so it has to be changed together with the percentage above. From
  // 10,000 the married player goes to 11,000, the single one to 7,500.
  const std::string label = married ? "+ 10%" : "- 25%";
  const std::int64_t old = score;
  score = RaiseByPercent(score, percent);
  view.scoreLine = " Score: " + Money(old) + label + " = " + Money(score);
  return view;
}

RetirementStepView RetirementEmpireStep(std::int64_t& score) {
  using namespace TPlayerRecord;
  const int faction = PlayerFaction();
  RetirementStepView view{"", "Retirement (5/6)", "Step 5: Your own empire", "", ""};
  // The own empire is handled first and leaves at once, so it never reaches the promised planets.
  if (faction == 5) {
    view.picture = "PirateEmpireLogo.jpg";
    view.text =
        "You have founded your own pirate empire and created a fifth power in the galaxy to be reckoned "
        "with.";
    // The empire earns the planet's twelve per cent, and then counts twice.
    score = RaiseByPercent(score, 12) * 2;
    // From 10,000 the twelve per cent give 11,200 and the doubling 22,400. The order matters for
    // the rounding: the per cent is taken of the score before it is doubled.
    view.scoreLine = "Score + 12% x 2 = " + Money(score);
    return view;
  }
  // Must stay ahead of the planet lookup, since the faction is used as an index there. The score
  // is left alone, and the line shows + 0%.
  if (faction < 1 || faction > 4) {
    view.picture = "CivilianLogo.jpg";
    view.text =
        "Being independent and not part of any government you were not promised your own planet. Likewise "
        "you didn´t founded your own pirate empire and have no lands whatsoever.";
    view.scoreLine = RiseScoreLine(0, score);
    return view;
  }
  // Members of a power get a wider heading than the one set at the start, because for them both a
  // planet and an empire were possible.
  view.topic2 = "Step 5: Your own planet or empire";
  const PromisedPlanet planet = kPromisedPlanets[faction];
  const auto sys = static_cast<std::size_t>(planet.system);
  const auto slot = static_cast<std::size_t>(planet.slot);
  const std::string planetName = LocationTexts[sys][slot][1];
  const std::string systemName = SystemTexts[sys][1];
  // The stem takes one of two endings: "r.jpg" when the planet is granted, "rg.jpg" in both cases
  // where it is not.
  const std::string pictureStem = GetLocationPictureName(Locations[sys][slot][TLocationRecord::Picture]);
  // The promise pays off only while the player's faction owns the system at the time of
  // retirement. A promise whose system has another owner falls through and earns nothing.
  if (P(PlanetPromised) == 1 && StarSystems[sys][TStarSystemRecord::Owner] == faction) {
    view.picture = pictureStem + "r.jpg";
    view.text = "For your good services the government had granted you the ownership of the planet " + planetName +
                " in the " + systemName +
                " system. However you were too loyal (or foolish) enough to found your own pirate empire.";
    score = RaiseByPercent(score, 12);
    view.scoreLine = RiseScoreLine(12, score);
    return view;
  }
  view.picture = pictureStem + "rg.jpg";
  // Both remaining cases leave the score as it is; they differ in whether the text speaks of a
  // worthless promise or of none.
  if (P(PlanetPromised) == 1)
    view.text = "Your government has promised you to grant you the planet " + planetName + " in the " + systemName +
                " system. However at the time you retire their promise is worthless, because your faction is not in "
                "control of this planet. Additionally you were too loyal (or foolish) enough to found your own "
                "pirate empire.";
  else
    view.text =
        "You were not famous enough for the government to promise you your own planet. Maybe you´ll "
        "achieve this next time or decide to found your own pirate empire.";
  view.scoreLine = RiseScoreLine(0, score);
  return view;
}

RetirementStepView RetirementCivilWarStep(std::int64_t& score) {
  // Filled in advance for a war that was not won, so the early return has just the score line to
  // add. The branches for a victory replace the picture and the text.
  RetirementStepView view{"Victoryg.jpg", "Retirement (6/6)", "Step 6: Civil War",
                          "During your service the civil war was not ended. You were not able to help your faction "
                          "win the war. Next time try harder!.",
                          ""};
  if (P(TPlayerRecord::CivilWarWon) == 0) {
    view.scoreLine = RiseScoreLine(0, score);
    return view;
  }
  view.picture = "Victory.jpg";
  // Every winner gets this raise, and the emperor's is applied on top of it.
  score = RaiseByPercent(score, 25);
  if (PlayerFaction() != 5) {
    view.text =
        "Congratulations! You won the civil war for your nation! You will always be known as a legendary "
        "hero.";
    view.scoreLine = RiseScoreLine(25, score);
    return view;
  }
  view.text =
      "You achieved the unthinkable and conquered the galaxy all for yourself. There is no place to hide "
      "before your scourge and you are crowned publicly THE FIRST GALACTIC EMPEROR.";
  // The second raise works on the score already raised: 10,000 becomes 12,500 and then 37,500, not
  // the 32,500 that a single 225 per cent would give.
  score = RaiseByPercent(score, 200);
  view.scoreLine = "Score + 25% + 200% = " + Money(score);
  return view;
}

// The empty first entry lets the step serve as the index without subtracting one. The range test
// returns an empty title for 0, for negative numbers and for anything above 10.
std::string RetirementCareerTitle(std::int32_t step) {
  static const char* const kTitles[11] = {"",           "First Galactic Emperor",
                                          "Senator",    "Governor",
                                          "Tycoon",     "Professor at Fleet Academy",
                                          "Lawyer",     "Citizen",
                                          "Shopkeeper", "Technician",
                                          "Beggar"};
  return step >= 1 && step <= 10 ? kTitles[step] : "";
}

RetirementOutcome RetirementOutcomeFor(std::int64_t score) {
  // Counts the existing systems held by faction 5, starting at index 1. The count matters for the
  // first rung alone.
  int owned = 0;
  for (int s = 1; s <= kSystemCount; ++s)
    if (StarSystems[static_cast<std::size_t>(s)][TStarSystemRecord::Exists] > 0 &&
        StarSystems[static_cast<std::size_t>(s)][TStarSystemRecord::Owner] == 5)
      ++owned;
  // Comes before the score ladder, so an emperor with a negative score still gets rung 1. An
  // empire that won the war but holds 16 systems is judged by its score like everyone else.
  if (PlayerFaction() == 5 && P(TPlayerRecord::CivilWarWon) == 1 && owned > 16)
    return {1, RetirementCareerTitle(1),
            "You have become the first galactic emperor in the history of mankind. Congratulations! Your fleets "
            "hold every wormhole, the old powers kneel before your throne, and for a thousand years the galaxy "
            "will tell of its first emperor."};
  // The rungs meet: every score has one, down to the beggar for any loss.
  if (score > 2'000'000)
    return {2, RetirementCareerTitle(2),
            "Your flawless glorious career and excellent connections allow you to gain a leading seat in the newly "
            "founded Galactic Senate."};
  // The tests run from the top down and the first match returns, so their order must stay
  // descending. The limits are exclusive here: exactly 2,000,000 misses the senator's rung and
  // lands on this one.
  if (score > 1'250'000)
    return {3, RetirementCareerTitle(3), "Because of your excellent career you are soon asked to run for governor."};
  if (score > 750'000)
    return {4, RetirementCareerTitle(4),
            "The unbelievable riches you acquired allow you to start your very own galactic wide and powerful "
            "cartel as a tycoon."};
  if (score > 500'000)
    return {5, RetirementCareerTitle(5),
            "Soon after your retirement the Fleet Academy asks you to become a professor, which you gladly accept."};
  if (score > 250'000)
    return {6, RetirementCareerTitle(6),
            "The small fortune you gathered helps you to become a respected and well known lawyer at the capital "
            "and later even a judge at the court of the galaxy."};
  if (score > 150'000)
    return {7, RetirementCareerTitle(7),
            "With the wealth you gathered you become a respected citizen on an estate near the pleasant beaches on "
            "the planet Kimberley."};
  // The one inclusive limit of the ladder: 36,000 makes a shopkeeper and 35,999 a technician.
  if (score >= 36'000)
    return {8, RetirementCareerTitle(8),
            "Your adventuring has come to an end. You start a new career as an unimportant shopkeeper."};
  if (score > 15'000)
    return {9, RetirementCareerTitle(9),
            "With your earned money spend soon, you have no choice than to hire on a freighter as a technician."};
  // Takes everything up to and including 15,000, so the function returns a rung for any score.
  return {10, RetirementCareerTitle(10),
          "After you´ve retired you have soon spend your last cent. Your new career has a poor beggar awaits you."};
}

void RetirementSequence() {
  // Shared by five of the six steps; the promotion step goes to a screen of its own.
  const auto show = [](const RetirementStepView& view) {
    CallScreen(Screens().ShowMessage8WithScore, view.picture, view.topic, view.topic2, view.text, view.scoreLine);
  };
  // Each step works on the result of the one before. A fortune of 1,000,000 gives 100,000, age 40
  // makes it 135,000, rank 8 without decorations 168,750 and a marriage 185,620. With no planet
  // granted and the war not won it stays there, which is rung 7.
  std::int64_t score = 0;
  show(RetirementFortuneStep(score));
  show(RetirementAgeStep(score));
  // The view is kept in a variable because this screen takes three of its texts. The step still
  // has to run between age and family, as it changes the running score.
  const RetirementStepView promotion = RetirementPromotionStep(score);
  CallScreen(Screens().ShowRetirementScoreScreen, promotion.topic2, promotion.text, promotion.scoreLine);
  show(RetirementFamilyStep(score));
  show(RetirementEmpireStep(score));
  show(RetirementCivilWarStep(score));

  // Judged by the full 64-bit score; the limits of the high-score table are applied afterwards,
  // for the entry alone.
  const RetirementOutcome outcome = RetirementOutcomeFor(score);
  CallScreen(Screens().ShowRetirementOutcome, outcome.step, outcome.title, outcome.text);

  // The entry is made before the table is shown, since the screen is passed the place that the
  // insertion returns.
  const std::int32_t place = InsertHighscore(ClampRetirementScore(score));
  CallScreen(Screens().ShowHighscoreScreen, place);

  CallScreen(Screens().CloseBarScreen);
  CallScreen(Screens().ClosePlanetScreen);
  // Set after the bar and planet screens are asked to close and before the navigation screen is,
  // so the game already counts as ended when that last call is made.
  GameEnded = true;
  CallScreen(Screens().CloseNavigationScreen);
}
