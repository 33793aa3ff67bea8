// The symbols of the icons: a shape for every kind of thing the game's
// pictures name, and the table of the words that choose them.

#include "tools/art/art_symbols.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>

namespace art {

namespace {

// Draws the outline and then a bar inside it. Qt's y axis points down, so -0.95 is the top. Like
// the other shape functions, it only appends to the path it is given. SymbolShape sets the
// odd-even rule on the result, so an area covered by two subpaths becomes a hole: the bar shows as
// a slot from y -0.6 to 0.5.
void Shield(QPainterPath& g) {
  g.moveTo(0, -0.95);
  g.cubicTo(0.5, -0.7, 0.8, -0.75, 0.85, -0.7);
  g.cubicTo(0.85, 0.1, 0.5, 0.7, 0, 0.98);
  g.cubicTo(-0.5, 0.7, -0.85, 0.1, -0.85, -0.7);
  g.cubicTo(-0.8, -0.75, -0.5, -0.7, 0, -0.95);
  g.addRect(-0.08, -0.6, 0.16, 1.1);
}
void Missile(QPainterPath& g) {
  g.moveTo(-0.9, -0.15);
  g.lineTo(0.55, -0.15);
  g.quadTo(0.95, -0.1, 0.98, 0);
  g.quadTo(0.95, 0.1, 0.55, 0.15);
  g.lineTo(-0.9, 0.15);
  g.closeSubpath();
  // The two fins are left open, because filling closes a subpath by itself. Their inner edges lie
  // on the body's edges at y -0.15 and 0.15 without crossing them, so the odd-even rule cuts
  // nothing here.
  g.moveTo(-0.9, -0.15);
  g.lineTo(-1.0, -0.55);
  g.lineTo(-0.55, -0.15);
  g.moveTo(-0.9, 0.15);
  g.lineTo(-1.0, 0.55);
  g.lineTo(-0.55, 0.15);
}
void Torpedo(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.85, -0.28, 1.7, 0.56), 0.28, 0.28);
  // The tail plate runs from x -0.95 to -0.77 and the body starts at -0.85, so the strip they
  // share is left open, as is the round port added next.
  g.addRect(-0.95, -0.5, 0.18, 1.0);
  g.addEllipse(QPointF(0.3, 0), 0.14, 0.14);
}
void Mine(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.5, 0.5);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // Eight knobs stand 45 degrees apart. Each has its centre at 0.72 and a radius of 0.12, so its
    // inner edge is at 0.60 and a gap of 0.10 separates it from the body of radius 0.5.
    g.addEllipse(QPointF(std::cos(a) * 0.72, std::sin(a) * 0.72), 0.12, 0.12);
  }
}
void Beam(QPainterPath& g) {
  g.addRect(-0.95, -0.1, 1.9, 0.2);
  g.addEllipse(QPointF(-0.75, 0), 0.28, 0.28);
  g.moveTo(0.6, -0.45);
  g.lineTo(0.95, 0);
  g.lineTo(0.6, 0.45);
  g.closeSubpath();
}
void Plasma(QPainterPath& g) {
  g.addEllipse(QPointF(0.2, 0), 0.5, 0.5);
  g.moveTo(-0.95, -0.12);
  g.lineTo(-0.25, -0.35);
  g.lineTo(-0.25, 0.35);
  g.lineTo(-0.95, 0.12);
  g.closeSubpath();
}
void Atom(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.2, 0.2);
  // Each orbit is a pair of ellipses whose inner one becomes the hole of a thin ring. Turns of 0,
  // 60 and 120 degrees are enough, since an ellipse looks the same after 180.
  for (int i = 0; i < 3; ++i) {
    QPainterPath orbit;
    orbit.addEllipse(QPointF(0, 0), 0.9, 0.3);
    orbit.addEllipse(QPointF(0, 0), 0.78, 0.18);
    g.addPath(QTransform().rotate(i * 60).map(orbit));
  }
}
void Fang(QPainterPath& g) {
  g.moveTo(-0.8, -0.7);
  g.quadTo(0, -0.2, 0.8, -0.7);
  g.lineTo(0.35, 0.9);
  g.lineTo(0.1, -0.25);
  g.lineTo(-0.1, -0.25);
  g.lineTo(-0.35, 0.9);
  g.closeSubpath();
}
void Lightning(QPainterPath& g) {
  g.moveTo(0.2, -0.98);
  g.lineTo(-0.55, 0.1);
  g.lineTo(-0.05, 0.1);
  g.lineTo(-0.3, 0.98);
  g.lineTo(0.6, -0.2);
  g.lineTo(0.1, -0.2);
  g.closeSubpath();
}
void Barrels(QPainterPath& g) {
  // The barrels are centred on y -0.32, 0 and 0.32 and are 0.2 thick, which leaves 0.12 between
  // neighbours. They start at x -0.6, inside the block that ends at -0.5, so a short open strip
  // marks each joint.
  for (int i = -1; i <= 1; ++i) g.addRoundedRect(QRectF(-0.6, i * 0.32 - 0.1, 1.55, 0.2), 0.08, 0.08);
  g.addRoundedRect(QRectF(-0.95, -0.5, 0.45, 1.0), 0.1, 0.1);
}
void Engine(QPainterPath& g) {
  g.moveTo(-0.2, -0.6);
  g.lineTo(0.6, -0.35);
  g.lineTo(0.6, 0.35);
  g.lineTo(-0.2, 0.6);
  g.closeSubpath();
  for (int i = 0; i < 3; ++i) {
    const double y = (i - 1) * 0.35;
    g.moveTo(-0.3, y - 0.1);
    g.lineTo(-0.95, y);
    g.lineTo(-0.3, y + 0.1);
    g.closeSubpath();
  }
}
void Battery(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.8, -0.45, 1.5, 0.9), 0.1, 0.1);
  g.addRect(0.7, -0.2, 0.2, 0.4);
  // The three cells lie wholly inside the case, so they come out as windows in it. The terminal
  // only touches the case at x 0.7 and stays solid.
  g.addRect(-0.6, -0.25, 0.3, 0.5);
  g.addRect(-0.2, -0.25, 0.3, 0.5);
  g.addRect(0.2, -0.25, 0.3, 0.5);
}
void Transmit(QPainterPath& g) {
  g.addEllipse(QPointF(-0.6, 0.5), 0.2, 0.2);
  // Each wave is a quarter ring about the dot at (-0.6, 0.5). The outer edge runs from 0 to 90
  // degrees, counter-clockwise in Qt, and the inner edge, 0.14 closer, runs back from 90 to 0. The
  // reversed sweep is what makes the two edges enclose a band. The outer radii are 0.45, 0.9 and
  // 1.35, so the last wave reaches x 0.75 and y -0.85.
  for (int i = 1; i <= 3; ++i) {
    QPainterPath arc;
    const double r = 0.45 * i;
    arc.arcMoveTo(QRectF(-0.6 - r, 0.5 - r, 2 * r, 2 * r), 0);
    arc.arcTo(QRectF(-0.6 - r, 0.5 - r, 2 * r, 2 * r), 0, 90);
    const double r2 = r - 0.14;
    arc.arcTo(QRectF(-0.6 - r2, 0.5 - r2, 2 * r2, 2 * r2), 90, -90);
    arc.closeSubpath();
    g.addPath(arc);
  }
}
void Eye(QPainterPath& g) {
  g.moveTo(-0.95, 0);
  g.quadTo(0, -0.85, 0.95, 0);
  g.quadTo(0, 0.85, -0.95, 0);
  g.addEllipse(QPointF(0, 0), 0.3, 0.3);
}
void Cloak(QPainterPath& g) {
  // Odd bars start 0.3 lower and are 0.5 shorter: the even ones span y -0.8 to 0.5, the odd ones
  // -0.5 to 0.3. Bars 0.26 wide at a step of 0.42 leave gaps of 0.16.
  for (int i = 0; i < 4; ++i) g.addRect(QRectF(-0.8 + i * 0.42, -0.8 + (i % 2) * 0.3, 0.26, 1.3 - (i % 2) * 0.5));
}
void Cross(QPainterPath& g) {
  g.addRect(-0.25, -0.85, 0.5, 1.7);
  g.addRect(-0.85, -0.25, 1.7, 0.5);
}
void Hook(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.9, -0.35, 1.1, 0.7), 0.3, 0.3);
  g.moveTo(0.2, -0.12);
  g.lineTo(0.7, -0.12);
  g.lineTo(0.95, -0.5);
  g.lineTo(0.95, 0.5);
  g.lineTo(0.7, 0.12);
  g.lineTo(0.2, 0.12);
  g.closeSubpath();
}
void Reticle(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.8, 0.8);
  g.addEllipse(QPointF(0, 0), 0.62, 0.62);
  // The four hairs run from 1.0 in to 0.4 and so cross the ring between 0.8 and 0.62. The odd-even
  // rule turns each crossing into a notch, and the centre dot stays clear of the hairs.
  g.addRect(-0.06, -1.0, 0.12, 0.6);
  g.addRect(-0.06, 0.4, 0.12, 0.6);
  g.addRect(-1.0, -0.06, 0.6, 0.12);
  g.addRect(0.4, -0.06, 0.6, 0.12);
  g.addEllipse(QPointF(0, 0), 0.12, 0.12);
}
void Jammer(QPainterPath& g) {  // a jagged band of noise
  QPainterPath line;
  line.moveTo(-0.92, 0.1);
  // Six strokes, each 0.3067 wide, carry the line from x -0.92 to about 0.92. Odd steps go to the
  // top and even ones to the bottom.
  for (int i = 1; i <= 6; ++i) line.lineTo(-0.92 + i * 0.3067, i % 2 ? -0.55 : 0.55);
  QPainterPathStroker stroker;
  stroker.setWidth(0.24);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setMiterLimit(3);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath band = stroker.createStroke(line);
  // The outline of a stroked zigzag overlaps itself at the bends. The winding rule must be set
  // before simplified(), which merges the overlaps by the rule of its path; otherwise they would
  // turn into holes.
  band.setFillRule(Qt::WindingFill);
  g.addPath(band.simplified());
}
void FastJammer(QPainterPath& g) {  // the band of noise under a forward arrow
  QPainterPath j;
  Jammer(j);
  QPainterPath arrow;
  arrow.moveTo(-0.6, -0.62);
  arrow.lineTo(0.5, -0.62);
  arrow.lineTo(0.5, -0.92);
  arrow.lineTo(0.95, -0.52);
  arrow.lineTo(0.5, -0.12);
  arrow.lineTo(0.5, -0.42);
  arrow.lineTo(-0.6, -0.42);
  arrow.closeSubpath();
  // A QTransform applies its last call first, so the noise is squeezed and then moved down: a bend
  // at y 0.55 lands at 0.3025 + 0.42 = 0.7225. The arrow is joined after the mapping and keeps its
  // own size.
  g.addPath(QTransform().translate(0, 0.42).scale(0.9, 0.55).map(j).united(arrow));
}
void Radar(QPainterPath& g) {
  // Four nested circles alternate between filled and open under the odd-even rule, giving rings
  // from 0.9 to 0.75 and from 0.45 to 0.32. The sweep wedge inverts whatever it crosses.
  g.addEllipse(QPointF(0, 0), 0.9, 0.9);
  g.addEllipse(QPointF(0, 0), 0.75, 0.75);
  g.addEllipse(QPointF(0, 0), 0.45, 0.45);
  g.addEllipse(QPointF(0, 0), 0.32, 0.32);
  g.moveTo(0, 0);
  g.lineTo(0.9, -0.35);
  g.lineTo(0.85, -0.05);
  g.closeSubpath();
}
void Droid(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.55, -0.7, 1.1, 0.8), 0.2, 0.2);
  g.addRoundedRect(QRectF(-0.7, 0.2, 1.4, 0.7), 0.15, 0.15);
  g.addRect(-0.05, -0.98, 0.1, 0.3);
}
void Crate(QPainterPath& g) {
  g.addRect(-0.85, -0.65, 1.7, 1.3);
  g.addRect(-0.7, -0.5, 1.4, 1.0);
  // The plank lies within the inner rectangle, so it is the third layer there. An odd count is
  // filled again, which makes it a solid diagonal across the open crate.
  g.moveTo(-0.7, -0.5);
  g.lineTo(-0.55, -0.5);
  g.lineTo(0.7, 0.38);
  g.lineTo(0.7, 0.5);
  g.lineTo(0.55, 0.5);
  g.lineTo(-0.7, -0.38);
  g.closeSubpath();
}
void Volley(QPainterPath& g) {
  for (int i = 0; i < 3; ++i) {
    const double y = (i - 1) * 0.5;
    g.moveTo(-0.9, y - 0.08);
    g.lineTo(0.55, y - 0.08);
    g.lineTo(0.95, y);
    g.lineTo(0.55, y + 0.08);
    g.lineTo(-0.9, y + 0.08);
    g.closeSubpath();
  }
}
void Phase(QPainterPath& g) {
  for (int i = 0; i < 2; ++i) {
    QPainterPath wave;
    const double dy = i ? 0.25 : -0.25;
    wave.moveTo(-0.95, dy);
    // The upper edge is traced left to right and the lower edge, 0.12 further down, right to left,
    // so the two close into a band. The sine repeats every 10 steps, which gives two full waves
    // over 20. The second band is shifted by half a period and so mirrors the first.
    for (int k = 0; k <= 20; ++k) wave.lineTo(-0.95 + k * 0.095, dy + std::sin(k * kPi / 5 + i * kPi) * 0.35);
    for (int k = 20; k >= 0; --k) wave.lineTo(-0.95 + k * 0.095, dy + 0.12 + std::sin(k * kPi / 5 + i * kPi) * 0.35);
    wave.closeSubpath();
    g.addPath(wave);
  }
}
void Swap(QPainterPath& g) {
  g.moveTo(-0.9, -0.35);
  g.lineTo(0.4, -0.35);
  g.lineTo(0.4, -0.7);
  g.lineTo(0.95, -0.2);
  g.lineTo(0.4, 0.3);
  g.lineTo(0.4, -0.05);
  g.lineTo(-0.9, -0.05);
  g.closeSubpath();
  // The second arrow is the first turned by half a circle. It is made from all that g holds at
  // this moment, so g must be empty on entry; anything already in it would be doubled too.
  g.addPath(QTransform().rotate(180).map(g));
}
void Chevrons(QPainterPath& g) {
  for (int i = 0; i < 3; ++i) {
    // The bands start from y -0.75, -0.25 and 0.25. Each is 0.25 thick at a step of 0.5, so the
    // gaps are as wide as the bands, and the whole spans -0.85 to 0.85.
    const double y = -0.75 + i * 0.5;
    g.moveTo(-0.8, y + 0.35);
    g.lineTo(0, y - 0.1);
    g.lineTo(0.8, y + 0.35);
    g.lineTo(0.8, y + 0.6);
    g.lineTo(0, y + 0.15);
    g.lineTo(-0.8, y + 0.6);
    g.closeSubpath();
  }
}
void Slash(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.8, 0.8);
  g.addEllipse(QPointF(0, 0), 0.62, 0.62);
  // The bar is built in a lambda called on the spot, because map needs a finished path. With y
  // pointing down, a turn of 45 degrees leans it from top left to bottom right. Its ends at 0.7
  // reach into the ring, which starts at 0.62.
  g.addPath(QTransform().rotate(45).map([] {
    QPainterPath bar;
    bar.addRect(-0.7, -0.08, 1.4, 0.16);
    return bar;
  }()));
}
void Star(QPainterPath& g) {
  for (int i = 0; i < 10; ++i) {
    // Ten corners alternate between tips at 0.95 and notches at 0.42. Subtracting a quarter turn
    // puts the first tip straight up.
    const double a = kPi * i / 5 - kPi / 2, r = i % 2 ? 0.42 : 0.95;
    i == 0 ? g.moveTo(std::cos(a) * r, std::sin(a) * r) : g.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  g.closeSubpath();
}
void Fist(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.6, -0.5, 1.2, 0.9), 0.25, 0.25);
  for (int i = 0; i < 4; ++i) g.addRoundedRect(QRectF(-0.6 + i * 0.3, -0.75, 0.28, 0.4), 0.12, 0.12);
  g.addRect(-0.35, 0.4, 0.7, 0.5);
}
void Coin(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.85, 0.85);
  g.addEllipse(QPointF(0, 0), 0.68, 0.68);
  g.addRect(-0.08, -0.5, 0.16, 1.0);
  g.addRect(-0.35, -0.3, 0.7, 0.14);
  g.addRect(-0.35, 0.16, 0.7, 0.14);
}
void Heart(QPainterPath& g) {
  g.moveTo(0, 0.85);
  g.cubicTo(-1.1, 0.0, -0.6, -0.95, 0, -0.35);
  g.cubicTo(0.6, -0.95, 1.1, 0.0, 0, 0.85);
}
void Wrench(QPainterPath& g) {
  QPainterPath w;
  w.addRect(-0.12, -0.5, 0.24, 1.4);
  w.addEllipse(QPointF(0, -0.6), 0.38, 0.38);
  // This short bar overlaps the head between y -0.98 and -0.6 and so cuts the open jaw. Everything
  // is turned together afterwards, which keeps the jaw in line with the handle.
  w.addRect(-0.1, -1.0, 0.2, 0.4);
  g.addPath(QTransform().rotate(40).map(w));
}
void Asteroid(QPainterPath& g) {
  // The uneven radii are a fixed table, so the rock comes out the same on every run. The loop
  // reads one radius per corner, and its count must match the table's length.
  const double r[] = {0.8, 0.65, 0.9, 0.7, 0.85, 0.6, 0.8, 0.75};
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    i == 0 ? g.moveTo(std::cos(a) * r[i], std::sin(a) * r[i]) : g.lineTo(std::cos(a) * r[i], std::sin(a) * r[i]);
  }
  g.closeSubpath();
  g.addEllipse(QPointF(0.2, -0.2), 0.16, 0.16);
}
void Sun(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.45, 0.45);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    // Each ray has its base at radius 0.55, 0.12 radians to either side of its axis. That leaves a
    // gap of 0.1 to the disc, so the rays never cut into it.
    g.moveTo(std::cos(a - 0.12) * 0.55, std::sin(a - 0.12) * 0.55);
    g.lineTo(std::cos(a) * 0.98, std::sin(a) * 0.98);
    g.lineTo(std::cos(a + 0.12) * 0.55, std::sin(a + 0.12) * 0.55);
    g.closeSubpath();
  }
}
void Cloud(QPainterPath& g) {
  g.addEllipse(QPointF(-0.4, 0.1), 0.45, 0.4);
  g.addEllipse(QPointF(0.15, -0.15), 0.55, 0.5);
  g.addEllipse(QPointF(0.5, 0.2), 0.4, 0.35);
}
void Spiral(QPainterPath& g) {
  g.moveTo(0, 0);
  for (int k = 0; k <= 60; ++k) {
    // The path winds outwards with the radius growing to 0.9, then returns along the same angles
    // 0.1 further out. A full turn takes about 28.6 steps and adds about 0.43 to the radius, more
    // than the band's width, so neighbouring turns do not touch.
    const double a = k * 0.22, r = 0.015 * k;
    g.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  for (int k = 60; k >= 0; --k) {
    const double a = k * 0.22, r = 0.015 * k + 0.1;
    g.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  g.closeSubpath();
}
void Mask(QPainterPath& g) {
  g.moveTo(-0.9, -0.4);
  g.quadTo(0, -0.7, 0.9, -0.4);
  g.quadTo(0.9, 0.5, 0.3, 0.4);
  g.quadTo(0, 0.1, -0.3, 0.4);
  g.quadTo(-0.9, 0.5, -0.9, -0.4);
  g.addEllipse(QPointF(-0.4, -0.1), 0.18, 0.12);
  g.addEllipse(QPointF(0.4, -0.1), 0.18, 0.12);
}
void Bug(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0.1), 0.4, 0.6);
  g.addEllipse(QPointF(0, -0.6), 0.25, 0.2);
  for (int i = -1; i <= 1; ++i)
    for (double s : {-1.0, 1.0}) g.addRect(QRectF(s > 0 ? 0.35 : -0.85, i * 0.35 - 0.04, 0.5, 0.08));
}

