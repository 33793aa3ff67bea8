// The game's own icon, for the desktop's menu and the window list: a ship
// climbing away from a planet on a tile of deep space. Drawn at any size with
// a clear outline, so that even the smallest sizes read as the game.

#include <cmath>

#include <QLinearGradient>
#include <QRadialGradient>

#include "tools/art/art.h"

namespace art {

QImage PaintGameIcon(int size) {
  const double s = size;
  // The tile's space: stars and a nebula as the backdrops have, seeded by name.
  QImage space(size, size, QImage::Format_RGB32);
  space.fill(QColor(4, 6, 14));
  Rng rng(SeedOf("game icon"));
  PaintNebula(space, rng, 1.2);
  if (size >= 32) PaintStarfield(space, rng, 0.6);

  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
  QPainterPath outline;
  outline.addRoundedRect(tile, s * 0.18, s * 0.18);
  p.setClipPath(outline);
  p.drawImage(0, 0, space);

  // The planet below, lit from the upper right.
  PlanetLook look{QColor(30, 70, 140), QColor(90, 200, 255), true, false, false};
  PaintPlanet(p, rng, QPointF(s * 0.22, s * 0.92), s * 0.42, look);

  // The ship: an arrowhead climbing to the upper right, with its engine's trail.
  p.save();
  p.translate(s * 0.56, s * 0.46);
  p.rotate(-40);
  const double L = s * 0.34;
  QLinearGradient trail(QPointF(-L * 1.9, 0), QPointF(-L * 0.45, 0));
  trail.setColorAt(0, QColor(90, 210, 255, 0));
  trail.setColorAt(1, QColor(170, 240, 255, 230));
  p.setPen(Qt::NoPen);
  p.setBrush(trail);
  p.drawPolygon(QPolygonF({QPointF(-L * 1.9, 0), QPointF(-L * 0.45, -L * 0.16), QPointF(-L * 0.45, L * 0.16)}));
  QPainterPath hull;
  hull.moveTo(L, 0);
  hull.lineTo(-L * 0.55, -L * 0.55);
  hull.lineTo(-L * 0.3, 0);
  hull.lineTo(-L * 0.55, L * 0.55);
  hull.closeSubpath();
  QLinearGradient metal(QPointF(0, -L * 0.55), QPointF(0, L * 0.55));
  metal.setColorAt(0, palette::Text);
  metal.setColorAt(0.5, palette::SteelLight);
  metal.setColorAt(1, palette::Steel);
  p.setBrush(metal);
  p.setPen(QPen(palette::SteelDark, std::max(1.0, s / 64)));
  p.drawPath(hull);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::Amber);
  p.drawEllipse(QPointF(L * 0.25, 0), L * 0.1, L * 0.1);
  p.restore();

  // The rim: a glowing edge that keeps the tile apart from any panel colour.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::Glow, std::max(1.0, s / 32)));
  p.drawPath(outline);
  return icon;
}

}  // namespace art
