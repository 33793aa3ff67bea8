// Interiors: the rooms of a boarded ship, the spaceport bar and what happens
// there (cards, the age drug), the news studio and the wedding chapel.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art_scene_kit.h"

namespace art::kit {

namespace {

// The metal and light of a boarded ship: "red", "grey" or "blue".
struct Deck {
  // The painters derive their shades from `wall` with lighter() and darker(), so changing it
  // shifts a whole room. `trim` colours ribs, frames and metalwork; `light` colours lamps, screens
  // and the hatch glow, mostly through WithAlpha.
  QColor wall, trim, light;
};

// The tags are tested in order, red before blue, and a name with neither falls through to grey, so
// an unknown colour still gives a usable deck.
Deck DeckOf(const std::string& file) {
  if (Has(file, "_red_")) return {QColor(74, 34, 32), QColor(150, 64, 52), QColor(255, 110, 80)};
  if (Has(file, "_blue_")) return {QColor(30, 48, 74), QColor(72, 112, 160), QColor(120, 210, 255)};
  return {QColor(64, 68, 74), QColor(128, 134, 144), QColor(235, 240, 255)};
}

// t = 0 gives `a` and t = 1 gives `b`; t is not clamped, so a value outside that range
// extrapolates.
QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }
// Moves the two defining corners separately. Between a room's opening and its far wall, the result
// therefore has its corners on the edges Box draws, which keeps ribs in perspective.
QRectF Lerp(const QRectF& a, const QRectF& b, double t) {
  return QRectF(Lerp(a.topLeft(), b.topLeft(), t), Lerp(a.bottomRight(), b.bottomRight(), t));
}

// The corners must come in order round the outline, or the shape crosses itself. The outline uses
// whatever pen is current, and the brush stays set on the painter afterwards.
void Quad(QPainter& p, QPointF a, QPointF b, QPointF c, QPointF d, const QBrush& brush) {
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(b);
  path.lineTo(c);
  path.lineTo(d);
  path.closeSubpath();
  p.setBrush(brush);
  p.drawPath(path);
}

// A room seen down its length: ceiling, floor and side walls meeting the far
// wall `back`.
void Box(QPainter& p, const QRectF& whole, const QRectF& back, const Deck& deck) {
  // Outlines the seams between the planes. The far wall itself is not filled here: the caller has
  // to cover `back`, with a wall or, on the bridge, with the window.
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  Quad(p, whole.topLeft(), whole.topRight(), back.topRight(), back.topLeft(), deck.wall.darker(150));
  Quad(p, whole.bottomLeft(), whole.bottomRight(), back.bottomRight(), back.bottomLeft(), deck.wall.darker(210));
  // Both side gradients start at the near edge and end at the far wall, so the walls darken with
  // depth. The left one is kept brighter than the right, as if lit from one side.
  QLinearGradient left(whole.left(), 0, back.left(), 0);
  left.setColorAt(0, deck.wall.lighter(125));
  left.setColorAt(1, deck.wall.darker(140));
  Quad(p, whole.topLeft(), back.topLeft(), back.bottomLeft(), whole.bottomLeft(), left);
  QLinearGradient right(whole.right(), 0, back.right(), 0);
  right.setColorAt(0, deck.wall.darker(110));
  right.setColorAt(1, deck.wall.darker(170));
  Quad(p, whole.topRight(), back.topRight(), back.bottomRight(), whole.bottomRight(), right);
}

// A corridor: ribbed walls running to a lit hatch, lights along the ceiling.
void Corridor(QPainter& p, double w, double h, const Deck& deck) {
  // The far wall is centred across the width, which makes the two side walls mirror images and
  // puts the middle floor line upright.
  const QRectF whole(0, 0, w, h), back(w * 0.4, h * 0.34, w * 0.2, h * 0.3);
  Box(p, whole, back, deck);
  p.setPen(Qt::NoPen);
  p.setBrush(deck.wall.darker(200));
  p.drawRect(back);
  // Takes a quarter of the width off either side, leaving a hatch half as wide as the far wall.
  // The bottom is not inset, so the hatch stands on the floor.
  const QRectF hatch = back.adjusted(back.width() * 0.25, back.height() * 0.12, -back.width() * 0.25, 0);
  // The glow goes down before the hatch, so the hatch keeps a crisp edge on top of it.
  Blob(p, hatch.center(), hatch.height(), {{0, WithAlpha(deck.light, 200)}, {1, WithAlpha(deck.light, 0)}});
  p.setBrush(WithAlpha(deck.light.lighter(120), 220));
  p.drawRect(hatch);
  for (double t : {0.16, 0.36, 0.56, 0.74, 0.88}) {  // ribs, closer together as they recede
    const QRectF rib = Lerp(whole, back, t);
    // The line thins with distance but not below one pixel: t = 0.16 gives 3.36, t = 0.74 gives
    // 1.04, and t = 0.88 would give 0.48 and is raised to 1.
    p.setPen(QPen(deck.trim, std::max(1.0, 4 * (1 - t))));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rib);
    // The lamp is a fifth of the rib's width and hangs just under its top edge, so it shrinks
    // along with the rib.
    const QRectF lamp(rib.center().x() - rib.width() * 0.1, rib.top() + 1, rib.width() * 0.2,
                      std::max(1.0, 3 * (1 - t)));
    p.fillRect(lamp, deck.light);
    Blob(p, lamp.center(), rib.width() * 0.14, {{0, WithAlpha(deck.light, 90)}, {1, WithAlpha(deck.light, 0)}});
  }
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));  // the floor grating
  // A line joins the same fraction of the near and far floor edges, so the lines converge like the
  // walls. With i = 1 it runs from w / 6 to about 0.433 w. Fractions 0 and 1 are left out because
  // Box has already outlined those edges.
  for (int i = 1; i < 6; ++i) p.drawLine(QPointF(w * i / 6.0, h), Lerp(back.bottomLeft(), back.bottomRight(), i / 6.0));
}

