/*
 * Keeps the settings, high scores, save-slot labels, start count and combat timer intervals that
 * outlast a single game, in a pair of fixed-layout files: one of 32-bit integers, one of short
 * strings. Loading sets defaults first and then lays over them whatever the player's pair holds,
 * or the copies beside the game if the player has none. Saving builds both files in memory and
 * replaces them together. The documents folder must be set before either, or the load falls back
 * and the save reports a failure. If the player's files exist but cannot be read, a flag blocks
 * saving so that defaults never replace them.
 */
#include "state/general_data.h"

#include <array>
#include <iostream>
#include <span>
#include <stdexcept>
#include <vector>

#include "state/data_folder.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/saturate.h"
#include "state/screen_calls.h"
#include "state/text_codec.h"

CombatTimerIntervals CombatTimers;

namespace {

// Empty means not set yet, which GetMyDocumentsFolder reports by throwing.
std::filesystem::path documentsFolder;
// Set when the player's files could not be read at start: they are then not
// written at exit, so nothing of theirs is lost.
bool keepPlayersFiles = false;

constexpr const char* kIntFile = "GeneralData.int";
constexpr const char* kStrFile = "GeneralData.str";
constexpr std::size_t kIntFileBytes = std::size_t{kGeneralDataIntRecords} * 4;
constexpr std::size_t kStrFileBytes = std::size_t{kGeneralDataStrRecords} * kShortStringRecordSize;
constexpr int kHighScoreFields = 100;
constexpr const char* kFileErrorTopic = "File error";

// Record numbers (from 1) of "GeneralData.int".
constexpr int kRecSaveSlotFlags = 1;  // 1..4
// Each place takes 100 records: place 1 starts at 5, place 2 at 105, and place 5 ends at 504.
constexpr int kRecHighScores = 5;     // 5..504
constexpr int kRecStartCount = 505;
constexpr int kRecSettings = 506;  // 506..512
constexpr int kRecTimers = 513;    // 513..519
// Record 511. The 5 is FullscreenMode's index in Settings(), so the two have to change together.
constexpr int kRecFullscreenMode = kRecSettings + 5;

// The order is the file format: entry i is stored in record 506 + i. ApplyInts and IntFileBytes
// both go through this list, and reordering it would make existing files load into the wrong
// settings.
std::array<std::uint8_t*, 7> Settings() {
  return {&MusicOn, &SoundEffectsOn, &AutoNextTurn, &VeteranMode, &CombatLogLinkOn, &FullscreenMode, &WarPopupsOff};
}

// The first high-score table of a clean install.
struct DefaultHighScore {
  const char* name;
  std::int32_t score;
  std::int32_t faction;
  std::int32_t rank;
  std::int32_t shipType;
};
// Names as a career enters them (the character's name alone); the rank shows
// in the row's rank picture.
constexpr DefaultHighScore kDefaultHighScores[kHighScoreCount] = {
    {"Irina Vasquez", 250000, 1, 8, 11}, {"Teo Halvorsen", 120000, 2, 7, 9},  {"Lena Brandt", 60000, 3, 6, 7},
    {"Kenji Mori", 25000, 4, 6, 5},      {"Rook the Trader", 10000, 0, 4, 3},
};

void Warn(const std::string& message) { std::cerr << "General data: " << message << '\n'; }

// Builds the value from little-endian bytes, so the result does not depend on the machine. Record
// 505 starts at byte 2016, and the bytes 2C 01 00 00 there give 300. The cast through unsigned
// char stops bytes above 7F from being sign-extended into the higher ones. The record is not
// checked here; callers first make sure that the data reaches that far.
std::int32_t IntRecord(std::span<const char> data, int record) {
  const std::size_t at = static_cast<std::size_t>(record - 1) * 4;
  const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])); };
  return static_cast<std::int32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
}

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Ship types of the high-score table: 1..31 and the starbase -1; 0 shows no ship.
bool ValidShipType(std::int32_t type) { return InRange(type, -1, 31); }

