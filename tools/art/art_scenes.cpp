// Scenes: space pictures composed for what they name. A stranded courier is
// a ship adrift among its debris, a dockyard a ship in its dock, an asteroid
// field rocks across the view; a missile in flight is the missile itself.
// Pictures carry no caption: the screens' labels say what they show.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <QRadialGradient>

#include "state/ship_types.h"
#include "tools/art/art.h"

namespace art {

namespace {

// A ship of the type laid over the scene (the ship's own dark space drops
// out, so only the lit ship shows).
void LayShip(QPainter& p, int type, const std::string& faction, const std::string& suffix, QRectF at, double angle) {
  const QImage ship = ShipPicture(type, faction, suffix, static_cast<int>(at.width()), static_cast<int>(at.height()));
  p.save();
  p.translate(at.center());
  p.rotate(angle);
  p.setCompositionMode(QPainter::CompositionMode_Lighten);
  p.drawImage(QPointF(-at.width() / 2, -at.height() / 2), ship);
  p.restore();
}

void Rock(QPainter& p, Rng& rng, QPointF c, double r) {
  QPainterPath rock;
  const int n = rng.Int(7, 11);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.14159265358979 * i / n, rr = r * rng.Range(0.7, 1.0);
    const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    i == 0 ? rock.moveTo(q) : rock.lineTo(q);
  }
  rock.closeSubpath();
  QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
  g.setColorAt(0, QColor(150, 132, 112));
  g.setColorAt(1, QColor(20, 16, 14));
  p.setPen(QPen(QColor(10, 8, 6), 1));
  p.setBrush(g);
  p.drawPath(rock);
}

// A round glow fading out through the given colour stops.
void Blob(QPainter& p, QPointF c, double r, std::initializer_list<std::pair<double, QColor>> stops) {
  QRadialGradient g(c, r);
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Burst(QPainter& p, QPointF c, double r) {
  Blob(p, c, r, {{0, QColor(255, 255, 230, 255)}, {0.25, QColor(255, 200, 90, 230)}, {0.6, QColor(230, 80, 30, 140)},
                 {1, QColor(120, 20, 10, 0)}});
}

struct PlaceLook {
  const char* word;
  QColor low, high;
  bool banded, ringed, sharp;
};

const PlaceLook kPlaces[] = {
    {"earth", QColor(30, 80, 170), QColor(70, 150, 70), false, false, true},
    {"ocean", QColor(20, 60, 150), QColor(200, 190, 140), false, false, true},
    {"jungle", QColor(30, 90, 40), QColor(110, 170, 60), false, false, false},
    {"desert", QColor(200, 150, 90), QColor(150, 100, 60), false, false, false},
    {"dark", QColor(40, 36, 52), QColor(100, 90, 120), false, false, false},
    {"red", QColor(150, 50, 36), QColor(80, 24, 20), false, false, false},
    {"toxic", QColor(170, 180, 50), QColor(90, 120, 30), true, false, false},
    {"ice", QColor(190, 220, 240), QColor(120, 160, 200), false, false, false},
    {"moon", QColor(150, 150, 150), QColor(90, 90, 96), false, false, false},
    {"mars", QColor(190, 90, 50), QColor(120, 50, 30), false, false, false},
    {"jupiter", QColor(210, 170, 120), QColor(150, 90, 60), true, false, false},
    {"saturn", QColor(220, 200, 150), QColor(170, 140, 90), true, true, false},
};

void PaintStar(QPainter& p, QPointF c, double r) {
  Blob(p, c, r * 2.2, {{0, QColor(255, 250, 220, 255)}, {0.3, QColor(255, 220, 120, 230)}, {0.5, QColor(255, 150, 50, 120)},
                       {1, QColor(200, 60, 10, 0)}});
}

void PaintVortex(QPainter& p, QPointF c, double r, Rng& rng) {
  const QColor hue = rng.Chance(0.5) ? QColor(120, 180, 255) : QColor(200, 120, 255);
  for (int arm = 0; arm < 4; ++arm)
    for (int k = 0; k < 60; ++k) {
      const double a = arm * 3.14159265358979 / 2 + k * 0.12, rr = r * (0.1 + k / 60.0);
      QColor dot = hue;
      dot.setAlpha(200 - k * 3);
      p.setPen(Qt::NoPen);
      p.setBrush(dot);
      p.drawEllipse(c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.7), r * 0.05, r * 0.05);
    }
  QRadialGradient eye(c, r * 0.3);
  eye.setColorAt(0, QColor(0, 0, 0, 255));
  eye.setColorAt(0.6, QColor(0, 0, 0, 200));
  eye.setColorAt(1, QColor(hue.red(), hue.green(), hue.blue(), 0));
  p.setBrush(eye);
  p.drawEllipse(c, r * 0.3, r * 0.21);
}

void PaintCity(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  static const QColor skies[][2] = {{QColor(20, 30, 70), QColor(200, 110, 70)}, {QColor(10, 12, 30), QColor(60, 40, 90)},
                                    {QColor(40, 80, 120), QColor(200, 190, 150)}, {QColor(30, 10, 20), QColor(170, 70, 40)}};
  const auto& sky = skies[rng.Int(0, 3)];
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, sky[0]);
  g.setColorAt(0.75, sky[1]);
  p.fillRect(QRectF(0, 0, w, h), g);
  PaintPlanet(p, rng, QPointF(w * rng.Range(0.15, 0.85), h * 0.2), h * rng.Range(0.07, 0.14));
  for (int layer = 0; layer < 3; ++layer) {
    const QColor shade = QColor(10 + layer * 12, 12 + layer * 12, 20 + layer * 14);
    for (double x = -rng.Range(0, 10); x < w;) {
      const double bw = w * rng.Range(0.05, 0.12), bh = h * rng.Range(0.15, 0.5) * (1.0 - layer * 0.2);
      const QRectF b(x, h - bh, bw, bh);
      p.setPen(Qt::NoPen);
      p.setBrush(shade);
      if (rng.Chance(0.2))
        p.drawChord(QRectF(b.left(), b.top(), b.width(), b.width()), 0, 180 * 16), p.drawRect(b.adjusted(0, b.width() / 2, 0, 0));
      else
        p.drawRect(b);
      for (double wy = b.top() + 4; wy < h - 3; wy += 5)
        for (double wx = b.left() + 2; wx < b.right() - 2; wx += 4)
          if (rng.Chance(0.3)) p.fillRect(QRectF(wx, wy, 1.6, 1.6), QColor(255, 220, 150, 120 + layer * 40));
      x += bw + rng.Range(0, 4);
    }
  }
}

