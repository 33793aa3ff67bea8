/*
 * Turns picture files into images ready to paint, on the calling thread or through a queue shared
 * by worker threads. Decode pairs each order with a promise; Work takes jobs from the front of the
 * queue and fulfils them through DecodeAndPrepare, which adds the scaled and keyed copies. The
 * mutex guards the queue and the stop flag, while the decoding itself runs outside it.
 */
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
  // The test is on the format, not the pixels: a picture with an alpha channel stays as it is even
  // if fully opaque.
  if (picture.isNull() || picture.hasAlphaChannel() || picture.format() == QImage::Format_RGB888) return picture;
  return picture.convertToFormat(QImage::Format_RGB888);
}

PictureDecoder::PictureDecoder(unsigned workers) {
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    // Set under the lock, so a worker about to wait cannot miss the wake-up and leave join()
    // blocked.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

namespace {

DecodedPicture DecodeAndPrepare(const PictureDecoder::Order& order) {
  DecodedPicture decoded = DecodePictureFile(order.file);
  if (decoded.image.isNull()) return decoded;
  const QSize to = order.scaledTo;
  // The scaled copy stays null when the picture already has the size asked for, so null here does
  // not mean failure.
  if (to.isValid() && !to.isEmpty() && to != decoded.image.size()) {
    decoded.scaled = StretchedTo(decoded.image, to);
    if (order.compact) decoded.scaled = Compacted(std::move(decoded.scaled));
  }
  if (order.keyed) decoded.keyed = KeyedOut(decoded.image, KeyTolerance(order.file.filename().string()));
  return decoded;
}

}  // namespace

std::vector<std::future<DecodedPicture>> PictureDecoder::Decode(std::vector<Order> orders) {
  std::vector<std::future<DecodedPicture>> results;
  results.reserve(orders.size());
  if (threads_.empty()) {
    for (const Order& order : orders) {
      std::promise<DecodedPicture> now;
      now.set_value(DecodeAndPrepare(order));
      results.push_back(now.get_future());
    }
    return results;
  }
  {
    std::lock_guard lock(mutex_);
    for (Order& order : orders) {
      std::promise<DecodedPicture> promise;
      // Taken before the promise moves into the queue, as a moved-from promise has no future to
      // give.
      results.push_back(promise.get_future());
      queue_.push_back(Job{std::move(order), std::move(promise)});
    }
  }
  queued_.notify_all();
  return results;
}

void PictureDecoder::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // An exception leaving the thread would end the program; stored in the promise, it is thrown
    // again by the future's get().
    try {
      job.result.set_value(DecodeAndPrepare(job.order));
    } catch (...) {
      job.result.set_exception(std::current_exception());
    }
  }
}

}  // namespace ui