// Lays the file over the defaults already in place, so a short file is still used as far as it
// goes. With 2,000 bytes there are 500 whole records: places 1 to 4 load, place 5 would need
// record 504 and keeps its default, as do the start count, settings and timers.
void ApplyInts(std::span<const char> data) {
  const int records = static_cast<int>(data.size() / 4);
  if (records < kGeneralDataIntRecords || data.size() % 4 != 0)
    Warn(std::string(kIntFile) + " is short: " + std::to_string(data.size()) + " bytes; the rest keeps its defaults");
  const auto has = [&](int record) { return record <= records; };

  for (int i = 1; i <= kSaveSlotCount; ++i)
    if (has(kRecSaveSlotFlags + i - 1)) SaveSlotFlags[i] = IntRecord(data, kRecSaveSlotFlags + i - 1);

  bool fixedHighScores = false;
  for (int place = 1; place <= kHighScoreCount; ++place) {
    const int first = kRecHighScores + (place - 1) * kHighScoreFields;
    // A place is read only when its last record is present. Later places lie further on in the
    // file, so the loop can stop here.
    if (!has(first + kHighScoreFields - 1)) break;
    // Filled in a local row first, so a rejected place never leaves a half-written row in the
    // table. Field 0 is not stored and stays 0.
    TDataRow row{};
    for (int f = 1; f <= kHighScoreFields; ++f) row[f] = IntRecord(data, first + f - 1);
    if (!InRange(row[THighScoreRecord::Faction], 0, 5) || !InRange(row[THighScoreRecord::Rank], 0, 8) ||
        !ValidShipType(row[THighScoreRecord::ShipType]) || !InRange(row[THighScoreRecord::ShipFaction], 0, 5)) {
      fixedHighScores = true;
      continue;  // the place keeps its default
    }
    HighScores[place] = row;
  }
  if (fixedHighScores) Warn("a high-score place held values out of range and keeps its default");

  if (has(kRecStartCount)) {
    const std::int32_t count = IntRecord(data, kRecStartCount);
    if (count >= 0)
      StartCount = count;
    else
      Warn("negative start count ignored");
  }
  // Any stored value other than 1 turns the setting off, so the globals end up holding just 0 or
  // 1.
  const auto settings = Settings();
  for (int i = 0; i < 7; ++i)
    if (has(kRecSettings + i)) *settings[i] = IntRecord(data, kRecSettings + i) == 1 ? 1 : 0;

  // 513..519: player message, enemy message, player gun image (twice, the later
  // wins), enemy gun image, player shield, enemy shield.
  std::int32_t* timers[7] = {&CombatTimers.PlayerMessage,      &CombatTimers.EnemyMessage,
                             &CombatTimers.PlayerFireGunImage, &CombatTimers.PlayerFireGunImage,
                             &CombatTimers.EnemyFireGunImage,  &CombatTimers.PlayerShield,
                             &CombatTimers.EnemyShield};
  for (int i = 0; i < 7; ++i) {
    if (!has(kRecTimers + i)) continue;
    const std::int32_t interval = IntRecord(data, kRecTimers + i);
    // A timer must tick: 100 ms (the blind mode's delay) up to one minute.
    if (InRange(interval, 100, 60000))
      *timers[i] = interval;
    else
      Warn("timer interval " + std::to_string(interval) + " ms out of range; the default is kept");
  }
}

// Records 1 to 4 are the save-slot names and 5 to 9 the high-score names, so record 5 becomes
// HighScoreNames[1]. Incomplete trailing records are dropped by the division, and records past the
// expected number are ignored.
void ApplyStrings(std::span<const char> data) {
  const int records = static_cast<int>(data.size() / kShortStringRecordSize);
  if (records < kGeneralDataStrRecords)
    Warn(std::string(kStrFile) + " is short: " + std::to_string(data.size()) + " bytes; the rest keeps its defaults");
  for (int r = 1; r <= std::min(records, kGeneralDataStrRecords); ++r) {
    std::span<const std::uint8_t, kShortStringRecordSize> record(
        reinterpret_cast<const std::uint8_t*>(data.data()) + (r - 1) * kShortStringRecordSize, kShortStringRecordSize);
    std::string text = DecodeShortString(record);
    if (r <= kSaveSlotCount)
      SaveSlotNames[r] = std::move(text);
    else
      HighScoreNames[r - kSaveSlotCount] = std::move(text);
  }
}

