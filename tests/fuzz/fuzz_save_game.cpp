// Fuzzing the save-game reader from real saves. The first byte of an input
// tells its kind, the rest is:
//   0: the file's bytes as they are (sizes of every kind, a whole 47 MB file);
//   1: record patches over a real save of a rich career a year on (an own
//      faction with its fleet, companies, an outpost, a story under way and a
//      mission): each a 3-byte record number, a length byte and that many
//      bytes of record text;
//   2: a whole file as its records without their padding (the seeds hold the
//      real saves of a new career and of the year-on career so).
// Properties: the reader never crashes; a file it accepts writes back into a
// file it accepts again; and the game goes on from it as after a load, for
// several days (a week of every company and own system falls in them), and
// the player uses every holding's screen, without undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "navigation/loaded_game.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "tests/fuzz/real_games.h"

namespace {

// Seven: every holding's week comes once, whatever day the save left it at.
constexpr int kDaysAfterLoad = 7;

struct Template {
  std::vector<char> bytes;
  SavedGamePtr running;
};

Template& Base() {
  static Template base = [] {
    RealGames games = MakeRealGames();
    Template t;
    t.bytes = std::move(games.aRichGame);
    t.running = CaptureSavedGame();
    return t;
  }();
  return base;
}

void Check(std::span<const char> bytes) {
  const SavedGamePtr game = CaptureSavedGame();
  if (DecodeSavedGame(bytes, *game)) return;
  CommitSavedGame(*game);
  const std::vector<char> again = EncodeSavedGame(*game);
  const SavedGamePtr second = CaptureSavedGame();
  if (DecodeSavedGame(again, *second)) __builtin_trap();
  // The load refuses a game whose ship is lost; any other goes on.
  if (PlayerShip[TShipRecord::Alive] > 0) {
    RandSeed(1);
    ContinueLoadedGame();
    for (int day = 1; day < kDaysAfterLoad && !GameEnded; ++day) Rules().AdvanceDay();
    GameEnded = false;
    UseEveryHolding();
  }
  CommitSavedGame(*Base().running);
}

std::vector<char> working;   // the base with this input's patches
std::vector<char> expanded;  // a whole file laid out from its records

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Base();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Template& base = Base();
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: Check({reinterpret_cast<const char*>(rest.data()), rest.size()}); return 0;
    case 2: Check(Expand(rest, expanded)); return 0;
    default: break;
  }
  if (working.empty()) working = base.bytes;
  std::vector<std::size_t> touched;
  std::size_t at = 1;
  while (at + 4 <= size) {
    const std::size_t record =
        (std::size_t{data[at]} | std::size_t{data[at + 1]} << 8 | std::size_t{data[at + 2]} << 16) % kSaveRecordCount;
    const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
    char* target = working.data() + record * kSaveRecordSize;
    target[0] = static_cast<char>(data[at + 3]);  // the length byte as given, even past the patch
    std::memcpy(target + 1, data + at + 4, length);
    touched.push_back(record);
    at += 4 + length;
  }
  Check(working);
  for (std::size_t record : touched)
    std::memcpy(working.data() + record * kSaveRecordSize, base.bytes.data() + record * kSaveRecordSize,
                kSaveRecordSize);
  return 0;
}
