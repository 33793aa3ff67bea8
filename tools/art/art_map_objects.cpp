// The small objects of the system map, drawn to read at their 33 pixels: a
// sun that blazes, rocks that look like rocks, a pirate base with its red
// lights, a lifepod's beacon, a treasure's glint, a ghost ship's pale hull,
// an artifact's glow and a data capsule. Worlds and wormholes are drawn
// with the other places.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art.h"
#include "tools/art/art_symbols.h"

namespace art {

namespace {

// Leaves the painter with no pen and the gradient as its brush, so callers set their own brush
// before the next solid shape. The rim keeps the colour and loses only its alpha, which lets the
// glow fade into whatever lies beneath.
void Glow(QPainter& p, QPointF c, double r, QColor colour, int alpha) {
  QRadialGradient g(c, r);
  g.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), alpha));
  g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// A lit solid: a gradient from the light (top left) into shadow, with an edge.
void Solid(QPainter& p, const QPainterPath& shape, QColor light, QColor dark, QColor edge, double pen = 0.8) {
  // The gradient spans the shape's own bounds, so a small rock gets the full run from light to
  // dark just as a large one does.
  const QRectF b = shape.boundingRect();
  QLinearGradient g(b.topLeft(), b.bottomRight());
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.setPen(QPen(edge, pen));
  p.setBrush(g);
  p.drawPath(shape);
}

// The corners sit at equal steps of angle and only their distance varies, from 0.72 to 1 of r, so
// the outline cannot cross itself. Each rock draws from rng, so a change in the number of draws
// also changes the rocks that follow.
QPainterPath Rock(Rng& rng, QPointF c, double r) {
  QPainterPath rock;
  const int n = rng.Int(7, 10);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n, rr = r * rng.Range(0.72, 1.0);
    const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.85);
    i == 0 ? rock.moveTo(q) : rock.lineTo(q);
  }
  rock.closeSubpath();
  return rock;
}

// Painted from back to front: glow, rays, disc. The rays start at 0.3 of the tile and the disc
// ends at 0.27, which leaves about one pixel between them at 33.
void Sun(QPainter& p, double s) {
  const QPointF c(s / 2, s / 2);
  Glow(p, c, s * 0.5, QColor(255, 170, 60), 200);
  p.setPen(QPen(QColor(255, 220, 140, 170), std::max(1.0, s * 0.04)));
  for (int i = 0; i < 8; ++i) {
    // The extra eighth of pi turns the rays by 22.5 degrees, so none lies level or upright.
    const double a = i * kPi / 4 + kPi / 8;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.3, c + QPointF(std::cos(a), std::sin(a)) * s * 0.47);
  }
  // The gradient's centre is shifted up and left of the disc's, which puts the bright spot on the
  // lit side.
  QRadialGradient disc(c - QPointF(s * 0.05, s * 0.05), s * 0.3);
  disc.setColorAt(0, QColor(255, 255, 240));
  disc.setColorAt(0.6, QColor(255, 230, 120));
  disc.setColorAt(1, QColor(255, 150, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(c, s * 0.27, s * 0.27);
}

void Asteroids(QPainter& p, double s, Rng& rng) {
  // Centres and radii are fractions of the tile, chosen so that each rock stays inside it: the
  // rightmost reaches 0.86 + 0.08 = 0.94. Only the outlines are random.
  const QPointF at[] = {{0.36, 0.38}, {0.72, 0.28}, {0.66, 0.68}, {0.24, 0.76}, {0.86, 0.55}};
  const double size[] = {0.24, 0.15, 0.19, 0.12, 0.08};
  for (int i = 0; i < 5; ++i)
    Solid(p, Rock(rng, at[i] * s, size[i] * s), QColor(230, 206, 170), QColor(70, 56, 44), QColor(20, 16, 12));
}

void PirateBase(QPainter& p, double s) {
  const QPointF c(s / 2, s / 2);
  // A hollowed rock with a station's ring round it and red lights.
  Rng rng(SeedOf("pirate base rock"));
  // The seed is a fixed text, so the rock has the same shape on each call.
  Solid(p, Rock(rng, c, s * 0.3), QColor(150, 130, 110), QColor(40, 32, 28), QColor(14, 10, 8));
  p.setPen(QPen(QColor(170, 176, 190), std::max(1.2, s * 0.06)));
  p.setBrush(Qt::NoBrush);
  // Drawn whole after the rock, the ring passes in front of it, and at 0.38 against 0.3 it shows
  // on both sides.
  p.drawEllipse(c, s * 0.38, s * 0.15);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 126, 140));
  p.drawRect(QRectF(c.x() - s * 0.05, s * 0.17, s * 0.1, s * 0.2));  // the mast
  // The lights sit on the mast's top, near both ends of the ring and in the middle. The brush is
  // set again for each one because Glow replaces it.
  for (const QPointF q : {QPointF(0.5, 0.17), QPointF(0.14, 0.5), QPointF(0.86, 0.5), QPointF(0.5, 0.5)}) {
    Glow(p, q * s, s * 0.13, QColor(255, 40, 30), 230);
    p.setBrush(QColor(255, 120, 100));
    p.drawEllipse(q * s, s * 0.035, s * 0.035);
  }
}

