/*
 * Checks number formatting and the awarding of credits and experience, including perk bonuses, the
 * 32-bit ceiling and the screen refresh each award triggers. An award takes its bonus from Perks,
 * adds the result to a field of Player and then calls a hook in Screens(). The tests replace those
 * hooks with recording ones, which the fixture's ScreenRecorder member puts back when the fixture
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/game_state.h"
#include "state/screen_calls.h"

namespace {

// Grouping must not be disturbed by the sign: -999 gets no comma and -1000 becomes "-1,000". The
// smallest 64-bit value is included because its magnitude does not fit the signed type, so simply
// negating it would overflow.
TEST(FormatThousands, GroupsOfThreeAcrossSignsAndLimits) {
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12'345, "12,345"},
      {999'999, "999,999"},
      {1'000'000, "1,000,000"},
      {1'234'567, "1,234,567"},
      {1'000'000'000, "1,000,000,000"},
      {2'147'483'647, "2,147,483,647"},
      {-5, "-5"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-1500, "-1,500"},
      {-123'456, "-123,456"},
      {-2'147'483'648LL, "-2,147,483,648"},
      // Wider sums (scores, fortunes) are written the same way.
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text) << value;
}

// The choice depends on the value being exactly 1, so 0 and -1 take the plural. Unlike
// FormatThousands, the number is written without separators.
TEST(CountOf, OneTakesTheSingularAndEveryOtherCountThePlural) {
  EXPECT_EQ(CountOf(1, "turn", "turns"), "1 turn");
  EXPECT_EQ(CountOf(0, "turn", "turns"), "0 turns");
  EXPECT_EQ(CountOf(2, "turn", "turns"), "2 turns");
  EXPECT_EQ(CountOf(-1, "turn", "turns"), "-1 turns");
  EXPECT_EQ(CountOf(1'000'000'000'000, "action-point", "action-points"), "1000000000000 action-points");
}

// Records the screen refreshes the awards ask for.
struct ScreenRecorder {
  // Static so that the hooks, which capture nothing, can reach it; the constructor has to empty it
  // because it outlives each recorder.
  static inline std::vector<std::string> calls;
  ScreenRecorder() {
    calls.clear();
    // The whole set is copied before any hook is replaced. Restoring it therefore also undoes
    // hooks a test sets itself, such as ShowMessage6.
    saved = Screens();
    Screens().UpdateTravelScreen = [](std::int32_t redraw, std::int32_t system) {
      calls.push_back("travel " + std::to_string(redraw) + " " + std::to_string(system));
    };
    Screens().UpdateMoneyAndShields = [] { calls.push_back("money"); };
  }
  ~ScreenRecorder() { Screens() = saved; }
  ScreenCalls saved;
};

class Awards : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameState();
    PlayerShip[TShipRecord::System] = 7;
  }
  void Own(const std::vector<int>& perks) {
    for (int perk : perks) Perks[perk] = 1;
  }
  ScreenRecorder screens;
};

// Shared by the credit and experience tests: the perks owned, the amount awarded, and the amount
// that should arrive once the bonus is included.
struct PerkCase {
  std::vector<int> perks;
  std::int32_t amount;
  std::int32_t added;
};

// One perk adds a tenth, the other a quarter, and with both the larger counts alone: 1000 gives
// 1250, not 1350. For -15 the bonus is -15 / 10 = -1, so -16 arrives.
TEST_F(Awards, CreditsWithRewardPerks) {
  const PerkCase cases[] = {
      {{}, 1000, 1000},
      {{pkRewards}, 1000, 1100},
      {{pkAdvancedRewards}, 1000, 1250},
      {{pkRewards, pkAdvancedRewards}, 1000, 1250},
      {{pkRewards}, 9, 9},  // 9 div 10 is 0
      {{pkAdvancedRewards}, 3, 3},
      {{pkRewards}, -15, -16},                // truncated toward zero
      {{pkRumors, pkLegendary}, 1000, 1000},  // fame perks do not touch money
  };
  for (const auto& c : cases) {
    // Own adds perks and removes none. Without a fresh start pkAdvancedRewards would linger into
    // the case of 9 credits and add 9 / 4 = 2.
    SetUp();
    Own(c.perks);
    Player[TPlayerRecord::Credits] = 500;
    EXPECT_EQ(AddCredits(c.amount), FormatThousands(c.added)) << c.amount;
    EXPECT_EQ(Player[TPlayerRecord::Credits], 500 + c.added) << c.amount;
  }
}

TEST_F(Awards, CreditsRedrawTheNavigationPanelsForTheShipsSystem) {
  AddCredits(10);
  EXPECT_EQ(ScreenRecorder::calls, std::vector<std::string>{"travel 0 7"});
}

// With the bonus the award would be 2,500,000,000, beyond 32 bits. Award and balance are capped
// separately: the text reports the capped award although the balance had room for just 10 more.
TEST_F(Awards, CreditsStopAtTheLimit) {
  Own({pkAdvancedRewards});
  Player[TPlayerRecord::Credits] = std::numeric_limits<std::int32_t>::max() - 10;
  EXPECT_EQ(AddCredits(2'000'000'000), "2,147,483,647");
  EXPECT_EQ(Player[TPlayerRecord::Credits], std::numeric_limits<std::int32_t>::max());
}

// pkRumors adds a quarter and pkLegendary doubles; owning both still gives 200 for 100, so the
// bonuses do not stack.
TEST_F(Awards, ExperienceWithFamePerks) {
  const PerkCase cases[] = {
      {{}, 100, 100},
      {{pkRumors}, 100, 125},
      {{pkLegendary}, 100, 200},
      {{pkRumors, pkLegendary}, 100, 200},
      {{pkRumors}, 3, 3},                          // 3 div 4 is 0
      {{pkRewards, pkAdvancedRewards}, 100, 100},  // money perks do not touch experience
  };
  for (const auto& c : cases) {
    SetUp();
    Own(c.perks);
    Player[TPlayerRecord::ExperiencePoints] = 40;
    AddExperience(c.amount);
    EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], 40 + c.added) << c.amount;
  }
}

TEST_F(Awards, ExperienceRefreshesTheMoneyDisplay) {
  AddExperience(1);
  EXPECT_EQ(ScreenRecorder::calls, std::vector<std::string>{"money"});
}

// Doubling gives 4,000,000,000, which must stop at the 32-bit maximum instead of wrapping to a
// negative figure.
TEST_F(Awards, LegendaryExperienceStopsAtTheLimit) {
  Own({pkLegendary});
  AddExperience(2'000'000'000);
  EXPECT_EQ(Player[TPlayerRecord::ExperiencePoints], std::numeric_limits<std::int32_t>::max());
}

TEST_F(Awards, TheExperienceNoticeShowsTheFactionsLogo) {
  // Static because the hook captures nothing, and cleared because a repeated run in the same
  // process would find the old entries.
  static std::vector<std::string> shown;
  shown.clear();
  Screens().ShowMessage6 = [](const std::string& picture, const std::string& text) {
    shown.push_back(picture);
    shown.push_back(text);
  };
  // The logo is stored without an extension; the notice appends ".jpg" when it passes the picture
  // on.
  FactionTexts[2][5] = "OuterRimLogo";
  Player[TPlayerRecord::Faction] = 2;
  ShowExperienceNotice();
  EXPECT_EQ(shown, (std::vector<std::string>{"OuterRimLogo.jpg",
                                             "You receive some experience points. The more you have the more likely "
                                             "you will be promoted."}));
}

}  // namespace
