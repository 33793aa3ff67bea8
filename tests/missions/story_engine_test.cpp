// The planet story engine: admission by the hold, the price of the first
// answer, the answer taken, every outcome kind, chained steps and the day that
// passes, with the story screen's answers scripted.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "career/net_worth.h"
#include "combat/combat_services.h"
#include "missions/mission_services.h"
#include "missions/missions_rule_calls.h"
#include "missions/story_steps.h"
#include "navigation/due_stories.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/scenario_file.h"
#include "state/screen_calls.h"
#include "tests/missions/mission_test_support.h"

namespace {

using namespace mission_test;

// Plays story steps against the real game tables while the screens, the fights and the passing day
// are replaced by callbacks that write into one shared Record. The fixture makes step 1 of story 1
// at location 1 of system 1 due; a test fills in steps with MakeStep and SetOutcome, and Play
// queues the answers and calls the engine. Each picture dialog takes the next queued answer into
// StoryChoice, and the engine goes on from there. Afterwards the test compares the Record and the
// tables with what the step should have done. The last tests do the same with stories read from a
// scenario file.
struct Shown {
  std::string form, topic, text, picture;
};

// Holds both what a test observes (dialogs, calls, fights, days, moneyRefreshes) and what it feeds
// in (answers, netWorth and the flags for a fight or a death). By default the enemy dies, the
// player survives the fight, and a killed player gets a new life.
struct Record {
  // Story screens and notices share this list in the order shown, so a size of 1 after one step
  // means that the outcome told the player nothing.
  std::vector<Shown> dialogs;
  std::vector<std::string> calls;
  std::deque<int> answers;  // the story screen's answers, in order; none left: closed unanswered
  std::vector<ShipFightRequest> fights;
  int days = 0;
  int moneyRefreshes = 0;  // the money and shields panel redrawn since the last promotion check
  // Returned by GetNetWorth; prices, rewards and losses that are shares of the net worth are
  // worked out from it.
  std::int32_t netWorth = 0;
  bool enemySurvives = false, playerLost = false, lifeLeft = true;
};

// The callbacks capture nothing and reach the record through this function. Assigning Record{} to
// it empties the record in place, so they need not be installed again.
Record& Rec() {
  static Record record;
  return record;
}

// Fills both call tables. Each is emptied first, so no callback of an earlier test stays behind.
// The real mission rules go in before the recording ones, because the later assignment to an entry
// is the one that counts.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    void
    InstallRecorder() {
  ScreenCalls& s = Screens();
  s = ScreenCalls{};
  s.ShowPictureDialog = [](const std::string& picture, const std::string& heading, const std::string& text,
                           const std::string& c1, const std::string& c2) {
    // Heading and answers are joined into the topic, so one comparison covers all three, as in
    // "The Test Story|Help him|Leave".
    Rec().dialogs.push_back({"StoryScreen", heading + "|" + c1 + "|" + c2, text, picture});
    // With no answer queued StoryChoice is left untouched, which is how a dialog closed without a
    // choice looks to the engine.
    if (Rec().answers.empty()) return;
    StoryChoice = Rec().answers.front();
    Rec().answers.pop_front();
  };
  s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
    Rec().dialogs.push_back({"PictureMessage", topic, text, picture});
  };
  s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    Rec().dialogs.push_back({"NoticeDialog", topic, text, ""});
  };
  // This notice and the reward notice have a picture but no topic, so Forms() lists them with a
  // trailing space, as in "RewardNotice ".
  s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    Rec().dialogs.push_back({"ExperienceNotice", "", text, picture});
  };
  s.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    Rec().dialogs.push_back({"RewardNotice", "", text, picture});
  };
  s.ShowSkillTreeScreen = [](bool viewOnly) { Rec().calls.push_back(viewOnly ? "skills view" : "skills choose"); };
  s.ClosePlanetScreen = [] { Rec().calls.push_back("close planet"); };
  s.ClosePirateHideoutScreen = [] { Rec().calls.push_back("close hideout"); };
  s.CloseSystemManagementScreen = [] { Rec().calls.push_back("close system"); };
  s.CloseNavigationScreen = [] { Rec().calls.push_back("close navigation"); };
  s.UpdateMoneyAndShields = [] { ++Rec().moneyRefreshes; };
  // A redraw value of 1 is recorded as the map, any other as a plain redraw; the second argument
  // is not recorded.
  s.UpdateTravelScreen = [](std::int32_t redraw, std::int32_t) {
    Rec().calls.push_back(redraw == 1 ? "redraw map" : "redraw");
  };

  RuleCalls& r = Rules();
  r = RuleCalls{};
  // Has to stand after the table is emptied and before the entries below: earlier it would be
  // wiped, later it could replace the recorders.
  InstallMissionsRuleCalls();
  // Only counts. No day tick runs, so whatever a step leaves for the next day does not show in
  // these tests.
  r.AdvanceDay = [] { ++Rec().days; };
  r.GetNetWorth = [] { return Rec().netWorth; };
  // The real rounding is used, and tests that expect a rounded amount call the same function for
  // it.
  r.RoundToNiceAmount = &RoundToNiceAmount;
  r.CheckMissionProgress = [] { Rec().calls.push_back("mission check"); };
  // Setting the count back to zero makes it prove an order: a refresh counted at the end happened
  // after the promotion check.
  r.CheckLevelUp = [] { Rec().moneyRefreshes = 0; };
  r.AddAbilityToBar = [](std::int32_t ability) {
    Rec().calls.push_back("bar " + std::to_string(ability));
    return std::int32_t{5};
  };
  r.HandlePlayerKilled = [] {
    Rec().calls.push_back("killed");
    // The engine tells the two endings apart by this field: alive again means a new chance, still
    // dead means the end of the game.
    if (Rec().lifeLeft) PlayerShip[TShipRecord::Alive] = 1;
  };
  r.RunShipFight = [](const ShipFightRequest& request) {
    Rec().fights.push_back(request);
    // The result of a fight is handed back through the ship records. An enemy still alive
    // afterwards stands for a fight the player lost or fled.
    EnemyShip[TShipRecord::Alive] = Rec().enemySurvives ? 1 : 0;
    if (Rec().playerLost) PlayerShip[TShipRecord::Alive] = 0;
  };
}
KV_STRING_COPY_WARNINGS_ON

constexpr int kS = 1, kL = 1, kStory = 1;

// Returns the row in the game's own table, so writing to it changes the step the engine will read.
TDataRow& Step(int n) { return StoryNumbers[kS][kL][kStory][n]; }
// Index 1 is the step's text, 2 and 3 are the answers and 8 is the picture name without extension.
// In row 0, index 1 is the title of the story.
void Text(int n, int index, std::string text) { StoryTexts.SetText(kS, kL, kStory, n, index, std::move(text)); }
const TDataRow& State() { return StoryState[kS][kL]; }

// A step at the home place with the trigger, its text and answers.
TDataRow& MakeStep(int n, int trigger, const std::string& answer1 = "Yes", const std::string& answer2 = "No") {
  // Sets the trigger, its place and the texts and leaves the other fields alone. A test that makes
  // the same step twice without a fresh SetUp therefore keeps the earlier conditions, prices and
  // outcomes.
  TDataRow& row = Step(n);
  row[TStoryStep::Trigger] = trigger;
  row[TStoryStep::TriggerSystem] = kS;
  row[TStoryStep::TriggerLocation] = kL;
  Text(n, 1, "Text of step " + std::to_string(n));
  Text(n, 2, answer1);
  Text(n, 3, answer2);
  Text(n, 8, "story_courier");
  return row;
}

// An outcome takes three neighbouring fields, and slot is the first of them. For example, slot
// Outcome1A with soCash, 2'500 and 0 pays a fixed 2,500, while a positive parameter makes the
// payment a share of the net worth.
void SetOutcome(TDataRow& row, int slot, int kind, int amount = 0, int parameter = 0) {
  row[slot] = kind;
  row[slot + 1] = amount;
  row[slot + 2] = parameter;
}

// The starting point that the expected numbers build on: a player of level 2 with 10,000 credits
// and an empty hold of 50 units, in system 1, with step 1 of the home story due.
class StoryEngine : public ::testing::Test {
 protected:
  // Some tests call this again for each case of a table, so it has to build the whole state from
  // nothing and not rely on TearDown having run.
  void SetUp() override {
    ClearGameState();
    // A step does nothing while this is set, so a value left by a test that ended the game would
    // silence the next one.
    GameEnded = false;
    Rec() = Record{};
    InstallRecorder();
    SetGoods();
    MakeSystem(kS, 1);
    MakeSystem(2, 2);
    SetPlayer(1, 3, kS);
    Player[TPlayerRecord::Credits] = 10'000;
    Player[TPlayerRecord::ExperienceLevel] = 2;
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::CargoCapacity] = 50;
    StoryTexts.SetText(kS, kL, kStory, 0, 1, "The Test Story");
    // A triggered step is found through these two fields: the story that runs at the location and
    // the step it has reached.
    StoryState[kS][kL][TStoryStateRecord::StoryLine] = kStory;
    StoryState[kS][kL][TStoryStateRecord::NextStep] = 1;
    ViewedSystem = kS;
    SelectedLocation = kL;
  }
  void TearDown() override {
    Screens() = ScreenCalls{};
    Rules() = RuleCalls{};
    ClearGameState();
    GameEnded = false;
  }

  // Plays the given step whether or not it is the one due, because PlayStoryStep is called
  // directly and not through the search for due stories. Answers left from an earlier call are
  // replaced.
  static void Play(int step, std::initializer_list<int> answers) {
    Rec().answers.assign(answers);
    PlayStoryStep(kS, kL, kStory, step);
  }
  static std::vector<std::string> Forms() {
    std::vector<std::string> forms;
    for (const Shown& d : Rec().dialogs) forms.push_back(d.form + " " + d.topic);
    return forms;
  }
  // Needs at least one recorded dialog, since back() on an empty vector is undefined.
  static const Shown& Last() { return Rec().dialogs.back(); }
};

// ---- Playing a step

TEST_F(StoryEngine, AnAnswerMovesTheStoryOnAndOneDayPasses) {
  TDataRow& row = MakeStep(1, stExplore, "Help him", "Leave");
  row[TStoryStep::NextStep1] = 2;
  row[TStoryStep::NextStep2] = 3;
  MakeStep(2, stLanding);
  // The second answer picks NextStep2, so the story moves to step 3 and the 2 stored for the first
  // answer plays no part.
  Play(1, {2});
  ASSERT_EQ(Rec().dialogs.size(), 1u);
  EXPECT_EQ(Rec().dialogs[0].topic, "The Test Story|Help him|Leave");
  EXPECT_EQ(Rec().dialogs[0].text, "Text of step 1");
  EXPECT_EQ(Rec().dialogs[0].picture, "story_courier.jpg");
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], 1);
  EXPECT_EQ(State()[TStoryStateRecord::LastChoice], 2);
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 3);
  EXPECT_EQ(Rec().days, 1);
  // The map is redrawn as the last act of a played step.
  EXPECT_EQ(Rec().calls.back(), "redraw map");
}

