#include "platform/game_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

std::filesystem::path GameFolderLock::LockFile(const std::filesystem::path& folder) {
  return folder / ".kestrovan.lock";
}

GameFolderLock::GameFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    reason_ = ec.message();
    return;
  }
  const std::filesystem::path file = LockFile(folder);
  // The lock file holds nothing; a folder the player made read-only may
  // still hold one that can be opened to read, which locks as well.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    state_ = State::Held;
    return;
  }
  const int code = errno;
  ::close(fd);
  if (code == EWOULDBLOCK) {
    state_ = State::Taken;
    return;
  }
  reason_ = std::strerror(code);
}

GameFolderLock::~GameFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