// Suns, planets, wormholes, pirate bases and cities, named by their picture
// stem ("earth4", "earth4r", "city_tortuga"). False for any other name.
bool PaintPlace(QImage& image, const std::string& file, Rng& rng) {
  const double w = image.width(), h = image.height();
  const std::string stem = file.substr(0, file.find_last_of('.'));
  const bool small = w <= 48;
  auto starts = [&](const char* word) { return stem.rfind(word, 0) == 0; };
  if (starts("city")) {
    PaintCity(image, rng);
    return true;
  }
  const PlaceLook* look = nullptr;
  for (const PlaceLook& place : kPlaces)
    if (starts(place.word)) look = &place;
  const bool sun = stem == "sun" || stem == "sunr", vortex = starts("wormhole") || starts("anomaly"),
             base = starts("piratebase");
  if (!look && !sun && !vortex && !base) return false;
  image.fill(QColor(0, 0, 0));
  if (!small) {
    PaintNebula(image, rng, 0.5);
    PaintStarfield(image, rng, 0.8);
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = small ? QPointF(w / 2, h / 2) : QPointF(w * rng.Range(0.4, 0.6), h * rng.Range(0.42, 0.58));
  const double r = std::min(w, h) * (small ? 0.44 : 0.36);
  if (sun) {
    PaintStar(p, c, r * (small ? 0.45 : 0.5));
  } else if (vortex) {
    PaintVortex(p, c, r, rng);
  } else if (base) {
    LayShip(p, 30, "pirate", "_l_n.jpg", QRectF(0, 0, w, h), 0);
  } else {
    PlanetLook planet{look->low, look->high, look->banded, look->ringed, look->sharp};
    // Every stem of a kind ("earth2", "earth7") is a world of its own.
    Rng world(SeedOf("world " + stem.substr(0, stem.size() - (stem.back() == 'r' ? 1 : 0))));
    planet.low = planet.low.lighter(world.Int(85, 120));
    planet.high = planet.high.darker(world.Int(85, 120));
    if (!planet.ringed) planet.ringed = !small && world.Chance(0.15);
    PaintPlanet(p, world, c, planet.ringed ? r * 0.7 : r, planet);
    if (!small && world.Chance(0.5)) {
      PlanetLook moon{QColor(150, 150, 150), QColor(80, 80, 86), false, false, false};
      PaintPlanet(p, world, c + QPointF(r * 1.3, -r * 0.9), r * 0.13, moon);
    }
  }
  return true;
}

}  // namespace