// Returns the ellipse as a path of its own, so that united, subtracted and intersected can work on
// it; those calls return a new path and leave their operands alone.
QPainterPath Ellipse(QPointF c, double rx, double ry) {
  QPainterPath e;
  e.addEllipse(c, rx, ry);
  return e;
}
// Gives a rectangle as its own path for the same joining and cutting. A corner radius of 0, the
// default, gives square corners.
QPainterPath Box(double x, double y, double w, double h, double round = 0) {
  QPainterPath b;
  round > 0 ? b.addRoundedRect(QRectF(x, y, w, h), round, round) : b.addRect(QRectF(x, y, w, h));
  return b;
}

// The new symbols are built of overlapping parts joined into one outline, so
// no part cuts a hole where it crosses another.
void Arrow(QPainterPath& g) {  // pointing left, its tip at the left edge
  g.moveTo(-0.98, 0);
  g.lineTo(-0.2, -0.8);
  g.lineTo(-0.2, -0.32);
  g.lineTo(0.95, -0.32);
  g.lineTo(0.95, 0.32);
  g.lineTo(-0.2, 0.32);
  g.lineTo(-0.2, 0.8);
  g.closeSubpath();
}
void EmptySlot(QPainterPath& g) {  // a socket frame and its four bolts, nothing fitted
  // The opening is really subtracted here, so the frame does not depend on the fill rule. The
  // bolts at 0.42 lie well inside the opening, whose half-width is 0.68, and can be added without
  // joining.
  g.addPath(Box(-0.85, -0.85, 1.7, 1.7, 0.22).subtracted(Box(-0.68, -0.68, 1.36, 1.36, 0.12)));
  for (double x : {-0.42, 0.42})
    for (double y : {-0.42, 0.42}) g.addPath(Ellipse(QPointF(x, y), 0.1, 0.1));
}
void Wheat(QPainterPath& g) {  // an ear of grain on its stalk, two leaves
  QPainterPath ear = Box(-0.05, -0.55, 0.1, 1.5, 0.04);
  ear = ear.united(Ellipse(QPointF(0, -0.82), 0.11, 0.18));
  // Four pairs of grains sit at y -0.58, -0.32, -0.06 and 0.20. Each grain is turned about its own
  // centre first and moved to its place second; in the other order it would swing around the
  // stalk's origin.
  for (int i = 0; i < 4; ++i)
    for (double side : {-1.0, 1.0})
      ear = ear.united(QTransform()
                           .translate(side * 0.16, -0.58 + i * 0.26)
                           .rotate(side * 32)
                           .map(Ellipse(QPointF(0, 0), 0.1, 0.2)));
  QPainterPath leaf;
  leaf.moveTo(0.03, 0.75);
  leaf.quadTo(0.45, 0.55, 0.7, 0.2);
  leaf.quadTo(0.5, 0.7, 0.03, 0.92);
  leaf.closeSubpath();
  // The left leaf is the right one raised by 0.12 and then mirrored, so the two leave the stalk at
  // different heights.
  ear = ear.united(leaf).united(QTransform().scale(-1, 1).translate(0, -0.12).map(leaf));
  g.addPath(ear);
}
void Pickaxe(QPainterPath& g) {  // a miner's pick
  QPainterPath head;
  head.moveTo(-0.95, 0.12);
  head.quadTo(0, -1.0, 0.95, 0.12);
  head.quadTo(0, -0.4, -0.95, 0.12);
  head.closeSubpath();
  const QPainterPath pick = head.united(Box(-0.12, -0.5, 0.24, 1.45, 0.08));
  g.addPath(QTransform().translate(0, 0.05).rotate(-35).map(pick));
}
void Factory(QPainterPath& g) {  // a saw-tooth roof, a chimney, a row of windows
  QPainterPath f;
  f.moveTo(-0.95, 0.85);
  f.lineTo(-0.95, 0.0);
  // Three teeth start at x -0.95, -0.45 and 0.05. Each slopes up to the right and drops straight
  // down; the next start, 0.55, ends the loop, leaving room for the chimney at 0.6.
  for (double x = -0.95; x < 0.5; x += 0.5) {
    f.lineTo(x + 0.5, -0.42);
    f.lineTo(x + 0.5, 0.0);
  }
  f.lineTo(0.6, 0.0);
  f.lineTo(0.6, -0.92);
  f.lineTo(0.84, -0.92);
  f.lineTo(0.84, 0.0);
  f.lineTo(0.95, 0.0);
  f.lineTo(0.95, 0.85);
  f.closeSubpath();
  for (int i = 0; i < 4; ++i) f = f.subtracted(Box(-0.8 + i * 0.42, 0.22, 0.24, 0.26));
  g.addPath(f);
}
void Skull(QPainterPath& g) {  // a skull over crossed bones
  QPainterPath bone = Box(-0.82, -0.07, 1.64, 0.14, 0.06);
  for (double x : {-0.82, 0.82})
    for (double y : {-0.09, 0.09}) bone = bone.united(Ellipse(QPointF(x, y), 0.11, 0.11));
  // The bone is tilted by 32 degrees either way about its middle and then lowered by 0.32, so both
  // bones cross below the face.
  QPainterPath all = QTransform().translate(0, 0.32).rotate(32).map(bone).united(
      QTransform().translate(0, 0.32).rotate(-32).map(bone));
  const QPainterPath skull = Ellipse(QPointF(0, -0.3), 0.5, 0.47).united(Box(-0.28, -0.05, 0.56, 0.42, 0.1));
  // An ellipse larger than the skull is cut out of the bones first, which leaves a clear margin
  // around the head. The skull must be joined after this cut, or it would be cut away as well.
  all = all.subtracted(Ellipse(QPointF(0, -0.2), 0.62, 0.66)).united(skull);
  QPainterPath nose;
  nose.moveTo(0, -0.12);
  nose.lineTo(-0.08, 0.04);
  nose.lineTo(0.08, 0.04);
  nose.closeSubpath();
  all = all.subtracted(Ellipse(QPointF(-0.19, -0.3), 0.14, 0.15))
            .subtracted(Ellipse(QPointF(0.19, -0.3), 0.14, 0.15))
            .subtracted(nose);
  // The three slits between the teeth run to y 0.4, past the jaw's end at 0.37, so they are open
  // at the bottom.
  for (double x : {-0.12, 0.0, 0.12}) all = all.subtracted(Box(x - 0.025, 0.2, 0.05, 0.2));
  g.addPath(all);
}
void Envelope(QPainterPath& g) {  // a sealed letter
  QPainterPath flap;
  flap.moveTo(-0.8, -0.52);
  flap.lineTo(0, 0.08);
  flap.lineTo(0.8, -0.52);
  flap.lineTo(0.8, -0.36);
  flap.lineTo(0, 0.24);
  flap.lineTo(-0.8, -0.36);
  flap.closeSubpath();
  // The flap is cut out as a V-shaped groove and the seal is joined last, so that it covers the
  // point of the V. Joined before the cut, it would be split by the groove.
  g.addPath(Box(-0.92, -0.62, 1.84, 1.24, 0.08).subtracted(flap).united(Ellipse(QPointF(0, 0.2), 0.2, 0.2)));
}
void Crates(QPainterPath& g) {  // stacked crates: the stock of a store
  QPainterPath all;
  // The centres are spaced so that crates 0.88 wide and 0.8 high do not touch: 0.08 stays free
  // between the lower two and 0.07 under the upper one. The planks stay within the openings of
  // their own crates.
  for (const QPointF at : {QPointF(-0.48, 0.42), QPointF(0.48, 0.42), QPointF(0, -0.45)}) {
    QPainterPath crate =
        Box(at.x() - 0.44, at.y() - 0.4, 0.88, 0.8).subtracted(Box(at.x() - 0.32, at.y() - 0.28, 0.64, 0.56));
    QPainterPath plank;
    plank.moveTo(at.x() - 0.32, at.y() - 0.28);
    plank.lineTo(at.x() - 0.2, at.y() - 0.28);
    plank.lineTo(at.x() + 0.32, at.y() + 0.16);
    plank.lineTo(at.x() + 0.32, at.y() + 0.28);
    plank.lineTo(at.x() + 0.2, at.y() + 0.28);
    plank.lineTo(at.x() - 0.32, at.y() - 0.16);
    plank.closeSubpath();
    all = all.united(crate.united(plank));
  }
  g.addPath(all);
}
void Sabres(QPainterPath& g) {  // two crossed sabres, points up
  QPainterPath blade;
  blade.moveTo(-0.06, 0.4);
  blade.lineTo(-0.06, -0.62);
  blade.quadTo(-0.02, -0.9, 0.12, -0.98);
  blade.quadTo(0.08, -0.7, 0.07, 0.4);
  blade.closeSubpath();
  const QPainterPath sabre = blade.united(Box(-0.24, 0.38, 0.48, 0.1, 0.04))
                                 .united(Box(-0.05, 0.46, 0.1, 0.36))
                                 .united(Ellipse(QPointF(0, 0.86), 0.08, 0.08));
  // The second sabre is turned first and mirrored afterwards, so it is the exact reflection of the
  // first. Joining them keeps the crossing solid.
  g.addPath(QTransform().rotate(34).map(sabre).united(QTransform().scale(-1, 1).rotate(34).map(sabre)));
}
void Burst(QPainterPath& g) {  // an explosion: a ragged star of uneven rays
  // Even entries are ray tips and odd ones the notches between them. The 14 entries match the 14
  // corners of the loop, spaced a 14th of a circle apart.
  const double r[] = {0.98, 0.42, 0.78, 0.36, 0.94, 0.46, 0.7, 0.38, 0.9, 0.34, 0.82, 0.44, 0.74, 0.4};
  for (int i = 0; i < 14; ++i) {
    const double a = i * kPi / 7 - kPi / 2;
    i == 0 ? g.moveTo(std::cos(a) * r[i], std::sin(a) * r[i]) : g.lineTo(std::cos(a) * r[i], std::sin(a) * r[i]);
  }
  g.closeSubpath();
}
void Gear(QPainterPath& g) {  // a cog wheel
  QPainterPath cog;
  for (int i = 0; i < 32; ++i) {
    // Corners are taken in pairs, two at 0.95 and then two at 0.7. So i 0 and 1 form the top of a
    // tooth, 2 and 3 the gap after it, and 32 corners make 8 teeth.
    const double a = i * kPi / 16, rr = (i / 2) % 2 ? 0.7 : 0.95;
    i == 0 ? cog.moveTo(std::cos(a) * rr, std::sin(a) * rr) : cog.lineTo(std::cos(a) * rr, std::sin(a) * rr);
  }
  cog.closeSubpath();
  g.addPath(cog.subtracted(Ellipse(QPointF(0, 0), 0.3, 0.3)));
}
void Blip(QPainterPath& g) {  // a map blip: a dot in a ring
  g.addPath(Ellipse(QPointF(0, 0), 0.95, 0.95).subtracted(Ellipse(QPointF(0, 0), 0.72, 0.72)));
  g.addEllipse(QPointF(0, 0), 0.42, 0.42);
}

