/*
 * Turns the row of the company at the ship's place into finished texts and picture names, and
 * changes no game state. CompanyAtShip finds the row; kind and level then pick the figures from
 * the economy tables, the group words and the flavour text. GetCompanyScreenView gathers all of
 * this for the whole screen, while GetCompanyUpgradeInfo does the same for a single upgrade. Both
 * return their default, empty result when the player owns no company there, so the caller can ask
 * at any time. The texts are built afresh on each call and have to be fetched again after an
 * action.
 */
#include "trade/company_view.h"

#include "state/awards.h"
#include "state/economy_tables.h"
#include "state/game_state.h"
#include "state/records.h"

namespace {

// Puts the quotes around names of goods, as in "Robotics" on the requirement and upgrade lines.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// An unknown good yields an empty name, so a line then shows empty quotes instead of reading
// outside GoodNames.
const std::string& GoodName(std::int32_t good) {
  static const std::string none;
  return good >= 1 && good <= kGoodCount ? GoodNames[good] : none;
}

// Takes 64 bits so that a debt turned positive fits, even for the lowest 32-bit balance.
std::string Money(std::int64_t amount) { return "$ " + FormatThousands(amount); }

// "20 U "Delicacies"": an amount of a good, as the production lines show it.
std::string Units(std::int64_t units, std::int32_t good) {
  return std::to_string(units) + " U " + Quoted(GoodName(good));
}

// The word for the type line, as in "Industrial (Level 3)". The picture names need other forms,
// "Industry" and "industrial", so the three functions cannot share one word.
const char* GroupWord(CompanyGroup group) {
  switch (group) {
    case CompanyGroup::Farm: return "Agricultural";
    case CompanyGroup::Mine: return "Mining";
    case CompanyGroup::Factory: return "Industrial";
    default: return "";
  }
}

// The group's part of the upgrade pictures' names.
const char* GroupPictureWord(CompanyGroup group) {
  // Becomes the middle of names such as "Company_Industry_Level3.jpg"; changing a word here
  // changes which picture is asked for.
  switch (group) {
    case CompanyGroup::Farm: return "Agriculture";
    case CompanyGroup::Mine: return "Mining";
    case CompanyGroup::Factory: return "Industry";
    default: return "";
  }
}

// The large picture depends on the group alone and stays the same through all levels.
const char* GroupPicture(CompanyGroup group) {
  switch (group) {
    case CompanyGroup::Farm: return "company_agriculture.jpg";
    case CompanyGroup::Mine: return "company_mining.jpg";
    case CompanyGroup::Factory: return "company_industrial.jpg";
    default: return "";
  }
}

// Read-only lookup: s and l are filled even when nullptr comes back, and serve as indices only
// after a non-null result.
const TDataRow* CompanyAtShip(std::int32_t& s, std::int32_t& l) {
  if (!CompanyPlace(s, l)) return nullptr;
  const TDataRow& row = Locations[s][l];
  return row[TLocationRecord::OwnedByPlayer] > 0 ? &row : nullptr;
}

}  // namespace

// The percentages are fixed text and must be kept in step with RunCompanyWeek, which adds cost / 2
// for box 1, multiplies the costs by 4 for box 2 and halves the proceeds for box 3.
const char* CompanyOrderCaption(std::int32_t box) {
  switch (box) {
    case 1: return "Automate purchase of supply in this system (+ 50% weekly costs)";
    // The galaxy-wide purchase charges four times the weekly costs.
    case 2: return "Automate purchase of supply galaxy-wide (+ 300% weekly costs)";
    case 3: return "Automate selling of produced goods (- 50% of sales price)";
    default: return "";
  }
}

std::string CompanyUpgradeCaption(std::int32_t level) { return "Level " + std::to_string(level); }

