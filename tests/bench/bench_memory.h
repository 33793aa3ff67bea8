#pragma once
// The memory figures: the game's resident memory at the start menu beside a
// bare Qt window showing one 800x600 picture, after a new game, and its
// growth over many days and over many saves and loads. Both programs run as
// child processes and measure themselves (memory_probe.h).

namespace bench {

// The game as its player would go: the start to the start menu, where it
// settles; "Start a new game" with the character screens' defaults; the
// navigation screen, where it settles; 1,000 days, then 10,000 more; then 20
// saves, each loaded again at once, then 200 more. The figures are written to
// the file at each of these points. With KV_BENCH_MEMORY_MAPS=PREFIX set, the
// process's memory map is copied to PREFIX.<point> beside each figure.
int RunMemoryChild(const char* assets, const char* documents, const char* figures);

}  // namespace bench