// NextStep1 stays 0, which names no step, so the story remains at step 1 while the choice is still
// recorded.
TEST_F(StoryEngine, AnAnswerWithoutANextStepLeavesTheStepDue) {
  MakeStep(1, stExplore);
  Play(1, {1});
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);
  EXPECT_EQ(State()[TStoryStateRecord::LastChoice], 1);
  Play(1, {1});
  EXPECT_EQ(Rec().dialogs.size(), 2u);  // shown again
}

TEST_F(StoryEngine, EmptyAnswersReadNotAvailableAndAStepWithNoneOffersContinue) {
  // A single space counts as empty, like "". With both answers empty the first becomes "Continue",
  // so the screen can be left.
  MakeStep(1, stExplore, " ", "");
  Play(1, {1});
  EXPECT_EQ(Rec().dialogs[0].topic, "The Test Story|Continue|N/A");
  MakeStep(2, stExplore, "Go", " ");
  Play(2, {1});
  EXPECT_EQ(Rec().dialogs[1].topic, "The Test Story|Go|N/A");
}

// Without a choice the step counts as not played: no last step, no move to step 2 and no day.
TEST_F(StoryEngine, AScreenClosedWithoutAnAnswerChangesNothing) {
  MakeStep(1, stExplore)[TStoryStep::NextStep1] = 2;
  Play(1, {});
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], 0);
  EXPECT_EQ(Rec().days, 0);
}

TEST_F(StoryEngine, NothingRunsOnceTheGameHasEnded) {
  MakeStep(1, stExplore);
  GameEnded = true;
  Play(1, {1});
  EXPECT_TRUE(Rec().dialogs.empty());
  EXPECT_EQ(Rec().days, 0);
}

TEST_F(StoryEngine, IndicesOutsideTheTablesPlayNothing) {
  MakeStep(1, stExplore);
  // In each row one index lies outside its table while the others name the step made above, so
  // every index has to be checked by itself, on both sides of its range.
  for (const auto& [s, l, k, n] : std::vector<std::array<int, 4>>{{0, 1, 1, 1},
                                                                  {25, 1, 1, 1},
                                                                  {1, 0, 1, 1},
                                                                  {1, 11, 1, 1},
                                                                  {1, 1, 0, 1},
                                                                  {1, 1, 11, 1},
                                                                  {1, 1, 1, 0},
                                                                  {1, 1, 1, 12},
                                                                  {-5, 1, 1, 1},
                                                                  {1, 1, 1, 1'000'000}}) {
    PlayStoryStep(s, l, k, n);
  }
  EXPECT_TRUE(Rec().dialogs.empty());
}

// The last system, location, story and step of the tables play as the first.
TEST_F(StoryEngine, IndicesAtTheEndsOfTheTablesPlay) {
  for (const auto& [s, l, k, n] : std::vector<std::array<int, 4>>{{kSystemCount, 1, 1, 1},
                                                                  {1, kSlotCount, 1, 1},
                                                                  {1, 1, kStoryCount, 1},
                                                                  {1, 1, 1, kStoryStepCount},
                                                                  {kSystemCount, kSlotCount, kStoryCount, 2}}) {
    SCOPED_TRACE(testing::Message() << s << " " << l << " " << k << " " << n);
    // A fresh record for each case keeps the dialog and the day counted below those of this case
    // alone.
    Rec() = Record{};
    StoryNumbers[s][l][k][n][TStoryStep::Trigger] = stExplore;
    StoryTexts.SetText(s, l, k, 0, 1, "The Far Story");
    StoryTexts.SetText(s, l, k, n, 1, "Far away");
    StoryTexts.SetText(s, l, k, n, 2, "Go");
    StoryTexts.SetText(s, l, k, n, 3, "Stay");
    Rec().answers.assign({1});
    // Called directly, since Play is tied to the home place.
    PlayStoryStep(s, l, k, n);
    ASSERT_EQ(Rec().dialogs.size(), 1u);
    EXPECT_EQ(Rec().dialogs[0].topic, "The Far Story|Go|Stay");
    EXPECT_EQ(Rec().dialogs[0].text, "Far away");
    EXPECT_EQ(StoryState[s][l][TStoryStateRecord::LastStep], n);
    EXPECT_EQ(Rec().days, 1);
  }
}

// A row outside the story's steps reads as empty, the title row 0 too, however
// the tables are filled there.
TEST_F(StoryEngine, RowsOutsideTheStepsReadEmpty) {
  // The rows are filled on purpose: an empty result then shows that the lookup refuses the row,
  // not that nothing was stored there.
  Step(0)[TStoryStep::Condition] = scHasGoods;
  Step(kStoryStepCount)[TStoryStep::Condition] = scLacksGoods;
  StoryNumbers[kS][kL][0][1][TStoryStep::Condition] = scHoldFull;
  EXPECT_EQ(StoryStepRow({kS, kL, kStory}, 0)[TStoryStep::Condition], 0);
  EXPECT_EQ(StoryStepRow({kS, kL, 0}, 1)[TStoryStep::Condition], 0);
  // The last step is still inside the range and returns its real row.
  EXPECT_EQ(StoryStepRow({kS, kL, kStory}, kStoryStepCount)[TStoryStep::Condition], scLacksGoods);
}

TEST_F(StoryEngine, APictureNameThatIsAPathShowsNoPicture) {
  MakeStep(1, stExplore);
  // Names with a slash, a backslash or ".." lose their picture, but the dialog itself still opens.
  for (const char* name : {"../../etc/passwd", "sub/picture", "..", "a\\b"}) {
    Text(1, 8, name);
    Play(1, {1});
    EXPECT_EQ(Last().picture, "") << name;
  }
}

TEST_F(StoryEngine, PictureNamesOfUpToTwoHundredCharactersShowAPicture) {
  MakeStep(1, stExplore);
  // The limit is 200 characters before ".jpg" is added. An empty name gives no picture at all, not
  // a bare ".jpg".
  const struct {
    std::string name, picture;
  } cases[] = {
      {std::string(200, 'p'), std::string(200, 'p') + ".jpg"},
      {std::string(201, 'p'), ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    Text(1, 8, c.name);
    Play(1, {1});
    EXPECT_EQ(Last().picture, c.picture) << c.name.size();
  }
}

TEST_F(StoryEngine, NextStepsOutsideTheStoryLeaveItWhereItIs) {
  TDataRow& row = MakeStep(1, stExplore);
  // Both numbers lie past the last step, one just beyond it and one far off, and each answer is
  // tried with its own.
  row[TStoryStep::NextStep1] = 12;
  row[TStoryStep::NextStep2] = 99'999;
  Play(1, {1});
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);
  Play(1, {2});
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);
}

// The answer's next step is taken from the first step to the last; either
// side of them the story stays at the step it had.
TEST_F(StoryEngine, NextStepsFromTheFirstToTheLastAreTaken) {
  for (const int next : {-1, 0, 1, 2, kStoryStepCount, kStoryStepCount + 1}) {
    SCOPED_TRACE(next);
    MakeStep(3, stExplore)[TStoryStep::NextStep1] = next;
    // The step due is set back in each round, because a valid next step of the round before has
    // moved it.
    StoryState[kS][kL][TStoryStateRecord::NextStep] = 3;
    Play(3, {1});
    // From the first to the last step the number is taken, so 2 gives 2; -1, 0 and the number
    // after the last step leave the story at 3.
    EXPECT_EQ(State()[TStoryStateRecord::NextStep], next >= 1 && next <= kStoryStepCount ? next : 3);
    // The step counts as played even when the number it names is refused.
    EXPECT_EQ(State()[TStoryStateRecord::LastStep], 3);
  }
}

// ---- Admission by the hold

