// Makes the scenario file from the story sources:
//   kv_make_scenario --output <file.kvx> <story files...>
// Every story lands at its home location; all other lines hold 0 or an empty
// text. The file is written beside the target and renamed over it when whole.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "state/scenario_file.h"
#include "state/text_codec.h"
#include "tools/scenario/story_source.h"

namespace {

// Steps of one story lie in neighbouring rows, then come the stories of a location, then the
// locations of a system. For system 0, location 0, story 1, step 2 the row is kScenarioSteps + 2.
// The cast comes first so that the products are formed in std::size_t rather than int.
std::size_t StepRow(int system, int location, int story, int step) {
  return ((static_cast<std::size_t>(system) * kScenarioLocations + location) * kScenarioStories + story) *
             kScenarioSteps +
         step;
}

// A value is known only by its line position: all numbers come first, then all texts, one to a
// line. Unwritten steps must therefore be put out too, as zeros and empty lines. Two stories with
// the same home would overwrite each other here, so main refuses them beforehand.
std::string ScenarioBytes(const std::vector<StorySource>& stories) {
  std::vector<std::int32_t> numbers(kScenarioNumberLines, 0);
  std::vector<std::string> texts(kScenarioTextLines);
  for (const auto& story : stories)
    for (int n = 0; n < kScenarioSteps; ++n) {
      const std::size_t row = StepRow(story.system, story.location, story.story, n);
      for (int f = 0; f < kScenarioFields; ++f) numbers[row * kScenarioFields + f] = story.numbers[n][f];
      for (int t = 0; t < kScenarioTexts; ++t) texts[row * kScenarioTexts + t] = Utf8ToCp1252(story.texts[n][t]);
    }

  std::string out;
  // Two bytes for each "0" line, one for each text's line end, and 64 KiB for what the stories
  // add. It is only an estimate; the string grows if they need more.
  out.reserve(std::size_t{kScenarioNumberLines} * 2 + kScenarioTextLines + std::size_t{64} * 1024);
  // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char digits[16];
  for (const std::int32_t value : numbers) {
    if (value == 0) {
      out += "0\n";
      continue;
    }
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
    out += '\n';
  }
  for (const auto& text : texts) {
    out += text;
    out += '\n';
  }
  return out;
}

// The partial file lies in the target's own folder, so the rename stays within one file system.
// Until the rename succeeds, an existing target keeps its old content.
bool WriteWhole(const std::filesystem::path& target, const std::string& bytes) {
  const std::filesystem::path partial = target.string() + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes the buffered bytes and can fail even after a full fwrite, so its result counts
  // too. It stands first in the condition so that the file is closed after a short write as well.
  if (std::fclose(file) != 0 || !written) {
    std::filesystem::remove(partial);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path output;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An --output with nothing after it is taken as a story file.
    if (arg == "--output" && i + 1 < argc)
      output = argv[++i];
    else
      files.push_back(arg);
  }
  if (output.empty()) {
    std::fprintf(stderr, "usage: kv_make_scenario --output <file.kvx> <story files...>\n");
    return 2;
  }

  std::vector<std::string> errors;
  std::vector<StorySource> stories;
  std::map<std::tuple<int, int, int>, std::string> homes;
  for (const auto& file : files) {
    StorySource story = ReadStorySource(file, errors);
    const auto key = std::tuple{story.system, story.location, story.story};
    // A story without a number or a home was already reported by the reader. Entering its zeros
    // here would make two such files look like duplicates.
    if (story.story != 0 && story.system != 0) {
      const auto [it, fresh] = homes.emplace(key, file);
      if (!fresh)
        errors.push_back(file + ": story " + std::to_string(story.story) + " of this location is also written in " +
                         it->second);
    }
    stories.push_back(std::move(story));
  }
  // The check waits until every file is read, so one run lists the problems of all of them, and
  // nothing is written if there is even one.
  if (!errors.empty()) {
    for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  if (!WriteWhole(output, ScenarioBytes(stories))) {
    std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
    return 1;
  }
  std::printf("%zu stories written to %s\n", stories.size(), output.c_str());
  return 0;
}
