// Fuzzing the save-game reader. An input either is a whole file (first byte
// even) or, to reach the checks behind the size check, a list of record
// patches over a sound save game (first byte odd): each patch is a 3-byte
// record number, a length byte and that many bytes of record text.
// Properties: the reader never crashes; a file it accepts writes back into a
// file it accepts again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "state/galaxy_definition.h"
#include "state/game_state.h"
#include "state/save_game.h"

namespace {

struct Template {
  std::vector<char> bytes;
  SavedGamePtr running;
};

Template& Base() {
  static Template base = [] {
    ClearGameState();
    BuildGalaxy();
    PlayerShip[TShipRecord::Alive] = 1;
    PlayerShip[TShipRecord::ShipType] = 3;
    PlayerShip[TShipRecord::System] = 1;
    PlayerShip[TShipRecord::Location] = 2;
    PlayerName = "Fuzz";
    ScenarioName = "TheDravenmor";
    Template t;
    t.running = CaptureSavedGame();
    t.bytes = EncodeSavedGame(*t.running);
    return t;
  }();
  return base;
}

std::vector<char> working;

void Check(const std::vector<char>& bytes) {
  SavedGamePtr game = CaptureSavedGame();
  if (DecodeSavedGame(bytes, *game)) return;
  CommitSavedGame(*game);
  const std::vector<char> again = EncodeSavedGame(*CaptureSavedGame());
  SavedGamePtr second = CaptureSavedGame();
  if (DecodeSavedGame(again, *second)) __builtin_trap();
  CommitSavedGame(*Base().running);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Template& base = Base();
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    Check(std::vector<char>(data + 1, data + size));
    return 0;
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
