// Scenes: pictures composed for what they name. A victory is a fleet in
// formation under salute flares, a mission a ship on its way to a marked
// beacon, a stranded courier a ship adrift among its debris, a life pod a
// capsule adrift, a dockyard a ship in its dock; planets, suns and cities are drawn by their picture stem.
// Ships are laid in on their own, upright unless they drift, so no piece of
// a ship's own picture shows around it. Pictures carry no caption: the
// screens' labels say what they show.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art.h"
#include "tools/art/art_scene_kit.h"

namespace art {

using kit::Blob;
using kit::Burst;
using kit::LayShip;
using kit::Rock;

namespace {

// One kind of world, found by the word its picture stem begins with. The colours and flags are
// passed on to PlanetLook in this same order.
struct PlaceLook {
  const char* word;
  QColor low, high;
  bool banded, ringed, sharp;
};

// No word here begins another, so a stem matches one row at most. PaintPlace keeps the last match,
// so if a new word does begin another, the longer one must come later. Any stem starting with one
// of these words is taken as a planet before PaintPicture looks at its scenes.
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

// The glow reaches 2.2 r, but its stop at 0.5 lies at 1.1 r, so r is roughly the bright body and
// the rest a fading corona.
void PaintStar(QPainter& p, QPointF c, double r) {
  Blob(p, c, r * 2.2,
       {{0, QColor(255, 250, 220, 255)},
        {0.3, QColor(255, 220, 120, 230)},
        {0.5, QColor(255, 150, 50, 120)},
        {1, QColor(200, 60, 10, 0)}});
}

// Four arms of 60 dots start a quarter turn apart. Each winds through 59 * 0.12, about 7.1 radians
// or a little over one turn, while its radius grows from 0.1 r to about 1.08 r. Heights are
// squashed to 0.7 so the disc looks tilted.
void PaintVortex(QPainter& p, QPointF c, double r, Rng& rng) {
  const QColor hue = rng.Chance(0.5) ? QColor(120, 180, 255) : QColor(200, 120, 255);
  for (int arm = 0; arm < 4; ++arm)
    for (int k = 0; k < 60; ++k) {
      const double a = arm * kit::kPi / 2 + k * 0.12, rr = r * (0.1 + k / 60.0);
      QColor dot = hue;
      // The last dot has alpha 200 - 59 * 3 = 23. More dots per arm need a smaller step, or the
      // alpha drops below zero.
      dot.setAlpha(200 - k * 3);
      p.setPen(Qt::NoPen);
      p.setBrush(dot);
      p.drawEllipse(c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.7), r * 0.05, r * 0.05);
    }
  // The dark eye goes on last to cover the crowded inner ends of the arms, with the same 0.7
  // squash (0.21 to 0.3).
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
  static const QColor skies[][2] = {{QColor(20, 30, 70), QColor(200, 110, 70)},
                                    {QColor(10, 12, 30), QColor(60, 40, 90)},
                                    {QColor(40, 80, 120), QColor(200, 190, 150)},
                                    {QColor(30, 10, 20), QColor(170, 70, 40)}};
  const auto& sky = skies[rng.Int(0, 3)];
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, sky[0]);
  g.setColorAt(0.75, sky[1]);
  p.fillRect(QRectF(0, 0, w, h), g);
  // The planet is painted before the buildings, so they can stand in front of it.
  PaintPlanet(p, rng, QPointF(w * rng.Range(0.15, 0.85), h * 0.2), h * rng.Range(0.07, 0.14));
  // Layers go from back to front. Each is a little lighter and lower than the one behind (heights
  // times 1, 0.8, 0.6), so the rear skyline shows above the near one.
  for (int layer = 0; layer < 3; ++layer) {
    const QColor shade = QColor(10 + layer * 12, 12 + layer * 12, 20 + layer * 14);
    // Each row starts up to 10 pixels left of the picture so that its first building is cut at a
    // varying place. The last may run over the right edge.
    for (double x = -rng.Range(0, 10); x < w;) {
      const double bw = w * rng.Range(0.05, 0.12), bh = h * rng.Range(0.15, 0.5) * (1.0 - layer * 0.2);
      const QRectF b(x, h - bh, bw, bh);
      p.setPen(Qt::NoPen);
      p.setBrush(shade);
      // One building in five or so gets a dome: the upper half of a circle as wide as the
      // building, with the box starting half a width down where the dome ends. Qt counts these
      // angles in sixteenths of a degree, hence 180 * 16. The comma makes both draws the one
      // statement of the if.
      if (rng.Chance(0.2))
        p.drawChord(QRectF(b.left(), b.top(), b.width(), b.width()), 0, 180 * 16),
            p.drawRect(b.adjusted(0, b.width() / 2, 0, 0));
      else
        p.drawRect(b);
      // Windows sit on a fixed grid of pixels, so larger pictures get more windows, not bigger
      // ones. Every cell draws from rng, so changing the size of a building also changes all the
      // city after it.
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
  // Without a dot find_last_of gives npos, and substr then keeps the whole name.
  const std::string stem = file.substr(0, file.find_last_of('.'));
  // Pictures this narrow are treated as icons: the body is centred and larger in the frame,
  // without stars, moon or an added ring.
  const bool small = w <= 48;
  auto starts = [&](const char* word) { return stem.rfind(word, 0) == 0; };
  // The city is handled before a painter is opened here, because PaintCity opens its own on the
  // same image.
  if (starts("city")) {
    PaintCity(image, rng);
    return true;
  }
  const PlaceLook* look = nullptr;
  for (const PlaceLook& place : kPlaces)
    if (starts(place.word)) look = &place;
  // The sun must match in full, so other names that merely begin with those letters are not taken
  // for it.
  const bool sun = stem == "sun" || stem == "sunr", vortex = starts("wormhole") || starts("anomaly"),
             base = starts("piratebase");
  // An unknown name leaves before the image is touched, so PaintPicture can go on to its other
  // painters.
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
    // The glow is 2.2 times this radius: 0.44 * 0.45 * 2.2 is about 0.44 of the shorter side for
    // an icon, so it fits within the frame.
    PaintStar(p, c, r * (small ? 0.45 : 0.5));
  } else if (vortex) {
    PaintVortex(p, c, r, rng);
  } else if (base) {
    LayShip(p, 30, "pirate", "_l_n.jpg", QRectF(0, 0, w, h), 0);
  } else {
    // The colours below vary by a generator seeded from the stem, not by rng. A closing r is left
    // out of the seed, so "earth4" and "earth4r" are tinted as the same world.
    PlanetLook planet{look->low, look->high, look->banded, look->ringed, look->sharp};
    // Every stem of a kind ("earth2", "earth7") is a world of its own.
    Rng world(SeedOf("world " + stem.substr(0, stem.size() - (stem.back() == 'r' ? 1 : 0))));
    // Qt darkens when lighter gets a factor under 100 and the reverse for darker, so both colours
    // can shift either way. The two tints are drawn before anything that depends on size, which
    // keeps them equal in the icon and the large picture.
    planet.low = planet.low.lighter(world.Int(85, 120));
    planet.high = planet.high.darker(world.Int(85, 120));
    if (!planet.ringed) planet.ringed = !small && world.Chance(0.15);
    // A ringed planet shrinks to 0.7 r to leave room for its ring.
    PaintPlanet(p, world, c, planet.ringed ? r * 0.7 : r, planet);
    // The moon's centre is about 1.58 r away, up and to the right, so its disc of 0.13 r stays
    // clear of the planet's.
    if (!small && world.Chance(0.5)) {
      PlanetLook moon{QColor(150, 150, 150), QColor(80, 80, 86), false, false, false};
      PaintPlanet(p, world, c + QPointF(r * 1.3, -r * 0.9), r * 0.13, moon);
    }
  }
  return true;
}

// The flagship and its escort pass their home world in formation under salute
// flares.
void PaintVictory(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  kit::Space(image, rng, 0.55);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const PlanetLook home{QColor(30, 80, 170), QColor(70, 150, 70), false, false, true};
  // The centre lies below the bottom edge, so only the top of the world shows, rising to 0.59 h.
  PaintPlanet(p, rng, QPointF(w * 0.16, h * 1.05), h * 0.46, home);
  static const QColor flares[] = {QColor(255, 210, 90), QColor(120, 200, 255), QColor(255, 120, 160),
                                  QColor(150, 255, 170)};
  // The flares stand at 0.12 to 0.88 of the width in steps of 0.19, give or take 8 pixels. The
  // fifth takes the first colour again.
  for (int i = 0; i < 5; ++i)
    kit::Sparks(p, QPointF(w * (0.12 + i * 0.19) + rng.Range(-8, 8), h * rng.Range(0.1, 0.3)),
                std::min(w, h) * rng.Range(0.08, 0.13), flares[i % 4], rng);
  // The two escorts come first, so the flagship lies over them where their boxes overlap.
  LayShip(p, 6, "federation", "_l_n.jpg", QRectF(w * 0.0, h * 0.22, w * 0.4, h * 0.26));
  LayShip(p, 6, "federation", "_l_n.jpg", QRectF(w * 0.06, h * 0.68, w * 0.4, h * 0.26));
  LayShip(p, 17, "federation", "_l_n.jpg", QRectF(w * 0.24, h * 0.38, w * 0.74, h * 0.36));
}

// A ship on its way to a beacon marked by target brackets along a dashed
// course: the mission picture.
void PaintMission(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  kit::Space(image, rng, 0.6);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintPlanet(p, rng, QPointF(w * 0.9, h * 1.0), h * 0.42);
  // The course starts inside the box of the ship, which is laid in last and so covers the near end
  // of the dashes.
  const QPointF beacon(w * 0.74, h * 0.34), from(w * 0.44, h * 0.58);
  p.setPen(QPen(kit::WithAlpha(palette::Amber, 170), 1.4, Qt::DashLine));
  p.drawLine(from, beacon);
  // The rings are 0.15, 0.1 and 0.05 h in radius with alpha 60, 110 and 160, so the pulse weakens
  // outwards.
  for (int ring = 3; ring >= 1; --ring) {  // the beacon's pulses
    p.setPen(QPen(kit::WithAlpha(palette::Glow, 60 + 50 * (3 - ring)), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(beacon, h * 0.05 * ring, h * 0.05 * ring);
  }
  Blob(p, beacon, h * 0.07,
       {{0, QColor(255, 255, 240)}, {0.35, QColor(255, 190, 90, 220)}, {1, QColor(255, 120, 40, 0)}});
  p.setPen(QPen(palette::Amber, 1.6));
  // The brackets' corners are 0.2 h from the beacon on each axis, outside the largest ring at 0.15
  // h.
  const double b = h * 0.2, arm = b * 0.35;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const QPointF corner = beacon + QPointF(sx * b, sy * b);
      // Subtracting the sign turns both arms back towards the beacon: at the left corners sx is
      // -1, so the arm runs right.
      p.drawLine(corner, corner - QPointF(sx * arm, 0));
      p.drawLine(corner, corner - QPointF(0, sy * arm));
    }
  LayShip(p, 6, "federation", "_l_n.jpg", QRectF(w * 0.0, h * 0.4, w * 0.48, h * 0.38));
}

// An enemy fleet coming on in formation, the near ships large.
void PaintBattleFleet(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  kit::Space(image, rng, 0.6);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintPlanet(p, rng, QPointF(w * 0.85, h * 0.2), h * 0.16);
  // The order is far to near, so each larger ship covers those behind it.
  LayShip(p, 20, "pirate", "_r_n.jpg", QRectF(w * 0.56, h * 0.06, w * 0.3, h * 0.18));
  LayShip(p, 8, "pirate", "_r_n.jpg", QRectF(w * 0.12, h * 0.12, w * 0.32, h * 0.2));
  LayShip(p, 15, "pirate", "_r_n.jpg", QRectF(w * 0.38, h * 0.28, w * 0.6, h * 0.3));
  LayShip(p, 16, "pirate", "_r_n.jpg", QRectF(w * 0.0, h * 0.54, w * 0.9, h * 0.4));
}

// Gameris VII, where gladiators duel: two fighters trade fire above the
// planet and the lights of its arena.
void PaintGameris(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  kit::Space(image, rng, 0.5);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const PlanetLook desert{QColor(200, 150, 90), QColor(150, 96, 60), true, false, false};
  // With the centre at 1.5 h and a radius of 0.8 h, the top of the planet comes to 0.7 h, and the
  // arena at 0.82 h lies on the visible cap.
  const QPointF world(w * 0.5, h * 1.5);
  const double r = h * 0.8;
  PaintPlanet(p, rng, world, r, desert);
  // The arena: a ring of floodlights on the lit cap of the planet.
  const QPointF arena(w * 0.46, h * 0.82);
  const double rx = w * 0.17, ry = h * 0.045;
  p.setPen(QPen(QColor(40, 26, 16), 3));
  p.setBrush(QColor(90, 60, 36));
  p.drawEllipse(arena, rx, ry);
  p.setBrush(QColor(150, 120, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(arena, rx * 0.7, ry * 0.6);
  // The lamps use the same rx and ry as the outer ellipse, so they sit on its outline. Their size
  // is fixed in pixels.
  for (int i = 0; i < 14; ++i) {
    const double a = 2 * kit::kPi * i / 14;
    Blob(p, arena + QPointF(std::cos(a) * rx, std::sin(a) * ry), 2.6,
         {{0, QColor(255, 250, 220)}, {1, QColor(255, 200, 120, 0)}});
  }
  LayShip(p, 3, "federation", "_l_f1.jpg", QRectF(w * 0.0, h * 0.1, w * 0.6, h * 0.32));
  LayShip(p, 8, "syndicate", "_r_f3.jpg", QRectF(w * 0.42, h * 0.36, w * 0.58, h * 0.3));
}

// A ship breaking apart in a fireball.
void PaintExplosion(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  kit::Space(image, rng, 0.6);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintPlanet(p, rng, QPointF(w * 0.15, h * 0.25), h * 0.2);
  // The cutout is fetched once and drawn twice by hand, since each half needs its own clip and
  // turn, which LayShip does not offer.
  const QImage ship =
      ShipCutout(13, "federation", "_l_damaged.jpg", static_cast<int>(w * 0.9), static_cast<int>(h * 0.45));
  const QPointF c(w * 0.5, h * 0.55);
  for (int half = 0; half < 2; ++half) {  // the two halves fly apart
    p.save();
    p.translate(c + QPointF(half ? w * 0.07 : -w * 0.07, half ? h * 0.05 : -h * 0.04));
    p.rotate(half ? 14 : -10);
    // The clip is set after the move and turn, so it turns with the ship, and x = 0 is the ship's
    // middle. Each pass draws the whole cutout and the clip keeps one half. The restore must
    // follow, or the clip would cut the fireball too.
    p.setClipRect(half ? QRectF(0, -ship.height() / 2.0, ship.width() / 2.0, ship.height())
                       : QRectF(-ship.width() / 2.0, -ship.height() / 2.0, ship.width() / 2.0, ship.height()));
    p.drawImage(QPointF(-ship.width() / 2.0, -ship.height() / 2.0), ship);
    p.restore();
  }
  p.setPen(QPen(QColor(255, 200, 140, 110), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, w * 0.4, h * 0.12);  // the shock ring
  Burst(p, c, std::min(w, h) * 0.3);
  for (int i = 0; i < 14; ++i) {  // debris and sparks
    const double a = rng.Range(0, 2 * kit::kPi), d = std::min(w, h) * rng.Range(0.15, 0.45);
    // Heights are flattened to 0.7, so the debris spreads wider than it is tall. Odd pieces are
    // plates, even ones small bursts.
    const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7);
    if (i % 2) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(130, 130, 140));
      p.drawRect(QRectF(at.x(), at.y(), rng.Range(2, 5), rng.Range(1.5, 3)));
    } else {
      Burst(p, at, std::min(w, h) * 0.03);
    }
  }
}

// An alien artifact: a dark crystal adrift, its glyphs alight, a ring of
// stones turning round it.
void PaintArtifact(QImage& image, Rng& rng) {
  const double w = image.width(), h = image.height();
  kit::Space(image, rng, 0.9);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(w * 0.5, h * 0.5);
  const double tall = h * 0.36, wide = h * 0.13;
  const QColor glyph(120, 255, 200);
  Blob(p, c, h * 0.5, {{0, kit::WithAlpha(glyph, 70)}, {1, kit::WithAlpha(glyph, 0)}});
  // Splits the circle of stones by the sine of their angle. As y grows downwards, a positive sine
  // is the lower, nearer half, with larger stones. Each stone is painted in just one of the two
  // calls, one before the crystal and one after it, which makes the ring pass round it.
  auto ring = [&](bool front) {
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * kit::kPi * i / 16;
      if ((std::sin(a) > 0) != front) continue;
      const QPointF at = c + QPointF(std::cos(a) * h * 0.42, std::sin(a) * h * 0.1);
      Rock(p, rng, at, h * (front ? 0.035 : 0.025));
    }
  };
  ring(false);
  const QPointF top = c - QPointF(0, tall), bottom = c + QPointF(0, tall), left = c - QPointF(wide, tall * 0.15),
                right = c + QPointF(wide, -tall * 0.15);
  // Both faces share the ridge through a point slightly right of the middle, so they meet without
  // a gap.
  for (int face = 0; face < 2; ++face) {  // two faces, one lit
    QPainterPath path;
    path.moveTo(top);
    path.lineTo(face ? right : left);
    path.lineTo(bottom);
    path.lineTo(c + QPointF(wide * 0.1, 0));
    path.closeSubpath();
    p.setPen(QPen(QColor(10, 14, 16), 1));
    p.setBrush(face ? QColor(24, 30, 36) : QColor(60, 72, 80));
    p.drawPath(path);
  }
  p.setPen(QPen(glyph, 1.3));
  for (int i = 0; i < 6; ++i) {
    // Six rows spaced 0.22 tall run from 0.55 tall above the middle to 0.55 tall below it.
    const double y = c.y() - tall * 0.55 + i * tall * 0.22, x = c.x() - wide * 0.45;
    p.drawLine(QPointF(x, y), QPointF(x + wide * rng.Range(0.2, 0.35), y));
    p.drawEllipse(QPointF(x + wide * 0.5, y), 1.6, 1.6);
  }
  Blob(p, top, h * 0.06, {{0, QColor(230, 255, 245)}, {1, kit::WithAlpha(glyph, 0)}});
  ring(true);
}

// A life pod adrift: a scorched capsule in rescue orange, its port dark, its
// beacon still lit.
void PaintLifePod(QPainter& p, QPointF c, double length, double angle) {
  // This is half the pod's height. After the move and turn below, all positions are in the pod's
  // own frame, with its length along x and the middle at 0.
  const double r = length * 0.24;
  p.save();
  p.translate(c);
  p.rotate(angle);
  QPainterPath body;
  body.setFillRule(Qt::WindingFill);
  body.addRoundedRect(QRectF(-length / 2, -r, length * 0.74, 2 * r), r * 0.5, r * 0.5);
  body.addEllipse(QPointF(length * 0.24, 0), r * 1.02, r);
  // Merging the box and the round nose into one outline keeps the pen from drawing a seam where
  // they overlap.
  body = body.simplified();
  QLinearGradient metal(0, -r, 0, r);
  metal.setColorAt(0, QColor(236, 238, 240));
  metal.setColorAt(0.45, QColor(170, 174, 180));
  metal.setColorAt(1, QColor(40, 42, 48));
  p.setPen(QPen(QColor(12, 12, 16), 1));
  p.setBrush(metal);
  p.drawPath(body);
  // The inner save holds the clip to the hull only for the stripes and the scorch. The thrusters
  // and the beacon reach past the hull and would be cut off by it.
  p.save();
  p.setClipPath(body);
  for (double x : {-0.32, -0.05})  // rescue stripes
    p.fillRect(QRectF(length * x, -r, length * 0.08, 2 * r), QColor(230, 110, 30));
  QRadialGradient scorch(QPointF(-length * 0.4, r * 0.4), r * 1.4);
  scorch.setColorAt(0, QColor(10, 8, 6, 200));
  scorch.setColorAt(1, QColor(10, 8, 6, 0));
  p.fillRect(QRectF(-length / 2, -r, length, 2 * r), scorch);
  p.restore();
  p.setBrush(QColor(20, 40, 60));  // the dark port
  p.setPen(QPen(QColor(200, 204, 210), std::max(1.0, r * 0.12)));
  p.drawEllipse(QPointF(length * 0.26, -r * 0.1), r * 0.42, r * 0.42);
  p.setPen(QPen(QColor(60, 62, 70), std::max(1.0, r * 0.08)));  // the hatch
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(-length * 0.18, 0), r * 0.55, r * 0.55);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 52, 58));  // dead thrusters
  for (double y : {-0.5, 0.5}) p.drawRect(QRectF(-length / 2 - r * 0.4, y * r - r * 0.25, r * 0.4, r * 0.5));
  // The light sits just above the hull's top edge. The minimum of 2 pixels keeps it visible on
  // small pictures.
  Blob(p, QPointF(-length * 0.05, -r * 1.05), std::max(2.0, r * 0.35),
       {{0, QColor(255, 240, 220)}, {0.4, QColor(255, 60, 40, 220)}, {1, QColor(255, 60, 40, 0)}});
  p.restore();
}

