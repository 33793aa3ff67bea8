// Munitions laid over the fight, each on plain black: missiles and mines in
// flight ("Equipment_Zeus_Side_l", the simulator's "Federation_Missile_R")
// and the simulator's gun fire ("Viraviv_Firing_R"), the muzzle flash at the
// gun and the shots flying at the enemy.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art_scene_kit.h"

namespace art::kit {

namespace {

const QColor kBlack(2, 3, 8);

void Mine(QPainter& p, double w, double h, bool nuclear) {
  const QPointF c(w / 2, h / 2);
  const double r = std::min(w, h) * 0.3;
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  g.setColorAt(0, nuclear ? QColor(220, 200, 90) : QColor(170, 176, 186));
  g.setColorAt(1, QColor(20, 22, 26));
  p.setPen(QPen(QColor(8, 8, 10), 1));
  p.setBrush(g);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    p.drawEllipse(c + QPointF(std::cos(a) * r * 1.15, std::sin(a) * r * 1.15), r * 0.2, r * 0.2);
  }
  p.drawEllipse(c, r, r);
  QRadialGradient light(c, r * 0.3);
  light.setColorAt(0, QColor(255, 60, 40));
  light.setColorAt(1, QColor(255, 60, 40, 0));
  p.setBrush(light);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, r * 0.3, r * 0.3);
}

// The shape of a missile: its body's height (of the picture's), its colours,
// the span of its fins (of the body's height) and where its band sits along it.
struct MissileLook {
  double height;
  QColor body;
  double fins, bandAt;
  QColor band;
};

// A missile flying right, its exhaust flaring behind it.
void Missile(QPainter& p, double w, double h, const MissileLook& look) {
  const double len = w * 0.7, bh = h * look.height;
  const QPointF tail(w * 0.18, h / 2);
  QPainterPath plume;  // a flame narrowing back from the nozzle
  plume.moveTo(tail + QPointF(0, -bh * 0.42));
  plume.cubicTo(tail + QPointF(-w * 0.05, -bh * 0.5), tail + QPointF(-w * 0.1, -bh * 0.25),
                QPointF(w * 0.01, tail.y()));
  plume.cubicTo(tail + QPointF(-w * 0.1, bh * 0.25), tail + QPointF(-w * 0.05, bh * 0.5), tail + QPointF(0, bh * 0.42));
  plume.closeSubpath();
  QLinearGradient flame(tail, QPointF(w * 0.01, tail.y()));
  flame.setColorAt(0, QColor(255, 255, 235, 250));
  flame.setColorAt(0.35, QColor(255, 190, 80, 220));
  flame.setColorAt(1, QColor(255, 90, 20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(flame);
  p.drawPath(plume);
  Blob(p, tail, bh * 0.6, {{0, QColor(255, 255, 240, 230)}, {1, QColor(255, 170, 60, 0)}});
  const QPainterPath m = MissileOutline(tail, len, bh, look.fins);
  QLinearGradient g(0, tail.y() - bh, 0, tail.y() + bh);
  g.setColorAt(0, look.body.lighter(150));
  g.setColorAt(1, look.body.darker(300));
  p.setPen(QPen(QColor(10, 10, 14), 1));
  p.setBrush(g);
  p.drawPath(m);
  p.fillRect(QRectF(tail.x() + len * look.bandAt, tail.y() - bh / 2, len * 0.05, bh), look.band);
}

}  // namespace

bool PaintMunition(QImage& image, const std::string& file) {
  const bool side = Has(file, "_side_"), missile = Has(file, "_missile_"), firing = Has(file, "_firing_");
  if (!side && !missile && !firing) return false;
  const double w = image.width(), h = image.height();
  image.fill(kBlack);
  const bool viraviv = file.rfind("viraviv", 0) == 0;
  if (firing) {  // the flash at the gun on the left, the shots flying right
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (Has(file, "_firing_l")) {
      p.translate(w, 0);
      p.scale(-1, 1);
    }
    PaintGunFire(p, QPointF(h * 0.3, h / 2), w - h * 0.3, std::max(1.5, h * 0.08), viraviv ? 3 : 1);
    return true;
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (side && Has(file, "mine")) {
    Mine(p, w, h, Has(file, "mine2"));
    return true;
  }
  // The player's missiles fly right ("_Side_l", "_Missile_R"), the enemy's left.
  if (Has(file, "_side_r") || Has(file, "_missile_l")) {
    p.translate(w, 0);
    p.scale(-1, 1);
  }
  if (side) {  // each missile its own look, drawn from its name
    Rng look(SeedOf(file.substr(0, file.find("_side_"))));
    static const QColor bodies[] = {QColor(200, 204, 210), QColor(120, 130, 90), QColor(170, 60, 50),
                                    QColor(70, 80, 110), QColor(210, 180, 90)};
    MissileLook m;
    m.height = look.Range(0.16, 0.26);
    m.body = bodies[look.Int(0, 4)];
    m.fins = look.Range(0.8, 1.6);
    m.bandAt = look.Range(0.5, 0.7);
    m.band = QColor(220, 60, 40);
    Missile(p, w, h, m);
  } else {  // the simulator's missile in its side's livery
    Missile(p, w, h,
            viraviv ? MissileLook{0.18, QColor(128, 110, 140), 1.2, 0.55, QColor(190, 150, 40)}
                    : MissileLook{0.2, QColor(182, 192, 206), 1.0, 0.62, QColor(40, 90, 190)});
  }
  return true;
}

}  // namespace art::kit
