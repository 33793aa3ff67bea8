#pragma once
// Reading a whole file, and writing one or several files so that the old ones
// are replaced only when every new one is complete and on disk.
//
// Reading opens regular files only, never blocks on a pipe or a device, and
// refuses a file larger than the caller's format can hold. Nothing here throws.
//
// Writing puts each file's bytes into a replacement file beside it, flushes it
// to disk, then renames it over the target and flushes the folder. The
// replacement file is hidden and made anew for every write under a name of its
// own (ReplacementFile), so it never meets a file of the player's, and the
// write holds a lock on it until it is renamed: from before its name appears
// where the file system allows, else from the moment after it is made (a file
// another process removed in that moment is made again). A group of files (the .int and
// .str pair of the general data) is written in the order given: all
// replacement files first, then the renames in the same order. A process
// killed at any moment therefore leaves either the old group with some
// replacement files beside it, or a group whose renames were under way (the
// first file's replacement gone, a later one's still there).
// FinishInterruptedReplace tells the two apart at the next start: the first is
// discarded, the second completed, so the group is always old or new as a
// whole. It takes only files named as replacements that no running write
// holds, and completes nothing while another process writes the group;
// nothing else in the folder is ever removed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Larger than any file of the game; the limit of callers that give none.
inline constexpr std::size_t kDefaultMaxFileBytes = std::size_t{256} << 20;

enum class FileReadFailure {
  None,
  Missing,     // nothing at that path (a clean install, a file never written)
  NotAFile,    // a folder, a pipe, a device or a socket is there
  TooLarge,    // above the caller's limit
  Unreadable,  // there, but it cannot be read: permission, I/O error, memory
};

// A file's bytes, in a buffer made for them that is not cleared first: the
// read fills every byte at once, and clearing the buffer of a large file (the
// 8 MB scenario) would take as long as reading it. A large buffer is mapped
// from the system on its own and given back whole when it goes: from the
// heap, malloc would keep the pages of the first such buffer it freed for the
// next, so every load of a game would leave megabytes resident.
class FileBytes {
 public:
  FileBytes() = default;
  // Room for `size` bytes, to be filled (throws std::bad_alloc).
  explicit FileBytes(std::size_t size);
  ~FileBytes() { Release(); }
  FileBytes(FileBytes&& other) noexcept { *this = std::move(other); }
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }
  char operator[](std::size_t i) const { return data_[i]; }
  const char* begin() const { return data_; }
  const char* end() const { return data_ + size_; }
  operator std::span<const char>() const { return {data_, size_}; }
  // Keeps the first `size` bytes: a file that shrank while it was read.
  void Shorten(std::size_t size) { size_ = std::min(size, size_); }

  // From this size on, a buffer is mapped on its own.
  static constexpr std::size_t kMappedFrom = std::size_t{1} << 20;

 private:
  void Release() noexcept;
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t room_ = 0;  // as made; mapped when at least kMappedFrom
};

struct FileReadResult {
  FileBytes bytes;
  FileReadFailure failure = FileReadFailure::None;
  std::string reason;  // what went wrong, fit to show the player ("permission denied")
  explicit operator bool() const { return failure == FileReadFailure::None; }
};

// The whole file, or why not.
FileReadResult ReadFileChecked(const std::filesystem::path& file, std::size_t maxBytes = kDefaultMaxFileBytes) noexcept;

// A regular file read part by part into the caller's buffer, with the checks
// of ReadFileChecked, so that a large file needs no buffer of its own size.
class FileReader {
 public:
  explicit FileReader(const std::filesystem::path& file, std::size_t maxBytes = kDefaultMaxFileBytes) noexcept;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // None when the file is open.
  FileReadFailure failure() const { return failure_; }
  const std::string& reason() const { return reason_; }
  // The size of the file when it was opened.
  std::uint64_t size() const { return size_; }
  // Fills the buffer from the file; fewer bytes only at its end (0 at the
  // end), and nothing with the failure set when it cannot be read.
  std::size_t Read(std::span<char> buffer) noexcept;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  FileReadFailure failure_ = FileReadFailure::None;
  std::string reason_;
};

// The file's bytes; nothing when it cannot be opened or read, with the reason
// in `error` when given.
std::optional<std::vector<char>> ReadWholeFile(const std::filesystem::path& file, std::string* error = nullptr,
                                               std::size_t maxBytes = kDefaultMaxFileBytes) noexcept;

// The name of a replacement file of the target: ".<name>.<unique>.kv5new"
// beside it (a long name is shortened to fit), where `unique` is six letters
// or digits drawn for each write.
std::filesystem::path ReplacementFile(const std::filesystem::path& target, std::string_view unique);

// The regular files beside the target that are named as its replacement
// files: what killed writes left, and the file of a write under way.
std::vector<std::filesystem::path> ReplacementFilesOf(const std::filesystem::path& target);

// Removes from the folder every regular file named as a replacement file of
// any target (".<name>.<unique>.kv5new") that no running write holds: what
// killed writes left there. The replacement files of `kept` (targets in that
// folder whose interrupted group write its own recovery finishes) and every
// other file stay. Returns the first problem; the others are still tried.
std::optional<std::string> RemoveLeftoverReplacements(const std::filesystem::path& folder,
                                                      std::span<const std::filesystem::path> kept = {}) noexcept;

// Writes a file's bytes part by part through `write`, which answers false
// once writing has failed; returns false when it stopped for a failure.
using FileWriteCall = std::function<bool(std::span<const char> part)>;
using FileProducer = std::function<bool(const FileWriteCall& write)>;

struct FileToWrite {
  std::filesystem::path target;
  std::span<const char> bytes;
  // When given, the bytes come from here instead, part by part.
  FileProducer produce = nullptr;
};

// Replaces every target with its bytes as described above; the targets lie in
// one folder. Finishes an earlier interrupted replacement of the same group
// first. Returns the problem when writing failed: the old files are then
// untouched, unless the renames had begun, in which case the next
// FinishInterruptedReplace completes them.
std::optional<std::string> WriteFilesReplacing(std::span<const FileToWrite> files) noexcept;

// Writes the bytes to a new file beside the target, then renames it over the
// target. Returns the problem when that failed; the old file is then untouched.
std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target,
                                              const std::vector<char>& bytes) noexcept;

// The same for a file made part by part, so that it needs no buffer of its size.
std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, FileProducer produce) noexcept;

enum class InterruptedReplace {
  None,       // nothing was left
  Discarded,  // the new files were not all written: the old group stands
  Completed,  // the renames had begun: the new group now stands
};

struct RecoveryResult {
  InterruptedReplace found = InterruptedReplace::None;
  std::optional<std::string> error;  // when a rename or removal failed
};

// Looks for what a killed WriteFilesReplacing of these targets (in the same
// order) left behind, and completes or discards it; completes nothing while
// a running write, in any process, holds a replacement file of the first.
RecoveryResult FinishInterruptedReplace(std::span<const std::filesystem::path> targets) noexcept;
