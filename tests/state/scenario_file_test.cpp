/*
 * Checks how a scenario file of numbered lines becomes the global tables StoryNumbers and
 * StoryTexts. ScenarioText builds a file's content in memory, the fixture writes it to a temporary
 * folder, and ReadScenarioFile either fills the tables or returns a message and leaves them as
 * they were. Smaller tests cover the mapping from line to cell, the parsing of one number and the
 * rule for a present story. The tables outlive a test, so a test sets the cells it relies on
 * itself. The last test reads the file made by the build and is skipped where there is none.
 */
#include "state/scenario_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "state/data_folder.h"
#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/story_texts.h"

namespace {

namespace fs = std::filesystem;

// A scenario file of `lines` lines: numbers "0" and empty texts unless given;
// the line endings cycle through CR, CRLF and LF, or are all LF as the
// scenario tool writes them.
enum class Endings { Mixed, LineFeeds };
// Walks the given lines in ascending order, which std::map guarantees, and fills the gaps between
// them; the line counter moves just forward, so an unsorted container would misplace content.
std::string ScenarioText(std::size_t lines, const std::map<std::size_t, std::string>& given = {},
                         bool endLastLine = true, Endings endings = Endings::Mixed) {
  std::string text;
  // Room for a "0" and the longest ending on every line; the longer given texts may still make the
  // string grow.
  text.reserve(lines * 3);
  auto end = [&](std::size_t line) {
    if (line == lines && !endLastLine) return;
    const std::size_t kind = endings == Endings::LineFeeds ? 0 : line % 3;
    if (kind != 1) text.push_back(kind == 0 ? '\n' : '\r');
    if (kind == 1) text.push_back('\r');
    if (kind == 2) text.push_back('\n');
  };
  std::size_t line = 1;
  auto fillUpTo = [&](std::size_t last) {
    for (; line <= last; ++line) {
      // Past the number section a line that is not given stays empty, which is an empty text.
      if (line <= kScenarioNumberLines) text.push_back('0');
      end(line);
    }
  };
  for (const auto& [at, content] : given) {
    // Entries beyond the end are dropped, so one map can serve files of different lengths.
    if (at > lines) break;
    fillUpTo(at - 1);
    text += content;
    // The ending depends on the line just written, so the counter moves on after its use.
    end(line++);
  }
  fillUpTo(lines);
  return text;
}

class ScenarioFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("kv_scenario_test_" + std::to_string(::getpid()));
    // A process killed before its TearDown leaves its folder behind, and a later one may get its number.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& name, const std::string& content) {
    fs::path file = folder_ / name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // test reads the file. Binary mode keeps CR and LF as they were built.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  // Things that are no scenario file where one belongs.
  fs::path Folder(const std::string& name) {
    fs::create_directory(folder_ / name);
    return folder_ / name;
  }
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader that
  // opened it without looking at its type first would hang the test.
  fs::path Pipe(const std::string& name) {
    ::mkfifo((folder_ / name).c_str(), 0644);
    return folder_ / name;
  }
  fs::path Sparse(const std::string& name, std::uintmax_t size) {
    fs::path file = Write(name, "");
    // Sets the length without writing the content, so a file system with sparse files holds a
    // terabyte in next to no space.
    fs::resize_file(file, size);
    return file;
  }

  fs::path folder_;
};

// Lines count from 1 and cells from 0, with the index running fastest, then step, story, location
// and system. Numbers take 25 * 11 * 11 * 12 * 101 = 3,666,300 lines; texts follow with 11 to a
// step, another 399,300 lines.
TEST(ScenarioLines, MapToTheirTableCells) {
  struct Case {
    std::size_t line;
    ScenarioCell cell;
  };
  const Case cases[] = {
      {1, {false, 0, 0, 0, 0, 0}},
      {101, {false, 0, 0, 0, 0, 100}},
      {102, {false, 0, 0, 0, 1, 0}},
      {1 + 101 * 12, {false, 0, 0, 1, 0, 0}},
      {1 + 101 * 12 * 11, {false, 0, 1, 0, 0, 0}},
      {1 + 101 * 12 * 11 * 11, {false, 1, 0, 0, 0, 0}},
      {3'666'300, {false, 24, 10, 10, 11, 100}},
      {3'666'301, {true, 0, 0, 0, 0, 0}},
      {3'666'312, {true, 0, 0, 0, 1, 0}},
      {4'065'600, {true, 24, 10, 10, 11, 10}},
  };
  EXPECT_EQ(kScenarioLineCount, 4'065'600u);
  for (const auto& [line, want] : cases) {
    const ScenarioCell got = ScenarioCellOfLine(line);
    EXPECT_EQ(got.isText, want.isText) << line;
    EXPECT_EQ(got.system, want.system) << line;
    EXPECT_EQ(got.location, want.location) << line;
    EXPECT_EQ(got.story, want.story) << line;
    EXPECT_EQ(got.step, want.step) << line;
    EXPECT_EQ(got.index, want.index) << line;
  }
}

