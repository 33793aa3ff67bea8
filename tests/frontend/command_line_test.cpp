/*
 * Checks the answers to the command line at two levels. The first test calls AnswerCommandLine
 * with a table of arguments and compares the exit status and first line; the second runs the built
 * program through a shell and reads its output and exit code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "frontend/command_line.h"
#include "frontend/game_version.h"

namespace {

TEST(CommandLine, HelpAndVersionAreAnsweredAndAnythingElseStartsTheGame) {
  struct Case {
    std::vector<const char*> arguments;
    bool answered;
    const char* begins;  // the answer's first line
  };
  // The version rows hold pointers into the string above, so it must outlive the table.
  const std::string version = std::string("Kestrovan 5 ") + kGameVersion + "\n";
  const Case cases[] = {
      {{"kestrovan"}, false, ""},
      {{"kestrovan", "--help"}, true, "Usage: kestrovan [--help | --version]\n"},
      {{"kestrovan", "-h"}, true, "Usage: kestrovan [--help | --version]\n"},
      {{"kestrovan", "--version"}, true, version.c_str()},
      // The display's own options go on to the application object.
      {{"kestrovan", "-platform", "offscreen"}, false, ""},
      {{"kestrovan", "-platform", "offscreen", "--version"}, true, version.c_str()},
      {{"kestrovan", "--helpme", "version"}, false, ""},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    const auto status = AnswerCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), out);
    const std::string said = out.str();
    // With no output, find returns npos, and adding 1 wraps it to 0, so the first line is empty
    // and matches the "" of the unanswered rows.
    const std::string first = said.substr(0, said.find('\n') + 1);
    ASSERT_EQ(status.has_value(), c.answered) << c.arguments.back();
    if (c.answered) {
      EXPECT_EQ(*status, 0);
    }
    EXPECT_EQ(first, c.begins) << c.arguments.back();
  }
}

// The program itself answers before it opens a window: run without a display,
// it prints and ends with success.
TEST(CommandLine, TheProgramPrintsAndEndsWithoutADisplay) {
  for (const char* option : {"--version", "--help"}) {
    // With both display variables removed and xcb forced, opening a window would fail. Error
    // output is joined in, so a complaint would spoil the exact version text.
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '") + KV_PROGRAM + "' " + option + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    // pclose gives a wait status, so the exit code can be read only after WIFEXITED confirms a
    // normal end.
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << option;
    EXPECT_EQ(WEXITSTATUS(status), 0) << option << ": " << said;
    if (std::string(option) == "--version")
      EXPECT_EQ(said, std::string("Kestrovan 5 ") + kGameVersion + "\n");
    else
      EXPECT_NE(said.find("--version      print the game's version and exit"), std::string::npos) << said;
  }
}

}  // namespace
