#include "ui/picture_store.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "state/data_folder.h"
#include "ui/jpeg_decode.h"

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

void PictureStore::IndexFolder() {
  std::error_code ec;
  const auto& folder = DataFolder();
  const auto time = std::filesystem::last_write_time(folder, ec);
  if (folder == indexedFolder_ && !ec && time == indexedTime_ && !files_.empty()) return;
  files_.clear();
  indexedFolder_ = folder;
  indexedTime_ = ec ? std::filesystem::file_time_type{} : time;
  if (folder.empty()) return;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const std::string name = it->path().filename().string();
    // Two spellings of one name: the first in byte order, so the choice is stable.
    auto [pos, added] = files_.emplace(LowerAscii(name), name);
    if (!added) pos->second = std::min(pos->second, name);
  }
}

std::filesystem::path PictureStore::Find(std::string_view name) {
  if (!IsPlainFileName(name)) return {};
  std::error_code ec;
  const auto exact = DataFolder() / std::string(name);
  if (!DataFolder().empty() && std::filesystem::is_regular_file(exact, ec)) return exact;
  const std::string key = LowerAscii(name);
  IndexFolder();
  auto it = files_.find(key);
  if (it == files_.end()) return {};
  return DataFolder() / it->second;
}

QImage PictureStore::Decode(const std::filesystem::path& file, std::string* error) const {
  const std::string ext = LowerAscii(file.extension().string());
  if (ext == ".jpg" || ext == ".jpeg") return DecodeJpegFile(file, error);
  QImage image(QString::fromStdString(file.string()));
  if (image.isNull()) {
    if (error) *error = "cannot be decoded";
    return {};
  }
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

void PictureStore::Report(const std::string& name, const std::string& why) {
  if (!reported_.insert(LowerAscii(name)).second) return;
  std::fprintf(stderr, "kestrovan: picture \"%s\" %s\n", name.c_str(), why.c_str());
}

QImage PictureStore::Cached(std::string_view name) {
  const auto it = entries_.find(LowerAscii(name));
  if (it == entries_.end()) return {};
  ages_.splice(ages_.begin(), ages_, it->second.age);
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
  const auto file = FindOrReport(name);
  if (file.empty()) return {};
  std::string error;
  QImage image = Decode(file, &error);
  if (image.isNull()) {
    Report(shown, "cannot be decoded: " + error);
    return {};
  }
  const std::size_t bytes = static_cast<std::size_t>(image.sizeInBytes());
  ages_.push_front(key);
  entries_[key] = Entry{image, bytes, ages_.begin()};
  cachedBytes_ += bytes;
  // Past the budget the least recently used pictures go; the newest stays.
  while (cachedBytes_ > budget_ && ages_.size() > 1) {
    auto old = entries_.find(ages_.back());
    cachedBytes_ -= old->second.bytes;
    entries_.erase(old);
    ages_.pop_back();
  }
  return image;
}

void PictureStore::SetBudget(std::size_t bytes) { budget_ = bytes; }

void PictureStore::Clear() {
  entries_.clear();
  ages_.clear();
  cachedBytes_ = 0;
  files_.clear();
  indexedFolder_.clear();
  reported_.clear();
}

}  // namespace ui