// An airlock: the round outer hatch in its hazard ring, a port onto space and
// the status lights.
void Airlock(QPainter& p, double w, double h, const Deck& deck) {
  const QRectF whole(0, 0, w, h), back(w * 0.1, h * 0.08, w * 0.8, h * 0.8);
  Box(p, whole, back, deck);
  QLinearGradient wall(0, back.top(), 0, back.bottom());
  wall.setColorAt(0, deck.wall.lighter(115));
  wall.setColorAt(1, deck.wall.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  p.drawRect(back);
  const QPointF c = back.center();
  // The far wall is 0.8 h high, so r is 0.336 h and the hazard ring reaches 1.18 r, about 0.396 h.
  // That just fits in the wall's half height of 0.4 h; a larger factor would push the ring over
  // the floor and ceiling.
  const double r = back.height() * 0.42;
  p.save();  // the hazard ring: amber and black wedges
  // Two circles in one path: under the path's default odd-even rule the inner one becomes a hole,
  // so the clip is the band between them. The save and restore around it stop the clip from
  // cutting off the door and lights drawn later.
  QPainterPath ring;
  ring.addEllipse(c, r * 1.18, r * 1.18);
  ring.addEllipse(c, r, r);
  p.setClipPath(ring);
  for (int i = 0; i < 16; ++i) {
    p.setBrush(i % 2 ? QColor(20, 18, 14) : QColor(230, 170, 40));
    // drawPie counts in sixteenths of a degree, so 360 * 16 / 16 is a wedge of 22.5 degrees and
    // sixteen of them close the circle. An even number keeps the colours alternating across the
    // join. The pies reach 1.3 r, past the clip, so their curved ends don't show.
    p.drawPie(QRectF(c.x() - r * 1.3, c.y() - r * 1.3, r * 2.6, r * 2.6), i * 360 * 16 / 16, 360 * 16 / 16);
  }
  p.restore();
  // The gradient's centre is shifted up and to the left of the door, which makes the flat disc
  // look domed and lit from there.
  QRadialGradient door(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  door.setColorAt(0, deck.trim.lighter(140));
  door.setColorAt(1, deck.wall.darker(200));
  p.setPen(QPen(QColor(0, 0, 0, 160), 1));
  p.setBrush(door);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));  // the seam where the two leaves meet
  // The port spans 0.22 r to 0.74 r above the seam and the wheel below spans 0.13 r to 0.57 r
  // beneath it, so neither crosses the seam and both stay on the door.
  const QPointF port = c - QPointF(0, r * 0.48);
  p.setBrush(QColor(2, 3, 10));
  p.setPen(QPen(deck.trim.lighter(150), 1.5));
  p.drawEllipse(port, r * 0.26, r * 0.26);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 235, 255));
  // Offsets are in units of r. The farthest star lies about 0.156 r from the centre, inside the
  // port's radius of 0.26 r, so no clip is needed.
  for (const QPointF& star : {QPointF(-0.1, 0.05), QPointF(0.08, -0.09), QPointF(0.12, 0.1)})
    p.drawEllipse(port + star * r, 0.7, 0.7);
  p.setPen(QPen(deck.trim.lighter(130), 1.5));  // the wheel
  p.setBrush(Qt::NoBrush);
  const QPointF hub = c + QPointF(0, r * 0.35);
  p.drawEllipse(hub, r * 0.22, r * 0.22);
  // Three full diameters, 60 degrees apart, make six spokes.
  for (int i = 0; i < 3; ++i) {
    const double a = kPi * i / 3;
    p.drawLine(hub - QPointF(std::cos(a), std::sin(a)) * r * 0.22, hub + QPointF(std::cos(a), std::sin(a)) * r * 0.22);
  }
  Blob(p, QPointF(back.left() + back.width() * 0.1, c.y() - r * 0.6), r * 0.16,
       {{0, QColor(255, 240, 230)}, {0.4, QColor(255, 60, 40, 220)}, {1, QColor(255, 60, 40, 0)}});
  Blob(p, QPointF(back.right() - back.width() * 0.1, c.y() - r * 0.6), r * 0.16,
       {{0, QColor(240, 255, 240)}, {0.4, QColor(60, 255, 110, 220)}, {1, QColor(60, 255, 110, 0)}});
}

