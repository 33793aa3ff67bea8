/*
 * Exercises loading and saving of the settings, save slots and high scores, which live in two
 * files: 4-byte numbers in GeneralData.int and 256-byte names in GeneralData.str. A typical test
 * saves good files, patches or removes bytes, resets memory to the defaults and loads again. The
 * reset matters because the settings are globals: a value left in memory could pass for one read
 * from disk. Later tests fork children that act as an ordinary user or are killed in the middle of
 * a save, and then inspect what is left on disk.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <thread>
#include <vector>

#include "state/data_folder.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"

namespace {

namespace fs = std::filesystem;

// Gives each test empty documents and game folders under one temporary root, with the settings at
// their defaults. The process id in the root's name keeps test programs that run at the same time
// apart. Tests within one process share the name, so SetUp first deletes whatever is still there.
class GeneralData : public testing::Test {
 public:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kv_general_data_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "docs");
    fs::create_directories(root_ / "game");
    SetMyDocumentsFolder(root_ / "docs");
    SetDataFolder(root_ / "game");
    SetGeneralDataDefaults();
  }
  void TearDown() override {
    // Folders a case made read-only must be writable again to be removed.
    std::error_code ec;
    // The error_code overloads report trouble instead of throwing, so a failed step here cannot
    // end the test program; an error during the walk just stops it.
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
    SetGeneralDataDefaults();
  }

  fs::path IntFile() const { return root_ / "docs" / "Kestrovan5" / "GeneralData.int"; }
  fs::path StrFile() const { return root_ / "docs" / "Kestrovan5" / "GeneralData.str"; }

  // Returns the file's bytes. A file that is missing or cannot be opened gives an empty vector, so
  // a size check should come before a record is taken from it.
  static std::vector<char> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Where a record begins: in the file of numbers (4 bytes each) and in the
  // file of names (256 bytes each).
  static std::size_t IntAt(int record) { return static_cast<std::size_t>(record - 1) * 4; }
  // Records count from 1: number record 505 starts at byte 504 * 4 = 2016, and name record 9 at
  // byte 8 * 256 = 2048.
  static std::size_t NameAt(int record) { return static_cast<std::size_t>(record - 1) * 256; }
  // Copies the four bytes instead of casting the pointer, as a char buffer need not be aligned for
  // an int32. The caller must pass data that holds the whole record.
  static std::int32_t Record(const std::vector<char>& data, int record) {
    std::int32_t v = 0;
    std::memcpy(&v, data.data() + IntAt(record), 4);
    return v;
  }
  // Creates the parent folders too, since some cases write into a documents folder that does not
  // exist yet. The temporary stream closes at the end of the statement, so the bytes reach the
  // file before the next load.
  static void Write(const fs::path& file, const std::vector<char>& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
  }

  fs::path root_;
};

TEST_F(GeneralData, ACleanInstallStartsWithTheDefaults) {
  // Every setting away from its default first, so that each one is seen set.
  StartCount = 99;
  // Music, sound effects, auto next turn, veteran mode, the combat log link,
  // full screen and no war pop-ups, with their defaults.
  const std::array flags{&MusicOn,         &SoundEffectsOn, &AutoNextTurn, &VeteranMode,
                         &CombatLogLinkOn, &FullscreenMode, &WarPopupsOff};
  const std::array<std::uint8_t, 7> defaultFlags{1, 1, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = defaultFlags[i] == 0 ? 1 : 0;
  CombatTimers = {2400, 2400, 800, 800, 800, 800};
  SaveSlotFlags.fill(1);
  SaveSlotNames.fill("a saved game");
  // The places are numbered 1 to 5, so rows 0 and 6 lie on either side of the table; loading must
  // empty them as well.
  HighScores[0].fill(3);
  HighScores[6].fill(3);
  HighScoreNames[0] = HighScoreNames[6] = "past the table";
  LoadGeneralData();
  EXPECT_EQ(StartCount, 0);
  for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(*flags[i], defaultFlags[i]) << "setting " << i;
  EXPECT_EQ((std::array{CombatTimers.PlayerMessage, CombatTimers.EnemyMessage, CombatTimers.PlayerFireGunImage,
                        CombatTimers.EnemyFireGunImage, CombatTimers.PlayerShield, CombatTimers.EnemyShield}),
            (std::array{1200, 1200, 400, 400, 400, 400}));
  // The extra parentheses are needed around expressions with commas inside braces or angle
  // brackets, which the macro would otherwise split into several arguments.
  EXPECT_EQ(SaveSlotFlags, (std::array<std::int32_t, 6>{}));
  EXPECT_EQ(SaveSlotNames, (std::array<std::string, 6>{}));
  EXPECT_EQ(HighScores[0], TDataRow{});
  EXPECT_EQ(HighScores[6], TDataRow{});
  EXPECT_EQ(HighScoreNames[0], "");
  EXPECT_EQ(HighScoreNames[6], "");
  EXPECT_FALSE(HighScoreNames[1].empty());
  EXPECT_GT(HighScores[1][THighScoreRecord::Score], HighScores[5][THighScoreRecord::Score]);
  // The table a clean install shows: name, score, faction (also the ship's), rank, ship type.
  struct Place {
    const char* name;
    std::int32_t score, faction, rank, shipType;
  };
  const Place places[] = {{"Irina Vasquez", 250'000, 1, 8, 11},
                          {"Teo Halvorsen", 120'000, 2, 7, 9},
                          {"Lena Brandt", 60'000, 3, 6, 7},
                          {"Kenji Mori", 25'000, 4, 6, 5},
                          {"Rook the Trader", 10'000, 0, 4, 3}};
  for (int place = 1; place <= 5; ++place) {
    using namespace THighScoreRecord;
    const Place& p = places[place - 1];
    const TDataRow& row = HighScores[place];
    EXPECT_EQ((std::array{row[Used], row[Score], row[Faction], row[Rank], row[ShipType], row[ShipFaction]}),
              (std::array{1, p.score, p.faction, p.rank, p.shipType, p.faction}))
        << place;
    EXPECT_EQ(HighScoreNames[place], p.name) << place;
  }
}

// Checks the raw bytes as well as the round trip. A round trip alone would still pass if reader
// and writer both moved to a new layout, yet files saved earlier would then be misread.
TEST_F(GeneralData, WrittenFilesHaveTheRecordLayoutAndReadBackTheSame) {
  SaveSlotFlags[3] = 7;
  SaveSlotNames[2] = "Second slot";
  HighScores[2][THighScoreRecord::Score] = 777777;
  HighScores[2][THighScoreRecord::Faction] = 3;
  HighScores[2][THighScoreRecord::Rank] = 8;
  HighScores[5][100] = -4;
  // The accent takes two bytes in memory (UTF-8, C2 B4) but one in the file, so the name is 10
  // bytes long there, not 11.
  HighScoreNames[5] = "Land\xC2\xB4s End";
  StartCount = 42;
  VeteranMode = 1;
  WarPopupsOff = 1;
  CombatTimers = {2400, 2500, 800, 900, 1000, 1100};
  ASSERT_EQ(SaveGeneralData(), std::nullopt);

  const auto ints = Read(IntFile());
  // The 519 records make 2076 bytes. Records 1 to 4 are the save slots. Field f of place p is
  // record 5 + (p - 1) * 100 + f - 1, so the places fill records 5 to 504. The start count is
  // record 505, the on/off settings follow, and the timers take 513 to 519.
  ASSERT_EQ(ints.size(), 519u * 4);
  EXPECT_EQ(Record(ints, 3), 7);
  EXPECT_EQ(Record(ints, 5 + 100 + 1), 777777);  // place 2, field 2
  EXPECT_EQ(Record(ints, 504), -4);              // place 5, field 100
  EXPECT_EQ(Record(ints, 505), 42);
  EXPECT_EQ(Record(ints, 509), 1);  // veteran mode
  EXPECT_EQ(Record(ints, 512), 1);  // war pop-ups off
  EXPECT_EQ(Record(ints, 513), 2400);
  EXPECT_EQ(Record(ints, 515), 800);
  EXPECT_EQ(Record(ints, 516), 800);  // the player's gun-image timer again
  EXPECT_EQ(Record(ints, 517), 900);
  EXPECT_EQ(Record(ints, 519), 1100);
  const auto strs = Read(StrFile());
  ASSERT_EQ(strs.size(), 9u * 256);
  // A name record starts with a length byte, followed by the characters. Records 1 to 4 are the
  // save slot names and 5 to 9 the names of the high-score places.
  EXPECT_EQ(strs[NameAt(2)], 11);  // "Second slot"
  EXPECT_EQ(strs[NameAt(9)], 10);
  // Byte 0 is the length and bytes 1 to 4 spell Land, so the accent is byte 5.
  EXPECT_EQ(static_cast<unsigned char>(strs[NameAt(9) + 5]), 0xB4);  // the acute accent in Windows-1252

  // Takes the values out of memory, so that what the checks below see can only have come from the
  // files.
  SetGeneralDataDefaults();
  LoadGeneralData();
  EXPECT_EQ(SaveSlotFlags[3], 7);
  EXPECT_EQ(SaveSlotNames[2], "Second slot");
  EXPECT_EQ(HighScores[2][THighScoreRecord::Score], 777777);
  EXPECT_EQ(HighScores[5][100], -4);
  EXPECT_EQ(HighScoreNames[5], "Land\xC2\xB4s End");
  EXPECT_EQ(StartCount, 42);
  EXPECT_EQ(VeteranMode, 1);
  EXPECT_EQ(WarPopupsOff, 1);
  EXPECT_EQ(CombatTimers.PlayerMessage, 2400);
  EXPECT_EQ(CombatTimers.EnemyFireGunImage, 900);
  // A finished save must leave no replacement file beside the real one.
  EXPECT_TRUE(ReplacementFilesOf(IntFile()).empty());
}

TEST_F(GeneralData, MessageDelaysBelowASecondAreSavedAndKeptAs1200) {
  CombatTimers.PlayerMessage = 100;  // the blind mode's delay
  // The largest delay still below a second, so the limit is tested right at its edge.
  CombatTimers.EnemyMessage = 999;
  CombatTimers.PlayerShield = 100;  // not a message timer: stays
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  EXPECT_EQ(CombatTimers.PlayerMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyMessage, 1200);
  const auto ints = Read(IntFile());
  EXPECT_EQ(Record(ints, 513), 1200);
  EXPECT_EQ(Record(ints, 514), 1200);
  EXPECT_EQ(Record(ints, 518), 100);
}

// On loading, record 516 wins over record 515 for the player's gun-image timer: with 500 and 700
// in the file the result is 700. A flag is on only when its record is exactly 1, so the 2 written
// for music reads as off, although music is on by default.
TEST_F(GeneralData, TheFourthIntervalRecordSetsThePlayersGunTimerAndASettingOf2IsOff) {
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  auto ints = Read(IntFile());
  const auto put = [&](int record, std::int32_t v) { std::memcpy(ints.data() + IntAt(record), &v, 4); };
  put(515, 500);
  put(516, 700);
  put(517, 300);
  put(506, 2);  // music
  put(507, 1);  // sound effects
  Write(IntFile(), ints);
  LoadGeneralData();
  EXPECT_EQ(CombatTimers.PlayerFireGunImage, 700);
  EXPECT_EQ(CombatTimers.EnemyFireGunImage, 300);
  EXPECT_EQ(MusicOn, 0);
  EXPECT_EQ(SoundEffectsOn, 1);
}

// Damages a good pair of files in several ways at once and checks that each bad value falls back
// by itself: places 1 and 3 return to their defaults, while the start count of 8 that follows them
// is still read.
TEST_F(GeneralData, ValuesOutOfRangeAndShortFilesFallBackToDefaults) {
  // Marks place 1 in the file: if the load accepted the place despite its bad faction, this 5
  // would show instead of the default score.
  HighScores[1][THighScoreRecord::Score] = 5;
  StartCount = 8;
  HighScoreNames[2] = "Mira Coren";  // a name the cut file keeps
  HighScoreNames[4] = "Ria Quent";   // and one it loses
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  auto ints = Read(IntFile());
  // Patches one record in the buffer only; Write must follow before a load can see it. The lambda
  // refers to the variable itself, so it still works after ints is read anew further down.
  const auto put = [&](int record, std::int32_t v) { std::memcpy(ints.data() + IntAt(record), &v, 4); };
  put(5 + 2, 77);       // place 1 faction 77
  put(5 + 200 + 3, 9);  // place 3 rank 9
  put(513, 0);          // a stopped message timer
  put(514, -5);
  // 516 whole records are 2064 bytes. The two extra bytes leave record 517, the enemy's gun-image
  // timer, incomplete, so its default of 400 must be used.
  ints.resize(516 * 4 + 2);  // cut inside record 517
  Write(IntFile(), ints);
  auto strs = Read(StrFile());
  // NameAt(7) is 6 * 256 = 1536 bytes, which keeps the four slot names and the names of places 1
  // and 2.
  strs.resize(NameAt(7));  // the last three names missing
  Write(StrFile(), strs);

  SetGeneralDataDefaults();
  const auto defaults = HighScores;
  const auto defaultNames = HighScoreNames;
  CombatTimers.EnemyFireGunImage = 123;  // proves the defaults are set again on load
  std::ostringstream warnings;
  // Sends std::cerr into a string during the load. The old buffer must go back before the string
  // stream is destroyed, or std::cerr would write into a dead object.
  std::streambuf* const cerr = std::cerr.rdbuf(warnings.rdbuf());
  LoadGeneralData();
  std::cerr.rdbuf(cerr);
  EXPECT_EQ(HighScores[1], defaults[1]);
  EXPECT_EQ(HighScores[3], defaults[3]);
  EXPECT_EQ(StartCount, 8);
  EXPECT_EQ(CombatTimers.PlayerMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyFireGunImage, 400);
  EXPECT_EQ(HighScoreNames[2], "Mira Coren");
  EXPECT_EQ(HighScoreNames[4], defaultNames[4]);
  // The developer's log names each value that was put right.
  for (const char* warning : {"General data: GeneralData.int is short: 2066 bytes; the rest keeps its defaults\n",
                              "General data: a high-score place held values out of range and keeps its default\n",
                              "General data: timer interval 0 ms out of range; the default is kept\n",
                              "General data: timer interval -5 ms out of range; the default is kept\n",
                              "General data: GeneralData.str is short: 1536 bytes; the rest keeps its defaults\n"})
    EXPECT_NE(warnings.str().find(warning), std::string::npos) << warning << warnings.str();

  // A negative start count is ignored and named.
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  ints = Read(IntFile());
  put(505, -3);
  Write(IntFile(), ints);
  // With 8 in memory, the 0 found after the load shows that a bad record gives the default and not
  // the value held before.
  StartCount = 8;
  warnings.str("");
  std::cerr.rdbuf(warnings.rdbuf());
  LoadGeneralData();
  std::cerr.rdbuf(cerr);
  EXPECT_EQ(StartCount, 0);
  // The complete log is compared, so the other records must load without any warning.
  EXPECT_EQ(warnings.str(), "General data: negative start count ignored\n");

  // A file cut after its third record reads the first three save slots; the
  // fourth keeps its default.
  ints.resize(IntAt(4));
  // The buffer is now 3 * 4 = 12 bytes long, so records 1 to 3 are the only ones that may still be
  // patched.
  for (int slot = 1; slot <= 3; ++slot) put(slot, 10 + slot);
  Write(IntFile(), ints);
  std::cerr.rdbuf(warnings.rdbuf());
  LoadGeneralData();
  std::cerr.rdbuf(cerr);
  EXPECT_EQ(SaveSlotFlags, (std::array<std::int32_t, 6>{0, 11, 12, 13, 0, 0}));
}

// A high-score place is read only when each of its four checked fields lies
// in its range; one value outside keeps the place's default and is named.
TEST_F(GeneralData, AHighScorePlaceLoadsOnlyWithEveryFieldInItsRange) {
  using namespace THighScoreRecord;
  // One field of place 2, the value patched into it, and whether the place should then be taken
  // from the file.
  struct Case {
    int field;
    std::int32_t value;
    bool loads;
  };
  // Each range is tried at both ends and one step beyond them: faction and ship faction run from 0
  // to 5, rank from 0 to 8, and ship type from -1 to 31.
  const Case cases[] = {
      {Faction, -1, false},    {Faction, 0, true},       {Faction, 5, true},     {Faction, 6, false},
      {Rank, -1, false},       {Rank, 0, true},          {Rank, 8, true},        {Rank, 9, false},
      {ShipType, -2, false},   {ShipType, -1, true},     {ShipType, 0, true},    {ShipType, 31, true},
      {ShipType, 32, false},   {ShipFaction, -1, false}, {ShipFaction, 0, true}, {ShipFaction, 5, true},
      {ShipFaction, 6, false},
  };
  SetGeneralDataDefaults();
  const auto defaults = HighScores;
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " at " + std::to_string(c.value));
    SetGeneralDataDefaults();
    HighScores[2][Score] = 4321;  // marks the place as read from the file
    ASSERT_EQ(SaveGeneralData(), std::nullopt);
    auto ints = Read(IntFile());
    // Place 2 begins at record 105, so its rank, field 4, is record 5 + 100 + 4 - 1 = 108.
    std::memcpy(ints.data() + IntAt(5 + 100 + c.field - 1), &c.value, 4);
    Write(IntFile(), ints);
    // Removes the 4321 from memory; if it is there again after the load, the file supplied it.
    SetGeneralDataDefaults();
    std::ostringstream warnings;
    std::streambuf* const cerr = std::cerr.rdbuf(warnings.rdbuf());
    LoadGeneralData();
    std::cerr.rdbuf(cerr);
    const bool named =
        warnings.str().find("a high-score place held values out of range and keeps its default") != std::string::npos;
    if (c.loads) {
      EXPECT_EQ(HighScores[2][Score], 4321);
      EXPECT_EQ(HighScores[2][c.field], c.value);
      EXPECT_FALSE(named) << warnings.str();
    } else {
      // The whole row is compared: one bad field rejects the place completely, so no mixture of
      // file values and defaults may appear.
      EXPECT_EQ(HighScores[2], defaults[2]);
      EXPECT_TRUE(named) << warnings.str();
    }
    // A bad place must not disturb the places on either side of it.
    EXPECT_EQ(HighScores[1], defaults[1]);
    EXPECT_EQ(HighScores[3], defaults[3]);
  }
}

// A stream that fails at its first flush and then lets std::cerr go untied:
// tied to std::cerr, it makes the first warning written throw, as a write
// that ran out of memory would.
class FailsAtFirstFlush : public std::streambuf {
 public:
  explicit FailsAtFirstFlush(std::ostream* cerrTie) : cerrTie_(cerrTie) {}

 private:
  // Runs when std::cerr flushes its tied stream before writing. Returning -1 sets badbit on that
  // stream, which throws because the test turns on exceptions for it. The old tie is restored
  // first, so that later writes to std::cerr go through normally.
  int sync() override {
    std::cerr.tie(cerrTie_);
    return -1;
  }
  std::ostream* cerrTie_;
};

TEST_F(GeneralData, AFailurePartWayThroughReadingLeavesTheDefaultsNotHalfTheFile) {
  SaveSlotFlags[3] = 7;
  HighScores[1][THighScoreRecord::Score] = 5;
  StartCount = 8;
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  auto ints = Read(IntFile());
  // One above the highest rank of 8, so the loader has to write a warning when it reaches place 3,
  // and that warning sets off the throw.
  const std::int32_t badRank = 9;
  std::memcpy(ints.data() + IntAt(5 + 200 + 3), &badRank, 4);  // place 3: read after the slots and place 1, then told
  Write(IntFile(), ints);
  SetGeneralDataDefaults();
  const auto defaults = HighScores;

  std::cerr.clear();  // a failed write before would leave it skipping the tie
  std::ostream* const tie = std::cerr.tie();
  FailsAtFirstFlush failing(tie);
  std::ostream trap(&failing);
  trap.exceptions(std::ios::badbit);
  std::cerr.tie(&trap);
  LoadGeneralData();
  // Still needed although the failing flush restores the tie: had no warning been written,
  // std::cerr would stay tied to trap, which is about to be destroyed.
  std::cerr.tie(tie);

  // Slot 3 held 7 and place 1 a score of 5, and both come before place 3 in the file. Finding
  // defaults shows that nothing read before the failure was kept.
  EXPECT_EQ(SaveSlotFlags[3], 0);
  EXPECT_EQ(HighScores[1], defaults[1]);
  EXPECT_EQ(StartCount, 0);
}

// With no files in the documents folder, loading takes the copies in the game's folder, while
// saving writes to the documents folder.
TEST_F(GeneralData, TheGamesOwnCopyIsReadOnTheFirstStart) {
  StartCount = 5;
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  // Renaming instead of copying leaves the documents folder without these files, as on a first
  // start.
  fs::rename(IntFile(), root_ / "game" / "GeneralData.int");
  fs::rename(StrFile(), root_ / "game" / "GeneralData.str");
  SetGeneralDataDefaults();
  LoadGeneralData();
  EXPECT_EQ(StartCount, 5);
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  EXPECT_TRUE(fs::exists(IntFile()));
  EXPECT_TRUE(fs::exists(StrFile()));

  // A game's own copy that cannot be read leaves the defaults, and the log says why.
  fs::remove(IntFile());
  fs::remove(StrFile());
  fs::remove(root_ / "game" / "GeneralData.int");
  // A folder with the file's name exists but cannot be read as a file, so the loader has to report
  // it rather than treat the copy as missing.
  fs::create_directory(root_ / "game" / "GeneralData.int");
  StartCount = 5;
  std::ostringstream log;
  std::streambuf* const cerr = std::cerr.rdbuf(log.rdbuf());
  LoadGeneralData();
  std::cerr.rdbuf(cerr);
  EXPECT_EQ(StartCount, 0);
  EXPECT_NE(log.str().find("GeneralData.int\": it is a folder, not a file; the defaults stand"), std::string::npos)
      << log.str();
}

TEST_F(GeneralData, AFailedWriteKeepsTheOldFiles) {
  StartCount = 1;
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  const auto before = Read(IntFile());
  // A file size limit below the new file's size makes the write fail.
  struct rlimit unlimited {};
  ::getrlimit(RLIMIT_FSIZE, &unlimited);
  ::signal(SIGXFSZ, SIG_IGN);
  // Drops only the soft limit, to 100 bytes against the 2076 that the .int file needs; the
  // unchanged hard limit is what allows the soft one to be raised again. SIGXFSZ has to be ignored
  // beforehand, because its default action would end the process instead of letting the write fail
  // with an error.
  const struct rlimit small { 100, unlimited.rlim_max };
  ::setrlimit(RLIMIT_FSIZE, &small);
  StartCount = 2;
  // The result is stored and checked only after the limit is lifted, since a message from a failed
  // check could run into the same limit.
  const std::optional<std::string> error = SaveGeneralData();
  ::setrlimit(RLIMIT_FSIZE, &unlimited);
  ::signal(SIGXFSZ, SIG_DFL);
  std::cerr.clear();  // a warning written to a log file under the limit failed
  ASSERT_NE(error, std::nullopt);
  EXPECT_NE(error->find("GeneralData.int\" could not be written (File too large)"), std::string::npos) << *error;
  EXPECT_EQ(Read(IntFile()), before);
  EXPECT_TRUE(ReplacementFilesOf(IntFile()).empty());
}

// GetMyDocumentsFolder throws when no folder is set, but saving must hand back a message instead,
// and loading must still end with usable defaults, such as music on.
TEST_F(GeneralData, NoDocumentsFolderIsNamedAndNothingBreaks) {
  SetMyDocumentsFolder({});
  EXPECT_THROW(GetMyDocumentsFolder(), std::runtime_error);
  const auto error = SaveGeneralData();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not find MyDocuments folder location.");
  LoadGeneralData();
  EXPECT_EQ(MusicOn, 1);
}

int pauses = 0;

TEST_F(GeneralData, TimersArePausedAndStartedAgainEvenWhenWritingFails) {
  const ScreenCalls saved = Screens();
  pauses = 0;
  // Each callback has its own power of ten, so stopping and starting both kinds of timer once
  // gives 1 + 10 + 100 + 1000 = 1111. The sum shows how often each was called, not in which order.
  Screens().StopMusicTimer = [] { pauses += 1; };
  Screens().StartMusicTimer = [] { pauses += 10; };
  Screens().StopStartMenuTimers = [] { pauses += 100; };
  Screens().StartStartMenuTimers = [] { pauses += 1000; };
  // Makes the save fail, the case in which a timer could be left stopped.
  SetMyDocumentsFolder({});
  SaveGeneralData();
  EXPECT_EQ(pauses, 1111);
  pauses = 0;
  LoadGeneralData();
  EXPECT_EQ(pauses, 1100);  // reading leaves the music timer alone
  Screens() = saved;
}

// ---- Bad files and killed writes

// Every entry under a folder: its kind, permissions, size and, for small
// regular files, a digest of its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // lstat describes the entry itself without opening it, so a named pipe cannot block the walk
    // and a symbolic link is not followed.
    struct stat st {};
    ::lstat(it->path().c_str(), &st);
    std::string entry = std::to_string(st.st_mode) + " " + std::to_string(st.st_size);
    // 4096 bytes is enough for the proper files of 2076 and 2304 bytes, while the huge sparse file
    // of one case is compared by size and never read through.
    if (S_ISREG(st.st_mode) && st.st_size <= 4096) {
      std::ifstream in(it->path(), std::ios::binary);
      entry += " #" + std::to_string(std::hash<std::string>{}(
                          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
    }
    // Relative paths in a sorted map make two snapshots equal whatever order the folder was walked
    // in. Owners and times are left out, so the change of owner in RunAsPlayer does not count as a
    // difference.
    entries[fs::relative(it->path(), root).string()] = entry;
  }
  return entries;
}

// What the player saw of one start and exit.
struct PlayerRun {
  std::vector<std::string> notices;  // "topic: text"
  std::int32_t startCount = -1;      // after the start was counted
  bool saved = false;                // whether SaveGeneralData reported success
  std::string stopped;               // how the run ended when not normally
};

// Where the child's message callback puts its notices. It is a global because the callback
// captures nothing. After the fork the child has its own copy of memory, so the pointer set there
// never appears in the parent.
std::vector<std::string>* recordedNotices = nullptr;

// Runs a start (load, count) and an exit (save) in a child process, as an
// ordinary user: a test run as root drops to "nobody", for whom permissions
// count. The child reports through a pipe; one that hangs is stopped.
PlayerRun RunAsPlayer(const fs::path& root) {
  const bool asRoot = ::geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  if (asRoot) {
    // The files were made by root. Unless they are handed over, the child would be refused for not
    // owning them, and a case could fail or pass for the wrong reason.
    EXPECT_EQ(::lchown(root.c_str(), kNobody, kNobody), 0) << root;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      EXPECT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  int report[2];
  if (::pipe(report) != 0) return {{}, -1, false, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    ::alarm(20);
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. The parent turns exit code 3 into a readable reason.
    if (asRoot && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    std::vector<std::string> notices;
    recordedNotices = &notices;
    Screens().ShowMessage3 = [](const std::string& topic, const std::string& text) {
      recordedNotices->push_back(topic + ": " + text);
    };
    LoadGeneralData();
    CountProgramStart();
    const bool saved = !SaveGeneralData().has_value();
    // The report is the start count, then 1 or 0 for a successful save, then one line per notice.
    // A notice with a line break in it would come back as two.
    std::string out = std::to_string(StartCount) + "\n" + (saved ? "1" : "0") + "\n";
    for (const auto& notice : notices) out += notice + "\n";
    // The child must leave through _exit. Returning would run the rest of the test program a
    // second time, and a normal exit could write out buffered output copied from the parent.
    if (::write(report[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) ::_exit(4);
    ::_exit(0);
  }
  ::close(report[1]);
  std::string text;
  char buffer[4096];
  // Reading ends when the child is gone, as the parent has closed its own writing end. Reading
  // comes before waitpid, so a long report cannot fill the pipe and leave both processes waiting
  // for each other.
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  PlayerRun run;
  // Only a child that exits with 0 has written a full report, so the text must not be parsed
  // otherwise. A hung child is ended by its alarm and shows up here as killed by a signal.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.stopped = WIFSIGNALED(status)        ? "killed by signal " + std::to_string(WTERMSIG(status))
                  : WEXITSTATUS(status) == 3 ? std::string("could not become an ordinary user")
                                             : "exit " + std::to_string(WEXITSTATUS(status));
    return run;
  }
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  run.startCount = std::stoi(line);
  std::getline(lines, line);
  run.saved = line == "1";
  while (std::getline(lines, line)) run.notices.push_back(line);
  return run;
}

// Starts each case with two good pairs that a single counted start can tell apart: the game's copy
// holds 500 and the player's file 41. A run ending at 501 therefore read the game's copy, one at
// 42 the player's file, and one at 1 neither, because the default count is 0.
class BadGeneralData : public GeneralData {
 public:
  void SetUp() override {
    GeneralData::SetUp();
    // The game's own copies, with a start count of their own.
    StartCount = 500;
    ASSERT_EQ(SaveGeneralData(), std::nullopt);
    fs::rename(IntFile(), root_ / "game" / "GeneralData.int");
    fs::rename(StrFile(), root_ / "game" / "GeneralData.str");
    // The player's files.
    SetGeneralDataDefaults();
    StartCount = 41;
    HighScoreNames[1] = "Mira Okonkwo";
    ASSERT_EQ(SaveGeneralData(), std::nullopt);
    SetGeneralDataDefaults();
  }
  fs::path Folder() const { return root_ / "docs" / "Kestrovan5"; }
  void PutFolderAt(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
  }
  // Opening a pipe for reading normally waits for a writer, so a loader that just opened it would
  // hang until the child's alarm.
  void PutPipeAt(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  }
};

TEST_F(BadGeneralData, FilesThatCannotBeReadOrWrittenAreToldAndLeftAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void(BadGeneralData&)> setUp;
    std::vector<const char*> noticeSays;  // empty: no notice
    std::int32_t startCount;              // as counted for this start
  };
  // A player's file that exists but cannot be read gives a count of 1: both the player's other
  // file and the game's copy are passed over. Only when the documents folder itself cannot be used
  // does the game's copy supply the count, 501. In each case that expects a notice, the save must
  // fail too.
  const Case cases[] = {
      {"unreadable .int",
       [](BadGeneralData& t) { fs::permissions(t.IntFile(), fs::perms::none); },
       {"GeneralData.int\"", "could not be read", "Permission denied", "the file is left as it is"},
       1},
      {"unreadable .str",
       [](BadGeneralData& t) { fs::permissions(t.StrFile(), fs::perms::none); },
       {"GeneralData.str\"", "Permission denied"},
       1},
      {"a folder in place of the .int",
       [](BadGeneralData& t) { t.PutFolderAt(t.IntFile()); },
       {"GeneralData.int\"", "it is a folder, not a file"},
       1},
      {"a folder in place of the .str",
       [](BadGeneralData& t) { t.PutFolderAt(t.StrFile()); },
       {"GeneralData.str\"", "it is a folder, not a file"},
       1},
      {"a named pipe in place of the .int",
       [](BadGeneralData& t) { t.PutPipeAt(t.IntFile()); },
       {"GeneralData.int\"", "not a regular file"},
       1},
      {"a named pipe in place of the .str",
       [](BadGeneralData& t) { t.PutPipeAt(t.StrFile()); },
       {"GeneralData.str\"", "not a regular file"},
       1},
      {"an oversized sparse .int",
       [](BadGeneralData& t) { fs::resize_file(t.IntFile(), std::uintmax_t{1} << 40); },
       {"GeneralData.int\"", "too large (1099511627776 bytes; at most 2076)"},
       1},
      {"one byte too many in the .str",
       [](BadGeneralData& t) { std::ofstream(t.StrFile(), std::ios::app) << 'x'; },
       {"GeneralData.str\"", "too large (2305 bytes; at most 2304)"},
       1},
      {"a read-only folder",
       [](BadGeneralData& t) { fs::permissions(t.Folder(), fs::perms::owner_read | fs::perms::owner_exec); },
       {"Settings and high scores cannot be kept", "GeneralData.int\" could not be written (Permission denied)"},
       42},
      {"a documents path that is a file",
       [](BadGeneralData& t) {
         std::ofstream(t.root_ / "documents-file") << "x";
         SetMyDocumentsFolder(t.root_ / "documents-file");
       },
       {"Settings and high scores cannot be kept", "documents-file/Kestrovan5\" could not be created"},
       501},
      {"a read-only home without a documents folder",
       [](BadGeneralData& t) {
         fs::create_directory(t.root_ / "home");
         fs::permissions(t.root_ / "home", fs::perms::owner_read | fs::perms::owner_exec);
         SetMyDocumentsFolder(t.root_ / "home" / "Documents");
       },
       {"Settings and high scores cannot be kept", "Documents/Kestrovan5\" could not be created (Permission denied)"},
       501},
      {"no documents folder at all",
       [](BadGeneralData&) { SetMyDocumentsFolder({}); },
       {"Settings and high scores cannot be kept: Could not find MyDocuments folder location."},
       501},
      {"the start count at its maximum",
       [](BadGeneralData& t) {
         // The count is already the largest int32, so counting one more start must leave it there
         // instead of overflowing. The save then succeeds with the same contents, which is why the
         // snapshot still matches.
         auto ints = Read(t.IntFile());
         const std::int32_t max = INT32_MAX;
         std::memcpy(ints.data() + IntAt(505), &max, 4);
         Write(t.IntFile(), ints);
       },
       {},
       INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs just once for the whole test, so every case takes the fixture down and builds it
    // again. TearDown also restores the permissions that some cases remove, and SetUp sets the
    // documents folder back.
    TearDown();
    SetUp();
    c.setUp(*this);
    // Taken after the damage is done, so it records the damaged state that the run must not
    // change.
    const auto before = Snapshot(root_);
    const PlayerRun run = RunAsPlayer(root_);
    ASSERT_EQ(run.stopped, "");
    EXPECT_EQ(run.startCount, c.startCount);
    if (c.noticeSays.empty()) {
      // The text after << is evaluated only when the check fails, and then there is a first notice
      // to show.
      EXPECT_TRUE(run.notices.empty()) << run.notices.front();
      EXPECT_TRUE(run.saved);
    } else {
      // The same trouble can come up while loading and again while saving, yet the player must be
      // told just once.
      ASSERT_EQ(run.notices.size(), 1u);
      // A backward search from position 0 can match only at the start, so this tests for a prefix.
      EXPECT_EQ(run.notices[0].rfind("File error: ", 0), 0u) << run.notices[0];
      for (const char* says : c.noticeSays) EXPECT_NE(run.notices[0].find(says), std::string::npos) << run.notices[0];
      EXPECT_FALSE(run.saved);
    }
    EXPECT_EQ(Snapshot(root_), before) << "the files on disk changed";
  }
}

// What a save killed at each moment leaves, and what the next start makes of it.
TEST_F(GeneralData, TheNextStartCompletesOrDiscardsAnInterruptedSave) {
  // What a file holds in a case: nothing as it is absent, the whole first save, the whole second
  // save, or the first 300 bytes of the second.
  enum Content { kNone, kOld, kNew, kHalf };
  std::vector<char> pair[2][2];  // [old, new][int, str]
  // Index 0 is saved with start count 1 and index 1 with start count 2. In the cases below, reads
  // is therefore the expected count, and reads - 1 the index of the expected pair.
  for (int generation = 0; generation < 2; ++generation) {
    StartCount = generation + 1;
    HighScoreNames[1] = "Generation " + std::to_string(generation + 1);
    ASSERT_EQ(SaveGeneralData(), std::nullopt);
    pair[generation][0] = Read(IntFile());
    pair[generation][1] = Read(StrFile());
  }
  // Row 0 is the real pair and row 1 the replacements left by a killed save, in the same order as
  // the disk member below.
  const fs::path files[2][2] = {{IntFile(), StrFile()},
                                {ReplacementFile(IntFile(), "Killed"), ReplacementFile(StrFile(), "Killed")}};
  struct Case {
    const char* what;
    Content disk[2][2];  // [file, its replacement][int, str]
    std::int32_t reads;
    const char* logged;  // what the developer's log says of it
  };
  const char* const discarded = "General data: an interrupted save was discarded\n";
  // The .int is renamed before the .str, and that first rename decides. Until then the old pair is
  // whole and the replacements are dropped, even if both are complete. After it the old .int is
  // gone, so only doing the second rename can give a matching pair.
  const Case cases[] = {
      {"the new .int half written", {{kOld, kOld}, {kHalf, kNone}}, 1, discarded},
      {"the new .str half written", {{kOld, kOld}, {kNew, kHalf}}, 1, discarded},
      {"both new files written, none renamed", {{kOld, kOld}, {kNew, kNew}}, 1, discarded},
      {"the .int renamed, the .str not yet",
       {{kNew, kOld}, {kNone, kNew}},
       2,
       "General data: an interrupted save was completed\n"},
      {"a discard cut short", {{kOld, kOld}, {kNew, kNone}}, 1, discarded},
      {"the save complete", {{kNew, kNew}, {kNone, kNone}}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int kind = 0; kind < 2; ++kind)
      for (int f = 0; f < 2; ++f) {
        fs::remove(files[kind][f]);
        const Content content = c.disk[kind][f];
        // The comparison gives 0 or 1 and so picks the old or the new save. For kNone nothing is
        // written, and the file stays removed.
        if (content == kOld || content == kNew) Write(files[kind][f], pair[content == kNew][f]);
        if (content == kHalf) Write(files[kind][f], std::vector<char>(pair[1][f].begin(), pair[1][f].begin() + 300));
      }
    SetGeneralDataDefaults();
    std::ostringstream log;
    std::streambuf* const cerr = std::cerr.rdbuf(log.rdbuf());
    LoadGeneralData();
    std::cerr.rdbuf(cerr);
    // The complete log is compared, so a finished save must load without a word.
    EXPECT_EQ(log.str(), c.logged);
    EXPECT_EQ(StartCount, c.reads);
    EXPECT_EQ(HighScoreNames[1], "Generation " + std::to_string(c.reads));
    EXPECT_EQ(Read(IntFile()), pair[c.reads - 1][0]);
    EXPECT_EQ(Read(StrFile()), pair[c.reads - 1][1]);
    EXPECT_FALSE(fs::exists(files[1][0]));
    EXPECT_FALSE(fs::exists(files[1][1]));
  }
}

// Children saving over and over are killed at random moments, 200 times; the
// next start always finds both old or both new files, whole. Four children run
// at a time, each in a documents folder of its own, to keep the test short.
TEST_F(GeneralData, ASaveKilledAtAnyMomentLeavesAMatchingPair) {
  // 200 kills over 4 lanes make 50 batches, with one kill per lane in each.
  constexpr int kLanes = 4, kKills = 200;
  const auto folderOf = [&](int lane) { return root_ / ("lane" + std::to_string(lane)); };
  const auto pairOf = [&](int lane) {
    const fs::path folder = folderOf(lane) / "Kestrovan5";
    return std::array<fs::path, 2>{folder / "GeneralData.int", folder / "GeneralData.str"};
  };
  // The save a pair holds, or -1 when its .int and .str are of different saves.
  const auto generationOf = [&](const std::vector<char>& ints, const std::vector<char>& strs) {
    // Record 505 is the start count and name record 5 belongs to high-score place 1. saveAs puts
    // the same number into both, so they differ only when the two files come from different saves.
    const std::int32_t count = Record(ints, 505);
    const std::string name(strs.data() + NameAt(5) + 1, static_cast<std::size_t>(strs[NameAt(5)]));
    return name == "Generation " + std::to_string(count) ? count : -1;
  };
  const auto saveAs = [](std::int32_t generation) {
    StartCount = generation;
    HighScoreNames[1] = "Generation " + std::to_string(generation);
    return SaveGeneralData();
  };

  // How long one save takes here, so that the kills spread over whole saves.
  const auto begin = std::chrono::steady_clock::now();
  for (int lane = 0; lane < kLanes; ++lane) {
    SetMyDocumentsFolder(folderOf(lane));
    // Creates the lane's folders and a first whole pair, so even a child killed at once leaves
    // something to check.
    ASSERT_EQ(saveAs(0), std::nullopt);
  }
  // The mean time of the four saves above in microseconds, raised to 1 if it rounds down to 0.
  const std::int64_t oneSave = std::max<std::int64_t>(
      1,
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count() / kLanes);

  // The seed is fixed, but the moments still depend on the measured time of a save and differ from
  // run to run.
  std::mt19937 draw(17);
  std::uniform_int_distribution<std::int64_t> moment(0, oneSave);
  int interrupted = 0, completed = 0;
  std::array<std::int32_t, kLanes> last{};
  for (int batch = 1; batch <= kKills / kLanes; ++batch) {
    std::array<pid_t, kLanes> children{};
    for (int lane = 0; lane < kLanes; ++lane) {
      // The folder is a setting of the process, so it must be chosen before the fork for the child
      // to inherit it.
      SetMyDocumentsFolder(folderOf(lane));
      int ready[2];
      ASSERT_EQ(::pipe(ready), 0);
      children[lane] = ::fork();
      ASSERT_GE(children[lane], 0);
      if (children[lane] == 0) {
        ::close(ready[0]);
        // Tells the parent that this child is running, so the kill times are counted only after
        // all four have started.
        if (::write(ready[1], "r", 1) != 1) ::_exit(1);
        // Batch 3 counts up from 3000000, so its saves are newer than those of batch 2 as long as
        // a batch has fewer than a million. The loop has no end of its own; SIGKILL stops it.
        for (std::int32_t generation = batch * 1000000;; ++generation) saveAs(generation);
      }
      ::close(ready[1]);
      char byte = 0;
      ASSERT_EQ(::read(ready[0], &byte, 1), 1);
      ::close(ready[0]);
    }
    // Each child at its own moment, the earliest first.
    std::array<std::pair<std::int64_t, int>, kLanes> kills{};
    for (int lane = 0; lane < kLanes; ++lane) kills[lane] = {moment(draw), lane};
    // A single thread sleeps from one moment to the next, so an early kill placed after a late one
    // would come too late.
    std::sort(kills.begin(), kills.end());
    const auto started = std::chrono::steady_clock::now();
    for (const auto& [at, lane] : kills) {
      std::this_thread::sleep_until(started + std::chrono::microseconds(at));
      ::kill(children[lane], SIGKILL);
    }
    // Once the children have been waited for, none can still be writing, and the files hold still
    // for the checks.
    for (pid_t child : children) ::waitpid(child, nullptr, 0);

    for (int lane = 0; lane < kLanes; ++lane) {
      SCOPED_TRACE("batch " + std::to_string(batch) + ", lane " + std::to_string(lane));
      const auto pair = pairOf(lane);
      // What the next start does first.
      const RecoveryResult recovery = FinishInterruptedReplace(pair);
      ASSERT_FALSE(recovery.error) << *recovery.error;
      // Each comparison adds 0 or 1; a completed save counts in both totals.
      interrupted += recovery.found != InterruptedReplace::None;
      completed += recovery.found == InterruptedReplace::Completed;
      const auto ints = Read(pair[0]), strs = Read(pair[1]);
      ASSERT_EQ(ints.size(), 519u * 4);
      ASSERT_EQ(strs.size(), 9u * 256);
      const std::int32_t generation = generationOf(ints, strs);
      // Equal is allowed, because a child killed before its first save took effect leaves the pair
      // of the batch before. A mixed pair gives -1, which is below the starting value of 0.
      ASSERT_GE(generation, last[lane]) << "the .int and .str are of different saves";
      last[lane] = generation;
      ASSERT_TRUE(ReplacementFilesOf(pair[0]).empty());
      ASSERT_TRUE(ReplacementFilesOf(pair[1]).empty());
      SetMyDocumentsFolder(folderOf(lane));
      SetGeneralDataDefaults();
      LoadGeneralData();
      ASSERT_EQ(StartCount, generation);
    }
  }
  std::cout << "kills inside a save: " << interrupted << " of " << kKills << ", " << completed
            << " between the renames (one save takes " << oneSave << " us)\n";
  // If no kill had landed inside a save, the checks above would have passed without testing
  // recovery.
  EXPECT_GT(interrupted, 0) << "no kill came during a save";
}

}  // namespace

namespace {

// The full-screen option looked up before the screens exist agrees with what
// the launch then loads, and the look-up changes nothing.
TEST_F(GeneralData, TheFullScreenOptionIsFoundBeforeLoadingAsTheLoaderFindsIt) {
  // Builds an .int file of zeros in which only record 511, the full-screen option, is set. With
  // 510 records the file ends just before that option, so the value is left out.
  const auto ints = [](std::int32_t fullscreen, int records = 519) {
    std::vector<char> data(static_cast<std::size_t>(records) * 4, 0);
    if (records >= 511) std::memcpy(data.data() + IntAt(511), &fullscreen, 4);
    return data;
  };
  const fs::path gameCopy = root_ / "game" / "GeneralData.int";
  struct Case {
    const char* what;
    std::function<void()> files;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"no files", [] {}, 0},
      {"the player's file says 1", [&] { Write(IntFile(), ints(1)); }, 1},
      {"the player's file says 0", [&] { Write(IntFile(), ints(0)); }, 0},
      {"a value out of range", [&] { Write(IntFile(), ints(2)); }, 0},
      {"a file too short to hold it", [&] { Write(IntFile(), ints(1, 510)); }, 0},
      {"only the game's copy, saying 1", [&] { Write(gameCopy, ints(1)); }, 1},
      {"the player's file wins over the game's copy",
       [&] {
         Write(IntFile(), ints(0));
         Write(gameCopy, ints(1));
       },
       0},
      {"the player's file is a folder",
       [&] {
         // Something stands at the player's path, even though it is no file, so the 1 in the
         // game's copy must not be used.
         fs::create_directories(IntFile());
         Write(gameCopy, ints(1));
       },
       0},
  };
  for (const Case& c : cases) {
    // Removes the documents folder completely, including a folder in place of the .int, so no case
    // sees what the one before it left.
    fs::remove_all(root_ / "docs");
    fs::remove(gameCopy);
    c.files();
    // 7 is neither on nor off, so a look-up that wrote to the variable would show, and so would a
    // loader that did not.
    FullscreenMode = 7;
    EXPECT_EQ(PeekFullscreenMode(), c.expected) << c.what;
    EXPECT_EQ(FullscreenMode, 7) << c.what << ": the look-up sets nothing";
    LoadGeneralData();
    EXPECT_EQ(FullscreenMode, c.expected) << c.what << ": the loader finds the same";
  }
  SetMyDocumentsFolder({});
  Write(gameCopy, ints(1));
  EXPECT_EQ(PeekFullscreenMode(), 1) << "no documents folder: the game's copy";
  LoadGeneralData();
  EXPECT_EQ(FullscreenMode, 1);
}

}  // namespace
