// The bank and the spaceport bar as the planet screen opens them: their first
// showing with every screen created from a cold picture cache (the bank
// filled from a loan and bonds, then its first frame). Beside each, a bare
// form of its size painting the same pictures decoded from disk.

#include <benchmark/benchmark.h>

#include "state/game_state.h"
#include "tests/bench/bench_screens.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"

namespace {

// A player of rank 3 with a loan in its early window and war bonds held.
void SetUpBankCustomer() {
  ClearGameState();
  Player[TPlayerRecord::Rank] = 3;
  Player[TPlayerRecord::Credits] = 184'350;
  Player[TPlayerRecord::LoanOwed] = 500'000;
  Player[TPlayerRecord::LoanDaysLeft] = 431;
  Player[TPlayerRecord::LoanEarlyDaysLeft] = 24;
  Player[TPlayerRecord::WarBonds] = 472'800;
  Player[TPlayerRecord::WarBondsEffect] = 2;
  Player[TPlayerRecord::WarBondsLockDays] = 96;
}

void BM_FirstShowingBank(benchmark::State& state) {
  bench::FirstShowing(state, bankScreen, &SetUpBankCustomer, [] { bankScreen->UpdateBankScreen(); });
}
BENCHMARK(BM_FirstShowingBank)
    ->Name("BM_FirstShowing/Bank")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingBar(benchmark::State& state) {
  bench::FirstShowing(state, barScreen, &SetUpBankCustomer, [] {});
}
BENCHMARK(BM_FirstShowingBar)
    ->Name("BM_FirstShowing/Bar")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
