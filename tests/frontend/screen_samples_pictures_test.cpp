// Every screen the screenshot tool draws wears the game's framed look: no
// screen shows a wide stretch of one flat colour, which is what a screen
// looks like whose background picture is missing or was never loaded.

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "tools/screenshot/screens.h"
#include "ui/form.h"
#include "ui/screenshot.h"
#include "ui/testing/input.h"

namespace {

// The share of the picture its most common colour covers.
double LargestFlatShare(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[line[x]];
  }
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return image.isNull() ? 1.0 : static_cast<double>(most) / (image.width() * image.height());
}

// Screens whose flat look is their own: the combat simulator in its light
// colours, the combat log, a page of text, and the skill tree in the
// compatibility mode, its labels' plain strips standing over the pictures.
const std::set<std::string> kFlatByDesign = {"SimulatorSetupScreen", "CombatLogWindow", "SkillTreeScreen_ScreenReader"};

std::vector<std::string> FormSamples() {
  std::vector<std::string> names;
  for (const ScreenSample& sample : ScreenSamples())
    if (!sample.wholeWindow && !kFlatByDesign.count(sample.name)) names.push_back(sample.name);
  return names;
}

class EveryScreenPicture : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { ui::MainWindow().resize(1024, 768); }
};

TEST_P(EveryScreenPicture, HasNoWideFlatStretch) {
  const ScreenSample* sample = nullptr;
  for (const ScreenSample& s : ScreenSamples())
    if (s.name == GetParam()) sample = &s;
  ASSERT_NE(sample, nullptr);
  auto form = sample->make();
  if (!form->Visible()) form->Show();
  ui::testing::ProcessEvents();
  const double share = LargestFlatShare(ui::GrabForm(*form));
  form->Hide();
  EXPECT_LT(share, 0.3) << "one colour covers " << static_cast<int>(share * 100) << "% of the screen";
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryScreenPicture, ::testing::ValuesIn(FormSamples()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
