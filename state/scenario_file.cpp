#include "state/scenario_file.h"

#include <cstring>
#include <limits>

#include "state/data_folder.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/text_codec.h"

namespace {

constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lines as the game counts them: CR, LF or CRLF ends a line; a last line
// without an ending still counts when it holds anything.
// One pass: every LF ends a line, and every CR that no LF follows.
std::size_t CountLines(const char* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t lines = 0;
  for (std::size_t i = 0; i + 1 < size; ++i)
    lines += (data[i] == '\n') | ((data[i] == '\r') & (data[i + 1] != '\n'));
  // The last byte ends a line, or the last line holds it without an ending.
  return lines + 1;
}

// Walks the buffer one line at a time.
class LineCursor {
 public:
  LineCursor(const char* data, std::size_t size) : at_(data), end_(data + size) {}

  std::string_view Next() {
    const char* begin = at_;
    while (at_ != end_ && !IsLineEnd(*at_)) ++at_;
    const std::string_view line(begin, static_cast<std::size_t>(at_ - begin));
    SkipLineEnd();
    return line;
  }

  // The number of the next line. A line of up to nine plain decimal digits
  // (what the scenario tool writes) is read on the spot; any other line goes
  // through ParseNumberLine.
  std::int32_t NextNumber() {
    // Nearly every line is one digit and a line feed.
    if (end_ - at_ >= 2 && at_[1] == '\n') {
      const unsigned digit = static_cast<unsigned char>(*at_) - unsigned{'0'};
      if (digit <= 9) {
        at_ += 2;
        return static_cast<std::int32_t>(digit);
      }
    }
    const char* p = at_;
    std::int32_t value = 0;
    int digits = 0;
    for (; p != end_ && digits < 9; ++p, ++digits) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) break;
      value = value * 10 + static_cast<std::int32_t>(digit);
    }
    if (digits > 0 && (p == end_ || IsLineEnd(*p))) {
      at_ = p;
      SkipLineEnd();
      return value;
    }
    return ParseNumberLine(Next());
  }

 private:
  void SkipLineEnd() {
    if (at_ == end_) return;
    if (*at_ == '\r' && at_ + 1 != end_ && at_[1] == '\n') ++at_;
    ++at_;
  }

  const char* at_;
  const char* end_;
};

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

std::string TextOfLine(std::string_view line) { return IsAscii(line) ? std::string(line) : Cp1252ToUtf8(line); }

// Every cell the file holds gets the file's value. A number is written only
// where it changes, so the pages of StoryNumbers that hold nothing but zeros
// are never written and cost no memory (a scenario file fills few steps);
// StoryTexts keeps only the texts that hold something.
void FillTables(const char* data, std::size_t size) {
  LineCursor cursor(data, size);
  for (int s = 0; s < kScenarioSystems; ++s)
    for (int l = 0; l < kScenarioLocations; ++l)
      for (int k = 0; k < kScenarioStories; ++k)
        for (int n = 0; n < kScenarioSteps; ++n) {
          TDataRow& row = StoryNumbers[s][l][k][n];
          for (int f = 0; f < kScenarioFields; ++f)
            if (const std::int32_t value = cursor.NextNumber(); row[f] != value) row[f] = value;
        }
  StoryTexts.Clear(kScenarioSystems - 1, kScenarioLocations - 1, kScenarioStories - 1, kScenarioSteps - 1,
                   kScenarioTexts - 1);
  for (int s = 0; s < kScenarioSystems; ++s)
    for (int l = 0; l < kScenarioLocations; ++l)
      for (int k = 0; k < kScenarioStories; ++k)
        for (int n = 0; n < kScenarioSteps; ++n)
          for (int t = 0; t < kScenarioTexts; ++t)
            if (const std::string_view line = cursor.Next(); !line.empty())
              StoryTexts.SetText(s, l, k, n, t, TextOfLine(line));
}

ScenarioReadResult Failure(std::string message) { return {false, std::move(message)}; }

}  // namespace

ScenarioCell ScenarioCellOfLine(std::size_t line) {
  ScenarioCell cell{};
  std::size_t index = line - 1;
  cell.isText = index >= kScenarioNumberLines;
  if (cell.isText) index -= kScenarioNumberLines;
  const std::size_t width = cell.isText ? kScenarioTexts : kScenarioFields;
  cell.index = static_cast<int>(index % width);
  index /= width;
  cell.step = static_cast<int>(index % kScenarioSteps);
  index /= kScenarioSteps;
  cell.story = static_cast<int>(index % kScenarioStories);
  index /= kScenarioStories;
  cell.location = static_cast<int>(index % kScenarioLocations);
  cell.system = static_cast<int>(index / kScenarioLocations);
  return cell;
}

std::int32_t ParseNumberLine(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';

  constexpr std::int64_t kCap = std::int64_t{1} << 40;  // far beyond 32 bits; stops growth
  std::int64_t value = 0;
  bool hex = false;
  if (i < line.size() && line[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < line.size() && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (hex) {
    for (int d; i < line.size() && (d = HexDigit(line[i])) >= 0; ++i)
      if (value < kCap) value = value * 16 + d;
    if (value <= 0xFFFFFFFF) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  } else {
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      if (value < kCap) value = value * 10 + (line[i] - '0');
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

ScenarioReadResult ReadScenarioFile() {
  const std::string name = ScenarioName + ".kvx";
  if (!IsPlainFileName(name)) return Failure("The scenario name \"" + ScenarioName + "\" is not a plain file name.");
  if (DataFolder().empty())
    return Failure("The game's data folder was not found, so the scenario file \"" + name + "\" cannot be read.");
  return ReadScenarioFile(DataFile(name));
}

ScenarioReadResult ReadScenarioFile(const std::filesystem::path& file) {
  const std::string shown = file.filename().string();
  const FileReadResult read = ReadFileChecked(file, kScenarioMaxFileBytes);
  if (!read)
    return Failure("The scenario file \"" + shown + "\" could not be opened (" + read.reason + "). It belongs in " +
                   file.parent_path().string() + ".");
  const char* data = read.bytes.data();
  const std::size_t size = read.bytes.size();

  // The whole file is checked before either table changes.
  const std::size_t lines = CountLines(data, size);
  if (lines < kScenarioLineCount)
    return Failure("The scenario file \"" + shown + "\" is damaged: it holds " + std::to_string(lines) +
                   " lines of the " + std::to_string(kScenarioLineCount) + " it needs.");

  FillTables(data, size);
  return {true, {}};
}

bool StoryPresent(int system, int location, int story) {
  if (system < 0 || system >= kScenarioSystems || location < 0 || location >= kScenarioLocations || story < 0 ||
      story >= kScenarioStories)
    return false;
  const std::string& title = StoryTexts.Text(system, location, story, 0, 1);
  return !title.empty() && title != " ";
}
