// Markers of the fleet battle and the campaign map (.bmp): a ship seen from
// above, nose to where it faces, as big as its class (small, medium, large),
// a station or a star system, in its side's colour: blue the player's side,
// red the other. "_on" is the selected one. The flat background is the
// colour the screens make see-through.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QRadialGradient>

#include "tools/art/art.h"
#include "tools/art/art_symbols.h"

namespace art {

namespace {

struct Marker {
  enum Kind { None, Ship, Station, System } kind = None;
  bool blue = false;
  int size = 0;  // 0 small, 1 medium, 2 large
  bool facingRight = false;
  bool selected = false;
  std::string sizeWord;
};

// "ship_blue_large_left_on.bmp", "red_ship_small_right.bmp",
// "station_red_off.bmp", "starsystem_blue.bmp".
Marker ReadMarker(const std::string& file) {
  Marker m;
  const std::string lower = Lower(file);
  if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".bmp") != 0) return m;
  bool blue = false, red = false;
  for (const std::string& part : NameParts(lower)) {
    if (part == "blue")
      blue = true;
    else if (part == "red")
      red = true;
    else if (part == "ship")
      m.kind = Marker::Ship;
    else if (part == "station")
      m.kind = Marker::Station;
    else if (part == "starsystem")
      m.kind = Marker::System;
    else if (part == "small")
      m.size = 0, m.sizeWord = part;
    else if (part == "med" || part == "medium")
      m.size = 1, m.sizeWord = part;
    else if (part == "big" || part == "large")
      m.size = 2, m.sizeWord = part;
    else if (part == "right")
      m.facingRight = true;
    else if (part == "on")
      m.selected = true;
  }
  if (blue == red) m.kind = Marker::None;  // a marker belongs to one side
  m.blue = blue;
  return m;
}

// The hulls, nose to the right, in the box from -1 to 1.
QPainterPath Hull(int size) {
  QPainterPath g;
  if (size == 0) {  // a dart
    g.moveTo(0.95, 0);
    g.lineTo(-0.7, -0.75);
    g.lineTo(-0.35, 0);
    g.lineTo(-0.7, 0.75);
    g.closeSubpath();
  } else if (size == 1) {  // a cruiser: a long hull with swept wings
    g.moveTo(0.98, 0);
    g.lineTo(0.45, -0.22);
    g.lineTo(-0.05, -0.25);
    g.lineTo(-0.45, -0.72);
    g.lineTo(-0.68, -0.72);
    g.lineTo(-0.55, -0.25);
    g.lineTo(-0.92, -0.2);
    g.lineTo(-0.92, 0.2);
    g.lineTo(-0.55, 0.25);
    g.lineTo(-0.68, 0.72);
    g.lineTo(-0.45, 0.72);
    g.lineTo(-0.05, 0.25);
    g.lineTo(0.45, 0.22);
    g.closeSubpath();
  } else {  // a capital ship: a broad wedge, a bridge and two engine blocks
    g.moveTo(1.0, 0);
    g.lineTo(-0.7, -0.5);
    g.lineTo(-0.98, -0.5);
    g.lineTo(-0.98, 0.5);
    g.lineTo(-0.7, 0.5);
    g.closeSubpath();
    QPainterPath pods;
    pods.addRect(QRectF(-0.98, -0.72, 0.55, 0.2));
    pods.addRect(QRectF(-0.98, 0.52, 0.55, 0.2));
    g = g.united(pods);
  }
  return g;
}

QPainterPath StationShape() {  // a ring on four spokes round a hub
  QPainterPath ring;
  ring.addEllipse(QPointF(0, 0), 0.95, 0.95);
  QPainterPath inner;
  inner.addEllipse(QPointF(0, 0), 0.7, 0.7);
  QPainterPath g = ring.subtracted(inner);
  QPainterPath spokes;
  spokes.addRect(QRectF(-0.8, -0.09, 1.6, 0.18));
  spokes.addRect(QRectF(-0.09, -0.8, 0.18, 1.6));
  QPainterPath hub;
  hub.addEllipse(QPointF(0, 0), 0.32, 0.32);
  return g.united(spokes.simplified()).united(hub);
}

}  // namespace