// The inverse of IntRecord, low byte first. Shifting the unsigned copy keeps negative values well
// defined: -1 becomes four FF bytes.
void PutInt(std::vector<char>& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

}  // namespace

void SetMyDocumentsFolder(std::filesystem::path folder) { documentsFolder = std::move(folder); }

// The functions that read or write the pair catch this error and carry on without the player's
// folder.
std::filesystem::path GetMyDocumentsFolder() {
  if (documentsFolder.empty()) throw std::runtime_error("Could not find MyDocuments folder location.");
  return documentsFolder;
}

std::filesystem::path GeneralDataFolder() { return GetMyDocumentsFolder() / "Kestrovan5"; }

// Cleaning up is optional work and must not stop the program. An exception leaving a noexcept
// function would end the process, so building the paths also sits inside the try.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) noexcept {
  try {
    const std::filesystem::path pair[] = {folder / kIntFile, folder / kStrFile};
    if (auto error = RemoveLeftoverReplacements(folder, pair)) Warn(*error);
  } catch (const std::exception&) {
  }
}

// Brings everything the pair stores to a known state, so a load can stop at any point and still
// leave usable values. It also lifts the block on saving, so a caller that wants the block has to
// set it after this call.
void SetGeneralDataDefaults() {
  SaveSlotFlags.fill(0);
  for (auto& name : SaveSlotNames) name.clear();
  for (auto& row : HighScores) row.fill(0);
  for (auto& name : HighScoreNames) name.clear();
  // The default table is indexed from 0 and the places from 1. The ship's faction is taken from
  // the character's.
  for (int place = 1; place <= kHighScoreCount; ++place) {
    const DefaultHighScore& d = kDefaultHighScores[place - 1];
    TDataRow& row = HighScores[place];
    row[THighScoreRecord::Used] = 1;
    row[THighScoreRecord::Score] = d.score;
    row[THighScoreRecord::Faction] = d.faction;
    row[THighScoreRecord::Rank] = d.rank;
    row[THighScoreRecord::ShipType] = d.shipType;
    row[THighScoreRecord::ShipFaction] = d.faction;
    HighScoreNames[place] = d.name;
  }
  StartCount = 0;
  MusicOn = 1;
  SoundEffectsOn = 1;
  AutoNextTurn = 0;
  VeteranMode = 0;
  CombatLogLinkOn = 0;
  FullscreenMode = 0;
  WarPopupsOff = 0;
  CombatTimers = CombatTimerIntervals{};
  keepPlayersFiles = false;
}

