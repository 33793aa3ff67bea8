/*
 * Checks saving and loading against a real new world: the record layout, the cutting of texts,
 * each range check, and what is left on disk when a save fails or is killed. Running() encodes the
 * global tables, and most tests compare those bytes before and after an operation to show what
 * changed. Damaged saves are made by overwriting single records through SetRecord, then loading
 * the file or decoding the bytes directly. Record numbers are written out as literals, so a
 * shifted layout fails here even when saving and loading still agree with each other. Messages to
 * the player collect in notices, which has to be emptied before a second load whose messages are
 * counted.
 */
#include "state/save_game.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "new_world_fixture.h"
#include "state/ability_tables.h"
#include "state/equipment_tables.h"
#include "state/file_io.h"
#include "state/general_data.h"
#include "state/scenario_file.h"
#include "state/ship_types.h"
#include "state/text_codec.h"

namespace {

using namespace new_world_test;
namespace fs = std::filesystem;

struct Notice {
  std::string topic, text;
};
// At file scope so that the message callback can fill it; it therefore outlives a test and is
// emptied in SetUp.
std::vector<Notice> notices;

class SaveGameTest : public NewWorldTest {
 protected:
  // The base SetUp must come first, as it wires the rules and clears the tables that Create fills.
  // The message callback goes in last, so nothing said while the world is made ends up in notices.
  void SetUp() override {
    NewWorldTest::SetUp();
    // The process number keeps test processes that run side by side out of each other's folder.
    // The removal below clears what an ended process with the same number may have left.
    folder_ = fs::temp_directory_path() / ("kv_save_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Create(Choices(2, 3, 9));
    notices.clear();
    Screens().ShowMessage3 = [](const std::string& topic, const std::string& text) {
      notices.push_back({topic, text});
    };
  }
  void TearDown() override {
    fs::remove_all(folder_);
    NewWorldTest::TearDown();
  }

  static std::vector<char> Running() { return EncodeSavedGame(*CaptureSavedGame()); }
  // An unreadable file comes back as no bytes at all, so a missing save fails the comparison of
  // its size or contents instead of throwing.
  static std::vector<char> ReadFile(const fs::path& file) { return ReadWholeFile(file).value_or(std::vector<char>{}); }
  static void WriteFile(const fs::path& file, const std::vector<char>& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes have been handed
    // over before a caller loads the file.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string RecordText(const std::vector<char>& bytes, std::size_t record) {
    const char* at = bytes.data() + record * kSaveRecordSize;
    // The first byte of a record is the length of its text. It is read as unsigned, because a
    // length above 127 would turn negative where char is signed.
    return std::string(at + 1, static_cast<unsigned char>(at[0]));
  }
  static void SetRecord(std::vector<char>& bytes, std::size_t record, const std::string& text) {
    char* at = bytes.data() + record * kSaveRecordSize;
    // The whole record is zeroed first, so nothing of a longer earlier text stays behind the new
    // one. The text may have at most 255 bytes, which with the length byte fill the 256 of a
    // record exactly.
    std::fill(at, at + kSaveRecordSize, 0);
    at[0] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), at + 1);
  }

  // The bar block's single values outlive a new game: a test that changes
  // them puts the saved tables back when it ends.
  struct KeepState {
    // Taken when the object is made, so a test has to declare it before its first change to the
    // tables.
    SavedGamePtr game = CaptureSavedGame();
    ~KeepState() { CommitSavedGame(*game); }
  };

  fs::path folder_;
};

TEST_F(SaveGameTest, TheFileHoldsTheBlocksAtTheirRecordsWithZeroPadding) {
  Player[TPlayerRecord::Credits] = -12345;
  GameDay = 777;
  PlayerName = "Mara Qüell";
  const fs::path file = folder_ / "first.kvx";
  ASSERT_TRUE(SaveGame(file).ok);
  const std::vector<char> bytes = ReadFile(file);
  // This is 184,887 records of 256 bytes, which makes 184886 the last record number.
  ASSERT_EQ(bytes.size(), std::size_t{47331072});
  EXPECT_TRUE(bytes == Running()) << "the file, written in parts, is the whole encoding of the game";

  struct At {
    std::size_t record;
    std::string text;
  };
  // A table row takes 101 records, fields 0 to 100. Block 1 has 25 systems of 11 locations, 25 *
  // 11 * 101 = 27775 records, so block 2 starts at record 27775, and the row of system 12 begins
  // 12 * 101 records later.
  const At expected[] = {
      {0, "0"},  // block 1 starts at system 0
      {27775 + 12 * 101 + TStarSystemRecord::Owner, std::to_string(StarSystems[12][TStarSystemRecord::Owner])},
      {131401 + 14, "1000"},                        // block 10: base price of good 14
      {134734 + TPlayerRecord::Credits, "-12345"},  // block 13
      {135037 + 5, std::to_string(AbilityBar[5])},  // block 16: the bar
      {135138 + TShipRecord::System, "12"},         // block 17
      {181396, "777"},                              // block 22: the day
      {184697 + 18, "*Stolen data"},                // block 25
      {184819, Utf8ToCp1252("Mara Qüell")},         // block 27, in Windows-1252
      {184820 + 2 * 11 + 2, "Outer Rim"},           // block 28
      {184886, "TheDravenmor"},                     // block 29, the last record
  };
  for (const At& a : expected) EXPECT_EQ(RecordText(bytes, a.record), a.text) << "record " << a.record;
}

