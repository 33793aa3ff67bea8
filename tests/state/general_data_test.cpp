#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <cstring>
#include <unistd.h>

#include "state/data_folder.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"

namespace {

namespace fs = std::filesystem;

class GeneralData : public testing::Test {
 protected:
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
    fs::remove_all(root_);
    SetGeneralDataDefaults();
  }

  fs::path IntFile() const { return root_ / "docs" / "Kestrovan5" / "GeneralData.int"; }
  fs::path StrFile() const { return root_ / "docs" / "Kestrovan5" / "GeneralData.str"; }

  static std::vector<char> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::int32_t Record(const std::vector<char>& data, int record) {
    std::int32_t v = 0;
    std::memcpy(&v, data.data() + (record - 1) * 4, 4);
    return v;
  }
  static void Write(const fs::path& file, const std::vector<char>& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
  }

  fs::path root_;
};

TEST_F(GeneralData, ACleanInstallStartsWithTheDefaults) {
  StartCount = 99;
  MusicOn = 0;
  LoadGeneralData();
  EXPECT_EQ(StartCount, 0);
  EXPECT_EQ(MusicOn, 1);
  EXPECT_EQ(CombatTimers.PlayerMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyShield, 400);
  EXPECT_FALSE(HighScoreNames[1].empty());
  EXPECT_GT(HighScores[1][THighScoreRecord::Score], HighScores[5][THighScoreRecord::Score]);
}

TEST_F(GeneralData, WrittenFilesHaveTheRecordLayoutAndReadBackTheSame) {
  SaveSlotFlags[3] = 7;
  SaveSlotNames[2] = "Second slot";
  HighScores[2][THighScoreRecord::Score] = 777777;
  HighScores[2][THighScoreRecord::Faction] = 3;
  HighScores[2][THighScoreRecord::Rank] = 8;
  HighScores[5][100] = -4;
  HighScoreNames[5] = "Land\xC2\xB4s End";
  StartCount = 42;
  VeteranMode = 1;
  WarPopupsOff = 1;
  CombatTimers = {2400, 2500, 800, 900, 1000, 1100};
  ASSERT_EQ(SaveGeneralData(), std::nullopt);

  const auto ints = Read(IntFile());
  ASSERT_EQ(ints.size(), 519u * 4);
  EXPECT_EQ(Record(ints, 3), 7);
  EXPECT_EQ(Record(ints, 5 + 100 + 1), 777777);  // place 2, field 2
  EXPECT_EQ(Record(ints, 504), -4);               // place 5, field 100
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
  EXPECT_EQ(strs[256], 11);  // record 2: "Second slot"
  EXPECT_EQ(strs[8 * 256], 10);
  EXPECT_EQ(static_cast<unsigned char>(strs[8 * 256 + 5]), 0xB4);  // the acute accent in Windows-1252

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
  EXPECT_FALSE(fs::exists(IntFile().string() + ".new"));
}

TEST_F(GeneralData, MessageDelaysBelowASecondAreSavedAndKeptAs1200) {
  CombatTimers.PlayerMessage = 100;  // the blind mode's delay
  CombatTimers.EnemyMessage = 999;
  CombatTimers.PlayerShield = 100;   // not a message timer: stays
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  EXPECT_EQ(CombatTimers.PlayerMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyMessage, 1200);
  const auto ints = Read(IntFile());
  EXPECT_EQ(Record(ints, 513), 1200);
  EXPECT_EQ(Record(ints, 514), 1200);
  EXPECT_EQ(Record(ints, 518), 100);
}

TEST_F(GeneralData, TheFourthIntervalRecordSetsThePlayersGunTimerAndASettingOf2IsOff) {
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  auto ints = Read(IntFile());
  const auto put = [&](int record, std::int32_t v) { std::memcpy(ints.data() + (record - 1) * 4, &v, 4); };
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

TEST_F(GeneralData, ValuesOutOfRangeAndShortFilesFallBackToDefaults) {
  HighScores[1][THighScoreRecord::Score] = 5;
  StartCount = 8;
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  auto ints = Read(IntFile());
  const auto put = [&](int record, std::int32_t v) { std::memcpy(ints.data() + (record - 1) * 4, &v, 4); };
  put(5 + 2, 77);      // place 1 faction 77
  put(5 + 200 + 3, 9);  // place 3 rank 9
  put(513, 0);          // a stopped message timer
  put(514, -5);
  ints.resize(516 * 4 + 2);  // cut inside record 517
  Write(IntFile(), ints);
  auto strs = Read(StrFile());
  strs.resize(256 * 6);  // five names missing
  Write(StrFile(), strs);

  SetGeneralDataDefaults();
  const auto defaults = HighScores;
  const auto defaultNames = HighScoreNames;
  CombatTimers.EnemyFireGunImage = 123;  // proves the defaults are set again on load
  LoadGeneralData();
  EXPECT_EQ(HighScores[1], defaults[1]);
  EXPECT_EQ(HighScores[3], defaults[3]);
  EXPECT_EQ(StartCount, 8);
  EXPECT_EQ(CombatTimers.PlayerMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyMessage, 1200);
  EXPECT_EQ(CombatTimers.EnemyFireGunImage, 400);
  EXPECT_EQ(HighScoreNames[2], defaultNames[2]);
}

TEST_F(GeneralData, TheGamesOwnCopyIsReadOnTheFirstStart) {
  StartCount = 5;
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  fs::rename(IntFile(), root_ / "game" / "GeneralData.int");
  fs::rename(StrFile(), root_ / "game" / "GeneralData.str");
  SetGeneralDataDefaults();
  LoadGeneralData();
  EXPECT_EQ(StartCount, 5);
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  EXPECT_TRUE(fs::exists(IntFile()));
  EXPECT_TRUE(fs::exists(StrFile()));
}

TEST_F(GeneralData, AFailedWriteKeepsTheOldFiles) {
  StartCount = 1;
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  const auto before = Read(IntFile());
  // A folder where the new file would go makes the write fail.
  fs::create_directories(IntFile().string() + ".new");
  StartCount = 2;
  EXPECT_NE(SaveGeneralData(), std::nullopt);
  EXPECT_EQ(Read(IntFile()), before);
}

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
  Screens().StopMusicTimer = [] { pauses += 1; };
  Screens().StartMusicTimer = [] { pauses += 10; };
  Screens().StopStartMenuTimers = [] { pauses += 100; };
  Screens().StartStartMenuTimers = [] { pauses += 1000; };
  SetMyDocumentsFolder({});
  SaveGeneralData();
  EXPECT_EQ(pauses, 1111);
  pauses = 0;
  LoadGeneralData();
  EXPECT_EQ(pauses, 1100);  // reading leaves the music timer alone
  Screens() = saved;
}

}  // namespace