// A ship adrift: tilted, dark engines, debris around it.
void PaintAdrift(QPainter& p, Rng& rng, double w, double h, const std::string& file) {
  const bool ghost = Has(file, "ghost");
  // The pod is tested before the ghost ship is considered, so a name with both words shows the
  // pod. Its length is bound by width and height alike, so it fits wide and tall pictures.
  if (Has(file, "lifepod"))
    PaintLifePod(p, QPointF(w * 0.5, h * 0.5), std::min(w * 0.42, h * 0.75), rng.Range(-28, -14));
  else
    LayShip(p, ghost ? 14 : 5, ghost ? "pirate" : "federation", "_adrift_damaged.jpg",
            QRectF(w * 0.1, h * 0.2, w * 0.8, h * 0.6), rng.Range(-28, -14));
  for (int i = 0; i < 9; ++i) {
    const QPointF c(rng.Range(0, w), rng.Range(0, h));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 130, 200));
    p.drawRect(QRectF(c.x(), c.y(), rng.Range(1.5, 4), rng.Range(1, 3)));
  }
}

// A ship in the scaffolding of a dock, work lights along the girders.
void PaintDock(QPainter& p, double w, double h) {
  // The ship is laid in first, so the girders and braces pass in front of it.
  LayShip(p, 9, "federation", "_l_n.jpg", QRectF(w * 0.05, h * 0.25, w * 0.9, h * 0.5));
  p.setPen(QPen(QColor(160, 150, 120), std::max(2.0, w * 0.015)));
  for (double x : {w * 0.12, w * 0.5, w * 0.88}) p.drawLine(QPointF(x, 0), QPointF(x, h));
  p.drawLine(QPointF(0, h * 0.2), QPointF(w, h * 0.2));
  p.drawLine(QPointF(0, h * 0.8), QPointF(w, h * 0.8));
  p.setPen(QPen(QColor(160, 150, 120, 120), 1));
  for (double x = 0; x < w; x += w / 10) {
    p.drawLine(QPointF(x, h * 0.2), QPointF(x + w / 10, h * 0.8));
    p.drawLine(QPointF(x + w / 10, h * 0.2), QPointF(x, h * 0.8));
  }
  // The lights alternate between the lower girder (even) and the upper one (odd), from 0.06 to
  // 0.935 of the width.
  for (int i = 0; i < 8; ++i)
    Burst(p, QPointF(w * (0.06 + i * 0.125), i % 2 ? h * 0.2 : h * 0.8), std::max(2.0, w * 0.02));
}

}  // namespace

