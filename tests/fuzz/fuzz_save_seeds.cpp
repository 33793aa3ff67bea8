// Writes the seeds of the save-game fuzz target into the folder given: real
// saves of a new career, of the same career a year on and of it made rich, as whole files
// without their records' padding, an empty input, and a patch of the ship's
// system.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fuzz/real_games.h"

namespace {

bool Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::string AsWholeFile(const std::vector<char>& save) {
  const std::vector<char> records = RecordsWithoutPadding(save);
  return std::string(1, '\x02') + std::string(records.begin(), records.end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const RealGames games = MakeRealGames();
  const bool written = Write(folder / "seed-new-world", AsWholeFile(games.newWorld)) &&
                       Write(folder / "seed-a-year-on", AsWholeFile(games.aYearOn)) &&
                       Write(folder / "seed-a-rich-game", AsWholeFile(games.aRichGame)) &&
                       Write(folder / "seed-raw", std::string(1, '\x00')) &&
                       Write(folder / "seed-patch", std::string("\x01\xf0\x0f\x02\x02"
                                                                "02",
                                                                7));
  if (!written) {
    std::fprintf(stderr, "%s: the seeds could not be written\n", folder.c_str());
    return 1;
  }
  return 0;
}
