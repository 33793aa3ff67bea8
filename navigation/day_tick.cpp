/*
 * Advances the game by one day through a fixed chain of steps, each changing the shared state
 * tables in place. AdvanceDay holds the order, and the other functions are its steps or their
 * helpers. Counters are moved with saturating arithmetic, so extreme values from a save game do
 * not wrap around. A guard object spans the whole chain and silences dialogs and sounds during
 * warm-up days. Steps that speak to the player change the state first and open the dialog
 * afterwards.
 */
#include "navigation/day_tick.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "navigation/encounters.h"
#include "navigation/news_list.h"
#include "navigation/prices.h"
#include "navigation/space_objects.h"
#include "navigation/war.h"
#include "state/ability_tables.h"
#include "state/awards.h"
#include "state/character_tables.h"
#include "state/economy_tables.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/ship_types.h"

namespace {

// Lowest values of the counters that count down past zero.
constexpr std::int32_t kCooldownFloor = -100;

// The loan.
constexpr std::int32_t kLoanWarningDays = 30;
constexpr std::int32_t kLoanRenewalDays = 500;

// War bonds lose value on a draw Random(100) below this.
constexpr std::int32_t kWarBondLossChance = 15;

// Shield recharge per day.
constexpr std::int32_t kShieldRecharge = 10;
constexpr std::int32_t kFastShieldRecharge = 20;

// The tycoon bonus is paid once the counter is above this.
constexpr std::int32_t kTycoonDays = 200;

// Days of a pirate outpost's week.
constexpr std::int32_t kOutpostWeek = 7;

bool Owns(int perk) { return Perks[perk] > 0; }

// A counter already below the floor is lifted to it, so the result is never under the floor.
void CountDownTo(std::int32_t& counter, std::int32_t floor) { counter = std::max(SaturatingAdd(counter, -1), floor); }

// The dialogs and sounds a day may bring.
constexpr auto kDialogsAndSounds = std::make_tuple(
    &ScreenCalls::ShowMessage1, &ScreenCalls::ShowMessage2, &ScreenCalls::ShowMessage3, &ScreenCalls::ShowMessage4,
    &ScreenCalls::ShowMessage6, &ScreenCalls::ShowMessage7, &ScreenCalls::ShowMessage8, &ScreenCalls::ShowPictureDialog,
    &ScreenCalls::ShowMedalAward, &ScreenCalls::ShowFleetCommandScreen, &ScreenCalls::PlayEncounterSound,
    &ScreenCalls::PlayRewardJingle, &ScreenCalls::PlayVictoryJingle, &ScreenCalls::PlayAwardJingle);

// While the new world lets its warm-up days pass, the dialogs and sounds are
// taken out of the screen calls for the day and put back after it.
class QuietWarmUpDay {
 public:
  // The warm-up flag is read once and kept, so a change of NewWorldWarmUp during the day cannot
  // leave the handlers removed. The copy in saved_ is complete before the first handler is set to
  // null.
  QuietWarmUpDay() : quiet_(NewWorldWarmUp), saved_(Screens()) {
    if (quiet_) std::apply([](auto... handler) { ((Screens().*handler = nullptr), ...); }, kDialogsAndSounds);
  }
  // Puts back the listed handlers only; other screen calls that were changed during the day keep
  // their new value.
  ~QuietWarmUpDay() {
    if (quiet_)
      std::apply([this](auto... handler) { ((Screens().*handler = saved_.*handler), ...); }, kDialogsAndSounds);
  }
  // Copying is barred because each copy's destructor would write the saved handlers back again.
  QuietWarmUpDay(const QuietWarmUpDay&) = delete;
  QuietWarmUpDay& operator=(const QuietWarmUpDay&) = delete;

