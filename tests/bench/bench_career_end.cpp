// The screens of a career's end as the game opens them: the personal status,
// the retirement's score screen and ladder, and the high scores. Each first
// showing starts with every screen created from a cold picture cache, the
// screen filled for a veteran captain, then its first frame. Beside each, a
// bare form of its size painting its main pictures decoded from disk.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "career/retirement.h"
#include "career/screens/personal_status_screen.h"
#include "career/screens/retirement_screens.h"
#include "frontend/high_score_screen.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "tests/bench/bench_screens.h"
#include "tools/screenshot/veteran_officer.h"

namespace {

// A Federation captain with wings, ribbons and the silver star.
void SetUpVeteran() {
  ClearGameState();
  SetGeneralDataDefaults();
  PlayerName = "Mara Voss";
  GiveTheVeteranOfficersCareer();
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::Faction] = 1;
}

void BM_FirstShowingPersonalStatus(benchmark::State& state) {
  bench::FirstShowing(state, personalStatusScreen, &SetUpVeteran, [] { UpdatePersonalStatusScreen(); });
}
BENCHMARK(BM_FirstShowingPersonalStatus)
    ->Name("BM_FirstShowing/PersonalStatus")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingRetirementScore(benchmark::State& state) {
  bench::FirstShowing(state, retirementScoreScreen, &SetUpVeteran, [] {
    std::int64_t score = 172'400;
    const RetirementStepView step = RetirementPromotionStep(score);
    UpdateRetirementUniformPictures();
    retirementScoreScreen->Heading.SetCaption(step.topic2);
    retirementScoreScreen->RetirementText.SetCaption(step.text);
    retirementScoreScreen->ScoreText.SetCaption(step.scoreLine);
  });
}
BENCHMARK(BM_FirstShowingRetirementScore)
    ->Name("BM_FirstShowing/RetirementScore")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingRetirementLadder(benchmark::State& state) {
  bench::FirstShowing(state, retirementLadder, &SetUpVeteran, [] {
    const RetirementOutcome outcome = RetirementOutcomeFor(912'000);
    ShowRetirementOutcome(outcome.step, outcome.title);
    retirementLadder->OutcomeText.SetCaption(outcome.text);
  });
}
BENCHMARK(BM_FirstShowingRetirementLadder)
    ->Name("BM_FirstShowing/RetirementLadder")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_FirstShowingHighscores(benchmark::State& state) {
  bench::FirstShowing(state, highScoreScreen, &SetUpVeteran, [] {
    highScoreScreen->MarkNewestEntry(0);
    UpdateHighscoreScreen();
  });
}
BENCHMARK(BM_FirstShowingHighscores)
    ->Name("BM_FirstShowing/Highscores")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
