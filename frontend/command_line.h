#pragma once
// The questions a program answers on its command line without starting:
// --help (or -h) prints the usage, --version the game's version, and the
// program ends. Any other argument is left to the application object (the
// display's own options, such as -platform).

#include <optional>
#include <ostream>

// The exit status when the command line asked a question (its answer
// written to `out`); nothing when the game is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);
