/*
 * Makes a picture's background see-through with a flood fill that starts from all four edges and
 * spreads through pixels close in colour to the bottom-left one. Visiting a pixel marks it and, if
 * it is near enough, puts it on a stack; the loop then sets its alpha and visits its four
 * neighbours.
 */
#include "ui/picture_key.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/picture_store.h"

namespace ui {

int KeyTolerance(std::string_view fileName) {
  const std::string name = LowerAscii(fileName);
  return name.ends_with(".jpg") || name.ends_with(".jpeg") ? kJpegKeyTolerance : 0;
}

namespace {

// The largest difference in a single channel, not the sum: (10, 20, 30) against (13, 15, 30) gives
// 5.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

QImage KeyedOut(const QImage& picture, int tolerance) {
  if (picture.isNull()) return {};
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = keyed.width(), h = keyed.height();
  const QRgb key = keyed.pixel(0, h - 1);
  // The background: pixels near the key, flooded from the edge (a fading
  // band of twice the tolerance belongs to it).
  const int reach = tolerance * 2;
  std::vector<bool> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
  std::vector<QPoint> open;
  const auto visit = [&](int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    if (seen[at]) return;
    seen[at] = true;
    if (Distance(keyed.pixel(x, y), key) <= reach) open.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!open.empty()) {
    const QPoint p = open.back();
    open.pop_back();
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(p.y()));
    const QRgb c = line[p.x()];
    const int d = Distance(c, key);
    // With tolerance 14, distance 21 gives 7 * 255 / 14 = 127 and distance 28 gives 255. With
    // tolerance 0 only distance 0 gets this far, so nothing is divided by zero.
    const int alpha = d <= tolerance ? 0 : (d - tolerance) * 255 / tolerance;
    line[p.x()] = qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
    if (p.x() > 0) visit(p.x() - 1, p.y());
    if (p.x() + 1 < w) visit(p.x() + 1, p.y());
    if (p.y() > 0) visit(p.x(), p.y() - 1);
    if (p.y() + 1 < h) visit(p.x(), p.y() + 1);
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace ui
