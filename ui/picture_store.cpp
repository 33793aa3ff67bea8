#include "ui/picture_store.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iterator>
#include <system_error>
#include <thread>

#include <QCoreApplication>

#include "state/data_folder.h"
#include "ui/picture_key.h"

namespace ui {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

PictureStore& PictureStore::Instance() {
  static PictureStore store;
  return store;
}

void PictureStore::ListFolderAhead() {
  if (listingAhead_.valid() || listing_.Current(DataFolder())) return;
  try {
    listingAhead_ = std::async(std::launch::async, &FolderListing::Read, DataFolder());
  } catch (const std::exception&) {
    // No thread to spare: the list is read when a name needs it.
  }
}

void PictureStore::ListFolder() {
  if (listingAhead_.valid()) {
    try {
      listing_ = listingAhead_.get();
    } catch (const std::exception&) {
      listing_ = {};
    }
  }
  if (!listing_.Current(DataFolder())) listing_ = FolderListing::Read(DataFolder());
}

std::filesystem::path PictureStore::Find(std::string_view name) {
  if (!IsPlainFileName(name)) return {};
  std::error_code ec;
  auto exact = DataFolder() / std::string(name);
  if (!DataFolder().empty() && std::filesystem::is_regular_file(exact, ec)) return exact;
  ListFolder();
  const std::string_view onDisk = listing_.Find(name);
  if (onDisk.empty()) return {};
  // A file taken away within the tick of the folder's time is still listed.
  auto file = DataFolder() / std::string(onDisk);
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  return file;
}

void PictureStore::Report(const std::string& name, const std::string& why) {
  if (!reported_.insert(LowerAscii(name)).second) return;
  std::fprintf(stderr, "kestrovan: picture \"%s\" %s\n", name.c_str(), why.c_str());
}

QImage PictureStore::Cached(std::string_view name) {
  const auto it = entries_.find(LowerAscii(name));
  if (it == entries_.end()) return {};
  ages_.splice(ages_.begin(), ages_, it->second.age);
  it->second.awaited = false;
  return it->second.image;
}

bool PictureStore::Locate(std::string_view name) { return !FindOrReport(name).empty(); }

std::filesystem::path PictureStore::FindOrReport(std::string_view name) {
  const std::string shown(name);
  if (!IsPlainFileName(name)) {
    Report(shown, "refused: not a plain file name");
    return {};
  }
  auto file = Find(name);
  if (file.empty()) Report(shown, "not found in the data folder " + DataFolder().string());
  return file;
}

QImage PictureStore::Get(std::string_view name) {
  if (QImage cached = Cached(name); !cached.isNull()) return cached;
  const std::string key = LowerAscii(name);
  const std::string shown(name);
  DecodedPicture decoded;
  bool fetched = false;
  if (const auto ahead = ahead_.find(key); ahead != ahead_.end()) {
    try {
      decoded = ahead->second.get();
      fetched = true;
    } catch (const std::exception&) {
      // The decoding stopped before this picture: decoded here instead.
    }
    ahead_.erase(ahead);
    if (!decoded.scaled.isNull()) scaled_[key] = std::move(decoded.scaled);
  }
  if (!fetched) {
    const auto file = FindOrReport(name);
    if (file.empty()) return {};
    decoded = DecodePictureFile(file);
  }
  if (decoded.image.isNull()) {
    Report(shown, "cannot be decoded: " + decoded.error);
    return {};
  }
  return KeepDecoded(key, decoded, false);
}

namespace {
// No file name holds a '/', so the keyed picture's key is its own.
std::string KeyedKey(const std::string& key) { return key + "/keyed"; }
}  // namespace

QImage PictureStore::Keyed(std::string_view name) {
  const std::string key = KeyedKey(LowerAscii(name));
  if (QImage cached = Cached(key); !cached.isNull()) return cached;
  const QImage picture = Get(name);
  if (picture.isNull()) return {};
  // A prefetch of the picture brings its keyed copy along.
  if (QImage cached = Cached(key); !cached.isNull()) return cached;
  return Keep(key, KeyedOut(picture, KeyTolerance(name)));
}

QImage PictureStore::CachedKeyed(std::string_view name) { return Cached(KeyedKey(LowerAscii(name))); }

QImage PictureStore::KeepDecoded(const std::string& key, DecodedPicture& decoded, bool prefetched) {
  QImage image = Keep(key, std::move(decoded.image), prefetched);
  if (!decoded.keyed.isNull()) Keep(KeyedKey(key), std::move(decoded.keyed), true);
  return image;
}

QImage PictureStore::Keep(const std::string& key, QImage image, bool awaited) {
  const std::size_t bytes = static_cast<std::size_t>(image.sizeInBytes());
  // A picture kept again (decoded twice over) takes the place of the first.
  if (const auto old = entries_.find(key); old != entries_.end()) Erase(old);
  ages_.push_front(key);
  entries_[key] = Entry{image, bytes, ages_.begin(), awaited};
  cachedBytes_ += bytes;
  DropSpare(true);
  return image;
}

namespace {
// Held by the store alone: no image shows it, nobody else has a copy.
bool Spare(const QImage& image) { return image.isDetached(); }
}  // namespace

std::size_t PictureStore::SpareBytes() const {
  std::size_t spare = 0;
  for (const auto& [key, entry] : entries_)
    if (Spare(entry.image) && !entry.awaited) spare += entry.bytes;
  return spare;
}

void PictureStore::DropSpare(bool awaitedStay) {
  std::size_t spare = 0;
  for (const auto& [key, entry] : entries_)
    if (Spare(entry.image) && !(awaitedStay && entry.awaited)) spare += entry.bytes;
  // The least recently used go first.
  for (auto age = ages_.end(); spare > budget_ && age != ages_.begin();) {
    --age;
    const auto entry = entries_.find(*age);
    if (!Spare(entry->second.image) || (awaitedStay && entry->second.awaited)) continue;
    spare -= entry->second.bytes;
    scaled_.erase(entry->first);
    age = std::next(age);  // past the one that goes
    Erase(entry);
  }
}

PictureDecoder& PictureStore::Decoder() {
  if (!decoder_) {
    // A few workers beside the program's own thread; none on a single core.
    const unsigned cores = std::thread::hardware_concurrency();
    decoder_ = std::make_unique<PictureDecoder>(std::clamp(cores, 1u, 5u) - 1);
    static const bool stopsWithTheApplication = [] {
      qAddPostRoutine([] { Instance().StopDecoding(); });
      return true;
    }();
    (void)stopsWithTheApplication;
  }
  return *decoder_;
}

void PictureStore::Prefetch(std::span<const Request> requests) {
  KeepFinishedPrefetches();
  std::vector<std::string> keys;
  std::vector<PictureDecoder::Order> orders;
  for (const Request& request : requests) {
    std::string key = LowerAscii(request.name);
    if (entries_.contains(key) || ahead_.contains(key) || !IsPlainFileName(request.name)) continue;
    // A see-through picture paints from its keyed copy alone.
    if (request.keyed && entries_.contains(KeyedKey(key))) continue;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;  // asked for twice
    auto file = Find(request.name);
    if (file.empty()) continue;
    keys.push_back(std::move(key));
    orders.push_back({std::move(file), request.scaledTo, request.keyed, request.compact});
  }
  if (orders.empty()) return;
  std::vector<std::future<DecodedPicture>> decodes = Decoder().Decode(std::move(orders));
  for (std::size_t i = 0; i < keys.size(); ++i) ahead_.emplace(std::move(keys[i]), std::move(decodes[i]));
}

void PictureStore::StopDecoding() {
  decoder_.reset();
  ahead_.clear();
}

QImage PictureStore::TakeScaled(std::string_view name, QSize size) {
  const auto it = scaled_.find(LowerAscii(name));
  if (it == scaled_.end()) return {};
  QImage image = std::move(it->second);
  scaled_.erase(it);
  return image.size() == size ? image : QImage();
}

// Prefetched pictures no paint has asked for yet join the cache, under its
// budget, once they are done; their scaled copies wait beside them for the
// paint (a picture decoded ahead of its screen's showing keeps its scaling).
void PictureStore::KeepFinishedPrefetches() {
  for (auto it = ahead_.begin(); it != ahead_.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    try {
      DecodedPicture decoded = it->second.get();
      if (!decoded.image.isNull()) KeepDecoded(it->first, decoded, true);
      if (!decoded.scaled.isNull()) scaled_[it->first] = std::move(decoded.scaled);
    } catch (const std::exception&) {
    }
    it = ahead_.erase(it);
  }
}

bool PictureStore::Prefetching(std::string_view name) const { return ahead_.contains(LowerAscii(name)); }

void PictureStore::Erase(std::unordered_map<std::string, Entry>::iterator entry) {
  cachedBytes_ -= entry->second.bytes;
  ages_.erase(entry->second.age);
  entries_.erase(entry);
}

void PictureStore::Forget(std::string_view name) {
  if (const auto it = entries_.find(LowerAscii(name)); it != entries_.end()) Erase(it);
}

bool PictureStore::EraseIfSpare(const std::string& key) {
  const auto it = entries_.find(key);
  if (it == entries_.end() || !Spare(it->second.image)) return false;
  Erase(it);
  return true;
}

void PictureStore::LetGoIfSpare(std::string_view name) {
  const std::string key = LowerAscii(name);
  ahead_.erase(key);  // a decode on its way is left to finish unread
  EraseIfSpare(KeyedKey(key));
  LetOriginalGoIfSpare(name);
}

void PictureStore::LetOriginalGoIfSpare(std::string_view name) {
  const std::string key = LowerAscii(name);
  if (EraseIfSpare(key)) scaled_.erase(key);
}

void PictureStore::SetBudget(std::size_t bytes) { budget_ = bytes; }

void PictureStore::Clear() {
  entries_.clear();
  ages_.clear();
  cachedBytes_ = 0;
  listingAhead_ = {};  // a list still being read is waited for, then dropped
  listing_ = {};
  reported_.clear();
  ahead_.clear();  // decodes still running finish unread
  scaled_.clear();
}

}  // namespace ui
