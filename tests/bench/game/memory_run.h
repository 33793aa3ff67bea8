#pragma once
// The game's memory run: as its player would go, the start to the start
// menu, where it settles; "Start a new game" with the character screens'
// defaults; the navigation screen, where it settles; 1,000 days, then 10,000
// more; then 20 saves, each loaded again at once, then 200 more. The figures
// (memory_probe.h) are written to a file at each of these points.

namespace bench {

int RunMemoryChild(const char* assets, const char* documents, const char* figures);

}  // namespace bench
