#pragma once
// The game's pictures: found by name without regard to letter case in the data
// folder and decoded once. A picture an image shows stays while it is shown;
// of those no image shows any longer, the most recently used are kept while
// they fit the spare budget (the least recently used go first). A picture that cannot be found or decoded is named
// once on standard error; the control shows a placeholder.

#include <cstddef>
#include <filesystem>
#include <future>
#include <list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QImage>

#include "ui/folder_listing.h"
#include "ui/picture_decoder.h"

namespace ui {

class PictureStore {
 public:
  static PictureStore& Instance();

  // The file of the data folder with this name in any letter case; empty when
  // there is none or the name is not a plain file name.
  std::filesystem::path Find(std::string_view name);
  // Reads the data folder's list of files on a worker thread, for the names
  // asked for later in another letter case than the file's (a game's screens
  // ask for some), unless the list read last is of the folder as it stands.
  void ListFolderAhead();
  // The same at once, or the list read ahead once it is read.
  void ListFolder();

  // The decoded picture, or a null image when it is missing or damaged. A
  // picture still decoding ahead is waited for, not decoded again.
  QImage Get(std::string_view name);

  // Starts decoding these pictures on worker threads, ahead of the paint that
  // needs them, with a copy scaled to the size a request names and the keyed
  // copy a transparent picture paints. Pictures decoded or on their way
  // already are skipped, and so are missing files and refused names (Get
  // names those when it is asked).
  struct Request {
    std::string name;
    QSize scaledTo;        // invalid: no scaled copy
    bool keyed = false;    // its keyed copy (see Keyed) made beside it
    bool compact = false;  // the scaled copy Compacted
  };
  void Prefetch(std::span<const Request> requests);
  bool Prefetching(std::string_view name) const;
  // The scaled copy a prefetch made of a picture decoded since (handed out by
  // Get, or kept by a later prefetch), if it has this size; given once, and
  // gone with its picture. Null otherwise.
  QImage TakeScaled(std::string_view name, QSize size);

  // The picture with its background keyed out (see picture_key.h), made once
  // and kept beside the picture under the same budget; null as Get is.
  QImage Keyed(std::string_view name);
  // The keyed copy when it is made already, else a null image; makes nothing.
  QImage CachedKeyed(std::string_view name);

  // The picture when it is decoded already, else a null image; decodes nothing.
  QImage Cached(std::string_view name);
  // Whether the picture's file is there, decoding nothing; a refused name or a
  // missing file is named once on standard error, as Get would name it.
  bool Locate(std::string_view name);

  // Stops the decoding workers, dropping what they had not started; a later
  // prefetch starts them again. The application's end calls it, so no worker
  // outlives what it uses of Qt.
  void StopDecoding();

  // Lets a decoded picture go (an image that keeps only its painted copy);
  // it is decoded again when asked for.
  void Forget(std::string_view name);
  // Lets the picture and the copies made of it go when no image shows them
  // (those of a screen the player has left), whatever room the spare budget
  // has: that room is for the pictures the screens on show swap in and out.
  // A decode of it ahead, done or on its way, goes too.
  void LetGoIfSpare(std::string_view name);
  // Lets the picture itself go when no image holds it, leaving the copies
  // made of it (a see-through picture that paints from its keyed copy).
  void LetOriginalGoIfSpare(std::string_view name);

  // The bytes of pictures no image shows that the store keeps.
  void SetBudget(std::size_t bytes);
  std::size_t Budget() const { return budget_; }
  std::size_t CachedBytes() const { return cachedBytes_; }
  std::size_t CachedCount() const { return entries_.size(); }
  // The bytes of the cached pictures nothing outside the store holds.
  std::size_t SpareBytes() const;
  // Drops the least recently used pictures no image shows until the rest fit
  // the budget (the images of a hidden screen have let theirs go), also those
  // decoded ahead that no paint has asked for.
  void DropSpare() { DropSpare(false); }
  // Forgets the decoded pictures and the folder's file list (the data folder
  // or its files changed).
  void Clear();

 private:
  struct Entry {
    QImage image;
    std::size_t bytes = 0;
    std::list<std::string>::iterator age;
    // Decoded ahead of the paint that asks for it: not spare until asked for.
    bool awaited = false;
  };
  void Erase(std::unordered_map<std::string, Entry>::iterator entry);
  std::filesystem::path FindOrReport(std::string_view name);
  void Report(const std::string& name, const std::string& why);
  QImage Keep(const std::string& key, QImage image, bool awaited = false);
  // Keeps a decoded picture, then its keyed copy if it has one (awaited by
  // the paint that keys the picture); a prefetch's picture is awaited too.
  QImage KeepDecoded(const std::string& key, DecodedPicture& decoded, bool prefetched);
  // DropSpare, passing over the pictures still awaited when `awaitedStay`.
  void DropSpare(bool awaitedStay);
  // Drops the entry when nothing outside the store holds it.
  bool EraseIfSpare(const std::string& key);
  void KeepFinishedPrefetches();
  PictureDecoder& Decoder();

  // The buttons and hover pictures of a screen or two; a screen's backdrop
  // alone is nearly 2 MB.
  std::size_t budget_ = std::size_t{1024} * 1024;
  std::size_t cachedBytes_ = 0;
  std::unordered_map<std::string, Entry> entries_;  // by lower-case name
  std::list<std::string> ages_;                     // most recently used first
  FolderListing listing_;
  std::future<FolderListing> listingAhead_;
  std::set<std::string> reported_;
  std::unordered_map<std::string, std::future<DecodedPicture>> ahead_;  // by lower-case name
  std::unordered_map<std::string, QImage> scaled_;                      // by lower-case name
  std::unique_ptr<PictureDecoder> decoder_;                             // made at the first prefetch
};

std::string LowerAscii(std::string_view text);

}  // namespace ui
