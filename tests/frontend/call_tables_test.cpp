// Once the program has started, every entry of the two call tables holds a
// routine: a call into an empty entry does nothing, so a routine nobody
// installed would be a command that silently does nothing in the game. The
// entries' names come from the tables' headers at build time, so an entry
// added later is checked here without a change to this test.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "call_table_entries.h"
#include "frontend/program_block.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace {

struct Entry {
  std::string name;
  bool installed;
};

std::vector<Entry> RuleEntries() {
#define KV_ENTRY(name) {#name, Rules().name != nullptr},
  return {KV_RULE_CALL_ENTRIES(KV_ENTRY)};
#undef KV_ENTRY
}

std::vector<Entry> ScreenEntries() {
#define KV_ENTRY(name) {#name, Screens().name != nullptr},
  return {KV_SCREEN_CALL_ENTRIES(KV_ENTRY)};
#undef KV_ENTRY
}

// The entries that may still be empty after the start, each with its reason.
const std::map<std::string, std::string> kEmptyRules = {};

const std::map<std::string, std::string> kEmptyScreens = {};

void CheckTable(const char* table, const std::vector<Entry>& entries,
                const std::map<std::string, std::string>& mayBeEmpty) {
  ASSERT_FALSE(entries.empty()) << table;
  std::map<std::string, bool> seen;
  for (const Entry& e : entries) {
    seen[e.name] = e.installed;
    if (!e.installed && !mayBeEmpty.count(e.name))
      ADD_FAILURE() << table << "." << e.name << " is empty after the start";
  }
  // The list of exceptions shrinks as the routines come: an entry listed but
  // installed, or no longer in the table, is taken off it.
  for (const auto& [name, reason] : mayBeEmpty) {
    const auto it = seen.find(name);
    if (it == seen.end())
      ADD_FAILURE() << table << " has no entry " << name << " (listed as: " << reason << ")";
    else if (it->second)
      ADD_FAILURE() << table << "." << name << " is installed now: take it off the list (" << reason << ")";
  }
}

TEST(CallTables, EveryEntryHoldsARoutineOnceTheProgramHasStarted) {
  const RuleCalls before = Rules();
  Rules() = RuleCalls{};
  Screens() = ScreenCalls{};
  DestroyForms();
  // What the program's start runs, the start menu's screens and then the others.
  InstallProgramCalls();
  CreateForms();
  CheckTable("Rules()", RuleEntries(), kEmptyRules);
  CheckTable("Screens()", ScreenEntries(), kEmptyScreens);
  // The other tests of this program install the rules they want.
  Rules() = before;
}

// The names are read from the headers themselves: the first entry of each
// table comes first, others are among them, and none is missed.
TEST(CallTables, TheEntriesAreReadFromTheTablesHeaders) {
  std::vector<std::string> rules, screens;
  for (const Entry& e : RuleEntries()) rules.push_back(e.name);
  for (const Entry& e : ScreenEntries()) screens.push_back(e.name);
  EXPECT_EQ(rules.front(), "AdvanceDay");
  EXPECT_NE(std::find(rules.begin(), rules.end(), "PlayStoryStep"), rules.end());
  EXPECT_NE(std::find(rules.begin(), rules.end(), "RunWeeklyOwnedSystemsUpdate"), rules.end());
  EXPECT_EQ(screens.front(), "HideNavigationPanels");
  EXPECT_NE(std::find(screens.begin(), screens.end(), "ShowPictureDialog"), screens.end());
  EXPECT_NE(std::find(screens.begin(), screens.end(), "PlayAbilitySound"), screens.end());
  EXPECT_EQ(sizeof(RuleCalls), rules.size() * sizeof(void (*)()));
  EXPECT_EQ(sizeof(ScreenCalls), screens.size() * sizeof(void (*)()));
}

}  // namespace