void Lifepod(QPainter& p, double s) {
  const QPointF c(s * 0.48, s * 0.54);
  // The distress call's rings and the beacon's light.
  p.setPen(QPen(QColor(255, 170, 60, 120), 1));
  p.setBrush(Qt::NoBrush);
  for (double r : {0.26, 0.38}) p.drawEllipse(c, s * r, s * r);
  // The pod is drawn level about the origin and tilted with its window end up. The restore
  // matters: the beacon below is placed in the tile's upright coordinates.
  p.save();
  p.translate(c);
  p.rotate(-30);
  QPainterPath pod;
  pod.addRoundedRect(QRectF(-s * 0.2, -s * 0.11, s * 0.4, s * 0.22), s * 0.11, s * 0.11);
  Solid(p, pod, QColor(240, 242, 246), QColor(110, 116, 126), QColor(30, 32, 36));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 150, 220));
  p.drawEllipse(QPointF(s * 0.09, 0), s * 0.05, s * 0.05);  // the window
  p.restore();
  Glow(p, c + QPointF(-s * 0.13, -s * 0.14), s * 0.14, QColor(255, 150, 40), 255);
  p.setBrush(QColor(255, 240, 200));
  p.drawEllipse(c + QPointF(-s * 0.13, -s * 0.14), s * 0.04, s * 0.04);
}

void Sparkle(QPainter& p, QPointF c, double r) {
  // Points are scaled first and then moved, although translate is written first; the star's origin
  // therefore lands on c at whatever size.
  QPainterPath star = QTransform().translate(c.x(), c.y()).scale(r, r).map(StarPath(4, 0.22));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 230));
  p.drawPath(star);
}

void Treasure(QPainter& p, double s) {
  const QPointF c(s / 2, s * 0.55);
  Glow(p, c, s * 0.48, QColor(255, 200, 60), 150);
  // A chest: the body, the lid and its gold bands.
  QPainterPath body;
  body.addRect(QRectF(c.x() - s * 0.28, c.y() - s * 0.04, s * 0.56, s * 0.26));
  QPainterPath lid;
  // The lid reaches 0.02 of the tile below the body's top edge and is painted later, so no gap
  // shows between the two.
  lid.addRoundedRect(QRectF(c.x() - s * 0.28, c.y() - s * 0.22, s * 0.56, s * 0.2), s * 0.08, s * 0.08);
  Solid(p, body, QColor(170, 110, 50), QColor(80, 44, 18), QColor(30, 16, 6));
  Solid(p, lid, QColor(190, 130, 60), QColor(90, 50, 20), QColor(30, 16, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 214, 90));
  for (double x : {-0.2, 0.16}) p.drawRect(QRectF(c.x() + x * s, c.y() - s * 0.22, s * 0.05, s * 0.48));
  p.drawRect(QRectF(c.x() - s * 0.05, c.y() - s * 0.07, s * 0.1, s * 0.09));  // the lock
  Sparkle(p, QPointF(s * 0.78, s * 0.22), s * 0.13);
  Sparkle(p, QPointF(s * 0.22, s * 0.26), s * 0.08);
}

