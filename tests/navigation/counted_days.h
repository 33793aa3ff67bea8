#pragma once
// Days of the full galaxy whose heap allocations are counted, for the tests
// that the day tick makes none on ordinary days.

#include "allocation_counter.h"
#include "galaxy_sim_fixture.h"
#include "navigation/day_tick.h"
#include "navigation/news_list.h"
#include "state/galaxy_definition.h"
#include "state/random.h"

namespace galaxy_test {

// The laid-out galaxy after the new world's warm-up days, with every headline
// buffer grown once, the navigation screen shown and money to spend.
inline void WarmUpGalaxyForCountedDays() {
  BuildGalaxy();
  PlayerShip[TShipRecord::CargoSystemModel] = 1;
  RandSeed(77);
  NewWorldWarmUp = true;
  for (int day = 0; day < 100; ++day) AdvanceDay();
  NewWorldWarmUp = false;
  for (int i = 0; i <= kNewsCount; ++i) PushNewsItem();
  Record().navigationShown = true;
  Player[TPlayerRecord::Credits] = 50'000;
}

struct CountedDay {
  bool ordinary;  // no dialog shown and no news of its own
  long allocations;
};

inline CountedDay AdvanceCountedDay() {
  const std::size_t dialogs = Record().dialogs.size();
  const int newestNews = NewsItems[1][TNewsRecord::DayCreated];
  const int newestActive = NewsItems[1][TNewsRecord::Active];
  allocation_test::StartCounting();
  AdvanceDay();
  const long allocations = allocation_test::StopCounting();
  const bool news =
      NewsItems[1][TNewsRecord::DayCreated] != newestNews || NewsItems[1][TNewsRecord::Active] != newestActive;
  return {Record().dialogs.size() == dialogs && !news, allocations};
}

}  // namespace galaxy_test
