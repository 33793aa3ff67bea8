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
  bench::FirstShowing(state, Form32, &SetUpBankCustomer, [] { Form32->UpdateBankScreen(); });
}
BENCHMARK(BM_FirstShowingBank)->Name("BM_FirstShowing/Bank")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

void BM_FirstShowingBar(benchmark::State& state) {
  bench::FirstShowing(state, Form20, &SetUpBankCustomer, [] {});
}
BENCHMARK(BM_FirstShowingBar)->Name("BM_FirstShowing/Bar")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

void BM_BankFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 640, 420,
                              {{"BankScreen_12.jpg", {94, 300, 140, 40}},
                               {"BankScreen_06.jpg", {94, 178, 140, 40}},
                               {"BankScreen_10.jpg", {250, 366, 140, 40}},
                               {"BankScreen_05.jpg", {406, 240, 140, 40}},
                               {"BankScreen_13.jpg", {406, 300, 140, 40}}});
}
BENCHMARK(BM_BankFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 500, 290,
                              {{"Barr.jpg", {20, 56, 210, 198}},
                               {"SpacePortBarScreen_04.jpg", {290, 56, 160, 40}},
                               {"SpacePortBarScreen_05.jpg", {290, 108, 160, 40}},
                               {"SpacePortBarScreen_06.jpg", {290, 160, 160, 40}},
                               {"SpacePortBarScreen_07.jpg", {290, 214, 160, 40}}});
}
BENCHMARK(BM_BarFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
