// The company sites: a farm of fields and greenhouse domes, a mine with its
// drilling rig and conveyor, a factory of halls and smoking chimneys, each
// under the sky of its colony world.

#include <algorithm>
#include <cmath>

#include "tools/art/art_scene_kit.h"

namespace art::kit {

namespace {

// Paints a company's picture as one of three composed landscapes, chosen by fragments of the file
// name. PaintCompanySite opens the painter and hands it to one scene, which works from back to
// front, starting with the sky and a planet, so that later shapes hide earlier ones. Positions are
// mostly fractions of the picture's width and height, so a scene scales with its image. Pen, brush
// and the place in the random stream carry over from step to step, so moving a step can change the
// look of those after it.
void Sky(QPainter& p, double w, double h, QColor top, QColor horizon, double at, Rng& rng) {
  QLinearGradient g(0, 0, 0, h * at);
  g.setColorAt(0, top);
  g.setColorAt(1, horizon);
  // The extra pixel lets the sky run under whatever starts at the horizon, so a fractional height
  // leaves no seam.
  p.fillRect(QRectF(0, 0, w, h * at + 1), g);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 30; ++i) {
    // Stars keep to the upper 60 percent of the sky and fade towards its lower end. With h = 100
    // and at = 0.56 they stop at y = 33.6, and one at y = 16.8 gets alpha 100, half that at the
    // top.
    const double y = rng.Range(0, h * at * 0.6);
    p.setBrush(QColor(230, 235, 255, static_cast<int>(200 * (1 - y / (h * at * 0.6)))));
    p.drawEllipse(QPointF(rng.Range(0, w), y), 0.6, 0.6);
  }
}

// A ridge of hills or rocks along the horizon.
void Ridge(QPainter& p, double w, double base, double height, QColor colour, Rng& rng, bool jagged) {
  QPainterPath ridge;
  // The foot lies four heights below the base, so the ridge also backs the ground just under the
  // horizon. The points in between stay from the base up to one height above it.
  ridge.moveTo(0, base + height * 4);
  for (double x = 0; x <= w + 8; x += jagged ? 6 : 14)
    ridge.lineTo(x,
                 base - height * (jagged ? rng.Range(0.2, 1.0) : 0.5 + 0.5 * std::sin(x * 0.05 + rng.Range(0, 0.4))));
  ridge.lineTo(w + 8, base + height * 4);
  ridge.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(ridge);
}

void Farm(QPainter& p, double w, double h, Rng& rng) {
  // The same 0.56 is passed to Sky; the two must agree for the land to meet the sky.
  const double horizon = h * 0.56;
  Sky(p, w, h, QColor(18, 36, 76), QColor(210, 160, 120), 0.56, rng);
  const PlanetLook giant{QColor(220, 200, 150), QColor(170, 140, 90), true, true, false};
  PaintPlanet(p, rng, QPointF(w * 0.24, h * 0.2), h * 0.11, giant);
  Ridge(p, w, horizon, h * 0.04, QColor(70, 90, 80), rng, false);
  // Fields in rows running to the horizon.
  const QPointF vanish(w * 0.5, horizon);
  static const QColor crops[] = {QColor(70, 140, 50), QColor(110, 170, 60), QColor(190, 170, 70), QColor(50, 110, 40)};
  const int rows = 10;
  for (int i = 0; i < rows; ++i) {
    QPainterPath field;
    // Neighbouring fields share their edges, so the fan has no gaps. Field 0 runs from 0.4w to
    // 0.42w at the horizon and from -0.6w to -0.38w at the bottom; overshooting the picture on
    // both sides fills the lower corners.
    field.moveTo(vanish + QPointF((i - rows / 2.0) * w * 0.02, 0));
    field.lineTo(vanish + QPointF((i + 1 - rows / 2.0) * w * 0.02, 0));
    field.lineTo(QPointF(-w * 0.6 + (i + 1) * w * 2.2 / rows, h));
    field.lineTo(QPointF(-w * 0.6 + i * w * 2.2 / rows, h));
    field.closeSubpath();
    p.setBrush(crops[i % 4]);
    p.drawPath(field);
  }
  // The haze is gone halfway down the fields. It is laid before the domes and the silo so that
  // these stay crisp.
  QLinearGradient haze(0, horizon, 0, h);
  haze.setColorAt(0, QColor(210, 170, 130, 120));
  haze.setColorAt(0.5, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(0, horizon, w, h - horizon), haze);
  // Greenhouse domes and a silo on the horizon.
  for (const auto& [x, r] : {std::pair{0.16, 0.09}, std::pair{0.34, 0.06}, std::pair{0.7, 0.1}}) {
    // The radius is a fraction of the height in both directions, which keeps the dome circular at
    // any picture shape. Its centre sits on the horizon.
    const QRectF dome(w * x - h * r, horizon - h * r, 2 * h * r, 2 * h * r);
    p.setPen(QPen(QColor(200, 240, 255, 200), 1));
    p.setBrush(QColor(120, 210, 160, 150));
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the circle, closed
    // by a flat base.
    p.drawChord(dome, 0, 180 * 16);
    p.setPen(QPen(QColor(220, 250, 255, 110), 1));
    // The ribs are half ellipses of full height, each narrower than the last, which makes the dome
    // look round. A dome 80 wide is inset by 10, 20 and 30 a side, giving ribs 60, 40 and 20 wide.
    for (int k = 1; k < 4; ++k)
      p.drawArc(dome.adjusted(dome.width() * k / 8, 0, -dome.width() * k / 8, 0), 0, 180 * 16);
    p.drawLine(QPointF(dome.left(), horizon - 0.5), QPointF(dome.right(), horizon - 0.5));
  }
  const QRectF silo(w * 0.86, horizon - h * 0.2, w * 0.07, h * 0.2);
  // The gradient runs only sideways, light to dark, so the flat rectangle reads as a cylinder.
  QLinearGradient metal(silo.left(), 0, silo.right(), 0);
  metal.setColorAt(0, QColor(200, 200, 206));
  metal.setColorAt(1, QColor(80, 80, 90));
  p.setPen(QPen(QColor(30, 30, 36), 1));
  p.setBrush(metal);
  p.drawRect(silo);
  // The cap is the upper half of a circle as wide as the silo, centred on its top edge.
  p.drawChord(QRectF(silo.left(), silo.top() - silo.width() / 2, silo.width(), silo.width()), 0, 180 * 16);
}

void Mine(QPainter& p, double w, double h, Rng& rng) {
  const double horizon = h * 0.5;
  Sky(p, w, h, QColor(4, 4, 14), QColor(60, 30, 26), 0.5, rng);
  PaintPlanet(p, rng, QPointF(w * 0.8, h * 0.16), h * 0.09);
  Ridge(p, w, horizon, h * 0.1, QColor(60, 36, 30), rng, true);
  QLinearGradient ground(0, horizon, 0, h);
  ground.setColorAt(0, QColor(96, 58, 40));
  ground.setColorAt(1, QColor(34, 20, 16));
  // Ridge left the pen switched off, so the ground gets no outline.
  p.setBrush(ground);
  // The ground starts a little below the horizon to leave the foot of the ridge in view. The
  // rectangle reaches past the bottom edge, where it is clipped.
  p.drawRect(QRectF(0, horizon + h * 0.04, w, h));
  for (int i = 0; i < 8; ++i) Rock(p, rng, QPointF(rng.Range(0, w), rng.Range(h * 0.75, h)), h * rng.Range(0.02, 0.05));
  // Heaps of ore.
  for (const auto& [x, s] : {std::pair{0.78, 0.16}, std::pair{0.92, 0.1}}) {
    QPainterPath heap;
    heap.moveTo(w * (x - s), h * 0.82);
    // A quadratic curve rises only half as high as its control point: for s = 0.16 that point is
    // 0.224h above the foot and the heap peaks at 0.112h.
    heap.quadTo(w * x, h * (0.82 - s * 1.4), w * (x + s), h * 0.82);
    heap.closeSubpath();
    p.setBrush(QColor(170, 100, 50));
    p.drawPath(heap);
  }
  // The drilling rig: a lattice tower over the shaft.
  const double left = w * 0.18, right = w * 0.42, top = h * 0.12, foot = h * 0.8;
  p.setPen(QPen(QColor(200, 170, 60), 2));
  p.drawLine(QPointF(left, foot), QPointF(w * 0.27, top));
  p.drawLine(QPointF(right, foot), QPointF(w * 0.33, top));
  p.setPen(QPen(QColor(170, 140, 50), 1));
  for (int i = 0; i < 6; ++i) {
    // Each of the six bays spans a sixth of the legs, with t = 0 at the foot and 1 at the top. It
    // gets two crossed diagonals and a bar along its upper edge; interpolating along the legs
    // narrows the bays as they rise.
    const double t0 = i / 6.0, t1 = (i + 1) / 6.0;
    auto l = [&](double t) { return QPointF(left + (w * 0.27 - left) * t, foot + (top - foot) * t); };
    auto r = [&](double t) { return QPointF(right + (w * 0.33 - right) * t, foot + (top - foot) * t); };
    p.drawLine(l(t0), r(t1));
    p.drawLine(r(t0), l(t1));
    p.drawLine(l(t1), r(t1));
  }
  Blob(p, QPointF(w * 0.3, top), h * 0.05,
       {{0, QColor(255, 255, 220)}, {0.4, QColor(255, 80, 60, 200)}, {1, QColor(255, 80, 60, 0)}});
  Blob(p, QPointF(w * 0.3, foot), h * 0.12,
       {{0, QColor(255, 230, 160, 230)}, {0.5, QColor(255, 140, 40, 120)}, {1, QColor(255, 100, 30, 0)}});
  // The conveyor from the shaft up to the hopper, ore on the belt.
  p.setPen(QPen(QColor(40, 40, 46), 4));
  p.drawLine(QPointF(w * 0.36, h * 0.78), QPointF(w * 0.72, h * 0.52));
  p.setPen(QPen(QColor(90, 90, 100), 1));
  // The props follow the belt's own line and end on the ground at 0.82h. At t = 0.4 one stands at
  // x = 0.504w, from 0.676h down.
  for (double t = 0.1; t < 1; t += 0.3)
    p.drawLine(QPointF(w * (0.36 + 0.36 * t), h * (0.78 - 0.26 * t)), QPointF(w * (0.36 + 0.36 * t), h * 0.82));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 120, 60));
  // The ore uses the belt's slope but starts at 0.76h instead of 0.78h, so the lumps ride on top
  // of it.
  for (double t = 0.15; t < 0.95; t += 0.16)
    p.drawEllipse(QPointF(w * (0.36 + 0.36 * t), h * (0.76 - 0.26 * t)), 2.2, 1.8);
  // Drawn after the belt, whose upper end at (0.72w, 0.52h) lies inside this outline and is hidden
  // by it.
  QPainterPath hopper;
  hopper.moveTo(w * 0.68, h * 0.46);
  hopper.lineTo(w * 0.84, h * 0.46);
  hopper.lineTo(w * 0.8, h * 0.6);
  hopper.lineTo(w * 0.72, h * 0.6);
  hopper.closeSubpath();
  p.setPen(QPen(QColor(20, 20, 24), 1));
  p.setBrush(QColor(120, 124, 134));
  p.drawPath(hopper);
}

