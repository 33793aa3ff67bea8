#pragma once
// What the company screen shows of the company at the ship's place: its
// lines, pictures, the flavour text of its group and level, and the info on
// each upgrade. Texts are plain: the screen shows them as they stand.

#include <array>
#include <cstdint>
#include <string>

#include "trade/companies.h"

struct CompanyScreenView {
  bool owned = false;  // false: nothing to show (no company at the ship's place)
  CompanyGroup group = CompanyGroup::None;
  std::string name;         // the company's name: heading and edit box
  std::string picture;      // "company_agriculture.jpg", "company_mining.jpg", "company_industrial.jpg", or none
  std::string site;         // the location's name
  std::string type;         // "Mining (Level 2)"
  std::string production;   // "50 U "Super Ore""
  std::string requirement;  // "2 U "Robotics""
  std::string productStock;
  std::string supplyStock;
  std::string weeklyCosts;     // "$ 500"
  bool debts = false;          // shown in red as "Debts:"
  std::string balanceCaption;  // "Balance:" or "Debts:"
  std::string balance;         // "$ 25,000"; the debts as a positive amount
  // The upgrade buttons of levels 2..5: picture (reached or greyed; none
  // for a location of no company group) and price.
  std::array<std::string, 6> upgradePicture;
  std::array<std::string, 6> upgradePrice;
  std::string description;  // the flavour text
};

CompanyScreenView GetCompanyScreenView();

// The flavour text of the company at (system, location), by its group and level.
std::string CompanyDescription(std::int32_t system, std::int32_t location);

// The info panel of the upgrade to `level` (2..5) of the company at the ship's place.
struct CompanyUpgradeInfo {
  std::string heading;      // "Upgrade to level 3"
  std::string description;  // what changes
  std::string supply;       // "500 U of "Robotics" at stock."
  std::string price;        // "250,000$ costs"
};
CompanyUpgradeInfo GetCompanyUpgradeInfo(std::int32_t level);

// The captions of the three order tick boxes, and of the upgrade buttons.
const char* CompanyOrderCaption(std::int32_t box);
std::string CompanyUpgradeCaption(std::int32_t level);
