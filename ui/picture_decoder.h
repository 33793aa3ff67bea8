#pragma once
// Decodes picture files on a few worker threads, so that a screen's pictures
// are ready when it is painted. A decode is asked for by file and handed back
// as a future; when the decoder goes, the workers finish the pictures they are
// on and drop the rest of the queue (those futures report a broken promise).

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

  // Decodes the file and, when scaledTo is valid, scales a copy to that size
  // (Compacted when compact is set); when keyed is set, keys out a copy's
  // background as well.
  std::shared_future<DecodedPicture> Decode(std::filesystem::path file, QSize scaledTo = {}, bool keyed = false,
                                            bool compact = false);

 private:
  void Work();
  struct Job {
    std::filesystem::path file;
    QSize scaledTo;
    bool keyed = false;
    bool compact = false;
    std::promise<DecodedPicture> result;
  };
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace ui
