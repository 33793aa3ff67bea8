/*
 * Keeps the accounts, stocks and production of the player's companies, which live directly in the
 * Locations rows. Two paths work on them. The daily run walks the rows and, when a row's own
 * counter reaches seven, takes that company through costs, supply, output and sale in this order.
 * The screen actions find their row through OwnedCompany, then move money or goods between it and
 * the player's credits or cargo hold. Both share the same fields, so a ticked order box or a paid
 * debt decides how the next weekly run goes.
 */
#include "trade/companies.h"

#include <algorithm>
#include <limits>

#include "navigation/news_list.h"
#include "navigation/news_texts.h"
#include "state/awards.h"
#include "state/cargo_hold.h"
#include "state/compiler_quirks.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/records.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/text_codec.h"

namespace {

constexpr std::int32_t kWeekDays = 7;
// A company pauses once its debts pass this many times the price of its level.
constexpr std::int64_t kBankruptcyFactor = 10;
// The galaxy-wide purchase multiplies the week's costs by this.
constexpr std::int32_t kGalaxyPurchaseFactor = 4;
constexpr std::size_t kNameBytes = 255;

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::string
    Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

void Notice(const std::string& topic, const std::string& text) { CallScreen(Screens().ShowMessage3, topic, text); }
KV_STRING_COPY_WARNINGS_ON

void RefreshCompanyScreen() { CallScreen(Screens().UpdateCompanyScreen); }

// Only the exact value 1 counts as ticked, the same test that ToggleCompanyOrder and
// CompanyOrdered use.
bool Ticked(const TDataRow& row, int field) { return row[field] == 1; }

// The bankruptcy news of the company at (s, l), shown at once.
void ReportBankruptcy(std::int32_t s, std::int32_t l) {
  // Random(30) + 20 gives 20..49. The record and its headline are filled in before the dialog
  // call, which shows the headline and builds its text from the slot.
  const int slot = StartNewsItem(ntBankruptcy, Random(30) + 20);
  TDataRow& item = NewsItems[slot];
  item[TNewsRecord::Subject] = s;
  item[TNewsRecord::Subject2] = l;
  item[TNewsRecord::System] = s;
  NewsHeadlines[slot] = LocationTexts[s][l][3] + " bankrupt.";
  CallScreen(Screens().ShowMessage8, std::string("news.jpg"), std::string("News!"), AsCaptionText(NewsHeadlines[slot]),
             AsCaptionText(NewsBankruptcyText(SystemName(s), slot)));
}

// Buys the missing supply from the markets of the company's own system, in
// slot order, at the price of the company's location; returns what is still
// missing.
std::int32_t BuySupplyInSystem(std::int32_t s, std::int32_t l, std::int32_t good, std::int32_t need) {
  // Purchases go on the company's account, not the player's credits, and may push the balance
  // below zero. With 20 units missing and market stocks of 12 and 30, the first market is emptied,
  // the second gives 8 and keeps 22, and 0 is returned.
  TDataRow& company = Locations[s][l];
  // Held in 64 bits so that price times units cannot overflow before AddSaturated brings the sum
  // back into the balance's range.
  const std::int64_t price = GoodPrices[s][l][good];
  for (int market = 1; market <= kSlotCount && need > 0; ++market) {
    if (Locations[s][market][TLocationRecord::Visible] <= 0) continue;
    std::int32_t& stock = GoodStock[s][market][good];
    if (stock <= 0) continue;
    const std::int32_t units = std::min(need, stock);
    stock -= units;
    need -= units;
    AddSaturated(company[TLocationRecord::Balance], -price * units);
  }
  return need;
}

// One week of the company at (s, l).
void RunCompanyWeek(std::int32_t s, std::int32_t l) {
  TDataRow& company = Locations[s][l];
  const std::int32_t kind = company[TLocationRecord::Kind];
  const std::int32_t level = company[TLocationRecord::CompanyLevel];
  // Counts down to what is still missing as stock and purchases cover it; 0 further down means
  // that the week's production can run.
  std::int32_t need = GetCompanySupplyNeed(kind, level);
  const std::int32_t output = GetCompanyOutput(kind, level);
  const std::int32_t supply = GetCompanySupplyGood(kind);
  const std::int32_t product = GetCompanyProduct(kind, level);
  std::int32_t cost = GetCompanyWeeklyCost(kind, level);
  const std::int64_t limit = GetCompanyUpgradeCost(kind, level);
  const bool local = Ticked(company, TLocationRecord::CompanyAutoBuyLocal);
  const bool galaxy = Ticked(company, TLocationRecord::CompanyAutoBuyGalaxy);
  std::int32_t& supplyStock = company[TLocationRecord::CompanySupplyStock];

  // The surcharge applies only in a week when the stock falls short, so this must be tested before
  // the stock is used up. Weekly costs of 500 become 750 with the local order and 2,000 with the
  // galaxy-wide one, which wins when both are ticked.
  if (need > supplyStock && (local || galaxy))
    cost = galaxy ? SaturatingMultiply(cost, kGalaxyPurchaseFactor) : SaturatingAdd(cost, cost / 2);

  // With a level price of 25,000 the company pauses below -250,000; at exactly -250,000 it still
  // runs. A paused week charges no costs, makes nothing and sells nothing. The flag keeps the news
  // to one report while the pause lasts.
  if (company[TLocationRecord::Balance] < -kBankruptcyFactor * limit) {
    if (company[TLocationRecord::CompanyBankrupt] == 0) {
      company[TLocationRecord::CompanyBankrupt] = 1;
      ReportBankruptcy(s, l);
    }
    return;
  }

  AddSaturated(company[TLocationRecord::Balance], -static_cast<std::int64_t>(cost));
  if (need <= supplyStock) {
    supplyStock -= need;
    need = 0;
  } else {
    // A negative stock counts as empty, so it cannot raise the need. A need of 20 with 5 in stock
    // leaves 15 to buy.
    need -= std::max(supplyStock, 0);
    supplyStock = 0;
    if (local && !galaxy) need = BuySupplyInSystem(s, l, supply, need);
    if (galaxy && need > 0) {
      // The galaxy-wide purchase takes no units from any market's stock, so it covers the whole
      // shortage at the local price and cannot come up short.
      AddSaturated(company[TLocationRecord::Balance], -static_cast<std::int64_t>(GoodPrices[s][l][supply]) * need);
      need = 0;
    }
  }
  // Output is all or nothing: one missing supply unit means no product this week, though the costs
  // are already charged.
  if (need == 0) AddSaturated(company[TLocationRecord::CompanyProductStock], output);

  // Comes after production, so the week's fresh output is sold along with older stock.
  if (Ticked(company, TLocationRecord::CompanyAutoSell)) {
    std::int32_t& stock = company[TLocationRecord::CompanyProductStock];
    // The product is formed in 64 bits and halved last, so rounding happens once: 3 units at 101
    // bring 303 / 2 = 151.
    AddSaturated(company[TLocationRecord::Balance], static_cast<std::int64_t>(GoodPrices[s][l][product]) * stock / 2);
    stock = 0;
  }
}

// The company record at the ship's place, or nullptr when the player owns none there.
TDataRow* OwnedCompany(std::int32_t& s, std::int32_t& l) {
  // CompanyPlace fills s and l before it judges them, so they may hold unusable indices when
  // nullptr comes back; use them only after a non-null result. The pointer leads into Locations
  // itself, so writes through it change the game state at once.
  if (!CompanyPlace(s, l)) return nullptr;
  TDataRow& row = Locations[s][l];
  return row[TLocationRecord::OwnedByPlayer] > 0 ? &row : nullptr;
}

// Returns a reference, so the empty name for a number outside 1..kGoodCount has to be static to
// outlive the call.
const std::string& GoodName(std::int32_t good) {
  static const std::string none;
  return good >= 1 && good <= kGoodCount ? GoodNames[good] : none;
}

}  // namespace

