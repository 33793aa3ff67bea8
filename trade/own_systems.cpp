/*
 * Runs the systems of the player's empire and carries out the orders given for them. Each call of
 * RunWeeklyOwnedSystemsUpdate counts as one day: it moves the defence countdown and, on every
 * seventh day of a system, settles debt, population, loyalty, a possible rebellion and the
 * treasury. The Switch functions only change levels in the shared StarSystems rows, so their
 * effect on people and money comes with the next settled week. PayPublicDebts moves the player's
 * credits into a treasury in debt.
 */
#include "trade/own_systems.h"

#include <algorithm>
#include <string>

#include "navigation/news_list.h"
#include "navigation/news_texts.h"
#include "navigation/war.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/text_codec.h"

namespace {

using namespace TStarSystemRecord;

constexpr std::int32_t kWeekDays = 7;
// Public debt: a treasury below this many weeks of tax income.
constexpr std::int64_t kDebtWeeks = 10;
// Rebellions start below this loyalty; a draw below kBreakawayDraw breaks the system away.
constexpr std::int32_t kRebellionLoyalty = 30;
constexpr std::int32_t kBreakawayDraw = 10;
// A governor's popularity after the system broke away.
constexpr std::int32_t kRebelGovernorPopularity = 20;
// Days the new owner wants the player after the faction's end.
constexpr std::int32_t kCollapseCriminalDays = 360;
constexpr std::int32_t kNewsDays = 20, kNewsExtraDays = 30;

// The first of two draws a - b is the subtracted one.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  // Kept as a separate statement because C++ does not fix which operand of a subtraction is
  // evaluated first, and swapping the draws would change the results. Difference(2, 3) lies in
  // -2..1 and tends downwards, (3, 2) in -1..2 and tends upwards, (3, 3) is balanced.
  const std::int32_t subtracted = Random(b);
  return Random(a) - subtracted;
}

bool Active(std::int32_t faction) { return FactionRelations[faction][TFactionRecord::Active] > 0; }

bool PublicDebt(const TDataRow& row, std::int32_t income) {
  // With an income of 1,000 the debt becomes public at -10,001, not yet at -10,000. The product is
  // formed in 64 bits so that a large income cannot overflow.
  return row[Treasury] < -kDebtWeeks * static_cast<std::int64_t>(income);
}

std::int32_t Income(const TDataRow& row) { return GetTaxIncome(row[SecurityLevel], row[TaxRate], row[Population]); }

int PushEmpireNews(std::int32_t type, std::int32_t s, std::string headline) {
  // Gives 20 to 49 days. The headline must be stored under this slot before ShowNews, which reads
  // it from there.
  const int slot = StartNewsItem(type, Random(kNewsExtraDays) + kNewsDays);
  TDataRow& item = NewsItems[slot];
  item[TNewsRecord::Subject] = s;
  item[TNewsRecord::System] = s;
  NewsHeadlines[slot] = std::move(headline);
  return slot;
}

// The news at once; the faction's name in it is the player's own typing.
void ShowNews(int slot, const std::string& text) {
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("News!"), AsCaptionText(NewsHeadlines[slot]),
             AsCaptionText(text));
}

// Step 5: the people of the system by its infrastructure.
void GrowPopulation(TDataRow& row, std::int32_t normal) {
  std::int32_t& population = row[Population];
  std::int32_t& loyalty = row[Loyalty];
  // A week's growth or loss stays below a tenth of the normal population: for 1,000,000 it is 0 to
  // 99,999.
  const std::int32_t step = normal / 10;
  switch (row[InfrastructureLevel]) {
    case 1:
      if (population > normal / 2) AddSaturated(population, -static_cast<std::int64_t>(Random(step)));
      AddSaturated(loyalty, Difference(2, 3));
      break;
    case 2:
      if (population < normal) AddSaturated(population, Random(step));
      AddSaturated(loyalty, Difference(3, 3));
      break;
    case 3:
      if (population <= 2 * static_cast<std::int64_t>(normal)) AddSaturated(population, Random(step));
      AddSaturated(loyalty, Difference(3, 2));
      break;
    default: break;
  }
  // Applies at every infrastructure level and after the limits above, so the population keeps
  // wavering around them by up to 49,999.
  AddSaturated(population, Difference(50000, 50000));
}

