#include "ui/font_database_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

// The database's functions are safe from any thread: each holds the
// database's own lock, filling it first when it is empty.
FontDatabaseWarmUp::FontDatabaseWarmUp() : worker_([] { static_cast<void>(QFontDatabase::families()); }) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() { Finish(); }

void FontDatabaseWarmUp::Finish() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace ui
