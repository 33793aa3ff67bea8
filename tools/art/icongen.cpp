// The icon generator: draws the game's icon into an icon theme's folders.
//
//   kestrovan_icongen <theme folder> <icon name> <size>...
//
// writes <theme folder>/<size>x<size>/apps/<icon name>.png for every size.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/art/art.h"
#include "tools/art/offscreen_application.h"

// Sizes are checked and drawn one at a time, so when a later argument is refused the icons of the
// sizes before it are already on disk. The exit code is 2 for bad arguments and 1 for a picture
// that cannot be saved.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: kestrovan_icongen <theme folder> <icon name> <size>...\n");
    return 2;
  }
  art::OffscreenApplication app(argv[0]);
  const std::filesystem::path theme = argv[1];
  const std::string name = argv[2];
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // "48x" leaves end on the x and is refused. An empty argument parses as 0 and falls to the
    // lower bound.
    if (*end != '\0' || size < 16 || size > 1024) {
      std::fprintf(stderr, "kestrovan_icongen: not an icon size: %s\n", argv[i]);
      return 2;
    }
    const std::string pixels = std::to_string(size);
    const std::filesystem::path folder = theme / (pixels + "x").append(pixels) / "apps";
    // With an error code the call does not throw; a folder that could not be made shows up as the
    // failed save below.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (name + ".png");
    if (!art::PaintGameIcon(static_cast<int>(size)).save(QString::fromStdString(file.string()), "PNG")) {
      std::fprintf(stderr, "kestrovan_icongen: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
