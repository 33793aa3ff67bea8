// A save that holds the extremes of its 32-bit numbers where the game keeps
// money, people, goods and counters: the game loads it or refuses it, and a
// loaded one plays on for two months, and the player uses every holding's
// screen, without undefined behaviour (the sanitizer build fails on any) and
// without telling of a negative sum of money that wrapped round.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "frontend/install_rule_calls.h"
#include "navigation/loaded_game.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "tests/fuzz/real_games.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kDays = 60;

const std::vector<char>& RichGame() {
  // The game is built on the first call and kept for the rest of the run, so later calls hand out
  // the same bytes.
  static const std::vector<char> game = MakeRealGames().aRichGame;
  return game;
}

// Every place of the kind the player owns: companies, outposts.
void ForOwnedPlaces(bool outposts, const std::function<void(TDataRow&)>& set) {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      TDataRow& place = Locations[s][l];
      if (place[TLocationRecord::OwnedByPlayer] <= 0) continue;
      // The comparison with outposts selects both ways: true picks the pirate hideouts, false
      // picks the other places the player owns. Row 0 of both indexes is left out, since the loops
      // start at 1.
      if ((place[TLocationRecord::Kind] == lkPirateHideout) == outposts) set(place);
    }
}
void ForOwnSystems(const std::function<void(TDataRow&)>& set) {
  for (int s = 1; s <= kSystemCount; ++s)
    if (StarSystems[s][TStarSystemRecord::Owner] == faOwnEmpire) set(StarSystems[s]);
}

struct Field {
  const char* name;
  std::function<void(std::int32_t)> set;
};

std::vector<Field> Fields() {
  using namespace TLocationRecord;
  namespace S = TStarSystemRecord;
  const auto company = [](int field) {
    // The field number is captured by copy because the returned function outlives this call. The
    // inner lambda may refer to v and field, as ForOwnedPlaces runs it before returning.
    return [field](std::int32_t v) { ForOwnedPlaces(false, [&](TDataRow& r) { r[field] = v; }); };
  };
  const auto system = [](int field) {
    return [field](std::int32_t v) { ForOwnSystems([&](TDataRow& r) { r[field] = v; }); };
  };
  // Read once, from whatever game is in the tables when Fields is called, so the caller must
  // commit the base game first. The story and market entries then damage the system the ship is
  // in.
  const std::int32_t home = PlayerShip[TShipRecord::System];
  return {
      {"company balance", company(Balance)},
      {"company level", company(CompanyLevel)},
      {"company product stock", company(CompanyProductStock)},
      {"company supply stock", company(CompanySupplyStock)},
      {"company week counter", company(WeekDayCounter)},
      {"outpost balance", [](std::int32_t v) { ForOwnedPlaces(true, [&](TDataRow& r) { r[Balance] = v; }); }},
      {"own system population", system(S::Population)},
      {"own system loyalty", system(S::Loyalty)},
      {"own system treasury", system(S::Treasury)},
      {"own system tax rate", system(S::TaxRate)},
      {"own system infrastructure", system(S::InfrastructureLevel)},
      {"own system production", system(S::ProductionLevel)},
      {"own system defence ordered", system(S::DefenceOrdered)},
      {"own system defence days", system(S::DefenceUpgradeDays)},
      {"own system week counter", system(S::TreasuryDayCounter)},
      {"own system fleet", system(S::OwnFleetSize)},
      {"story step", [home](std::int32_t v) { StoryState[home][2][TStoryStateRecord::NextStep] = v; }},
      {"story line", [home](std::int32_t v) { StoryState[home][2][TStoryStateRecord::StoryLine] = v; }},
      {"mission reward", [](std::int32_t v) { CurrentMission[TMissionRecord::Reward] = v; }},
      {"credits", [](std::int32_t v) { Player[TPlayerRecord::Credits] = v; }},
      {"cargo capacity", [](std::int32_t v) { PlayerShip[TShipRecord::CargoCapacity] = v; }},
      {"ship location", [](std::int32_t v) { PlayerShip[TShipRecord::Location] = v; }},
      {"cargo", [](std::int32_t v) { CargoHold.fill(v); }},
      {"stock",
       [home](std::int32_t v) {
         for (auto& place : GoodStock[home]) place.fill(v);
       }},
      {"prices",
       [home](std::int32_t v) {
         for (auto& place : GoodPrices[home]) place.fill(v);
         SystemGoodPrices[home].fill(v);
       }},
      {"price drift",
       [home](std::int32_t v) {
         for (auto& place : LocationPriceDrift[home]) place.fill(v);
         SystemPriceDrift[home].fill(v);
       }},
      {"base prices", [](std::int32_t v) { GoodBasePrices.fill(v); }},
      {"news debts",
       [](std::int32_t v) {
         for (TDataRow& item : NewsItems) item[TNewsRecord::Debt] = v;
       }},
  };
}