// Kinds not listed, such as a pirate hideout, give None, for which the company screen has no
// pictures or flavour text.
CompanyGroup GetCompanyGroup(std::int32_t locationKind) {
  switch (locationKind) {
    case lkAgricultural:
    case lkLuxury: return CompanyGroup::Farm;
    case lkMining: return CompanyGroup::Mine;
    case lkIndustrial:
    case lkLocalCapital:
    case lkCapital: return CompanyGroup::Factory;
    default: return CompanyGroup::None;
  }
}

// Callers must test for 0 before indexing a row with the result, since 0 stands for "no such box".
int CompanyOrderField(std::int32_t box) {
  switch (box) {
    case 1: return TLocationRecord::CompanyAutoBuyLocal;
    case 2: return TLocationRecord::CompanyAutoBuyGalaxy;
    case 3: return TLocationRecord::CompanyAutoSell;
    default: return 0;
  }
}

// Goes through systems and slots in rising order. Companies in one system that buy locally draw on
// the same market stocks, so on a shared day the lower slot is served first.
void RunWeeklyCompanyProduction() {
  for (int s = 1; s <= kSystemCount; ++s)
    for (int l = 1; l <= kSlotCount; ++l) {
      TDataRow& row = Locations[s][l];
      if (row[TLocationRecord::Visible] <= 0 || row[TLocationRecord::OwnedByPlayer] <= 0 ||
          row[TLocationRecord::Kind] <= 0)
        continue;
      // Each row counts for itself, so companies need not have their week on the same day. A
      // counter at 6 becomes 7, is set back to 0 and starts the week; a paused company keeps
      // counting too and is looked at again seven days later.
      std::int32_t& days = row[TLocationRecord::WeekDayCounter];
      days = SaturatingAdd(days, 1);
      if (days < kWeekDays) continue;
      days = 0;
      RunCompanyWeek(s, l);
    }
}