TEST_F(StoryEngine, ConditionsOfTheHoldAdmitTheStepOrItsAlternative) {
  struct Case {
    const char* name;
    int condition, amount, good, aboard;
    int alternativeCondition;  // of step 2
    int shown;                 // step shown, 0 none
  };
  const Case cases[] = {
      {"has goods, aboard", scHasGoods, 5, 13, 5, scLacksGoods, 1},
      {"has goods, missing: the alternative", scHasGoods, 5, 13, 4, scLacksGoods, 2},
      {"has goods, missing, no alternative", scHasGoods, 5, 13, 4, scNone, 0},
      {"lacks goods, missing", scLacksGoods, 5, 13, 4, scNone, 1},
      {"lacks goods, aboard", scLacksGoods, 5, 13, 5, scNone, 0},
      {"good outside the hold counts none", scHasGoods, 1, 500, 0, scNone, 0},
      {"lacks goods, exactly the amount aboard: neither step", scLacksGoods, 5, 13, 5, scLacksGoods, 0},
      {"no condition, the alternative's goods missing: the alternative", scNone, 5, 13, 4, scLacksGoods, 2},
      {"no condition, the alternative's amount aboard: the step", scNone, 5, 13, 5, scLacksGoods, 1},
      {"the hold's last field counts as it holds", scHasGoods, 5, kLastStoredField, 5, scNone, 1},
      {"the hold's first field counts as it holds", scHasGoods, 5, 1, 5, scNone, 1},
      {"the hold's field 0 holds no goods", scHasGoods, 1, 0, 5, scNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearGameState();
    Rec().dialogs.clear();
    // Also replaces the record, so each case starts without dialogs or days.
    SetUp();
    TDataRow& first = MakeStep(1, stLanding);
    first[TStoryStep::Condition] = c.condition;
    first[TStoryStep::ConditionAmount] = c.amount;
    first[TStoryStep::ConditionGood] = c.good;
    // Step 2 gets a condition but no good or amount of its own, so it is judged by those of step
    // 1. That is why 4 or 5 units of good 13 decide between the steps even when step 1 has no
    // condition.
    MakeStep(2, stLanding)[TStoryStep::Condition] = c.alternativeCondition;
    // Good 500 has no field in the hold; writing it would run past the row.
    if (c.good <= kLastStoredField) CargoHold[c.good] = c.aboard;
    Play(1, {1});
    if (c.shown == 0) {
      EXPECT_TRUE(Rec().dialogs.empty());
      // A step that is not admitted costs no day either.
      EXPECT_EQ(Rec().days, 0);
    } else {
      ASSERT_EQ(Rec().dialogs.size(), 1u);
      EXPECT_EQ(Rec().dialogs[0].text, "Text of step " + std::to_string(c.shown));
      EXPECT_EQ(State()[TStoryStateRecord::LastStep], c.shown);
    }
  }
}

TEST_F(StoryEngine, AFullHoldMeansThreeUnitsOfSpaceOrLess) {
  MakeStep(1, stLanding)[TStoryStep::Condition] = scHoldFull;
  CargoHold[1] = 46;  // 4 free
  // If these ten were counted, 56 units would fill the hold of 50 and the step would be shown.
  CargoHold[0] = 10;  // the hold's field 0 holds no goods
  Play(1, {1});
  EXPECT_TRUE(Rec().dialogs.empty());
  CargoHold[0] = 0;
  CargoHold[1] = 47;  // 3 free
  Play(1, {1});
  EXPECT_EQ(Rec().dialogs.size(), 1u);
}

// ---- The price of the first answer

TEST_F(StoryEngine, PricesOfTheFirstAnswer) {
  // The basis chooses the share of the net worth: 1 a half, 2 a quarter, 3 a tenth, 4 a hundredth.
  // Any other value takes the fixed price, and no price falls below 1.
  struct Case {
    int basis, fixed;
    std::int32_t worth;
    std::int32_t price;
  };
  // The pairs at the end catch a wrong divisor. A quarter of 20,000 is 5,000 and stays as it is,
  // while a quarter of 20,004 is 5,001 and is rounded up to 10,000.
  const Case cases[] = {
      {0, 0, 0, 1},                               // never free
      {0, 1500, 0, 1500},                         // fixed
      {3, 0, 5'000, RoundToNiceAmount(500)},      // a tenth of the net worth, rounded
      {1, 0, 10'000, RoundToNiceAmount(5'000)},   // a half
      {4, 0, 123'456, RoundToNiceAmount(1'234)},  // a hundredth
      {2, 0, -8'000, 1},                          // debts cost 1
      {5, 1500, 123'456, 1500},                   // a basis past the shares: the fixed price
      {-1, 1500, 123'456, 1500},
      // A share at the top of the 5,000 band, and one past it: each divisor exactly.
      {1, 0, 10'002, 10'000},
      {2, 0, 20'000, 5'000},
      {2, 0, 20'004, 10'000},
      {3, 0, 50'000, 5'000},
      {3, 0, 50'010, 10'000},
      {4, 0, 500'000, 5'000},
      {4, 0, 500'100, 10'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.basis) + " " + std::to_string(c.fixed) + " " + std::to_string(c.worth));
    // The cases share one SetUp, so the dialogs, the net worth and the credits are set anew by
    // hand.
    Rec().dialogs.clear();
    Rec().netWorth = c.worth;
    TDataRow& row = MakeStep(1, stExplore, "Pay", "Leave");
    row[TStoryStep::Paid] = 1;
    row[TStoryStep::PriceBasis] = c.basis;
    row[TStoryStep::Price] = c.fixed;
    Player[TPlayerRecord::Credits] = 10'000;
    Play(1, {1});
    EXPECT_EQ(Rec().dialogs[0].topic, "The Test Story|Pay ($ " + FormatThousands(c.price) + ")|Leave");
    // The price taken must be the one shown in the answer. None in the table is above 10,000, so
    // the player can afford each.
    EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 - c.price);
  }
}

TEST_F(StoryEngine, ARefusedPaymentChangesNothingAndIsNotOfferedAgainAtOnce) {
  // A chained step that costs more than the player has: it follows step 1.
  MakeStep(1, stExplore)[TStoryStep::NextStep1] = 2;
  TDataRow& paid = MakeStep(2, stChained, "Pay", "N/A");
  // Step 1 leads here in the same call. The price of 50,000 is beyond the 10,000 credits, so the
  // outcome and the next step set below must not take effect.
  paid[TStoryStep::Paid] = 1;
  paid[TStoryStep::Price] = 50'000;
  paid[TStoryStep::NextStep1] = 3;
  SetOutcome(paid, TStoryStep::Outcome1A, soCash, 100);
  // Two answers are used, one by each step; the two left over would be taken if the refused step
  // were asked again.
  Play(1, {1, 1, 1, 1});
  EXPECT_EQ(Forms(), (std::vector<std::string>{"StoryScreen The Test Story|Yes|No",
                                               "StoryScreen The Test Story|Pay ($ 50,000)|N/A",
                                               "NoticeDialog Not enough credits"}));
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000);
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], 1);
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 2);
  // The day belongs to step 1, which was played; the refused step adds none.
  EXPECT_EQ(Rec().days, 1);
}

TEST_F(StoryEngine, TheSecondAnswerOfAPaidStepCostsNothing) {
  TDataRow& row = MakeStep(1, stExplore);
  row[TStoryStep::Paid] = 1;
  row[TStoryStep::Price] = 500;
  // The price hangs on the first answer, so choosing the second leaves all 10,000 credits.
  Play(1, {2});
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000);
  EXPECT_EQ(State()[TStoryStateRecord::LastChoice], 2);
}

