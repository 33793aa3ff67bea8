// The game's start for the benchmark program's start-up and memory figures:
// "--child-main" returns at once from main; "--child-launch ASSETS DOCUMENTS"
// runs the start to the start menu's first frame; "--child-memory ASSETS
// DOCUMENTS FIGURES" plays the memory run, writing its figures to FIGURES.

#include <cstdio>
#include <string>

#include "tests/bench/game/game_start.h"
#include "tests/bench/game/memory_run.h"

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  if (mode == "--child-main") return 0;
  if (mode == "--child-launch" && argc == 4) return bench::LaunchToStartMenu(argv[2], argv[3]);
  if (mode == "--child-memory" && argc == 5) return bench::RunMemoryChild(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "kv_bench_game: unknown mode %s\n", mode.c_str());
  return 2;
}
