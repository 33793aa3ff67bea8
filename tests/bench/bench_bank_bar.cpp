// The bank and the spaceport bar as the planet screen opens them: their first
// showing with every screen created from a cold picture cache (the bank
// filled from a loan and bonds, then its first frame). Beside each, a bare
// form of its size painting the same pictures decoded from disk.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QImage>

#include "frontend/backdrop.h"
#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "tests/bench/bench_app.h"
#include "trade/screens/bank_screen.h"
#include "trade/screens/bar_screen.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace {

void UseBuildArt() {
  bench::BenchApplication();
  const char* assets = std::getenv("KV_ASSET_DIR");
  SetDataFolder(assets != nullptr ? assets : KV_BENCH_ASSET_DIR);
}

void PaintFrame(ui::Form& form) {
  static QImage frame;
  if (frame.size() != form.size()) frame = QImage(form.size(), QImage::Format_RGB32);
  form.render(&frame);
  benchmark::DoNotOptimize(frame.constBits());
}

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

template <class Form>
void FirstShowing(benchmark::State& state, Form*& instance, void (*prepare)()) {
  UseBuildArt();
  SetUpBankCustomer();
  if (!Fbackground) CreateForms();
  for (auto _ : state) {
    state.PauseTiming();
    instance->Hide();
    DestroyForms();
    ui::PictureStore::Instance().Clear();
    CreateForms();
    ui::PictureStore::Instance().Clear();
    state.ResumeTiming();
    prepare();
    instance->Show();
    PaintFrame(*instance);
  }
  instance->Hide();
}

void BM_FirstShowingBank(benchmark::State& state) {
  FirstShowing(state, Form32, [] { Form32->UpdateBankScreen(); });
}
BENCHMARK(BM_FirstShowingBank)->Name("BM_FirstShowing/Bank")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

void BM_FirstShowingBar(benchmark::State& state) {
  FirstShowing(state, Form20, [] {});
}
BENCHMARK(BM_FirstShowingBar)->Name("BM_FirstShowing/Bar")->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

// A bare form painting pictures of the given names, each decoded from disk.
void BareFormWithPictures(benchmark::State& state, int width, int height,
                          std::initializer_list<std::pair<const char*, QRect>> pictures) {
  UseBuildArt();
  ui::Form form("Bench", width, height);
  std::vector<std::unique_ptr<ui::Image>> images;
  for (const auto& [name, at] : pictures) {
    images.push_back(std::make_unique<ui::Image>(&form, "Picture", at.x(), at.y(), at.width(), at.height()));
    images.back()->SetStretch(true);
  }
  for (auto _ : state) {
    ui::PictureStore::Instance().Clear();
    std::size_t i = 0;
    for (const auto& picture : pictures) images[i++]->LoadPicture(picture.first);
    form.Show();
    PaintFrame(form);
    form.Hide();
  }
}

void BM_BankFirstShowingBaseline(benchmark::State& state) {
  BareFormWithPictures(state, 640, 420,
                       {{"BankScreen_12.jpg", {94, 300, 140, 40}},
                        {"BankScreen_06.jpg", {94, 178, 140, 40}},
                        {"BankScreen_10.jpg", {250, 366, 140, 40}},
                        {"BankScreen_05.jpg", {406, 240, 140, 40}},
                        {"BankScreen_13.jpg", {406, 300, 140, 40}}});
}
BENCHMARK(BM_BankFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarFirstShowingBaseline(benchmark::State& state) {
  BareFormWithPictures(state, 500, 290,
                       {{"Barr.jpg", {20, 56, 210, 198}},
                        {"SpacePortBarScreen_04.jpg", {290, 56, 160, 40}},
                        {"SpacePortBarScreen_05.jpg", {290, 108, 160, 40}},
                        {"SpacePortBarScreen_06.jpg", {290, 160, 160, 40}},
                        {"SpacePortBarScreen_07.jpg", {290, 214, 160, 40}}});
}
BENCHMARK(BM_BarFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
