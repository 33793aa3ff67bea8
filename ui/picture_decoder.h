#pragma once
// Decodes picture files on a few worker threads, so that a screen's pictures
// are ready when it is painted. Decodes are asked for by file, a screen's
// together, and each is handed back as a future; when the decoder goes, the
// workers finish the pictures they are on and drop the rest of the queue
// (those futures report a broken promise).

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

namespace ui {

struct DecodedPicture {
  QImage image;       // null when the file could not be decoded
  std::string error;  // why not
  QImage scaled;      // smoothly scaled to the size asked for, if one was
  QImage keyed;       // its background keyed out (picture_key.h), if asked for
};

// A picture file decoded on the calling thread: JPEG by libjpeg, the rest by
// Qt's readers, in the formats the controls paint fastest.
DecodedPicture DecodePictureFile(const std::filesystem::path& file);

// A picture smoothly scaled to this size, as an image control paints it.
QImage StretchedTo(const QImage& picture, QSize size);
// The picture in three bytes a pixel when it has no see-through pixels (a
// quarter less memory, the same colours); as it is otherwise.
QImage Compacted(QImage picture);

class PictureDecoder {
 public:
  // Workers beside the calling thread; 0 decodes everything at once in Decode.
  explicit PictureDecoder(unsigned workers);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // What one decode makes: the file decoded and, when scaledTo is valid, a
  // copy scaled to that size (Compacted when compact is set); when keyed is
  // set, a copy with its background keyed out as well.
  struct Order {
    std::filesystem::path file;
    QSize scaledTo;
    bool keyed = false;
    bool compact = false;
  };
  // The orders queued together and the workers woken once: a screen's
  // pictures asked for as it shows cost its thread one hand-over, not a wait
  // for each worker in turn to wake. One future for each order, in order; its
  // get() moves the pictures out, so none is shared with a worker still
  // winding up its job (a picture shared is no picture the store can let go).
  std::vector<std::future<DecodedPicture>> Decode(std::vector<Order> orders);

 private:
  void Work();
  struct Job {
    Order order;
    std::promise<DecodedPicture> result;
  };
  std::mutex mutex_;
  // Signalled once the lock is let go, for jobs queued and for the end. (This
  // standard library's counting semaphore can leave a waiter asleep with a
  // count free, which hung the game's exit joining a worker.)
  std::condition_variable queued_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace ui