// Checks the place itself because callers may pass any pair, but does not ask whether the player
// owns the location. An unknown place, a kind without a group, or a level outside 1..5 gives an
// empty text.
std::string CompanyDescription(std::int32_t s, std::int32_t l) {
  if (!IsSystem(s) || l < 1 || l > kSlotCount) return {};
  const TDataRow& row = Locations[s][l];
  // Texts 3 and 4 are the company's name and the product's flavour name. UpgradeCompany rewrites
  // text 4 with each level, so the sentences chosen by level below match the product they mention.
  const std::string& company = LocationTexts[s][l][3];
  const std::string& product = LocationTexts[s][l][4];
  const std::string& location = LocationName(s, l);
  const std::string& system = SystemName(s);
  const std::int32_t level = row[TLocationRecord::CompanyLevel];
  switch (GetCompanyGroup(row[TLocationRecord::Kind])) {
    // All five farm texts weave in the product's flavour name, so an empty text 4 would leave a
    // gap in each of them.
    case CompanyGroup::Farm:
      switch (level) {
        case 1:
          return company +
                 " is basically a couple of hundred acres of farmland. It´s not much, but it´s your own "
                 "company and you are very proud of the " +
                 product + " it produces.";
        case 2:
          return "On " + location + " the " + company +
                 " is a quiet known employer and important tax payer. While "
                 "there are some farms who produce a lot more " +
                 product + ", you bring in a good share of the planet´s overall production.";
        case 3:
          return company + " is an important producer of delicacies and it´s " + product +
                 " are known even beyond the " + system +
                 " system. Good sorted chains supply your goods throughout the galaxy.";
        case 4:
          return company + " is a leading producer of delicacies in the galaxy. The " + company + "-" + product +
                 " are legendary and there is no luxury party or restaurant in the galaxy not serving your fine "
                 "products.";
        case 5:
          return company + " breeds rare pets in particular a galaxy-wide known breed of " + company + "-" + product +
                 ". Selling exclusively to rich people and zoos throughout the galaxy, your company is known and seen "
                 "everywhere.";
        default: return {};
      }
    // Only levels 3 and 4 of the mine use the stored product name; the others describe the goods
    // in fixed words.
    case CompanyGroup::Mine:
      switch (level) {
        case 1:
          return company +
                 " is a local mining operation with a couple of mining robots and transports. It´s nothing "
                 "special, but it´s your very own company.";
        case 2:
          return "The " + company + " mining operations are a major producer of local ore and employ a lot of people.";
        case 3:
          return "Since " + company +
                 " focused it´s operations on probing and digging nearby asteroids for diamonds, "
                 "the so-called " +
                 company + "-" + product + " have become quiet known even beyond the " + system + " system.";
        case 4: return company + " is known throughout the galaxy for it´s high grade " + product + ".";
        case 5:
          return company +
                 " has accomplished the feat of antimatter extraction from materia, which is a highly "
                 "complicated and dangerous process. With the risk of creating small black holes, the "
                 "actual antimatter production is limited to asteroids.";
        default: return {};
      }
    // The factory texts do not use the stored product name at all: synthetics, robotics and
    // engines are written out, so they have to fit what GetCompanyProduct gives for these levels.
    case CompanyGroup::Factory:
      switch (level) {
        case 1:
          return company +
                 " is a small local producer of synthetics, which are locally used in other industrial "
                 "products.";
        case 2:
          return "The extreme durability of the " + company + "-synthetics is an export hit of the " + system +
                 " system. They are mostly used in spaceship construction.";
        case 3:
          return company +
                 " have focused on the production of industrial robotics, which are quiet known even "
                 "beyond the " +
                 system + " system.";
        case 4: return company + " develops possibly the best robotics throughout the galaxy.";
        case 5:
          return "The engines made by " + company +
                 " are known galaxy-wide to be extraordinary powerful and are used in spaceship construction.";
        default: return {};
      }
    default: return {};
  }
}