void GhostShip(QPainter& p, double s) {
  const QPointF c(s / 2, s / 2);
  Glow(p, c, s * 0.5, QColor(120, 255, 200), 90);
  p.save();
  p.translate(c);
  p.rotate(-24);
  // Unscaled, the tilted upper fin would reach 0.508 of the tile left of the centre, past the edge
  // at 0.5; at 0.86 it ends near 0.44.
  p.scale(0.86, 0.86);
  // A long hull with swept fins, a crack across its middle, adrift.
  QPainterPath hull;
  // The outline runs from the nose along one side to the stern and back along the other, mirrored
  // about y = 0. A point moved on one side needs its twin moved too.
  hull.moveTo(s * 0.46, 0);
  hull.lineTo(s * 0.2, -s * 0.08);
  hull.lineTo(-s * 0.2, -s * 0.09);
  hull.lineTo(-s * 0.34, -s * 0.26);
  hull.lineTo(-s * 0.44, -s * 0.26);
  hull.lineTo(-s * 0.38, -s * 0.08);
  hull.lineTo(-s * 0.46, -s * 0.07);
  hull.lineTo(-s * 0.46, s * 0.07);
  hull.lineTo(-s * 0.38, s * 0.08);
  hull.lineTo(-s * 0.44, s * 0.26);
  hull.lineTo(-s * 0.34, s * 0.26);
  hull.lineTo(-s * 0.2, s * 0.09);
  hull.lineTo(s * 0.2, s * 0.08);
  hull.closeSubpath();
  // The tear extends to 0.12 above and below the axis, beyond the hull's 0.09 there, so
  // subtracting it parts the hull in two. Both parts stay one path and share one gradient.
  QPainterPath tear;
  tear.moveTo(s * 0.02, -s * 0.12);
  tear.lineTo(s * 0.07, -s * 0.02);
  tear.lineTo(s * 0.01, s * 0.03);
  tear.lineTo(s * 0.06, s * 0.12);
  tear.lineTo(-s * 0.01, s * 0.12);
  tear.lineTo(-s * 0.04, s * 0.02);
  tear.lineTo(s * 0.0, -s * 0.03);
  tear.lineTo(-s * 0.04, -s * 0.12);
  tear.closeSubpath();
  Solid(p, hull.subtracted(tear), QColor(200, 255, 230, 230), QColor(40, 110, 90, 230), QColor(150, 255, 210), 0.8);
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 255, 220, 200));
  // Loose fragments, placed after the restore and so in tile coordinates, neither tilted nor
  // shrunk with the hull.
  for (const QPointF q : {QPointF(0.52, 0.62), QPointF(0.6, 0.7), QPointF(0.45, 0.74)})
    p.drawRect(QRectF(q * s, QSizeF(s * 0.05, s * 0.04)));
}

void AlienArtifact(QPainter& p, double s) {
  const QPointF c(s / 2, s / 2);
  Glow(p, c, s * 0.42, QColor(180, 100, 255), 170);
  p.setPen(QPen(QColor(120, 255, 240, 170), 1));
  p.setBrush(Qt::NoBrush);
  // Painted before the crystal, which hides the ring's middle.
  p.drawEllipse(c, s * 0.4, s * 0.14);
  // A crystal standing on its point.
  QPainterPath crystal;
  crystal.moveTo(c + QPointF(0, -s * 0.42));
  crystal.lineTo(c + QPointF(s * 0.17, -s * 0.08));
  crystal.lineTo(c + QPointF(0, s * 0.42));
  crystal.lineTo(c + QPointF(-s * 0.17, -s * 0.08));
  crystal.closeSubpath();
  Solid(p, crystal, QColor(200, 255, 250), QColor(120, 60, 200), QColor(240, 220, 255), 0.8);
  p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
  p.drawLine(c + QPointF(0, -s * 0.42), c + QPointF(0, s * 0.42));
  p.drawLine(c + QPointF(-s * 0.17, -s * 0.08), c + QPointF(s * 0.17, -s * 0.08));
}