// A cargo hold: a wide bay, a gantry crane overhead and crates on the deck.
void CargoHold(QPainter& p, double w, double h, const Deck& deck) {
  const QRectF whole(0, 0, w, h), back(w * 0.14, h * 0.16, w * 0.72, h * 0.5);
  Box(p, whole, back, deck);
  p.setPen(Qt::NoPen);
  p.setBrush(deck.wall.darker(130));
  p.drawRect(back);
  p.setPen(QPen(deck.trim.darker(120), 1.5));
  for (int i = 1; i < 6; ++i)
    p.drawLine(QPointF(back.left() + back.width() * i / 6, back.top()),
               QPointF(back.left() + back.width() * i / 6, back.bottom()));
  // The gantry with its hook.
  p.setPen(QPen(QColor(210, 170, 50), 3));
  // The rail runs at 0.12 h, above the far wall's top at 0.16 h, so it appears to hang nearer the
  // viewer. The cable starts on it and ends at 0.36 h, where the hook block begins; move these
  // values together.
  p.drawLine(QPointF(0, h * 0.12), QPointF(w, h * 0.12));
  p.setPen(QPen(QColor(40, 40, 44), 1));
  p.drawLine(QPointF(w * 0.62, h * 0.12), QPointF(w * 0.62, h * 0.36));
  p.setBrush(QColor(200, 160, 50));
  p.drawRect(QRectF(w * 0.6, h * 0.36, w * 0.04, h * 0.04));
  // Crates: a face and a lid each, stacked two high at the left.
  static const QColor colours[] = {QColor(176, 110, 40), QColor(96, 110, 60), QColor(120, 124, 132),
                                   QColor(150, 60, 40)};
  // x and y are fractions of the image's width and height, but size is a fraction of the width for
  // both directions. The stack thus depends on the image's shape: at 300 by 200 the upper crate
  // runs from 72 to 120, and 120 is where the face of the one below starts. Array order is paint
  // order, so later crates cover earlier ones.
  struct Crate {
    double x, y, size;
  } crates[] = {{0.08, 0.6, 0.22}, {0.3, 0.64, 0.2}, {0.12, 0.36, 0.2}, {0.62, 0.58, 0.26}, {0.48, 0.74, 0.16}};
  int n = 0;
  for (const Crate& k : crates) {
    const double s = k.size * w;
    const QRectF face(w * k.x, h * k.y, s, s * 0.8);
    // The lid's back edge is raised by `lid` and shifted right by 0.6 of it; the side panel uses
    // the same offset, so the two share a corner. A side of 66 gives a lid of about 14.5 and a
    // shift of about 8.7.
    const double lid = s * 0.22;
    // The index wraps after four colours, so the fifth crate takes the first one's colour again.
    const QColor colour = colours[n++ % 4];
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    Quad(p, face.topLeft(), face.topRight(), face.topRight() + QPointF(lid * 0.6, -lid),
         face.topLeft() + QPointF(lid * 0.6, -lid), colour.lighter(130));
    Quad(p, face.topRight(), face.topRight() + QPointF(lid * 0.6, -lid), face.bottomRight() + QPointF(lid * 0.6, -lid),
         face.bottomRight(), colour.darker(160));
    p.setBrush(colour);
    p.drawRect(face);
    p.setPen(QPen(colour.darker(180), 1));
    p.drawLine(face.topLeft(), face.bottomRight());
    p.drawLine(face.bottomLeft(), face.topRight());
  }
  p.setPen(Qt::NoPen);  // the hazard line along the deck
  for (int i = 0; i < 12; ++i) {
    p.setBrush(i % 2 ? QColor(20, 18, 14) : QColor(220, 170, 40));
    p.drawRect(QRectF(w * i / 12.0, h * 0.96, w / 12.0, h * 0.04));
  }
}

// The bridge: the front window onto space over a row of lit consoles and the
// captain's chair.
void Bridge(QPainter& p, double w, double h, const Deck& deck, Rng& rng) {
  const QRectF whole(0, 0, w, h), back(w * 0.16, h * 0.1, w * 0.68, h * 0.46);
  Box(p, whole, back, deck);
  QPainterPath window;
  // The window is wide at the top and narrows to the far wall's bottom corners. It hides the far
  // wall that Box left unfilled, so its lower edge must follow `back`.
  window.moveTo(w * 0.06, h * 0.06);
  window.lineTo(w * 0.94, h * 0.06);
  window.lineTo(back.right(), back.bottom());
  window.lineTo(back.left(), back.bottom());
  window.closeSubpath();
  p.save();
  p.setClipPath(window);
  p.fillRect(whole, QColor(2, 3, 12));
  p.setPen(Qt::NoPen);
  // Stars are scattered a little below the sill at 0.56 h and the clip trims them. The generator's
  // sequence is shared with the screens below, so changing the number of draws here changes their
  // bars too.
  for (int i = 0; i < 40; ++i) {
    p.setBrush(QColor(220, 230, 255, rng.Int(90, 255)));
    p.drawEllipse(QPointF(rng.Range(0, w), rng.Range(0, h * 0.6)), 0.6, 0.6);
  }
  // Placed at 0.52 h, just above the sill, so the clip cuts the planet off there and it seems to
  // rise from behind the consoles.
  PaintPlanet(p, rng, QPointF(w * 0.72, h * 0.52), h * 0.2);
  p.restore();
  // The frame waits until the clip is gone; otherwise the outer half of its stroke would be cut
  // away.
  p.setPen(QPen(deck.trim, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(window);
  p.drawLine(QPointF(w * 0.36, h * 0.06), QPointF(w * 0.4, back.bottom()));
  p.drawLine(QPointF(w * 0.64, h * 0.06), QPointF(w * 0.6, back.bottom()));
  // The console row with its screens.
  QPainterPath desk;
  desk.moveTo(0, h * 0.72);
  // A quadratic curve reaches only halfway to its control point, so the desk's upper edge peaks at
  // 0.64 h, not 0.56 h, and its lower edge at 0.77 h.
  desk.quadTo(w * 0.5, h * 0.56, w, h * 0.72);
  desk.lineTo(w, h * 0.84);
  desk.quadTo(w * 0.5, h * 0.7, 0, h * 0.84);
  desk.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 0, 160), 1));
  p.setBrush(deck.wall.darker(120));
  p.drawPath(desk);
  for (int i = 0; i < 6; ++i) {
    // The sine lifts the middle screens to follow the desk's curve: y is about 0.684 h for the
    // first and 0.642 h for the third and fourth. The screens start at 0.05 w and the last ends at
    // 0.95 w.
    const double x = w * (0.05 + i * 0.16), y = h * (0.7 - 0.06 * std::sin(kPi * (i + 0.5) / 6));
    const QRectF screen(x, y - h * 0.05, w * 0.1, h * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(deck.light, 210));
    p.drawRect(screen);
    p.setBrush(WithAlpha(QColor(255, 255, 255), 160));
    // One bright line of random length stands for the readout, so the screens don't look alike.
    p.drawRect(QRectF(screen.left() + 1, screen.top() + 1, screen.width() * rng.Range(0.3, 0.8), 1));
  }
  // The captain's chair, seen from behind.
  p.setPen(QPen(deck.trim.lighter(130), 1));
  // Painted after the consoles so that it covers the inner parts of the two middle screens: a
  // back, a wide bar for the arms, and a post running to the bottom of the image.
  p.setBrush(QColor(16, 16, 20));
  p.drawRoundedRect(QRectF(w * 0.42, h * 0.62, w * 0.16, h * 0.3), 4, 4);
  p.drawRect(QRectF(w * 0.36, h * 0.82, w * 0.28, h * 0.08));
  p.fillRect(QRectF(w * 0.47, h * 0.9, w * 0.06, h * 0.1), QColor(16, 16, 20));
}

