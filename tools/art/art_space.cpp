// Space: starfields, nebulae, planets, backdrops and scene pictures.

#include <algorithm>
#include <cmath>
#include <regex>

#include <QRadialGradient>

#include "navigation/galaxy_map_places.h"
#include "state/galaxy_definition.h"
#include "tools/art/art.h"

namespace art {

namespace {

// Paints deep-space pictures in layers: a dark gradient, nebula clouds blended in as light, stars,
// planets or chart lines, and last a darkened border. PaintBackdrop chooses by file name between a
// general scene, a quarter of a shared scene, the galaxy chart and the strip below that chart. The
// layers share one random generator, so the order of the calls decides the picture, and an added
// draw shifts what follows. Pictures that belong together are instead drawn from a fixed seed.
// Several layers open their own painter on the image, so the caller's painter must be closed
// first.
QColor NebulaHue(Rng& rng) {
  static const QColor hues[] = {QColor(120, 40, 170), QColor(30, 90, 190), QColor(20, 150, 160),
                                QColor(170, 50, 90),  QColor(60, 50, 180), QColor(190, 90, 40)};
  return hues[rng.Int(0, 5)];
}

void Vignette(QImage& image, double strength) {
  QPainter p(&image);
  // The corners lie at half the diagonal, which is 0.85 of this radius, so they get about two
  // thirds of the final darkness: strength 0.8 gives alpha 160 at the last stop and about 107 in a
  // corner. The middle stays untouched up to 0.55 of the radius.
  QRadialGradient g(image.width() / 2.0, image.height() / 2.0, std::hypot(image.width(), image.height()) / 1.7);
  g.setColorAt(0.55, QColor(0, 0, 0, 0));
  g.setColorAt(1.0, QColor(0, 0, 0, static_cast<int>(200 * strength)));
  p.fillRect(image.rect(), g);
}

}  // namespace

void PaintStarfield(QImage& image, Rng& rng, double density) {
  const int w = image.width(), h = image.height();
  // One star per 700 pixels at density 1, so the sky looks equally full at any size. A 740 by 520
  // picture at density 0.55 gets 302.
  const int count = static_cast<int>(w * h / 700.0 * density);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(0, w), y = rng.Range(0, h);
    const double m = std::pow(rng.Unit(), 3.0);  // mostly faint
    const int tint = rng.Int(0, 2);
    QColor c = tint == 0 ? QColor(255, 240, 220) : tint == 1 ? QColor(200, 220, 255) : QColor(255, 255, 255);
    // Brightness runs from alpha 60 to 255. Because of the cube, a draw of 0.5 gives m = 0.125 and
    // only alpha 84.
    c.setAlpha(static_cast<int>(60 + 195 * m));
    // Only draws above about 0.947 pass the cube to reach 0.85, and half of these become glowing
    // stars; the rest stay plain dots.
    if (m > 0.85 && rng.Chance(0.5)) {
      const double r = rng.Range(2.5, 6.0);
      QRadialGradient g(x, y, r);
      g.setColorAt(0, QColor(255, 255, 255, 230));
      g.setColorAt(0.25, QColor(c.red(), c.green(), c.blue(), 140));
      g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
      // The gradient is fully transparent at r and beyond, so the corners of the square do not
      // show.
      p.fillRect(QRectF(x - r, y - r, 2 * r, 2 * r), g);
      if (m > 0.95) {  // a bright star with spikes
        p.setPen(QPen(QColor(220, 235, 255, 90), 1));
        p.drawLine(QPointF(x - 3 * r, y), QPointF(x + 3 * r, y));
        p.drawLine(QPointF(x, y - 3 * r), QPointF(x, y + 3 * r));
      }
    } else {
      // A star with spikes may have left its pen set, which would outline the dots that follow.
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      const double r = 0.45 + 0.8 * m;
      p.drawEllipse(QPointF(x, y), r, r);
    }
  }
}