void SecretData(QPainter& p, double s) {
  const QPointF c(s / 2, s * 0.56);
  Glow(p, c, s * 0.46, QColor(60, 255, 120), 130);
  // A data chip: its pins, its body and a lit core, sending.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 200, 190));
  // Each bar runs right through the centre from -0.3 to 0.3. The chip painted over them covers 0.2
  // each way, leaving pins 0.1 long, about 3 pixels at 33, so it has to come after them.
  for (int i = 0; i < 3; ++i) {
    const double o = (i - 1) * s * 0.11;
    p.drawRect(QRectF(c.x() + o - s * 0.025, c.y() - s * 0.3, s * 0.05, s * 0.6));
    p.drawRect(QRectF(c.x() - s * 0.3, c.y() + o - s * 0.025, s * 0.6, s * 0.05));
  }
  QPainterPath chip;
  chip.addRoundedRect(QRectF(c.x() - s * 0.2, c.y() - s * 0.2, s * 0.4, s * 0.4), s * 0.04, s * 0.04);
  Solid(p, chip, QColor(60, 80, 70), QColor(16, 24, 20), QColor(120, 255, 160), 0.9);
  Glow(p, c, s * 0.12, QColor(140, 255, 170), 255);
  p.setPen(QPen(QColor(120, 255, 160, 200), 1));
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 200 over 70
  // degrees is the lower left, the side facing the chip.
  for (double r : {0.16, 0.26})
    p.drawArc(QRectF(s * 0.78 - r * s, s * 0.2 - r * s, 2 * r * s, 2 * r * s), 200 * 16, 70 * 16);
}

}  // namespace

// Returns false before touching the image, so that Draw can go on to PaintPicture; true means the
// picture is finished. The whole stem has to match: "Sun.bmp" does, "sun2.bmp" does not.
bool PaintMapObject(QImage& image, const Entry& entry) {
  const double w = image.width(), h = image.height();
  // A larger picture with one of these names is left to the general painter.
  if (w > 48 || h > 48) return false;
  const std::string lower = Lower(entry.file);
  const std::string stem = lower.substr(0, lower.find_last_of('.'));
  // A name added here needs its own branch below, or it falls through to SecretData.
  static const char* const objects[] = {"sun",      "asteroids", "piratebase",    "lifepod",
                                        "treasure", "ghostship", "alienartifact", "secretdata"};
  if (std::find_if(std::begin(objects), std::end(objects), [&](const char* o) { return stem == o; }) ==
      std::end(objects))
    return false;
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing keeps to a centred square: in a picture of 40 by 33, s is 33 and the origin moves
  // 3.5 to the right.
  const double s = std::min(w, h);
  p.translate((w - s) / 2, (h - s) / 2);
  // Seeded from the lowercased stem, so neither case nor extension changes the rocks.
  Rng rng(SeedOf("map object " + stem));
  if (stem == "sun")
    Sun(p, s);
  else if (stem == "asteroids")
    Asteroids(p, s, rng);
  else if (stem == "piratebase")
    PirateBase(p, s);
  else if (stem == "lifepod")
    Lifepod(p, s);
  else if (stem == "treasure")
    Treasure(p, s);
  else if (stem == "ghostship")
    GhostShip(p, s);
  else if (stem == "alienartifact")
    AlienArtifact(p, s);
  else
    SecretData(p, s);
  return true;
}

}  // namespace art
