#pragma once
// The game's memory run: as its player would go, the start to the start
// menu, where it settles; "Highscores", "Game settings" and "Credits" opened
// 16 times each; "Start a new game" with the character screens' defaults; the
// navigation screen, where it settles; the main screens (trade, galaxy map,
// missions, sensors, personal status, and landed: shipyard, equipment, bank,
// bar, governor), a ship fight and a fleet battle, then 8 more rounds of
// them; 1,000 days, then 10,000 more; then 20 saves, each loaded again at
// once, then 200 more. The figures (memory_probe.h) are written to a file at
// each of these points, each once the program has settled.

namespace bench {

int RunMemoryChild(const char* assets, const char* documents, const char* figures);

}  // namespace bench
