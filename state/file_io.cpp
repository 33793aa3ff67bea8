#include "state/file_io.h"
#include "state/compiler_quirks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Closes the descriptor when it goes out of scope, unless released.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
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
  int fd_ = -1;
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

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Flushes the folder's entries (a rename) to disk. File systems that cannot
// flush a folder say so with EINVAL; there is nothing more to do on them.
std::optional<std::string> SyncFolder(const std::filesystem::path& target) {
  const std::filesystem::path at = FolderOf(target);
  Descriptor dir(::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return Problem(at, "opened to flush it", errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return Problem(at, "flushed to disk", errno);
  return std::nullopt;
}

// Replacement files: ".<stem>.<unique><suffix>" beside the target.
constexpr std::string_view kReplacementSuffix = ".kv5new";
constexpr std::size_t kUniqueLength = 6;
constexpr std::size_t kLongestFileName = 255;
constexpr std::string_view kUniqueLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The target's name as the replacement names hold it: whole when it fits, else
// its beginning and a checksum of the whole name, so that two long names that
// begin alike still have replacement files of their own.
std::string ReplacementStem(const std::filesystem::path& target) {
  std::string name = target.filename().string();
  constexpr std::size_t room = kLongestFileName - 2 - kUniqueLength - kReplacementSuffix.size();
  if (name.size() <= room) return name;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  name.resize(room - 17);
  return name + "~" + hex;
}

bool IsUniqueLetter(char c) { return kUniqueLetters.find(c) != std::string_view::npos; }

bool IsReplacementName(std::string_view name, std::string_view stem) {
  if (name.size() != 2 + stem.size() + kUniqueLength + kReplacementSuffix.size()) return false;
  if (name[0] != '.' || name.substr(1, stem.size()) != stem || name[1 + stem.size()] != '.') return false;
  if (!name.ends_with(kReplacementSuffix)) return false;
  const std::string_view unique = name.substr(2 + stem.size(), kUniqueLength);
  for (const char c : unique)
    if (!IsUniqueLetter(c)) return false;
  return true;
}

// The stem of a name made as a replacement file of some target; empty when
// the name is not one.
std::string_view AnyReplacementStem(std::string_view name) {
  const std::size_t fixed = 2 + kUniqueLength + kReplacementSuffix.size();
  if (name.size() <= fixed) return {};
  const std::string_view stem = name.substr(1, name.size() - fixed);
  return IsReplacementName(name, stem) ? stem : std::string_view{};
}

// Six letters or digits, from the system's random source, else from the
// process, the clock and a counter (never from the game's own generator,
// whose draws belong to the rules).
std::string DrawUnique() {
  unsigned char bytes[kUniqueLength] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t x = static_cast<std::uint64_t>(::getpid()) << 32 ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (counter.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull;
    for (unsigned char& byte : bytes) {
      x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
      x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
      byte = static_cast<unsigned char>(x >> 56);
    }
  }
  std::string unique;
  for (const unsigned char byte : bytes) unique += kUniqueLetters[byte % kUniqueLetters.size()];
  return unique;
}

// Calls `found` with every entry of the target's folder named as one of its
// replacement files. Returns the problem when the folder cannot be read; a
// folder that is not there holds none.
template <class Found>
std::optional<std::string> ForEachReplacementName(const std::filesystem::path& target, Found found) {
  const std::string stem = ReplacementStem(target);
  DIR* dir = ::opendir(FolderOf(target).c_str());
  if (dir == nullptr) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return Problem(FolderOf(target), "examined", errno);
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, &::closedir);
  for (errno = 0; const dirent* entry = ::readdir(dir); errno = 0)
    if (IsReplacementName(entry->d_name, stem)) found(target.parent_path() / entry->d_name);
  if (errno != 0) return Problem(FolderOf(target), "examined", errno);
  return std::nullopt;
}

// A replacement file that a killed write left: a regular file named as one,
// which no running write holds. Its lock is held here while it is dealt with.
struct Leftover {
  std::filesystem::path file;
  Descriptor lock;
  struct timespec modified {};
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name still leads to the open file: a write renames its file
// over the target before it lets the lock go, and another process may have
// removed a file in the moment before its lock was taken.
bool StillNamed(int fd, const std::filesystem::path& file) {
  struct stat opened {
  }, named{};
  return ::fstat(fd, &opened) == 0 && ::lstat(file.c_str(), &named) == 0 && SameFile(opened, named);
}

// The file as a leftover, its lock held; nothing when it is no regular file
// or a running write holds it (then `busy` is set).
std::optional<Leftover> OpenLeftover(const std::filesystem::path& file, bool* busy = nullptr) {
  // Links, pipes, devices and folders are no file of ours and are not even
  // opened; the check after opening covers a swap in between.
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // A write under way holds its file; where locks are not supported, no
  // write can be told from a killed one and the file counts as left.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    if (busy) *busy = true;
    return std::nullopt;
  }
  // Opened just before a write put it in place and let it go: not left.
  if (!StillNamed(fd.get(), file)) return std::nullopt;
  return Leftover{file, std::move(fd), st.st_mtim};
}

// The target's leftovers; `busy`, when given, is set when a running write
// holds one of its replacement files.
std::optional<std::string> FindLeftovers(const std::filesystem::path& target, std::vector<Leftover>& leftovers,
                                         bool* busy = nullptr) {
  return ForEachReplacementName(target, [&](const std::filesystem::path& file) {
    if (std::optional<Leftover> leftover = OpenLeftover(file, busy)) leftovers.push_back(std::move(*leftover));
  });
}

// Removes a leftover; one already gone is no error.
std::optional<std::string> RemoveFile(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return Problem(file, "removed", errno);
  return std::nullopt;
}

bool Later(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The replacement file of one target in a write: its name, and the
// descriptor whose lock tells other writes that it is not left over.
struct Replacement {
  std::filesystem::path file;
  Descriptor lock;
};

// A new, nameless file in the target's folder, locked; nothing where the
// file system makes no such files.
Descriptor NamelessFile(const std::filesystem::path& target) {
#ifdef O_TMPFILE
  Descriptor fd(::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (fd) ::flock(fd.get(), LOCK_EX);
  return fd;
#else
  return Descriptor();
#endif
}

// Gives the nameless file its name; false when the name is taken (errno
// EEXIST) or the system cannot give it one.
bool NameFile(int fd, const std::filesystem::path& file) {
  char self[32];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  return ::linkat(AT_FDCWD, self, AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Makes a new replacement file of the target that no other file had the name
// of, locked; the descriptor to write it through is returned. The file is
// locked before its name appears where the file system allows it, so that no
// other process ever finds it unlocked and takes it for a killed write's
// leftover. Elsewhere it is made under its name and locked at once; should
// another process have removed it in between, it is made again.
std::optional<std::string> CreateReplacement(const std::filesystem::path& target, Replacement& made, Descriptor& out) {
  bool nameless = true;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path file = ReplacementFile(target, DrawUnique());
    Descriptor fd;
    if (nameless) {
      fd = NamelessFile(target);
      if (fd && !NameFile(fd.get(), file)) {
        if (errno == EEXIST) continue;
        fd = Descriptor();
      }
      nameless = static_cast<bool>(fd);
    }
    if (!fd) {
      fd = Descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
      if (!fd) {
        if (errno == EEXIST) continue;
        return Problem(target, "written", errno);
      }
      ::flock(fd.get(), LOCK_EX);
      if (!StillNamed(fd.get(), file)) continue;
    }
    // A second descriptor keeps the lock when the one written through is closed.
    made.lock = Descriptor(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    made.file = std::move(file);
    out = std::move(fd);
    return std::nullopt;
  }
  return Quoted(target) + " could not be written (no free name for its new file)";
}

// Writes the bytes to a new replacement file of the target and flushes it to
// disk; on failure the file is removed again.
std::optional<std::string> WriteReplacement(const FileToWrite& file, Replacement& made) {
  Descriptor out;
  if (auto error = CreateReplacement(file.target, made, out)) return error;
  const auto fail = [&](const char* what, int code) -> std::optional<std::string> {
    out = Descriptor();
    ::unlink(made.file.c_str());
    made = Replacement();
    return Problem(file.target, what, code);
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
  bool written = false;
  try {
    written = file.produce ? file.produce(write) : write(file.bytes);
  } catch (...) {
    fail("written", EIO);
    throw;
  }
  if (!written) return fail("written", errno != 0 ? errno : EIO);
  // The new file keeps the permissions the player gave the old one.
  struct stat old {};
  if (::stat(file.target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(out.get(), old.st_mode & 07777);
  if (::fsync(out.get()) != 0) return fail("flushed to disk", errno);
  if (!out.Close()) return fail("written", errno);
  return std::nullopt;
}

// Removes the replacement files of a write that did not get to its renames,
// the last first, so that an interruption here still leaves the first file's,
// which marks the group as not complete.
void RemoveReplacements(std::span<Replacement> made) {
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    if (!it->file.empty()) {
      ::unlink(it->file.c_str());
      *it = Replacement();
    }
}

// Renames the replacement file over its target and flushes the folder.
std::optional<std::string> PutInPlace(const std::filesystem::path& file, const std::filesystem::path& target) {
  if (::rename(file.c_str(), target.c_str()) != 0) return Problem(target, "replaced", errno);
  return SyncFolder(target);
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

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    std::filesystem::path
    ReplacementFile(const std::filesystem::path& target, std::string_view unique) {
  return target.parent_path() /
         ("." + ReplacementStem(target) + "." + std::string(unique) + std::string(kReplacementSuffix));
}
KV_STRING_COPY_WARNINGS_ON

std::vector<std::filesystem::path> ReplacementFilesOf(const std::filesystem::path& target) {
  std::vector<std::filesystem::path> files;
  try {
    ForEachReplacementName(target, [&](const std::filesystem::path& file) {
      struct stat st {};
      if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(file);
    });
  } catch (const std::exception&) {
  }
  return files;
}

std::optional<std::string> RemoveLeftoverReplacements(const std::filesystem::path& folder,
                                                      std::span<const std::filesystem::path> kept) noexcept {
  try {
    std::vector<std::string> keptStems;
    for (const std::filesystem::path& target : kept) keptStems.push_back(ReplacementStem(target));
    std::vector<std::filesystem::path> found;
    {
      DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
      if (dir == nullptr) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return Problem(folder, "examined", errno);
      }
      const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, &::closedir);
      for (errno = 0; const dirent* entry = ::readdir(dir); errno = 0) {
        const std::string_view stem = AnyReplacementStem(entry->d_name);
        if (stem.empty() || std::find(keptStems.begin(), keptStems.end(), stem) != keptStems.end()) continue;
        found.push_back(folder / entry->d_name);
      }
      if (errno != 0) return Problem(folder, "examined", errno);
    }
    std::optional<std::string> first;
    for (const std::filesystem::path& file : found) {
      // Held locked while it goes, so no write can take it up meanwhile.
      const std::optional<Leftover> leftover = OpenLeftover(file);
      if (!leftover) continue;
      if (auto error = RemoveFile(leftover->file); error && !first) first = std::move(error);
    }
    return first;
  } catch (const std::exception& e) {
    return std::string("The folder's left-over files could not be removed (") + e.what() + ")";
  }
}

std::optional<std::string> WriteFilesReplacing(std::span<const FileToWrite> files) noexcept {
  try {
    if (files.empty()) return std::nullopt;
    std::vector<std::filesystem::path> targets;
    targets.reserve(files.size());
    for (const FileToWrite& file : files) targets.push_back(file.target);
    // Whatever an earlier, killed write left must be settled first, or a
    // half-done rename would be lost.
    if (RecoveryResult earlier = FinishInterruptedReplace(targets); earlier.error) return earlier.error;

    std::vector<Replacement> made(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (auto error = WriteReplacement(files[i], made[i])) {
        RemoveReplacements(std::span(made).first(i));
        return error;
      }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (auto error = PutInPlace(made[i].file, files[i].target)) {
        // Before the first rename the old group still stands; after it the
        // next start completes what is left.
        if (i == 0) RemoveReplacements(made);
        return error;
      }
      made[i] = Replacement();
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
    std::vector<std::vector<Leftover>> left(targets.size());
    bool writing = false;  // another process writes the first file
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (auto error = FindLeftovers(targets[i], left[i], i == 0 ? &writing : nullptr)) {
        result.error = error;
        return result;
      }
    const auto keep = [&result](std::optional<std::string> error) {
      if (error && !result.error) result.error = std::move(error);
    };
    if (!left[0].empty()) {
      // The first file's replacement goes only by its rename, so the renames
      // had not begun: the old group stands, and the leftovers go, the first
      // file's last.
      result.found = InterruptedReplace::Discarded;
      for (std::size_t i = targets.size(); i-- > 0;)
        for (const Leftover& leftover : left[i]) keep(RemoveFile(leftover.file));
      return result;
    }
    // Another process is writing the group and has not begun its renames:
    // what lies beside the later files is its own (a file made and not yet
    // locked among it), or was settled when that write began.
    if (writing) return result;
    for (std::size_t i = 1; i < targets.size(); ++i) {
      if (left[i].empty()) continue;
      // Every replacement left after the first one's rename is complete and
      // flushed. Should killed writes have left more than one, the latest wins.
      result.found = InterruptedReplace::Completed;
      std::size_t latest = 0;
      for (std::size_t k = 1; k < left[i].size(); ++k)
        if (Later(left[i][k].modified, left[i][latest].modified)) latest = k;
      if (auto error = PutInPlace(left[i][latest].file, targets[i])) {
        result.error = error;
        return result;
      }
      for (std::size_t k = 0; k < left[i].size(); ++k)
        if (k != latest) keep(RemoveFile(left[i][k].file));
    }
    return result;
  } catch (const std::exception& e) {
    result.error = std::string("An interrupted save could not be finished (") + e.what() + ")";
    return result;
  }
}
