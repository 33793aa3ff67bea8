// One game at a time per player's data folder: a second game says so and ends
// having read and written none of the player's files; a game that was killed
// leaves nothing that stops the next one. The games here are the real program,
// started as a player starts it, on a home folder of the test's own.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "frontend/already_running_notice.h"
#include "frontend/program_block.h"
#include "platform/game_folder_lock.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/general_data.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// The events in a folder, read as they come: which files were opened,
// read, made, changed or removed there.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(
        fd_, folder.c_str(),
        IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB);
  }
  ~FolderWatch() { ::close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Waits until nothing has touched the folder for half a second: a game whose
  // launch has begun has then read what it reads at start.
  void WaitQuiet() {
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      if (Touched().empty()) return;
    }
  }

  // The names the events since the last call were about, but the lock file's.
  std::vector<std::string> Touched() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        const std::string name = event->len > 0 ? event->name : "(the folder)";
        if (name != platform::GameFolderLock::LockFile("").filename()) names.push_back(name);
        at += sizeof(inotify_event) + event->len;
      }
    return names;
  }

 private:
  int fd_;
};

// A player's home with the game's folder in its documents, and the general
// data the player kept there.
class SecondGame : public testing::Test {
 public:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("kv_second_game_" + std::to_string(::getpid()));
    fs::remove_all(home_);
    fs::create_directories(Folder());
  }
  void TearDown() override {
    for (const pid_t game : games_) {
      ::kill(game, SIGKILL);
      ::waitpid(game, nullptr, 0);
    }
    fs::remove_all(home_);
  }

  fs::path Folder() const { return home_ / "Documents" / "Kestrovan5"; }
  fs::path Int() const { return Folder() / "GeneralData.int"; }
  fs::path Str() const { return Folder() / "GeneralData.str"; }
  fs::path Log(const std::string& game) const { return home_ / (game + ".log"); }

  // Writes the general data as a game would have kept it.
  void Keep(const std::string& firstName, std::int32_t startCount) {
    SetMyDocumentsFolder(home_ / "Documents");
    SetGeneralDataDefaults();
    HighScoreNames[1] = firstName;
    StartCount = startCount;
    MusicOn = 0;
    ASSERT_EQ(SaveGeneralData(), std::nullopt);
  }
  // The general data as the next game reads it.
  void Read() {
    SetMyDocumentsFolder(home_ / "Documents");
    SetGeneralDataDefaults();
    LoadGeneralData();
  }

  // What a game killed as it began to keep the settings leaves: the start of
  // the next one discards it, which tells the test that its launch has run.
  fs::path LeaveStray() const {
    fs::path stray = ReplacementFile(Int(), "Kill00");
    std::ofstream(stray) << "half the settings";
    return stray;
  }

  // Starts the program as the player's desktop does, its output to its log.
  pid_t Start(const std::string& game) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view variable(*entry);
      const std::string_view name = variable.substr(0, variable.find('='));
      if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_DATA_HOME" && name != "XDG_DOCUMENTS_DIR" &&
          name != "QT_QPA_PLATFORM" && name != "SDL_AUDIODRIVER")
        variables.emplace_back(variable);
    }
    for (const std::string& variable : {"HOME=" + home_.string(), "XDG_CONFIG_HOME=" + (home_ / ".config").string(),
                                        "XDG_DATA_HOME=" + (home_ / ".local/share").string(),
                                        std::string("QT_QPA_PLATFORM=offscreen"), std::string("SDL_AUDIODRIVER=dummy")})
      variables.push_back(variable);
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = KV_GAME_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, Log(game).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    games_.push_back(pid);
    return pid;
  }
  // Waits until the game's launch has taken the file away; says why not
  // (the game ended first, or it took too long) with what the game wrote.
  testing::AssertionResult Launched(pid_t game, const std::string& name, const fs::path& leftover) {
    int status = 0;
    bool ended = false;
    if (WaitFor([&] { return !fs::exists(leftover) || (ended = ::waitpid(game, &status, WNOHANG) == game); }) && !ended)
      return testing::AssertionSuccess();
    if (ended) std::erase(games_, game);
    return testing::AssertionFailure() << (ended ? "the game ended (status " + std::to_string(status) + ")"
                                                 : std::string("the launch took too long"))
                                       << " before its launch took " << leftover.filename() << " away; it said:\n"
                                       << Contents(Log(name));
  }
  bool Says(const std::string& game, std::string_view text) const {
    return Contents(Log(game)).find(text) != std::string::npos;
  }
  bool Refused(const std::string& game) const { return Says(game, kAlreadyRunningText); }
  // Sends the signal and waits for the game's end: its exit status, or -1
  // when a signal ended it (or it would not end).
  int End(pid_t game, int signal) {
    ::kill(game, signal);
    int status = 0;
    bool ended = WaitFor([&] { return ::waitpid(game, &status, WNOHANG) == game; });
    if (ended) std::erase(games_, game);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path home_;
  std::vector<pid_t> games_;
};

