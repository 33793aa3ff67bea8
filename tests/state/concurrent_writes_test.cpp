// Two processes writing into one folder at once: neither takes the other's
// file under way for a killed write's leftover, and every file stays whole.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "state/file_io.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/screen_calls.h"

namespace {

namespace fs = std::filesystem;

class ConcurrentWrites : public testing::Test {
 public:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kv_concurrent_writes_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Kestrovan5");
  }
  void TearDown() override { fs::remove_all(root_); }

  static std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path Folder() const { return root_ / "Kestrovan5"; }

  fs::path root_;
};

// A save as the game makes one: the file replaced, then the folder's
// leftovers swept. The bytes tell the lane and the round, and fill a few
// blocks, so that a torn or mixed file shows.
std::vector<char> SaveBytes(int lane, int round) {
  std::string head = "lane " + std::to_string(lane) + " round " + std::to_string(round) + "|";
  std::vector<char> bytes(20000, static_cast<char>('a' + lane));
  std::copy(head.begin(), head.end(), bytes.begin());
  return bytes;
}

bool Whole(const std::string& contents) {
  const std::size_t bar = contents.find('|');
  if (contents.size() != 20000 || bar == std::string::npos || contents.rfind("lane ", 0) != 0) return false;
  const char fill = static_cast<char>('a' + (contents[5] - '0'));
  return contents.find_first_not_of(fill, bar + 1) == std::string::npos;
}

// Runs `rounds` of `work` in a child process; the child's exit status is the
// number of rounds that failed (at most 100).
pid_t RunInChild(int rounds, const std::function<bool(int round)>& work) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  int failed = 0;
  for (int round = 0; round < rounds; ++round)
    if (!work(round)) ++failed;
  ::_exit(failed < 100 ? failed : 100);
}

int FailuresOf(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int Rounds() {
  const char* given = std::getenv("KV_STRESS_SAVES");
  return given && *given ? std::atoi(given) : 400;
}

TEST_F(ConcurrentWrites, TwoProcessesSavingIntoOneFolderBothSucceedAndLeaveWholeFiles) {
  struct Case {
    const char* what;
    const char* files[2];  // the file each lane saves to
  };
  const Case cases[] = {
      {"each its own file", {"first.kvx", "second.kvx"}},
      {"both the same file", {"same.kvx", "same.kvx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pid_t children[2];
    for (int lane = 0; lane < 2; ++lane) {
      const fs::path file = Folder() / c.files[lane];
      children[lane] = RunInChild(Rounds(), [&, lane](int round) {
        const std::vector<char> bytes = SaveBytes(lane, round);
        const bool saved = !WriteFileReplacing(file, bytes);
        RemoveLeftoverTemporaryFiles(file.parent_path());
        return saved && Whole(Contents(file));
      });
    }
    EXPECT_EQ(FailuresOf(children[0]), 0) << "saves of the first process failed or read back torn";
    EXPECT_EQ(FailuresOf(children[1]), 0) << "saves of the second process failed or read back torn";
    for (const char* name : c.files) {
      EXPECT_TRUE(Whole(Contents(Folder() / name))) << name;
      EXPECT_TRUE(ReplacementFilesOf(Folder() / name).empty()) << name;
    }
  }
}

// What a start does in the game's folder (the general data's recovery, the
// leftovers swept, the pair written at the end) beside another process's saves.
TEST_F(ConcurrentWrites, SavesBesideAGameStartingInTheSameFolderAllSucceed) {
  SetMyDocumentsFolder(root_);
  SetGeneralDataDefaults();
  ASSERT_EQ(SaveGeneralData(), std::nullopt);
  const fs::path file = Folder() / "game.kvx";
  const pid_t saver = RunInChild(Rounds(), [&](int round) {
    const bool saved = !WriteFileReplacing(file, SaveBytes(1, round));
    RemoveLeftoverTemporaryFiles(file.parent_path());
    return saved && Whole(Contents(file));
  });
  const pid_t starts = RunInChild(Rounds() / 4, [](int) {
    Screens().ShowMessage3 = [](const std::string&, const std::string&) { std::abort(); };
    LoadGeneralData();
    CountProgramStart();
    return !SaveGeneralData();
  });
  EXPECT_EQ(FailuresOf(saver), 0) << "saves failed beside the starts";
  EXPECT_EQ(FailuresOf(starts), 0) << "starts failed beside the saves";
  EXPECT_TRUE(Whole(Contents(file)));
  SetGeneralDataDefaults();
  LoadGeneralData();
  EXPECT_EQ(StartCount, Rounds() / 4) << "every start was counted and kept";
}

// A file beside a group under way in another process, made but not yet
// locked, is no leftover of a killed write: the group is left alone.
TEST_F(ConcurrentWrites, AGroupAnotherProcessWritesIsLeftAlone) {
  const fs::path pair[] = {Folder() / "GeneralData.int", Folder() / "GeneralData.str"};
  std::ofstream(pair[0]) << "old int";
  std::ofstream(pair[1]) << "old str";
  const fs::path writing = ReplacementFile(pair[0], "Live00");
  const fs::path justMade = ReplacementFile(pair[1], "Live01");
  std::ofstream(writing) << "new int";
  std::ofstream{justMade}.close();
  const int held = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  const RecoveryResult recovery = FinishInterruptedReplace(pair);
  EXPECT_EQ(recovery.found, InterruptedReplace::None);
  EXPECT_FALSE(recovery.error);
  EXPECT_EQ(Contents(pair[0]), "old int");
  EXPECT_EQ(Contents(pair[1]), "old str") << "an empty file under way was taken for the new .str";
  EXPECT_TRUE(fs::exists(writing));
  EXPECT_TRUE(fs::exists(justMade));
  ::close(held);

  // Once the writer is gone, what it left is settled as usual.
  EXPECT_EQ(FinishInterruptedReplace(pair).found, InterruptedReplace::Discarded);
  EXPECT_EQ(Contents(pair[1]), "old str");
  EXPECT_FALSE(fs::exists(writing));
  EXPECT_FALSE(fs::exists(justMade));
}

}  // namespace
