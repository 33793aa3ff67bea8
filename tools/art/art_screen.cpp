// A screen's whole background: the brushed-metal panel in its bevelled rim,
// a header plate across its top and dark wells for the text and pictures the
// screen lays over it.

#include <algorithm>
#include <sstream>

#include "tools/art/art.h"

namespace art {

ScreenLayout ReadScreenLayout(const std::string& caption) {
  ScreenLayout layout;
  std::istringstream words(caption);
  std::string word;
  while (words >> word) {
    if (word.rfind("header=", 0) == 0) {
      layout.header = std::max(0, std::atoi(word.c_str() + 7));
      continue;
    }
    int x = 0, y = 0, w = 0, h = 0;
    char c1 = 0, c2 = 0, c3 = 0;
    std::istringstream box(word);
    if (box >> x >> c1 >> y >> c2 >> w >> c3 >> h && c1 == ',' && c2 == ',' && c3 == ',' && w > 0 && h > 0)
      layout.wells.emplace_back(x, y, w, h);
    else
      layout.unread.push_back(word);
  }
  return layout;
}

namespace {

void Well(QPainter& p, const QRectF& r, Rng& rng) {
  // A lip of light metal round a nearly black well, lit along its edge.
  p.setPen(QPen(QColor(4, 5, 8), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(-2, -2, 2, 2));
  p.setPen(QPen(QColor(120, 138, 160, 150), 1));
  p.drawRect(r.adjusted(-3.5, -3.5, 3.5, 3.5));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(3, 5, 9));
  g.setColorAt(1, QColor(9, 15, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  // The shadow the rim casts into the well.
  QLinearGradient shade(r.topLeft(), r.topLeft() + QPointF(0, std::min(10.0, r.height() / 3)));
  shade.setColorAt(0, QColor(0, 0, 0, 150));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(shade);
  p.drawRect(QRectF(r.left(), r.top(), r.width(), std::min(10.0, r.height() / 3)));
  // A wide well looks out on faint stars.
  const double area = r.width() * r.height();
  if (area > 40000) {
    for (int i = static_cast<int>(area / 1800); i > 0; --i) {
      const QPointF at(rng.Range(r.left() + 4, r.right() - 4), rng.Range(r.top() + 4, r.bottom() - 4));
      p.setBrush(QColor(200, 220, 255, rng.Int(30, 120)));
      p.drawEllipse(at, 0.7, 0.7);
    }
  }
  p.setPen(QPen(QColor(90, 200, 255, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void Header(QPainter& p, double width, int height) {
  const QRectF bar(9, 5, width - 18, height - 8);
  QLinearGradient g(bar.topLeft(), bar.bottomLeft());
  g.setColorAt(0, QColor(30, 60, 84));
  g.setColorAt(1, QColor(10, 22, 34));
  p.setPen(QPen(QColor(90, 200, 255, 120), 1));
  p.setBrush(g);
  p.drawPath(Chamfered(bar, std::min(10.0, bar.height() * 0.35)));
  // A seam under the plate, the rest of the screen's metal below it.
  p.setPen(QPen(QColor(4, 5, 8), 2));
  p.drawLine(QPointF(9, height + 0.5), QPointF(width - 9, height + 0.5));
  p.setPen(QPen(QColor(110, 128, 150, 120), 1));
  p.drawLine(QPointF(9, height + 2), QPointF(width - 9, height + 2));
}

}  // namespace

void PaintScreen(QImage& image, const Entry& entry, Rng& rng) {
  Entry plain = entry;
  plain.caption.clear();
  PaintPanel(image, plain, rng);
  const ScreenLayout layout = ReadScreenLayout(entry.caption);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (layout.header > 12) Header(p, image.width(), layout.header);
  for (const QRect& well : layout.wells) Well(p, QRectF(well), rng);
}

}  // namespace art