CompanyScreenView GetCompanyScreenView() {
  CompanyScreenView view;
  std::int32_t s = 0, l = 0;
  const TDataRow* company = CompanyAtShip(s, l);
  // The default view has owned set to false and empty texts, which tells the screen that there is
  // nothing to show.
  if (!company) return view;
  const TDataRow& row = *company;
  const std::int32_t kind = row[TLocationRecord::Kind];
  const std::int32_t level = row[TLocationRecord::CompanyLevel];
  // The product depends on kind and level, the supply good on the kind alone, so an upgrade can
  // change the first but not the second.
  const std::int32_t product = GetCompanyProduct(kind, level);
  const std::int32_t supply = GetCompanySupplyGood(kind);
  view.owned = true;
  view.group = GetCompanyGroup(kind);
  view.name = LocationTexts[s][l][3];
  view.picture = GroupPicture(view.group);
  view.site = LocationName(s, l);
  view.type = std::string(GroupWord(view.group)) + " (Level " + std::to_string(level) + ")";
  view.production = Units(GetCompanyOutput(kind, level), product);
  view.requirement = Units(GetCompanySupplyNeed(kind, level), supply);
  view.productStock = Units(row[TLocationRecord::CompanyProductStock], product);
  view.supplyStock = Units(row[TLocationRecord::CompanySupplyStock], supply);
  // The plain weekly costs: the surcharge of a ticked purchase order is not included, as it is
  // only charged in weeks when the supply stock falls short.
  view.weeklyCosts = Money(GetCompanyWeeklyCost(kind, level));
  // Widened so that the sign can be turned for the debts: -25,000 is shown as "Debts:" with "$
  // 25,000". A balance of 0 counts as no debt.
  const std::int64_t balance = row[TLocationRecord::Balance];
  view.debts = balance < 0;
  view.balanceCaption = view.debts ? "Debts:" : "Balance:";
  view.balance = Money(view.debts ? -balance : balance);
  // The level itself is the index, which is why the arrays have six entries; 0 and 1 stay empty.
  for (std::int32_t n = 2; n <= 5; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Levels up to the current one get the normal picture and later ones the "g" variant. A level
    // 3 mine has "Company_Mining_Level3.jpg" but "Company_Mining_Level4g.jpg".
    if (view.group != CompanyGroup::None)
      view.upgradePicture[i] = std::string("Company_") + GroupPictureWord(view.group) + "_Level" + std::to_string(n) +
                               (n <= level ? ".jpg" : "g.jpg");
    // Prices are filled in for all four upgrades, including those already reached.
    view.upgradePrice[i] = Money(GetCompanyUpgradeCost(kind, n));
  }
  view.description = CompanyDescription(s, l);
  return view;
}

// Unlike CompanyUpgradeOffered, this does not compare the level with the current one, so the panel
// can also describe upgrades already made or still out of reach.
CompanyUpgradeInfo GetCompanyUpgradeInfo(std::int32_t level) {
  CompanyUpgradeInfo info;
  std::int32_t s = 0, l = 0;
  const TDataRow* company = CompanyAtShip(s, l);
  if (!company || level < 2 || level > 5) return info;
  const std::int32_t kind = (*company)[TLocationRecord::Kind];
  const std::int32_t current = (*company)[TLocationRecord::CompanyLevel];
  info.heading = "Upgrade to level " + std::to_string(level);
  const std::int32_t product = GetCompanyProduct(kind, level);
  // The sentence on switching goods appears only where the product differs from that of the level
  // just below, whatever the company makes now. A company already at level 5 no longer gets it.
  if (GetCompanyProduct(kind, level - 1) != product && current < 5)
    info.description = "Switches production to the more valuable goods " + Quoted(GoodName(product)) + ". ";
  // Appended with +=, so the sentence on the switch stays in front when there is one. The figures
  // are the new totals at that level, not the increase.
  info.description += "Increases the production output to " + std::to_string(GetCompanyOutput(kind, level)) +
                      " U and the required resources to " + std::to_string(GetCompanySupplyNeed(kind, level)) +
                      " U per week. Weekly costs are at " + std::to_string(GetCompanyWeeklyCost(kind, level)) + "$.";
  // Shows the units and the good that UpgradeCompany demands and takes from the company's own
  // stock; units in the ship's hold do not count until they are unloaded.
  info.supply = std::to_string(GetCompanyUpgradeSupply(kind, level)) + " U of " +
                Quoted(GoodName(GetCompanySupplyGood(kind))) + " at stock.";
  info.price = FormatThousands(GetCompanyUpgradeCost(kind, level)) + "$ costs";
  return info;
}