 private:
  bool quiet_;
  ScreenCalls saved_;
};

// The two dialogs of an age the character reaches; nothing for other ages.
void TellAge(std::int32_t age) {
  const char* message = nullptr;
  const char* warning = nullptr;
  switch (age) {
    case 70:
      message =
          "You have reached the age of 70 years. By all accounts, this is quite old for an adventurer. You know that "
          "you are starting to get too old for this job. Not everyone can achieve everything in one lifetime. "
          "Sometimes it´s best to leave things to a new generation of adventurers, just starting out and trying new "
          "ways and new abilities. You know that some decide to prolong their life with age drugs bought in bars, but "
          "do you really want to take that route?";
      warning =
          "The older your hero gets, the longer you will take to travel from one location to the next. It´s time to "
          "retire at a local bar and start a new game.";
      break;
    case 80:
      message =
          "You have reached the age of 80 years. People keep telling you that it´s time to retire. Not everyone can "
          "achieve everything in one lifetime. Sometimes it´s best to leave things to another generation of "
          "adventurers, just starting out and trying new ways and new abilities. You know that some decide to prolong "
          "their life with age drugs bought in bars, but do you really want to take that route?";
      break;
    case 120:
      message =
          "You have reached the age of 120 years. You are old and senile. Sometimes it´s difficult to eat without "
          "help. There is no sense in adventuring anymore. Not everyone can achieve everything in one lifetime. "
          "Sometimes it´s best to leave things to another generation of adventurers, just starting out and trying new "
          "ways and new abilities. You know that some decide to prolong their life with age drugs bought in bars, but "
          "do you really want to take that route?";
      break;
    // Leaves before any dialog, so message is set whenever the code below the switch runs.
    default: return;
  }
  if (warning == nullptr)
    warning =
        "The older your hero gets, the longer you will need to travel from one location to the next. It´s time to "
        "retire at a local bar and start a new game.";
  // Cleared before the picture dialog opens, so no earlier answer is still stored when it appears.
  StoryChoice = 0;
  CallScreen(Screens().ShowPictureDialog, GetPortraitFile(), std::string("Old age..."), std::string(message),
             std::string("Continue"), std::string("N/A"));
  CallScreen(Screens().ShowMessage3, std::string("Warning"), std::string(warning));
}

void ShowLoanNotice(const char* text) { CallScreen(Screens().ShowMessage3, std::string("Loan"), std::string(text)); }

}  // namespace

// Effects 0 to 4 give 1 to 5 percent; -2 counts as 0 and gives 1, 9 counts as 4 and gives 5.
std::int32_t GetWarBondLossRate(std::int32_t effect) { return std::clamp(effect, 0, 4) + 1; }

// Visits every slot, whether or not a location is visible there. Three of the counters run on to
// -100, so the days since they ran out can still be told; the raid and family visit counters stop
// at 0.
void CountDownLocationTimers() {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      TDataRow& location = Locations[s][l];
      location[TLocationRecord::BoughtToday] = 0;
      CountDownTo(location[TLocationRecord::GovernorTalkCooldown], kCooldownFloor);
      CountDownTo(location[TLocationRecord::DayCounter33], kCooldownFloor);
      CountDownTo(location[TLocationRecord::BarCooldown], kCooldownFloor);
      CountDownTo(location[TLocationRecord::RaidCooldown], 0);
      CountDownTo(location[TLocationRecord::FamilyVisitCooldown], 0);
    }
}

void AdvanceCalendarAndAge() {
  // The age is taken on both sides of the date change, so a notice comes on the day the age
  // changes and not on every day of that year.
  const std::int32_t before = GetCharacterAge();
  GameDay = SaturatingAdd(GameDay, 1);
  const std::int32_t after = GetCharacterAge();
  if (after != before) TellAge(after);
}