void PaintNebula(QImage& image, Rng& rng, double strength) {
  const int w = image.width(), h = image.height();
  // Noise on a coarse grid, coloured and scaled up smoothly: cheap and soft.
  const int cw = std::max(8, w / 5), ch = std::max(8, h / 5);
  QImage cloud(cw, ch, QImage::Format_ARGB32_Premultiplied);
  const QColor a = NebulaHue(rng), b = NebulaHue(rng);
  const std::uint32_t seed = rng.Next();
  // Dividing by the grid width makes the noise span 2.5 to 4.5 units across the picture whatever
  // its size. The same scale is used downwards, so clouds are not stretched.
  const double scale = rng.Range(2.5, 4.5) / cw;
  const double cx = rng.Range(0.2, 0.8), cy = rng.Range(0.2, 0.8);
  for (int y = 0; y < ch; ++y) {
    auto* line = reinterpret_cast<QRgb*>(cloud.scanLine(y));
    for (int x = 0; x < cw; ++x) {
      const double n = Fbm(x * scale * 1.0, y * scale * 1.0, seed, 5);
      // The colour mix uses another seed and half the frequency, so the hues drift in broader
      // patches than the cloud density and independently of it.
      const double mix = Fbm(x * scale * 0.5 + 7, y * scale * 0.5 + 3, seed + 9, 3);
      const double dx = x / double(cw) - cx, dy = y / double(ch) - cy;
      const double falloff = std::exp(-(dx * dx * 2.2 + dy * dy * 3.0) * 2.0);
      // Noise up to 0.38 leaves empty sky. The curve on the next line needs v between 0 and 1,
      // which holds for strengths from 0 to 1. It also makes strength more than proportional: at
      // the cloud's centre, noise 0.6 gives alpha 95 at strength 1 but 34 at 0.55.
      double v = std::clamp((n - 0.38) * 2.2, 0.0, 1.0) * falloff * strength;
      v = v * v * (3 - 2 * v);
      const double r = a.red() * (1 - mix) + b.red() * mix, g = a.green() * (1 - mix) + b.green() * mix,
                   bl = a.blue() * (1 - mix) + b.blue() * mix;
      const int alpha = static_cast<int>(std::clamp(v * 200, 0.0, 255.0));
      // The image format stores premultiplied colour, so the raw pixel has to be converted before
      // it is written.
      line[x] = qPremultiply(qRgba(static_cast<int>(r), static_cast<int>(g), static_cast<int>(bl), alpha));
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Screen blending can only lighten, so the clouds add glow without dimming what lies below.
  // Smooth scaling hides the coarse grid.
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  p.drawImage(image.rect(), cloud);
}

// Picks a random look, then leaves the painting to the overload below. The index, the banding and
// the rings are drawn before that overload makes its own draws; sharp keeps its default.
void PaintPlanet(QPainter& p, Rng& rng, QPointF c, double r) {
  static const QColor surfaces[][2] = {
      {QColor(60, 110, 190), QColor(40, 150, 90)},   {QColor(190, 120, 70), QColor(120, 60, 40)},
      {QColor(200, 190, 160), QColor(150, 120, 90)}, {QColor(90, 160, 180), QColor(220, 240, 250)},
      {QColor(150, 60, 50), QColor(70, 30, 30)},     {QColor(120, 90, 170), QColor(60, 40, 110)}};
  const auto& s = surfaces[rng.Int(0, 5)];
  PlanetLook look;
  look.low = s[0];
  look.high = s[1];
  look.banded = rng.Chance(0.45);
  look.ringed = rng.Chance(0.3);
  PaintPlanet(p, rng, c, r, look);
}

// Renders the globe pixel by pixel into its own image, then stacks halo, rear half of the ring,
// globe and front half. The painter's state is saved and restored around this, so the caller's
// settings survive.
void PaintPlanet(QPainter& p, Rng& rng, QPointF c, double r, const PlanetLook& look) {
  const QColor s[2] = {look.low, look.high};
  // With a radius below 4 the image is larger than the disc; the surplus pixels fall outside the
  // unit circle and stay transparent.
  const int size = std::max(8, static_cast<int>(2 * r));
  QImage surface(size, size, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  const std::uint32_t seed = rng.Next();
  const bool banded = look.banded;
  // The vector is almost exactly of length 1, so the dot product with the surface normal can be
  // used directly as brightness. The centre of the disc, facing the viewer, gets 0.66.
  const double lx = -0.6, ly = -0.45, lz = 0.66;  // light from the upper left
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const double nx = (x + 0.5) / r - 1, ny = (y + 0.5) / r - 1, d2 = nx * nx + ny * ny;
      if (d2 > 1) continue;
      const double nz = std::sqrt(1 - d2);
      // Bands come from noise that changes six times faster downwards than across; the inner noise
      // bends them so that they are not ruled lines.
      double t = banded ? Fbm(nx * 1.5, ny * 9 + Fbm(nx * 3, ny * 3, seed, 3) * 2.5, seed + 5, 4)
                        : Fbm(nx * 3 + 10, ny * 3 + 10, seed, 5);
      t = std::clamp((t - 0.3) * 1.8, 0.0, 1.0);
      // Values up to 0.5 are squeezed into 0 to 0.2 and anything above jumps to 1, which makes a
      // hard coast while the sea keeps a little variation.
      if (look.sharp) t = t > 0.5 ? 1.0 : t * 0.4;  // land against sea
      const double light = std::clamp(nx * lx + ny * ly + nz * lz, 0.0, 1.0);
      // The floor of 0.06 keeps the night side just visible.
      const double shade = 0.06 + 0.94 * std::pow(light, 0.8);
      // The alpha drops to zero over the last 1.5 pixels: at r = 100 a pixel at 0.99 of the radius
      // keeps two thirds.
      const double edge = std::clamp((1 - std::sqrt(d2)) * r / 1.5, 0.0, 1.0);  // anti-aliased rim
      const double cr = (s[0].red() * (1 - t) + s[1].red() * t) * shade;
      const double cg = (s[0].green() * (1 - t) + s[1].green() * t) * shade;
      const double cb = (s[0].blue() * (1 - t) + s[1].blue() * t) * shade;
      line[x] =
          qPremultiply(qRgba(std::min(255, int(cr)), std::min(255, int(cg)), std::min(255, int(cb)), int(255 * edge)));
    }
  }
  // Atmosphere: a thin glow on the lit rim.
  QRadialGradient halo(c, r * 1.12);
  const QColor air = s[0].lighter(150);
  halo.setColorAt(0.86, QColor(air.red(), air.green(), air.blue(), 0));
  halo.setColorAt(0.9, QColor(air.red(), air.green(), air.blue(), 90));
  halo.setColorAt(1.0, QColor(air.red(), air.green(), air.blue(), 0));
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, r * 1.12, r * 1.12);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const bool ringed = look.ringed;
  // The tilt is drawn even without rings, so the random stream moves on equally in both cases.
  const double tilt = rng.Range(-25, 25);
  auto ring = [&](bool front) {  // the half behind the planet, or the half before it
    p.save();
    p.translate(c);
    p.rotate(tilt);
    // Set after the rotation, so the cut follows the ring's long axis whatever the tilt. The width
    // of 4r leaves room for the ring, which reaches 1.7r plus half its pen.
    p.setClipRect(QRectF(-r * 2, front ? 0 : -r * 2, r * 4, r * 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 200, 170, 70), std::max(2.0, r * 0.12)));
    p.drawEllipse(QPointF(0, 0), r * 1.7, r * 0.35);
    p.setPen(QPen(QColor(240, 225, 200, 120), std::max(1.0, r * 0.03)));
    p.drawEllipse(QPointF(0, 0), r * 1.55, r * 0.31);
    p.restore();
  };
  if (ringed) ring(false);
  p.drawImage(QPointF(c.x() - r, c.y() - r), surface);
  if (ringed) ring(true);
  p.restore();
}