namespace {

std::string Quoted(const std::filesystem::path& file) {
  std::string quoted(1, '"');
  quoted.append(file.string()).push_back('"');
  return quoted;
}

// What the player is told when their files cannot be read.
std::string CannotRead(const std::filesystem::path& file, const std::string& reason) {
  return Quoted(file) + " could not be read: " + reason +
         ". Settings and high scores are the defaults for now, and the file is left as it is.";
}

// Look at ints first: when it failed, strs was not read at all and says nothing about the string
// file.
struct GeneralDataFiles {
  FileReadResult ints, strs;
};

// The integer file decides whether a pair counts as present. A string file without it is not
// opened.
GeneralDataFiles ReadPair(const std::filesystem::path& folder) {
  GeneralDataFiles files{ReadFileChecked(folder / kIntFile, kIntFileBytes), {}};
  if (files.ints) files.strs = ReadFileChecked(folder / kStrFile, kStrFileBytes);
  return files;
}

// Needs ints to have been read. The string file may have failed: names then stay at their defaults
// while the numbers are still used.
void ApplyPair(const std::filesystem::path& folder, const GeneralDataFiles& files) {
  ApplyInts(files.ints.bytes);
  if (files.strs)
    ApplyStrings(files.strs.bytes);
  else
    Warn(Quoted(folder / kStrFile) + ": " + files.strs.reason + "; the names keep their defaults");
}

// Reads the player's pair, else the game's own copies, else keeps the
// defaults. Returns what the player must be told when their files are there
// but cannot be read; the defaults then stand.
std::optional<std::string> ReadGeneralData() {
  // Runs before any file is touched, so each early return below leaves complete defaults.
  SetGeneralDataDefaults();
  std::filesystem::path documents;
  try {
    documents = GeneralDataFolder();
  } catch (const std::runtime_error& e) {
    // Not fatal: documents stays empty, the player's pair is skipped and the copies beside the
    // game are tried.
    Warn(e.what());
  }
  if (!documents.empty()) {
    const std::filesystem::path pair[] = {documents / kIntFile, documents / kStrFile};
    const RecoveryResult recovery = FinishInterruptedReplace(pair);
    // Stops before reading the pair, because with the replacement unfinished the two files need
    // not belong to the same save.
    if (recovery.found == InterruptedReplace::Completed && recovery.error)
      return "An interrupted save could not be completed: " + *recovery.error +
             ". Settings and high scores are the defaults for now, and the files are left as they are.";
    if (recovery.error) Warn(*recovery.error);
    if (recovery.found == InterruptedReplace::Completed) Warn("an interrupted save was completed");
    if (recovery.found == InterruptedReplace::Discarded) Warn("an interrupted save was discarded");
    // Has to follow the recovery, which works from what an interrupted save left behind; deleting
    // leftovers first could take that away.
    RemoveLeftoverTemporaryFiles(documents);

    const GeneralDataFiles files = ReadPair(documents);
    // Only a missing file may fall through to the shipped copies. For any other failure the
    // message makes LoadGeneralData block saving; going on instead would let the next save replace
    // files that may still be good.
    if (!files.ints && files.ints.failure != FileReadFailure::Missing) return CannotRead(pair[0], files.ints.reason);
    // A missing string file is accepted and costs just the names, but one that exists and cannot
    // be read is protected like the integer file.
    if (files.ints && !files.strs && files.strs.failure != FileReadFailure::Missing)
      return CannotRead(pair[1], files.strs.reason);
    if (files.ints) {
      ApplyPair(documents, files);
      return std::nullopt;
    }
  }
  // The copies shipped beside the game, read on a first start.
  if (DataFolder().empty()) return std::nullopt;
  const GeneralDataFiles files = ReadPair(DataFolder());
  if (files.ints)
    ApplyPair(DataFolder(), files);
  else if (files.ints.failure != FileReadFailure::Missing)
    Warn(Quoted(DataFolder() / kIntFile) + ": " + files.ints.reason + "; the defaults stand");
  // Trouble with the shipped copies is only logged. Returning no problem keeps saving enabled,
  // since no file of the player's is at stake.
  return std::nullopt;
}

}  // namespace

// Finds the one setting without changing any global, so it can be called before LoadGeneralData.
// It tries the folders in the loader's order, the player's first.
std::uint8_t PeekFullscreenMode() {
  std::filesystem::path folders[2];
  try {
    // If this throws, the entry stays empty and the loop skips it.
    folders[0] = GeneralDataFolder();
  } catch (const std::runtime_error&) {
  }
  folders[1] = DataFolder();
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    const FileReadResult ints = ReadFileChecked(folder / kIntFile, kIntFileBytes);
    // Only a missing file passes the question on to the next folder.
    if (ints.failure == FileReadFailure::Missing) continue;
    // As the loader does: an unreadable or short file of the player's gives the default.
    if (!ints || ints.bytes.size() < std::size_t{kRecFullscreenMode} * 4) return 0;
    return IntRecord(ints.bytes, kRecFullscreenMode) == 1 ? 1 : 0;
  }
  return 0;
}

