#include "state/file_io.h"
#include "state/compiler_quirks.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// While set, every blocking exclusive lock this program takes on a regular
// file notes how many names the file had at that moment.
std::vector<nlink_t>* noted_locks = nullptr;

}  // namespace

// Takes the place of the system's flock in this program, to note the locks.
extern "C" int flock(int fd, int operation) noexcept {
  using Flock = int (*)(int, int) noexcept;
  static const Flock system_flock = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
  struct stat st {};
  if (noted_locks != nullptr && operation == LOCK_EX && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    noted_locks->push_back(st.st_nlink);
  return system_flock(fd, operation);
}

namespace {

class FileIo : public testing::Test {
 public:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kv_file_io_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
    return root_ / name;
  }
  static std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Above the size from which a file's buffer is mapped on its own.
  static const std::string& Large() {
    static const std::string bytes = [] {
      std::string text(FileBytes::kMappedFrom * 3 + 17, ' ');
      for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 23);
      return text;
    }();
    return bytes;
  }

  fs::path root_;
};

TEST_F(FileIo, ReadsRegularFilesOnlyAndNeverBlocksOrOverreaches) {
  struct Case {
    const char* what;
    std::function<fs::path(FileIo&)> make;
    std::size_t limit;
    FileReadFailure failure;
    const char* reason;  // part of the reason, or the bytes read when none failed
  };
  const Case cases[] = {
      {"a regular file", [](FileIo& t) { return t.Put("a", "abcd"); }, 4, FileReadFailure::None, "abcd"},
      {"an empty file", [](FileIo& t) { return t.Put("b", ""); }, 4, FileReadFailure::None, ""},
      // A buffer this large is mapped on its own rather than taken from the heap.
      {"a file of a few megabytes", [](FileIo& t) { return t.Put("large", Large()); }, Large().size(),
       FileReadFailure::None, Large().c_str()},
      {"one byte above the limit", [](FileIo& t) { return t.Put("c", "abcde"); }, 4, FileReadFailure::TooLarge,
       "too large (5 bytes; at most 4)"},
      {"a sparse file of a terabyte",
       [](FileIo& t) {
         fs::path file = t.Put("d", "");
         fs::resize_file(file, std::uintmax_t{1} << 40);
         return file;
       },
       kDefaultMaxFileBytes, FileReadFailure::TooLarge, "too large (1099511627776 bytes"},
      {"nothing there", [](FileIo& t) { return t.root_ / "absent"; }, 4, FileReadFailure::Missing, "No such file"},
      {"below a file", [](FileIo& t) { return t.Put("e", "x") / "f"; }, 4, FileReadFailure::Missing, "Not a directory"},
      {"a folder",
       [](FileIo& t) {
         fs::create_directory(t.root_ / "g");
         return t.root_ / "g";
       },
       4, FileReadFailure::NotAFile, "it is a folder, not a file"},
      {"a named pipe with no writer",
       [](FileIo& t) {
         ::mkfifo((t.root_ / "h").c_str(), 0644);
         return t.root_ / "h";
       },
       4, FileReadFailure::NotAFile, "it is not a regular file"},
      {"a device without end", [](FileIo&) { return fs::path("/dev/zero"); }, 4, FileReadFailure::NotAFile,
       "it is not a regular file"},
      {"a link to itself",
       [](FileIo& t) {
         fs::create_symlink(t.root_ / "i", t.root_ / "i");
         return t.root_ / "i";
       },
       4, FileReadFailure::Unreadable, "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::alarm(10);  // a read that blocks ends the test run instead of hanging it
    const FileReadResult result = ReadFileChecked(c.make(*this), c.limit);
    ::alarm(0);
    EXPECT_EQ(result.failure, c.failure) << result.reason;
    if (c.failure == FileReadFailure::None)
      EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), c.reason);
    else
      EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
  }
  // Handed on, a buffer keeps its bytes, and the one it replaced goes.
  FileReadResult large = ReadFileChecked(Put("moved", Large()), Large().size());
  FileReadResult small = ReadFileChecked(Put("small", "abcd"), 4);
  small.bytes = std::move(large.bytes);
  EXPECT_EQ(large.bytes.size(), 0u);
  EXPECT_EQ(std::string(small.bytes.begin(), small.bytes.end()), Large());
  small.bytes.Shorten(3);
  EXPECT_EQ(std::string(small.bytes.begin(), small.bytes.end()), "abc");

  std::string error;
  EXPECT_FALSE(ReadWholeFile(root_, &error));
  EXPECT_EQ(error, "it is a folder, not a file");
}