// Each pairing of a value and a field starts from the same rich game, gets its damage, passes
// through encoding and decoding, and is played only if it was accepted. What the player is told on
// the way collects in told and is searched afterwards for a negative sum.
TEST(DamagedSaveValues, ExtremeNumbersLoadAndPlayOnForMonths) {
  const std::vector<char>& rich = RichGame();
  InstallEveryRuleCall();
  static std::vector<std::string> told;
  ScreenCalls& calls = Screens();
  calls = ScreenCalls{};
  calls.ShowMessage1 = [](const std::string&, const std::string& text, const std::string&) { told.push_back(text); };
  calls.ShowMessage3 = [](const std::string&, const std::string& text) { told.push_back(text); };
  calls.ShowMessage8 = [](const std::string&, const std::string&, const std::string&, const std::string& text) {
    told.push_back(text);
  };
  // A sum of money told with a minus sign: a negation or a sum that wrapped.
  const std::regex negativeMoney("-[0-9][0-9,]*\\$");
  int played = 0;
  // kMin has no positive counterpart in 32 bits, so negating it overflows, while kMin + 1 negates
  // to exactly kMax. Adding 1 to kMax overflows at the other end.
  for (const std::int32_t value : {kMin, kMin + 1, -1, kMax}) {
    const SavedGamePtr base = CaptureSavedGame();
    ASSERT_FALSE(DecodeSavedGame(rich, *base).has_value());
    CommitSavedGame(*base);
    for (const Field& field : Fields()) {
      SCOPED_TRACE(std::string(field.name) + " at " + std::to_string(value));
      // Puts the undamaged game back; otherwise the last field's damage and its days of play would
      // carry over into this case.
      CommitSavedGame(*base);
      field.set(value);
      // Through the file, so the load's own checks apply.
      const std::vector<char> bytes = EncodeSavedGame(*CaptureSavedGame());
      const SavedGamePtr loaded = CaptureSavedGame();
      if (DecodeSavedGame(bytes, *loaded)) continue;  // refused: nothing goes on
      CommitSavedGame(*loaded);
      if (PlayerShip[TShipRecord::Alive] <= 0) continue;
      told.clear();
      // A fixed seed makes a failure come back for the same field and value.
      RandSeed(7);
      ContinueLoadedGame();
      // With kDays at 60 this ticks at most 59 times, and it stops early once the game has ended.
      for (int day = 1; day < kDays && !GameEnded; ++day) Rules().AdvanceDay();
      // A game that ended during the days still has its holdings' screens used. The flag is
      // cleared again after the checks, because a flag left set would skip the next case's days.
      GameEnded = false;
      UseEveryHolding();
      ++played;
      // The digits must run up to the dollar sign: "-1,500$" is caught, "-3 days" is not.
      for (const std::string& text : told) EXPECT_FALSE(std::regex_search(text, negativeMoney)) << text;
      GameEnded = false;
    }
  }
  // Without this the test would pass having played nothing, since a refusal is an accepted outcome
  // of each case.
  EXPECT_GT(played, 0) << "every damaged save was refused";
  Screens() = ScreenCalls{};
  Rules() = RuleCalls{};
}

}  // namespace
