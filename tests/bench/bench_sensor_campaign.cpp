// The sensor screen and the campaign screen as the navigation screen opens
// them: filled, shown and painted once with every screen created from a cold
// picture cache. Beside each, a bare form of its size painting the same
// pictures decoded from disk.

#include <cstddef>

#include <benchmark/benchmark.h>

#include "missions/screens/campaign_screen.h"
#include "navigation/screens/sensor_screen.h"
#include "state/game_state.h"
#include "state/records.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"

namespace {

// Five ships in the system: traders, a patrol and two pirates.
void SetUpContacts() {
  SetUpBenchGalaxy(false);
  const int ships[][4] = {
      {11, ckTrader, 1, 1}, {9, ckMilitary, 1, 1}, {10, ckPirate, 0, 2}, {14, ckTrader, 2, 3}, {2, ckPirate, 0, 1}};
  int c = 0;
  for (const auto& ship : ships) {
    TDataRow& contact = RadarContacts[static_cast<std::size_t>(++c)];
    contact.fill(0);
    contact[TRadarContact::Active] = 1;
    contact[TRadarContact::ShipType] = ship[0];
    contact[TRadarContact::ContactKind] = ship[1];
    contact[TRadarContact::Faction] = ship[2];
    contact[TRadarContact::SubKind] = ship[3];
  }
}

// An invasion of the player's system past half-time.
void SetUpInvasion() {
  SetUpBenchGalaxy(false);
  TDataRow& s = StarSystems[PlayerShip[TShipRecord::System]];
  s[TStarSystemRecord::Owner] = 1;
  s[TStarSystemRecord::InvasionActive] = 1;
  s[TStarSystemRecord::InvasionAttacker] = 2;
  s[TStarSystemRecord::InvasionDay] = 40;
  s[TStarSystemRecord::InvasionLength] = 60;
  s[TStarSystemRecord::AttackerScore] = 100;
  s[TStarSystemRecord::DefenderScore] = 70;
  s[TStarSystemRecord::CampaignContributions] = 3;
}

void BM_FirstShowingSensorScreen(benchmark::State& state) {
  bench::FirstShowing(state, sensorScreen, &SetUpContacts, [] {
    // What opening it does before its modal loop.
    sensorScreen->ScannedObjectValue.Tag = 0;
    for (int c = 1; c <= kRadarContactCount; ++c)
      if (RadarContacts[static_cast<std::size_t>(c)][TRadarContact::Active] > 0) sensorScreen->SelectRadarBlip(c);
  });
}
BENCHMARK(BM_FirstShowingSensorScreen)
    ->Name("BM_FirstShowing/SensorScreen")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingCampaignScreen(benchmark::State& state) {
  bench::FirstShowing(state, campaignScreen, &SetUpInvasion, [] { campaignScreen->RefreshCampaignScreen(); });
}
BENCHMARK(BM_FirstShowingCampaignScreen)
    ->Name("BM_FirstShowing/CampaignScreen")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