// Each block, and each part of the bar block, starts at its own record: the
// first value of each carries a marker that no other value holds, and the last
// value of each multi-row block sits just before the next block.
TEST_F(SaveGameTest, EveryBlockStartsAtItsRecord) {
  struct Marked {
    std::size_t record;
    std::int32_t* value;
  };
  // The bar block packs several parts into 101 records: 21 slots, the special ability at 21, 21
  // cooldowns from 22, three single values at 43 to 45, the enemy's two lists of 21 from 46 and
  // 67, and 13 missile values from 88 to 100.
  const Marked numbers[] = {
      {0, &Locations[0][0][0]},
      {27774, &Locations[24][10][100]},
      {27775, &StarSystems[0][0]},
      {30300, &SpaceObjects[0][0][0]},
      {42925, &GoodStock[0][0][0]},
      {42925 + 101, &GoodStock[0][1][0]},
      {42925 + 11 * 101, &GoodStock[1][0][0]},
      {70700, &GoodPrices[0][0][0]},
      {98475, &LocationPriceDrift[0][0][0]},
      {126249, &LocationPriceDrift[24][10][100]},
      {126250, &CargoHold[0]},
      {126351, &SystemGoodPrices[0][0]},
      {128876, &SystemPriceDrift[0][0]},
      {131401, &GoodBasePrices[0]},
      {131502, &NewsItems[0][0]},
      {133623, &RadarContacts[0][0]},
      {134734, &Player[0]},
      {134835, &Perks[0]},
      {134936, &OwnedAbilities[0]},
      {135037, &AbilityBar[0]},
      {135037 + 21, &ShipSpecialKind},
      {135037 + 22, &AbilityCooldowns[0]},
      {135037 + 43, &AbilityDragSource},
      {135037 + 44, &AbilityDropTarget},
      {135037 + 45, &AbilityBarPage},
      {135037 + 46, &EnemyAbilityList[0]},
      {135037 + 67, &EnemyAbilityCooldowns[0]},
      {135037 + 88, &PlayerMissileVolley[0]},
      {135037 + 100, &PlayerMissileVolley[12]},
      {135138, &PlayerShip[0]},
      {135239, &FactionRelations[0][0]},
      {135845, &MissionOffers[0][0][0]},
      {135845 + 101, &MissionOffers[0][1][0]},
      {153520, &CurrentMission[0]},
      {153621, &StoryState[0][0][0]},
      {181395, &StoryState[24][10][100]},
      {181396, &GameDay},
  };
  struct MarkedText {
    std::size_t record;
    std::string* text;
  };
  // Text rows hold 11 texts. One location further is therefore 11 records, and one system further
  // is 11 * 11 = 121.
  const MarkedText texts[] = {
      {181397, &LocationTexts[0][0][0]},
      {181397 + 11, &LocationTexts[0][1][0]},
      {181397 + 121, &LocationTexts[1][0][0]},
      {184422, &SystemTexts[0][0]},
      {184697, &GoodNames[0]},
      {184798, &NewsHeadlines[0]},
      {184819, &PlayerName},
      {184820, &FactionTexts[0][0]},
      {184820 + 11, &FactionTexts[1][0]},
      {184886, &ScenarioName},
  };
  const KeepState keep;
  std::int32_t marker = 70000;
  // The first number written is 70001, and the texts carry on the same count. This state is only
  // saved, not loaded: such a number in a bar slot, for one, would be refused.
  for (const Marked& m : numbers) *m.value = ++marker;
  for (const MarkedText& m : texts) *m.text = "text " + std::to_string(++marker);
  const fs::path file = folder_ / "marked.kvx";
  ASSERT_TRUE(SaveGame(file).ok);
  const std::vector<char> bytes = ReadFile(file);
  ASSERT_EQ(bytes.size(), kSaveFileSize);
  for (const Marked& m : numbers)
    EXPECT_EQ(RecordText(bytes, m.record), std::to_string(*m.value)) << "record " << m.record;
  for (const MarkedText& m : texts) EXPECT_EQ(RecordText(bytes, m.record), *m.text) << "record " << m.record;
}

// A text is cut to its first 255 characters, however its length compares with
// the record's 256 bytes; a text of 255 Windows-1252 characters is kept whole
// even where its UTF-8 form is longer.
TEST_F(SaveGameTest, TextsLongerThan255CharactersAreCut) {
  struct Case {
    std::string text, saved;
  };
  std::string umlauts;
  // Each of these letters takes two bytes in UTF-8 and one in Windows-1252, so the 255 characters
  // are 510 bytes in memory and 255 in the file. A cut by UTF-8 bytes would lose half of them.
  for (int i = 0; i < 255; ++i) umlauts += "ü";
  const Case cases[] = {
      {std::string(254, 'a'), std::string(254, 'a')},
      {std::string(255, 'b'), std::string(255, 'b')},
      {std::string(256, 'c'), std::string(255, 'c')},
      {std::string(257, 'd'), std::string(255, 'd')},
      {umlauts, Utf8ToCp1252(umlauts)},
      {umlauts + "ü", Utf8ToCp1252(umlauts)},
  };
  const std::size_t firstHeadline = 184798;
  // The cases go into the headlines from index 0, so case i is expected in record 184798 + i. The
  // list must not outgrow the 21 headlines.
  for (std::size_t i = 0; i < std::size(cases); ++i) NewsHeadlines[i] = cases[i].text;
  const fs::path file = folder_ / "long.kvx";
  ASSERT_TRUE(SaveGame(file).ok);
  const std::vector<char> bytes = ReadFile(file);
  ASSERT_EQ(bytes.size(), kSaveFileSize);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(RecordText(bytes, firstHeadline + i), cases[i].saved) << "headline " << i;

  for (std::size_t r = 0; r < kSaveRecordCount; ++r) {
    const std::size_t n = static_cast<unsigned char>(bytes[r * kSaveRecordSize]);
    // Starts behind the length byte and the text and runs to the end of the record. With a text of
    // 255 bytes the start equals the end and there is no padding to look at.
    for (std::size_t i = r * kSaveRecordSize + 1 + n; i < (r + 1) * kSaveRecordSize; ++i)
      ASSERT_EQ(bytes[i], 0) << "padding of record " << r;
  }
}

TEST_F(SaveGameTest, ASavedNewWorldLoadsBackIdentically) {
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
  // direct literal of that type.
  Locations[5][3][TLocationRecord::Balance] = -2147483647 - 1;
  LocationPriceDrift[7][2][4] = -30;
  // Holds an umlaut, curly quotes, a dash and an accent, none of which is ASCII, so the text must
  // survive the change to Windows-1252 and back.
  NewsHeadlines[3] = "Rüstung “ausverkauft” – Land´s End";
  PlayerName = std::string(300, 'x');
  const fs::path file = folder_ / "round.kvx";
  ASSERT_TRUE(SaveGame(file).ok);
  const std::vector<char> saved = Running();
  // A copy of the whole table, taken before it is cleared, to compare with what the load restores.
  const auto stories = StoryState;

  // Wipes the running game, so that what matches afterwards must have come from the load. The
  // scenario name is set apart to a wrong value for the same reason.
  ClearGameState();
  ScenarioName = "Elsewhere";
  ASSERT_EQ(LoadGame(file), 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].topic, "Game loaded!");
  EXPECT_EQ(notices[0].text, "The game has been successfully loaded.");

  EXPECT_EQ(PlayerName, std::string(255, 'x'));
  // The loaded name has 255 characters. The long one is put back so that both encodings are made
  // from the same name and any other difference stands out.
  PlayerName = std::string(300, 'x');  // the one value cut on the way
  EXPECT_EQ(Running(), saved);
  EXPECT_EQ(Locations[5][3][TLocationRecord::Balance], -2147483647 - 1);
  EXPECT_EQ(NewsHeadlines[3], "Rüstung “ausverkauft” – Land´s End");
  EXPECT_EQ(StoryState, stories);
  EXPECT_EQ(ScenarioName, "TheDravenmor");
  for (int s = 0; s <= kSystemCount; ++s)
    for (int l = 0; l <= kSlotCount; ++l) {
      const int story = StoryState[s][l][TStoryStateRecord::StoryLine];
      if (story > 0) {
        EXPECT_TRUE(StoryPresent(s, l, story)) << "the stories were read again";
      }
    }
}