namespace {

// One space scene of the given size.
void PaintSpaceScene(QImage& image, Rng& rng) {
  QPainter(&image).fillRect(image.rect(), QColor(3, 4, 12));
  {
    // Qt allows one active painter per image, so this scope ends before PaintNebula opens its own.
    QPainter p(&image);
    QLinearGradient g(0, 0, image.width() * 0.3, image.height());
    g.setColorAt(0, QColor(6, 8, 24));
    g.setColorAt(1, QColor(1, 2, 6));
    p.fillRect(image.rect(), g);
  }
  PaintNebula(image, rng, 1.0);
  PaintStarfield(image, rng, 1.0);
  if (rng.Chance(0.7)) {
    QPainter p(&image);
    const double r = image.height() * rng.Range(0.12, 0.32);
    const QPointF c(rng.Range(0.1, 0.9) * image.width(), rng.Range(0.15, 0.85) * image.height());
    PaintPlanet(p, rng, c, r);
    // The moon stands up and to the right, at least 1.65r from the planet's centre; with a radius
    // of 0.18r it cannot touch the disc.
    if (rng.Chance(0.5)) PaintPlanet(p, rng, c + QPointF(r * rng.Range(1.6, 2.4), -r * rng.Range(0.4, 1.0)), r * 0.18);
  }
  Vignette(image, 0.8);
}

// "Backdrop_1.jpg" .. "Backdrop_4.jpg" are the quarters of one picture (left to
// right, top to bottom), so that the main window shows one scene; 0 for others.
int BackdropQuarter(const std::string& file) {
  // The whole name must match, in either case, so "Backdrop_5.jpg" gives 0. The group holds
  // exactly one digit, which std::stoi can always convert.
  static const std::regex quarter("backdrop_([1-4])\\.jpg", std::regex::icase);
  std::smatch m;
  return std::regex_match(file, m, quarter) ? std::stoi(m[1].str()) : 0;
}

// The galaxy map's star chart: deep space under a faint grid, the wormhole
// lanes between the systems and a dot where each system's blip lies.
void PaintStarChart(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  {
    QPainter p(&image);
    QLinearGradient g(0, 0, w * 0.4, h);
    g.setColorAt(0, QColor(5, 8, 22));
    g.setColorAt(1, QColor(1, 2, 8));
    p.fillRect(image.rect(), g);
  }
  PaintNebula(image, rng, 0.55);
  PaintStarfield(image, rng, 0.55);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 110, 160, 38), 1));
  for (double x = 20; x < w; x += 40) p.drawLine(QPointF(x, 0), QPointF(x, h));
  for (double y = 20; y < h; y += 40) p.drawLine(QPointF(0, y), QPointF(w, y));
  // The places are given for a chart 740 wide; a taller one goes on below.
  const double scale = w / 740.0;
  const auto centre = [&](int system) {
    const GalaxyMapPlace& place = kGalaxyMapPlaces[static_cast<std::size_t>(system)];
    // Places hold a blip's top left corner; half its size is added to reach the centre. Both axes
    // use the scale from the width, so height never stretches the chart.
    return QPointF((place.blipX + kGalaxyBlipWidth / 2.0) * scale, (place.blipY + kGalaxyBlipHeight / 2.0) * scale);
  };
  for (const GalaxySystem& system : GalaxySystems())
    for (const GalaxyLocation& location : system.locations) {
      const int target = location.extra.targetSystem;
      // A lane listed at both ends is drawn once, from the lower number: 3 to 7 is drawn, 7 to 3
      // skipped. One listed only at its higher end does not appear. The upper bound keeps both
      // lookups within the table.
      if (target <= system.number || target >= static_cast<int>(kGalaxyMapPlaces.size())) continue;
      const QPointF a = centre(system.number), b = centre(target);
      // A wide faint line under a thin dashed one gives the lane its glow.
      p.setPen(QPen(QColor(70, 140, 210, 50), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, b);
      p.setPen(QPen(QColor(120, 190, 255, 120), 1.2, Qt::DashLine, Qt::RoundCap));
      p.drawLine(a, b);
    }
  // Entry 0 of the table gets no dot.
  for (std::size_t n = 1; n < kGalaxyMapPlaces.size(); ++n) {
    const QPointF c = centre(static_cast<int>(n));
    QRadialGradient glow(c, 9);
    glow.setColorAt(0, QColor(255, 250, 230, 200));
    glow.setColorAt(1, QColor(255, 250, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 9, 9);
  }
  // Vignette opens its own painter on the image, so this one has to end first.
  p.end();
  Vignette(image, 0.5);
}

}  // namespace

