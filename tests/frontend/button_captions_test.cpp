// The captions of the game's picture buttons stand between their plates' end
// caps, on every screen, as the screens are made.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include "tests/frontend/program_screens_test.h"
#include "ui/controls.h"
#include "ui/font.h"
#include "ui/form.h"

namespace {

class ButtonCaptions : public ProgramScreensTest {};

// The inner edge of a wide plate's end caps, from its left or right side, as
// the art draws it (marks 3 pixels wide, a little in from the chamfer).
int EndCapEdge(int height) {
  return static_cast<int>(std::lround(3.5 + std::clamp(height * 0.28, 3.0, 14.0) * 0.6 + 5));
}

// A caption laid over its button's picture (not one beside a tick box or
// under a map blip).
bool OverItsPlate(const ui::Label& label) {
  for (const QObject* sibling : label.parentWidget()->children())
    if (const auto* image = dynamic_cast<const ui::Image*>(sibling); image && image->geometry() == label.geometry())
      return true;
  return false;
}

// The columns the label's text paints, drawn alone on nothing.
std::pair<int, int> PaintedColumns(ui::Label& label) {
  QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 40) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

TEST_F(ButtonCaptions, StandBetweenTheirPlatesEndCaps) {
  int checked = 0;
  for (QWidget* widget : ui::MainWindow().findChildren<QWidget*>()) {
    auto* label = dynamic_cast<ui::Label*>(widget);
    if (!label || !label->IsCaption() || label->StandsIn() || label->Text().empty() || !OverItsPlate(*label)) continue;
    const int w = label->width(), h = label->height();
    if (w < h * 12 / 5) continue;  // a narrow plate has no end caps
    const auto [left, right] = PaintedColumns(*label);
    if (right < 0) continue;
    ++checked;
    const int edge = EndCapEdge(h);
    EXPECT_TRUE(left >= edge && right < w - edge)
        << label->objectName().toStdString() << " \"" << label->Text() << "\" paints columns " << left << ".." << right
        << " of " << w << "; the caps leave " << edge << ".." << w - edge - 1;
    // And no word is cut to fit: each is whole between the caps.
    const QFontMetrics metrics(ui::ToQFont(label->GetFont()));
    for (const QString& word : QString::fromStdString(label->Text()).split(' ', Qt::SkipEmptyParts))
      EXPECT_LE(metrics.horizontalAdvance(word), w - 2 * edge)
          << label->objectName().toStdString() << " \"" << label->Text() << "\": \"" << word.toStdString() << "\"";
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