void Globe(QPainterPath& g) {  // a world with its meridian and parallels
  const QPainterPath disc = Ellipse(QPointF(0, 0), 0.95, 0.95);
  QPainterPath lines = disc.subtracted(Ellipse(QPointF(0, 0), 0.8, 0.8));
  // Both ellipses of the meridian are 0.9 high, so the band is 0.14 wide at the equator and
  // narrows to nothing at the poles.
  lines = lines.united(Ellipse(QPointF(0, 0), 0.46, 0.9).subtracted(Ellipse(QPointF(0, 0), 0.32, 0.9)));
  lines = lines.united(Box(-0.9, -0.07, 1.8, 0.14));
  // The parallels are clipped to the disc because their corners, at about x 0.85 and y 0.51, lie
  // roughly 0.99 from the centre, outside the rim at 0.95. The equator bar is short enough to need
  // no clipping.
  for (double y : {-0.45, 0.45}) lines = lines.united(Box(-0.85, y - 0.06, 1.7, 0.12).intersected(disc));
  g.addPath(lines);
}
void WingedStar(QPainterPath& g) {  // a star borne on two wings
  QPainterPath all = QTransform().translate(0, 0.05).scale(0.4, 0.4).map(StarPath(5, 0.45));
  // Every x is multiplied by side, so one set of points draws both wings. The star at 0.4 of its
  // size reaches into the wing roots near x 0.3, and the union joins them.
  for (double side : {-1.0, 1.0}) {
    QPainterPath wing;
    wing.moveTo(side * 0.3, -0.05);
    wing.cubicTo(side * 0.55, -0.7, side * 0.85, -0.6, side * 1.0, -0.55);
    wing.lineTo(side * 0.9, -0.3);
    wing.lineTo(side * 0.98, -0.22);
    wing.lineTo(side * 0.82, 0.02);
    wing.lineTo(side * 0.88, 0.12);
    wing.lineTo(side * 0.62, 0.32);
    wing.lineTo(side * 0.32, 0.25);
    wing.closeSubpath();
    all = all.united(wing);
  }
  g.addPath(all);
}
void RingedPlanet(QPainterPath& g) {  // a world in its ring, tilted: the ring passes before it below
  const QPainterPath planet = Ellipse(QPointF(0, 0), 0.55, 0.55);
  const QPainterPath ring = Ellipse(QPointF(0, 0), 1.0, 0.3).subtracted(Ellipse(QPointF(0, 0), 0.8, 0.18));
  // The gap is the ring made 0.08 wider at its outer and inner edges. Cutting it from the lower
  // half of the planet leaves a thin clear line on both sides of the ring, where it passes in
  // front.
  const QPainterPath gap = Ellipse(QPointF(0, 0), 1.08, 0.38).subtracted(Ellipse(QPointF(0, 0), 0.72, 0.1));
  const QPainterPath below = Box(-1.2, 0, 2.4, 1.2), above = Box(-1.2, -1.2, 2.4, 1.2);
  // Below the middle the ring is laid over the planet; above it, the part the planet hides is
  // removed. The halves are split along y 0, so this has to happen before the tilt.
  const QPainterPath all = planet.subtracted(gap.intersected(below))
                               .united(ring.intersected(below))
                               .united(ring.intersected(above).subtracted(planet));
  g.addPath(QTransform().rotate(-20).map(all));
}
void Triad(QPainterPath& g) {  // three linked rings
  QPainterPath all;
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 3;
    // The centres lie 0.45 from the middle at -90, 30 and 150 degrees, about 0.78 apart, so rings
    // of radius 0.5 overlap. Each is hollowed before it is joined, otherwise the discs would fill
    // each other's openings. The shift of 0.08 brings the triangle nearer the middle of the box.
    const QPointF c(std::cos(a) * 0.45, std::sin(a) * 0.45 + 0.08);
    all = all.united(Ellipse(c, 0.5, 0.5).subtracted(Ellipse(c, 0.36, 0.36)));
  }
  g.addPath(all);
}
void Diamond(QPainterPath& g) {  // a cut stone: a diamond in a diamond
  auto rhomb = [](double k) {
    QPainterPath d;
    d.moveTo(0, -0.98 * k);
    d.lineTo(0.72 * k, 0);
    d.lineTo(0, 0.98 * k);
    d.lineTo(-0.72 * k, 0);
    d.closeSubpath();
    return d;
  };
  // The stone is a rim from full size to 0.68 with a solid core of 0.36 joined inside, so a clear
  // band runs between them.
  g.addPath(rhomb(1).subtracted(rhomb(0.68)).united(rhomb(0.36)));
}
void Crown(QPainterPath& g) {  // a crown of three points on its band
  QPainterPath c;
  c.moveTo(-0.85, 0.4);
  c.lineTo(-0.85, -0.45);
  c.lineTo(-0.42, -0.02);
  c.lineTo(0, -0.72);
  c.lineTo(0.42, -0.02);
  c.lineTo(0.85, -0.45);
  c.lineTo(0.85, 0.4);
  c.closeSubpath();
  QPainterPath all = c.united(Box(-0.9, 0.5, 1.8, 0.3, 0.05));
  for (const QPointF tip : {QPointF(-0.85, -0.52), QPointF(0, -0.8), QPointF(0.85, -0.52)})
    all = all.united(Ellipse(tip, 0.12, 0.12));
  g.addPath(all);
}

