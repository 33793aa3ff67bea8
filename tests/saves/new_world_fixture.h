#pragma once
// A new world made from fixed choices and a seed, with the build's scenario
// file, the career's and navigation's routines wired, and a stand-in day tick
// that passes the day and reports one news item a day.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "career/career_rule_calls.h"
#include "navigation/news_list.h"
#include "navigation/space_objects.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/screen_calls.h"

namespace new_world_test {

struct DayTickRecord {
  int days = 0;
  int daysOutsideWarmUp = 0;
};
inline DayTickRecord& DayTicks() {
  static DayTickRecord record;
  return record;
}

// What the day tick needs here: the calendar moves and news is dated.
inline void StandInAdvanceDay() {
  DayTickRecord& r = DayTicks();
  ++r.days;
  if (!NewWorldWarmUp) ++r.daysOutsideWarmUp;
  ++GameDay;
  const int slot = PushNewsItem();
  NewsItems[slot][TNewsRecord::Active] = 1;
  NewsItems[slot][TNewsRecord::NewsType] = ntRumour;
  NewsItems[slot][TNewsRecord::DayCreated] = GameDay;
  NewsItems[slot][TNewsRecord::DaysLeft] = 30;
  NewsHeadlines[slot] = "Day " + std::to_string(GameDay);
}

inline std::filesystem::path BuildAssetFolder() {
  const char* folder = std::getenv("KV_ASSET_DIR");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

inline NewCharacterChoices Choices(int faction, int profession, int shipType) {
  NewCharacterChoices c;
  c.faction = faction;
  c.profession = profession;
  c.shipType = shipType;
  c.name = "Mara Quell";
  c.portrait = 4;
  c.gender = 2;
  return c;
}

class NewWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(BuildAssetFolder().empty()) << "KV_ASSET_DIR names the build's asset folder";
    savedFolder_ = DataFolder();
    SetDataFolder(BuildAssetFolder());
    Rules() = RuleCalls{};
    InstallCareerRuleCalls();
    Rules().AdvanceDay = &StandInAdvanceDay;
    Rules().SpawnSpaceObject = &SpawnSpaceObject;
    Screens() = ScreenCalls{};
    DayTicks() = DayTickRecord{};
    RandSeed(20261219);
    ClearGameState();
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    Screens() = ScreenCalls{};
    SetDataFolder(savedFolder_);
  }

  void Create(const NewCharacterChoices& choices) {
    const NewWorldResult result = CreateNewWorld(choices);
    ASSERT_TRUE(result.ok) << result.message;
  }

 private:
  std::filesystem::path savedFolder_;
};

}  // namespace new_world_test