TEST_F(StoryEngine, ThePriceIsPaidWithCreditsOfExactlyThePrice) {
  struct Case {
    std::int32_t credits;
    bool paid;
  } cases[] = {{1'499, false}, {1'500, true}, {1'501, true}};
  // One credit short is refused, the exact sum is accepted and leaves 0, and one more leaves 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credits);
    TearDown();
    SetUp();
    TDataRow& row = MakeStep(1, stExplore, "Pay", "Leave");
    row[TStoryStep::Paid] = 1;
    row[TStoryStep::Price] = 1'500;
    row[TStoryStep::NextStep1] = 2;
    Player[TPlayerRecord::Credits] = c.credits;
    Play(1, {1});
    EXPECT_EQ(Player[TPlayerRecord::Credits], c.paid ? c.credits - 1'500 : c.credits);
    // A refusal leaves the step unplayed: no last step is recorded and the story still waits at
    // step 1.
    EXPECT_EQ(State()[TStoryStateRecord::LastStep], c.paid ? 1 : 0);
    EXPECT_EQ(State()[TStoryStateRecord::NextStep], c.paid ? 2 : 1);
    EXPECT_EQ(Last().topic, c.paid ? "The Test Story|Pay ($ 1,500)|Leave" : "Not enough credits");
  }
}

// The shares of the net worth that a cash reward or loss of parameter 1..4 is;
// a parameter above takes the amount as the per cent. Each share at the top
// of a band of nice amounts, and one past it.
TEST_F(StoryEngine, CashSharesOfTheNetWorthByParameter) {
  // Parameters 1 to 4 stand for a half, a tenth, a twentieth and a hundredth, not the same shares
  // as for prices. With parameter 5 the amount 777 is a per cent: 777 % of 1,000,000 is 7,770,000.
  // Just past a band, half of 1,000,002 is 500,001 and becomes 750,000.
  struct Case {
    int kind, parameter;
    std::int32_t change;
    std::int32_t worth = 1'000'000;
  } cases[] = {
      {soCash, 1, RoundToNiceAmount(500'000)},
      {soCash, 2, RoundToNiceAmount(100'000)},
      {soCash, 3, RoundToNiceAmount(50'000)},
      {soCash, 4, RoundToNiceAmount(10'000)},
      {soCashLoss, 4, -RoundToNiceAmount(10'000)},
      {soCashLoss, 3, -RoundToNiceAmount(50'000)},
      {soCash, 5, RoundToNiceAmount(7'770'000)},
      {soCash, 1, 750'000, 1'000'002},
      {soCash, 2, 250'000, 1'000'010},
      {soCash, 3, 100'000, 1'000'020},
      {soCash, 4, 25'000, 1'000'100},
      {soCashLoss, 4, -25'000, 1'000'100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.parameter << " of " << c.worth);
    TearDown();
    SetUp();
    Rec().netWorth = c.worth;
    // A loss cannot take more than the player has, so the credits have to exceed the largest loss
    // in the table.
    Player[TPlayerRecord::Credits] = 200'000;
    // The amount 777 is the same in all cases, which shows that parameters 1 to 4 ignore it.
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, c.kind, 777, c.parameter);
    Play(1, {1});
    EXPECT_EQ(Player[TPlayerRecord::Credits], 200'000 + c.change);
  }
}

// A share of debts: a reward pays and tells nothing, a loss takes $1.
TEST_F(StoryEngine, AShareOfDebtsPaysNothingAndCostsOne) {
  for (const int parameter : {1, 4, 5}) {
    for (const int kind : {soCash, soCashLoss}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", parameter " << parameter);
      TearDown();
      SetUp();
      Rec().netWorth = -400'000;
      // The amount 20 matters for parameter 5 alone, where it is the per cent.
      SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, kind, 20, parameter);
      Play(1, {1});
      if (kind == soCash) {
        EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000);
        EXPECT_EQ(Rec().dialogs.size(), 1u) << "the story screen alone, no notice";
      } else {
        EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 - 1);
        EXPECT_EQ(Last().text, "Oh No! You lose $1.");
      }
    }
  }
}

// Experience: the amount, at least one point, for parameter 0 or below; else a
// share of the points of the player's level (all, a half, a quarter, a tenth
// for 1 to 4, the amount as the per cent above 4). No points, no notice.
TEST_F(StoryEngine, ExperienceByAmountOrAShareOfTheLevel) {
  const std::int64_t level = GetExperienceForLevel(2);
  // The least amount of one point holds for parameter 0 and below. With parameter 6 an amount of 0
  // is 0 per cent of the level, which stays 0 and gives no notice.
  struct Case {
    int amount, parameter;
    std::int64_t points;
  };
  const Case cases[] = {
      {0, 0, 1},
      {1, 0, 1},
      {2, 0, 2},
      {777, -1, 777},
      {777, 1, level},
      {777, 2, level / 2},
      {777, 4, level / 10},
      {20, 5, level * 20 / 100},
      {0, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "amount " << c.amount << ", parameter " << c.parameter);
    TearDown();
    SetUp();
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soExperience, c.amount, c.parameter);
    Play(1, {1});
    // A new player has no points, so the total equals what the step gave.
    EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], c.points);
    if (c.points == 0) {
      EXPECT_EQ(Rec().dialogs.size(), 1u) << "the story screen alone, no notice";
    } else {
      EXPECT_EQ(Last().text, "You receive " + FormatThousands(static_cast<std::int32_t>(c.points)) +
                                 " experience points. The more you have the more likely you will be promoted.");
    }
  }
}

// Story sales trade at planets and pirate hideouts, nowhere else.
TEST_F(StoryEngine, StorySalesTradeAtPlanetsAndPirateHideouts) {
  struct Case {
    std::int32_t kind;
    bool sells;
  } cases[] = {{lkAgricultural, true},  {lkCapital, true}, {lkPirateHideout, true},
               {lkUnclassified, false}, {lkSun, false},    {lkWormhole, false}};
  for (const Case& c : cases) {
    for (const int outcome : {soSellGood, soSellAllCargo}) {
      SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(outcome));
      TearDown();
      SetUp();
      // The kind of the location decides about the sale, and each kind is tried with the sale of
      // one good and of the whole hold.
      Locations[kS][kL][TLocationRecord::Kind] = c.kind;
      CargoHold[13] = 4;
      GoodPrices[kS][kL][13] = 500;
      // Ten units are asked for and four are aboard, so four are sold: 4 x 500 brings the credits
      // from 10,000 to 12,000.
      SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, outcome, 10, 13);
      Play(1, {1});
      EXPECT_EQ(CargoHold[13], c.sells ? 0 : 4);
      EXPECT_EQ(Player[TPlayerRecord::Credits], c.sells ? 12'000 : 10'000);
      // Sold units go into the stock of the location.
      EXPECT_EQ(GoodStock[kS][kL][13], c.sells ? 4 : 0);
    }
  }
}

// ---- Chained steps

TEST_F(StoryEngine, AChainPlaysInOneCallAndTheDayPassesOnceAfterIt) {
  // Step 1 leads to 2, step 2 to 3, and the second answer of step 3 to 4. Steps 2 and 3 are
  // chained and play at once; step 4 waits for a landing and ends the run after three dialogs.
  MakeStep(1, stExplore)[TStoryStep::NextStep1] = 2;
  MakeStep(2, stChained)[TStoryStep::NextStep1] = 3;
  MakeStep(3, stChained)[TStoryStep::NextStep2] = 4;
  MakeStep(4, stLanding);
  Play(1, {1, 1, 2});
  EXPECT_EQ(Rec().dialogs.size(), 3u);
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 4);
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], 3);
  // The day passes once at the end of the chain, not after each step.
  EXPECT_EQ(Rec().days, 1);
}

TEST_F(StoryEngine, AChainThroughEveryStepPlaysThemAll) {
  MakeStep(1, stExplore)[TStoryStep::NextStep1] = 2;
  // The last step names a number past the end of the story, which is not taken, so the chain ends
  // there.
  for (int n = 2; n <= kStoryStepCount; ++n) MakeStep(n, stChained)[TStoryStep::NextStep1] = n + 1;
  // There are more answers than steps, so the chain cannot stop for lack of them.
  Play(1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(Rec().dialogs.size(), static_cast<std::size_t>(kStoryStepCount));
  EXPECT_EQ(Last().text, "Text of step " + std::to_string(kStoryStepCount));
  EXPECT_EQ(Rec().days, 1);
}

// The alternative of the last but one step is the last step.
TEST_F(StoryEngine, TheLastStepIsTheAlternativeOfTheOneBefore) {
  TDataRow& row = MakeStep(kStoryStepCount - 1, stLanding);
  // The condition fails because the hold is empty, so the engine looks one step further, to the
  // very last.
  row[TStoryStep::Condition] = scHasGoods;
  row[TStoryStep::ConditionGood] = 13;
  row[TStoryStep::ConditionAmount] = 5;
  MakeStep(kStoryStepCount, stLanding)[TStoryStep::Condition] = scLacksGoods;
  Play(kStoryStepCount - 1, {1});
  ASSERT_EQ(Rec().dialogs.size(), 1u);
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], kStoryStepCount);
}

// A story's title row (step 0) is no step: numbers a scenario file puts there
// never chain into it, and the day still passes after the step played.
TEST_F(StoryEngine, TheTitleRowIsNoStepToChainInto) {
  // Together with a due step of 0 below, this would chain into the title row if that row were read
  // like a step.
  Step(0)[TStoryStep::Trigger] = stChained;
  MakeStep(1, stExplore);  // names no next step, and the story has none yet
  StoryState[kS][kL][TStoryStateRecord::NextStep] = 0;
  // The second answer is there to be used by a step wrongly chained into.
  Play(1, {1, 1});
  EXPECT_EQ(Rec().dialogs.size(), 1u);
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 0);
  EXPECT_EQ(Rec().days, 1);
}

TEST_F(StoryEngine, AChainThatComesBackToAPlayedStepStops) {
  MakeStep(1, stExplore)[TStoryStep::NextStep1] = 2;
  MakeStep(2, stChained)[TStoryStep::NextStep1] = 3;
  MakeStep(3, stChained)[TStoryStep::NextStep1] = 2;
  // Steps 2 and 3 name each other. The many answers would keep the circle going, yet it ends after
  // three dialogs because step 2 has already been played.
  Play(1, std::initializer_list<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(Rec().dialogs.size(), 3u);
  EXPECT_EQ(Rec().days, 1);
  // A chained step whose answer names no next step is a circle of one.
  Rec() = Record{.netWorth = 0};
  MakeStep(5, stExplore)[TStoryStep::NextStep1] = 6;
  // Naming no next step leaves step 6 due, and it is chained, so it would follow itself without
  // end; it is shown once after step 5.
  MakeStep(6, stChained);
  Play(5, {1, 1, 1, 1, 1});
  EXPECT_EQ(Rec().dialogs.size(), 2u);
}

// ---- The outcomes

struct OutcomeCase {
  const char* name;
  // These go into the first outcome slot of the first answer.
  int kind, amount, parameter;
  // Runs after the step is made and before it is played, so it can change whatever SetUp has put
  // in place.
  std::function<void()> before;
  // Runs after the step, with the record and the tables as the outcome left them.
  std::function<void()> expect;
};

// One explore step with a single outcome is played per case. Where a case expects one dialog, that
// is the story screen itself, and the outcome passed without a notice.
TEST_F(StoryEngine, EveryOutcomeKind) {
  const std::vector<OutcomeCase> cases = {
      {"cash", soCash, 2'500, 0, [] {},
       [] {
         EXPECT_EQ(Player[TPlayerRecord::Credits], 12'500);
         EXPECT_EQ(Last().text, "You receive a cash reward of $2,500");
         EXPECT_EQ(Last().picture, "treasurer.jpg");
       }},
      {"cash, a share of the net worth", soCash, 0, 3, [] { Rec().netWorth = 90'000; },
       [] { EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 + RoundToNiceAmount(4'500)); }},
      {"cash, half of a fortune that 32 bits cannot multiply", soCash, 0, 1, [] { Rec().netWorth = 2'000'000'000; },
       [] { EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 + 1'000'000'000); }},
      {"experience", soExperience, 40, 0, [] {},
       [] {
         EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], 40);
         EXPECT_EQ(Rec().moneyRefreshes, 1);  // the panel shows what a promotion changed
         EXPECT_EQ(Last().form, "ExperienceNotice");
         EXPECT_EQ(Last().text,
                   "You receive 40 experience points. The more you have the more likely you will be "
                   "promoted.");
       }},
      {"experience, a large amount told with thousands separators", soExperience, 427'500, 0, [] {},
       [] {
         EXPECT_EQ(Last().text,
                   "You receive 427,500 experience points. The more you have the more likely you will be "
                   "promoted.");
       }},
      {"experience, a quarter of the level's", soExperience, 0, 3, [] {},
       [] { EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetExperienceForLevel(2) / 4); }},
      {"experience, another positive parameter takes the amount as the per cent", soExperience, 20, 5, [] {},
       [] { EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], GetExperienceForLevel(2) * 20 / 100); }},
      {"cargo gain of no good gives nothing", soCargoGain, 5, 0, [] {},
       [] {
         // Good 0 is no good: field 0 of the hold is not written, and no notice appears.
         EXPECT_EQ(CargoHold[0], 0);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"cargo loss of no good takes nothing, from the hold's field 0 neither", soCargoLoss, 2, 0,
       [] { CargoHold[0] = 4; },
       [] {
         EXPECT_EQ(CargoHold[0], 4);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"cash of no amount pays one", soCash, 0, 0, [] {},
       [] {
         // An amount of 0 is raised to 1, as it is for experience points.
         EXPECT_EQ(Player[TPlayerRecord::Credits], 10'001);
         EXPECT_EQ(Last().text, "You receive a cash reward of $1");
       }},
      {"cargo gain of the last good", soCargoGain, 5, kGoodCount, [] {},
       [] {
         EXPECT_EQ(CargoHold[kGoodCount], 5);
         EXPECT_EQ(Last().text, "You receive 5 units of *Stolen data.");
       }},
      {"cargo gain limited to the free space", soCargoGain, 10, 1, [] { CargoHold[2] = 46; },
       [] {
         // The hold takes 50 and 46 are aboard, so 4 of the 10 units fit.
         EXPECT_EQ(CargoHold[1], 4);
         EXPECT_EQ(Last().topic, "Supplies");
         EXPECT_EQ(Last().text, "You receive 4 units of Supplies.");
         // The cargo notice shows the picture of the step that gave the goods.
         EXPECT_EQ(Last().picture, "story_courier.jpg");
       }},
      {"cargo gain into a full hold still tells of 0 units", soCargoGain, 10, 1, [] { CargoHold[2] = 60; },
       [] {
         // With 60 units in a hold of 50 the free space is below zero. The gain must stop at 0 and
         // not take goods away, and unlike a loss of nothing it is still told.
         EXPECT_EQ(CargoHold[1], 0);
         EXPECT_EQ(Last().text, "You receive 0 units of Supplies.");
       }},
      {"cargo loss limited to what is aboard", soCargoLoss, 10, 2, [] { CargoHold[2] = 3; },
       [] {
         // Ten units are asked for and three are there; the notice names the three really lost.
         EXPECT_EQ(CargoHold[2], 0);
         EXPECT_EQ(Last().text, "You lose 3 units of Medicals.");
       }},
      {"a loss of one unit of the cargo", soCargoLoss, 1, 2, [] { CargoHold[2] = 3; },
       [] {
         EXPECT_EQ(CargoHold[2], 2);
         EXPECT_EQ(Last().topic, "Medicals");
         EXPECT_EQ(Last().text, "You lose 1 units of Medicals.");
       }},
      {"cargo loss of a good not aboard tells nothing", soCargoLoss, 10, 2, [] {},
       [] { EXPECT_EQ(Last().form, "StoryScreen"); }},
      {"all cargo lost", soCargoLostAll, 0, 0, [] { CargoHold[1] = 3, CargoHold[13] = 4; },
       [] {
         EXPECT_EQ(CargoHold[1] + CargoHold[13], 0);
         // No single good gives the topic here, so the notice carries the title of the story.
         EXPECT_EQ(Last().topic, "The Test Story");
         EXPECT_EQ(Last().text, "You lose all your cargo (7 units).");
       }},
      {"a good sold at the home location", soSellGood, 10, 13,
       [] {
         CargoHold[13] = 4;
         GoodPrices[kS][kL][13] = 500;
         ViewedSystem = 2;  // the trigger place lies in another system
       },
       [] {
         EXPECT_EQ(CargoHold[13], 0);
         EXPECT_EQ(Player[TPlayerRecord::Credits], 12'000);
         // The sale takes place at the home of the story, so the stock of the viewed system 2
         // stays as it was.
         EXPECT_EQ(GoodStock[kS][kL][13], 4);
         EXPECT_EQ(GoodStock[2][kL][13], 0);
         EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], 4);
         EXPECT_EQ(Last().text, "You sell 4 units of *Rum for $2,000.");
       }},
      {"a sale that brings the traded units to a hundred million keeps the count", soSellGood, 10, 13,
       [] {
         CargoHold[13] = 4;
         Player[TPlayerRecord::CargoUnitsTraded] = 99'999'996;
       },
       [] { EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], 100'000'000); }},
      {"cargo gain counts the hold's last field as taken space", soCargoGain, 10, 1,
       [] { CargoHold[kLastStoredField] = 47; },
       [] {
         // Free space is counted over the hold's last field too: 50 less 47 leaves 3.
         EXPECT_EQ(CargoHold[1], 3);
         EXPECT_EQ(Last().text, "You receive 3 units of Supplies.");
       }},
      {"no sale away from a market", soSellGood, 10, 13,
       [] {
         CargoHold[13] = 4;
         Locations[kS][kL][TLocationRecord::Kind] = lkSun;
       },
       [] { EXPECT_EQ(CargoHold[13], 4); }},
      {"all cargo sold", soSellAllCargo, 0, 0,
       [] {
         CargoHold[1] = 2, CargoHold[3] = 1;
         GoodPrices[kS][kL][1] = 100, GoodPrices[kS][kL][3] = 2'000;
         Player[TPlayerRecord::CargoUnitsTraded] = 99'999'999;
       },
       [] {
         // Two units at 100 and one at 2,000 make 2,200.
         EXPECT_EQ(Player[TPlayerRecord::Credits], 12'200);
         EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], 100'000'001);
         EXPECT_EQ(GoodStock[kS][kL][3], 1);
         // The sum stands here without a thousands separator, unlike in the notice for a single
         // good, and the whole text is compared.
         EXPECT_EQ(Last().text, "You sell all goods in your cargo bay (3 units) for $2200.");
       }},
      {"all cargo sold, a single unit; the hold's field 0 is no cargo", soSellAllCargo, 0, 0,
       [] {
         // Five units with a price of 70 would add 350 credits and five traded units if field 0
         // were sold as well.
         CargoHold[0] = 5;
         CargoHold[4] = 1;
         GoodPrices[kS][kL][0] = 70, GoodPrices[kS][kL][4] = 300;
       },
       [] {
         EXPECT_EQ(CargoHold[0], 5);
         EXPECT_EQ(CargoHold[4], 0);
         EXPECT_EQ(GoodStock[kS][kL][0], 0);
         EXPECT_EQ(GoodStock[kS][kL][4], 1);
         EXPECT_EQ(Player[TPlayerRecord::Credits], 10'300);
         EXPECT_EQ(Player[TPlayerRecord::CargoUnitsTraded], 1);
         EXPECT_EQ(Last().text, "You sell all goods in your cargo bay (1 units) for $300.");
       }},
      {"all cargo sold, the hold's last field too", soSellAllCargo, 0, 0,
       [] {
         CargoHold[kLastStoredField] = 2;
         GoodPrices[kS][kL][kLastStoredField] = 50;
       },
       [] {
         EXPECT_EQ(CargoHold[kLastStoredField], 0);
         EXPECT_EQ(Player[TPlayerRecord::Credits], 10'100);
         EXPECT_EQ(Last().text, "You sell all goods in your cargo bay (2 units) for $100.");
       }},
      {"crewmen lost", soCrewLoss, 5, 1, [] { PlayerShip[TShipRecord::Crewmen] = 3; },
       [] {
         // No more crewmen are lost than are aboard: three of the five asked for.
         EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
         EXPECT_EQ(Last().topic, "Crew decimated");
         EXPECT_EQ(Last().text, "You lose 3 crewmen.");
       }},
      {"crewmen lost with none aboard: nobody lost, nothing told", soCrewLoss, 2, 1, [] {},
       [] {
         EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"droids lost", soCrewLoss, 2, 5, [] { PlayerShip[TShipRecord::Droids] = 3; },
       [] { EXPECT_EQ(Last().text, "You lose 2 droids."); }},
      {"crew kind 0 loses nobody", soCrewLoss, 2, 0,
       [] {
         PlayerShip[TShipRecord::Crewmen] = 3;
         // Field of crew kind 0 lies beside the real crew fields, so a value is put there to show
         // that kind 0 does not reach it.
         PlayerShip[CrewField(0)] = 4;
       },
       [] {
         EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
         EXPECT_EQ(PlayerShip[CrewField(0)], 4);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"crew kind 7 loses nobody", soCrewLoss, 2, 7, [] { PlayerShip[TShipRecord::Crewmen] = 3; },
       [] {
         EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"a crew loss of none loses nobody", soCrewLoss, 0, 1, [] { PlayerShip[TShipRecord::Crewmen] = 3; },
       [] {
         EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"an unknown crew kind loses nobody", soCrewLoss, 2, 9, [] { PlayerShip[TShipRecord::Crewmen] = 3; },
       [] { EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 3); }},
      {"hidden hideouts of the home system revealed", soRevealHideout, 0, 0,
       [] {
         Locations[kS][10][TLocationRecord::Kind] = lkPirateHideout;
         Locations[kS][10][TLocationRecord::Visible] = 0;
         // A hideout in another system, which the outcome must leave hidden.
         Locations[2][10][TLocationRecord::Kind] = lkPirateHideout;
       },
       [] {
         EXPECT_EQ(Locations[kS][10][TLocationRecord::Visible], 1);
         EXPECT_EQ(Locations[kS][10][TLocationRecord::HideoutRevealed], 1);
         EXPECT_EQ(Locations[2][10][TLocationRecord::Visible], 0);
         EXPECT_EQ(Last().topic, "Pirate hideout");
         // the map redrawn with the hideout at once, and again after the day
         EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "redraw map"), 2);
       }},
      {"a hidden hideout in the first slot revealed", soRevealHideout, 0, 0,
       [] {
         Locations[kS][1][TLocationRecord::Kind] = lkPirateHideout;
         Locations[kS][1][TLocationRecord::Visible] = 0;
       },
       [] { EXPECT_EQ(Locations[kS][1][TLocationRecord::Visible], 1); }},
      {"the row before the first slot is no hideout to reveal", soRevealHideout, 0, 0,
       [] { Locations[kS][0][TLocationRecord::Kind] = lkPirateHideout; },
       [] { EXPECT_EQ(Locations[kS][0][TLocationRecord::Visible], 0); }},
      {"a new skill chosen on the skill tree", soNewSkill, 0, 0, [] {},
       [] {
         EXPECT_EQ(Last().topic, "New skill!");
         // The skill tree opens for choosing, not just for viewing.
         EXPECT_NE(std::find(Rec().calls.begin(), Rec().calls.end(), "skills choose"), Rec().calls.end());
       }},
      {"a new ability", soNewAbility, 7, 0, [] {},
       [] {
         EXPECT_EQ(OwnedAbilities[7], 1);
         EXPECT_NE(std::find(Rec().calls.begin(), Rec().calls.end(), "bar 7"), Rec().calls.end());
         // The ability is announced through the same picture dialog as a step, with "Continue" as
         // its one answer. The queued answer has been used by then, so this dialog closes
         // unanswered.
         EXPECT_EQ(Last().topic, GetAbilityName(7) + "|Continue|N/A");
         EXPECT_EQ(Last().text, "You now have the " + GetAbilityName(7) + " ability at your disposal. " +
                                    GetAbilityDescription(7) + ".");
       }},
      {"an ability outside the table", soNewAbility, 66, 0, [] {}, [] { EXPECT_EQ(Rec().dialogs.size(), 1u); }},
      {"an ability already owned", soNewAbility, 7, 0, [] { OwnedAbilities[7] = 1; },
       [] {
         EXPECT_EQ(Rec().dialogs.size(), 1u);
         // An ability already owned is not put on the bar a second time.
         EXPECT_EQ(std::find(Rec().calls.begin(), Rec().calls.end(), "bar 7"), Rec().calls.end());
       }},
      {"a new perk", soNewPerk, 16, 0, [] {},
       [] {
         EXPECT_EQ(Perks[16], 1);
         EXPECT_EQ(Last().topic, GetPerkName(16) + "|Continue|N/A");
       }},
      {"a perk already owned", soNewPerk, 16, 0, [] { Perks[16] = 1; }, [] { EXPECT_EQ(Rec().dialogs.size(), 1u); }},
      {"the first perk", soNewPerk, 1, 0, [] {},
       [] {
         EXPECT_EQ(Perks[1], 1);
         EXPECT_EQ(Last().topic, GetPerkName(1) + "|Continue|N/A");
       }},
      {"the last perk", soNewPerk, kLastPerk, 0, [] {},
       [] {
         EXPECT_EQ(Perks[kLastPerk], 1);
         // A perk is announced in the picture dialog as well, hence the two answers in the topic.
         EXPECT_EQ(Last().topic, GetPerkName(kLastPerk) + "|Continue|N/A");
       }},
      {"a perk outside the table", soNewPerk, kLastPerk + 1, 0, [] {}, [] { EXPECT_EQ(Rec().dialogs.size(), 1u); }},
      {"no perk 0", soNewPerk, 0, 0, [] {},
       [] {
         EXPECT_EQ(Perks[0], 0);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
       }},
      {"the first ability", soNewAbility, 1, 0, [] {},
       [] {
         EXPECT_EQ(OwnedAbilities[1], 1);
         EXPECT_EQ(Last().topic, GetAbilityName(1) + "|Continue|N/A");
       }},
      {"the last ability", soNewAbility, kLastAbility, 0, [] {},
       [] {
         EXPECT_EQ(OwnedAbilities[kLastAbility], 1);
         EXPECT_EQ(Last().topic, GetAbilityName(kLastAbility) + "|Continue|N/A");
       }},
      {"no ability 0", soNewAbility, 0, 0, [] {},
       [] {
         EXPECT_EQ(OwnedAbilities[0], 0);
         EXPECT_EQ(Rec().dialogs.size(), 1u);
         EXPECT_EQ(std::find(Rec().calls.begin(), Rec().calls.end(), "bar 0"), Rec().calls.end());
       }},
      {"cash lost, no more than the player has", soCashLoss, 25'000, 0, [] {},
       [] {
         // A loss of 25,000 stops at the 10,000 the player has, so the credits end at 0 and not
         // below.
         EXPECT_EQ(Player[TPlayerRecord::Credits], 0);
         EXPECT_EQ(Last().text, "Oh No! You lose $10,000.");
       }},
      {"governor popularity", soGovernorPopularity, 0, 0,
       [] { Locations[kS][2][TLocationRecord::GovernorPopularity] = 40; },
       [] {
         // A popularity of 40 is lifted to 70, the same value a popularity of 10 reaches in the
         // foreman's story below. It is kept at location 2 of the system, not at the home of the
         // story.
         EXPECT_EQ(Locations[kS][2][TLocationRecord::GovernorPopularity], 70);
         EXPECT_EQ(Last().picture, "fedgov.jpg");
         EXPECT_EQ(Last().text, "Your popularity with the local governor of the System1 system increases.");
       }},
      {"governor popularity above seventy rises by five, an unknown owner shows no governor", soGovernorPopularity, 0,
       0,
       [] {
         Locations[kS][2][TLocationRecord::GovernorPopularity] = 80;
         StarSystems[kS][TStarSystemRecord::Owner] = 9;
       },
       [] {
         // Past seventy the popularity grows by a fixed step: 80 becomes 85.
         EXPECT_EQ(Locations[kS][2][TLocationRecord::GovernorPopularity], 85);
         EXPECT_EQ(Last().picture, "");
       }},
      {"governor popularity in a system of the fifth owner", soGovernorPopularity, 0, 0,
       [] { StarSystems[kS][TStarSystemRecord::Owner] = 5; }, [] { EXPECT_EQ(Last().picture, "pirategov.jpg"); }},
      {"back to space", soBackToSpace, 0, 0, [] {},
       [] {
         EXPECT_EQ(StoryBackToSpace, 1);
         // the map redrawn on leaving for space, and again after the day
         EXPECT_EQ(std::count(Rec().calls.begin(), Rec().calls.end(), "redraw map"), 2);
         // Leaving for space checks the missions and closes whichever place the player may be in,
         // so a close call is expected for each of these screens.
         for (const char* call : {"mission check", "close planet", "close hideout", "close system"})
           EXPECT_NE(std::find(Rec().calls.begin(), Rec().calls.end(), call), Rec().calls.end()) << call;
       }},
      {"battle droids beyond the crew space", soBattleDroids, 0, 0, [] { PlayerShip[TShipRecord::Droids] = 2; },
       [] {
         // An amount of 0 still gives one droid, and the two aboard become three although the ship
         // has no crew space set.
         EXPECT_EQ(PlayerShip[TShipRecord::Droids], 3);
         EXPECT_EQ(Last().text, "You get 1 battle droids.");
       }},
      {"all cargo lost counts the goods, not the hold's field 0", soCargoLostAll, 0, 0,
       [] {
         CargoHold[0] = 4;
         CargoHold[2] = 3;
         CargoHold[kLastStoredField] = 1;
       },
       [] {
         EXPECT_EQ(CargoHold[0], 4);
         EXPECT_EQ(CargoHold[2], 0);
         EXPECT_EQ(CargoHold[kLastStoredField], 0);
         // Three units of good 2 and one in the last field are four; the four in field 0 are
         // neither lost nor counted.
         EXPECT_EQ(Last().text, "You lose all your cargo (4 units).");
       }},
      {"a good not aboard is not sold", soSellGood, 5, 2,
       [] { Locations[kS][kL][TLocationRecord::Kind] = lkAgricultural; },
       [] {
         EXPECT_EQ(Rec().dialogs.size(), 1u);
         EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000);
       }},
      {"all cargo sold from an empty hold tells nothing", soSellAllCargo, 0, 0,
       [] { Locations[kS][kL][TLocationRecord::Kind] = lkAgricultural; }, [] { EXPECT_EQ(Rec().dialogs.size(), 1u); }},
      {"a hidden place other than a hideout stays hidden, a visible hideout is no revealed one", soRevealHideout, 0, 0,
       [] {
         Locations[kS][9][TLocationRecord::Visible] = 0;
         Locations[kS][8][TLocationRecord::Kind] = lkPirateHideout;
         Locations[kS][8][TLocationRecord::Visible] = 1;
       },
       [] {
         EXPECT_EQ(Locations[kS][9][TLocationRecord::Visible], 0);
         // The mark for a revealed hideout is set on those that were hidden, so one already in
         // sight keeps 0.
         EXPECT_EQ(Locations[kS][8][TLocationRecord::HideoutRevealed], 0);
         // The notice comes even though no hidden hideout was there to reveal.
         EXPECT_EQ(Last().topic, "Pirate hideout");
       }},
      {"a lasting price effect acts only through the day tick", soPriceUp50, 0, 1, [] {},
       [] {
         EXPECT_EQ(Rec().dialogs.size(), 1u);
         EXPECT_EQ(State()[TStoryStateRecord::LastStep], 1);
       }},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set back by hand, so that a case which sends the player to space does not answer for a later
    // one.
    StoryBackToSpace = 0;
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, c.kind, c.amount, c.parameter);
    // Comes after the step is made, so that a case has the last word on the state, for instance on
    // the viewed system.
    c.before();
    Play(1, {1});
    c.expect();
    // Each outcome in the table lets the day pass, those that do nothing included.
    EXPECT_EQ(Rec().days, 1);
  }
}

TEST_F(StoryEngine, AKindInBothSlotsAppliesOnceWithTheSecondSlotsNumbers) {
  TDataRow& row = MakeStep(1, stExplore);
  SetOutcome(row, TStoryStep::Outcome2A, soCash, 100);
  // Both slots hold cash. They are not added up: 300 is paid, not 400, and one notice follows the
  // story screen.
  SetOutcome(row, TStoryStep::Outcome2B, soCash, 300);
  Play(1, {2});
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'300);
  EXPECT_EQ(Rec().dialogs.size(), 2u);
}

TEST_F(StoryEngine, OutcomesApplyInTheGamesOrderOfKinds) {
  TDataRow& row = MakeStep(1, stExplore);
  // The droids stand in the first slot and the cash in the second, yet the cash is told first,
  // since the kind and not the slot sets the order.
  SetOutcome(row, TStoryStep::Outcome1A, soBattleDroids, 2);
  SetOutcome(row, TStoryStep::Outcome1B, soCash, 50);
  Play(1, {1});
  EXPECT_EQ(Forms(), (std::vector<std::string>{"StoryScreen The Test Story|Yes|No", "RewardNotice ",
                                               "NoticeDialog Battle droids"}));
}

// A loss of one kind of the crew takes that kind alone, however many of the
// others are aboard.
TEST_F(StoryEngine, EachCrewKindLosesOnlyItsOwn) {
  const char* const words[] = {"crewmen", "officers", "space marines", "pirates", "droids"};
  for (int kind = 1; kind <= 5; ++kind) {
    SCOPED_TRACE(kind);
    TearDown();
    SetUp();
    // All five kinds start with three, so a loss booked to the wrong field shows in the comparison
    // below: 1 for the kind hit, 3 for the rest.
    for (int k = 1; k <= 5; ++k) PlayerShip[CrewField(k)] = 3;
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soCrewLoss, 2, kind);
    Play(1, {1});
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(PlayerShip[CrewField(k)], k == kind ? 1 : 3) << "kind " << k;
    EXPECT_EQ(Last().text, std::string("You lose 2 ") + words[kind - 1] + ".");
  }
}

// The cargo outcomes refresh the navigation screen's view of the system, and
// the played story the map after them.
TEST_F(StoryEngine, CargoOutcomesRefreshTheSystemViewThenTheMap) {
  // Static, so that the callback below can use it without a capture; it is emptied in every round.
  static std::vector<std::int32_t> redraws;
  struct Case {
    int kind, amount, parameter;
  };
  for (const Case& c : {Case{soCargoGain, 2, 1}, Case{soCargoLoss, 1, 2}, Case{soCargoLostAll, 0, 0},
                        Case{soSellGood, 1, 2}, Case{soSellAllCargo, 0, 0}}) {
    SCOPED_TRACE(c.kind);
    TearDown();
    SetUp();
    redraws.clear();
    // Has to follow SetUp, which installs the recorder's own version of this call.
    Screens().UpdateTravelScreen = [](std::int32_t redraw, std::int32_t) { redraws.push_back(redraw); };
    Locations[kS][kL][TLocationRecord::Kind] = lkAgricultural;
    // Good 2 is aboard for the losses and sales of the table; the gain brings good 1.
    CargoHold[2] = 3;
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, c.kind, c.amount, c.parameter);
    Play(1, {1});
    // The 0 is the refresh by the cargo outcome, the 1 the map drawn when the step is done.
    EXPECT_EQ(redraws, (std::vector<std::int32_t>{0, 1}));
  }
}

// The last step of a story plays as any other.
TEST_F(StoryEngine, TheLastStepOfAStoryPlays) {
  TDataRow& last = MakeStep(kStoryStepCount, stExplore);
  SetOutcome(last, TStoryStep::Outcome1A, soBattleDroids, 2);
  Play(kStoryStepCount, {1});
  EXPECT_EQ(Forms(), (std::vector<std::string>{"StoryScreen The Test Story|Yes|No", "NoticeDialog Battle droids"}));
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 2);
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], kStoryStepCount);
  EXPECT_EQ(Rec().days, 1);
}

TEST_F(StoryEngine, AnyoneOfTheCrewDrawnUntilTheLossIsMade) {
  PlayerShip[TShipRecord::Crewmen] = 1;
  PlayerShip[TShipRecord::Officers] = 0;
  PlayerShip[TShipRecord::Marines] = 5;
  // Kind 6 stands for anyone of the crew: each loss is drawn at random, and a draw that meets no
  // one is drawn again.
  SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soCrewLoss, 3, 6);
  {
    // nobody, a crewman, an officer (none aboard), a marine, a crewman (none left), a marine
    const ScriptedDraws draws{0, 1, 2, 3, 1, 3};
    Play(1, {1});
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 0);
  // The three losses are the one crewman and two of the five marines; the other three draws took
  // nobody.
  EXPECT_EQ(PlayerShip[TShipRecord::Marines], 3);
  EXPECT_EQ(Last().text, "You lose 3 members of your crew.");
}

// A draw of nobody takes nobody, whatever the ship's record holds beside the
// first crew kind.
TEST_F(StoryEngine, AnyoneOfTheCrewDrawnAsNobodyTakesNothing) {
  PlayerShip[CrewField(0)] = 4;
  PlayerShip[TShipRecord::Crewmen] = 2;
  SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soCrewLoss, 1, 6);
  {
    // The first draw takes nobody and so does not count as a loss; the second takes a crewman.
    const ScriptedDraws draws{0, 1};
    Play(1, {1});
  }
  EXPECT_EQ(PlayerShip[CrewField(0)], 4);
  EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 1);
  EXPECT_EQ(Last().text, "You lose 1 members of your crew.");
}

// Each of the five kinds aboard can be drawn, droids and pirates too; with
// nobody aboard the drawing ends after a hundred draws and tells nothing.
TEST_F(StoryEngine, AnyoneOfTheCrewMeansAllFiveKindsForAHundredDrawsAtMost) {
  PlayerShip[CrewField(4)] = 1;
  PlayerShip[CrewField(5)] = 2;
  SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soCrewLoss, 2, 6);
  {
    const ScriptedDraws draws{5, 4};
    Play(1, {1});
    // Each draw is from a range of 6: 0 for nobody and 1 to 5 for the kinds.
    EXPECT_EQ(draws.Ranges(), (std::vector<int>{6, 6}));
  }
  EXPECT_EQ(PlayerShip[CrewField(4)], 0);
  EXPECT_EQ(PlayerShip[CrewField(5)], 1);
  EXPECT_EQ(Last().text, "You lose 2 members of your crew.");

  // The outcome set above is still in the step, so playing it again asks for the loss of two with
  // nobody left aboard.
  for (int k = 1; k <= 5; ++k) PlayerShip[CrewField(k)] = 0;
  Rec() = Record{};
  {
    const ScriptedDraws draws(std::vector<int>(100, 1));
    Play(1, {1});
    // The limit keeps the drawing from running without end when no one can be lost.
    EXPECT_EQ(draws.Ranges().size(), 100u);
  }
  EXPECT_EQ(Rec().dialogs.size(), 1u) << "the story screen alone, no notice";
}

