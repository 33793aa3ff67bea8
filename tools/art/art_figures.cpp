// Figures: portraits, ship silhouettes by class and faction logos.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art.h"

namespace art {

void PaintPortrait(QImage& image, const Entry& entry, Rng& ageless) {
  const double w = image.width(), h = image.height();
  const std::string name = Lower(entry.file + " " + entry.caption);
  // One person at several ages ("hero1_20y", "hero1_70y") keeps one face:
  // the figure is seeded by the name without its age, the age greys the hair.
  std::string person;
  int age = 0;
  for (const std::string& part : NameParts(Lower(entry.file))) {
    if (part.size() >= 2 && part.back() == 'y' && std::all_of(part.begin(), part.end() - 1, ::isdigit)) {
      age = std::stoi(part.substr(0, part.size() - 1));
      continue;
    }
    person += part + "_";
  }
  Rng rng(SeedOf(person));
  (void)ageless;
  static const QColor backs[] = {QColor(18, 40, 64), QColor(44, 20, 50), QColor(16, 46, 40), QColor(54, 34, 18)};
  const QColor back = backs[rng.Int(0, 3)];
  {
    QPainter p(&image);
    QRadialGradient g(w * 0.5, h * 0.35, std::max(w, h) * 0.8);
    g.setColorAt(0, back.lighter(170));
    g.setColorAt(1, QColor(4, 6, 10));
    p.fillRect(image.rect(), g);
  }
  PaintStarfield(image, rng, 0.3);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Skin: human tones mostly, sometimes one of the other peoples.
  static const QColor skins[] = {QColor(232, 190, 160), QColor(198, 150, 110), QColor(140, 96, 64), QColor(96, 64, 44),
                                 QColor(150, 190, 160), QColor(150, 170, 210), QColor(190, 190, 200)};
  int skinIndex = rng.Int(0, 3);
  if (Has(name, "alien") || Has(name, "race") || rng.Chance(0.22)) skinIndex = rng.Int(4, 6);
  const QColor skin = skins[skinIndex];
  static const QColor uniforms[] = {QColor(40, 60, 90), QColor(80, 30, 30), QColor(40, 70, 50), QColor(60, 60, 66),
                                    QColor(90, 70, 30)};
  const QColor uniform = uniforms[rng.Int(0, 4)];
  const double cx = w * 0.5, headR = std::min(w, h) * rng.Range(0.19, 0.23), headY = h * 0.40;
  // Shoulders and collar.
  QPainterPath body;
  body.moveTo(cx - w * 0.48, h);
  body.cubicTo(cx - w * 0.46, h * 0.74, cx - w * 0.30, h * 0.68, cx - headR * 0.55, h * 0.66);
  body.lineTo(cx + headR * 0.55, h * 0.66);
  body.cubicTo(cx + w * 0.30, h * 0.68, cx + w * 0.46, h * 0.74, cx + w * 0.48, h);
  body.closeSubpath();
  QLinearGradient bg(cx - w * 0.4, 0, cx + w * 0.4, 0);
  bg.setColorAt(0, uniform.lighter(140));
  bg.setColorAt(1, uniform.darker(220));
  p.setPen(QPen(QColor(0, 0, 0, 160), 1));
  p.setBrush(bg);
  // Neck.
  QLinearGradient ng(cx - headR * 0.4, 0, cx + headR * 0.4, 0);
  ng.setColorAt(0, skin);
  ng.setColorAt(1, skin.darker(170));
  p.save();
  p.setBrush(ng);
  p.drawRect(QRectF(cx - headR * 0.38, headY + headR * 0.6, headR * 0.76, h * 0.68 - headY - headR * 0.5));
  p.restore();
  p.drawPath(body);
  // Collar trim and an insignia.
  p.setPen(QPen(palette::Amber, std::max(1.0, w * 0.012)));
  p.drawLine(QPointF(cx - headR * 0.55, h * 0.665), QPointF(cx - w * 0.18, h * 0.80));
  p.drawLine(QPointF(cx + headR * 0.55, h * 0.665), QPointF(cx + w * 0.18, h * 0.80));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::Glow);
  p.drawEllipse(QPointF(cx + w * 0.26, h * 0.84), w * 0.025, w * 0.025);
  // Head, lit from the left.
  QRadialGradient hg(cx - headR * 0.4, headY - headR * 0.4, headR * 1.7);
  hg.setColorAt(0, skin.lighter(115));
  hg.setColorAt(0.6, skin);
  hg.setColorAt(1, skin.darker(260));
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  p.setBrush(hg);
  const double headW = headR * rng.Range(0.82, 0.95);
  p.drawEllipse(QPointF(cx, headY), headW, headR * 1.12);
  // Hair, a helmet or nothing.
  const int hair = rng.Int(0, 3);
  static const QColor hairs[] = {QColor(30, 22, 16), QColor(90, 60, 30), QColor(180, 160, 120), QColor(200, 200, 210),
                                 QColor(60, 20, 20)};
  QColor hc = hairs[rng.Int(0, 4)];
  if (age >= 50) hc = age >= 65 ? QColor(215, 215, 220) : QColor((hc.red() + 150) / 2, (hc.green() + 150) / 2, (hc.blue() + 155) / 2);
  if (hair == 0 || hair == 1) {
    QPainterPath top;
    top.moveTo(cx - headW * 1.02, headY - headR * 0.05);
    top.cubicTo(cx - headW * 1.1, headY - headR * 1.5, cx + headW * 1.1, headY - headR * 1.5, cx + headW * 1.02,
                headY - headR * 0.05);
    top.cubicTo(cx + headW * 0.7, headY - headR * 0.75, cx - headW * 0.7, headY - headR * 0.75, cx - headW * 1.02,
                headY - headR * 0.05);
    p.setBrush(hc);
    p.setPen(Qt::NoPen);
    p.drawPath(top);
  } else if (hair == 2) {
    p.setBrush(QColor(70, 80, 96));
    p.setPen(QPen(QColor(150, 170, 190), 1));
    p.drawChord(QRectF(cx - headW * 1.1, headY - headR * 1.25, headW * 2.2, headR * 1.6), 0, 180 * 16);
    p.setPen(QPen(palette::Glow, 1.5));
    p.drawLine(QPointF(cx - headW * 1.05, headY - headR * 0.45), QPointF(cx + headW * 1.05, headY - headR * 0.45));
  }
  // Eyes (glowing for the other peoples) and a mouth line.
  const bool glowing = skinIndex >= 4;
  const double ey = headY - headR * 0.05, ex = headW * 0.38, er = headR * (glowing ? 0.13 : 0.09);
  for (double side : {-1.0, 1.0}) {
    const QPointF e(cx + side * ex, ey);
    if (glowing) {
      QRadialGradient eg(e, er * 2.5);
      eg.setColorAt(0, QColor(200, 255, 240));
      eg.setColorAt(0.4, QColor(90, 230, 200, 200));
      eg.setColorAt(1, QColor(90, 230, 200, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(eg);
      p.drawEllipse(e, er * 2.5, er * 2.5);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 240, 236));
      p.drawEllipse(e, er * 1.4, er * 0.8);
      p.setBrush(QColor(40, 60, 80));
      p.drawEllipse(e, er * 0.65, er * 0.65);
    }
  }
  p.setPen(QPen(skin.darker(200), std::max(1.0, headR * 0.05)));
  p.drawLine(QPointF(cx - headW * 0.25, headY + headR * 0.55), QPointF(cx + headW * 0.25, headY + headR * 0.55));
  if (age >= 35) {  // lines of age
    p.setPen(QPen(QColor(0, 0, 0, age >= 60 ? 70 : 40), 1));
    for (double side : {-1.0, 1.0}) {
      p.drawLine(QPointF(cx + side * headW * 0.5, headY + headR * 0.2), QPointF(cx + side * headW * 0.36, headY + headR * 0.5));
      if (age >= 50) p.drawLine(QPointF(cx + side * headW * 0.55, headY - headR * 0.3), QPointF(cx + side * headW * 0.2, headY - headR * 0.32));
    }
  }
  // Holographic scan lines and a rim light.
  p.setPen(QPen(QColor(120, 220, 255, 16), 1));
  for (double y = 0; y < h; y += 3) p.drawLine(QPointF(0, y), QPointF(w, y));
  p.setPen(QPen(QColor(100, 200, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  if (!entry.caption.empty()) {
    p.fillRect(QRectF(0, h * 0.88, w, h * 0.12), QColor(0, 0, 0, 150));
    GlowText(p, QRectF(4, h * 0.88, w - 8, h * 0.12), QString::fromStdString(entry.caption), Qt::AlignCenter,
             palette::Text, QColor(0, 0, 0, 0), static_cast<int>(h * 0.07));
  }
}

void PaintLogo(QImage& image, const Entry& entry, Rng& rng) {
  const double w = image.width(), h = image.height();
  image.fill(QColor(4, 5, 9));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool captioned = !entry.caption.empty() && h >= 60;
  const double d = std::min(w, captioned ? h * 0.78 : h) * 0.9;
  const QPointF c(w / 2, captioned ? h * 0.42 : h / 2);
  static const QColor hues[] = {QColor(70, 170, 255), QColor(230, 80, 70), QColor(240, 190, 70), QColor(90, 220, 140),
                                QColor(190, 110, 250), QColor(200, 210, 220)};
  const QColor hue = hues[rng.Int(0, 5)];
  // Ring.
  QRadialGradient ring(c - QPointF(d * 0.15, d * 0.15), d * 0.7);
  ring.setColorAt(0, QColor(200, 210, 222));
  ring.setColorAt(1, QColor(50, 58, 70));
  p.setPen(QPen(QColor(10, 12, 16), 1.5));
  p.setBrush(ring);
  p.drawEllipse(c, d / 2, d / 2);
  QRadialGradient field(c, d * 0.45);
  field.setColorAt(0, hue.darker(250));
  field.setColorAt(1, QColor(6, 8, 14));
  p.setBrush(field);
  p.drawEllipse(c, d * 0.42, d * 0.42);
  // Symbol: a star, wings or chevrons.
  const double r = d * 0.32;
  QPainterPath symbol;
  const int style = rng.Int(0, 2);
  if (style == 0) {
    const int points = rng.Int(3, 8);
    for (int i = 0; i < points * 2; ++i) {
      const double a = M_PI * i / points - M_PI / 2, rr = i % 2 ? r * rng.Range(0.3, 0.5) : r;
      const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
      i == 0 ? symbol.moveTo(q) : symbol.lineTo(q);
    }
    symbol.closeSubpath();
  } else if (style == 1) {
    for (double side : {-1.0, 1.0}) {
      QPainterPath wing;
      wing.moveTo(c + QPointF(side * r * 0.12, -r * 0.2));
      wing.cubicTo(c + QPointF(side * r * 0.6, -r * 0.9), c + QPointF(side * r * 1.0, -r * 0.5),
                   c + QPointF(side * r * 1.05, -r * 0.1));
      wing.lineTo(c + QPointF(side * r * 0.7, r * 0.05));
      wing.lineTo(c + QPointF(side * r * 0.85, r * 0.3));
      wing.lineTo(c + QPointF(side * r * 0.12, r * 0.45));
      wing.closeSubpath();
      symbol.addPath(wing);
    }
    symbol.addEllipse(c + QPointF(0, r * 0.05), r * 0.14, r * 0.4);
  } else {
    for (int i = 0; i < 3; ++i) {
      const double y = -r * 0.7 + i * r * 0.55;
      QPainterPath chevron;
      chevron.moveTo(c + QPointF(-r * 0.85, y));
      chevron.lineTo(c + QPointF(0, y + r * 0.45));
      chevron.lineTo(c + QPointF(r * 0.85, y));
      chevron.lineTo(c + QPointF(r * 0.85, y + r * 0.25));
      chevron.lineTo(c + QPointF(0, y + r * 0.7));
      chevron.lineTo(c + QPointF(-r * 0.85, y + r * 0.25));
      chevron.closeSubpath();
      symbol.addPath(chevron);
    }
  }
  for (int i = 3; i >= 1; --i) {
    p.setPen(QPen(QColor(hue.red(), hue.green(), hue.blue(), 45), i * 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(symbol);
  }
  QLinearGradient sg(c.x(), c.y() - r, c.x(), c.y() + r);
  sg.setColorAt(0, hue.lighter(170));
  sg.setColorAt(1, hue.darker(130));
  p.setPen(QPen(hue.lighter(150), 1));
  p.setBrush(sg);
  p.drawPath(symbol);
  if (captioned)
    GlowText(p, QRectF(2, h * 0.82, w - 4, h * 0.17), QString::fromStdString(entry.caption), Qt::AlignCenter,
             palette::Text, QColor(hue.red(), hue.green(), hue.blue(), 120), static_cast<int>(h * 0.11));
}

}  // namespace art