using Shape = void (*)(QPainterPath&);
// Ties a name to the function that draws it. SymbolShape compares the whole name, so a symbol
// named in kMotifs needs an entry of exactly that spelling here, unless it starts with "glyph ".
struct NamedShape {
  const char* name;
  Shape shape;
};
const NamedShape kShapes[] = {
    {"shield", Shield},
    {"missile", Missile},
    {"torpedo", Torpedo},
    {"mine", Mine},
    {"beam", Beam},
    {"plasma", Plasma},
    {"atom", Atom},
    {"fang", Fang},
    {"lightning", Lightning},
    {"barrels", Barrels},
    {"engine", Engine},
    {"battery", Battery},
    {"transmitter", Transmit},
    {"eye", Eye},
    {"cloak", Cloak},
    {"cross", Cross},
    {"hook", Hook},
    {"reticle", Reticle},
    {"jammer", Jammer},
    {"fast jammer", FastJammer},
    {"radar", Radar},
    {"droid", Droid},
    {"crate", Crate},
    {"volley", Volley},
    {"phase", Phase},
    {"swap", Swap},
    {"chevrons", Chevrons},
    {"slash", Slash},
    {"star", Star},
    {"fist", Fist},
    {"coin", Coin},
    {"heart", Heart},
    {"wrench", Wrench},
    {"asteroid", Asteroid},
    {"sun", Sun},
    {"cloud", Cloud},
    {"spiral", Spiral},
    {"mask", Mask},
    {"bug", Bug},
    {"arrow", Arrow},
    {"empty slot", EmptySlot},
    {"wheat", Wheat},
    {"pickaxe", Pickaxe},
    {"factory", Factory},
    {"skull", Skull},
    {"envelope", Envelope},
    {"crates", Crates},
    {"sabres", Sabres},
    {"burst", Burst},
    {"gear", Gear},
    {"blip", Blip},
    {"globe", Globe},
    {"winged star", WingedStar},
    {"ringed planet", RingedPlanet},
    {"triad", Triad},
    {"diamond", Diamond},
    {"crown", Crown},
};