// The file does carry the name "Other", yet after the load the running game has the name of the
// scenario that was read, not the saved one.
TEST_F(SaveGameTest, TheScenarioNameInTheFileIsReplaced) {
  const fs::path file = folder_ / "named.kvx";
  ScenarioName = "Other";
  ASSERT_TRUE(SaveGame(file).ok);
  EXPECT_EQ(RecordText(ReadFile(file), 184886), "Other");
  ASSERT_EQ(LoadGame(file), 1);
  EXPECT_EQ(ScenarioName, "TheDravenmor");
}

// A damaged file is refused with the problem named, and nothing of the running
// game changes.
struct Damage {
  const char* what;
  // Changes a copy of a good save in place and may also change its length.
  std::function<void(std::vector<char>&)> damage;
  const char* message;  // a part of the notice
};

TEST_F(SaveGameTest, DamagedFilesAreRefusedAndTheRunningGameStaysAsItWas) {
  const fs::path good = folder_ / "good.kvx";
  ASSERT_TRUE(SaveGame(good).ok);
  const std::vector<char> original = ReadFile(good);
  const std::size_t player = 134734, ship = 135138, bar = 135037;
  // Makes a damage that overwrites one record. The text is moved into the returned function, which
  // keeps its own copy for when the case is run.
  const auto set = [](std::size_t record, std::string text) {
    return [record, text = std::move(text)](std::vector<char>& b) { SetRecord(b, record, text); };
  };
  // The wrong lengths come first, as one byte missing or one record too many must be noticed
  // before any record is read as a value. Locations are found by (system * 11 + location) * 101 +
  // field: location 4 of system 3 is row 37 and starts at record 3737. One owner is a number too
  // large for 32 bits, which must be refused and not wrapped into the range.
  const std::vector<Damage> cases = {
      {"short", [](std::vector<char>& b) { b.resize(b.size() - 1); }, "47,331,071 bytes"},
      {"long", [](std::vector<char>& b) { b.resize(b.size() + 256); }, "47,331,328 bytes"},
      {"empty", [](std::vector<char>& b) { b.clear(); }, "holds 0 bytes"},
      {"ship's system", set(ship + TShipRecord::System, "25"), "The ship's star system is 25"},
      {"ship type", set(ship + TShipRecord::ShipType, "32"), "The ship type is 32"},
      {"destroyed ship", set(ship + TShipRecord::Alive, "0"), "The ship of this saved game was destroyed"},
      {"fitted guns", set(ship + TShipRecord::GunModel, "10"), "The fitted guns is 10"},
      {"fitted missiles", set(ship + TShipRecord::MissileModel, "99"), "The fitted missiles is 99"},
      {"crew count", set(ship + TShipRecord::Crewmen, "-1"), "The crew of kind 1 is -1"},
      {"cargo capacity", set(ship + TShipRecord::CargoCapacity, "-5"), "The cargo capacity is -5"},
      {"player faction", set(player + TPlayerRecord::Faction, "6"), "The player's faction is 6"},
      {"portrait", set(player + TPlayerRecord::Portrait, "7"), "The portrait is 7"},
      {"location owner", set(27 * 101 * 0 + (3 * 11 + 4) * 101 + TLocationRecord::Owner, "-1"),
       "The owner of location 4 of system 3 is -1"},
      {"location kind", set((3 * 11 + 4) * 101 + TLocationRecord::Kind, "7"), "The kind of location 4 of system 3"},
      {"location picture", set((1 * 11 + 2) * 101 + TLocationRecord::Picture, "49"), "The picture of location 2"},
      {"system owner", set(27775 + 9 * 101 + TStarSystemRecord::Owner, "99999999999"), "The owner of system 9"},
      {"space object kind", set(30300 + (4 * 5 + 1) * 101 + TSpaceObjectRecord::Kind, "6"),
       "The kind of space object 1 of system 4"},
      {"cargo", set(126250 + 3, "-5"), "The cargo of good 3 is -5"},
      {"news type", set(131502 + 2 * 101 + TNewsRecord::NewsType, "21"), "The type of news item 2"},
      {"radar faction", set(133623 + 1 * 101 + TRadarContact::Faction, "8"), "The faction of radar contact 1"},
      {"radar contact's days at the lowest 32-bit value",
       set(133623 + 2 * 101 + TRadarContact::DaysLeft, "-2147483648"),
       "The days left of radar contact 2 is -2147483648, outside 0 to 12"},
      {"radar contact staying longer than a treasure ship", set(133623 + 3 * 101 + TRadarContact::DaysLeft, "13"),
       "The days left of radar contact 3 is 13"},
      {"treasure fleet timer at the lowest 32-bit value",
       set(player + TPlayerRecord::TreasureFleetTimer, "-2147483648"),
       "The treasure fleet's timer is -2147483648, outside -180 to 60"},
      {"treasure fleet timer beyond a stop", set(player + TPlayerRecord::TreasureFleetTimer, "61"),
       "The treasure fleet's timer is 61"},
      {"space object living longer than a fleet base",
       set(30300 + (4 * 5 + 1) * 101 + TSpaceObjectRecord::DaysLeft, "301"),
       "The days left of space object 1 of system 4 is 301, outside 0 to 300"},
      {"bar ability", set(bar + 7, "66"), "The ability in bar slot 7 is 66"},
      {"bar page", set(bar + 21 + 1 + 21 + 2, "2"), "The bar page is 2"},
      {"empire livery", set(135239 + 5 * 101 + TFactionRecord::EmpireLivery, "5"), "The empire's livery is 5"},
      {"mission type", set(135845 + (6 * 7 + 2) * 101 + TMissionRecord::MissionType, "28"),
       "The type of mission offer 2 of system 6"},
      {"current mission target", set(153520 + TMissionRecord::TargetSystem, "30"),
       "The target system of the current mission is 30"},
      {"current mission's second nav point", set(153520 + TMissionRecord::NavLocation1 + 2, "999"),
       "The location of nav point 2 of the current mission is 999"},
      {"story", set(153621 + (2 * 11 + 5) * 101 + TStoryStateRecord::StoryLine, "11"),
       "The story of location 5 of system 2 is 11"},
      {"logo with a slash", set(184820 + 1 * 11 + 5, "../../etc/passwd"), "The logo of faction 1"},
      {"logo with dots", set(184820 + 3 * 11 + 5, "Coalition..Logo"), "The logo of faction 3"},
      {"logo as a path", set(184820 + 2 * 11 + 5, "/tmp/x"), "\"/tmp/x\" is no plain picture name"},
  };
  // Taken once for all cases, since no refused load may change it; a change made by one case would
  // show in the cases after it too.
  const std::vector<char> running = Running();
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages a fresh copy, so the refusal can only be about its own damage and not
    // about an earlier one.
    std::vector<char> bytes = original;
    c.damage(bytes);
    const fs::path file = folder_ / "damaged.kvx";
    WriteFile(file, bytes);
    notices.clear();
    EXPECT_EQ(LoadGame(file), 0);
    // One refusal gives one message. The assertion also guards the reads of notices[0] below.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].topic, "Error");
    // Searching backwards from position 0 can only match at the very start, so this tests how the
    // message begins.
    EXPECT_EQ(notices[0].text.rfind("Cannot load the selected file.\n", 0), 0u) << notices[0].text;
    EXPECT_NE(notices[0].text.find(c.message), std::string::npos) << notices[0].text;
    // The refusal must come before anything is committed: even a damaged value in a late block may
    // not leave the earlier blocks loaded.
    EXPECT_EQ(Running(), running);
  }
}

