#pragma once
// The scenario file: the planet stories of every location, read whole into
// StoryNumbers and StoryTexts at every new game and after every load.
//
// A Windows-1252 text file of exactly kScenarioLineCount lines (CR, LF or CRLF
// ends a line; lines beyond are ignored):
//   numbers: system 0..24, location 0..10, story 0..10, step 0..11, field 0..100
//            (innermost fastest), one whole number per line;
//   texts:   the same nesting with text 0..10 innermost, one text per line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr int kScenarioSystems = 25;    // 0..24
inline constexpr int kScenarioLocations = 11;  // 0..10
inline constexpr int kScenarioStories = 11;    // 0..10
inline constexpr int kScenarioSteps = 12;      // 0..11
inline constexpr int kScenarioFields = 101;    // 0..100
inline constexpr int kScenarioTexts = 11;      // 0..10
inline constexpr std::size_t kScenarioStepRows =
    std::size_t{kScenarioSystems} * kScenarioLocations * kScenarioStories * kScenarioSteps;
inline constexpr std::size_t kScenarioNumberLines = kScenarioStepRows * kScenarioFields;  // 3,666,300
inline constexpr std::size_t kScenarioTextLines = kScenarioStepRows * kScenarioTexts;     // 399,300
inline constexpr std::size_t kScenarioLineCount = kScenarioNumberLines + kScenarioTextLines;
// A larger file is refused unread. Every line at its longest (a number of 11
// characters, a text of 255, each with CR LF) comes to about 150 MB; ours is
// under 8 MB.
inline constexpr std::size_t kScenarioMaxFileBytes = std::size_t{256} << 20;

// The stories our scenario file carries at a location are numbered 1..10; story
// 0 is never written. The new game's story draw takes Random(10) + 1.
inline constexpr int kFirstStory = 1;
inline constexpr int kLastStory = 10;

// The index of the table cell that line `line` (1 = the first line) fills.
struct ScenarioCell {
  bool isText;
  int system, location, story, step;
  int index;  // field 0..100 of a number line, text 0..10 of a text line
};
ScenarioCell ScenarioCellOfLine(std::size_t line);

// A number line as the game reads it: leading blanks are skipped, a sign may
// come first, "$" or "0x" makes the digits hexadecimal, reading stops at the
// first character that is no digit; an empty line gives 0. Never fails; values
// beyond 32 bits are held at the nearest 32-bit value (hexadecimal of up to
// eight digits is taken as its 32-bit pattern).
std::int32_t ParseNumberLine(std::string_view line);

struct ScenarioReadResult {
  bool ok = false;
  std::string message;  // what went wrong, fit to show the player
  explicit operator bool() const { return ok; }
};

// Reads ScenarioName + ".kvx" from the game's data folder. The whole file is
// checked before any table changes: a missing, unreadable, oversized or short
// file, or a folder or pipe in its place, leaves
// StoryNumbers and StoryTexts as they were and returns the reason.
ScenarioReadResult ReadScenarioFile();
ScenarioReadResult ReadScenarioFile(const std::filesystem::path& file);

// A story is present at a location when text 1 of its step 0 (its title) is
// neither empty nor a single blank.
bool StoryPresent(int system, int location, int story);