void DailyLoan() {
  // Without a debt both loan counters stand still.
  if (Player[TPlayerRecord::LoanOwed] <= 0) return;
  std::int32_t& days = Player[TPlayerRecord::LoanDaysLeft];
  AddSaturated(days, -1);
  AddSaturated(Player[TPlayerRecord::LoanEarlyDaysLeft], -1);
  // Tested for equality so that the warning comes once per countdown; a countdown that starts at
  // 30 or lower brings none.
  if (days == kLoanWarningDays)
    ShowLoanNotice(
        "You have less than 30 days left to repay your loan or the loan will automatically renewed with a doubled "
        "interest rate!");
  // The amount owed is added to itself, so 5000 becomes 10000, and the countdown restarts at 500.
  // Repeated renewals stop at the largest value the field can hold.
  if (days <= 0) {
    std::int32_t& owed = Player[TPlayerRecord::LoanOwed];
    AddSaturated(owed, owed);
    days = kLoanRenewalDays;
    ShowLoanNotice(
        "You have not paid back your debt in time. The loan is automatically renewed with a doubled interest rate!");
  }
}

void DailyWarBonds() {
  CountDownTo(Player[TPlayerRecord::WarBondsLockDays], 0);
  std::int32_t& bonds = Player[TPlayerRecord::WarBonds];
  // The draw is made only when bonds are held, and 15 of the 100 values (0 to 14) bring a loss.
  if (bonds > 0 && Random(100) < kWarBondLossChance) {
    // The product is 64-bit, since bonds times 5 may exceed 32 bits. The division drops fractions:
    // 250 at 3 percent loses 7 and leaves 243, while 33 at 3 percent loses nothing.
    const std::int64_t loss =
        static_cast<std::int64_t>(bonds) * GetWarBondLossRate(Player[TPlayerRecord::WarBondsEffect]) / 100;
    bonds = static_cast<std::int32_t>(bonds - loss);
  }
  // With no bonds left the effect returns to 0, so later bonds do not inherit the old loss rate.
  // The daily loss alone cannot bring this about, as it takes 5 percent at most.
  if (bonds <= 0) Player[TPlayerRecord::WarBondsEffect] = 0;
}

void ChargePirateOutposts() {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      TDataRow& location = Locations[s][l];
      // A place that fails one of these tests keeps its day counter as it stands, and counting
      // goes on from there once it qualifies.
      if (location[TLocationRecord::Visible] <= 0 || location[TLocationRecord::Kind] != lkPirateHideout ||
          location[TLocationRecord::OwnedByPlayer] <= 0)
        continue;
      std::int32_t& day = location[TLocationRecord::WeekDayCounter];
      AddSaturated(day, 1);
      // A counter past the week (from an old save) ends its week too.
      if (day < kOutpostWeek) continue;
      day = 0;
      // The fee depends on the system's security level and is booked without looking at the
      // balance, which may go below zero.
      AddSaturated(location[TLocationRecord::Balance],
                   -static_cast<std::int64_t>(GetHideoutWeeklyCost(StarSystems[s][TStarSystemRecord::SecurityLevel])));
    }
}

// The cap and then the floor follow the recharge. With a maximum of 100, shields of 95 end at 100,
// while shields of 20 reach 30 and are lifted to 50.
void RechargeShields() {
  const std::int32_t maximum = GetShipBaseShields(PlayerShip[TShipRecord::ShipType]);
  std::int32_t& shields = PlayerShip[TShipRecord::Shields];
  AddSaturated(shields, Owns(pkFastRecharge) ? kFastShieldRecharge : kShieldRecharge);
  if (shields > maximum) shields = maximum;
  if (shields < maximum / 2) shields = maximum / 2;
}

void UpdateCargoSpace() {
  const std::int32_t capacity =
      GetCargoCapacity(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::CargoSystemModel]);
  // Leaving on an equal size keeps the trade panel from being refreshed on every day.
  if (capacity == PlayerShip[TShipRecord::CargoCapacity]) return;
  PlayerShip[TShipRecord::CargoCapacity] = capacity;
  UpdateTradePanel();
}