// Turns the text, read as UTF-8, into an outline centred on the origin whose longer side is 1.8,
// so it spans -0.9 to 0.9 and keeps its proportions.
QPainterPath GlyphOutline(const std::string& glyph) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath text;
  text.addText(0, 0, font, QString::fromStdString(glyph));
  const QRectF box = text.boundingRect();
  // A text without visible outlines, such as a space, has an empty box. Returning early avoids a
  // division by zero below.
  if (box.isEmpty()) return text;
  // A sign 60 wide and 90 high gets a scale of 0.02 and becomes 1.2 by 1.8. The translation acts
  // first, moving the box's centre to the origin, so the scaling happens around the middle of the
  // sign.
  const double scale = 1.8 / std::max(box.width(), box.height());
  return QTransform().scale(scale, scale).translate(-box.center().x(), -box.center().y()).map(text);
}

// A sign of the type face as a symbol, fitted into the box from -1 to 1.
// Outlines are taken one at a time and kept: the font a sign falls back to
// is looked up in the shared font database, and two pictures drawn at once
// could otherwise get different outlines of one sign from one run to the next.
QPainterPath GlyphShape(const std::string& glyph) {
  static std::mutex lock;
  static std::map<std::string, QPainterPath> outlines;
  // The lock is held while a missing outline is made, not only while the map is read, so threads
  // take turns at the font work. The result is returned by value, and a caller may change its copy
  // without touching the stored one.
  const std::lock_guard<std::mutex> held(lock);
  if (const auto known = outlines.find(glyph); known != outlines.end()) return known->second;
  return outlines[glyph] = GlyphOutline(glyph);
}