// A program started with its input closed opens its first file as
// descriptor 0: that file reads and writes like any other.
TEST_F(FileIo, AFileOpenedAsDescriptorZeroReadsAndWritesWhole) {
  const fs::path file = Put("zero", "abcdef");
  const int input = ::dup(0);
  ASSERT_GE(input, 0);
  ::close(0);
  std::string read;
  {
    FileReader reader(file, 6);
    char buffer[4];
    for (std::size_t got; (got = reader.Read(buffer)) > 0;) read.append(buffer, got);
    EXPECT_EQ(reader.failure(), FileReadFailure::None) << reader.reason();
  }
  const FileReadResult whole = ReadFileChecked(file, 6);
  const std::optional<std::string> written = WriteFileReplacing(root_ / "out", std::vector<char>{'o', 'k'});
  ::dup2(input, 0);
  ::close(input);
  EXPECT_EQ(read, "abcdef");
  EXPECT_EQ(whole.failure, FileReadFailure::None) << whole.reason;
  EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.end()), "abcdef");
  EXPECT_EQ(written, std::nullopt);
  EXPECT_EQ(Contents(root_ / "out"), "ok");
}

// Where the folder makes nameless files, a write's new file is locked before
// its name appears, so no other process ever finds it unlocked and takes it
// for a killed write's leftover.
TEST_F(FileIo, AWritesNewFileIsLockedBeforeItHasAName) {
  const int probe = ::open(root_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe < 0) GTEST_SKIP() << "this folder makes no nameless files";
  ::close(probe);
  const fs::path target = Put("game.kvx", "old save");
  std::vector<nlink_t> locks;
  noted_locks = &locks;
  const std::optional<std::string> written = WriteFileReplacing(target, std::vector<char>{'n', 'e', 'w'});
  noted_locks = nullptr;
  EXPECT_EQ(written, std::nullopt);
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(locks, std::vector<nlink_t>{0}) << "the names of the new file when it was locked";
}

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
TEST_F(FileIo, AGroupIsReplacedWholeOrNotAtAll) {
  const fs::path first = root_ / "pair.int";
  // The second file is larger than the file size limit the blocked case sets.
  struct rlimit unlimited {};
  ::getrlimit(RLIMIT_FSIZE, &unlimited);
  struct Case {
    const char* what;
    std::string second;
    std::function<void()> block;
    const char* error;  // part of the problem; empty when the write succeeds
  };
  const Case cases[] = {
      {"nothing in the way", "pair.str", [] {}, ""},
      {"the second new file cannot be written", "pair.str",
       [&] {
         ::signal(SIGXFSZ, SIG_IGN);
         const struct rlimit small { 100, unlimited.rlim_max };
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       "pair.str\" could not be written (File too large)"},
      {"a folder in place of the first file", "pair.str",
       [&] {
         fs::remove(first);
         fs::create_directories(first / "x");
       },
       "pair.int\" could not be replaced (Is a directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path second = root_ / c.second;
    fs::remove_all(root_);
    fs::create_directories(root_);
    Put("pair.int", "old int");
    Put(c.second, "old str");
    fs::permissions(first, fs::perms::owner_read | fs::perms::owner_write);
    c.block();
    const std::string newInt = "new int", newStr = "new str" + std::string(200, '.');
    const FileToWrite files[] = {{first, newInt}, {second, newStr}};
    const std::optional<std::string> error = WriteFilesReplacing(files);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    ::signal(SIGXFSZ, SIG_DFL);
    std::cerr.clear();  // a warning written to a log file under the limit failed
    if (*c.error == '\0') {
      ASSERT_FALSE(error) << *error;
      EXPECT_EQ(Contents(first), newInt);
      EXPECT_EQ(Contents(second), newStr);
      EXPECT_EQ(fs::status(first).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
          << "the player's permissions are kept";
    } else {
      ASSERT_TRUE(error);
      EXPECT_NE(error->find(c.error), std::string::npos) << *error;
      if (fs::is_regular_file(first)) {
        EXPECT_EQ(Contents(first), "old int");
      }
      EXPECT_EQ(Contents(second), "old str");
    }
    EXPECT_TRUE(ReplacementFilesOf(first).empty());
    EXPECT_TRUE(ReplacementFilesOf(second).empty());
  }
}
KV_STRING_COPY_WARNINGS_ON

// Killed writes that each got as far as renaming the first file leave the
// second one's replacements: the latest of them, to the nanosecond, is put in
// place and the others go.
TEST_F(FileIo, AfterSeveralKilledWritesTheLatestSecondFileIsCompleted) {
  const fs::path first = Put("pair.int", "new int"), second = Put("pair.str", "old str");
  struct Left {
    const char* unique;
    std::time_t seconds;
    long nanoseconds;
  };
  const Left left[] = {{"Aaaaa1", 2'000, 900}, {"Bbbbb2", 3'000, 500}, {"Ccccc3", 3'000, 400}, {"Ddddd4", 1'000, 0}};
  for (const Left& l : left) {
    const fs::path file = Put(ReplacementFile(second, l.unique).filename(), std::string("str of ") + l.unique);
    const struct timespec times[2] = {{l.seconds, l.nanoseconds}, {l.seconds, l.nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }
  const fs::path pair[] = {first, second};
  const RecoveryResult result = FinishInterruptedReplace(pair);
  EXPECT_EQ(result.found, InterruptedReplace::Completed);
  EXPECT_FALSE(result.error) << *result.error;
  EXPECT_EQ(Contents(second), "str of Bbbbb2");
  EXPECT_EQ(Contents(first), "new int");
  EXPECT_TRUE(ReplacementFilesOf(second).empty());
}

// A pair in a folder that cannot be opened (a loop of links) is left alone,
// and the folder is named as the problem.
TEST_F(FileIo, AnInterruptedGroupInAFolderThatCannotBeOpenedIsReported) {
  fs::create_symlink(root_ / "loop2", root_ / "loop1");
  fs::create_symlink(root_ / "loop1", root_ / "loop2");
  const fs::path pair[] = {root_ / "loop1" / "pair.int", root_ / "loop1" / "pair.str"};
  const RecoveryResult result = FinishInterruptedReplace(pair);
  EXPECT_EQ(result.found, InterruptedReplace::None);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_NE(result.error->find("loop1\" could not be examined ("), std::string::npos) << *result.error;
}

// A write takes away only the replacement files that killed writes of its own
// target left: never a file of the player's, whatever its name, nor the file
// of a write still under way.
TEST_F(FileIo, AWriteTakesAwayOnlyWhatKilledWritesOfItsTargetLeft) {
  const fs::path target = Put("game.kvx", "old save");
  const fs::path dead = Put(ReplacementFile(target, "Dead00").filename(), "half a save");
  const fs::path running = Put(ReplacementFile(target, "Live00").filename(), "a save under way");
  const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_EQ(::mkfifo(ReplacementFile(target, "Pipe00").c_str(), 0644), 0);
  const std::string players[] = {"game.kvx.new",
                                 ".game.kvx.new",
                                 "game.kvx~",
                                 ".game.kvx.TooLong.kv5new",
                                 ".game.kvx.Bad-00.kv5new",
                                 ".game.kvx.Bad 00.kv5new",
                                 ReplacementFile(root_ / "other.kvx", "Other0").filename().string()};
  for (const std::string& name : players) Put(name, "the player's " + name);

  ASSERT_EQ(WriteFileReplacing(target, std::vector<char>{'n', 'e', 'w'}), std::nullopt);
  ::close(held);
  EXPECT_EQ(Contents(target), "new");
  EXPECT_FALSE(fs::exists(dead)) << "a leftover of a killed write goes";
  EXPECT_EQ(Contents(running), "a save under way");
  EXPECT_TRUE(fs::is_fifo(ReplacementFile(target, "Pipe00")));
  for (const std::string& name : players) EXPECT_EQ(Contents(root_ / name), "the player's " + name);
  EXPECT_EQ(ReplacementFilesOf(target), std::vector<fs::path>{running});

  // A name as long as a file name can be still has room for its replacement.
  const fs::path longest = root_ / (std::string(251, 'x') + ".kvx");
  ASSERT_EQ(WriteFileReplacing(longest, std::vector<char>{'l'}), std::nullopt);
  EXPECT_EQ(Contents(longest), "l");
  EXPECT_LE(ReplacementFile(longest, "AAAAAA").filename().string().size(), 255u);
  EXPECT_NE(ReplacementFile(longest, "AAAAAA"), ReplacementFile(root_ / (std::string(251, 'x') + ".kvy"), "AAAAAA"));
  // A name that fits is kept whole; one a letter longer keeps its beginning
  // and a checksum, so that its replacement's name fills the limit exactly.
  const std::string fits(240, 'f');
  EXPECT_EQ(ReplacementFile(root_ / fits, "AAAAAA").filename().string(), "." + fits + ".AAAAAA.kv5new");
  const std::string name = ReplacementFile(root_ / (fits + "g"), "AAAAAA").filename().string();
  EXPECT_EQ(name.size(), 255u);
  EXPECT_EQ(name.substr(0, 224), "." + std::string(223, 'f'));
  EXPECT_EQ(name.substr(224, 1), "~");
  EXPECT_EQ(name.substr(225, 16), "36ab2a857317c0e6");  // the name's 64-bit FNV-1a, the same on every start
  EXPECT_EQ(name.substr(241), ".AAAAAA.kv5new");
}

// A folder's clean-up takes away what killed writes of any target left, and
// nothing else: not the file of a write under way, not one kept for its own
// recovery, not a pipe, not a file of the player's of a name that is close.
TEST_F(FileIo, AFoldersCleanUpTakesAwayOnlyLeftReplacementsOfAnyTarget) {
  const fs::path kept = root_ / "GeneralData.str";
  const fs::path dead[] = {Put(ReplacementFile(root_ / "a.kvx", "Dead00").filename(), "half a save"),
                           Put(ReplacementFile(root_ / "b c.kvx", "zz9ZZ9").filename(), "another"),
                           Put(ReplacementFile(root_ / (std::string(251, 'x') + ".kvx"), "Long00").filename(), "l")};
  const fs::path running = Put(ReplacementFile(root_ / "a.kvx", "Live00").filename(), "a save under way");
  const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const fs::path recovering = Put(ReplacementFile(kept, "Pair00").filename(), "the pair's second file");
  ASSERT_EQ(::mkfifo(ReplacementFile(root_ / "p.kvx", "Pipe00").c_str(), 0644), 0);
  const std::string players[] = {"a.kvx",
                                 ".a.kvx.new",
                                 ".a.kvx.TooLong.kv5new",
                                 ".a.kvx.Short.kv5new",
                                 ".a.kvx.Bad-00.kv5new",
                                 "..Dead00.kv5new",
                                 ".a.kvx.Dead00.kv5new.txt",
                                 "a.kvx.Dead00.kv5new"};
  for (const std::string& name : players) Put(name, "the player's " + name);
  fs::create_directories(ReplacementFile(root_ / "d.kvx", "Dir000"));

  const fs::path keptTargets[] = {kept};
  EXPECT_EQ(RemoveLeftoverReplacements(root_, keptTargets), std::nullopt);
  ::close(held);
  for (const fs::path& file : dead) EXPECT_FALSE(fs::exists(file)) << file.filename();
  EXPECT_EQ(Contents(running), "a save under way");
  EXPECT_EQ(Contents(recovering), "the pair's second file");
  EXPECT_TRUE(fs::is_fifo(ReplacementFile(root_ / "p.kvx", "Pipe00")));
  EXPECT_TRUE(fs::is_directory(ReplacementFile(root_ / "d.kvx", "Dir000")));
  for (const std::string& name : players) EXPECT_EQ(Contents(root_ / name), "the player's " + name);
  // A folder that is not there holds nothing to remove; one that cannot be
  // opened (a loop of links) is reported.
  EXPECT_EQ(RemoveLeftoverReplacements(root_ / "none"), std::nullopt);
  fs::create_symlink(root_ / "loop2", root_ / "loop1");
  fs::create_symlink(root_ / "loop1", root_ / "loop2");
  const std::optional<std::string> looped = RemoveLeftoverReplacements(root_ / "loop1");
  ASSERT_TRUE(looped.has_value());
  EXPECT_NE(looped->find("loop1"), std::string::npos) << *looped;
}

}  // namespace