TEST_F(StoryEngine, AStoryFightLostOrFledStartsTheStoryAgain) {
  TDataRow& row = MakeStep(1, stExplore);
  row[TStoryStep::NextStep1] = 4;
  // The parameter selects the opponent; kind 2 flies a ship one class above the player's, here
  // class 3 against class 2.
  SetOutcome(row, TStoryStep::Outcome1A, soEncounter, 0, 2);
  PlayerShip[TShipRecord::ShipType] = WarshipOfClass(2);

  Rec().enemySurvives = false;
  Play(1, {1});
  ASSERT_EQ(Rec().fights.size(), 1u);
  EXPECT_FALSE(Rec().fights[0].announceSituation);
  EXPECT_EQ(Rec().fights[0].faction, 0);
  EXPECT_EQ(Rec().fights[0].expertise, 3);
  EXPECT_EQ(Rec().fights[0].level, 2);
  EXPECT_EQ(GetShipClass(Rec().fights[0].shipType), 3);  // one class above the player's
  EXPECT_EQ(Last().topic, "Encounter!");
  EXPECT_EQ(Last().text,
            "You have encountered a hostile " + GetShipName(Rec().fights[0].shipType) + ". It is your duty to engage!");
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 4);  // won: the story goes on

  StoryState[kS][kL][TStoryStateRecord::NextStep] = 1;
  // The step was won before, so its last step and last choice were set. The zeros below show that
  // a fight not won wipes them and puts the story back to step 1.
  Rec().enemySurvives = true;
  Play(1, {1});
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);
  EXPECT_EQ(State()[TStoryStateRecord::LastStep], 0);
  EXPECT_EQ(State()[TStoryStateRecord::LastChoice], 0);
}

