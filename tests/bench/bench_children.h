#pragma once
// Child processes for the start-up figures: the benchmark program run again
// in a child mode, and the baseline programs built beside it.

#include <string>
#include <vector>

namespace bench {

void RememberProgram(const char* argv0);
std::string ThisProgram();
// A baseline program built beside the benchmark program.
std::string BaselineProgram(const char* name);

// Runs a program to its end: the wall time in ms from the spawn to its exit,
// or a negative value when it could not run or did not exit with 0. The
// child has this process's environment, with each "NAME=value" given in
// place of its namesake.
double RunToExit(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {});

// The child modes: "--child-main" returns at once from main; "--child-launch
// ASSETS DOCUMENTS" runs the program's start to the start menu's first frame;
// "--child-memory ASSETS DOCUMENTS FIGURES" plays a game as bench_memory.h
// tells, writing its memory figures to the file FIGURES.
int RunChild(int argc, char** argv);

// The program's start as the game makes it (its folders, the application, the
// rule and sound calls, the start menu's screens); `watch` runs just before
// the message loop, then the loop runs.
int RunGameStart(const char* assets, const char* documents, void (*watch)());

}  // namespace bench