// The bar under the galaxy map's chart: the chart goes on under its left
// part, where the southern systems' blips and names reach down, and the
// command buttons stand on a metal plate at its right.
static void PaintChartFoot(QImage& image, const Entry& entry, Rng& rng) {
  constexpr int kChartHeight = 520, kPlateLeft = 432;
  // The chart is drawn taller by the height of this bar and only the part below 520 is used. Grid,
  // lanes and dots depend on the width alone, so at 740 wide they continue those of the chart
  // above.
  QImage chart(740, kChartHeight + image.height(), QImage::Format_RGB32);
  // A generator of its own, seeded by the chart's file name, leaves the caller's untouched for the
  // plate.
  Rng chartRng(SeedOf("GalaxyMap_Interface1.jpg"));
  PaintStarChart(chart, chartRng);
  image.fill(Qt::black);
  QPainter p(&image);
  p.drawImage(0, 0, chart, 0, kChartHeight, std::min(740, image.width()), image.height());
  // The bar must be wider than 432 pixels, or nothing is left for the plate. It is drawn after the
  // chart and covers its right part.
  QImage plate(image.width() - kPlateLeft, image.height(), QImage::Format_RGB32);
  Entry plain = entry;
  plain.caption.clear();
  PaintPanel(plate, plain, rng);
  p.drawImage(kPlateLeft, 0, plate);
}

void PaintBackdrop(QImage& image, const Entry& entry, Rng& rng) {
  const std::string lower = Lower(entry.file);
  // This test has to come before the plain "galaxymap" one, which would also match and paint a
  // full chart.
  if (Has(lower, "galaxymap") && Has(lower, "interface2")) {
    PaintChartFoot(image, entry, rng);
    return;
  }
  if (Has(lower, "galaxymap")) {
    PaintStarChart(image, rng);
    return;
  }
  const int quarter = BackdropQuarter(entry.file);
  if (quarter == 0) {
    PaintSpaceScene(image, rng);
    return;
  }
  // Every quarter draws the same whole scene and keeps its own part of it.
  QImage whole(image.width() * 2, image.height() * 2, QImage::Format_RGB32);
  // The fixed seed replaces the caller's generator, so the four calls produce the same scene. They
  // must also ask for the same size, since the layers depend on it.
  Rng shared(SeedOf("Backdrop"));
  PaintSpaceScene(whole, shared);
  // Quarter 2 becomes column 1, row 0, and quarter 3 column 0, row 1. The copied part replaces the
  // caller's image and brings its RGB32 format along.
  const int col = (quarter - 1) % 2, row = (quarter - 1) / 2;
  image = whole.copy(col * image.width(), row * image.height(), image.width(), image.height());
}

}  // namespace art
