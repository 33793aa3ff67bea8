#include "state/scenario_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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

// The lines the scenario tool writes for nearly every cell: "0" for a
// number, nothing for a text, each with a line feed. Runs of them are
// compared a block at a time against these.
constexpr std::size_t kBlockBytes = 4096;
template <std::size_t LineBytes>
constexpr std::array<char, kBlockBytes> kRunOf = [] {
  std::array<char, kBlockBytes> run{};
  for (std::size_t i = 0; i < kBlockBytes; ++i) run[i] = i % LineBytes == LineBytes - 1 ? '\n' : '0';
  return run;
}();
const auto& kZeroLines = kRunOf<2>;   // "0\n0\n..."
const auto& kEmptyLines = kRunOf<1>;  // "\n\n..."

// Walks whole lines in a buffer one line at a time.
class LineCursor {
 public:
  LineCursor(const char* data, std::size_t size) : at_(data), end_(data + size) {}

  bool AtEnd() const { return at_ == end_; }
  const char* Position() const { return at_; }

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

  // Steps over at most `most` lines that are "0" (Zero) or empty (Empty),
  // each ended by a line feed, and tells how many.
  std::size_t SkipZeroLines(std::size_t most) { return SkipRun(kZeroLines, 2, most); }
  std::size_t SkipEmptyLines(std::size_t most) { return SkipRun(kEmptyLines, 1, most); }

 private:
  // Blocks of the run from large to small: after each size, fewer than eight
  // of the next are left to compare. Every size is a whole number of lines.
  std::size_t SkipRun(const std::array<char, kBlockBytes>& run, std::size_t lineBytes, std::size_t most) {
    const char* start = at_;
    std::size_t room = std::min(static_cast<std::size_t>(end_ - at_), most * lineBytes);
    for (const std::size_t block : {kBlockBytes, kBlockBytes / 8, kBlockBytes / 64, kBlockBytes / 512, lineBytes})
      for (; room >= block && std::memcmp(at_, run.data(), block) == 0; room -= block) at_ += block;
    return static_cast<std::size_t>(at_ - start) / lineBytes;
  }

  void SkipLineEnd() {
    if (at_ == end_) return;
    if (*at_ == '\r' && at_ + 1 != end_ && at_[1] == '\n') ++at_;
    ++at_;
  }

  const char* at_;
  const char* end_;
};

// The file read a part at a time into one small buffer that is used again and
// again, so that the read costs no more memory than that part and no page of
// it is new after the first: the lines in the buffer are handed out through
// Lines(), and Refill() brings the next.
class LineSource {
 public:
  explicit LineSource(FileReader& in) : in_(in), buffer_(kPartBytes), lines_(buffer_.data(), 0) {}

  // The whole lines read and not yet taken. Only the file's last line may
  // come without its ending.
  LineCursor& Lines() { return lines_; }

  // Keeps what was not taken and reads on. False at the end of the file or
  // when it cannot be read (see FileReader::failure).
  bool Refill() {
    const std::size_t kept = filled_ - static_cast<std::size_t>(lines_.Position() - buffer_.data());
    std::memmove(buffer_.data(), buffer_.data() + filled_ - kept, kept);
    filled_ = kept;
    std::size_t whole = 0;
    while (!ended_) {
      // A line longer than the buffer makes it larger.
      if (filled_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
      const std::size_t got = in_.Read({buffer_.data() + filled_, buffer_.size() - filled_});
      if (in_.failure() != FileReadFailure::None) return false;
      filled_ += got;
      ended_ = got == 0 || filled_ < buffer_.size();
      whole = ended_ ? filled_ : WholeLinesIn(filled_);
      if (whole > 0) break;
    }
    if (ended_) whole = filled_;
    lines_ = LineCursor(buffer_.data(), whole);
    return whole > 0;
  }

 private:
  static constexpr std::size_t kPartBytes = std::size_t{64} << 10;

  // The bytes of the first `size` that end in a whole line: after the last
  // line feed, or after the last carriage return that has a byte after it (a
  // carriage return at the very end may be the first half of CR LF).
  std::size_t WholeLinesIn(std::size_t size) const {
    const void* feed = ::memrchr(buffer_.data(), '\n', size);
    const std::size_t whole = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.data()) + 1 : 0;
    for (std::size_t i = size - 1; i > whole; --i)
      if (buffer_[i - 1] == '\r') return i;
    return whole;
  }

  FileReader& in_;
  std::vector<char> buffer_;
  std::size_t filled_ = 0;
  bool ended_ = false;
  LineCursor lines_;
};

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

std::string TextOfLine(std::string_view line) { return IsAscii(line) ? std::string(line) : Cp1252ToUtf8(line); }

// What a scenario file holds beyond the zeros and empty texts that fill most
// of it, in the order of its lines.
struct ScenarioContent {
  std::vector<std::pair<std::size_t, std::int32_t>> numbers;  // number line from 0, its value
  std::vector<std::pair<std::size_t, std::string>> texts;     // text line from 0, the text
};

