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
// Removes what killed saves left in the folder: the game's own hidden
// replacement files that no running save, of this process or another, is
// writing (the general data pair's are left to its own recovery). Every other
// file stays.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) noexcept;

// Reads both files from the documents folder, else the copies in the data
// folder, else keeps the built-in defaults; a save that was killed half-way is
// completed or discarded first, so the pair read is always old or new as a
// whole. The program calls it, and SaveGeneralData, only while it holds the
// game's folder (platform/game_folder_lock.h), so that no other game writes
// the pair meanwhile. A short file gives the defaults for what is missing; values out of
// range are replaced by their defaults; each is named once on standard error.
// When the player's files are there but cannot be read (no permission, a
// folder or a pipe in their place, too large), the notice names the file and
// why, the defaults stand, and SaveGeneralData leaves the files alone. Never
// throws.
void LoadGeneralData();

// Writes both files into the documents folder, replacing the pair as a unit
// only when both new files are complete and on disk. Returns the problem when
// nothing was written; the old files are then left as they were. A write that
// fails is told to the player in the notice, once.
std::optional<std::string> SaveGeneralData();

// The full-screen option as LoadGeneralData will find it, looked up before the
// screens exist (the display's scale is fixed then): the player's file, else
// the game's copy. Reads only; changes, writes and reports nothing. 0 when the
// file that counts cannot be read or holds anything but 1.
std::uint8_t PeekFullscreenMode();

// The launch sequence's count of program starts; it stays at its maximum.
void CountProgramStart();

// The values a clean install starts with (and the files may be written again).
void SetGeneralDataDefaults();
