#pragma once
// The font database is filled on first use, reading the whole font
// configuration: some 15 ms at start. This fills it on a worker thread while
// the program starts. Fontconfig's own part (its configuration and the font
// caches, most of the time) needs no application, so the worker starts on it
// with the program, beside the making of the application; Qt's database is
// filled from it once the application exists. A screen that needs a font
// meanwhile waits for the worker instead of filling the database a second
// time.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ui {

class FontDatabaseWarmUp {
 public:
  // Starts the worker on fontconfig's configuration and caches; the
  // application object need not exist yet.
  FontDatabaseWarmUp();
  // Waits for the worker (see Finish).
  ~FontDatabaseWarmUp();
  // The application object exists: the worker fills Qt's font database next.
  void ApplicationMade();
  // Waits for the worker; it must be done before the application object goes.
  // Without ApplicationMade the worker stops after fontconfig's part.
  void Finish();

  FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
  FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  bool applicationMade_ = false;
  bool finishing_ = false;
  std::thread worker_;  // last: it starts once the members above exist
};

}  // namespace ui
