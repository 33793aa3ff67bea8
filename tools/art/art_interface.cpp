// Interface pieces: metal panels, picture frames, buttons and icons.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <QPainterPath>
#include <QRadialGradient>

#include "tools/art/art.h"

namespace art {

namespace {

// Brushed metal: fine horizontal streaks over a dark steel gradient.
void Metal(QImage& image, Rng& rng, QColor top, QColor bottom) {
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, image.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(image.rect(), g);
  const std::uint32_t seed = rng.Next();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double n = Noise(x * 0.02, y * 0.9, seed) * 0.6 + Noise(x * 0.3, y * 0.3, seed + 3) * 0.4;
      const int d = static_cast<int>((n - 0.5) * 14);
      const QRgb c = line[x];
      line[x] =
          qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255), std::clamp(qBlue(c) + d, 0, 255));
    }
  }
}

void Rivet(QPainter& p, QPointF c, double r) {
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
  g.setColorAt(0, QColor(170, 185, 200));
  g.setColorAt(1, QColor(30, 36, 44));
  p.setPen(QPen(QColor(8, 10, 14), 0.8));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

}  // namespace

void PaintPanel(QImage& image, const Entry& entry, Rng& rng) {
  const double w = image.width(), h = image.height();
  Metal(image, rng, QColor(30, 37, 48), QColor(12, 15, 21));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A faint grid of hexagon-like cells in the middle.
  p.setPen(QPen(QColor(80, 150, 200, 18), 1));
  const double cell = std::clamp(std::min(w, h) / 9, 10.0, 28.0);
  for (double y = 0; y < h + cell; y += cell * 0.866)
    for (double x = (static_cast<int>(y / (cell * 0.866)) % 2) * cell / 2; x < w + cell; x += cell)
      p.drawEllipse(QPointF(x, y), cell * 0.42, cell * 0.42);
  // Bevelled edge: light above and left, dark below and right.
  const double cut = std::clamp(std::min(w, h) * 0.06, 4.0, 16.0);
  const QRectF outer(1.5, 1.5, w - 3, h - 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(4, 5, 8), 3));
  p.drawPath(Chamfered(outer, cut));
  p.setPen(QPen(QColor(110, 128, 150, 170), 1));
  p.drawPath(Chamfered(outer.adjusted(2, 2, -2, -2), cut - 1));
  // An inner trim line glowing faintly.
  const QRectF inner = outer.adjusted(7, 7, -7, -7);
  p.setPen(QPen(QColor(80, 190, 240, 70), 1));
  p.drawPath(Chamfered(inner, std::max(2.0, cut - 4)));
  if (w > 60 && h > 60) {
    for (QPointF c :
         {QPointF(cut + 6, 7.5), QPointF(w - cut - 6, 7.5), QPointF(cut + 6, h - 7.5), QPointF(w - cut - 6, h - 7.5)})
      Rivet(p, c, 2.2);
  }
  // A header strip for the caption; a low plate (a screen's header) is all strip.
  if (!entry.caption.empty()) {
    const bool low = h < 80;
    const double bh = low ? inner.height() - 8 : std::clamp(std::max(h * 0.12, std::min(h * 0.32, 44.0)), 18.0, 44.0);
    QRectF bar(inner.left() + 6, inner.top() + 4, inner.width() - 12, bh);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(30, 60, 84, 200));
    g.setColorAt(1, QColor(10, 22, 34, 200));
    p.setPen(QPen(QColor(90, 200, 255, 110), 1));
    p.setBrush(g);
    p.drawPath(Chamfered(bar, bh * 0.3));
    GlowText(p, bar, QString::fromStdString(entry.caption), Qt::AlignCenter, palette::Text, QColor(60, 180, 255, 120),
             static_cast<int>(bh * 0.6));
  }
}