// Words are matched as substrings, so a narrow word has to stand in an earlier entry than a wider
// one it contains: "fastecm" before "ecm", "eviltaunt" before "taunt". Within one entry the symbol
// is the same for all words, and their order only decides which word is reported.
struct Motif {
  const char* words;   // any of these words, separated by '|'
  const char* symbol;  // a shape of kShapes or "glyph X"
};

// The first motif whose word the item holds gives the symbol.
const Motif kMotifs[] = {
    // Names whose own words come first, ahead of the words they merely hold
    // ("mining" holds "mine", "empty" holds "emp", "quicklock" holds the
    // "lock" of the target lock; the tutorial's arrow is not the missile of
    // that name).
    {"tutorial_arrow", "arrow"},
    {"empty_slot", "empty slot"},
    {"company_agriculture", "wheat"},
    {"company_mining", "pickaxe"},
    {"company_industry", "factory"},
    {"piratehideout_action1", "skull"},     // piracy
    {"piratehideout_action2", "envelope"},  // blackmailing
    {"piratehideout_action3", "crates"},    // smuggling: more stock
    {"piratehideout_action4", "sabres"},    // suppressing: engaging the enemy
    {"galaxymapblip", "blip"},
    {"battleicon", "burst"},
    {"quicklock|takedown", "reticle"},  // targeting computers
    {"supersafe|defender", "jammer"},   // ECM systems
    {"closequarter", "sabres"},
    {"hacker", "bug"},
    // Abilities and passive skills drawn as a sign of the game's type face.
    {"arithmetic", "glyph Σ"},
    {"amnesty", "glyph ⚖"},
    {"cleanrecord", "glyph ✔"},
    {"calmness", "glyph ☯"},
    {"discipline", "glyph ⚔"},
    {"connections", "glyph ☍"},
    {"rumors", "glyph ✉"},
    {"tycoon", "glyph ♛"},
    {"legendary", "glyph ✪"},
    {"heroic_rush", "glyph ➤"},
    {"nuclearwarfare", "glyph ☢"},
    {"mutilate", "glyph ☠"},
    {"eviltaunt", "glyph ♨"},
    {"taunt", "glyph ‼"},
    {"battleship", "glyph ⚓"},
    {"hyperspacenavigation", "glyph ✈"},
    {"rage", "glyph ☄"},
    {"piratebuster", "glyph ♜"},
    {"plunder", "glyph ⚒"},
    {"outpost", "glyph ⌂"},
    {"reinforcements", "glyph ⚑"},
    {"retreat", "glyph ↺"},
    {"flee", "glyph ⇶"},
    {"deflect", "glyph ⇆"},
    {"reflect", "glyph ❖"},
    {"aceofaces", "glyph ♣"},
    {"ace_", "glyph ♠"},
    {"hitandrun", "glyph ➶"},
    {"focusedshield", "glyph ◈"},
    {"ramming", "glyph ⇛"},
    {"intelligence", "glyph ♞"},
    {"tracking", "glyph ✇"},
    {"mark_", "glyph ✜"},
    {"lock_", "glyph ⚙"},
    {"security", "glyph ⚜"},
    {"sacrifice", "glyph ⚕"},
    {"syndicate", "glyph ♦"},
    {"traitor", "glyph ✂"},
    {"streetwise", "glyph ♻"},
    {"criminalistics", "glyph ⚗"},
    {"evading", "glyph ➹"},
    {"breakout", "glyph ✸"},
    {"disguise", "glyph ☂"},
    {"closedistance", "glyph ⇝"},
    {"overload", "glyph ⚠"},
    {"fastrecharge", "glyph ☇"},
    {"recharge", "glyph ♲"},
    {"sosbuoy", "glyph ☎"},
    {"rewards", "glyph ✯"},
    {"combatpatrol", "glyph ☸"},
    {"trader", "glyph ⚘"},
    {"spy", "glyph ✍"},
    {"hideinnebula", "glyph ❄"},
    {"minedetector", "glyph ✺"},
    {"robbery", "glyph ✌"},
    {"shielddecoder", "glyph ⚛"},
    {"shortcircuit", "glyph ⚡"},
    {"radio_interference", "glyph ☏"},
    {"tractorbeam", "glyph ➲"},
    {"spiderweb", "glyph ❋"},
    {"energycage", "glyph ❒"},
    {"disturb", "glyph ✲"},
    {"cargomanager", "glyph ✒"},
    {"cargodrop", "glyph ➘"},
    {"boardingship", "glyph ✥"},
    {"bountyhunter", "glyph ✦"},
    // The mission kinds.
    {"searchanddestroy", "reticle"},
    {"patrol", "radar"},
    {"transport", "crate"},
    {"attackcap", "fist"},
    {"bounty", "coin"},
    {"supply", "battery"},
    {"escort", "shield"},
    {"reportforduty", "chevrons"},
    {"infiltrate", "cloak"},
    {"recon", "eye"},
    {"marine", "hook"},
    {"evacuation", "cross"},
    {"vipabduct", "mask"},
    {"analysis", "bug"},
    {"blitzkrieg", "lightning"},
    {"flanking", "swap"},
    {"suppression", "barrels"},
    {"bombing", "torpedo"},
    {"mission_battle", "volley"},
    {"siege", "mine"},
    {"mission_raiding", "engine"},
    {"flagship", "star"},
    // Equipment, effects and the rest, by what they are.
    {"shipspecial|nothing", "slash"},
    {"shieldplus|shieldunit|shielddrop|shieldcodes|shield", "shield"},
    {"energyshift|shifting", "swap"},
    {"fastecm", "fast jammer"},
    {"aecm|ecm|jamm", "jammer"},
    {"missiledrop|fastmissile|missle|missile|arrow|python|xasm|rocket", "missile"},
    {"zeus|proton|torpedo|destroyer", "torpedo"},
    {"mine", "mine"},
    {"gunvolley|volley", "volley"},
    {"minigun|gatling|gun", "barrels"},
    {"longrange|turbolaser|laser|beam", "beam"},
    {"superfusion|fusion|plasma", "plasma"},
    {"particle|quantum", "atom"},
    {"leech", "fang"},
    {"disruptor|emp|sunerruption", "lightning"},
    {"engine|booster|traveller|hellfire|tachyon|speed", "engine"},
    {"energytransmitter|transmitter", "transmitter"},
    {"energy|battery|power", "battery"},
    {"extendedsensor|sensor|scan|recon", "radar"},
    {"antiphase|phase|spacetime", "phase"},
    {"cloak|hidden|stealth|infiltrat", "cloak"},
    {"hospital|medic|heal", "cross"},
    {"raiding|boarding|marine", "hook"},
    {"battledroid|droid", "droid"},
    {"target|aim|algorithm|precision|advantage", "reticle"},
    {"cargo|trade|bay", "crate"},
    {"credit|money|bank|bribe|reward", "coin"},
    {"repair|engineer|mechanic", "wrench"},
    {"charm|diplomac|marriage|love", "heart"},
    {"attack|assault|melee|combat|fight", "fist"},
    {"rank|leader|command|promot", "chevrons"},
    {"asteroid", "asteroid"},
    {"sun", "sun"},
    {"nebula", "cloud"},
    {"ambush|traitor", "mask"},
    {"virus|computer", "bug"},
    {"eye|longrange", "eye"},
    {"wormhole|warp|jump", "spiral"},
    {"misc", "gear"},
};

}  // namespace

