// Meters: the stepped bars of the navigation screen, one picture per step.
#include <algorithm>
#include <sstream>

#include "tools/art/art.h"

namespace art {

void PaintMeter(QImage& image, const Entry& entry, Rng& rng) {
  Entry well = entry;
  // The caption holds the meter's numbers, not words, so PaintFrame gets a copy without it.
  well.caption.clear();
  PaintFrame(image, well, rng);
  int lit = 0, of = 1;
  // "3 8" lights 3 of 8 segments and "10 8" all 8; an empty caption leaves 0 of 1. The total is
  // raised to 1 first, as the clamp and the division below need.
  std::istringstream(entry.caption) >> lit >> of;
  of = std::max(of, 1);
  lit = std::clamp(lit, 0, of);
  const bool experience = Has(Lower(entry.file), "exp");
  const QColor on = experience ? palette::Amber : palette::Glow;
  const QColor off(on.red() / 6, on.green() / 6, on.blue() / 6);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = image.width(), h = image.height();
  const double left = 8, right = w - 8, top = h * 0.3, bottom = h * 0.7;
  const double step = (right - left) / of;
  for (int i = 0; i < of; ++i) {
    // At a width of 96 with 8 segments, step is 10: bars 9 wide, 1 apart.
    const QRectF segment(left + i * step + 0.5, top, std::max(1.0, step - 1.0), bottom - top);
    p.setPen(Qt::NoPen);
    p.setBrush(i < lit ? on : off);
    p.drawRect(segment);
  }
  if (lit > 0) {  // a soft glow over the lit part
    p.setBrush(QColor(on.red(), on.green(), on.blue(), 40));
    p.drawRect(QRectF(left - 2, top - 3, lit * step + 3, bottom - top + 6));
  }
}

}  // namespace art