void PaintFrame(QImage& image, const Entry& entry, Rng& rng) {
  const double w = image.width(), h = image.height();
  Metal(image, rng, QColor(40, 48, 60), QColor(18, 22, 30));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double rim = std::clamp(std::min(w, h) * 0.035, 3.0, 8.0);
  const QRectF well(rim, rim, w - 2 * rim, h - 2 * rim);
  // The well: nearly black, with an inner shadow and a glowing edge.
  QLinearGradient g(well.topLeft(), well.bottomLeft());
  g.setColorAt(0, QColor(2, 4, 8));
  g.setColorAt(1, QColor(8, 14, 22));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(well);
  p.setPen(QPen(QColor(90, 200, 255, 110), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(well.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(140, 160, 180, 120), 1));
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  if (!entry.caption.empty())
    GlowText(p, well.adjusted(6, 6, -6, -6), QString::fromStdString(entry.caption), Qt::AlignCenter | Qt::TextWordWrap,
             QColor(150, 180, 200), QColor(0, 0, 0, 0), static_cast<int>(std::min(h * 0.12, 18.0)), false);
}

// A narrow plate (a square command button) keeps its corners small and has
// no end marks, so its caption has room: it may take two lines and the width
// of the plate between its sides.
bool NarrowPlate(double w, double h) { return w < h * 2.4; }

namespace {

double Cut(double w, double h) {
  return std::clamp(NarrowPlate(w, h) ? std::min(h * 0.28, w * 0.1) : h * 0.28, 3.0, 14.0);
}
QRectF Plate(double w, double h) { return QRectF(3.5, 3.5, w - 7, h - 7); }

struct CaptionPlace {
  QRectF box;
  int flags;
  int pixelSize;  // the size it starts from
};

// The size a wide plate's caption is written in at most: that of the captions
// the screens lay over their plates (bold 10 point), so a caption drawn into
// a plate reads like the others.
constexpr int kWideCaptionPixels = 14;

CaptionPlace ButtonCaption(double w, double h) {
  const QRectF plate = Plate(w, h);
  const bool narrow = NarrowPlate(w, h);
  const double side = narrow ? 3 : Cut(w, h);
  const int size = static_cast<int>(plate.height() * 0.46);
  return {plate.adjusted(side, 1, -side, -1), Qt::AlignCenter | (narrow ? Qt::TextWordWrap : 0),
          narrow ? size : std::min(size, kWideCaptionPixels)};
}

}  // namespace

int ButtonCaptionFit(const Entry& entry) {
  const CaptionPlace place = ButtonCaption(entry.width, entry.height);
  return FittingPixelSize(place.box, QString::fromStdString(entry.caption), place.flags, place.pixelSize);
}

void PaintButton(QImage& image, const Entry& entry, Rng& rng, bool highlighted) {
  const double w = image.width(), h = image.height();
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool narrow = NarrowPlate(w, h);
  const double cut = Cut(w, h);
  const QRectF plate = Plate(w, h);
  if (highlighted) {  // the glow around the plate
    for (int i = 4; i >= 1; --i) {
      p.setPen(QPen(QColor(90, 210, 255, 26 * (5 - i)), 2.0 * i));
      p.setBrush(Qt::NoBrush);
      p.drawPath(Chamfered(plate, cut));
    }
  }
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  if (highlighted) {
    g.setColorAt(0, QColor(50, 120, 170));
    g.setColorAt(0.5, QColor(22, 70, 110));
    g.setColorAt(1, QColor(14, 40, 66));
  } else {
    g.setColorAt(0, QColor(52, 62, 78));
    g.setColorAt(0.5, QColor(30, 37, 48));
    g.setColorAt(1, QColor(18, 22, 30));
  }
  p.setPen(QPen(highlighted ? palette::GlowHot : QColor(84, 104, 128), highlighted ? 1.6 : 1.0));
  p.setBrush(g);
  p.drawPath(Chamfered(plate, cut));
  // A sheen on the upper half and small light marks at both ends.
  QLinearGradient sheen(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
  sheen.setColorAt(0, QColor(255, 255, 255, highlighted ? 60 : 28));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawPath(Chamfered(plate.adjusted(1.5, 1.5, -1.5, -plate.height() / 2), cut * 0.7));
  const QColor mark = highlighted ? palette::Amber : QColor(70, 150, 200, 150);
  const double mh = std::max(3.0, plate.height() * 0.35);
  for (double x : {plate.left() + cut * 0.6 + 2, plate.right() - cut * 0.6 - 5}) {
    if (w < 50 || narrow) break;
    p.setBrush(mark);
    p.drawRect(QRectF(x, plate.center().y() - mh / 2, 3, mh));
  }
  (void)rng;
  if (entry.caption.empty()) return;
  const CaptionPlace caption = ButtonCaption(w, h);
  GlowText(p, caption.box, QString::fromStdString(entry.caption), caption.flags,
           highlighted ? QColor(255, 255, 255) : palette::Text,
           highlighted ? QColor(120, 220, 255, 200) : QColor(0, 0, 0, 0),
           entry.captionPixels > 0 ? entry.captionPixels : caption.pixelSize);
}

bool PaintTickBox(QImage& image, const Entry& entry) {
  const std::string lower = Lower(entry.file);
  // The game settings' switches: "GameSettingsON..." ticked, "...MouseOver..."
  // and "...ON+..." under the pointer (the Close button, 17, is a plate).
  const bool setting = lower.rfind("gamesettings", 0) == 0 && !Has(lower, "_17");
  if (lower.rfind("tickbox", 0) != 0 && !setting) return false;
  const bool ticked = setting ? lower.rfind("gamesettingson", 0) == 0 : Has(lower, "pressed");
  const bool pointed = setting && (Has(lower, "mouseover") || Has(lower, "on+"));
  const double w = image.width(), h = image.height();
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(1.5, 1.5, w - 3, h - 3);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(8, 12, 18));
  g.setColorAt(1, QColor(24, 32, 44));
  p.setPen(QPen(ticked || pointed ? palette::GlowHot : QColor(120, 144, 170), pointed ? 2.2 : 1.2));
  p.setBrush(g);
  p.drawRoundedRect(box, 2, 2);
  if (!ticked) return true;
  QPainterPath tick;
  tick.moveTo(w * 0.22, h * 0.52);
  tick.lineTo(w * 0.42, h * 0.74);
  tick.lineTo(w * 0.80, h * 0.26);
  p.setPen(QPen(palette::Amber, std::max(2.0, w * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
  return true;
}

void PaintGauge(QImage& image, const Entry& entry, Rng& rng) {
  const std::string lower = Lower(entry.file);
  const std::size_t dot = lower.find_last_of('.');
  const std::string stem = lower.substr(0, dot);
  // The level is the number at the end of the name; the steps follow the prefix.
  std::size_t digits = stem.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) --digits;
  const int level = digits < stem.size() ? std::stoi(stem.substr(digits)) : 0;
  const bool shield = Has(lower, "shield");
  const int steps = shield ? 30 : Has(lower, "ap8x") ? 8 : 5;
  const double w = image.width(), h = image.height();
  Metal(image, rng, QColor(26, 32, 42), QColor(10, 12, 18));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF well(3, 3, w - 6, h - 6);
  p.setPen(QPen(QColor(110, 128, 150, 160), 1));
  p.setBrush(QColor(3, 5, 9));
  p.drawRect(well);
  const QColor lit = shield ? QColor(70, 190, 255) : palette::Amber;
  const QRectF inner = well.adjusted(2, 2, -2, -2);
  if (shield) {
    // One bar, from blue to cyan, with faint marks every tenth.
    const double fill = inner.width() * std::clamp(level, 0, steps) / steps;
    QLinearGradient g(inner.topLeft(), inner.topRight());
    g.setColorAt(0, QColor(20, 80, 190));
    g.setColorAt(1, lit);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(inner.left(), inner.top(), fill, inner.height()));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(inner.left(), inner.top(), fill, inner.height() * 0.35));
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    for (int i = 1; i < 10; ++i)
      p.drawLine(QPointF(inner.left() + inner.width() * i / 10, inner.top()),
                 QPointF(inner.left() + inner.width() * i / 10, inner.bottom()));
    return;
  }
  const double gap = 3, cell = (inner.width() - gap * (steps - 1)) / steps;
  for (int i = 0; i < steps; ++i) {
    const QRectF r(inner.left() + i * (cell + gap), inner.top(), cell, inner.height());
    const bool on = i < level;
    p.setPen(QPen(on ? lit.lighter(130) : QColor(60, 70, 84), 1));
    p.setBrush(on ? lit : QColor(20, 24, 30));
    p.drawRect(r);
  }
}

}  // namespace art