// Tries the entries in table order and the words of each from left to right. "fastecm" gives "fast
// jammer" from its own entry before the later "ecm" is reached. The comparison is case-sensitive
// and the table is in lower case, so the caller must pass lower-case words. Without a match both
// strings are empty.
SymbolMatch MatchSymbol(const std::string& words) {
  for (const Motif& m : kMotifs) {
    const std::string list = m.words;
    for (std::size_t start = 0; start <= list.size();) {
      // After the last word find gives npos, which min turns into the list's length. For
      // "aecm|ecm|jamm" the words start at 0, 5 and 9; the last ends at 13, so start becomes 14
      // and the loop stops.
      const std::size_t bar = std::min(list.find('|', start), list.size());
      const std::string word = list.substr(start, bar - start);
      // An empty word is skipped because find reports it as present in any string, and a stray '|'
      // in the table would then match every item.
      if (!word.empty() && words.find(word) != std::string::npos) return {m.symbol, word};
      start = bar + 1;
    }
  }
  return {};
}

QPainterPath SymbolShape(std::string_view name) {
  // Searching backwards from position 0 can only match at the start, so this tests for the prefix.
  // The six characters of "glyph " are dropped and the rest goes on as the sign.
  if (name.rfind("glyph ", 0) == 0) {
    QPainterPath glyph = GlyphShape(std::string(name.substr(6)));
    glyph.setFillRule(Qt::OddEvenFill);
    return glyph;
  }
  for (const NamedShape& s : kShapes)
    if (name == s.name) {
      // A fresh path for every call meets the need of shapes such as Swap, which read back what
      // they have drawn.
      QPainterPath path;
      s.shape(path);
      path.setFillRule(Qt::OddEvenFill);  // rings and windows are holes
      return path;
    }
  return {};
}

int TrailingNumber(const std::string& stem) {
  std::size_t i = stem.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(stem[i - 1]))) --i;
  // At most three digits are accepted, so stoi cannot overflow. "Fed-Ribbon7" gives 7 and "x007"
  // also 7, but "x1234" gives -1 rather than its last three digits. A name without final digits,
  // or an empty one, gives -1 too.
  return i < stem.size() && stem.size() - i <= 3 ? std::stoi(stem.substr(i)) : -1;
}

QPainterPath StarPath(int points, double inner) {
  QPainterPath star;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and inner corners alternate at steps of pi / points. For 5 points that is 36 degrees:
    // the first tip is at -90, which is up, the first inner corner at -54 and the next tip at -18.
    const double a = kPi * i / points - kPi / 2, r = i % 2 ? inner : 1.0;
    i == 0 ? star.moveTo(std::cos(a) * r, std::sin(a) * r) : star.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  star.closeSubpath();
  return star;
}

}  // namespace art
