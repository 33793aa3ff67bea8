#include "ui/picture_decoder.h"

#include <exception>

#include "ui/jpeg_decode.h"
#include "ui/picture_key.h"
#include "ui/picture_store.h"

namespace ui {

DecodedPicture DecodePictureFile(const std::filesystem::path& file) {
  DecodedPicture decoded;
  const std::string ext = LowerAscii(file.extension().string());
  if (ext == ".jpg" || ext == ".jpeg") {
    decoded.image = DecodeJpegFile(file, &decoded.error);
    return decoded;
  }
  QImage image(QString::fromStdString(file.string()));
  if (image.isNull()) {
    decoded.error = "cannot be decoded";
    return decoded;
  }
  decoded.image =
      image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  return decoded;
}

QImage StretchedTo(const QImage& picture, QSize size) {
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Compacted(QImage picture) {
  if (picture.isNull() || picture.hasAlphaChannel() || picture.format() == QImage::Format_RGB888) return picture;
  return picture.convertToFormat(QImage::Format_RGB888);
}

PictureDecoder::PictureDecoder(unsigned workers) {
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

namespace {

DecodedPicture DecodeAndPrepare(const std::filesystem::path& file, QSize scaledTo, bool keyed, bool compact) {
  DecodedPicture decoded = DecodePictureFile(file);
  if (decoded.image.isNull()) return decoded;
  if (scaledTo.isValid() && !scaledTo.isEmpty() && scaledTo != decoded.image.size()) {
    decoded.scaled = StretchedTo(decoded.image, scaledTo);
    if (compact) decoded.scaled = Compacted(std::move(decoded.scaled));
  }
  if (keyed) decoded.keyed = KeyedOut(decoded.image, KeyTolerance(file.filename().string()));
  return decoded;
}

}  // namespace

std::shared_future<DecodedPicture> PictureDecoder::Decode(std::filesystem::path file, QSize scaledTo, bool keyed,
                                                         bool compact) {
  if (threads_.empty()) {
    std::promise<DecodedPicture> now;
    now.set_value(DecodeAndPrepare(file, scaledTo, keyed, compact));
    return now.get_future().share();
  }
  std::promise<DecodedPicture> promise;
  std::shared_future<DecodedPicture> result = promise.get_future().share();
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Job{std::move(file), scaledTo, keyed, compact, std::move(promise)});
  }
  wake_.notify_one();
  return result;
}

void PictureDecoder::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      job.result.set_value(DecodeAndPrepare(job.file, job.scaledTo, job.keyed, job.compact));
    } catch (...) {
      job.result.set_exception(std::current_exception());
    }
  }
}

}  // namespace ui