// Every value the load checks, one step outside its range in the first or the
// last row it is checked in: the load is refused and names the value, what it
// is and the whole range, so a bound one off shows in the words.
TEST_F(SaveGameTest, EveryCheckedValueJustOutsideItsRangeIsRefusedWithItsRange) {
  // The checks are run on bytes in memory, without a file for each case, because the decoder
  // applies them itself.
  std::vector<char> bytes = Running();
  const std::size_t player = 134734, ship = 135138, bar = 135037, current = 153520;
  // These helpers give the first record of a row from its block's start and row width: 11
  // locations, 5 space objects and 7 mission offers for each system. Space object 2 of system 3 is
  // row 17, at 30300 + 17 * 101 = 32017.
  const auto location = [](int s, int l) { return static_cast<std::size_t>(s * 11 + l) * 101; };
  const auto system = [](int s) { return 27775 + static_cast<std::size_t>(s) * 101; };
  const auto object = [](int s, int o) { return 30300 + static_cast<std::size_t>(s * 5 + o) * 101; };
  const auto news = [](int i) { return 131502 + static_cast<std::size_t>(i) * 101; };
  const auto radar = [](int i) { return 133623 + static_cast<std::size_t>(i) * 101; };
  const auto offer = [](int s, int o) { return 135845 + static_cast<std::size_t>(s * 7 + o) * 101; };
  const auto story = [](int s, int l) { return 153621 + static_cast<std::size_t>(s * 11 + l) * 101; };
  const auto logo = [](int f) { return 184820 + static_cast<std::size_t>(f) * 11 + 5; };
  const std::size_t empire = 135239 + 5 * 101;
  struct Case {
    // More than one record where a check depends on another value: the subject of a news item is
    // read as a good, a faction or a system according to its type, so the type is set along with
    // it.
    std::vector<std::pair<std::size_t, std::string>> records;
    std::string refusal;
  };
  using namespace TPlayerRecord;
  namespace Sh = TShipRecord;
  namespace Sy = TStarSystemRecord;
  namespace L = TLocationRecord;
  namespace N = TNewsRecord;
  namespace R = TRadarContact;
  namespace M = TMissionRecord;
  namespace St = TStoryStateRecord;
  // Values lie just past an end, such as 25 for a system numbered 0 to 24. The expected words
  // contain both limits, so moving a limit in the game means changing its sentences here. Negative
  // locations down to -4 are valid, as they stand for the four space objects.
  const Case cases[] = {
      {{{player + Profession, "7"}}, "The profession is 7, outside 0 to 6"},
      {{{player + Profession, "-1"}}, "The profession is -1, outside 0 to 6"},
      {{{player + Faction, "-1"}}, "The player's faction is -1, outside 0 to 5"},
      {{{player + Portrait, "-1"}}, "The portrait is -1, outside 0 to 6"},
      {{{player + ExperienceLevel, "21"}}, "The experience level is 21, outside 0 to 20"},
      {{{player + Gender, "3"}}, "The gender is 3, outside 0 to 2"},
      {{{player + Rank, "9"}}, "The rank is 9, outside 0 to 8"},
      {{{player + SpouseSystem, "25"}}, "The spouse's system is 25, outside 0 to 24"},
      {{{player + SpouseFaction, "-1"}}, "The spouse's faction is -1, outside 0 to 5"},
      {{{player + TreasureFleetSystem, "25"}}, "The treasure fleet's system is 25, outside 0 to 24"},
      {{{player + TreasureFleetTimer, "-181"}}, "The treasure fleet's timer is -181, outside -180 to 60"},
      {{{player + LastEncounterShipType, "-2"}}, "The last encounter's ship type is -2, outside -1 to 31"},
      {{{player + LastEncounterShipType, "32"}}, "The last encounter's ship type is 32, outside -1 to 31"},
      {{{player + LastEncounterFaction, "6"}}, "The last encounter's faction is 6, outside 0 to 5"},
      {{{ship + Sh::ShipType, "-1"}}, "The ship type is -1, outside 0 to 31"},
      {{{ship + Sh::System, "0"}}, "The ship's star system is 0, outside 1 to 24"},
      {{{ship + Sh::Location, "-5"}}, "The ship's location is -5, outside -4 to 10"},
      {{{ship + Sh::Location, "11"}}, "The ship's location is 11, outside -4 to 10"},
      {{{ship + Sh::Faction, "-1"}}, "The ship's livery is -1, outside 0 to 5"},
      {{{ship + Sh::TowedShipFaction, "6"}}, "The towed ship's livery is 6, outside 0 to 5"},
      {{{ship + Sh::TowedShipType, "32"}}, "The towed ship's type is 32, outside 0 to 31"},
      {{{ship + Sh::GunModel, "-1"}}, "The fitted guns is -1, outside 0 to 9"},
      {{{ship + Sh::MissileModel, "11"}}, "The fitted missiles is 11, outside 0 to 10"},
      {{{ship + Sh::EngineModel, "7"}}, "The fitted engine is 7, outside 0 to 6"},
      {{{ship + Sh::CargoSystemModel, "6"}}, "The fitted cargo system is 6, outside 0 to 5"},
      {{{ship + Sh::TargetingModel, "7"}}, "The fitted targeting system is 7, outside 0 to 6"},
      {{{ship + Sh::EcmModel, "6"}}, "The fitted ECM is 6, outside 0 to 5"},
      {{{ship + Sh::CargoCapacity, "-1"}}, "The cargo capacity is -1, below 0"},
      {{{ship + CrewField(crDroids), "-1"}}, "The crew of kind 5 is -1, below 0"},
      {{{126250 + 0, "-1"}}, "The cargo of good 0 is -1, below 0"},
      {{{126250 + 100, "-1"}}, "The cargo of good 100 is -1, below 0"},
      {{{bar + 0, "-1"}}, "The ability in bar slot 0 is -1, outside 0 to 65"},
      {{{bar + 20, "66"}}, "The ability in bar slot 20 is 66, outside 0 to 65"},
      {{{bar + 21, "18"}}, "The ship's special ability is 18, outside 0 to 17"},
      {{{bar + 43, "21"}}, "The bar slot dragged from is 21, outside 0 to 20"},
      {{{bar + 44, "-1"}}, "The bar slot dropped on is -1, outside 0 to 20"},
      {{{bar + 45, "-1"}}, "The bar page is -1, outside 0 to 1"},
      {{{bar + 46, "66"}}, "The enemy's ability in bar slot 0 is 66, outside 0 to 65"},
      {{{bar + 66, "-1"}}, "The enemy's ability in bar slot 20 is -1, outside 0 to 65"},
      {{{system(0) + Sy::Owner, "-1"}}, "The owner of system 0 is -1, outside 0 to 5"},
      {{{system(24) + Sy::SecurityLevel, "7"}}, "The security level of system 24 is 7, outside 0 to 6"},
      {{{system(1) + Sy::InvasionAttacker, "6"}}, "The invader of system 1 is 6, outside 0 to 5"},
      {{{system(2) + Sy::FleetInvasionTarget, "25"}}, "The fleet's target from system 2 is 25, outside 0 to 24"},
      {{{system(3) + Sy::OwnFleetSize, "4"}}, "Field 41 of system 3 is 4, outside 0 to 3"},
      {{{system(4) + Sy::TaxRate, "-1"}}, "Field 49 of system 4 is -1, outside 0 to 3"},
      {{{location(0, 0) + L::Owner, "6"}}, "The owner of location 0 of system 0 is 6, outside 0 to 5"},
      {{{location(24, 10) + L::Kind, "-4"}}, "The kind of location 10 of system 24 is -4, outside -3 to 6"},
      {{{location(9, 6) + L::WormholeTargetSystem, "25"}},
       "The wormhole target of location 6 of system 9 is 25, outside 0 to 24"},
      {{{location(2, 3) + L::Picture, "-1"}}, "The picture of location 3 of system 2 is -1, outside 0 to 48"},
      {{{location(2, 4) + L::CityPicture, "49"}}, "The city picture of location 4 of system 2 is 49, outside 0 to 48"},
      {{{location(5, 5) + L::GovernorFaction, "6"}},
       "The governor's faction of location 5 of system 5 is 6, outside 0 to 5"},
      {{{location(6, 6) + L::CompanyLevel, "6"}}, "The company level of location 6 of system 6 is 6, outside 0 to 5"},
      {{{story(0, 0) + St::StoryLine, "-1"}}, "The story of location 0 of system 0 is -1, outside 0 to 10"},
      {{{story(24, 10) + St::LastStep, "12"}},
       "The last story step of location 10 of system 24 is 12, outside 0 to 11"},
      {{{story(3, 3) + St::NextStep, "-1"}}, "The next story step of location 3 of system 3 is -1, outside 0 to 11"},
      {{{story(4, 4) + St::LastChoice, "3"}}, "The last story answer of location 4 of system 4 is 3, outside 0 to 2"},
      {{{object(0, 0) + TSpaceObjectRecord::Kind, "-1"}},
       "The kind of space object 0 of system 0 is -1, outside 0 to 5"},
      {{{object(3, 2) + TSpaceObjectRecord::Kind, "22"}},
       "The kind of space object 2 of system 3 is 22, outside 0 to 5"},
      {{{object(24, 4) + TSpaceObjectRecord::DaysLeft, "-1"}},
       "The days left of space object 4 of system 24 is -1, outside 0 to 300"},
      {{{news(0) + N::NewsType, "-1"}}, "The type of news item 0 is -1, outside 0 to 20"},
      {{{news(20) + N::NewsType, "21"}}, "The type of news item 20 is 21, outside 0 to 20"},
      {{{news(11) + N::System, "25"}}, "The system of news item 11 is 25, outside 0 to 24"},
      {{{news(12) + N::System2, "-1"}}, "The second system of news item 12 is -1, outside 0 to 24"},
      {{{news(0) + N::NewsType, "1"}, {news(0) + N::Subject, "19"}}, "The good of news item 0 is 19, outside 0 to 18"},
      {{{news(20) + N::NewsType, "4"}, {news(20) + N::Subject, "-1"}},
       "The good of news item 20 is -1, outside 0 to 18"},
      {{{news(3) + N::NewsType, "5"}, {news(3) + N::Subject, "6"}}, "The faction of news item 3 is 6, outside 0 to 5"},
      {{{news(4) + N::NewsType, "9"}, {news(4) + N::Subject2, "-1"}},
       "The second faction of news item 4 is -1, outside 0 to 5"},
      {{{news(5) + N::NewsType, "16"}, {news(5) + N::Subject, "25"}},
       "The system of news item 5 is 25, outside 0 to 24"},
      {{{news(6) + N::NewsType, "19"}, {news(6) + N::Subject, "-1"}},
       "The system of news item 6 is -1, outside 0 to 24"},
      {{{news(7) + N::NewsType, "13"}, {news(7) + N::SupportedFaction, "6"}},
       "The faction joined in news item 7 is 6, outside 0 to 5"},
      {{{news(8) + N::NewsType, "15"}, {news(8) + N::SupportedFaction, "-1"}},
       "The faction joined in news item 8 is -1, outside 0 to 5"},
      {{{news(9) + N::NewsType, "14"}, {news(9) + N::FormerOwner, "6"}},
       "The former owner in news item 9 is 6, outside 0 to 5"},
      {{{news(10) + N::NewsType, "15"}, {news(10) + N::FormerOwner, "-1"}},
       "The former owner in news item 10 is -1, outside 0 to 5"},
      {{{radar(0) + R::ShipType, "-2"}}, "The ship type of radar contact 0 is -2, outside -1 to 31"},
      {{{radar(10) + R::ContactKind, "4"}}, "The kind of radar contact 10 is 4, outside 0 to 3"},
      {{{radar(5) + R::Level, "3"}}, "The level of radar contact 5 is 3, outside 0 to 2"},
      {{{radar(6) + R::SubKind, "6"}}, "The role of radar contact 6 is 6, outside 0 to 5"},
      {{{radar(7) + R::PirateNickname, "11"}}, "The nickname of radar contact 7 is 11, outside 0 to 10"},
      {{{radar(4) + R::DaysLeft, "-1"}}, "The days left of radar contact 4 is -1, outside 0 to 12"},
      {{{offer(2, 1) + M::MissionType, "-1"}}, "The type of mission offer 1 of system 2 is -1, outside 0 to 27"},
      {{{offer(0, 0) + M::TargetSystem, "25"}},
       "The target system of mission offer 0 of system 0 is 25, outside 0 to 24"},
      {{{offer(24, 6) + M::TargetLocation, "11"}},
       "The target location of mission offer 6 of system 24 is 11, outside -4 to 10"},
      {{{offer(3, 1) + M::CampaignSystem, "-1"}},
       "The campaign system of mission offer 1 of system 3 is -1, outside 0 to 24"},
      {{{offer(5, 2) + M::NavSystem1, "25"}},
       "The system of nav point 1 of mission offer 2 of system 5 is 25, outside 0 to 24"},
      {{{offer(5, 3) + M::NavSystem1 + 4, "-1"}},
       "The system of nav point 3 of mission offer 3 of system 5 is -1, outside 0 to 24"},
      {{{offer(7, 4) + M::NavLocation1, "-5"}},
       "The location of nav point 1 of mission offer 4 of system 7 is -5, outside -4 to 10"},
      {{{offer(7, 5) + M::NavLocation1 + 4, "11"}},
       "The location of nav point 3 of mission offer 5 of system 7 is 11, outside -4 to 10"},
      {{{current + M::MissionType, "28"}}, "The type of the current mission is 28, outside 0 to 27"},
      {{{current + M::TargetLocation, "-5"}}, "The target location of the current mission is -5, outside -4 to 10"},
      {{{current + M::CampaignSystem, "25"}}, "The campaign system of the current mission is 25, outside 0 to 24"},
      {{{current + M::NavSystem1, "-1"}}, "The system of nav point 1 of the current mission is -1, outside 0 to 24"},
      {{{empire + TFactionRecord::EmpireLivery, "-1"}}, "The empire's livery is -1, outside 0 to 4"},
      {{{empire + TFactionRecord::CapitalSystem, "25"}}, "The empire's capital is 25, outside 0 to 24"},
      {{{logo(0), "a/b"}}, "The logo of faction 0 \"a/b\" is no plain picture name"},
      {{{logo(5), "a/b"}}, "The logo of faction 5 \"a/b\" is no plain picture name"},
  };
  const SavedGamePtr game = CaptureSavedGame();
  // The unchanged bytes must be accepted first; otherwise a refusal below might have nothing to do
  // with the case.
  ASSERT_EQ(DecodeSavedGame(bytes, *game), std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    std::vector<std::string> kept;
    for (const auto& [record, text] : c.records) {
      // The old text is kept so that the one large buffer can be repaired after the case instead
      // of copied for each. A case must not name a record twice: the second text kept would be the
      // changed one, and putting it back last would leave the damage in.
      kept.push_back(RecordText(bytes, record));
      SetRecord(bytes, record, text);
    }
    // The whole sentence is compared, so a case fails as well when another check refuses the bytes
    // first. Nothing is committed, and the running game stays out of it.
    EXPECT_EQ(DecodeSavedGame(bytes, *game), "The save game is damaged: " + c.refusal + ".");
    for (std::size_t i = 0; i < kept.size(); ++i) SetRecord(bytes, c.records[i].first, kept[i]);
  }
}

