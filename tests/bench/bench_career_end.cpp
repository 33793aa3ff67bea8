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

namespace {

// A Federation captain with wings, ribbons and the silver star.
void SetUpVeteran() {
  ClearGameState();
  SetGeneralDataDefaults();
  using namespace TPlayerRecord;
  PlayerName = "Mara Voss";
  Player[Faction] = 1;
  Player[Rank] = 6;
  Player[PilotWings] = 2;
  Player[CampaignRibbons] = 5;
  Player[SilverStar] = 1;
  Player[Credits] = 1'284'500;
  Player[LifePoints] = 2;
  Player[MissionsCompleted] = 47;
  Player[KillsFighter] = 31;
  PlayerShip[TShipRecord::ShipType] = 6;
  PlayerShip[TShipRecord::Faction] = 1;
}

void BM_FirstShowingPersonalStatus(benchmark::State& state) {
  bench::FirstShowing(state, Form26, &SetUpVeteran, [] { UpdatePersonalStatusScreen(); });
}
BENCHMARK(BM_FirstShowingPersonalStatus)->Name("BM_FirstShowing/PersonalStatus")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_FirstShowingRetirementScore(benchmark::State& state) {
  bench::FirstShowing(state, FMessage9, &SetUpVeteran, [] {
    std::int64_t score = 172'400;
    const RetirementStepView step = RetirementPromotionStep(score);
    UpdateRetirementUniformPictures();
    FMessage9->Topic2.SetCaption(step.topic2);
    FMessage9->LabelText.SetCaption(step.text);
    FMessage9->RetirementScreen_ScoreText.SetCaption(step.scoreLine);
  });
}
BENCHMARK(BM_FirstShowingRetirementScore)->Name("BM_FirstShowing/RetirementScore")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_FirstShowingRetirementLadder(benchmark::State& state) {
  bench::FirstShowing(state, FRetire2, &SetUpVeteran, [] {
    const RetirementOutcome outcome = RetirementOutcomeFor(912'000);
    ShowRetirementOutcome(outcome.step, outcome.title);
    FRetire2->Label1.SetCaption(outcome.text);
  });
}
BENCHMARK(BM_FirstShowingRetirementLadder)->Name("BM_FirstShowing/RetirementLadder")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_FirstShowingHighscores(benchmark::State& state) {
  bench::FirstShowing(state, Form23, &SetUpVeteran, [] {
    Form23->MarkNewestEntry(0);
    UpdateHighscoreScreen();
  });
}
BENCHMARK(BM_FirstShowingHighscores)->Name("BM_FirstShowing/Highscores")->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(10);

void BM_PersonalStatusFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 600, 560,
                              {{"PersonalStatusScreen_03.jpg", {0, 0, 600, 560}},
                               {"hero1_20y.jpg", {54, 148, 183, 173}},
                               {"Uni-Fed-blank.jpg", {289, 19, 296, 296}},
                               {"PersonalStatusScreen_10.jpg", {40, 496, 140, 40}},
                               {"PersonalStatusScreen_11.jpg", {230, 496, 140, 40}},
                               {"PersonalStatusScreen_12.jpg", {420, 496, 140, 40}}});
}
BENCHMARK(BM_PersonalStatusFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RetirementScoreFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 666, 333,
                              {{"Uni-Fed-blank.jpg", {16, 16, 300, 300}},
                               {"RetirementScreen_05.jpg", {422, 278, 140, 40}}});
}
BENCHMARK(BM_RetirementScoreFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RetirementLadderFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 395, 592,
                              {{"RetireScreenON_02.jpg", {0, 166, 395, 30}},
                               {"RetireScreenON_03.jpg", {0, 200, 395, 30}},
                               {"RetireScreenON_04.jpg", {0, 234, 395, 30}},
                               {"RetireScreen_05.jpg", {0, 268, 395, 30}},
                               {"RetireScreenON_06.jpg", {0, 302, 395, 30}},
                               {"RetireScreenON_07.jpg", {0, 336, 395, 30}},
                               {"RetireScreenON_08.jpg", {0, 370, 395, 30}},
                               {"RetireScreenON_09.jpg", {0, 404, 395, 30}},
                               {"RetireScreenON_10.jpg", {0, 438, 395, 30}},
                               {"RetireScreenON_11.jpg", {0, 472, 395, 30}},
                               {"RetireScreen_14.jpg", {127, 532, 140, 40}}});
}
BENCHMARK(BM_RetirementLadderFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HighscoresFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithPictures(state, 591, 519,
                              {{"HighScoresScreen_01.jpg", {0, 0, 591, 519}},
                               {"HighScoresScreen_02.jpg", {10, 78, 571, 390}},
                               {"FederationLogo.jpg", {372, 96, 65, 59}},
                               {"OuterRimLogo.jpg", {372, 168, 65, 59}},
                               {"Fed_Rank7.jpg", {442, 96, 65, 59}},
                               {"OR_Rank6.jpg", {442, 168, 65, 59}},
                               {"HighScoresScreen_34.jpg", {225, 468, 140, 40}}});
}
BENCHMARK(BM_HighscoresFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