// Chips stacked in columns on the table.
void Chips(QPainter& p, QPointF at, double r, int stacks, Rng& rng) {
  static const QColor colours[] = {QColor(200, 40, 40), QColor(30, 90, 200), QColor(240, 240, 230), QColor(30, 30, 30)};
  for (int s = 0; s < stacks; ++s) {
    // The bounds must match the colour table; a new colour is not picked until the upper one is
    // raised.
    const QColor colour = colours[rng.Int(0, 3)];
    const int height = rng.Int(2, 6);
    // A chip is 2 r wide, so a step of 2.2 r leaves a gap of 0.2 r. The row grows to the right
    // from `at`, which is the centre of the first stack's bottom chip.
    const QPointF base = at + QPointF(s * r * 2.2, 0);
    // Built from the table upwards, so a chip covers most of the one below and leaves its rim
    // showing. The last one is lighter, as the face that catches the lamp.
    for (int k = 0; k < height; ++k) {
      p.setPen(QPen(colour.darker(200), 1));
      p.setBrush(k == height - 1 ? colour.lighter(120) : colour);
      p.drawEllipse(base - QPointF(0, k * r * 0.35), r, r * 0.4);
    }
  }
}

}  // namespace

// Picks the colours and the room from the file name. The tags are tried in order (airlock, cargo,
// bridge), so the first match wins, and a name with none of them becomes a corridor.
void PaintBoardingRoom(QImage& image, const std::string& file) {
  const double w = image.width(), h = image.height();
  const Deck deck = DeckOf(file);
  // Seeding from the name ties the random details to the file, so repainting it gives the same
  // picture. Of the four rooms only the bridge draws from this generator.
  Rng rng(SeedOf(file));
  image.fill(deck.wall.darker(250));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (Has(file, "_airlock"))
    Airlock(p, w, h, deck);
  else if (Has(file, "_cargo"))
    CargoHold(p, w, h, deck);
  else if (Has(file, "_bridge"))
    Bridge(p, w, h, deck, rng);
  else
    Corridor(p, w, h, deck);
  // Shadow in the corners of the room.
  QRadialGradient dark(w / 2, h / 2, std::hypot(w, h) * 0.6);
  // Fully clear out to 0.6 of the radius. The radius is 0.6 of the diagonal and a corner lies at
  // 0.5 of it, so corners fall at about 0.83 of the gradient and get an alpha near 88, not the
  // full 150.
  dark.setColorAt(0.6, QColor(0, 0, 0, 0));
  dark.setColorAt(1, QColor(0, 0, 0, 150));
  p.fillRect(QRectF(0, 0, w, h), dark);
}