// A number may have leading blanks, one sign and a "$" or "0x" prefix, and ends at the first
// character that is no digit of its base; without a digit it is 0. Decimal values stop at the
// 32-bit limits. Hexadecimal values up to 32 bits are taken as their bits, so "$FFFFFFFF" is -1
// and with a minus 1; longer ones stop at the limits.
TEST(ScenarioNumbers, ReadLikeTheGameReadsThem) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"  -12", -12},
      {"7a", 7},
      {"", 0},
      {"42", 42},
      {"+42", 42},
      {"\t5", 5},
      {"12 34", 12},
      {"abc", 0},
      {"   ", 0},
      {"-", 0},
      {"$1F", 31},
      {"0x1f", 31},
      {"0X1F", 31},
      {"-$10", -16},
      {"$", 0},
      {"$1G", 1},
      {"0x", 0},
      {"0", 0},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"$FFFFFFFF", -1},
      {"$7fffffff", INT_MAX},
      {"$80000000", INT_MIN},
      {"$100000000", INT_MAX},  // beyond 32 bits: no longer taken as its bits
      {"-$FFFFFFFF", 1},
      {"$fffffffffffffffffffff", INT_MAX},
      {"-$fffffffffffffffffffff", INT_MIN},
      {"123456789012345678901234567890", INT_MAX},
      {"$09aAfF", 0x09AAFF},
      {"$g", 0},
      {"0x-1", 0},
      {"- 5", 0},
      {"--5", 0},
      {"+-5", 0},
  };
  for (const auto& [line, value] : cases) EXPECT_EQ(ParseNumberLine(line), value) << '"' << line << '"';
}

TEST_F(ScenarioFileTest, FillsBothTablesLineByLine) {
  const std::size_t lastNumber = kScenarioNumberLines;
  const std::map<std::size_t, std::string> given = {
      {1, "5"},
      {3, "123456789"},
      {4, "2147483648"},
      {5, "12abc"},
      {6, "0x1F"},
      {7, "007"},
      {8, "4:"},  // the character after '9' is no digit
      {9, "9"},   // one digit and a line feed
      {12, ":"},  // nor alone before a line feed
      {102, "  -12"},
      {lastNumber, "$10"},
      {lastNumber + 1, "first text"},
      {lastNumber + 2, "The Stranded Courier"},
      {lastNumber + 13, "Land\xB4s End \x93quoted\x94"},
      {kScenarioLineCount, "last text"},
  };
  const fs::path file = Write("TheDravenmor.kvx", ScenarioText(kScenarioLineCount, given));
  // Stale values in a cell the file leaves at "0" and empty: a successful read must overwrite
  // them, not just store what is filled.
  StoryNumbers[3][4][5][6][7] = 99;
  StoryTexts.SetText(3, 4, 5, 6, 7, "old");
  // The table reaches past what the file fills; the file leaves the rest alone.
  StoryNumbers[25][0][0][0][0] = 8;
  StoryTexts.SetText(25, 0, 0, 0, 0, "beyond the file");

  const ScenarioReadResult result = ReadScenarioFile(file);
  ASSERT_TRUE(result) << result.message;
  EXPECT_EQ(StoryNumbers[0][0][0][0][0], 5);
  EXPECT_EQ(StoryNumbers[0][0][0][0][1], 0);
  EXPECT_EQ(StoryNumbers[0][0][0][0][2], 123456789);
  EXPECT_EQ(StoryNumbers[0][0][0][0][3], INT_MAX);
  EXPECT_EQ(StoryNumbers[0][0][0][0][4], 12);
  EXPECT_EQ(StoryNumbers[0][0][0][0][5], 31);
  EXPECT_EQ(StoryNumbers[0][0][0][0][6], 7);
  EXPECT_EQ(StoryNumbers[0][0][0][0][7], 4);
  EXPECT_EQ(StoryNumbers[0][0][0][0][8], 9);
  EXPECT_EQ(StoryNumbers[0][0][0][0][11], 0);
  EXPECT_EQ(StoryNumbers[0][0][0][1][0], -12);
  // The very last number line, "$10", read as hexadecimal.
  EXPECT_EQ(StoryNumbers[24][10][10][11][100], 16);
  EXPECT_EQ(StoryNumbers[3][4][5][6][7], 0);
  EXPECT_EQ(StoryTexts.Text(0, 0, 0, 0, 0), "first text");
  EXPECT_EQ(StoryTexts.Text(0, 0, 0, 0, 1), "The Stranded Courier");
  EXPECT_EQ(StoryTexts.Text(0, 0, 0, 1, 1), "Land\u00b4s End \u201cquoted\u201d");
  EXPECT_EQ(StoryTexts.Text(24, 10, 10, 11, 10), "last text");
  EXPECT_EQ(StoryTexts.Text(3, 4, 5, 6, 7), "");
  EXPECT_EQ(StoryNumbers[25][0][0][0][0], 8);
  EXPECT_EQ(StoryTexts.Text(25, 0, 0, 0, 0), "beyond the file");
  EXPECT_EQ(StoryTexts.FilledCount(), 5u);  // the four texts of the file and the one beyond
  // The title is text 1 of step 0, here the second text line of the file; story 1 has an empty
  // one.
  EXPECT_TRUE(StoryPresent(0, 0, 0));
  EXPECT_FALSE(StoryPresent(0, 0, 1));
}