TEST_F(StoryEngine, AStoryFightThatEndsTheGameEndsTheStep) {
  TDataRow& row = MakeStep(1, stExplore);
  row[TStoryStep::NextStep1] = 2;
  SetOutcome(row, TStoryStep::Outcome1A, soEncounter, 0, 1);
  SetOutcome(row, TStoryStep::Outcome1B, soBattleDroids, 5);
  MakeStep(2, stChained);
  // Replaces the recorder's fight after SetUp has installed it; this one also ends the game, as
  // the death of the player would.
  Rules().RunShipFight = [](const ShipFightRequest& request) {
    Rec().fights.push_back(request);
    EnemyShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::Alive] = 0;
    GameEnded = true;
  };
  Play(1, {1, 1});
  // The encounter notice is the last dialog: the second outcome slot, the chained step and the day
  // are all dropped once the game has ended.
  EXPECT_EQ(Rec().dialogs.back().topic, "Encounter!");  // no droids, no chained step
  EXPECT_EQ(PlayerShip[TShipRecord::Droids], 0);
  EXPECT_EQ(Rec().days, 0);
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);
}

// Each of the five opponents a story meets: its expertise, level and class
// against the player's (a class 2 warship here).
TEST_F(StoryEngine, EachOfTheFiveOpponentsHasItsExpertiseLevelAndClass) {
  struct Case {
    std::int32_t parameter, expertise, level, shipClass;
  };
  // Opponents 0 and 1 match the player's level 2 and class 2. Opponent 2 has the bigger class 3,
  // opponent 3 adds level 4, and opponent 4 has that level and class with an expertise of 1.
  for (const Case& c : {Case{0, 3, 2, 2}, Case{1, 3, 2, 2}, Case{2, 3, 2, 3}, Case{3, 3, 4, 3}, Case{4, 1, 4, 3}}) {
    SCOPED_TRACE(c.parameter);
    SetUp();
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soEncounter, 0, c.parameter);
    PlayerShip[TShipRecord::ShipType] = WarshipOfClass(2);
    Rec().enemySurvives = false;
    // The count is set to zero right before the step, so the limit below measures the draws of
    // this one step.
    ResetRandomDrawCount();
    Play(1, {1});
    ASSERT_EQ(Rec().fights.size(), 1u);
    EXPECT_EQ(Rec().fights[0].expertise, c.expertise);
    EXPECT_EQ(Rec().fights[0].level, c.level);
    EXPECT_EQ(GetShipClass(Rec().fights[0].shipType), c.shipClass);
    EXPECT_LT(RandomDrawCount(), 1'000u) << "the first ship drawn of the wanted class is met";
  }
}

