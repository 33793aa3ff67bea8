#include "state/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Closes the descriptor when it goes out of scope, unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Hands the descriptor on; it is no longer closed here.
  void Release() { fd_ = -1; }
  // Closes now and reports whether the close succeeded (a write error can show only here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string Quoted(const std::filesystem::path& file) {
  std::string quoted(1, '"');
  quoted.append(file.string()).push_back('"');
  return quoted;
}

// "<file> could not be <what> (<the system's reason>)"
std::string Problem(const std::filesystem::path& file, const char* what, int code) {
  return Quoted(file) + " could not be " + what + " (" + std::strerror(code) + ")";
}

FileReadResult Failed(FileReadFailure failure, std::string reason) {
  FileReadResult result;
  result.failure = failure;
  result.reason = std::move(reason);
  return result;
}

// Whether anything at all is at the path (a link is not followed); nothing
// when that cannot be told.
std::optional<bool> Exists(const std::filesystem::path& file, int& code) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0) return true;
  code = errno;
  if (code == ENOENT || code == ENOTDIR) return false;
  return std::nullopt;
}

// Flushes the folder's entries (a rename) to disk. File systems that cannot
// flush a folder say so with EINVAL; there is nothing more to do on them.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path at = folder.empty() ? std::filesystem::path(".") : folder;
  Descriptor dir(::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return Problem(at, "opened to flush it", errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return Problem(at, "flushed to disk", errno);
  return std::nullopt;
}

// Removes what a replacement left; a missing file is no error.
std::optional<std::string> RemoveLeftover(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return Problem(file, "removed", errno);
  return std::nullopt;
}

void RemoveLeftovers(std::span<const FileToWrite> files) {
  // The last first, so that an interruption here still leaves the first
  // file's ".new", which marks the group as not complete.
  for (auto it = files.rbegin(); it != files.rend(); ++it) RemoveLeftover(ReplacementFile(it->target));
}

// Writes the bytes to the target's ".new" file and flushes it to disk.
std::optional<std::string> WriteReplacement(const FileToWrite& file) {
  const std::filesystem::path temp = ReplacementFile(file.target);
  // Whatever is in the way (an old leftover, a link, a pipe) goes; a folder stays
  // and makes the creation fail.
  ::unlink(temp.c_str());
  Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (!out) return Problem(temp, "created", errno);
  const auto fail = [&](const char* what) -> std::optional<std::string> {
    const int code = errno;
    out.Close();
    ::unlink(temp.c_str());
    return Problem(temp, what, code);
  };
  const FileWriteCall write = [&out](std::span<const char> part) {
    const char* at = part.data();
    std::size_t left = part.size();
    while (left > 0) {
      const ssize_t n = ::write(out.get(), at, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    return true;
  };
  errno = 0;
  if (!(file.produce ? file.produce(write) : write(file.bytes))) {
    if (errno == 0) errno = EIO;  // the producer itself failed
    return fail("written");
  }
  // The new file keeps the permissions the player gave the old one.
  struct stat old {};
  if (::stat(file.target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(out.get(), old.st_mode & 07777);
  if (::fsync(out.get()) != 0) return fail("flushed to disk");
  if (!out.Close()) {
    const int code = errno;
    ::unlink(temp.c_str());
    return Problem(temp, "written", code);
  }
  return std::nullopt;
}

// Renames the target's ".new" over it and flushes the folder.
std::optional<std::string> PutInPlace(const std::filesystem::path& target) {
  const std::filesystem::path temp = ReplacementFile(target);
  if (::rename(temp.c_str(), target.c_str()) != 0) return Problem(temp, "renamed", errno);
  return SyncFolder(target.parent_path());
}

}  // namespace

FileReader::FileReader(const std::filesystem::path& file, std::size_t maxBytes) noexcept {
  const auto fail = [this](FileReadFailure failure, const char* reason) {
    failure_ = failure;
    try {
      reason_ = reason;
    } catch (const std::bad_alloc&) {
    }
  };
  // Without blocking: opening a pipe with no writer would wait for ever.
  Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!in) {
    const int code = errno;
    // Only a path where no file can be means a file never written.
    const bool missing = code == ENOENT || code == ENOTDIR;
    fail(missing ? FileReadFailure::Missing : FileReadFailure::Unreadable, std::strerror(code));
    return;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) {
    fail(FileReadFailure::Unreadable, std::strerror(errno));
    return;
  }
  if (S_ISDIR(st.st_mode)) {
    fail(FileReadFailure::NotAFile, "it is a folder, not a file");
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    fail(FileReadFailure::NotAFile, "it is not a regular file");
    return;
  }
  size_ = static_cast<std::uint64_t>(st.st_size);
  if (st.st_size < 0 || size_ > maxBytes) {
    failure_ = FileReadFailure::TooLarge;
    try {
      reason_ = "it is too large (";
      reason_.append(std::to_string(size_)).append(" bytes; at most ").append(std::to_string(maxBytes)).append(")");
    } catch (const std::bad_alloc&) {
    }
    return;
  }
  const int flags = ::fcntl(in.get(), F_GETFL);
  if (flags >= 0) ::fcntl(in.get(), F_SETFL, flags & ~O_NONBLOCK);
  fd_ = in.get();
  in.Release();
}

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileReader::Read(std::span<char> buffer) noexcept {
  if (fd_ < 0) return 0;
  std::size_t got = 0;
  while (got < buffer.size()) {
    const ssize_t n = ::read(fd_, buffer.data() + got, buffer.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure_ = FileReadFailure::Unreadable;
      try {
        reason_ = std::strerror(errno);
      } catch (const std::bad_alloc&) {
      }
      return 0;
    }
    if (n == 0) break;  // the end, or cut short while being read: what was there is the file
    got += static_cast<std::size_t>(n);
  }
  return got;
}

FileBytes::FileBytes(std::size_t size) : room_(size) {
  if (size < kMappedFrom) {
    data_ = new char[size];
  } else {
    void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(mapped);
  }
  size_ = size;
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    room_ = std::exchange(other.room_, 0);
  }
  return *this;
}

void FileBytes::Release() noexcept {
  if (room_ < kMappedFrom)
    delete[] data_;
  else
    ::munmap(data_, room_);
  data_ = nullptr;
  size_ = room_ = 0;
}

FileReadResult ReadFileChecked(const std::filesystem::path& file, std::size_t maxBytes) noexcept {
  try {
    FileReader in(file, maxBytes);
    if (in.failure() != FileReadFailure::None) return Failed(in.failure(), in.reason());
    FileReadResult result;
    result.bytes = FileBytes(static_cast<std::size_t>(in.size()));
    result.bytes.Shorten(in.Read({result.bytes.data(), result.bytes.size()}));
    if (in.failure() != FileReadFailure::None) return Failed(in.failure(), in.reason());
    return result;
  } catch (const std::bad_alloc&) {
    return Failed(FileReadFailure::Unreadable, "not enough memory");
  }
}

std::optional<std::vector<char>> ReadWholeFile(const std::filesystem::path& file, std::string* error,
                                               std::size_t maxBytes) noexcept {
  FileReadResult result = ReadFileChecked(file, maxBytes);
  if (!result) {
    if (error) *error = std::move(result.reason);
    return std::nullopt;
  }
  return std::vector<char>(result.bytes.begin(), result.bytes.end());
}

std::filesystem::path ReplacementFile(const std::filesystem::path& target) { return target.string() + ".new"; }

std::optional<std::string> WriteFilesReplacing(std::span<const FileToWrite> files) noexcept {
  try {
    if (files.empty()) return std::nullopt;
    std::vector<std::filesystem::path> targets;
    targets.reserve(files.size());
    for (const FileToWrite& file : files) targets.push_back(file.target);
    // Whatever an earlier, killed write left must be settled before the
    // leftovers are written over, or a half-done rename would be lost.
    if (RecoveryResult earlier = FinishInterruptedReplace(targets); earlier.error) return earlier.error;

    for (std::size_t i = 0; i < files.size(); ++i) {
      if (auto error = WriteReplacement(files[i])) {
        RemoveLeftovers(files.first(i));
        return error;
      }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (auto error = PutInPlace(files[i].target)) {
        // Before the first rename the old group still stands; after it the
        // next start completes what is left.
        int code = 0;
        if (i == 0 && Exists(ReplacementFile(files[0].target), code).value_or(false)) RemoveLeftovers(files);
        return error;
      }
    }
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string("The files could not be written (") + e.what() + ")";
  }
}

std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target,
                                              const std::vector<char>& bytes) noexcept {
  try {
    const FileToWrite file{target, bytes};
    return WriteFilesReplacing(std::span(&file, 1));
  } catch (const std::exception& e) {
    return std::string("The file could not be written (") + e.what() + ")";
  }
}

std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, FileProducer produce) noexcept {
  try {
    const FileToWrite file{target, {}, std::move(produce)};
    return WriteFilesReplacing(std::span(&file, 1));
  } catch (const std::exception& e) {
    return std::string("The file could not be written (") + e.what() + ")";
  }
}