bool CompanyPlace(std::int32_t& system, std::int32_t& location) {
  system = PlayerShip[TShipRecord::System];
  location = PlayerShip[TShipRecord::Location];
  return IsSystem(system) && location >= 1 && location <= kSlotCount;
}

// Levels go up one at a time: a level 2 company is offered 3 but not 4 or 2. At level 5 nothing is
// left to offer.
bool CompanyUpgradeOffered(std::int32_t level) {
  std::int32_t s = 0, l = 0;
  const TDataRow* company = OwnedCompany(s, l);
  return company && level >= 2 && level <= 5 && (*company)[TLocationRecord::CompanyLevel] == level - 1;
}

void UpgradeCompany(std::int32_t level) {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  // The offer is tested again here, so a click that no longer fits the level changes nothing. It
  // also proves that level is 2..5, which the index into kDone below relies on.
  if (!company || !CompanyUpgradeOffered(level)) return;
  const std::int32_t kind = (*company)[TLocationRecord::Kind];
  const std::int32_t price = GetCompanyUpgradeCost(kind, level);
  const std::int32_t supply = GetCompanyUpgradeSupply(kind, level);
  // Both refusals come before anything is taken, so a failed upgrade leaves credits, stock and
  // level as they were. They also keep the two plain subtractions below from going under zero.
  if (Player[TPlayerRecord::Credits] < price) {
    Notice("Upgrade", "You do not have enough money.");
    return;
  }
  std::int32_t& stock = (*company)[TLocationRecord::CompanySupplyStock];
  if (stock < supply) {
    Notice("Upgrade", "Your company needs to have " + std::to_string(supply) + " units of " +
                          Quoted(GoodName(GetCompanySupplyGood(kind))) + " in stock.");
    return;
  }
  Player[TPlayerRecord::Credits] -= price;
  stock -= supply;
  (*company)[TLocationRecord::CompanyLevel] = level;
  // The flavour texts of the higher levels tell of the new product.
  LocationTexts[s][l][4] = GetCompanyProductName(kind, level);
  // Redrawn after level, stock and product name have changed, so the screen reads the new values.
  RefreshCompanyScreen();
  // Entries 0 and 1 are fillers that let the level serve as the index.
  static const char* const kDone[] = {"",
                                      "",
                                      "You upgrade your company to level 2!",
                                      "You upgrade your company to level 3!",
                                      "You upgrade your company to level 4.",
                                      "You upgrade your company to level 5."};
  Notice("Upgrade", kDone[level]);
}

// Empties the hold of the one good the company's kind needs, whatever the amount; the weekly need
// sets no limit on what the stock takes.
void UnloadCompanySupply() {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  if (!company) return;
  const std::int32_t good = GetCompanySupplyGood((*company)[TLocationRecord::Kind]);
  if (good < 1 || good > kGoodCount) return;
  const std::string& name = GoodName(good);
  const std::int32_t units = CargoHold[good];
  if (units > 0) {
    CargoHold[good] = 0;
    AddSaturated((*company)[TLocationRecord::CompanySupplyStock], units);
    RefreshCompanyScreen();
    UpdateTravelScreen(0, s);
    Notice(name, "You unload " + std::to_string(units) + " units of " + Quoted(name) + ".");
  } else {
    Notice("No " + Quoted(name), "You do not have any " + Quoted(name) + " in your cargobay.");
  }
  RefreshCompanyScreen();
}

void LoadCompanyProducts() {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  if (!company) return;
  // Debts block the loading but leave the products in stock.
  if ((*company)[TLocationRecord::Balance] < 0) {
    Notice("Debts!", "You first have to pay the debts before you can load up the goods!");
    return;
  }
  std::int32_t& stock = (*company)[TLocationRecord::CompanyProductStock];
  if (stock <= 0) return;
  if (UsedCargoSpace() >= CargoHoldSize()) {
    Notice("No cargospace", "You do not have any cargospace left.");
    return;
  }
  // The stock is a bare count of units; which good goes aboard follows from the company's kind and
  // its level at this moment.
  const std::int32_t product =
      GetCompanyProduct((*company)[TLocationRecord::Kind], (*company)[TLocationRecord::CompanyLevel]);
  if (product < 1 || product > kGoodCount) return;
  // With 80 units in stock and 50 free spaces, 50 go aboard and 30 stay. The narrowing cast fits
  // because the result is never above the 32-bit stock.
  const auto amount = static_cast<std::int32_t>(std::min<std::int64_t>(stock, FreeCargoSpace()));
  AddSaturated(CargoHold[product], amount);
  stock -= amount;
  RefreshCompanyScreen();
  UpdateTravelScreen(0, s);
  const std::string& name = GoodName(product);
  Notice(name, "You load up " + Quoted(std::to_string(amount)) + " units of " + name + ".");
}