// A save writes its new file under a name no player picks, so saving as
// "X.kvx" leaves the player's "X.kvx.new" (a save of its own) as it was.
TEST_F(SaveGameTest, SavingLeavesThePlayersFilesOfSimilarNamesAlone) {
  const fs::path file = folder_ / "X.kvx", other = folder_ / "X.kvx.new";
  // Different credits in the two saves let the load at the end tell which file it has read.
  Player[TPlayerRecord::Credits] = 1;
  ASSERT_TRUE(SaveGame(other).ok);
  const std::vector<char> others = ReadFile(other);
  Player[TPlayerRecord::Credits] = 2;
  ASSERT_TRUE(SaveGame(file).ok);
  // The first save finds no file of its name and this one does, so both creating and replacing are
  // covered before the folder is listed.
  ASSERT_TRUE(SaveGame(file).ok);  // the second over the first
  EXPECT_EQ(ReadFile(file), Running());
  EXPECT_TRUE(ReadFile(other) == others) << "the player's X.kvx.new was changed";
  std::vector<fs::path> inFolder;
  for (const auto& entry : fs::directory_iterator(folder_)) inFolder.push_back(entry.path().filename());
  std::sort(inFolder.begin(), inFolder.end());
  EXPECT_EQ(inFolder, (std::vector<fs::path>{"X.kvx", "X.kvx.new"})) << "nothing else is left beside them";
  ASSERT_EQ(LoadGame(other), 1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 1);
}

