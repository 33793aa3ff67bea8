#pragma once
// The names of a folder's files, found in any letter case: what a picture's
// name written in another case stands for on a file system that tells the
// cases apart. One block of names and their order: each file costs its name
// and four bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class FolderListing {
 public:
  FolderListing() = default;
  // The regular files of the folder (links followed), with the folder's
  // time of change when read; an empty listing when it cannot be read.
  static FolderListing Read(const std::filesystem::path& folder);

  // The name on disk of the file with this name in any letter case; of two
  // spellings, the first in byte order. Empty when there is none.
  std::string_view Find(std::string_view name) const;

  // Whether this listing is of the folder as it stands now.
  bool Current(const std::filesystem::path& folder) const;
  std::size_t Count() const;

 private:
  std::string_view At(std::size_t n) const;  // the n-th name in their order

  std::filesystem::path folder_;  // empty when the folder could not be read
  std::filesystem::file_time_type time_{};
  std::string names_;                  // by lower-case name, then by bytes, end to end
  std::vector<std::uint32_t> starts_;  // where each begins, and the end
};

}  // namespace ui
