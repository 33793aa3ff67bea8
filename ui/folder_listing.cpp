/*
 * Reads a folder's file names once and then answers look-ups in any letter case from memory. Read
 * sorts the names by the same comparison Find searches with, which the halving depends on, and
 * packs them into one string. Current compares the folder's time of change with the one kept;
 * reading again is left to the caller.
 */
#include "ui/folder_listing.h"

#include <algorithm>
#include <system_error>

namespace ui {

namespace {

// Folds A to Z only, whatever the locale; other bytes compare as they are.
unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }

// Compares two names as their lower-case spellings compare.
int CompareLower(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Lower(static_cast<unsigned char>(a[i]));
    const unsigned char y = Lower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

FolderListing FolderListing::Read(const std::filesystem::path& folder) {
  FolderListing listing;
  if (folder.empty()) return listing;
  std::error_code ec;
  // The time is taken before the names, so that a change made during the reading shows in Current
  // as a different time.
  const auto time = std::filesystem::last_write_time(folder, ec);
  if (ec) return listing;  // a folder not read: never current
  listing.folder_ = folder;
  listing.time_ = time;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A code of its own: a file whose state cannot be read is passed over without ending the loop.
    std::error_code fileEc;
    if (it->is_regular_file(fileEc)) names.push_back(it->path().filename().native());
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = CompareLower(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  std::size_t bytes = 0;
  for (const std::string& name : names) bytes += name.size();
  listing.names_.reserve(bytes);
  listing.starts_.reserve(names.size() + 1);
  for (const std::string& name : names) {
    listing.starts_.push_back(static_cast<std::uint32_t>(listing.names_.size()));
    listing.names_ += name;
  }
  // One start more than there are names: "a.png" and "bc.png" give 0, 5, 11, so At finds the end
  // of the last name like the others.
  listing.starts_.push_back(static_cast<std::uint32_t>(listing.names_.size()));
  return listing;
}

std::string_view FolderListing::At(std::size_t n) const {
  return std::string_view(names_).substr(starts_[n], starts_[n + 1] - starts_[n]);
}

std::size_t FolderListing::Count() const { return starts_.empty() ? 0 : starts_.size() - 1; }

std::string_view FolderListing::Find(std::string_view name) const {
  // The first name not before the one asked for, by halving the sorted list.
  std::size_t first = 0, end = Count();
  while (first < end) {
    const std::size_t middle = first + (end - first) / 2;
    if (CompareLower(At(middle), name) < 0)
      first = middle + 1;
    else
      end = middle;
  }
  // Of "A.png" and "a.png" the search stops at "A.png". The view returned points into names_ and
  // must not outlive the listing.
  if (first == Count() || CompareLower(At(first), name) != 0) return {};
  return At(first);
}

bool FolderListing::Current(const std::filesystem::path& folder) const {
  if (folder_.empty() || folder != folder_) return false;
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(folder, ec);
  return !ec && time == time_;
}

}  // namespace ui
