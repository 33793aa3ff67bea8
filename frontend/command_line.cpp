/*
 * Looks through the arguments for a question that can be answered without starting the game, and
 * stops at the first one found: "--version --help" prints only the version.
 */
#include "frontend/command_line.h"

#include <string_view>

#include "frontend/game_version.h"

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out) {
  // Starts at 1 because argument 0 is by convention the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i] ? argv[i] : "";
    if (argument == "--help" || argument == "-h") {
      out << "Usage: kestrovan [--help | --version]\n"
             "Kestrovan 5, a single-player space trading and combat game.\n"
             "Without an option the game starts in its window.\n"
             "\n"
             "  -h, --help     print this text and exit\n"
             "  --version      print the game's version and exit\n";
      return 0;
    }
    if (argument == "--version") {
      out << "Kestrovan 5 " << kGameVersion << "\n";
      return 0;
    }
  }
  return std::nullopt;
}