// The bar: bottles on lit shelves behind the barman, lamps over the counter
// and a port onto space.
void PaintBar(QImage& image, Rng& rng) {
  // Painted from back to front: wall, port, shelves, barman, lamplight, counter, glasses. The
  // layers hide one another's lower edges, so the order matters.
  const double w = image.width(), h = image.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wall(0, 0, 0, h);
  wall.setColorAt(0, QColor(34, 22, 26));
  wall.setColorAt(1, QColor(12, 8, 12));
  p.fillRect(QRectF(0, 0, w, h), wall);
  // The port onto space, top right.
  const QPointF port(w * 0.84, h * 0.2);
  const double pr = h * 0.13;
  p.save();
  QPainterPath round;
  round.addEllipse(port, pr, pr);
  p.setClipPath(round);
  p.fillRect(QRectF(port.x() - pr, port.y() - pr, 2 * pr, 2 * pr), QColor(2, 3, 12));
  p.setPen(Qt::NoPen);
  // Stars fall anywhere in the square round the port and the round clip drops those in the
  // corners, so fewer than fourteen may show.
  for (int i = 0; i < 14; ++i) {
    p.setBrush(QColor(230, 235, 255, rng.Int(100, 255)));
    p.drawEllipse(port + QPointF(rng.Range(-pr, pr), rng.Range(-pr, pr)), 0.7, 0.7);
  }
  PaintPlanet(p, rng, port + QPointF(pr * 0.4, pr * 0.5), pr * 0.6);
  p.restore();
  p.setPen(QPen(QColor(120, 100, 80), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(port, pr, pr);
  // Shelves of bottles, lit from below.
  static const QColor glass[] = {QColor(60, 140, 70), QColor(150, 70, 30), QColor(190, 160, 60),
                                 QColor(70, 90, 170), QColor(160, 40, 60), QColor(200, 200, 210)};
  for (int shelf = 0; shelf < 3; ++shelf) {
    const double y = h * (0.2 + shelf * 0.15), right = w * 0.68;
    // The gradient is transparent at the top and strongest at the shelf, which makes the light
    // seem to come from the board up through the glass.
    QLinearGradient glow(0, y - h * 0.08, 0, y);
    glow.setColorAt(0, QColor(255, 170, 80, 0));
    glow.setColorAt(1, QColor(255, 170, 80, 60));
    p.fillRect(QRectF(w * 0.04, y - h * 0.09, right - w * 0.04, h * 0.09), glow);
    // The step is taken at the end of the body because it depends on the bottle's random width. It
    // is at least 0.03 w and at most 0.055 w, so the loop ends and a shelf holds about 11 to 20
    // bottles.
    for (double x = w * 0.06; x < right - w * 0.03;) {
      const double bw = w * rng.Range(0.025, 0.04), bh = h * rng.Range(0.05, 0.085);
      const QColor colour = glass[rng.Int(0, 5)];
      QPainterPath bottle;
      bottle.addRoundedRect(QRectF(x, y - bh * 0.7, bw, bh * 0.7), 1.5, 1.5);
      // The neck reaches down to 0.68 of the bottle's height and the body starts at 0.7, so they
      // overlap slightly. simplified() then merges them into one outline; without it the overlap
      // would show inner lines and, under the odd-even rule, an unfilled sliver.
      bottle.addRect(QRectF(x + bw * 0.35, y - bh, bw * 0.3, bh * 0.32));
      p.setPen(QPen(colour.darker(200), 0.8));
      p.setBrush(colour);
      p.drawPath(bottle.simplified());
      p.setPen(QPen(QColor(255, 255, 255, 120), 1));
      p.drawLine(QPointF(x + bw * 0.25, y - bh * 0.6), QPointF(x + bw * 0.25, y - bh * 0.1));
      x += bw + w * rng.Range(0.005, 0.015);
    }
    // The board is drawn after its bottles, so their bases sit cleanly on its top edge.
    p.fillRect(QRectF(w * 0.04, y, right - w * 0.04, h * 0.012), QColor(110, 80, 56));
  }
  // The bust's box ends at 0.72 h while the counter starts at 0.66 h, so the counter painted later
  // hides the cut-off bottom and puts the barman behind it.
  PaintBust(p, QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.42), "barman");
  for (double x : {w * 0.18, w * 0.62}) LampLight(p, QPointF(x, h * 0.06), h * 0.7, w * 0.34, QColor(255, 200, 120));
  // The counter with its polished rim and two glasses.
  QLinearGradient top(0, h * 0.66, 0, h * 0.74);
  top.setColorAt(0, QColor(120, 80, 50));
  top.setColorAt(1, QColor(60, 36, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(top);
  p.drawRect(QRectF(0, h * 0.66, w, h * 0.08));
  p.fillRect(QRectF(0, h * 0.66, w, 1.5), QColor(255, 200, 130, 200));
  QLinearGradient front(0, h * 0.74, 0, h);
  front.setColorAt(0, QColor(40, 24, 20));
  front.setColorAt(1, QColor(14, 8, 8));
  p.setBrush(front);
  p.drawRect(QRectF(0, h * 0.74, w, h * 0.26));
  p.fillRect(QRectF(0, h * 0.8, w, 2), WithAlpha(palette::Amber, 150));
  // The glasses end at 0.69 h, within the counter top's 0.66 h to 0.74 h, so they stand on it
  // rather than on its edge. Their fill is translucent, letting the bar show through.
  for (double x : {w * 0.2, w * 0.76}) {
    QPainterPath cup;
    cup.moveTo(x - w * 0.03, h * 0.6);
    cup.lineTo(x + w * 0.03, h * 0.6);
    cup.lineTo(x + w * 0.022, h * 0.69);
    cup.lineTo(x - w * 0.022, h * 0.69);
    cup.closeSubpath();
    p.setPen(QPen(QColor(230, 230, 240, 160), 1));
    p.setBrush(QColor(230, 150, 50, 160));
    p.drawPath(cup);
  }
}

// A card game: a hand of cards and stacks of chips on a green table under a
// lamp.
void PaintCardGame(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF whole(0, 0, w, h);
  p.fillRect(whole, QColor(20, 10, 6));
  QRadialGradient lamp(w / 2, h * 0.2, h);
  lamp.setColorAt(0, QColor(255, 210, 140, 180));
  lamp.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(whole, lamp);
  p.setPen(QPen(QColor(20, 40, 20), 2));
  p.setBrush(QColor(30, 96, 50));
  // The table is wider than the image and reaches past its bottom, so only its far rim is seen and
  // the viewer seems to sit at it.
  p.drawEllipse(QPointF(w / 2, h * 0.75), w * 0.55, h * 0.32);
  for (int i = 0; i < 5; ++i) {
    p.save();
    // Moving before rotating turns a card about its own spot; the other way round, the rotation
    // would swing its position round the image's corner. Angles run from -20 to 20 degrees, with
    // the third card upright, and restore() drops the transform before the next.
    p.translate(w * (0.3 + i * 0.1), h * 0.68);
    p.rotate(-20 + i * 10);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(240, 236, 226));
    p.drawRoundedRect(QRectF(-w * 0.05, -h * 0.1, w * 0.1, h * 0.18), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? QColor(190, 30, 30) : QColor(20, 20, 20));
    // Both radii use the width so the pip stays round in an image that isn't square. -0.01 h is
    // the middle of the card, which spans -0.1 h to 0.08 h.
    p.drawEllipse(QPointF(0, -h * 0.01), w * 0.018, w * 0.018);
    p.restore();
  }
  // Drawn after the cards so the stacks lie in front of them. Both calls share the generator, so
  // the second set depends on how many numbers the first used.
  Chips(p, QPointF(w * 0.14, h * 0.86), w * 0.04, 3, rng);
  Chips(p, QPointF(w * 0.7, h * 0.88), w * 0.04, 3, rng);
  LampLight(p, QPointF(w / 2, h * 0.05), h * 0.45, w * 0.6, QColor(255, 210, 140));
}

// The age drug: a vial of white powder and a heap of it beside the stake on
// a dark table, the dealer a hooded shape behind.
void PaintAgeDrug(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient booth(0, 0, 0, h);
  booth.setColorAt(0, QColor(20, 16, 24));
  booth.setColorAt(1, QColor(6, 5, 8));
  p.fillRect(QRectF(0, 0, w, h), booth);
  // The dealer: a hood and shoulders, a rim of cold light, eyes in the shadow.
  QPainterPath dealer;
  // The hood, shoulders and eyes are placed relative to this point, so moving it moves the whole
  // figure.
  const QPointF head(w * 0.66, h * 0.3);
  // The outline goes over the hood, down the right shoulder, along the bottom and back up the
  // mirrored left side to its start. Its bottom is at 0.8 h, below the table's edge at 0.62 h, so
  // the table hides it.
  dealer.moveTo(head + QPointF(-w * 0.1, h * 0.04));
  dealer.cubicTo(head + QPointF(-w * 0.12, -h * 0.16), head + QPointF(w * 0.12, -h * 0.16),
                 head + QPointF(w * 0.1, h * 0.04));
  dealer.cubicTo(head + QPointF(w * 0.26, h * 0.12), head + QPointF(w * 0.32, h * 0.3),
                 head + QPointF(w * 0.34, h * 0.5));
  dealer.lineTo(head + QPointF(-w * 0.34, h * 0.5));
  dealer.cubicTo(head + QPointF(-w * 0.32, h * 0.3), head + QPointF(-w * 0.26, h * 0.12),
                 head + QPointF(-w * 0.1, h * 0.04));
  p.setPen(QPen(QColor(90, 170, 190, 120), 1.5));
  p.setBrush(QColor(10, 10, 14));
  p.drawPath(dealer);
  for (double s : {-1.0, 1.0})
    Blob(p, head + QPointF(s * w * 0.03, -h * 0.01), w * 0.014,
         {{0, QColor(255, 220, 160)}, {1, QColor(255, 160, 60, 0)}});
  // The table under the lamp.
  QLinearGradient table(0, h * 0.62, 0, h);
  table.setColorAt(0, QColor(70, 46, 32));
  table.setColorAt(1, QColor(20, 12, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(table);
  p.drawRect(QRectF(0, h * 0.62, w, h * 0.38));
  LampLight(p, QPointF(w * 0.36, h * 0.04), h * 0.86, w * 0.62, QColor(255, 230, 190));
  p.setPen(Qt::NoPen);  // dust in the beam
  for (int i = 0; i < 24; ++i) {
    // The beam widens evenly from the lamp at 0.04 h, up to half its width of 0.62 w. At y = 0.45
    // h the spread is 0.155 w, and the factor 0.8 keeps motes within 0.124 w of the axis. These
    // numbers repeat those of the LampLight call above and must change with them.
    const double y = rng.Range(h * 0.1, h * 0.6), spread = w * 0.31 * (y - h * 0.04) / (h * 0.82);
    p.setBrush(QColor(255, 240, 210, rng.Int(40, 120)));
    p.drawEllipse(QPointF(w * 0.36 + rng.Range(-spread, spread) * 0.8, y), 0.6, 0.6);
  }
  // The vial.
  const QRectF vial(w * 0.26, h * 0.5, w * 0.1, h * 0.26);
  p.setPen(QPen(QColor(220, 230, 240, 200), 1.2));
  p.setBrush(QColor(200, 220, 240, 50));
  p.drawRoundedRect(vial, w * 0.03, w * 0.03);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 246, 250));
  // The powder starts at 45% of the vial's height and is inset by two pixels, so glass shows round
  // it. The glint drawn below stops at 40%, clear of the powder.
  p.drawRoundedRect(QRectF(vial.left() + 2, vial.top() + vial.height() * 0.45, vial.width() - 4, vial.height() * 0.52),
                    w * 0.02, w * 0.02);
  p.setBrush(QColor(150, 150, 160));
  // The cap dips 0.005 h below the vial's top, so no gap opens between them.
  p.drawRect(QRectF(vial.left() - 1, vial.top() - h * 0.035, vial.width() + 2, h * 0.04));
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.drawLine(QPointF(vial.left() + 3, vial.top() + 4), QPointF(vial.left() + 3, vial.top() + vial.height() * 0.4));
  Blob(p, vial.center(), vial.height() * 0.7, {{0, QColor(255, 255, 255, 50)}, {1, QColor(255, 255, 255, 0)}});
  // The heap of powder.
  QRadialGradient heap(QPointF(w * 0.5, h * 0.76), w * 0.1);
  heap.setColorAt(0, QColor(255, 255, 255));
  heap.setColorAt(0.7, QColor(220, 220, 228));
  heap.setColorAt(1, QColor(160, 160, 170, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(heap);
  // The span is in sixteenths of a degree: from 0, 180 * 16 takes the upper half of the ellipse.
  // Its flat side lies at 0.77 h, where the thin ellipse drawn next rounds off the foot of the
  // heap.
  p.drawChord(QRectF(w * 0.4, h * 0.72, w * 0.2, h * 0.1), 0, 180 * 16);
  p.setBrush(QColor(235, 235, 240, 200));
  p.drawEllipse(QPointF(w * 0.5, h * 0.77), w * 0.1, h * 0.015);
  // The stake: a stack of gold credit chips.
  for (int k = 0; k < 6; ++k) {
    p.setPen(QPen(QColor(120, 80, 10), 1));
    // The last of the six chips is the visible face and gets the brighter gold; the 5 here must
    // follow the loop's count.
    p.setBrush(k == 5 ? QColor(255, 220, 100) : QColor(220, 170, 50));
    p.drawEllipse(QPointF(w * 0.76, h * 0.8 - k * h * 0.018), w * 0.06, h * 0.02);
  }
}

// A news broadcast: the newsreader before a holographic globe, the headline
// band and the ticker beneath, the live light in the corner.
void PaintNews(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient studio(0, 0, w, h);
  studio.setColorAt(0, QColor(14, 30, 62));
  studio.setColorAt(1, QColor(4, 8, 20));
  p.fillRect(QRectF(0, 0, w, h), studio);
  // The globe: a wire sphere in the studio's light.
  const QPointF globe(w * 0.72, h * 0.36);
  const double gr = h * 0.26;
  Blob(p, globe, gr * 1.3, {{0, QColor(60, 160, 255, 90)}, {1, QColor(60, 160, 255, 0)}});
  p.setPen(QPen(QColor(110, 210, 255, 170), 1));
  p.setBrush(QColor(30, 80, 140, 80));
  p.drawEllipse(globe, gr, gr);
  p.setBrush(Qt::NoBrush);
  // An ellipse squeezed sideways gives a left and a right meridian at once. The half widths are
  // about 0.92, 0.71 and 0.38 of the radius, bunching towards the rim as on a real sphere.
  for (int i = 1; i < 4; ++i) p.drawEllipse(globe, gr * std::cos(kPi / 2 * i / 4.0), gr);  // meridians
  for (int i = -2; i <= 2; ++i) {                                                          // parallels
    // The half length comes from the circle's equation, so the line ends on the rim: about 0.94 of
    // the radius for i = 1 and 0.75 for i = 2. At i = 3 it would shrink to nothing, hence the
    // loop's range.
    const double y = globe.y() + gr * i / 3.0, half = gr * std::sqrt(1 - (i / 3.0) * (i / 3.0));
    p.drawLine(QPointF(globe.x() - half, y), QPointF(globe.x() + half, y));
  }
  PaintBust(p, QRectF(w * 0.06, h * 0.1, w * 0.48, h * 0.62), "newsreader");
  // The desk before the newsreader.
  QLinearGradient desk(0, h * 0.6, 0, h * 0.72);
  desk.setColorAt(0, QColor(70, 90, 120));
  desk.setColorAt(1, QColor(20, 26, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(desk);
  // Covers the lower part of the newsreader's box, which ends at 0.72 h, and meets the headline
  // band there.
  p.drawRect(QRectF(0, h * 0.62, w, h * 0.1));
  p.fillRect(QRectF(0, h * 0.62, w, 1.5), QColor(150, 220, 255, 200));
  // The headline band and the ticker.
  p.fillRect(QRectF(0, h * 0.72, w, h * 0.13), QColor(170, 26, 30));
  // Both sides use the height, so this stays a square whatever the image's shape.
  p.fillRect(QRectF(w * 0.03, h * 0.74, h * 0.09, h * 0.09), QColor(240, 240, 244));
  TextBars(p, QRectF(w * 0.1, h * 0.74, w * 0.84, h * 0.09), 2, QColor(255, 236, 236), rng);
  p.fillRect(QRectF(0, h * 0.86, w, h * 0.1), QColor(8, 12, 20));
  TextBars(p, QRectF(w * 0.03, h * 0.875, w * 0.94, h * 0.07), 1, QColor(170, 210, 240), rng);
  Blob(p, QPointF(w * 0.07, h * 0.07), h * 0.035,
       {{0, QColor(255, 220, 220)}, {0.5, QColor(255, 40, 40)}, {1, QColor(255, 40, 40, 0)}});
  p.fillRect(QRectF(w * 0.11, h * 0.055, w * 0.08, h * 0.03), QColor(255, 255, 255, 200));
  // Drawn last and almost transparent, so the lines lie over the whole picture, captions included,
  // without hiding them.
  p.setPen(QPen(QColor(120, 220, 255, 12), 1));  // the screen's scan lines
  for (double y = 0; y < h; y += 3) p.drawLine(QPointF(0, y), QPointF(w, y));
}

// A wedding in a station's chapel: the couple under an arch of blossoms
// before the great window, the groom in his faction's colours, the carpet
// and candles in them too.
void PaintWedding(QImage& image, const std::string& file, Rng& rng) {
  const double w = image.width(), h = image.height();
  // These colours stay for a name that matches none of the tags below. In the branches the comma
  // joins two assignments into one statement, so both depend on the condition; splitting them
  // needs braces.
  QColor uniform(28, 44, 84), accent(110, 170, 255);
  if (Has(file, "outerrim"))
    uniform = QColor(96, 80, 46), accent = QColor(255, 190, 90);
  else if (Has(file, "coalition"))
    uniform = QColor(34, 66, 44), accent = QColor(130, 230, 150);
  else if (Has(file, "syndicate"))
    uniform = QColor(60, 30, 72), accent = QColor(220, 140, 255);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient hall(0, 0, 0, h);
  hall.setColorAt(0, QColor(30, 24, 32));
  hall.setColorAt(1, QColor(10, 8, 12));
  p.fillRect(QRectF(0, 0, w, h), hall);
  // The great window.
  const QPointF c(w * 0.5, h * 0.42);
  // The window's centre and radius also place the arch of blossoms, so changing them moves both.
  const double r = h * 0.36;
  p.save();
  QPainterPath window;
  window.addEllipse(c, r, r);
  p.setClipPath(window);
  // The sky is painted on an image of its own, sized to the window, then copied in under the round
  // clip. The casts drop the fraction: at h = 110 the diameter 79.2 becomes 79.
  QImage view(static_cast<int>(2 * r), static_cast<int>(2 * r), QImage::Format_RGB32);
  Space(view, rng, 0.8, 1.2);
  p.drawImage(QPointF(c.x() - r, c.y() - r), view);
  PaintPlanet(p, rng, c + QPointF(r * 0.45, r * 0.5), r * 0.5);
  p.restore();
  p.setPen(QPen(QColor(150, 140, 130), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  // The carpet and the candles.
  QPainterPath carpet;
  // The carpet widens from 0.12 w at the far end to 0.44 w at the bottom edge, which makes it seem
  // to run towards the viewer.
  carpet.moveTo(w * 0.44, h * 0.75);
  carpet.lineTo(w * 0.56, h * 0.75);
  carpet.lineTo(w * 0.72, h);
  carpet.lineTo(w * 0.28, h);
  carpet.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(uniform.lighter(130));
  p.drawPath(carpet);
  // The positions mirror each other about the middle, two on either side, outside the carpet. The
  // flame sits at 0.69 h, just above the candle's top.
  for (double x : {0.08, 0.16, 0.84, 0.92}) {
    p.fillRect(QRectF(w * x - 1.5, h * 0.7, 3, h * 0.12), QColor(240, 230, 210));
    Blob(p, QPointF(w * x, h * 0.69), h * 0.03,
         {{0, QColor(255, 250, 220)}, {0.4, QColor(255, 190, 90, 200)}, {1, QColor(255, 150, 50, 0)}});
  }
  // The couple.
  PaintBust(p, QRectF(w * 0.12, h * 0.34, w * 0.44, h * 0.66), "groom " + file, uniform);
  // Painted second, so the bride stands in front where the two boxes overlap, from 0.44 w to 0.56
  // w. The uniform colour goes to the groom alone.
  PaintBust(p, QRectF(w * 0.44, h * 0.36, w * 0.42, h * 0.64), "bride " + file);
  // The arch of blossoms.
  for (int i = 0; i <= 26; ++i) {
    // The angle runs from pi at the left foot to 0 at the right, so i = 13 is the top of the arch.
    const double a = kPi * (1 - i / 26.0);
    // The sine is negated because y grows downwards. The half circle is slightly larger than the
    // window and lowered by 0.35 r, so its top is 0.73 r above the window's centre. Being drawn
    // after the couple, the blossoms lie in front of them.
    const QPointF at = c + QPointF(std::cos(a) * r * 1.08, -std::sin(a) * r * 1.08 + r * 0.35);
    const double size = h * rng.Range(0.018, 0.03);
    p.setPen(Qt::NoPen);
    // i % 3 is zero for every third blossom, starting with the first, and those take the faction's
    // accent colour.
    p.setBrush(i % 3 ? QColor(250, 246, 240) : accent);
    p.drawEllipse(at, size, size);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(at, size * 0.3, size * 0.3);
  }
}

}  // namespace art::kit