void Factory(QPainter& p, double w, double h, Rng& rng) {
  const double ground = h * 0.78;
  Sky(p, w, h, QColor(30, 18, 46), QColor(220, 120, 60), 0.78, rng);
  PaintPlanet(p, rng, QPointF(w * 0.2, h * 0.18), h * 0.08);
  // Smoke from the chimneys, drifting right.
  const double stacks[] = {0.56, 0.68, 0.8};
  for (double x : stacks)
    for (int k = 0; k < 6; ++k) {
      // Each puff lies further right and higher than the one before, and is larger, darker and
      // thinner: from k = 0 to 5 the radius grows from 0.04h to 0.115h and the centre's alpha
      // falls from 170 to 60.
      const QPointF puff(w * x + k * w * 0.04, h * 0.2 - k * h * 0.03);
      const int grey = 120 - k * 8;
      Blob(p, puff, h * (0.04 + k * 0.015),
           {{0, QColor(grey, grey, grey + 6, 170 - k * 22)}, {1, QColor(grey, grey, grey, 0)}});
    }
  const QColor hall(24, 22, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(hall);
  for (double x : stacks) {  // the chimneys and their warning lights
    p.drawRect(QRectF(w * x - w * 0.025, h * 0.22, w * 0.05, ground - h * 0.22));
    Blob(p, QPointF(w * x, h * 0.22), h * 0.025,
         {{0, QColor(255, 200, 200)}, {0.4, QColor(255, 40, 40, 220)}, {1, QColor(255, 40, 40, 0)}});
  }
  p.setBrush(hall);
  // Halls with saw-tooth roofs, lit windows along them.
  struct Hall {
    double x, width, height;
  } halls[] = {{0.02, 0.46, 0.26}, {0.44, 0.5, 0.34}, {0.0, 1.0, 0.12}};
  // Order matters where halls overlap: each body covers the windows of those behind it, and the
  // low hall across the full width comes last, in front.
  for (const Hall& k : halls) {
    const double top = ground - h * k.height, left = w * k.x, wide = w * k.width;
    QPainterPath roof;
    roof.moveTo(left, ground);
    roof.lineTo(left, top);
    // The width cancels out, so the number of teeth does not depend on the picture size: a hall of
    // 0.46 gets 5, the full-width one 12. The minimum of 2 keeps a narrow hall from having no
    // teeth.
    const int teeth = std::max(2, static_cast<int>(wide / (w * 0.08)));
    for (int t = 0; t < teeth; ++t) {
      // A tooth slopes up over three quarters of its length, drops straight down and ends in a
      // short flat piece.
      roof.lineTo(left + wide * (t + 0.75) / teeth, top - h * 0.05);
      roof.lineTo(left + wide * (t + 0.75) / teeth, top);
      roof.lineTo(left + wide * (t + 1.0) / teeth, top);
    }
    roof.lineTo(left + wide, ground);
    roof.closeSubpath();
    p.setBrush(hall);
    p.drawPath(roof);
    // The loop limits stop short of the ground and the right wall by more than a window's size, so
    // no window sticks out of its hall.
    for (double y = top + h * 0.04; y < ground - h * 0.03; y += h * 0.05)
      for (double x = left + w * 0.02; x < left + wide - w * 0.03; x += w * 0.035)
        if (rng.Chance(0.7)) p.fillRect(QRectF(x, y, w * 0.018, h * 0.022), QColor(255, 200, 110, rng.Int(150, 240)));
  }
  // A crane over the yard.
  p.setPen(QPen(QColor(200, 160, 50), 2));
  // The mast starts at 0.26h above the ground, the roof line of the first hall, and rises slightly
  // past the jib.
  p.drawLine(QPointF(w * 0.3, ground - h * 0.26), QPointF(w * 0.3, h * 0.28));
  p.drawLine(QPointF(w * 0.22, h * 0.3), QPointF(w * 0.5, h * 0.3));
  p.setPen(QPen(QColor(60, 60, 66), 1));
  p.drawLine(QPointF(w * 0.46, h * 0.3), QPointF(w * 0.46, h * 0.4));
  p.fillRect(QRectF(0, ground, w, h - ground), QColor(16, 14, 20));
}

}  // namespace

// The farm is tested first, so a name that fits both farm and mine becomes a farm; a name that
// fits neither gets the factory. The fragments are lower case, and the name is passed on as it
// came.
void PaintCompanySite(QImage& image, const std::string& file, Rng& rng) {
  const double w = image.width(), h = image.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (Has(file, "agri") || Has(file, "farm"))
    Farm(p, w, h, rng);
  else if (Has(file, "mining") || Has(file, "mine"))
    Mine(p, w, h, rng);
  else
    Factory(p, w, h, rng);
}

}  // namespace art::kit
