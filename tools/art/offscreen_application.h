#pragma once
// The Qt application of a drawing tool: fonts and painting, but no screen.

#include <QGuiApplication>

namespace art {

class OffscreenApplication {
 public:
  explicit OffscreenApplication(char* program) : argv_{program, platformFlag_, platformName_, nullptr} {}

 private:
  int argc_ = 3;
  char platformFlag_[10] = "-platform";
  char platformName_[10] = "offscreen";
  char* argv_[4];
  QGuiApplication app_{argc_, argv_};
};

}  // namespace art
