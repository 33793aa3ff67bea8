// Decorations of the uniforms: ribbons, medals, pilot wings and the rank
// insignia of the shoulder boards, collars and high-score places, each
// fitted into its tile.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include <QRadialGradient>

#include "tools/art/art.h"
#include "tools/art/art_symbols.h"

namespace art {

namespace {

// The faction colours of the decorations.
QColor FactionColour(const std::string& name) {
  if (name.rfind("fed", 0) == 0 || Has(name, "-fed-")) return QColor(50, 100, 200);
  if (name.rfind("outerrim", 0) == 0 || name.rfind("or_", 0) == 0 || Has(name, "-outerrim-"))
    return QColor(210, 150, 40);
  if (name.rfind("coal", 0) == 0 || Has(name, "-coal-")) return QColor(60, 150, 80);
  if (name.rfind("synd", 0) == 0 || Has(name, "-synd-")) return QColor(150, 70, 170);
  return QColor(150, 150, 160);
}

// The step of the rank ladder a name shows: the uniforms name the rank
// ("Uni-Fed-2ndLt-shoulder"), the high-score places number it ("Fed_Rank3"
// is the fourth rank, "Fed_Rank8" any rank past the ladder); -1 for neither.
int RankStep(const std::string& stem) {
  struct Word {
    const char* word;
    int step;
  };
  // The longer words first: "2ndlt" holds "lt".
  static const Word words[] = {{"ensign", 0}, {"2ndlt", 1}, {"1stlt", 2}, {"-lt-", 3},
                               {"comm", 4},   {"capt", 5},  {"adm", 7}};
  for (const Word& w : words)
    if (Has(stem, w.word)) return w.step;
  if (Has(stem, "_rank")) return std::clamp(TrailingNumber(stem), -1, 8);
  return -1;
}

// A rank's insignia in the board `r`: bars from the ensign's thin one to the
// captain's four, a star for the commodore, three for the admiral, a star in
// a wreath past the ladder. Everything stays inside the board.
void PaintInsignia(QPainter& p, const QRectF& r, int step) {
  const QColor silver(226, 230, 238), gold(244, 204, 84);
  p.setPen(QPen(QColor(0, 0, 0, 150), std::max(0.6, r.height() * 0.03)));
  if (step <= 5) {
    // Bar widths in units of a full bar; a gap is 0.6 of one.
    static const std::vector<std::vector<double>> bars = {{0.5}, {1}, {1, 1}, {1, 0.5, 1}, {1, 1, 1}, {1, 1, 1, 1}};
    const std::vector<double>& set = bars[static_cast<std::size_t>(step)];
    double units = 0.6 * static_cast<double>(set.size() - 1);
    for (double b : set) units += b;
    const double unit = std::min(r.width() / std::max(units, 2.4), r.height() * 0.34);
    const double bh = r.height() * 0.8;
    double x = r.center().x() - units * unit / 2;
    p.setBrush(step == 5 ? gold : silver);
    for (double b : set) {
      p.drawRect(QRectF(x, r.center().y() - bh / 2, b * unit, bh));
      x += (b + 0.6) * unit;
    }
    return;
  }
  p.setBrush(gold);
  auto star = [&](QPointF c, double radius) {
    p.drawPath(QTransform().translate(c.x(), c.y()).scale(radius, radius).map(StarPath(5, 0.42)));
  };
  const QPointF c = r.center();
  if (step == 6) {
    star(c + QPointF(0, r.height() * 0.04), std::min(r.width(), r.height()) * 0.48);
  } else if (step == 7) {
    // Three in a row on a long board, two over one on a square tile.
    if (r.width() >= r.height() * 2.2) {
      const double radius = std::min(r.height() * 0.46, r.width() / 6.6);
      for (int k = -1; k <= 1; ++k) star(c + QPointF(k * radius * 2.15, radius * 0.06), radius);
    } else {
      const double radius = std::min(r.width() / 4.3, r.height() / 4.1);
      star(c + QPointF(-radius * 1.08, -radius * 0.95), radius);
      star(c + QPointF(radius * 1.08, -radius * 0.95), radius);
      star(c + QPointF(0, radius * 1.05), radius);
    }
  } else {  // a star in a wreath of leaves
    const double radius = std::min(r.width(), r.height()) * 0.5;
    p.setPen(QPen(gold, std::max(1.0, radius * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(c.x() - radius * 0.85, c.y() - radius * 0.85, radius * 1.7, radius * 1.7);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.drawArc(ring, -20 * 16, -140 * 16);
    p.setPen(QPen(QColor(0, 0, 0, 150), std::max(0.6, r.height() * 0.03)));
    p.setBrush(gold);
    for (int i = 0; i < 5; ++i)
      for (double side : {-1.0, 1.0}) {
        const double a = (200 + 28 * i) * kPi / 180;
        const QPointF at = c + QPointF(side * std::cos(a) * radius * 0.85, -std::sin(a) * radius * 0.85);
        p.drawEllipse(at, radius * 0.14, radius * 0.08);
      }
    star(c, radius * 0.5);
  }
}

}  // namespace

SymbolChoice DecorationSymbol(const std::string& file) {
  const std::string stem = Lower(file.substr(0, file.find_last_of('.')));
  if (Has(stem, "ribbon")) return {"ribbon", "ribbon", true};
  if (Has(stem, "medalofhonor")) return {"medal of honour", "medalofhonor", true};
  if (Has(stem, "medal")) return {"medal star", "medal", true};
  if (Has(stem, "pilotwings")) return {"pilot wings", "pilotwings", true};
  if (!Has(stem, "shoulder") && !Has(stem, "collar") && !Has(stem, "_rank")) return {};
  const int step = RankStep(stem);
  if (step < 0) return {"rank insignia 0", "", false};
  return {"rank insignia " + std::to_string(step), Has(stem, "_rank") ? "rank" : "uniform", true};
}

// Ribbons, medals, rank insignia and pilot wings of the uniforms; false for
// any other name.
bool PaintDecoration(QImage& image, const std::string& file) {
  const std::string stem = file.substr(0, file.find_last_of('.'));
  const SymbolChoice choice = DecorationSymbol(file);
  if (choice.symbol.empty()) return false;
  const bool ribbon = choice.symbol == "ribbon", medal = choice.symbol.rfind("medal", 0) == 0,
             wings = choice.symbol == "pilot wings";
  const double w = image.width(), h = image.height();
  const QColor faction = FactionColour(stem);
  Rng rng(SeedOf("decoration " + stem));
  image.fill(QColor(14, 16, 20));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (ribbon) {  // a bar of stripes, its own pattern for every number
    const QRectF bar(w * 0.06, h * 0.2, w * 0.88, h * 0.6);
    static const QColor stripes[] = {QColor(200, 40, 40),  QColor(240, 240, 240), QColor(30, 60, 160),
                                     QColor(230, 190, 40), QColor(40, 140, 70),   QColor(20, 20, 24),
                                     QColor(150, 70, 170), QColor(240, 130, 40)};
    p.fillRect(bar, faction);
    const int count = rng.Int(2, 5);
    for (int i = 0; i < count; ++i) {
      const QColor c = stripes[rng.Int(0, 7)];
      const double sw = bar.width() * rng.Range(0.04, 0.12), x = bar.width() * rng.Range(0.0, 0.45);
      p.fillRect(QRectF(bar.left() + x, bar.top(), sw, bar.height()), c);
      p.fillRect(QRectF(bar.right() - x - sw, bar.top(), sw, bar.height()), c);  // mirrored
    }
    QLinearGradient shine(0, bar.top(), 0, bar.bottom());
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(bar, shine);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
    return true;
  }
  if (medal) {  // a star or a cross on a short ribbon
    const bool gold = Has(stem, "gold") || Has(stem, "honor");
    p.fillRect(QRectF(w * 0.3, 0, w * 0.4, h * 0.35), faction);
    p.fillRect(QRectF(w * 0.45, 0, w * 0.1, h * 0.35), QColor(240, 240, 240));
    const QPointF c(w / 2, h * 0.64);
    const double r = std::min(w, h * 0.64) * 0.45;
    const QPainterPath star =
        QTransform().translate(c.x(), c.y()).scale(r, r).map(StarPath(Has(stem, "honor") ? 8 : 5, 0.45));
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, gold ? QColor(255, 240, 160) : QColor(240, 244, 250));
    g.setColorAt(1, gold ? QColor(160, 110, 20) : QColor(110, 116, 128));
    p.setPen(QPen(QColor(40, 30, 10), 0.8));
    p.setBrush(g);
    p.drawPath(star);
    return true;
  }
  if (wings) {
    QPainterPath wing;
    for (double s : {-1.0, 1.0}) {
      QPainterPath half;
      half.moveTo(w / 2, h * 0.5);
      half.cubicTo(w / 2 + s * w * 0.2, h * 0.1, w / 2 + s * w * 0.4, h * 0.2, w / 2 + s * w * 0.48, h * 0.3);
      half.lineTo(w / 2 + s * w * 0.2, h * 0.7);
      half.closeSubpath();
      wing.addPath(half);
    }
    wing.addEllipse(QPointF(w / 2, h * 0.5), h * 0.25, h * 0.25);
    p.setPen(QPen(QColor(60, 50, 20), 0.8));
    p.setBrush(QColor(220, 190, 90));
    p.drawPath(wing.simplified());
    p.setBrush(faction);
    p.drawEllipse(QPointF(w / 2, h * 0.5), h * 0.14, h * 0.14);
    return true;
  }
  // Rank insignia on a board of the faction's colour.
  const int step = std::max(0, RankStep(stem));
  const QRectF board(0.5, 0.5, w - 1, h - 1);
  const double round = std::min(w, h) * 0.12;
  QLinearGradient cloth(board.topLeft(), board.bottomLeft());
  cloth.setColorAt(0, faction.darker(190));
  cloth.setColorAt(1, faction.darker(320));
  p.setPen(QPen(faction, 1));
  p.setBrush(cloth);
  p.drawRoundedRect(board, round, round);
  const double margin = std::max(2.0, std::min(w, h) * 0.14);
  PaintInsignia(p, board.adjusted(margin, margin, -margin, -margin), step);
  return true;
}

}  // namespace art