// The file marks a story that is not there by an empty title or one blank.
TEST(ScenarioStories, AStoryIsPresentByItsTitle) {
  struct Case {
    const char* title;
    // One blank means no story, but two blanks or a blank before a letter count as a title, so the
    // title must not be trimmed before the test.
    bool present;
  } cases[] = {{"", false}, {" ", false}, {"  ", true}, {"A", true}, {" A", true}, {"The Stranded Courier", true}};
  for (const Case& c : cases) {
    StoryTexts.SetText(2, 3, 4, 0, 1, c.title);
    EXPECT_EQ(StoryPresent(2, 3, 4), c.present) << "\"" << c.title << "\"";
  }
  // Takes the story out of the shared table again, so that later tests do not find it.
  StoryTexts.SetText(2, 3, 4, 0, 1, "");
  EXPECT_EQ(StoryTexts.Text(2, 3, 4, 0, 1), "");
}

TEST_F(ScenarioFileTest, AcceptsALastLineWithoutEndingAndIgnoresExtraLines) {
  // An empty last line without an ending is no line at all.
  EXPECT_FALSE(ReadScenarioFile(Write("a.kvx", ScenarioText(kScenarioLineCount, {}, false))));
  // A single character is enough to make the unfinished last line count.
  EXPECT_TRUE(ReadScenarioFile(Write("b.kvx", ScenarioText(kScenarioLineCount, {{kScenarioLineCount, "x"}}, false))));
  EXPECT_EQ(StoryTexts.Text(24, 10, 10, 11, 10), "x");
  EXPECT_TRUE(ReadScenarioFile(Write("c.kvx", ScenarioText(kScenarioLineCount + 5))));
}

TEST_F(ScenarioFileTest, AMissingOrShortFileLeavesTheTablesAsTheyWere) {
  StoryNumbers[0][0][0][0][0] = 1234;
  StoryTexts.SetText(0, 0, 0, 0, 1, "Keep me");
  // Values that would show up in the tables if a reader stored lines before it knew that the file
  // was long enough.
  const std::map<std::size_t, std::string> given = {{1, "77"}, {kScenarioNumberLines + 2, "Overwritten"}};

  struct Case {
    const char* what;
    fs::path file;
    // A part of the message that tells this refusal from the others; for short files it holds the
    // number of lines found.
    const char* says;
  };
  const Case cases[] = {
      {"missing", folder_ / "absent.kvx", "could not be opened"},
      {"one line short", Write("short.kvx", ScenarioText(kScenarioLineCount - 1, given)), "4065599 lines"},
      {"numbers only", Write("numbers.kvx", ScenarioText(kScenarioNumberLines, given)), "3666300 lines"},
      {"empty", Write("empty.kvx", ""), "0 lines"},
      {"a folder in its place", Folder("folder.kvx"), "it is a folder, not a file"},
      {"a named pipe in its place", Pipe("pipe.kvx"), "it is not a regular file"},
      {"a sparse file of a terabyte", Sparse("huge.kvx", std::uintmax_t{1} << 40), "too large (1099511627776 bytes"},
  };
  for (const auto& c : cases) {
    const ScenarioReadResult result = ReadScenarioFile(c.file);
    EXPECT_FALSE(result) << c.what;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << c.what << ": " << result.message;
    // The message must also name the file, whatever the reason for the refusal.
    EXPECT_NE(result.message.find(c.file.filename().string()), std::string::npos) << c.what;
    // Checked after each file, so a refusal that changed the table is reported with the case that
    // did it.
    EXPECT_EQ(StoryNumbers[0][0][0][0][0], 1234) << c.what;
    EXPECT_EQ(StoryTexts.Text(0, 0, 0, 0, 1), "Keep me") << c.what;
  }
}

