#include "ui/font_database_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace ui {

FontDatabaseWarmUp::FontDatabaseWarmUp() : worker_([this] { Work(); }) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() { Finish(); }

void FontDatabaseWarmUp::Work() {
  // Fontconfig keeps what it read as its current configuration, which Qt's
  // database then uses; reading it twice at once is safe, only slower.
  FcInit();
  {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return applicationMade_ || finishing_; });
    if (!applicationMade_) return;
  }
  // The database's functions are safe from any thread: each holds the
  // database's own lock, filling it first when it is empty.
  (void)QFontDatabase::families();
}

void FontDatabaseWarmUp::ApplicationMade() {
  {
    std::lock_guard lock(mutex_);
    applicationMade_ = true;
  }
  wake_.notify_one();
}

void FontDatabaseWarmUp::Finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

}  // namespace ui
