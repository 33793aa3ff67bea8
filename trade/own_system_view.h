#pragma once
// What the own-system screen shows of a system of the player's faction: the
// faction's lines, the system's people and spending levels and its finances.

#include <cstdint>
#include <string>

struct OwnSystemView {
  std::string faction;            // the player's faction
  std::string capital;            // the faction's capital system
  std::string controlledSystems;  // how many systems the player's faction holds
  std::string system;
  std::string type;  // "Agricultural" .. "Capital"
  std::string population;
  std::string loyalty;                     // "64%"
  std::string infrastructure, production;  // "Low", "Normal", "High"
  std::string defence;                     // the level in effect, and the order's countdown
  std::string taxIncome, taxRate;
  std::string infrastructureCost, productionCost, defenceCost;
  bool debts = false;          // shown in red as "Debts:"
  std::string balanceCaption;  // "Balance:" or "Debts:"
  std::string balance;         // "$ 1,250,000"; the debts as a positive amount
};

OwnSystemView GetOwnSystemView(std::int32_t system);

// "Low", "Normal", "High" for 1..3 (empty otherwise).
const char* SpendingLevelWord(std::int32_t level);
// The class of a system by its security level 1..6.
const char* SystemClassWord(std::int32_t securityLevel);
