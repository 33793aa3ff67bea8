#pragma once
// The font database is filled on first use, reading the whole font
// configuration: some 15 ms at start. This fills it on a worker thread while
// the program creates its screens; a screen that needs a font meanwhile waits
// for the worker instead of filling the database a second time.

#include <thread>

namespace ui {

class FontDatabaseWarmUp {
 public:
  // Starts the worker; the application object must exist already.
  FontDatabaseWarmUp();
  // Waits for the worker; it must be done before the application object goes.
  ~FontDatabaseWarmUp();
  void Finish();

  FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
  FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

 private:
  std::thread worker_;
};

}  // namespace ui