// Saves go to the game's folder in the player's documents, made when it is
// missing; with no documents folder there is none to offer.
TEST_F(SaveGameTest, SavesGoToTheGamesFolderInTheDocumentsMadeWhenMissing) {
  fs::path before;
  // Asking for the documents folder throws when none is set. The path then stays empty, and
  // setting it back to empty restores that state.
  try {
    before = GetMyDocumentsFolder();
  } catch (const std::runtime_error&) {
  }
  SetMyDocumentsFolder(folder_ / "Documents");
  const fs::path games = SaveGameFolder();
  // Noted now, before the documents folder is changed again. The results are judged only after the
  // former setting is back.
  const bool made = fs::is_directory(folder_ / "Documents" / "Kestrovan5");
  SetMyDocumentsFolder({});
  const fs::path none = SaveGameFolder();
  SetMyDocumentsFolder(before);
  EXPECT_EQ(games, folder_ / "Documents" / "Kestrovan5");
  EXPECT_TRUE(made);
  EXPECT_EQ(none, fs::path());
}

// The other side of every check: the lowest and the highest values the game
// uses all load, and so do values in fields that no check applies to.
TEST_F(SaveGameTest, EveryValueInsideItsRangeLoads) {
  const KeepState keep;
  const fs::path good = folder_ / "good.kvx";
  ASSERT_TRUE(SaveGame(good).ok);
  std::vector<char> bytes = ReadFile(good);
  const std::size_t player = 134734, ship = 135138, bar = 135037;
  struct At {
    std::size_t record;
    std::int32_t value;
  };
  // All the edge values go into one file that has to load as a whole; if one is refused, the
  // failure shows the game's own message naming it. Together with the values refused above they
  // fix the limits: ship type 31 loads and 32 does not, location -4 loads and -5 does not.
  const At edges[] = {
      {player + TPlayerRecord::Profession, 6},
      {player + TPlayerRecord::Faction, 5},
      {player + TPlayerRecord::Portrait, 6},
      {player + TPlayerRecord::ExperienceLevel, 20},
      {player + TPlayerRecord::Gender, 2},
      {player + TPlayerRecord::Rank, 8},
      {player + TPlayerRecord::SpouseSystem, 24},
      {player + TPlayerRecord::TreasureFleetSystem, 24},
      {player + TPlayerRecord::LastEncounterShipType, kStarbaseType},
      {ship + TShipRecord::ShipType, kShipTypeCount},
      {ship + TShipRecord::System, 24},
      {ship + TShipRecord::Location, -kSpaceObjectCount},
      {ship + TShipRecord::Faction, 5},
      {ship + TShipRecord::TowedShipType, kShipTypeCount},
      {ship + TShipRecord::GunModel, kLastGunModel},
      {ship + TShipRecord::MissileModel, kLastMissileModel},
      {ship + TShipRecord::EngineModel, kLastEngineModel},
      {ship + TShipRecord::CargoSystemModel, kLastCargoSystemModel},
      {ship + TShipRecord::TargetingModel, kLastTargetingModel},
      {ship + TShipRecord::EcmModel, kLastEcmModel},
      {bar + 20, kLastAbility},    // the bar's last slot
      {bar + 21 + 1 + 21, 20},     // dragged from its last slot
      {bar + 21 + 1 + 21 + 2, 1},  // the second page
      {27775 + 9 * 101 + TStarSystemRecord::Owner, 5},
      {(3 * 11 + 2) * 101 + TLocationRecord::StorageSite, 30},  // no wormhole: not a system number
      {30300 + (4 * 5 + 1) * 101 + TSpaceObjectRecord::Kind, sokOwnSecretData},
      {131502 + 2 * 101 + TNewsRecord::Subject, 500},  // a rumour names no good
      {133623 + 1 * 101 + TRadarContact::ShipType, kStarbaseType},
      {135845 + (6 * 7 + 2) * 101 + TMissionRecord::TargetLocation, -kSpaceObjectCount},
      {135239 + 5 * 101 + TFactionRecord::EmpireLivery, faSyndicate},
      {153621 + (2 * 11 + 5) * 101 + TStoryStateRecord::LastStep, kScenarioSteps - 1},
  };
  for (const At& a : edges) SetRecord(bytes, a.record, std::to_string(a.value));
  // Makes news item 2 a rumour, which is what allows its subject of 500 above. For a type that
  // names a good, anything over 18 is refused.
  SetRecord(bytes, 131502 + 2 * 101 + TNewsRecord::NewsType, std::to_string(ntRumour));
  SetRecord(bytes, 184820 + 3 * 11 + 5, "");  // a faction without a logo
  const fs::path file = folder_ / "edges.kvx";
  WriteFile(file, bytes);
  notices.clear();
  ASSERT_EQ(LoadGame(file), 1) << (notices.empty() ? "" : notices[0].text);
  EXPECT_EQ(PlayerShip[TShipRecord::Location], -kSpaceObjectCount);
  EXPECT_EQ(AbilityBarPage, 1);

  // Bytes handed over directly are checked for their size too.
  const SavedGamePtr game = CaptureSavedGame();
  // Leaves out the last record, so the size is still a multiple of 256 and only the total is
  // wrong: 47,331,072 - 256 = 47,330,816.
  const std::optional<std::string> shorter =
      DecodeSavedGame(std::span<const char>(bytes).first(bytes.size() - kSaveRecordSize), *game);
  ASSERT_TRUE(shorter.has_value());
  EXPECT_NE(shorter->find("47,330,816 bytes"), std::string::npos) << *shorter;
}

