#pragma once
// One game at a time per player's data folder: a lock on a file in the
// game's own folder, taken at start before any of the player's files is read
// and held for the program's life. The system lets it go with the process, so
// a game that was killed leaves nothing that stops the next one.

#include <filesystem>
#include <string>

namespace platform {

class GameFolderLock {
 public:
  enum class State {
    Held,      // this game holds the folder
    Taken,     // another running game holds it
    NotTaken,  // no lock can be made there (no folder, read-only, no locks)
  };

  // Makes the folder when it is missing and takes its lock.
  explicit GameFolderLock(const std::filesystem::path& folder);
  ~GameFolderLock();
  GameFolderLock(const GameFolderLock&) = delete;
  GameFolderLock& operator=(const GameFolderLock&) = delete;

  State state() const { return state_; }
  // Why no lock could be made (NotTaken).
  const std::string& reason() const { return reason_; }

  // The lock file of a game folder.
  static std::filesystem::path LockFile(const std::filesystem::path& folder);

 private:
  int fd_ = -1;
  State state_ = State::NotTaken;
  std::string reason_;
};

}  // namespace platform