void PayCompanyDebts() {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  if (!company) return;
  std::int32_t& balance = (*company)[TLocationRecord::Balance];
  std::int32_t& credits = Player[TPlayerRecord::Credits];
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const std::int64_t debt = -static_cast<std::int64_t>(balance);
  if (balance >= 0) {
    Notice("N/A", "You do not have any debts.");
  } else if (credits <= 0) {
    Notice("N/A", "You do not have any money.");
  } else if (credits < debt) {
    // Part payment takes all the credits: 300 credits against a balance of -1,000 leave 0 and
    // -700. The bankruptcy flag stays set.
    const std::int32_t paid = credits;
    balance += paid;
    credits = 0;
    UpdateMoneyAndShields();
    Notice("Pay debts:", "You pay " + FormatThousands(paid) + "$ of the company debts.");
  } else {
    // Full payment also clears the bankruptcy flag, so that a later collapse is reported as news
    // again.
    credits = static_cast<std::int32_t>(credits - debt);
    balance = 0;
    (*company)[TLocationRecord::CompanyBankrupt] = 0;
    UpdateMoneyAndShields();
    Notice("Pay debts:", "You pay the company debts.");
  }
  RefreshCompanyScreen();
}

void WithdrawCompanyBalance() {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  if (!company) return;
  std::int32_t& balance = (*company)[TLocationRecord::Balance];
  if (balance == 0) {
    Notice("Deduct balance", "You do not have any money.");
  } else if (balance > 0) {
    // What the credits cannot hold stays on the company's account.
    std::int32_t& credits = Player[TPlayerRecord::Credits];
    // With credits at 2,147,483,000 the room is 647, so a balance of 1,000 pays out 647 and keeps
    // 353. Room cannot be negative, which std::clamp needs for its upper bound.
    const std::int64_t room = std::numeric_limits<std::int32_t>::max() - static_cast<std::int64_t>(credits);
    const auto amount = static_cast<std::int32_t>(std::clamp<std::int64_t>(balance, 0, room));
    credits += amount;
    balance -= amount;
    UpdateMoneyAndShields();
    Notice("Deduct balance", "You transfer the companies revenue of " + FormatThousands(amount) + "$ to your account.");
  }
  RefreshCompanyScreen();
}

bool EndCompanyBusiness() {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  if (!company) return false;
  // Reset before asking, so a "yes" left from an earlier question cannot close the company.
  // Anything but daYes keeps it open.
  YesNoQuestionResult = daNone;
  CallScreen(Screens().ShowMessage4, std::string("End business?"),
             std::string("Do you really wish to end this business and close the company?"));
  if (YesNoQuestionResult != daYes) return false;
  // The account, stocks and tick boxes stay until a company is founded here again.
  (*company)[TLocationRecord::OwnedByPlayer] = 0;
  (*company)[TLocationRecord::CompanyLevel] = 0;
  CallScreen(Screens().UpdatePlanetScreen);
  return true;
}

// The boxes do not exclude each other; when 1 and 2 are both ticked, RunCompanyWeek lets the
// galaxy-wide order win.
void ToggleCompanyOrder(std::int32_t box) {
  std::int32_t s = 0, l = 0;
  TDataRow* company = OwnedCompany(s, l);
  const int field = CompanyOrderField(box);
  if (!company || field == 0) return;
  (*company)[field] = (*company)[field] == 1 ? 0 : 1;
}

bool CompanyOrdered(std::int32_t box) {
  std::int32_t s = 0, l = 0;
  const TDataRow* company = OwnedCompany(s, l);
  const int field = CompanyOrderField(box);
  return company && field != 0 && (*company)[field] == 1;
}

std::string RenameCompany(std::string_view typed) {
  std::int32_t s = 0, l = 0;
  // The trip to the code page and back puts in the "?" replacements first, so the cut to 255 is
  // made on the text as it will be stored.
  std::string name = TruncateCp1252(Cp1252ToUtf8(Utf8ToCp1252(typed)), kNameBytes);
  // OwnedCompany also sets s and l, so it has to run before they are used as indices. Without a
  // company here the cleaned name is still returned but stored nowhere.
  if (OwnedCompany(s, l)) LocationTexts[s][l][3] = name;
  return name;
}