TEST_F(SaveGameTest, TextRecordsAreCutAndJunkNumbersReadAsTheirLeadingDigits) {
  const fs::path good = folder_ / "good.kvx";
  ASSERT_TRUE(SaveGame(good).ok);
  std::vector<char> bytes = ReadFile(good);
  // Reading stops at the first character that is no digit, giving 4711. The empty record next to
  // it reads as 0, and neither makes the load fail.
  SetRecord(bytes, 134734 + TPlayerRecord::Credits, "4711abc");
  SetRecord(bytes, 134734 + TPlayerRecord::WarBonds, "");
  // The longest text a record can hold; the name must arrive with all 255 characters.
  SetRecord(bytes, 184819, std::string(255, 'y'));
  const fs::path file = folder_ / "odd.kvx";
  WriteFile(file, bytes);
  ASSERT_EQ(LoadGame(file), 1);
  EXPECT_EQ(Player[TPlayerRecord::Credits], 4711);
  EXPECT_EQ(Player[TPlayerRecord::WarBonds], 0);
  EXPECT_EQ(PlayerName, std::string(255, 'y'));
}

TEST_F(SaveGameTest, TheScenarioFileInPlaceOfASaveIsRefused) {
  const std::vector<char> running = Running();
  // The scenario file has the same ending as a save but is none, and the message has to say so
  // rather than merely report a failure.
  EXPECT_EQ(LoadGame(BuildAssetFolder() / "TheDravenmor.kvx"), 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].text.find("is no save game"), std::string::npos) << notices[0].text;
  EXPECT_EQ(Running(), running);
  // Emptied so that the count of one below belongs to the second load alone.
  notices.clear();
  EXPECT_EQ(LoadGame(folder_ / "missing.kvx"), 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].text.find("could not be opened"), std::string::npos) << notices[0].text;
  EXPECT_EQ(Running(), running);
}