// Finds the painter by file name, from the most particular test to the loosest: munitions, places,
// whole stems, prefixes, then words anywhere in the name. The first that fits wins, so a new name
// must not be caught by an earlier test.
void PaintPicture(QImage& image, const Entry& entry, Rng& rng) {
  const double w = image.width(), h = image.height();
  const std::string file = Lower(entry.file);
  const std::string stem = file.substr(0, file.find_last_of('.'));
  auto starts = [&](const char* word) { return stem.rfind(word, 0) == 0; };
  // Pictures laid over the fight keep their plain black: no rim.
  if (kit::PaintMunition(image, file)) return;
  // Places leave here as well, so they carry no rim either.
  if (PaintPlace(image, file, rng)) return;
  // Scenes of their own, each with the rim of a picture.
  struct Scene {
    const char* stem;
    void (*paint)(QImage&, Rng&);
  };
  // Stems must match in full. Painters that also need the file name do not fit this signature and
  // are called in the branches below.
  static const Scene scenes[] = {{"victory", PaintVictory},         {"generalmissionpic", PaintMission},
                                 {"battlefleet", PaintBattleFleet}, {"gameris", PaintGameris},
                                 {"explosion", PaintExplosion},     {"alienartifactr", PaintArtifact},
                                 {"barr", kit::PaintBar},           {"story_cards", kit::PaintCardGame},
                                 {"agedrug", kit::PaintAgeDrug},    {"news", kit::PaintNews}};
  const auto scene = std::find_if(std::begin(scenes), std::end(scenes), [&](const Scene& s) { return stem == s.stem; });
  bool drawn = true;
  if (scene != std::end(scenes))
    scene->paint(image, rng);
  else if (starts("crewcombat_"))
    kit::PaintBoardingRoom(image, file);
  else if (starts("company_"))
    kit::PaintCompanySite(image, file, rng);
  else if (Has(stem, "_wedding"))
    kit::PaintWedding(image, file, rng);
  else
    drawn = false;
  // A cutout, shown transparent, has its subject alone on flat black, drawn
  // small enough to leave the edges (and the corner that keys it) black.
  const bool cutout = entry.kind == "cutout";
  // Scenes drawn above have filled their picture by now; the shrinking and the black ground for
  // cutouts apply only to the subjects in this block.
  if (!drawn) {  // space with what the name speaks of
    if (cutout)
      image.fill(QColor(0, 0, 0));
    else
      PaintBackdrop(image, entry, rng);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (cutout) {
      // The painters below still work with the full w and h. At a width of 200, x = 0 lands at 30
      // and x = 200 at 170, which leaves a margin of 15% on every side.
      p.translate(w * 0.15, h * 0.15);
      p.scale(0.7, 0.7);
    }
    // These tests also run in order, so a name with both "adrift" and "dock" shows the drifting
    // ship.
    if (Has(file, "courier") || Has(file, "ghost") || Has(file, "lifepod") || Has(file, "adrift") ||
        Has(file, "wreck")) {
      PaintAdrift(p, rng, w, h, file);
    } else if (Has(file, "dock") || Has(file, "shipyard")) {
      PaintDock(p, w, h);
    } else if (Has(file, "asteroid")) {
      for (int i = 0; i < 14; ++i)
        Rock(p, rng, QPointF(rng.Range(0, w), rng.Range(0, h)), std::min(w, h) * rng.Range(0.04, 0.16));
    } else if (Has(file, "mine")) {
      for (int i = 0; i < 6; ++i) {
        // Centres keep a tenth of the picture from the edges and the radius is at most 0.08 of the
        // shorter side, so no mine is cut off.
        const QPointF c(rng.Range(w * 0.1, w * 0.9), rng.Range(h * 0.1, h * 0.9));
        const double r = std::min(w, h) * rng.Range(0.04, 0.08);
        p.setPen(QPen(QColor(20, 20, 24), 1));
        p.setBrush(QColor(140, 146, 156));
        p.drawEllipse(c, r, r);
        Burst(p, c, r * 0.6);
      }
    } else if (Has(file, "treasure")) {
      for (int i = 0; i < 4; ++i) {
        // Crates start 0.18 w apart and are 0.16 w wide, so they never touch. Every second one
        // stands 0.1 h lower.
        const QRectF crate(w * (0.15 + i * 0.18), h * (0.5 + (i % 2) * 0.1), w * 0.16, h * 0.22);
        p.setPen(QPen(QColor(30, 20, 10), 1));
        p.setBrush(QColor(150, 110, 50));
        p.drawRect(crate);
        Burst(p, crate.center() - QPointF(0, crate.height() * 0.5), crate.width() * 0.5);
      }
    } else if (cutout) {  // a cutout that names nothing above: a glowing source
      Burst(p, QPointF(w / 2, h / 2), std::min(w, h) * 0.4);
    }
  }
  // A rim would colour the edges that a cutout needs black.
  if (cutout) return;
  // The painter of the block above has ended, and its shrunken scale with it, so the rim is drawn
  // at full size.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Rim(p, w, h);
}

}  // namespace art