namespace {

// Records have no tags, so the order of these calls is the layout, and it must match the record
// numbers that ApplyInts uses: 4 slot flags, 500 high-score fields, the start count, 7 settings
// and 7 timers, 519 records or 2,076 bytes in all.
std::vector<char> IntFileBytes() {
  std::vector<char> ints;
  ints.reserve(kIntFileBytes);
  for (int i = 1; i <= kSaveSlotCount; ++i) PutInt(ints, SaveSlotFlags[i]);
  for (int place = 1; place <= kHighScoreCount; ++place)
    for (int f = 1; f <= kHighScoreFields; ++f) PutInt(ints, HighScores[place][f]);
  PutInt(ints, StartCount);
  for (std::uint8_t* setting : Settings()) PutInt(ints, *setting == 1 ? 1 : 0);
  const CombatTimerIntervals& t = CombatTimers;
  // PlayerFireGunImage is written twice to fill both records 515 and 516; leaving one out would
  // shift the three timers after it.
  for (std::int32_t v : {t.PlayerMessage, t.EnemyMessage, t.PlayerFireGunImage, t.PlayerFireGunImage,
                         t.EnemyFireGunImage, t.PlayerShield, t.EnemyShield})
    PutInt(ints, v);
  return ints;
}

// Writes the names in the order ApplyStrings expects, slots before high scores, each as one
// fixed-size record.
std::vector<char> StrFileBytes() {
  std::vector<char> strs;
  strs.reserve(kStrFileBytes);
  const auto putText = [&](const std::string& text) {
    const ShortStringRecord record = EncodeShortString(text);
    strs.insert(strs.end(), record.begin(), record.end());
  };
  for (int i = 1; i <= kSaveSlotCount; ++i) putText(SaveSlotNames[i]);
  for (int i = 1; i <= kHighScoreCount; ++i) putText(HighScoreNames[i]);
  return strs;
}

// Returns nothing on success, otherwise the reason as text for the player.
std::optional<std::string> WriteGeneralData() {
  std::filesystem::path folder;
  try {
    folder = GeneralDataFolder();
  } catch (const std::runtime_error& e) {
    return std::string(e.what());
  }
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is not
  // an error.
  std::filesystem::create_directories(folder, ec);
  if (ec) return Quoted(folder) + " could not be created (" + ec.message() + ")";
  // Both files are complete in memory before the first write, so a failure while building them
  // leaves the pair on disk untouched.
  const std::vector<char> ints = IntFileBytes();
  const std::vector<char> strs = StrFileBytes();
  // The pair is replaced as a unit: the next start sees both old or both new files.
  const FileToWrite pair[] = {{folder / kIntFile, ints}, {folder / kStrFile, strs}};
  return WriteFilesReplacing(pair);
}

}  // namespace

void LoadGeneralData() {
  const ScreenTimersPaused paused(ScreenTimersPaused::Music::Untouched);
  std::optional<std::string> problem;
  try {
    problem = ReadGeneralData();
  } catch (const std::exception& e) {
    Warn(e.what());
    // The exception may have come after part of the data was applied, so the mixture is replaced
    // by plain defaults.
    SetGeneralDataDefaults();
  }
  if (!problem) return;
  SetGeneralDataDefaults();
  // Must come after SetGeneralDataDefaults, which clears this flag; in the other order the next
  // save would overwrite the player's files.
  keepPlayersFiles = true;
  Warn(*problem);
  CallScreen(Screens().ShowMessage3, std::string(kFileErrorTopic), *problem);
}

// Returns nothing when the pair was written, otherwise the bare reason without the sentence built
// for the dialog.
std::optional<std::string> SaveGeneralData() {
  const ScreenTimersPaused paused;
  // Message delays below a second are stored, and kept, as 1,200 ms.
  if (CombatTimers.PlayerMessage < 1000) CombatTimers.PlayerMessage = 1200;
  if (CombatTimers.EnemyMessage < 1000) CombatTimers.EnemyMessage = 1200;
  // The player was told at start; the files they have stay as they are.
  if (keepPlayersFiles) return "the player's files could not be read at start and are kept as they are";

  std::optional<std::string> problem;
  try {
    problem = WriteGeneralData();
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (!problem) return std::nullopt;
  std::string text = "Settings and high scores cannot be kept: " + *problem;
  // Some reasons already end in a full stop, so one is added only when needed. The text is never
  // empty because of its fixed beginning, which back() relies on.
  if (text.back() != '.') text += '.';
  Warn(text);
  CallScreen(Screens().ShowMessage3, std::string(kFileErrorTopic), text);
  return problem;
}

// Saturating keeps the count at its maximum. Wrapping round would make it negative, and ApplyInts
// ignores a negative count on the next load.
void CountProgramStart() { AddSaturated(StartCount, 1); }
