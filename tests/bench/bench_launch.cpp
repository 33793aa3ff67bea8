// From a fresh process to the start menu on screen: the screens created once,
// then the launch sequence up to the start menu's modal loop.

#include <benchmark/benchmark.h>

#include <filesystem>

#include <QApplication>
#include <QTimer>

#include "frontend/backdrop.h"
#include "tests/bench/bench_app.h"
#include "frontend/program_block.h"
#include "state/data_folder.h"
#include "state/general_data.h"
#include "ui/form.h"

namespace {

// The start menu is left as soon as its loop runs.
void LeaveAtOnce(ui::Form& form) {
  QTimer::singleShot(0, &form, [&form] { form.Close(); });
}

void PrepareFolders() {
  if (const char* assets = std::getenv("KV_ASSET_DIR")) SetDataFolder(assets);
  else SetDataFolder(KV_BENCH_ASSET_DIR);
  const auto docs = std::filesystem::temp_directory_path() / "kv_bench_launch";
  std::filesystem::create_directories(docs);
  SetMyDocumentsFolder(docs);
}

void BM_CreateScreens(benchmark::State& state) {
  BenchApplication();
  PrepareFolders();
  for (auto _ : state) {
    if (!Fbackground) CreateForms();
  }
}
BENCHMARK(BM_CreateScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaunchSequenceToStartMenu(benchmark::State& state) {
  BenchApplication();
  PrepareFolders();
  if (!Fbackground) CreateForms();
  ui::SetModalHook(&LeaveAtOnce);
  for (auto _ : state) Fbackground->RunLaunchSequence();
  ui::SetModalHook(nullptr);
}
BENCHMARK(BM_LaunchSequenceToStartMenu)->Unit(benchmark::kMillisecond);

}  // namespace
