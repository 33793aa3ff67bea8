#include "frontend/display_scale.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include "state/general_data.h"

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

bool scaled = false;
// The variable as the player's environment had it, given back to the programs
// the game starts.
std::optional<QByteArray> playersScale;

// The primary screen's size in the units the real application would have,
// from an application made and ended just for this.
std::optional<QSize> PrimaryScreenSize(int argc, char** argv) {
  // The application takes its own options out of the arguments; the real one
  // must still find them.
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  int probeArgc = argc;
  QGuiApplication probe(probeArgc, args.data());
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->size().isEmpty()) return std::nullopt;
  return screen->size();
}

}  // namespace

DisplaySize RecommendedDisplaySize(int screenWidth) {
  return screenWidth >= 1440 ? DisplaySize{1440, 900} : DisplaySize{1024, 768};
}

double DisplayScale(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0;
  const DisplaySize recommended = RecommendedDisplaySize(screenWidth);
  return std::min(static_cast<double>(screenWidth) / recommended.width,
                  static_cast<double>(screenHeight) / recommended.height);
}

void PrepareDisplayScale(int argc, char** argv) {
  scaled = false;
  if (PeekFullscreenMode() != 1) return;
  const std::optional<QSize> size = PrimaryScreenSize(argc, argv);
  if (!size) return;
  // A scale the player asked for is kept beneath the game's.
  double base = 1.0;
  if (qEnvironmentVariableIsSet(kScaleVariable)) {
    playersScale = qgetenv(kScaleVariable);
    bool ok = false;
    const double asked = playersScale->toDouble(&ok);
    if (ok && asked > 0) base = asked;
  }
  const double factor = base * DisplayScale(size->width(), size->height());
  qputenv(kScaleVariable, QByteArray::number(factor, 'g', 12));
  scaled = true;
}

void KeepDisplayScaleToThisProgram() {
  if (!scaled) return;
  if (playersScale)
    qputenv(kScaleVariable, *playersScale);
  else
    qunsetenv(kScaleVariable);
}

bool DisplayScaled() { return scaled; }