// Takes `count` lines, each through take(line from 0, cursor), and steps
// over the runs of lines that `skip` knows. Nothing when every line was
// there, else the lines the file held.
template <class Take>
std::optional<std::size_t> ReadLines(LineSource& source, std::size_t count,
                                     std::size_t (LineCursor::*skip)(std::size_t most), Take take) {
  for (std::size_t line = 0;;) {
    line += (source.Lines().*skip)(count - line);
    if (line >= count) return std::nullopt;
    if (source.Lines().AtEnd()) {
      if (!source.Refill()) return line;
      continue;  // the run may go on in the next part
    }
    take(line++, source.Lines());
  }
}

// Reads every line the tables take, touching neither table; nothing when every
// line was there, else the lines the file holds. Rows of zeros and runs of
// empty texts, nearly all of the file, are stepped over whole.
std::optional<std::size_t> ReadContent(LineSource& source, ScenarioContent& content) {
  const auto number = [&content](std::size_t line, LineCursor& lines) {
    if (const std::int32_t value = lines.NextNumber(); value != 0) content.numbers.emplace_back(line, value);
  };
  if (const auto held = ReadLines(source, kScenarioNumberLines, &LineCursor::SkipZeroLines, number)) return held;
  const auto text = [&content](std::size_t line, LineCursor& lines) {
    if (const std::string_view bytes = lines.Next(); !bytes.empty())
      content.texts.emplace_back(line, TextOfLine(bytes));
  };
  if (const auto held = ReadLines(source, kScenarioTextLines, &LineCursor::SkipEmptyLines, text))
    return kScenarioNumberLines + *held;
  return std::nullopt;
}

// Fields 0..100 of a row become 0, written only when one is not: the pages of
// StoryNumbers that hold nothing but zeros are never written and cost no
// memory (a scenario file fills few steps). Every row of the table is looked
// at on every read, so this is made for wide vectors too where the processor
// has them.
__attribute__((target_clones("avx2", "default"))) void ClearScenarioFields(TDataRow& row) {
  if (RowHoldsAny(row)) std::fill(row.begin(), row.begin() + kScenarioFields, 0);
}

// Every cell the file fills gets the file's value, a number written only where
// it changes; StoryTexts keeps only the texts that hold something.
void FillTables(ScenarioContent& content) {
  auto number = content.numbers.begin();
  const auto numbersEnd = content.numbers.end();
  std::size_t line = 0;  // the row's first number line
  for (int s = 0; s < kScenarioSystems; ++s)
    for (int l = 0; l < kScenarioLocations; ++l)
      for (int k = 0; k < kScenarioStories; ++k)
        for (int n = 0; n < kScenarioSteps; ++n, line += kScenarioFields) {
          TDataRow& row = StoryNumbers[s][l][k][n];
          if (number == numbersEnd || number->first >= line + kScenarioFields) {
            ClearScenarioFields(row);
            continue;
          }
          for (int f = 0; f < kScenarioFields; ++f) {
            std::int32_t value = 0;
            if (number != numbersEnd && number->first == line + static_cast<std::size_t>(f)) value = (number++)->second;
            if (row[f] != value) row[f] = value;
          }
        }
  StoryTexts.Clear(kScenarioSystems - 1, kScenarioLocations - 1, kScenarioStories - 1, kScenarioSteps - 1,
                   kScenarioTexts - 1);
  for (auto& [text, value] : content.texts) {
    const ScenarioCell cell = ScenarioCellOfLine(kScenarioNumberLines + text + 1);
    StoryTexts.SetText(cell.system, cell.location, cell.story, cell.step, cell.index, std::move(value));
  }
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
  const auto unreadable = [&](const std::string& reason) {
    return Failure("The scenario file \"" + shown + "\" could not be opened (" + reason + "). It belongs in " +
                   file.parent_path().string() + ".");
  };
  try {
    FileReader in(file, kScenarioMaxFileBytes);
    if (in.failure() != FileReadFailure::None) return unreadable(in.reason());
    // The whole file is read before either table changes.
    LineSource source(in);
    ScenarioContent content;
    const std::optional<std::size_t> held = ReadContent(source, content);
    if (in.failure() != FileReadFailure::None) return unreadable(in.reason());
    if (held)
      return Failure("The scenario file \"" + shown + "\" is damaged: it holds " + std::to_string(*held) +
                     " lines of the " + std::to_string(kScenarioLineCount) + " it needs.");
    FillTables(content);
    return {true, {}};
  } catch (const std::bad_alloc&) {
    return unreadable("not enough memory");
  }
}

bool StoryPresent(int system, int location, int story) {
  if (system < 0 || system >= kScenarioSystems || location < 0 || location >= kScenarioLocations || story < 0 ||
      story >= kScenarioStories)
    return false;
  const std::string& title = StoryTexts.Text(system, location, story, 0, 1);
  return !title.empty() && title != " ";
}