// The tool's file is nearly all runs of "0" and of empty lines, read a part
// at a time: a value right after a long run, at the edges of the tables and in
// a text longer than any part lands in its cell, and a row that held values
// and is all zeros in the file is cleared.
TEST_F(ScenarioFileTest, ReadsTheToolsLineFeedFileCellByCell) {
  const std::string longText(300'000, 'w');
  const std::size_t rowTen = std::size_t{10} * kScenarioFields;  // line of row 10's field 0, from 0
  const std::map<std::size_t, std::string> given = {
      {1, "3"},
      {rowTen + 1 + 7, "70"},
      {2'000'001, "-4"},
      {kScenarioNumberLines - 1, "11"},
      {kScenarioNumberLines, "12"},
      {kScenarioNumberLines + 1, "first"},
      // Texts of zeros, each a line of its own among the empty ones.
      {kScenarioNumberLines + 5, "0"},
      {kScenarioNumberLines + 6, "007 agents"},
      {kScenarioNumberLines + 200'001, longText},
      {kScenarioNumberLines + 200'002, "after the long one"},
      {kScenarioLineCount, "last"},
  };
  const fs::path file = Write("tool.kvx", ScenarioText(kScenarioLineCount, given, true, Endings::LineFeeds));
  // Texts outside the range of the file survive a read, such as one another test left at system
  // 25, and would spoil the count of filled texts below.
  StoryTexts.Clear(StoryTextStore::kSystems - 1, StoryTextStore::kLocations - 1, StoryTextStore::kStories - 1,
                   StoryTextStore::kSteps - 1, StoryTextStore::kTexts - 1);
  // Two cells of one row, the second its last field, so clearing just part of the row is noticed.
  StoryNumbers[2][3][4][5][6] = 55;
  StoryNumbers[2][3][4][5][100] = 56;

  const ScenarioReadResult result = ReadScenarioFile(file);
  ASSERT_TRUE(result) << result.message;
  // Finds the cell through ScenarioCellOfLine, whose mapping has its own test, so the expectations
  // here can be written as line numbers.
  const auto numberAt = [](std::size_t line) {
    const ScenarioCell cell = ScenarioCellOfLine(line);
    return StoryNumbers[cell.system][cell.location][cell.story][cell.step][cell.index];
  };
  const auto textAt = [](std::size_t line) {
    const ScenarioCell cell = ScenarioCellOfLine(line);
    return StoryTexts.Text(cell.system, cell.location, cell.story, cell.step, cell.index);
  };
  for (const auto& [line, content] : given) {
    if (line <= kScenarioNumberLines) {
      EXPECT_EQ(numberAt(line), std::stoi(content)) << "line " << line;
      // The line after a value must still be 0, which catches a run of zeros resumed one cell off.
      // It is left out where that line has a value of its own or belongs to the texts.
      if (line < kScenarioNumberLines && !given.contains(line + 1)) {
        EXPECT_EQ(numberAt(line + 1), 0) << "line " << line + 1;
      }
    } else {
      EXPECT_EQ(textAt(line), content) << "line " << line;
    }
  }
  // The line just before the "70", the end of the long run of zeros that leads up to it.
  EXPECT_EQ(numberAt(rowTen + 7), 0);
  EXPECT_EQ(StoryNumbers[2][3][4][5][6], 0);
  EXPECT_EQ(StoryNumbers[2][3][4][5][100], 0);
  // The six given texts and no more: an empty line must not count as filled.
  EXPECT_EQ(StoryTexts.FilledCount(), 6u);

  // Short files of the same kind are refused with the lines they hold.
  const std::pair<std::size_t, std::string> shortFiles[] = {
      {kScenarioLineCount - 1, "4065599 lines"},
      {kScenarioNumberLines - 5, "3666295 lines"},
      {kScenarioNumberLines + 20, "3666320 lines"},
  };
  for (const auto& [lines, says] : shortFiles) {
    const ScenarioReadResult refused =
        ReadScenarioFile(Write("short.kvx", ScenarioText(lines, {{1, "9"}}, true, Endings::LineFeeds)));
    // The three lengths stop one line short of the end, inside the numbers and shortly after the
    // texts begin.
    EXPECT_FALSE(refused) << lines;
    EXPECT_NE(refused.message.find(says), std::string::npos) << refused.message;
    EXPECT_EQ(numberAt(1), 3) << lines;
  }
}

TEST_F(ScenarioFileTest, IsFoundInTheDataFolderByTheScenarioName) {
  // The data folder and the scenario name are global, so both are kept here and put back at the
  // end.
  const fs::path saved = DataFolder();  // NOLINT(performance-unnecessary-copy-initialization): set anew below
  const std::string savedName = ScenarioName;
  ScenarioName = "TheDravenmor";

  // Without a folder the read must fail with a message about the data folder, not look in the
  // working directory.
  SetDataFolder({});
  const ScenarioReadResult noFolder = ReadScenarioFile();
  EXPECT_FALSE(noFolder);
  EXPECT_NE(noFolder.message.find("data folder"), std::string::npos) << noFolder.message;

  SetDataFolder(folder_);
  // The folder is set but still empty; the same call succeeds once the file is written.
  EXPECT_FALSE(ReadScenarioFile());
  Write("TheDravenmor.kvx", ScenarioText(kScenarioLineCount, {{kScenarioNumberLines + 2, "Found"}}));
  EXPECT_TRUE(ReadScenarioFile());
  EXPECT_EQ(StoryTexts.Text(0, 0, 0, 0, 1), "Found");

  // A name that climbs out of the data folder must fail, although the plain name has just been
  // read.
  ScenarioName = "../TheDravenmor";
  EXPECT_FALSE(ReadScenarioFile());

  ScenarioName = savedName;
  SetDataFolder(saved);
}

// The scenario file the build makes from the story sources.
TEST(GeneratedScenario, ReadsWholeWithTheStoriesAtTheirHomes) {
  const char* assets = std::getenv("KV_ASSET_DIR");
  const fs::path file = assets != nullptr ? fs::path(assets) / "TheDravenmor.kvx" : fs::path();
  // An unset variable gives an empty path, so a build without the generated file skips the test
  // instead of failing it.
  if (file.empty() || !fs::exists(file)) GTEST_SKIP() << "the generated scenario file is not built";
  const ScenarioReadResult result = ReadScenarioFile(file);
  ASSERT_TRUE(result) << result.message;

  int stories = 0;
  for (int s = 0; s < kScenarioSystems; ++s)
    for (int l = 0; l < kScenarioLocations; ++l)
      for (int k = 0; k < kScenarioStories; ++k) {
        if (!StoryPresent(s, l, k)) continue;
        ++stories;
        // Index 0 of system and location and the stories below kFirstStory must stay without a
        // title.
        EXPECT_TRUE(s >= 1 && l >= 1 && k >= kFirstStory) << s << "/" << l << "/" << k;
        // Step 1 is where every story begins.
        EXPECT_FALSE(StoryTexts.Text(s, l, k, 1, 1).empty()) << s << "/" << l << "/" << k;
        EXPECT_NE(FindGalaxyLocation(s, l), nullptr) << s << "/" << l;
        // Step 0 holds the story's title, so its steps begin at 1; one whose text 1 is empty is
        // not in use and is passed over.
        for (int n = 1; n < kScenarioSteps; ++n) {
          if (StoryTexts.Text(s, l, k, n, 1).empty()) continue;
          const TDataRow& step = StoryNumbers[s][l][k][n];
          const std::string where =
              std::to_string(s) + "/" + std::to_string(l) + "/" + std::to_string(k) + " step " + std::to_string(n);
          // The two bounds rely on stExplore being the lowest trigger value and stChained the
          // highest.
          EXPECT_GE(step[TStoryStep::Trigger], stExplore) << where;
          EXPECT_LE(step[TStoryStep::Trigger], stChained) << where;
          // A chained step is not tied to a place, so its trigger system and location are not
          // looked up.
          if (step[TStoryStep::Trigger] != stChained) {
            EXPECT_NE(FindGalaxyLocation(step[TStoryStep::TriggerSystem], step[TStoryStep::TriggerLocation]), nullptr)
                << where;
          }
          // Both values must be valid step indexes, 0 to 11, since they lead to another row of the
          // same story.
          for (const int next : {step[TStoryStep::NextStep1], step[TStoryStep::NextStep2]}) {
            EXPECT_GE(next, 0) << where;
            EXPECT_LT(next, kScenarioSteps) << where;
          }
        }
      }
  // Without this a file with no titles would pass, because the checks above run just for stories
  // that are present.
  EXPECT_GE(stories, 2);
}

}  // namespace
