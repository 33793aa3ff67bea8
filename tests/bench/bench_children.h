#pragma once
// Child processes for the start-up and memory figures: the game's start, a
// program of its own built beside the benchmark program (tests/bench/game),
// and the baseline programs built beside it.

#include <string>
#include <vector>

namespace bench {

// A baseline program built beside the benchmark program.
std::string BaselineProgram(const char* name);
// The game's start (tests/bench/game/main.cpp tells its modes).
std::string GameProgram();

// Runs a program to its end: the wall time in ms from the spawn to its exit,
// or a negative value when it could not run or did not exit with 0. The
// child has this process's environment, with each "NAME=value" given in
// place of its namesake.
double RunToExit(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {});

// Runs a program that says when its first frame is there (see
// exit_after_first_paint.h): the wall time in ms from the spawn to that word,
// without the time the process takes to end; negative when it could not run,
// ended without the word or did not exit with 0.
double RunToFirstFrame(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& environment = {});

}  // namespace bench