RecoveryResult FinishInterruptedReplace(std::span<const std::filesystem::path> targets) noexcept {
  RecoveryResult result;
  try {
    if (targets.empty()) return result;
    int code = 0;
    const auto exists = [&](const std::filesystem::path& target) -> std::optional<bool> {
      const std::filesystem::path temp = ReplacementFile(target);
      const std::optional<bool> there = Exists(temp, code);
      if (!there && !result.error) result.error = Problem(temp, "examined", code);
      return there;
    };
    const std::optional<bool> first = exists(targets[0]);
    if (!first) return result;
    if (*first) {
      // The first file's ".new" goes only by its rename, so the renames had not
      // begun: the old group stands, and the leftovers go.
      result.found = InterruptedReplace::Discarded;
      for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (auto error = RemoveLeftover(ReplacementFile(*it)); error && !result.error) result.error = error;
      return result;
    }
    for (std::size_t i = 1; i < targets.size(); ++i) {
      const std::optional<bool> there = exists(targets[i]);
      if (!there) return result;
      if (!*there) continue;
      // Every ".new" left after the first one's rename is complete and flushed.
      result.found = InterruptedReplace::Completed;
      if (auto error = PutInPlace(targets[i])) {
        result.error = error;
        return result;
      }
    }
    return result;
  } catch (const std::exception& e) {
    result.error = std::string("An interrupted save could not be finished (") + e.what() + ")";
    return result;
  }
}
