#pragma once
// What the art's tests share: drawing a picture by name, comparing two
// pictures, and the Qt application the painters need for their fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "tools/art/art.h"

namespace art_testing {

// Mean absolute difference of two pictures of one size, 0..255.
inline double Difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

inline QImage DrawNamed(const std::string& file, int w, int h, const std::string& kind,
                        const std::string& caption = "") {
  art::Entry e;
  e.file = file;
  e.width = w;
  e.height = h;
  e.kind = kind;
  e.caption = caption;
  return art::Draw(e);
}

class Art : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 3;
    static char name[] = "art_tests", flag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, flag, platform, nullptr};
    if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
  }
  static inline QGuiApplication* app_ = nullptr;
};

// Every entry of the game's manifests, grey variants marked.
inline std::vector<art::Entry> GameManifestEntries() {
  std::vector<art::Entry> entries;
  std::map<std::string, std::size_t> seen;
  std::string errors;
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(KV_ART_MANIFEST_DIR))
    if (f.path().extension() == ".txt") files.push_back(f.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) EXPECT_TRUE(art::ReadManifest(f.string(), entries, seen, &errors)) << errors;
  art::MarkGreyVariants(entries, seen);
  return entries;
}

}  // namespace art_testing