TEST_F(SaveGameTest, ALoadWithoutTheScenarioFileChangesNothing) {
  const fs::path file = folder_ / "good.kvx";
  ASSERT_TRUE(SaveGame(file).ok);
  // Changed after saving, so the running game differs from the file. Had the load committed
  // anything before it looked for the scenario, the credits would be back at their saved value.
  Player[TPlayerRecord::Credits] = 1;
  const std::vector<char> running = Running();
  SetDataFolder(folder_);  // no scenario file here
  EXPECT_EQ(LoadGame(file), 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].text.find("TheDravenmor.kvx"), std::string::npos) << notices[0].text;
  EXPECT_EQ(Running(), running);
}

// Counted at file scope, where the callbacks reach them without a capture; the test sets both to
// zero before it uses them.
int timerStops = 0, timerStarts = 0;

// Saving and loading each stop two timers and must start both again even when they fail; if one
// were forgotten, the counts of stops and starts would part. The missing folder makes the save
// fail, the missing file the load.
TEST_F(SaveGameTest, AFailedSaveKeepsTheOldFileAndStartsTheTimersAgain) {
  Screens().StopMusicTimer = [] { ++timerStops; };
  Screens().StopStartMenuTimers = [] { ++timerStops; };
  Screens().StartMusicTimer = [] { ++timerStarts; };
  Screens().StartStartMenuTimers = [] { ++timerStarts; };
  timerStops = timerStarts = 0;
  const SaveGameResult result = SaveGame(folder_ / "no such folder" / "x.kvx");
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].topic, "Error");
  EXPECT_NE(notices[0].text.find("could not be saved"), std::string::npos);
  EXPECT_EQ(timerStops, 2);
  EXPECT_EQ(timerStarts, 2);

  EXPECT_EQ(LoadGame(folder_ / "missing.kvx"), 0);
  // The counts carry on from the save: two more stops and two more starts make four of each.
  EXPECT_EQ(timerStops, 4);
  EXPECT_EQ(timerStarts, 4);
}

// A save killed part-way through its write leaves the earlier save whole.
TEST_F(SaveGameTest, ASaveKilledPartWayLeavesTheOldFileIntact) {
  const fs::path file = folder_ / "kept.kvx";
  ASSERT_TRUE(SaveGame(file).ok);
  const std::vector<char> old = ReadFile(file);
  // Makes the old and the new save differ, so that the bytes found after a kill tell which of the
  // two is in place.
  Player[TPlayerRecord::Credits] = 999;
  const std::vector<char> newer = Running();

  int killedMidWrite = 0;
  // Where a kill lands is a matter of timing, so up to 20 children are tried, and three kills that
  // hit during the write are enough.
  for (int attempt = 0; attempt < 20 && killedMidWrite < 3; ++attempt) {
    // The child starts with a copy of this process's memory, including the changed credits, and
    // writes the same file. Nothing it changes in its own tables reaches the parent.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // The child runs without the test's message callbacks. It leaves through _exit, so neither
      // the rest of the test nor the cleanup at exit runs a second time in it.
      Screens() = ScreenCalls{};
      SaveGame(file);
      ::_exit(0);
    }
    // Kill the child as soon as its new file appears beside the old one.
    bool sawNewFile = false;
    // Keeps the wait from lasting for ever if the child finishes before its new file is ever seen,
    // or never makes one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sawNewFile && std::chrono::steady_clock::now() < deadline) {
      // Apart from the old save the folder is empty at this point, so any other entry must be the
      // child's new file.
      for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.path() != file) sawNewFile = true;
      if (!sawNewFile) std::this_thread::yield();
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read only after waitpid has returned, when the child is gone and can no longer change the
    // file.
    const std::vector<char> now = ReadFile(file);
    ASSERT_TRUE(now == old || now == newer) << "the save game is whole, old or new";
    // Counts only when the new file was seen, the child died from the signal and did not exit by
    // itself, and the old bytes are still in place. A kill that came after the replacement proves
    // nothing about the write.
    if (sawNewFile && WIFSIGNALED(status) && now == old) ++killedMidWrite;
    // When the child had already replaced the file, the old save is put back, as the next attempt
    // compares with it again.
    if (now == newer) WriteFile(file, old);
    // Removes the killed child's partial file; left there, it would be taken for the next child's
    // file and bring the kill too early.
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path() != file) fs::remove(entry.path());
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill landed while the new file was written";
  ASSERT_EQ(LoadGame(file), 1);
  // The file still loads, and it holds the credits from before the change.
  EXPECT_NE(Player[TPlayerRecord::Credits], 999);
}

// What a save killed under another name left goes at the next save or load in
// that folder, and at start in the documents folder; the player's files stay.
TEST_F(SaveGameTest, SavesAndLoadsAndTheStartRemoveWhatKilledSavesLeft) {
  const fs::path file = folder_ / "game.kvx";
  // Makes a leftover by the game's own naming of replacement files, so the test follows if that
  // naming changes. The contents are no save at all, since it is the name that decides what is
  // removed.
  const auto leave = [](const fs::path& target) {
    fs::path left = ReplacementFile(target, "Kill00");
    WriteFile(left, std::vector<char>(1000, 'x'));
    return left;
  };
  WriteFile(folder_ / "notes.txt", {'n'});
  // The leftover belongs to other.kvx while game.kvx is saved, so the removal has to cover the
  // folder and not only the file's own name.
  const fs::path bySave = leave(folder_ / "other.kvx");
  ASSERT_TRUE(SaveGame(file).ok);
  EXPECT_FALSE(fs::exists(bySave));
  const fs::path byLoad = leave(folder_ / "third.kvx");
  ASSERT_EQ(LoadGame(file), 1);
  EXPECT_FALSE(fs::exists(byLoad));
  // The player's text file and the save itself have been through both clean-ups and must still be
  // there.
  EXPECT_TRUE(fs::exists(folder_ / "notes.txt"));
  EXPECT_TRUE(fs::exists(file));

  fs::path documents;  // as the test found it: empty when none was set
  try {
    documents = GetMyDocumentsFolder();
  } catch (const std::runtime_error&) {
  }
  SetMyDocumentsFolder(folder_);
  // The folder has to exist before the leftover can be written into it.
  fs::create_directories(GeneralDataFolder());
  const fs::path atStart = leave(GeneralDataFolder() / "kept.kvx");
  LoadGeneralData();
  // Put back before the check, so a failure does not leave later tests pointing at a folder that
  // TearDown deletes.
  SetMyDocumentsFolder(documents);
  EXPECT_FALSE(fs::exists(atStart));
}

}  // namespace