// The two kinds that want a bigger ship draw it bigger at once: the first
// ship drawn, whatever the first draw, is of the class wanted. The system
// owner's opponent is drawn as the ships come: a smaller one drawn first is
// passed over and another drawn, until one of the class wanted.
TEST_F(StoryEngine, TheBiggerOpponentsFirstShipIsOfTheClassWanted) {
  struct Case {
    int parameter, faction;
    bool atOnce;
  };
  for (const Case& c : {Case{2, 0, true}, Case{3, 0, true}, Case{4, 1, false}}) {
    SCOPED_TRACE(c.parameter);
    SetUp();
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soEncounter, 0, c.parameter);
    PlayerShip[TShipRecord::ShipType] = WarshipOfClass(2);
    Rec().enemySurvives = false;
    std::size_t draws = 0;
    {
      // Two draws make one ship, first its class and then its type. Zeros ask for the smallest, so
      // a ship of class 3 after just two draws must have been drawn from the bigger classes.
      const ScriptedDraws script{0, 0};  // the lowest class draw, the first type
      Play(1, {1});
      // Read while the script is still in scope.
      draws = script.Ranges().size();
    }
    ASSERT_EQ(Rec().fights.size(), 1u);
    // Opponents 2 and 3 belong to no faction here, while opponent 4 flies for the owner of system
    // 1.
    EXPECT_EQ(Rec().fights[0].faction, c.faction);
    EXPECT_EQ(GetShipClass(Rec().fights[0].shipType), 3);
    if (c.atOnce)
      EXPECT_EQ(draws, 2u) << "one ship drawn";
    else
      EXPECT_GT(draws, 2u);
  }
}

// When no draw gives a ship of the class wanted (the pirates fly no
// battleship), the opponent's ship is the fallback of its kind and the
// player's class. Every draw here asks for a class above the player's.
TEST_F(StoryEngine, AnOpponentWithoutAShipOfTheWantedClassGetsTheFallback) {
  struct Case {
    std::int32_t parameter, playerClass, owner, faction, shipType;
  };
  const Case cases[] = {
      {0, 5, faFederation, faPirates, 15},  {1, 4, faFederation, faPirates, 10}, {2, 4, faFederation, faPirates, 10},
      {3, 5, faFederation, faPirates, 15},  {4, 4, faPirates, faPirates, 14},    {4, 5, faPirates, faPirates, 14},
      {4, 4, faOwnEmpire, faOwnEmpire, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.parameter << ", class " << c.playerClass << ", owner " << c.owner);
    SetUp();
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soEncounter, 0, c.parameter);
    PlayerShip[TShipRecord::ShipType] = WarshipOfClass(c.playerClass);
    // The owner decides the faction of opponent 4, and with it which ships can be drawn.
    StarSystems[kS][TStarSystemRecord::Owner] = c.owner;
    Rec().enemySurvives = false;
    {
      ScriptedDraws draws(std::vector<int>(10'001, 99));  // one draw a ship: its class, never one found
      Play(1, {1});
      // All 10,001 draws are used before the fallback is taken, so the search has its own end and
      // cannot hang.
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    ASSERT_EQ(Rec().fights.size(), 1u);
    EXPECT_EQ(Rec().fights[0].shipType, c.shipType);
    EXPECT_EQ(Rec().fights[0].faction, c.faction);
    const Shown& encounter = Last();
    EXPECT_EQ(encounter.topic, "Encounter!");
    EXPECT_EQ(encounter.text,
              "You have encountered a hostile " + GetShipName(c.shipType) + ". It is your duty to engage!");
  }
}

// A step whose trigger is met plays only while it is the one due in its
// location's story line; row 0 of a location's stories is no story.
TEST_F(StoryEngine, ATriggeredStepPlaysOnlyWhenItIsDue) {
  MakeStep(1, stArrival);
  // Row 0 gets a copy of the fitting step. A story line of 0 would find it and play, so the case
  // below shows that 0 is refused as a story.
  StoryNumbers[kS][kL][0][1] = Step(1);
  struct Case {
    int storyLine, nextStep;
    bool plays;
  };
  for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{2, 1, false}, Case{1, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "story line " << c.storyLine << ", next step " << c.nextStep);
    Rec() = Record{};
    StoryState[kS][kL][TStoryStateRecord::StoryLine] = c.storyLine;
    StoryState[kS][kL][TStoryStateRecord::NextStep] = c.nextStep;
    Rec().answers.assign({1});
    // This goes through the search by trigger and place, unlike Play, which names the step itself.
    PlayDueStories(stArrival, kS, kL);
    EXPECT_EQ(Rec().dialogs.size(), c.plays ? 1u : 0u);
  }
  Rec() = Record{};
  StoryState[kS][kL][TStoryStateRecord::StoryLine] = 1;
  StoryState[kS][kL][TStoryStateRecord::NextStep] = 1;
  // Right place and wrong trigger, then right trigger and wrong system; the step is due in both
  // cases and must stay silent.
  PlayDueStories(stLanding, kS, kL);
  PlayDueStories(stArrival, 2, kL);
  EXPECT_TRUE(Rec().dialogs.empty()) << "another trigger, another place";
}

// The system owner's opponent flies for the owner of the system the ship is in,
// which may be another than the story's; a ship outside any system meets the
// owner of the story's system. An owner that is no faction sends a pirate.
TEST_F(StoryEngine, TheOwnersOpponentIsOfTheSystemTheShipIsIn) {
  struct Case {
    std::int32_t shipSystem, owner2, faction;
  };
  for (const Case& c : {Case{2, faOuterRim, faOuterRim}, Case{kS, faOuterRim, faFederation},
                        Case{0, faOuterRim, faFederation}, Case{2, 9, faPirates}, Case{2, -1, faPirates}}) {
    SCOPED_TRACE(testing::Message() << "ship in " << c.shipSystem << ", owner of system 2 " << c.owner2);
    SetUp();
    SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soEncounter, 0, 4);
    // Zero places the ship outside any system, and the owner of the story's system then sends the
    // opponent.
    PlayerShip[TShipRecord::System] = c.shipSystem;
    StarSystems[2][TStarSystemRecord::Owner] = c.owner2;
    Play(1, {1});
    ASSERT_EQ(Rec().fights.size(), 1u);
    EXPECT_EQ(Rec().fights[0].faction, c.faction);
  }
}

