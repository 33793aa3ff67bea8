#pragma once
// The game's start as the program makes it, in the program the start-up and
// memory figures run as a child of the benchmark program: linked with the
// game's libraries alone, so that nothing of the benchmarks (their code, their
// registration at start-up) is counted in the game's time or memory.

namespace bench {

// The program's start as the game makes it (RunProgram, with these folders);
// `watch` runs just before the message loop, then the loop runs.
int RunGameStart(const char* assets, const char* documents, void (*watch)());

// The program's start up to the start menu's first frame, then the end.
int LaunchToStartMenu(const char* assets, const char* documents);

}  // namespace bench