void DailyTycoonBonus() {
  const bool advanced = Owns(pkAdvancedTycoon);
  // The advanced perk replaces the plain one, so a player with both gets 10 percent and not 15.
  // Both share one counter, and gaining the advanced perk keeps the days already counted.
  const bool tycoon = Owns(pkTycoon) && !advanced;
  if (!tycoon && !advanced) return;
  std::int32_t& counter = Player[TPlayerRecord::TycoonDayCounter];
  AddSaturated(counter, 1);
  if (counter <= kTycoonDays) return;
  // Reset before the credits are looked at: a player in debt on the pay day forgoes the bonus and
  // waits another full 201 days.
  counter = 0;
  // Investments yield nothing on debts: the bonus is paid only on credits.
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  if (credits <= 0) return;
  // Fractions are dropped: 1050 credits yield 105 with the advanced perk and 52 with the plain
  // one.
  const std::int32_t bonus = advanced ? credits / 10 : credits / 20;
  AddSaturated(credits, bonus);
  UpdateMoneyAndShields();
  const char* text = advanced ? "Your different investments (\"Advanced Tycoon ability\") increase your wealth by "
                                "10%. You receive $ "
                              : "Your different investments (\"Tycoon ability\") increase your wealth by 5%. You "
                                "receive $ ";
  CallScreen(Screens().ShowMessage7, std::string("treasurer.jpg"), text + FormatThousands(bonus) + ".");
}

void DailyRadarContacts() {
  // Ships stay in the system they were met in: contacts of another system are
  // gone once the ship has changed system. A contact of no known system (from
  // a game saved before contacts kept one) stays.
  const std::int32_t system = PlayerShip[TShipRecord::System];
  // Foreign contacts go before the refill below, so that their slots can take ships of the current
  // system on the same day.
  for (int c = 1; c <= kRadarContactCount; ++c) {
    TDataRow& contact = RadarContacts[c];
    const std::int32_t metIn = contact[TRadarContact::System];
    if (metIn != 0 && metIn != system) ClearRows(contact);
  }
  AgeAndRefillRadarContacts();
  for (int c = 1; c <= kRadarContactCount; ++c) {
    TDataRow& contact = RadarContacts[c];
    // New contacts receive their system here, as the refill does not write it, and older ones
    // without a system are assigned the current one. Empty slots get 0.
    contact[TRadarContact::System] = contact[TRadarContact::Active] > 0 ? system : 0;
  }
}

void CountDownCriminalFlags() {
  for (int f = 1; f <= 5; ++f) {
    TDataRow& faction = FactionRelations[f];
    if (faction[TFactionRecord::Active] <= 0 || faction[TFactionRecord::CriminalDays] <= 0) continue;
    faction[TFactionRecord::CriminalDays] -= 1;
    // Reached only on the step from 1 to 0, because a counter at 0 is skipped above; the notice
    // therefore comes once.
    if (faction[TFactionRecord::CriminalDays] == 0)
      CallScreen(
          Screens().ShowMessage3, std::string("Escaped!"),
          "You have escaped the investigations of the " + FactionName(f) + " and your criminal flag has worn off.");
  }
}

// Several steps draw from the random generator, so moving a step changes the results of the later
// ones as well as the order of the dialogs. A new step belongs after the steps whose results it
// reads.
void AdvanceDay() {
  // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
  // restore the handlers before the first step runs.
  const QuietWarmUpDay quiet;
  CountDownLocationTimers();
  AdvanceCalendarAndAge();
  DailyDiplomacy();
  DailyMarketEvent();
  DailyCampaignResolution();
  DailyLoan();
  DailyTreasureFleet();
  DailyWarBonds();
  CallRule(Rules().RunWeeklyCompanyProduction);
  CallRule(Rules().RunWeeklyOwnedSystemsUpdate);
  ChargePirateOutposts();
  RechargeShields();
  RecomputePrices();
  RecomputeStock();
  CallRule(Rules().RefreshMissionOffers);
  UpdateCargoSpace();
  RollKnownPrices();
  DailyTycoonBonus();
  DailyRadarContacts();
  CountDownCriminalFlags();
  CallRule(Rules().CheckLevelUp);
  // Space objects age only while the flight screen is up and a location is selected; on other days
  // they stay as they are.
  if (FlightScreenShown() && SelectedLocation > 0) AgeAndSpawnSpaceObjects();
  CheckCivilWarWon();
}
