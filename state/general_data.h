#pragma once
// The general data: what outlives a game (settings, the start counter, the
// high-score table, the combat screen's timer intervals and the save-slot
// tables), kept in "GeneralData.int" and "GeneralData.str" in the folder
// "Kestrovan5" under the user's documents folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Intervals in milliseconds of the ship-combat screen's timers. The screen takes
// them from here when it is shown; the options screen changes them.
struct CombatTimerIntervals {
  std::int32_t PlayerMessage = 1200;
  std::int32_t EnemyMessage = 1200;
  std::int32_t PlayerFireGunImage = 400;
  std::int32_t EnemyFireGunImage = 400;
  std::int32_t PlayerShield = 400;
  std::int32_t EnemyShield = 400;
};
extern CombatTimerIntervals CombatTimers;

inline constexpr int kGeneralDataIntRecords = 519;
inline constexpr int kGeneralDataStrRecords = 9;

// The documents folder is given once at start by the platform layer.
void SetMyDocumentsFolder(std::filesystem::path folder);
// Throws std::runtime_error("Could not find MyDocuments folder location.") when
// there is none.
std::filesystem::path GetMyDocumentsFolder();
// <documents>/Kestrovan5
std::filesystem::path GeneralDataFolder();

// Reads both files from the documents folder, else the copies in the data
// folder, else keeps the built-in defaults. A short or damaged file gives the
// defaults for what is missing; values out of range are replaced by their
// defaults. Each problem is named once on standard error. Never throws.
void LoadGeneralData();

// Writes both files into the documents folder, each to a new file that replaces
// the old one only when complete. Returns the problem when writing failed; the
// old files are then left as they were.
std::optional<std::string> SaveGeneralData();

// The values a clean install starts with.
void SetGeneralDataDefaults();
