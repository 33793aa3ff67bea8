#include <gtest/gtest.h>

#include "frontend/display_scale.h"

namespace {

// The recommended size fitted into the screen, keeping its shape.
TEST(DisplayScale, TheRecommendedSizeFitsTheScreen) {
  struct Case {
    int width, height;
    double scale;
  };
  const Case cases[] = {
      {2880, 1800, 2.0},            // 1440 x 900 twice
      {1920, 1080, 1.2},            // wide: the height decides
      {1600, 1200, 1600 / 1440.0},  // square-ish: the width decides
      {1440, 900, 1.0},             // the first width of the larger size
      {1439, 900, 900 / 768.0},     // just narrower: 1024 x 768
      {1280, 1024, 1.25},
      {1024, 768, 1.0},
      {800, 600, 800 / 1024.0},  // smaller than recommended: shrunk to fit
      {0, 0, 1.0},
      {-5, 600, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(DisplayScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

}  // namespace
