/*
 * Builds scene parts out of simple painted shapes and gradients. Most pieces draw through the
 * painter they are handed and, apart from LayShip, leave their own pen and brush set on it, so a
 * caller sets its own again before drawing on. Space works on the image itself and comes first in
 * a scene, before the scene opens its painter. Blob is the glow under Burst, Sparks and LampLight.
 * Variation comes from the caller's Rng, so drawing one number more or less here shifts what is
 * painted after it.
 */
#include "tools/art/art_scene_kit.h"

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

namespace art::kit {

// Clamping t keeps each channel between a and b. Sparks relies on this, as it passes values up to
// 1.4.
QColor Mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(static_cast<int>(a.red() + (b.red() - a.red()) * t),
                static_cast<int>(a.green() + (b.green() - a.green()) * t),
                static_cast<int>(a.blue() + (b.blue() - a.blue()) * t),
                static_cast<int>(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(std::clamp(alpha, 0, 255));
  return c;
}

void Space(QImage& image, Rng& rng, double nebula, double stars) {
  {
    // The inner block ends this painter before the image is handed on, since Qt allows one active
    // painter per image.
    QPainter p(&image);
    QLinearGradient g(0, 0, image.width() * 0.3, image.height());
    g.setColorAt(0, QColor(6, 8, 24));
    g.setColorAt(1, QColor(1, 2, 6));
    p.fillRect(image.rect(), g);
  }
  if (nebula > 0) PaintNebula(image, rng, nebula);
  if (stars > 0) PaintStarfield(image, rng, stars);
}

void LayShip(QPainter& p, int type, const std::string& faction, const std::string& suffix, QRectF at, double angle) {
  const QImage ship = ShipCutout(type, faction, suffix, static_cast<int>(at.width()), static_cast<int>(at.height()));
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // With the origin at the middle of the box and the image drawn from minus half its size, the
  // rotation turns about that middle.
  p.translate(at.center());
  p.rotate(angle);
  p.drawImage(QPointF(-at.width() / 2, -at.height() / 2), ship);
  p.restore();
}

void Rock(QPainter& p, Rng& rng, QPointF c, double r) {
  QPainterPath rock;
  const int n = rng.Int(7, 11);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n, rr = r * rng.Range(0.7, 1.0);
    const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    i == 0 ? rock.moveTo(q) : rock.lineTo(q);
  }
  rock.closeSubpath();
  // The light sits up and to the left. The farthest corner is about 1.57 r from it, so the darkest
  // stop at 1.6 r falls just outside the rock.
  QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
  g.setColorAt(0, QColor(150, 132, 112));
  g.setColorAt(1, QColor(20, 16, 14));
  p.setPen(QPen(QColor(10, 8, 6), 1));
  p.setBrush(g);
  p.drawPath(rock);
}

// Gradient and circle share centre and radius, so stop 1 lies on the rim; give it alpha 0 or the
// glow ends in a hard edge.
void Blob(QPainter& p, QPointF c, double r, std::initializer_list<std::pair<double, QColor>> stops) {
  QRadialGradient g(c, r);
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Burst(QPainter& p, QPointF c, double r) {
  Blob(p, c, r,
       {{0, QColor(255, 255, 230, 255)},
        {0.25, QColor(255, 200, 90, 230)},
        {0.6, QColor(230, 80, 30, 140)},
        {1, QColor(120, 20, 10, 0)}});
}

void Sparks(QPainter& p, QPointF c, double r, QColor colour, Rng& rng) {
  const int rays = rng.Int(12, 18);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < rays; ++i) {
    // Each ray strays at most a fifth of its slot, so neighbours never cross: with 12 rays, 6
    // degrees out of 30.
    const double a = 2 * kPi * (i + rng.Range(-0.2, 0.2)) / rays, reach = r * rng.Range(0.75, 1.0);
    for (int k = 1; k <= 5; ++k) {
      const double t = k / 5.0;
      // The dots run from t 0.2 to 1. From the third on the mix is the pure colour, while alpha
      // falls from 229 to 25.
      p.setBrush(WithAlpha(Mix(QColor(255, 255, 240), colour, 0.4 + t), static_cast<int>(255 * (1.1 - t))));
      const double dot = std::max(0.6, r * 0.05 * (1.2 - t * 0.6));
      // The t squared term bends the rays downwards, by 0.15 r at the tip.
      p.drawEllipse(c + QPointF(std::cos(a) * reach * t, std::sin(a) * reach * t + r * 0.15 * t * t), dot, dot);
    }
  }
  Blob(p, c, r * 0.18, {{0, QColor(255, 255, 240, 230)}, {1, WithAlpha(colour, 0)}});
}

void LampLight(QPainter& p, QPointF top, double bottom, double spread, QColor light) {
  QPainterPath cone;
  cone.moveTo(top + QPointF(-spread * 0.08, 0));
  cone.lineTo(QPointF(top.x() - spread / 2, bottom));
  cone.lineTo(QPointF(top.x() + spread / 2, bottom));
  cone.lineTo(top + QPointF(spread * 0.08, 0));
  cone.closeSubpath();
  QLinearGradient g(top, QPointF(top.x(), bottom));
  g.setColorAt(0, WithAlpha(light, 120));
  g.setColorAt(1, WithAlpha(light, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(cone);
  // The shade and its bulb.
  QPainterPath shade;
  shade.moveTo(top + QPointF(-spread * 0.12, 0));
  shade.lineTo(top + QPointF(-spread * 0.05, -spread * 0.09));
  shade.lineTo(top + QPointF(spread * 0.05, -spread * 0.09));
  shade.lineTo(top + QPointF(spread * 0.12, 0));
  shade.closeSubpath();
  p.setBrush(QColor(30, 26, 24));
  p.drawPath(shade);
  Blob(p, top, spread * 0.08, {{0, QColor(255, 250, 230)}, {1, WithAlpha(light, 0)}});
}

void TextBars(QPainter& p, const QRectF& box, int lines, QColor colour, Rng& rng) {
  // The max avoids dividing by zero when there are no lines; the loop then draws nothing.
  const double step = box.height() / std::max(1, lines);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < lines; ++i) {
    double x = box.left();
    const double right = box.left() + box.width() * (i == lines - 1 ? rng.Range(0.4, 0.8) : rng.Range(0.85, 1.0));
    while (x < right) {
      // The last word is cut to end exactly at the line's right edge.
      const double word = std::min(right - x, box.width() * rng.Range(0.08, 0.22));
      p.setBrush(colour);
      p.drawRect(QRectF(x, box.top() + i * step + step * 0.25, word, std::max(1.0, step * 0.45)));
      x += word + std::max(1.5, box.width() * 0.03);
    }
  }
}

void Rim(QPainter& p, double w, double h) {
  p.setPen(QPen(QColor(90, 200, 255, 150), 1));
  p.setBrush(Qt::NoBrush);
  // The half pixel inset puts the pen on pixel centres, so the whole line stays inside the
  // picture.
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

}  // namespace art::kit
