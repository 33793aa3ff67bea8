#pragma once
// The game's pictures: found by name without regard to letter case in the data
// folder, decoded once and kept while they fit the memory budget (the least
// recently used go first). A picture that cannot be found or decoded is named
// once on standard error; the control shows a placeholder.

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QImage>

namespace ui {

class PictureStore {
 public:
  static PictureStore& Instance();

  // The file of the data folder with this name in any letter case; empty when
  // there is none or the name is not a plain file name.
  std::filesystem::path Find(std::string_view name);

  // The decoded picture, or a null image when it is missing or damaged.
  QImage Get(std::string_view name);

  // The picture when it is decoded already, else a null image; decodes nothing.
  QImage Cached(std::string_view name);
  // Whether the picture's file is there, decoding nothing; a refused name or a
  // missing file is named once on standard error, as Get would name it.
  bool Locate(std::string_view name);

  void SetBudget(std::size_t bytes);
  std::size_t Budget() const { return budget_; }
  std::size_t CachedBytes() const { return cachedBytes_; }
  std::size_t CachedCount() const { return entries_.size(); }
  // Forgets the decoded pictures and the folder's file list (the data folder
  // or its files changed).
  void Clear();

 private:
  struct Entry {
    QImage image;
    std::size_t bytes = 0;
    std::list<std::string>::iterator age;
  };
  void IndexFolder();
  std::filesystem::path FindOrReport(std::string_view name);
  void Report(const std::string& name, const std::string& why);
  QImage Decode(const std::filesystem::path& file, std::string* error) const;

  std::size_t budget_ = 200u * 1024u * 1024u;
  std::size_t cachedBytes_ = 0;
  std::unordered_map<std::string, Entry> entries_;  // by lower-case name
  std::list<std::string> ages_;                     // most recently used first
  std::filesystem::path indexedFolder_;
  std::filesystem::file_time_type indexedTime_{};
  std::map<std::string, std::string> files_;  // lower-case name -> name on disk
  std::set<std::string> reported_;
};

std::string LowerAscii(std::string_view text);

}  // namespace ui