TEST_F(StoryEngine, AnOpponentOutsideTheFiveKindsIsNoFight) {
  // The opponents are numbered 0 to 4, so 5 is the first number that selects none.
  SetOutcome(MakeStep(1, stExplore), TStoryStep::Outcome1A, soEncounter, 0, 5);
  Play(1, {1});
  EXPECT_TRUE(Rec().fights.empty());
}

TEST_F(StoryEngine, DeathWithANewChanceGoesOnAndWithoutOneEndsTheGame) {
  TDataRow& row = MakeStep(1, stExplore);
  row[TStoryStep::NextStep1] = 3;
  SetOutcome(row, TStoryStep::Outcome1A, soDeath);
  SetOutcome(row, TStoryStep::Outcome1B, soBackToSpace);
  Play(1, {1});
  // The answer names step 3, but dying takes the story back to step 1 even when the player lives
  // on.
  EXPECT_EQ(State()[TStoryStateRecord::NextStep], 1);  // reset
  EXPECT_FALSE(GameEnded);
  EXPECT_EQ(Rec().days, 1);

  Rec() = Record{};
  // Must follow the new record, whose default would give the player another life.
  Rec().lifeLeft = false;
  // The second outcome slot may have set this in the first round; the check below needs it at 0
  // beforehand.
  StoryBackToSpace = 0;
  Play(1, {1});
  EXPECT_TRUE(GameEnded);
  // The full list of calls: after the end no mission check, no hideout or system screen to close,
  // and no redraw of the map.
  EXPECT_EQ(Rec().calls, (std::vector<std::string>{"killed", "close planet", "close navigation"}));
  EXPECT_EQ(StoryBackToSpace, 0);  // nothing after the end
  EXPECT_EQ(Rec().days, 0);
}

// ---- The stories of our scenario file, from start to end

class ScenarioStories : public StoryEngine {
 protected:
  void SetUp() override {
    // Has to come first, since it clears the tables that the scenario file is read into.
    StoryEngine::SetUp();
    const char* assets = std::getenv("KV_ASSET_DIR");
    const std::filesystem::path file =
        assets != nullptr ? std::filesystem::path(assets) / "TheDravenmor.kvx" : std::filesystem::path();
    // With the variable unset or the file absent the tests are skipped and do not fail.
    if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "the generated scenario file is not built";
    const ScenarioReadResult read = ReadScenarioFile(file);
    ASSERT_TRUE(read) << read.message;
    // Set after the base SetUp, which replaces the record and with it the net worth.
    Rec().netWorth = 100'000;
  }

  // The home of the story with that title; it becomes the location's story line.
  static StoryPlace Start(const std::string& title) {
    // Searches all places for the title in row 0 and takes the first match, so the tests need not
    // know where the file puts a story.
    for (int s = 1; s <= kSystemCount; ++s)
      for (int l = 1; l <= kSlotCount; ++l)
        for (int k = 1; k <= kStoryCount; ++k)
          if (StoryTexts.Text(s, l, k, 0, 1) == title) {
            StoryState[s][l][TStoryStateRecord::StoryLine] = k;
            StoryState[s][l][TStoryStateRecord::NextStep] = 1;
            return {s, l, k};
          }
    // A function that returns a value cannot use the fatal checks, so the failure is noted and an
    // empty place is returned.
    ADD_FAILURE() << "no story " << title;
    return {};
  }
  // Looks up the step that is due at the moment of the call. A reference kept from an earlier call
  // goes on naming the old step after the story has moved.
  static const TDataRow& Due(const StoryPlace& home) {
    return StoryNumbers[home.system][home.location][home.story]
                       [StoryState[home.system][home.location][TStoryStateRecord::NextStep]];
  }
  // The player does what the due step waits for, where it waits: an explore
  // click plays the due step itself, the other triggers go through their search.
  static void DoWhatIsDue(const StoryPlace& home, std::initializer_list<int> answers) {
    // The row is read before anything is played, so the trigger and place below are those of the
    // step the player is about to meet.
    const TDataRow& due = Due(home);
    const int system = due[TStoryStep::TriggerSystem], location = due[TStoryStep::TriggerLocation];
    ViewedSystem = system;
    SelectedLocation = location;
    Rec().answers.assign(answers);
    if (due[TStoryStep::Trigger] == stExplore)
      CallRule(Rules().PlayStoryStep, home.system, home.location, home.story,
               StoryState[home.system][home.location][TStoryStateRecord::NextStep]);
    else
      PlayDueStories(static_cast<TStoryTrigger>(due[TStoryStep::Trigger]), system, location);
    // An answer left over means that fewer dialogs came up than the test expected.
    EXPECT_TRUE(Rec().answers.empty()) << "answers left over";
  }
  // The story is over: the step due next has nothing to show.
  static void ExpectOver(const StoryPlace& home) {
    const int next = StoryState[home.system][home.location][TStoryStateRecord::NextStep];
    EXPECT_TRUE(StoryTexts.Text(home.system, home.location, home.story, next, 1).empty()) << "step " << next;
  }
};

TEST_F(ScenarioStories, TheStrandedCourier) {
  const StoryPlace home = Start("The Stranded Courier");
  Locations[home.system][home.location][TLocationRecord::Kind] = lkAgricultural;
  EXPECT_EQ(Due(home)[TStoryStep::Trigger], stExplore);
  // Two answers in one go: the paid step chains into the next, so one day passes for both.
  DoWhatIsDue(home, {1, 1});  // buy the coil, take the supplies
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 - 1'500);
  EXPECT_EQ(CargoHold[1], 10);
  EXPECT_GT(Player[TPlayerRecord::ExperiencePoints], 0);
  EXPECT_EQ(Rec().days, 1);
  EXPECT_EQ(Due(home)[TStoryStep::Trigger], stArrival);

  // The place is taken from the due step and not from the home, as a trigger may lie elsewhere.
  const int system = Due(home)[TStoryStep::TriggerSystem];
  // Every slot gets a harmless kind first, which leaves slot 10 as the one hideout that can be
  // revealed.
  for (int l = 1; l <= kSlotCount; ++l) Locations[system][l][TLocationRecord::Kind] = lkAgricultural;
  Locations[system][10][TLocationRecord::Kind] = lkPirateHideout;
  Locations[system][10][TLocationRecord::Visible] = 0;
  DoWhatIsDue(home, {1});  // the smugglers' coordinates
  EXPECT_EQ(Locations[system][10][TLocationRecord::Visible], 1);
  EXPECT_EQ(Last().topic, "Pirate hideout");
  EXPECT_EQ(Rec().days, 2);
  ExpectOver(home);
}

TEST_F(ScenarioStories, TheDockForemanWaitsForTheRumThenBuysIt) {
  const StoryPlace home = Start("The Dock Foreman");
  Locations[home.system][home.location][TLocationRecord::Kind] = lkIndustrial;
  GoodPrices[home.system][home.location][13] = 700;
  // Without the rum the alternative step is shown. It leaves the story at step 1, so the player
  // can come back with the goods.
  DoWhatIsDue(home, {1});  // no rum: come back later
  EXPECT_EQ(Rec().dialogs.back().text.substr(0, 40), "A foreman in a greasy coat looks over yo");
  EXPECT_EQ(StoryState[home.system][home.location][TStoryStateRecord::NextStep], 1);

  // Six aboard and five wanted: one unit must remain, and five at 700 bring 3,500.
  CargoHold[13] = 6;
  DoWhatIsDue(home, {1});  // five crates sold
  EXPECT_EQ(CargoHold[13], 1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 + 5 * 700);
  EXPECT_EQ(Last().text, "You sell 5 units of *Rum for $3,500.");
  EXPECT_EQ(Due(home)[TStoryStep::Trigger], stLeave);

  Locations[home.system][2][TLocationRecord::GovernorPopularity] = 10;
  DoWhatIsDue(home, {1});  // the handshake on the way out
  EXPECT_EQ(Locations[home.system][2][TLocationRecord::GovernorPopularity], 70);
  // The first visit without rum counts as well, since a step was shown and answered: three steps,
  // three days.
  EXPECT_EQ(Rec().days, 3);
  ExpectOver(home);
}

TEST_F(ScenarioStories, TheDockForemanReportedStartsAFight) {
  const StoryPlace home = Start("The Dock Foreman");
  Locations[home.system][home.location][TLocationRecord::Kind] = lkIndustrial;
  // Five units are what the foreman asks for; with fewer the alternative step would be shown
  // instead of the one that leads to the fight.
  CargoHold[13] = 5;
  Rec().enemySurvives = true;  // the player flees
  DoWhatIsDue(home, {2});
  ASSERT_EQ(Rec().fights.size(), 1u);
  EXPECT_EQ(StoryState[home.system][home.location][TStoryStateRecord::NextStep], 1);  // from the start again
}

TEST_F(ScenarioStories, AHandOfCards) {
  const StoryPlace home = Start("A Hand of Cards");
  Locations[home.system][home.location][TLocationRecord::Kind] = lkPirateHideout;
  StoryBackToSpace = 0;
  DoWhatIsDue(home, {1, 2});  // play, then take the money and go
  const std::int32_t stake = RoundToNiceAmount(1'000);
  // Of the net worth of 100,000 the stake is a hundredth and the win a twentieth, each rounded.
  // The stake is paid on the first answer and the win comes with the second.
  EXPECT_EQ(Player[TPlayerRecord::Credits], 10'000 - stake + RoundToNiceAmount(5'000));
  EXPECT_EQ(StoryBackToSpace, 1);
  EXPECT_NE(std::find(Rec().calls.begin(), Rec().calls.end(), "close hideout"), Rec().calls.end());
  EXPECT_EQ(Rec().days, 1);
  ExpectOver(home);
}

}  // namespace
