#pragma once
// Save games: the whole saved game state as one file of 256-byte records,
// every value as decimal text, in 29 blocks of a fixed order, with no header.
// A record is a length byte and up to 255 Windows-1252 bytes, zero-filled.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t kSaveRecordSize = 256;
inline constexpr std::size_t kSaveRecordCount = 184887;
inline constexpr std::size_t kSaveFileSize = kSaveRecordSize * kSaveRecordCount;  // 47,331,072

// The topic and texts of the notice after a load.
inline constexpr const char* kLoadedTopic = "Game loaded!";
inline constexpr const char* kLoadedText = "The game has been successfully loaded.";
inline constexpr const char* kLoadErrorTopic = "Error";
inline constexpr const char* kLoadErrorText = "Cannot load the selected file.";
// Why a save game whose ship is not alive is refused.
inline constexpr const char* kDestroyedShipText = "The ship of this saved game was destroyed.";

// A copy of every saved table, read from a file before it replaces the running
// game. Large: keep it on the heap.
struct SavedGame;
struct SavedGameDeleter {
  void operator()(SavedGame* game) const;
};
using SavedGamePtr = std::unique_ptr<SavedGame, SavedGameDeleter>;

// The running game's saved tables, as a copy.
SavedGamePtr CaptureSavedGame();
// The file's bytes for a copy.
std::vector<char> EncodeSavedGame(const SavedGame& game);
// Reads the file's bytes over the copy (which should start as the running
// game, so that what the file does not hold stays as it is) and checks every
// value used as an index, a count or a picture name. Returns the problem,
// fit to show the player, when the bytes are no sound save game.
std::optional<std::string> DecodeSavedGame(std::span<const char> bytes, SavedGame& game);
// Makes the copy the running game.
void CommitSavedGame(const SavedGame& game);

struct SaveGameResult {
  bool ok = false;
  std::string message;  // what went wrong, fit to show the player
  explicit operator bool() const { return ok; }
};

// Writes the running game to the file: a new file beside it, flushed, then
// renamed over the old one, so a failed save leaves the old file as it was.
// The start menu's and the music's timers are paused meanwhile and always
// started again. A failure is also shown in the notice dialog.
SaveGameResult SaveGame(const std::filesystem::path& file);

// Reads a save game into a separate copy and, only when the whole file is
// sound, makes it the running game; then reads the scenario file again (as
// "TheDravenmor", whatever the file held) and shows the notice: "Game loaded!"
// or "Error" with the problem. A save game whose ship is not alive is refused
// like a damaged one. Timers as for saving. 1 when the game was loaded, else 0
// and the running game is unchanged. `drawLoaded` runs once the loaded game is
// the running one, before "Game loaded!" shows: the screen behind the notice
// shows the game just loaded, not the one it replaced.
std::int32_t LoadGame(const std::filesystem::path& file, const std::function<void()>& drawLoaded = {});

// Where the file dialogs start: "Kestrovan5" under the documents folder,
// created when missing. Empty when there is no documents folder.
std::filesystem::path SaveGameFolder();