// Step 6: lower taxes win the people over (until they are content, near 80
// percent), higher ones cost their loyalty.
void DriftLoyaltyByTaxes(TDataRow& row) {
  std::int32_t& loyalty = row[Loyalty];
  switch (row[TaxRate]) {
    case 1:
      // The limit is drawn anew each week, from 80 to 84, so loyalty levels off softly.
      if (loyalty < 80 + Random(5)) AddSaturated(loyalty, Difference(3, 2));
      break;
    case 2: AddSaturated(loyalty, Difference(3, 3)); break;
    case 3: AddSaturated(loyalty, Difference(2, 3)); break;
    default: break;
  }
}

// The draw of a rebellion week by the loyalty below 30.
std::int32_t RebellionDraw(std::int32_t loyalty) {
  // Against kBreakawayDraw = 10 the weekly chance is 10 percent at loyalty 0, 2.5 up to 10, 1.25
  // up to 20 and 0.5 up to 29.
  if (loyalty <= 0) return Random(100);
  if (loyalty <= 10) return Random(400);
  if (loyalty <= 20) return Random(800);
  return Random(2000);
}

// Step 8's breakaway of system s.
void BreakAway(std::int32_t s) {
  TDataRow& row = StarSystems[s];
  std::int32_t owner = Random(4) + 1;
  // Keeps the drawn owner if that faction is active, otherwise takes the first active one from 1
  // to 4. If 3 was drawn but is inactive, and so is 1, the result is 2.
  for (std::int32_t fallback = 1; fallback <= 4; ++fallback)
    if (!Active(owner)) owner = fallback;
  Locations[s][2][TLocationRecord::GovernorPopularity] = kRebelGovernorPopularity;
  for (int o = 1; o <= kSpaceObjectCount; ++o) {
    TDataRow& object = SpaceObjects[s][o];
    if (object[TSpaceObjectRecord::Active] > 0 && object[TSpaceObjectRecord::Kind] == sokOwnFleet)
      object[TSpaceObjectRecord::Active] = 0;
  }
  // Reached with an inactive owner only when none of the four factions is active; the system then
  // keeps its owner.
  if (!Active(owner)) return;
  row[Owner] = owner;
  for (int l = 1; l <= kSlotCount; ++l)
    if (Locations[s][l][TLocationRecord::Visible] > 0) Locations[s][l][TLocationRecord::Owner] = owner;

  // The owner was changed above, so this counts what the empire has left. At zero the empire ends,
  // and the player is without a faction.
  if (CountSystemsOwnedBy(faOwnEmpire) > 0) {
    const int slot = PushEmpireNews(ntBreakaway, s, "Rebellion in " + SystemName(s));
    ShowNews(slot, NewsBreakawayText(SystemName(s), slot));
    return;
  }
  FactionRelations[owner][TFactionRecord::CriminalDays] = kCollapseCriminalDays;
  const int slot = PushEmpireNews(ntEmpireCollapse, s, FactionName(faOwnEmpire) + " crushed!");
  FactionRelations[faOwnEmpire][TFactionRecord::Active] = 0;
  Player[TPlayerRecord::Faction] = 0;
  CallScreen(Screens().PlayEncounterSound);
  ShowNews(slot, NewsEmpireCollapseText(slot));
}

// Steps 4 to 9: the week of system s.
void RunSystemWeek(std::int32_t s) {
  TDataRow& row = StarSystems[s];
  const std::int32_t level = row[SecurityLevel];
  const std::int32_t normal = GetNormalPopulation(level);
  std::int32_t& loyalty = row[Loyalty];

  if (PublicDebt(row, Income(row))) {
    AddSaturated(loyalty, -1);
    // The flag limits the news to once per bankruptcy; PayPublicDebts clears it when the debt is
    // paid in full.
    if (row[TreasuryBankrupt] == 0) {
      row[TreasuryBankrupt] = 1;
      const int slot = PushEmpireNews(ntPublicDebt, s, SystemName(s) + " bankrupt.");
      ShowNews(slot, NewsPublicDebtText(SystemName(s), slot));
    }
  }
  GrowPopulation(row, normal);
  DriftLoyaltyByTaxes(row);
  const std::int32_t income = Income(row);
  // Tested again with the income after the population changed; a public debt costs another 0 to 4
  // points.
  if (PublicDebt(row, income)) AddSaturated(loyalty, -static_cast<std::int64_t>(Random(5)));
  // The steps above may leave 0..100, so the clamp comes before loyalty decides on a rebellion.
  loyalty = std::clamp(loyalty, 0, 100);

  if (loyalty < kRebellionLoyalty && RebellionDraw(loyalty) < kBreakawayDraw) BreakAway(s);

  const std::int64_t spending = static_cast<std::int64_t>(GetInfrastructureCost(level, row[InfrastructureLevel])) +
                                GetProductionCost(level, row[ProductionLevel]) +
                                GetDefenseCost(level, row[DefenceOrdered]);
  AddSaturated(row[Treasury], income - spending);
}