SymbolChoice MarkerSymbol(const std::string& file) {
  const Marker m = ReadMarker(file);
  switch (m.kind) {
    case Marker::Ship: {
      static const char* const sizes[] = {"small", "medium", "large"};
      return {std::string("ship marker ") + sizes[m.size], m.sizeWord, !m.sizeWord.empty()};
    }
    case Marker::Station: return {"station marker", "station", true};
    case Marker::System: return {"star system marker", "starsystem", true};
    case Marker::None: break;
  }
  return {};
}

bool PaintMarker(QImage& image, const std::string& file) {
  const Marker m = ReadMarker(file);
  if (m.kind == Marker::None) return false;
  const double w = image.width(), h = image.height(), s = std::min(w, h);
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor side = m.blue ? QColor(70, 160, 255) : QColor(255, 72, 56);
  const QColor fillTop = m.selected ? side.lighter(160) : side.lighter(115);
  const QColor fillBottom = m.selected ? side : side.darker(160);
  const QColor edge = m.selected ? QColor(255, 255, 255) : side.lighter(170);
  const QPointF c(w / 2, h / 2);

  QPainterPath shape;
  if (m.kind == Marker::Ship) {
    // The class shows in the span: a small ship half the tile, a large one all of it.
    static const double spans[] = {0.27, 0.36, 0.46};
    const double r = s * spans[m.size];
    shape = QTransform()
                .translate(c.x(), c.y())
                .scale(m.facingRight ? r : -r, r * (m.size == 2 ? 0.8 : 0.85))
                .map(Hull(m.size));
    // The engines' glow at the tail.
    const double tail = c.x() + (m.facingRight ? -1 : 1) * r * 0.95;
    // A large ship has two engine pods, the others one engine amidships.
    const std::vector<double> engines = m.size == 2 ? std::vector<double>{-0.62, 0.62} : std::vector<double>{0};
    for (double y : engines) {
      const QPointF at(tail, c.y() + y * r * 0.8);
      QRadialGradient g(at, r * 0.45);
      g.setColorAt(0, QColor(255, 255, 255, 230));
      g.setColorAt(0.4, QColor(side.red(), side.green(), side.blue(), 160));
      g.setColorAt(1, QColor(side.red(), side.green(), side.blue(), 0));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(at, r * 0.45, r * 0.45);
    }
  } else if (m.kind == Marker::Station) {
    shape = QTransform().translate(c.x(), c.y()).scale(s * 0.42, s * 0.42).map(StationShape());
  } else {
    // A star system: the star, its orbit in the side's colour and a world on it.
    const double r = s * 0.42;
    QRadialGradient halo(c, r);
    halo.setColorAt(0, QColor(255, 255, 240));
    halo.setColorAt(0.22, QColor(255, 244, 210));
    halo.setColorAt(0.45, QColor(side.red(), side.green(), side.blue(), 120));
    halo.setColorAt(1, QColor(side.red(), side.green(), side.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(side.lighter(130), std::max(1.2, s * 0.06)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.85, r * 0.5);
    shape.addEllipse(c + QPointF(r * 0.6, -r * 0.35), r * 0.2, r * 0.2);
  }
  QLinearGradient g(c.x(), c.y() - s * 0.4, c.x(), c.y() + s * 0.4);
  g.setColorAt(0, fillTop);
  g.setColorAt(1, fillBottom);
  p.setPen(QPen(edge, m.selected ? 1.4 : 1.0));
  p.setBrush(g);
  p.drawPath(shape);
  if (m.kind == Marker::Ship && m.size == 2) {  // the capital ship's bridge
    const double r = s * 0.46, x = c.x() + (m.facingRight ? -0.55 : 0.1) * r;
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawRect(QRectF(x, c.y() - r * 0.12, r * 0.45, r * 0.24));
  }
  if (m.selected) {  // corner brackets round the selected one
    p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, s * 0.04)));
    const double k = s * 0.2, in = s * 0.08;
    for (const QPointF& corner : {QPointF(in, in), QPointF(w - in, in), QPointF(in, h - in), QPointF(w - in, h - in)}) {
      const double dx = corner.x() < c.x() ? k : -k, dy = corner.y() < c.y() ? k : -k;
      p.drawLine(corner, corner + QPointF(dx, 0));
      p.drawLine(corner, corner + QPointF(0, dy));
    }
  }
  return true;
}

}  // namespace art