void PaintPicture(QImage& image, const Entry& entry, Rng& rng) {
  const double w = image.width(), h = image.height();
  const std::string name = Lower(entry.file + " " + entry.caption);
  const std::string file = Lower(entry.file);
  // A missile or mine in flight, on flat black (the fight keys it out),
  // facing its side's enemy.
  if (Has(file, "_side_")) {
    image.fill(QColor(2, 3, 8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (Has(file, "mine")) {
      const QPointF c(w / 2, h / 2);
      const double r = std::min(w, h) * 0.3;
      QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
      g.setColorAt(0, Has(file, "mine2") ? QColor(220, 200, 90) : QColor(170, 176, 186));
      g.setColorAt(1, QColor(20, 22, 26));
      p.setPen(QPen(QColor(8, 8, 10), 1));
      p.setBrush(g);
      for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        p.drawEllipse(c + QPointF(std::cos(a) * r * 1.15, std::sin(a) * r * 1.15), r * 0.2, r * 0.2);
      }
      p.drawEllipse(c, r, r);
      QRadialGradient light(c, r * 0.3);
      light.setColorAt(0, QColor(255, 60, 40));
      light.setColorAt(1, QColor(255, 60, 40, 0));
      p.setBrush(light);
      p.setPen(Qt::NoPen);
      p.drawEllipse(c, r * 0.3, r * 0.3);
      return;
    }
    const bool left = Has(file, "_side_r");
    if (left) {
      p.translate(w, 0);
      p.scale(-1, 1);
    }
    Rng look(SeedOf(file.substr(0, file.find("_side_"))));
    const double len = w * 0.7, bh = h * look.Range(0.16, 0.26);
    const QPointF tail(w * 0.18, h / 2);
    QRadialGradient flame(tail, w * 0.2);
    flame.setColorAt(0, QColor(255, 255, 230, 240));
    flame.setColorAt(0.3, QColor(255, 160, 60, 200));
    flame.setColorAt(1, QColor(255, 80, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawEllipse(tail - QPointF(w * 0.08, 0), w * 0.16, bh * 0.7);
    static const QColor bodies[] = {QColor(200, 204, 210), QColor(120, 130, 90), QColor(170, 60, 50), QColor(70, 80, 110),
                                    QColor(210, 180, 90)};
    const QColor body = bodies[look.Int(0, 4)];
    const QPainterPath m = MissileOutline(tail, len, bh, look.Range(0.8, 1.6));
    QLinearGradient g(0, tail.y() - bh, 0, tail.y() + bh);
    g.setColorAt(0, body.lighter(150));
    g.setColorAt(1, body.darker(300));
    p.setPen(QPen(QColor(10, 10, 14), 1));
    p.setBrush(g);
    p.drawPath(m);
    p.fillRect(QRectF(tail.x() + len * look.Range(0.5, 0.7), tail.y() - bh / 2, len * 0.05, bh), QColor(220, 60, 40));
    return;
  }

  if (PaintPlace(image, file, rng)) return;
  // A cutout, shown transparent, has its subject alone on flat black, drawn
  // small enough to leave the edges (and the corner that keys it) black.
  const bool cutout = entry.kind == "cutout";
  if (cutout) image.fill(QColor(0, 0, 0));
  else PaintBackdrop(image, entry, rng);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (cutout) {
    p.translate(w * 0.15, h * 0.15);
    p.scale(0.7, 0.7);
  }
  const QRectF whole(0, 0, w, h);
  if (Has(name, "courier") || Has(name, "ghost") || Has(name, "lifepod") || Has(name, "adrift") || Has(name, "wreck")) {
    // A ship adrift: tilted, dark engines, debris around it.
    LayShip(p, Has(name, "lifepod") ? 21 : Has(name, "ghost") ? 14 : 5, Has(name, "ghost") ? "pirate" : "federation",
            "_adrift_damaged.jpg", QRectF(w * 0.1, h * 0.2, w * 0.8, h * 0.6), rng.Range(-28, -14));
    for (int i = 0; i < 9; ++i) {
      const QPointF c(rng.Range(0, w), rng.Range(0, h));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 120, 130, 200));
      p.drawRect(QRectF(c.x(), c.y(), rng.Range(1.5, 4), rng.Range(1, 3)));
    }
  } else if (Has(name, "dock") || Has(name, "shipyard")) {
    // A ship in the scaffolding of a dock, work lights along the girders.
    LayShip(p, 9, "federation", "_l_n.jpg", QRectF(w * 0.05, h * 0.25, w * 0.9, h * 0.5), 0);
    p.setPen(QPen(QColor(160, 150, 120), std::max(2.0, w * 0.015)));
    for (double x : {w * 0.12, w * 0.5, w * 0.88}) p.drawLine(QPointF(x, 0), QPointF(x, h));
    p.drawLine(QPointF(0, h * 0.2), QPointF(w, h * 0.2));
    p.drawLine(QPointF(0, h * 0.8), QPointF(w, h * 0.8));
    p.setPen(QPen(QColor(160, 150, 120, 120), 1));
    for (double x = 0; x < w; x += w / 10) {
      p.drawLine(QPointF(x, h * 0.2), QPointF(x + w / 10, h * 0.8));
      p.drawLine(QPointF(x + w / 10, h * 0.2), QPointF(x, h * 0.8));
    }
    for (int i = 0; i < 8; ++i) Burst(p, QPointF(w * (0.06 + i * 0.125), i % 2 ? h * 0.2 : h * 0.8), std::max(2.0, w * 0.02));
  } else if (Has(name, "card") || Has(name, "bar") || Has(name, "casino")) {
    // Cards on a lit table.
    p.fillRect(whole, QColor(20, 10, 6));
    QRadialGradient lamp(w / 2, h * 0.2, h);
    lamp.setColorAt(0, QColor(255, 210, 140, 180));
    lamp.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(whole, lamp);
    p.setPen(QPen(QColor(20, 40, 20), 2));
    p.setBrush(QColor(30, 96, 50));
    p.drawEllipse(QPointF(w / 2, h * 0.75), w * 0.55, h * 0.32);
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.translate(w * (0.3 + i * 0.1), h * 0.68);
      p.rotate(-20 + i * 10);
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.setBrush(QColor(240, 236, 226));
      p.drawRoundedRect(QRectF(-w * 0.05, -h * 0.1, w * 0.1, h * 0.18), 2, 2);
      p.setPen(Qt::NoPen);
      p.setBrush(i % 2 ? QColor(190, 30, 30) : QColor(20, 20, 20));
      p.drawEllipse(QPointF(0, -h * 0.01), w * 0.018, w * 0.018);
      p.restore();
    }
  } else if (Has(name, "asteroid")) {
    for (int i = 0; i < 14; ++i) Rock(p, rng, QPointF(rng.Range(0, w), rng.Range(0, h)), std::min(w, h) * rng.Range(0.04, 0.16));
  } else if (Has(name, "mine")) {
    for (int i = 0; i < 6; ++i) {
      const QPointF c(rng.Range(w * 0.1, w * 0.9), rng.Range(h * 0.1, h * 0.9));
      const double r = std::min(w, h) * rng.Range(0.04, 0.08);
      p.setPen(QPen(QColor(20, 20, 24), 1));
      p.setBrush(QColor(140, 146, 156));
      p.drawEllipse(c, r, r);
      Burst(p, c, r * 0.6);
    }
  } else if (Has(name, "explosion") || Has(name, "battle") || Has(name, "fleet")) {
    if (!Has(name, "explosion")) {
      LayShip(p, 13, "federation", "_l_f1.jpg", QRectF(0, h * 0.05, w * 0.6, h * 0.45), 0);
      LayShip(p, 20, "pirate", "_r_f3.jpg", QRectF(w * 0.4, h * 0.5, w * 0.6, h * 0.45), 0);
    }
    Burst(p, QPointF(w * rng.Range(0.4, 0.6), h * rng.Range(0.4, 0.6)), std::min(w, h) * 0.35);
    for (int i = 0; i < 12; ++i) Burst(p, QPointF(rng.Range(0, w), rng.Range(0, h)), std::min(w, h) * 0.03);
  } else if (Has(name, "treasure")) {
    for (int i = 0; i < 4; ++i) {
      const QRectF crate(w * (0.15 + i * 0.18), h * (0.5 + (i % 2) * 0.1), w * 0.16, h * 0.22);
      p.setPen(QPen(QColor(30, 20, 10), 1));
      p.setBrush(QColor(150, 110, 50));
      p.drawRect(crate);
      Burst(p, crate.center() - QPointF(0, crate.height() * 0.5), crate.width() * 0.5);
    }
  } else if (Has(name, "victory") || Has(name, "mission")) {
    LayShip(p, 6, "federation", "_scene.jpg", QRectF(w * 0.1, h * 0.2, w * 0.8, h * 0.6), -8);
  } else if (cutout) {  // a cutout that names nothing above: a glowing source
    Burst(p, QPointF(w / 2, h / 2), std::min(w, h) * 0.4);
  }
  if (cutout) return;
  p.setPen(QPen(QColor(90, 200, 255, 150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

}  // namespace art