// Goes 1, 2, 3 and back to 1; a value outside that range also becomes 1.
void StepLevel(std::int32_t& level) { level = level >= 1 && level < 3 ? level + 1 : 1; }

TDataRow* System(std::int32_t s) { return IsSystem(s) ? &StarSystems[s] : nullptr; }

}  // namespace

void RunWeeklyOwnedSystemsUpdate() {
  for (int s = 1; s <= kSystemCount; ++s) {
    TDataRow& row = StarSystems[s];
    if (row[Exists] <= 0 || row[Owner] != faOwnEmpire) continue;
    std::int32_t& days = row[TreasuryDayCounter];
    days = SaturatingAdd(days, 1);
    std::int32_t& countdown = row[DefenceUpgradeDays];
    countdown = SaturatingAdd(countdown, -1);
    // The order takes effect on the call after the countdown reached 0: from 1, the first call
    // gives 0 and the second installs the level. Without a pending order this copies an equal
    // level.
    if (countdown < 0) {
      countdown = 0;
      row[DefenceLevel] = row[DefenceOrdered];
    }
    if (days < kWeekDays) continue;
    days = 0;
    RunSystemWeek(s);
  }
}

std::int32_t OwnSystemOnScreen() {
  const std::int32_t s = PlayerShip[TShipRecord::System];
  return IsSystem(s) ? s : 0;
}

void SwitchTaxRate(std::int32_t s) {
  if (TDataRow* row = System(s)) StepLevel((*row)[TaxRate]);
}
void SwitchInfrastructure(std::int32_t s) {
  if (TDataRow* row = System(s)) StepLevel((*row)[InfrastructureLevel]);
}
void SwitchProduction(std::int32_t s) {
  if (TDataRow* row = System(s)) StepLevel((*row)[ProductionLevel]);
}

void SwitchDefence(std::int32_t s) {
  TDataRow* row = System(s);
  if (!row) return;
  StepLevel((*row)[DefenceOrdered]);
  // Every switch restarts the countdown: a higher level takes kDefenceUpgradeDays, a lower one 1,
  // and returning to the level in effect cancels the order.
  const std::int32_t ordered = (*row)[DefenceOrdered], inEffect = (*row)[DefenceLevel];
  (*row)[DefenceUpgradeDays] = ordered == inEffect ? 0 : (ordered > inEffect ? kDefenceUpgradeDays : 1);
}

void PayPublicDebts(std::int32_t s) {
  TDataRow* row = System(s);
  if (!row) return;
  std::int32_t& treasury = (*row)[Treasury];
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  const std::int64_t debt = -static_cast<std::int64_t>(treasury);
  if (treasury >= 0) {
    CallScreen(Screens().ShowMessage3, std::string("N/A"), std::string("This system has not any debts."));
  } else if (credits <= 0) {
    CallScreen(Screens().ShowMessage3, std::string("N/A"), std::string("You do not have any money."));
  } else if (credits < debt) {
    // Cleared first so that an answer left from an earlier question cannot count as consent.
    YesNoQuestionResult = daNone;
    CallScreen(Screens().ShowMessage4, std::string("Not enough money"),
               std::string("You do not have enough money to pay everything. Do you want to pay as much as you can?"));
    if (YesNoQuestionResult != daYes) return;
    // A treasury of -5,000 and 2,000 credits end as -3,000 and 0. The bankrupt flag stays set
    // because debt remains.
    treasury += credits;
    credits = 0;
    CallScreen(Screens().ShowMessage3, std::string("Debts"),
               std::string("You pay as much of the system´s debts as you can."));
  } else {
    // The debt is at most the credits here, so the difference fits into 32 bits and is not
    // negative.
    credits = static_cast<std::int32_t>(credits - debt);
    treasury = 0;
    (*row)[TreasuryBankrupt] = 0;
    CallScreen(Screens().ShowMessage3, std::string("Debts"),
               std::string("You pay the debts of the system´s treasury."));
  }
}