// The player closes the game and starts it again at once, or clicks its entry
// twice: the second game is refused before it reads anything, and the first
// one's settings and high scores stay.
TEST_F(SecondGame, AGameEndingWhileASecondStartsKeepsTheFirstOnesFiles) {
  Keep("Keep Me", 7);
  const fs::path stray = LeaveStray();
  const pid_t first = Start("first");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(Launched(first, "first", stray));

  // What the first game reads as it starts is not the second game's doing.
  FolderWatch watch(Folder());
  watch.WaitQuiet();
  const pid_t second = Start("second");
  ASSERT_TRUE(WaitFor([&] { return Refused("second"); })) << Contents(Log("second"));
  EXPECT_EQ(watch.Touched(), std::vector<std::string>{}) << "the second game looked at the player's files";
  EXPECT_EQ(End(first, SIGTERM), 0) << Contents(Log("first"));
  EXPECT_EQ(End(second, SIGTERM), 1) << Contents(Log("second"));
  EXPECT_FALSE(Refused("first"));

  Read();
  EXPECT_EQ(HighScoreNames[1], "Keep Me");
  EXPECT_EQ(StartCount, 8) << "the first game's start, counted and kept";
  EXPECT_EQ(MusicOn, 0);
  EXPECT_TRUE(ReplacementFilesOf(Int()).empty());
  EXPECT_TRUE(ReplacementFilesOf(Str()).empty());
}

// A game killed in the middle of keeping its files: the next one starts at
// once and completes what was left.
TEST_F(SecondGame, AGameStartedAfterOneWasKilledStartsAndRecovers) {
  Keep("Old Name", 3);
  const std::string oldStr = Contents(Str());
  Keep("New Name", 4);
  const fs::path stray = LeaveStray();
  const pid_t first = Start("first");
  ASSERT_TRUE(Launched(first, "first", stray));
  EXPECT_EQ(End(first, SIGKILL), -1);
  // As a save killed between its two renames leaves the pair: the new .int in
  // place, the new .str beside the old one.
  const fs::path newStr = ReplacementFile(Str(), "Kill01");
  fs::rename(Str(), newStr);
  std::ofstream(Str(), std::ios::binary) << oldStr;

  const pid_t second = Start("second");
  ASSERT_TRUE(Launched(second, "second", newStr));
  EXPECT_EQ(End(second, SIGTERM), 0) << Contents(Log("second"));
  EXPECT_FALSE(Refused("second"));

  Read();
  EXPECT_EQ(HighScoreNames[1], "New Name");
  EXPECT_EQ(StartCount, 5);
  EXPECT_TRUE(ReplacementFilesOf(Str()).empty());
}

int StressRounds(const char* variable, int otherwise) {
  const char* given = std::getenv(variable);
  return given && *given ? std::atoi(given) : otherwise;
}

