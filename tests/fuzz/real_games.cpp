#include "tests/fuzz/real_games.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "career/career_rule_calls.h"
#include "combat/combat_rule_calls.h"
#include "missions/missions_rule_calls.h"
#include "navigation/navigation_rule_calls.h"
#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/new_world.h"
#include "state/random.h"
#include "state/rule_calls.h"
#include "state/save_game.h"
#include "state/screen_calls.h"
#include "trade/trade_rule_calls.h"

namespace {

std::filesystem::path AssetFolder() {
  if (const char* folder = std::getenv("KV_ASSET_DIR")) return folder;
  return KV_FUZZ_ASSET_DIR;
}

}  // namespace

RealGames MakeRealGames() {
  SetDataFolder(AssetFolder());
  Screens() = ScreenCalls{};
  Rules() = RuleCalls{};
  InstallNavigationRuleCalls();
  InstallTradeRuleCalls();
  InstallCombatRuleCalls();
  InstallMissionsRuleCalls();
  InstallCareerRuleCalls();
  RandSeed(20261219);
  ClearGameState();
  NewCharacterChoices choices;
  choices.faction = 2;
  choices.name = "Mara Quell";
  choices.portrait = 4;
  choices.gender = 2;
  choices.profession = 3;
  choices.shipType = 9;
  const NewWorldResult world = CreateNewWorld(choices);
  if (!world) {
    std::fprintf(stderr, "No new world for the fuzz target (asset folder %s): %s\n", AssetFolder().c_str(),
                 world.message.c_str());
    std::abort();
  }
  RealGames games;
  games.newWorld = EncodeSavedGame(*CaptureSavedGame());
  for (int day = 0; day < 360; ++day) Rules().AdvanceDay();
  games.aYearOn = EncodeSavedGame(*CaptureSavedGame());
  return games;
}

std::vector<char> RecordsWithoutPadding(std::span<const char> file) {
  std::vector<char> records;
  for (std::size_t at = 0; at + kSaveRecordSize <= file.size(); at += kSaveRecordSize) {
    const std::size_t n = static_cast<unsigned char>(file[at]);
    records.insert(records.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                   file.begin() + static_cast<std::ptrdiff_t>(at + 1 + n));
  }
  return records;
}

std::span<const char> Expand(std::span<const std::uint8_t> records, std::vector<char>& file) {
  std::size_t size = 0;
  for (std::size_t at = 0; at < records.size();) {
    const std::size_t n = std::min<std::size_t>(records[at], records.size() - at - 1);
    if (file.size() < size + kSaveRecordSize) file.resize(size + kSaveRecordSize);
    char* record = file.data() + size;
    record[0] = static_cast<char>(n);
    std::memcpy(record + 1, records.data() + at + 1, n);
    std::memset(record + 1 + n, 0, kSaveRecordSize - 1 - n);
    size += kSaveRecordSize;
    at += 1 + n;
  }
  return {file.data(), size};
}