// Two games started in quick succession, over and over (scripts/stress-games
// runs many rounds): one runs, the other is refused, and nothing kept is lost.
TEST_F(SecondGame, TwoGamesStartedTogetherRunOneAndLoseNothing) {
  const int rounds = StressRounds("KV_STRESS_ROUNDS", 2);
  Keep("Keep Me", 0);
  int refusedFirst = 0;
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const fs::path stray = LeaveStray();
    const pid_t games[] = {Start("a"), Start("b")};
    ASSERT_TRUE(WaitFor([&] { return Refused("a") || Refused("b"); })) << "neither game was refused";
    const int refused = Refused("a") ? 0 : 1;
    refusedFirst += refused == 0;
    const char* running = refused == 0 ? "b" : "a";
    ASSERT_TRUE(Launched(games[1 - refused], running, stray));
    EXPECT_EQ(End(games[1 - refused], SIGTERM), 0) << Contents(Log(running));
    EXPECT_EQ(End(games[refused], SIGTERM), 1);
    EXPECT_FALSE(Refused(running)) << "both games were refused";
    // No error of the running game: what it says of its files is only the
    // discarded leftover the test put there.
    const std::string output = Contents(Log(running));
    for (const char* error : {"could not", "cannot", "is short", "out of range", "rror"})
      EXPECT_EQ(output.find(error), std::string::npos) << output;
    Read();
    ASSERT_EQ(HighScoreNames[1], "Keep Me");
    ASSERT_EQ(MusicOn, 0);
    ASSERT_EQ(StartCount, round) << "a start was lost";
  }
  std::cout << rounds << " rounds, " << rounds << " second games refused (the first started refused " << refusedFirst
            << " times)\n";
}

// Saves of another process into the game's folder while games start and end
// there (scripts/stress-games runs 20,000): every save succeeds and is whole.
TEST_F(SecondGame, SavesIntoTheGamesFolderWhileGamesStartAllSucceed) {
  const int saves = StressRounds("KV_STRESS_SAVES", 100);
  Keep("Keep Me", 0);
  const fs::path file = Folder() / "game.kvx";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t saver = ::fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    ::close(ready[0]);
    int failed = 0;
    for (int round = 0; round < saves; ++round) {
      const std::string text = "round " + std::to_string(round) + std::string(20000, '.');
      if (WriteFileReplacing(file, std::vector<char>(text.begin(), text.end())) || Contents(file) != text) ++failed;
      RemoveLeftoverTemporaryFiles(file.parent_path());
      if (round == 0 && ::write(ready[1], "r", 1) != 1) ::_exit(101);
    }
    ::_exit(failed < 100 ? failed : 100);
  }
  games_.push_back(saver);
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  int starts = 0, status = 0;
  while (::waitpid(saver, &status, WNOHANG) != saver) {
    const fs::path stray = LeaveStray();
    const pid_t game = Start("game");
    ASSERT_TRUE(Launched(game, "game", stray));
    ASSERT_EQ(End(game, SIGTERM), 0) << Contents(Log("game"));
    ++starts;
  }
  std::erase(games_, saver);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed or read back torn";
  Read();
  EXPECT_EQ(StartCount, starts);
  EXPECT_EQ(HighScoreNames[1], "Keep Me");
  std::cout << saves << " saves beside " << starts << " starts of the game\n";
}

// The notice itself, in this process: its text, what a screen reader finds,
// and the game's end when the player closes it, with nothing of theirs read.
struct NoticeSeen {
  std::string text;
  bool alert = false;
  bool closed = false;
};
NoticeSeen noticeSeen;

void CloseTheNotice() {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    timer->stop();
    noticeSeen.text = box->text().toStdString();
    if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box))
      noticeSeen.alert = reader->role() == QAccessible::AlertMessage;
    box->button(QMessageBox::Ok)->click();
    noticeSeen.closed = true;
  });
  timer->start(5);
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(0); });  // never hangs
}

TEST_F(SecondGame, TheNoticeTellsThePlayerAndEndsTheGameWhenClosed) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Keep("Keep Me", 7);
  const platform::GameFolderLock running(Folder());
  ASSERT_EQ(running.state(), platform::GameFolderLock::State::Held);
  SetMyDocumentsFolder(home_ / "Documents");
  SetGeneralDataDefaults();
  const std::string before = Contents(Int()) + Contents(Str());
  FolderWatch watch(Folder());

  char program[] = "kestrovan";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(RunProgram(1, argv, &CloseTheNotice), 1);
  EXPECT_EQ(noticeSeen.text, "Kestrovan 5 is already running");
  EXPECT_TRUE(noticeSeen.alert) << "a screen reader announces it as an alert";
  EXPECT_TRUE(noticeSeen.closed);
  EXPECT_EQ(watch.Touched(), std::vector<std::string>{});
  EXPECT_EQ(Contents(Int()) + Contents(Str()), before);
  EXPECT_EQ(StartCount, 0) << "nothing was loaded";
}

}  // namespace
