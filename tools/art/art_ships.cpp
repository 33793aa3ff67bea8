// Ships: every type drawn from its row of the ship-type table. The size
// class, role, guns, missiles, speed and cargo shape the hull; the type's own
// seed gives it its lines; the faction gives the livery. One design serves
// every view (side, top, the wire drawings) and every variant (firing,
// shields, damage), so a ship looks like itself on every screen.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <QRadialGradient>

#include "state/ship_types.h"
#include "tools/art/art.h"

namespace art {

namespace {

// Turns an entry's file name and caption into a finished ship picture. DrawShip reads the type,
// faction and variant from the words, paints the background, gets a Design from DesignOf and hands
// it to PaintDesign, which fits it to the picture and passes it to PaintHull, PaintStation or
// PaintMissile. Hull outlines are built in unit coordinates, tail at x 0 and nose at 1, and View
// maps them to pixels. The shapes come from generators seeded by the picture base, so a hull
// repeats across variants; adding, removing or reordering a random draw changes existing ships.
// Everything is painted facing right, and the painter mirrors it when needed.
constexpr double kPi = 3.14159265358979323846;

// Three colours carry a faction: hull is the base metal that gets lightened and darkened into
// gradients, trim is the stripe and markings, glow is used for engine flames, shields and dome
// lights.
struct Livery {
  QColor hull, trim, glow;
};

// Pirates, Federation, Outer Rim, Coalition, Syndicate, and the plain metal
// of a ship without a livery.
Livery LiveryOf(const std::string& faction) {
  if (faction == "pirate") return {QColor(118, 96, 88), QColor(190, 50, 36), QColor(255, 120, 60)};
  if (faction == "federation") return {QColor(182, 192, 206), QColor(40, 90, 190), QColor(110, 200, 255)};
  if (faction == "outerrim") return {QColor(150, 138, 104), QColor(214, 150, 40), QColor(255, 200, 110)};
  if (faction == "coalition") return {QColor(112, 128, 116), QColor(60, 150, 80), QColor(140, 255, 170)};
  if (faction == "syndicate") return {QColor(128, 110, 140), QColor(190, 150, 40), QColor(230, 140, 255)};
  return {QColor(150, 158, 170), QColor(90, 110, 140), QColor(110, 200, 255)};
}

// Prefixes that DrawShip looks for at the start of the lower-case file name. "viraviv" has no
// livery of its own in LiveryOf; DrawShip maps it to "syndicate" before asking for one.
const char* const kFactions[] = {"pirate", "federation", "outerrim", "coalition", "syndicate", "viraviv"};

// Picks the painter in PaintDesign. Ship and Squadron end in PaintHull, the two bases, the station
// and the turret in PaintStation, Missile in PaintMissile, and Empty is a dashed box with a cross.
enum class Form { Ship, Squadron, Station, AsteroidBase, PirateBase, Turret, Missile, Empty };

// What the painter needs of a type, taken from its table row.
struct Design {
  Form form = Form::Ship;
  int type = 0;
  int sizeClass = 1;
  bool freighter = false;
  int guns = 0, missiles = 0, engines = 1, cargo = 0, special = 0;
  // The proportions below are ratios, not pixels. With a picture 200 wide, length 0.6 and depth
  // 0.22 give a hull about 120 long and 26 high, before PaintDesign shrinks it to fit.
  double length = 0.6;    // of the picture width
  double depth = 0.22;    // hull height over length (side view)
  double beam = 0.25;     // hull width over length (top view)
  double nose = 0.3;      // share of the length that tapers to the nose
  double wingSpan = 0.0;  // fighters and light ships: over length
  double wingSweep = 0.4;
  bool tower = false, prongs = false, dorsalFin = false;
  // The big ships: a raised hammer bow, a second hull slung below, a keel fin.
  bool hammerBow = false, underHull = false, keelFin = false;
  double towerAt = 0.3;
  std::uint64_t seed = 0;
};

// Builds the same Design for the same type and base each time, because the generator is seeded
// from the base name alone. The draws form one sequence, so a new random trait belongs after the
// existing ones or in a generator of its own, as the big warships have below; otherwise the later
// traits of existing ships shift.
Design DesignOf(int type, const std::string& base) {
  Design d;
  d.type = type;
  d.seed = SeedOf("hull " + base);
  Rng rng(d.seed);
  const std::string b = Lower(base);
  // Type 0 returns before the property table is read, so the remaining fields keep their defaults.
  // PaintDesign draws the Empty form without using them.
  if (type == 0) {
    d.form = Form::Empty;
    return d;
  }
  if (b == "spacestation")
    d.form = Form::Station;
  else if (b == "asteroid_base")
    d.form = Form::AsteroidBase;
  else if (b == "base")
    d.form = Form::PirateBase;
  else if (b == "spaceturret")
    d.form = Form::Turret;
  else if (b == "interplanetarymissile")
    d.form = Form::Missile;
  else if (b == "squadron" || b == "orionsquad")
    d.form = Form::Squadron;
  // The clamp to 1..5 also protects the index into lengths further down, whose entry 0 is just a
  // filler so that the size class can be used directly.
  d.sizeClass = std::clamp(static_cast<int>(GetShipProperty(type, spSizeClass)), 1, 5);
  d.freighter = GetShipProperty(type, spRole) == 2;
  const int gunDamage = GetShipProperty(type, spGunDamage);
  const int missileDamage = GetShipProperty(type, spMissileDamage);
  const int speed = GetShipProperty(type, spSpeed);
  const int cargoSpace = GetShipProperty(type, spCargoSpace);
  d.special = GetShipProperty(type, spSpecial);
  // Integer division makes steps: gun damage 60 gives 60 / 25 + 1 = 3 guns, and from 150 up the
  // count stays at 7. Any positive damage shows at least one gun; zero or less shows none. Missile
  // racks follow the same pattern in steps of 100, up to 5.
  d.guns = gunDamage > 0 ? std::clamp(gunDamage / 25 + 1, 1, 7) : 0;
  d.missiles = missileDamage > 0 ? std::clamp(missileDamage / 100 + 1, 1, 5) : 0;
  // Size class 4 at speed 260 gives 1 + 2 + 1 = 4 engines. Size class 1 at speed 80 gives 1 + 0 -
  // 1 = 0, which the clamp lifts to 1, so a ship has at least one flame. From 3 engines on, both
  // outlines also gain nacelles.
  d.engines = std::clamp(1 + d.sizeClass / 2 + (speed >= 250 ? 1 : 0) + (speed < 100 ? -1 : 0), 1, 5);
  // A freighter with cargo space 450 gets 450 / 150 + 2 = 5 containers. Other ships get 0, which
  // keeps the container loops, and their division by this count, from running.
  d.cargo = d.freighter ? std::clamp(cargoSpace / 150 + 2, 2, 9) : 0;
  static const double lengths[] = {0, 0.56, 0.68, 0.78, 0.86, 0.93};
  d.length = lengths[d.sizeClass] + rng.Range(-0.03, 0.03);
  if (d.freighter) {
    d.depth = rng.Range(0.28, 0.38);
    d.beam = rng.Range(0.26, 0.34);
    d.nose = rng.Range(0.12, 0.22);
  } else {
    d.depth = d.sizeClass == 1 ? rng.Range(0.2, 0.28) : rng.Range(0.17, 0.26);
    d.beam = d.sizeClass == 1 ? rng.Range(0.16, 0.22) : rng.Range(0.18, 0.26);
    d.nose = rng.Range(0.22, 0.42);
  }
  // Light warships get real wings, size class 2 at three quarters of the span of class 1. Small
  // and middling freighters and class 3 warships fall to the second branch with stubs; classes 4
  // and 5 keep wingSpan 0, which the painters read as having no wings.
  if (d.sizeClass <= 2 && !d.freighter) {
    d.wingSpan = rng.Range(0.55, 0.95) * (d.sizeClass == 1 ? 1.0 : 0.75);
    d.wingSweep = rng.Range(0.15, 0.6);
  } else if (d.sizeClass <= 3) {
    d.wingSpan = rng.Range(0.2, 0.45);
    d.wingSweep = rng.Range(0.3, 0.6);
  }
  d.tower = d.sizeClass >= 3 || (d.freighter && d.sizeClass >= 2);
  d.towerAt = rng.Range(0.18, 0.45);
  // Chance is not called for a freighter, because && stops early, so freighters and warships use a
  // different number of draws before dorsalFin.
  d.prongs = !d.freighter && rng.Chance(0.3);
  d.dorsalFin = rng.Chance(d.sizeClass == 1 ? 0.7 : 0.4);
  if (d.sizeClass >= 4 && !d.freighter) {
    // A separate generator keeps these extra draws out of the main sequence. The style roll
    // guarantees one feature, and the chances may add others on top.
    Rng big(d.seed + 9);
    const int style = big.Int(0, 3);  // every big warship gets at least one feature of its own
    d.hammerBow = style == 0 || big.Chance(0.3);
    d.underHull = style == 1 || big.Chance(0.3);
    d.keelFin = style == 2 || big.Chance(0.4);
    d.prongs = style == 3 || (d.prongs && !d.hammerBow);
    // The hammer bow and the prongs occupy the same stretch of the nose, so the bow wins. A style
    // 3 ship that also rolls a hammer bow therefore loses its prongs but still has a feature of
    // its own.
    if (d.hammerBow) d.prongs = false;
  }
  return d;
}

// The type whose picture base this name starts with (the longest match, so
// "OrionSquad" is not read as "Orion"); 0 with "NotAvailable", -2 with none.
int TypeOf(const std::string& lowerName, std::string* base) {
  // lowerName must already be lower case, since it is compared with lowered picture bases. Types
  // from -1 to kShipTypeCount inclusive are tried; on equal length the earlier type stays, because
  // a later match has to be strictly longer. When nothing matches, -2 is returned and *base is
  // left untouched.
  int best = -2;
  std::size_t bestLength = 0;
  for (int type = -1; type <= kShipTypeCount; ++type) {
    const std::string b = Lower(GetShipPictureBase(type));
    if (b.empty()) continue;
    const std::size_t at = lowerName.find(b);
    if (at == std::string::npos || b.size() <= bestLength) continue;
    // A whole word: at the start or after '_', and followed by '_' or the end.
    const bool startOk = at == 0 || lowerName[at - 1] == '_';
    // For "pirate_orion_r" and the base "orion", at is 7 and end is 12; the characters at 6 and 12
    // are both '_', so it counts as a whole word. A dot is accepted too, so a base directly before
    // a file extension matches.
    const std::size_t end = at + b.size();
    const bool endOk = end == lowerName.size() || lowerName[end] == '_' || lowerName[end] == '.';
    if (!startOk || !endOk) continue;
    best = type;
    bestLength = b.size();
    if (base) *base = GetShipPictureBase(type);
  }
  return best;
}

// A type for names outside the table ("Message_SampleShip", a "freighter"),
// chosen by the words in the name.
int TypeByWords(const std::string& name, Rng& rng) {
  // The tests run from top to bottom and the first hit decides, so "pirate_freighter" becomes type
  // 14 and not 20. The words come from both the file name and the caption.
  if (Has(name, "freight") || Has(name, "transport") || Has(name, "trader") || Has(name, "cargo")) return 14;
  if (Has(name, "station")) return -1;
  if (Has(name, "battle") || Has(name, "dread") || Has(name, "carrier")) return 17;
  if (Has(name, "cruiser") || Has(name, "destroyer")) return 13;
  if (Has(name, "frigate") || Has(name, "corvette")) return 9;
  if (Has(name, "fighter") || Has(name, "interceptor") || Has(name, "scout")) return 1;
  if (Has(name, "pirate") || Has(name, "raider")) return 20;
  if (Has(name, "ralthi")) return 8;
  if (Has(name, "avenger")) return 3;
  if (Has(name, "shadowcat")) return 6;
  // DrawShip seeds this generator from the file name, so an unrecognised name gets an arbitrary
  // type, but the same one on each run.
  return rng.Int(1, 18);
}

// The hull in a box: x from the tail (0) to the nose (1), y from -0.5 to 0.5.
QPainterPath SideHull(const Design& d) {
  // The generator restarts from the design's seed on each call. PaintDesign calls this to measure
  // the outline and PaintHull calls it again to draw it; both must get the same shape, so nothing
  // here may depend on state outside the Design.
  Rng rng(d.seed + 1);
  QPainterPath hull;
  // Half the hull height. Negative y is up, as in Qt's pixel coordinates. The towers, fins and bow
  // added later pass beyond the -0.5 to 0.5 box: a tower with th 0.3 tops out at -0.4 - 0.3 =
  // -0.7.
  const double h = 0.5;
  const double tailTop = rng.Range(0.6, 0.95) * h, tailBottom = rng.Range(0.5, 0.9) * h;
  const double keel = d.freighter ? 0.95 * h : rng.Range(0.55, 0.8) * h;
  const double noseStart = 1 - d.nose;
  const double tip = d.freighter ? rng.Range(-0.1, 0.15) * h : rng.Range(-0.15, 0.1) * h;
  hull.moveTo(0, -tailTop);
  hull.lineTo(0.12, -h * (d.freighter ? 0.95 : 0.85));
  hull.lineTo(noseStart, -h * (d.freighter ? 0.9 : rng.Range(0.5, 0.75)));
  // Prongs replace the rounded nose by an upper and a lower tine with a notch between them that
  // cuts back to 45% of the nose taper. Both branches leave the path at the underside of the nose,
  // ready for the shared keel lines.
  if (d.prongs) {
    hull.lineTo(1.0, -h * 0.35);
    hull.lineTo(1.0, -h * 0.18);
    hull.lineTo(noseStart + d.nose * 0.45, -h * 0.08);
    hull.lineTo(noseStart + d.nose * 0.45, h * 0.1);
    hull.lineTo(0.98, h * 0.22);
    hull.lineTo(0.98, h * 0.36);
  } else {
    hull.quadTo(noseStart + d.nose * 0.7, -h * 0.45, 1.0, tip);
    hull.quadTo(noseStart + d.nose * 0.6, h * 0.4, noseStart, keel * 0.8);
  }
  hull.lineTo(noseStart, keel * 0.85);
  hull.lineTo(0.2, keel);
  hull.lineTo(0, tailBottom);
  hull.closeSubpath();
  // Additions are collected here and merged in one go at the end. They start at heights meant to
  // sink into the main hull, so they join it instead of floating.
  QPainterPath parts;
  if (d.tower) {  // the bridge tower, and a mast on the big ones
    const double x = d.towerAt, tw = rng.Range(0.1, 0.18), th = rng.Range(0.35, 0.6) * h;
    QPainterPath tower;
    tower.moveTo(x, -h * 0.8);
    tower.lineTo(x + tw * 0.15, -h * 0.8 - th);
    tower.lineTo(x + tw, -h * 0.8 - th);
    tower.lineTo(x + tw * 1.3, -h * 0.8);
    tower.closeSubpath();
    parts.addPath(tower);
    // The mast runs from th * 1.6 down to th * 0.9 above the tower's foot, so it dips a tenth of
    // th into the tower roof and the two merge.
    if (d.sizeClass >= 4) parts.addRect(QRectF(x + tw * 0.4, -h * 0.8 - th * 1.6, tw * 0.08, th * 0.7));
  }
  if (d.dorsalFin) {
    QPainterPath fin;
    const double fx = rng.Range(0.02, 0.12), fl = rng.Range(0.12, 0.22), fh = rng.Range(0.35, 0.7) * h;
    fin.moveTo(fx, -h * 0.7);
    fin.lineTo(fx + fl * 0.2, -h * 0.7 - fh);
    fin.lineTo(fx + fl * 0.5, -h * 0.7 - fh);
    fin.lineTo(fx + fl, -h * 0.7);
    fin.closeSubpath();
    parts.addPath(fin);
  }
  if (d.wingSpan > 0) {  // a wing seen edge on: a swept blade under the hull
    QPainterPath wing;
    const double root = rng.Range(0.25, 0.45);
    wing.moveTo(root, h * 0.3);
    wing.lineTo(root - d.wingSweep * 0.35, h * (0.55 + d.wingSpan * 0.5));
    wing.lineTo(root - d.wingSweep * 0.35 + 0.12, h * (0.55 + d.wingSpan * 0.5));
    wing.lineTo(root + 0.25, h * 0.3);
    wing.closeSubpath();
    parts.addPath(wing);
  }
  if (d.sizeClass >= 3 && !d.freighter) {  // decks stepped up along the back, a bulge under the keel
    const int decks = rng.Int(1, 3);
    double x = rng.Range(0.08, 0.2);
    // Each deck starts a small gap after the previous one ends. The x test stops the row near the
    // nose, so fewer decks than drawn by the generator may appear.
    for (int i = 0; i < decks && x < 0.75; ++i) {
      const double len = rng.Range(0.12, 0.3), rise = rng.Range(0.12, 0.3) * h;
      QPainterPath deck;
      deck.moveTo(x, -h * 0.6);
      deck.lineTo(x + len * 0.1, -h * 0.7 - rise);
      deck.lineTo(x + len * rng.Range(0.7, 0.95), -h * 0.7 - rise);
      deck.lineTo(x + len, -h * 0.6);
      deck.closeSubpath();
      parts.addPath(deck);
      x += len + rng.Range(0.02, 0.15);
    }
    if (rng.Chance(0.6)) {
      const double bx = rng.Range(0.1, 0.4);
      parts.addRoundedRect(QRectF(bx, keel * 0.6, rng.Range(0.2, 0.4), h * rng.Range(0.3, 0.55)), 0.02, 0.05);
    }
  }
  if (d.hammerBow) {  // a tall armoured bow
    const double at = 1 - d.nose * 0.9;
    QPainterPath bow;
    bow.moveTo(at - 0.12, -h * 0.6);
    bow.lineTo(at, -h * 1.25);
    bow.lineTo(at + d.nose * 0.75, -h * 0.9);
    bow.lineTo(at + d.nose * 0.8, h * 0.55);
    bow.lineTo(at, h * 0.95);
    bow.lineTo(at - 0.12, h * 0.6);
    bow.closeSubpath();
    parts.addPath(bow);
  }
  if (d.underHull) {  // a second, slimmer hull under the first
    parts.addRoundedRect(QRectF(0.12, h * 0.7, 0.62, h * 0.5), 0.05, 0.15);
    parts.addRect(QRectF(0.3, h * 0.4, 0.06, h * 0.4));
    parts.addRect(QRectF(0.55, h * 0.4, 0.06, h * 0.4));
  }
  if (d.keelFin) {
    QPainterPath fin;
    const double fx = rng.Range(0.05, 0.25);
    fin.moveTo(fx, h * 0.6);
    fin.lineTo(fx + 0.04, h * 1.5);
    fin.lineTo(fx + 0.12, h * 1.5);
    fin.lineTo(fx + 0.22, h * 0.6);
    fin.closeSubpath();
    parts.addPath(fin);
  }
  if (d.engines >= 3) {  // engine nacelles at the tail
    // The nacelles begin at x -0.02, a little behind the tail, so the outline's left edge can be
    // negative. PaintDesign allows for that when it centres the ship.
    const double nl = rng.Range(0.18, 0.3), nh = rng.Range(0.22, 0.3) * h;
    parts.addRoundedRect(QRectF(-0.02, -h * 0.95 - nh * 0.3, nl, nh), 0.02, 0.04);
    parts.addRoundedRect(QRectF(-0.02, h * 0.7, nl, nh), 0.02, 0.04);
  }
  for (int i = 0; i < d.cargo; ++i) {  // cargo containers along the belly
    // The containers share 0.55 of the length from x 0.22 on. With 5 of them each slot is 0.11
    // long and the box fills 88% of it, which leaves the visible gaps.
    const double cw = 0.55 / d.cargo;
    parts.addRoundedRect(QRectF(0.22 + i * cw, keel * 0.55, cw * 0.88, h * 0.55), 0.01, 0.02);
  }
  // Merging gives one outline, so strokes follow the outer edge instead of crossing the hull where
  // parts overlap it, and the same path can serve as the clip for seams, stripe and scorch marks.
  return hull.united(parts).simplified();
}

// The ship seen from above: x from the tail to the nose, y across the beam.
QPainterPath TopHull(const Design& d) {
  // Seeded apart from SideHull, so changing the draws of one view leaves the other as it was. What
  // the two views share comes from the Design, such as nose, prongs, wings, engines and cargo.
  // Here y is measured in hull lengths, so b is half the beam and PaintDesign scales both axes
  // alike.
  Rng rng(d.seed + 2);
  const double b = d.beam / 2;
  QPainterPath hull;
  const double noseStart = 1 - d.nose;
  const double tail = rng.Range(0.6, 1.0) * b;
  hull.moveTo(0, -tail);
  hull.lineTo(noseStart, -b);
  if (d.prongs) {
    hull.lineTo(1.0, -b * 0.6);
    hull.lineTo(1.0, -b * 0.25);
    hull.lineTo(noseStart + d.nose * 0.4, -b * 0.15);
    hull.lineTo(noseStart + d.nose * 0.4, b * 0.15);
    hull.lineTo(1.0, b * 0.25);
    hull.lineTo(1.0, b * 0.6);
  } else {
    hull.quadTo(noseStart + d.nose * 0.75, -b * 0.8, 1.0, 0);
    hull.quadTo(noseStart + d.nose * 0.75, b * 0.8, noseStart, b);
  }
  hull.lineTo(noseStart, b);
  hull.lineTo(0, tail);
  hull.closeSubpath();
  QPainterPath parts;
  if (d.wingSpan > 0) {
    // Root and chord are drawn once before the loop, so the two wings mirror each other. With root
    // 0.2 and sweep 0.6 the rear tip lies at 0.2 - 0.24 = -0.04, behind the tail.
    const double root = rng.Range(0.2, 0.45), span = d.wingSpan / 2, chord = rng.Range(0.2, 0.32);
    for (double s : {-1.0, 1.0}) {
      QPainterPath wing;
      wing.moveTo(root, s * b * 0.8);
      wing.lineTo(root - d.wingSweep * 0.4, s * span);
      wing.lineTo(root - d.wingSweep * 0.4 + chord * 0.4, s * span);
      wing.lineTo(root + chord, s * b * 0.8);
      wing.closeSubpath();
      parts.addPath(wing);
    }
  }
  if (d.hammerBow) parts.addRect(QRectF(1 - d.nose * 0.9 - 0.12, -b * 1.3, d.nose * 0.9, b * 2.6));
  if (d.underHull)  // seen from above, the lower hull shows as outriggers
    for (double s : {-1.0, 1.0})
      parts.addRoundedRect(QRectF(0.12, s > 0 ? b * 1.1 : -b * 1.6, 0.62, b * 0.5), 0.03, 0.03);
  const int pods = d.engines >= 3 ? 2 : 0;
  for (int i = 0; i < pods; ++i) {
    const double s = i == 0 ? -1 : 1;
    parts.addRoundedRect(QRectF(-0.03, s * b * 1.1 - b * 0.3, 0.32, b * 0.6), 0.02, 0.02);
  }
  for (int i = 0; i < d.cargo; ++i) {
    const double cw = 0.55 / d.cargo;
    // Containers sit in pairs on both flanks, from 0.9 to 1.5 times the half beam, so their inner
    // edge overlaps the widest part of the hull.
    for (double s : {-1.0, 1.0}) parts.addRect(QRectF(0.22 + i * cw, s > 0 ? b * 0.9 : -b * 1.5, cw * 0.85, b * 0.6));
  }
  return hull.united(parts).simplified();
}

// Places a unit outline in the picture. At() and Map() apply the same scaling and offset, one for
// single points and one for whole paths; they have to stay in step, or guns and flames would drift
// off the hull. From the side scaleY is the length times the depth, from above it is the length
// itself.
struct View {
  QPointF origin;  // the tail's centre
  double length = 0, scaleY = 0;
  QPointF At(double x, double y) const { return origin + QPointF(x * length, y * scaleY); }
  QTransform Map() const { return QTransform(length, 0, 0, scaleY, origin.x(), origin.y()); }
};

// A white core fading through the colour to nothing. It leaves the painter with no pen and its own
// gradient as brush, so a caller that goes on drawing has to set both again.
void Glow(QPainter& p, QPointF c, double rx, double ry, QColor colour, int alpha = 230) {
  QRadialGradient g(c, std::max(rx, ry));
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(0.3, QColor(colour.red(), colour.green(), colour.blue(), alpha * 3 / 4));
  g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, rx, ry);
}

// Painted metal with panel seams, a livery stripe and lit windows.
void FillHull(QPainter& p, const QPainterPath& shape, const QRectF& box, const Livery& livery, Rng& rng, bool windows) {
  // The box must be the bounding rectangle of the shape: gradients, seams, stripe and windows are
  // all placed by it, then trimmed to the outline by the clip. The order matters, as the belly
  // shade goes over the details and the pale edge line is drawn last, after the clip is lifted.
  QLinearGradient g(0, box.top(), 0, box.bottom());
  g.setColorAt(0, livery.hull.lighter(145));
  g.setColorAt(0.4, livery.hull);
  g.setColorAt(1, livery.hull.darker(330));
  p.setPen(QPen(QColor(12, 14, 20), 1.2));
  p.setBrush(g);
  p.drawPath(shape);
  p.save();
  p.setClipPath(shape);
  p.setPen(QPen(QColor(0, 0, 0, 80), 1));
  // One seam about every 18 pixels: a box 200 wide gives 11 sections and so 10 lines, each shifted
  // by up to 3 pixels. Tiny ships still get 3 sections. The number of draws depends on the width,
  // so the windows also change with the picture size.
  const int seams = std::max(3, static_cast<int>(box.width() / 18));
  for (int i = 1; i < seams; ++i) {
    const double x = box.left() + box.width() * i / seams + rng.Range(-3, 3);
    p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
  }
  p.drawLine(QPointF(box.left(), box.center().y() + box.height() * 0.12),
             QPointF(box.right(), box.center().y() + box.height() * 0.12));
  // The livery stripe.
  QColor stripe = livery.trim;
  stripe.setAlpha(200);
  p.fillRect(
      QRectF(box.left(), box.center().y() - box.height() * 0.06, box.width(), std::max(1.5, box.height() * 0.07)),
      stripe);
  if (windows) {
    p.setPen(Qt::NoPen);
    const double wy = box.center().y() - box.height() * 0.2;
    // Window slots are 6 pixels apart between 15% and 80% of the length, and about half of them
    // are lit. The spacing is in pixels, so larger pictures show more windows, not larger ones.
    for (double x = box.left() + box.width() * 0.15; x < box.right() - box.width() * 0.2; x += 6)
      if (rng.Chance(0.5)) {
        p.setBrush(QColor(255, 226, 160, rng.Int(140, 240)));
        p.drawRect(QRectF(x, wy, 2.5, 1.8));
      }
  }
  // Shade the belly.
  QLinearGradient shade(0, box.center().y(), 0, box.bottom());
  shade.setColorAt(0, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 140));
  p.fillRect(box, shade);
  p.restore();
  p.setPen(QPen(QColor(200, 235, 255, 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape.translated(0, -0.6));
}

// The colour and look of the guns by gun picture 1..8.
QColor BoltColour(int kind) {
  static const QColor colours[] = {QColor(255, 70, 50),   QColor(255, 70, 50),   QColor(90, 255, 120),
                                   QColor(255, 160, 40),  QColor(120, 170, 255), QColor(200, 110, 255),
                                   QColor(255, 250, 170), QColor(110, 255, 200), QColor(255, 120, 220)};
  // Clamping keeps the lookup in the table for any number. A name ending in f9 gives kind 9, which
  // takes the last colour.
  return colours[std::clamp(kind, 0, 8)];
}

// What the name and caption ask for, on top of the Design. In PaintHull and PaintStation, wire
// overrides firing, shields and damaged, so a line drawing shows none of them.
struct Variant {
  bool firing = false, shields = false, damaged = false, facingLeft = false, wire = false, top = false, scene = false;
  bool adrift = false;  // engines dead
  int gunKind = 1;
};

// The flash at the muzzle: spikes thrown forward round a white-hot core.
void MuzzleFlash(QPainter& p, QPointF at, double size, QColor c) {
  // Layered from the back: a wide coloured haze, the star, then a small white core. The star has
  // 14 corners, even ones spikes and odd ones the valleys between. The spike straight ahead
  // reaches size * 7.2 and the ones pointing backwards size * 3.2, which makes the flash lean in
  // the direction of fire.
  Glow(p, at, size * 7, size * 4, c, 170);
  QPainterPath star;
  constexpr int kSpikes = 7;
  for (int i = 0; i < kSpikes * 2; ++i) {
    const double a = kPi * i / kSpikes, ahead = std::max(0.0, std::cos(a));
    const double r = i % 2 ? size * 1.3 : size * (3.2 + 4.0 * ahead * ahead);
    const QPointF q = at + QPointF(std::cos(a) * r, std::sin(a) * r * 0.75);
    i == 0 ? star.moveTo(q) : star.lineTo(q);
  }
  star.closeSubpath();
  QRadialGradient g(at, size * 7);
  g.setColorAt(0, QColor(255, 255, 255, 255));
  g.setColorAt(0.35, QColor(c.red(), c.green(), c.blue(), 220));
  g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(star);
  Glow(p, at, size * 2, size * 1.6, QColor(255, 255, 255), 255);
}

// Fires from the muzzle towards positive x over reach pixels; size is the thickness that bolts,
// balls and flash scale with. Left-facing ships rely on the mirrored painter. The flash comes
// after the switch so that it covers the start of the shot.
void PaintShots(QPainter& p, const QPointF& from, double reach, double size, int kind) {
  const QColor c = BoltColour(kind);
  switch (kind) {
    case 3:
    case 6:  // fusion: balls of plasma
      for (int i = 0; i < 3; ++i) Glow(p, from + QPointF(reach * (0.25 + i * 0.3), 0), size * 2.2, size * 1.6, c);
      break;
    case 4:
    case 7: {  // particle and leech: one steady beam
      QLinearGradient g(from, from + QPointF(reach, 0));
      g.setColorAt(0, QColor(255, 255, 255, 250));
      g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 40));
      p.setPen(QPen(QBrush(g), size * 1.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(from, from + QPointF(reach, 0));
      // The second, wider stroke is a faint halo laid over the bright core.
      p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 70), size * 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(from, from + QPointF(reach, 0));
      break;
    }
    case 8:  // gatling: a stream of short tracers
      p.setPen(QPen(c, std::max(1.0, size * 0.7), Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < 7; ++i) {
        // The remainder scatters the tracers without a generator: for i from 0 to 6 the row is -3,
        // -1, 1, 3, -2, 0, 2, so no two share a line. The last one ends at 0.88 + 0.06 = 0.94 of
        // the reach.
        const double x = reach * (0.1 + i * 0.13), y = ((i * 37) % 7 - 3) * size * 0.5;
        p.drawLine(from + QPointF(x, y), from + QPointF(x + reach * 0.06, y));
      }
      break;
    default:  // lasers: paired bolts
      for (double dy : {-size * 1.5, size * 1.5}) {
        QLinearGradient g(from, from + QPointF(reach, 0));
        g.setColorAt(0, QColor(255, 255, 255, 240));
        g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setPen(QPen(QBrush(g), size, Qt::SolidLine, Qt::RoundCap));
        // The pair converges: bolts that start 1.5 sizes off the axis end 0.6 sizes off it.
        p.drawLine(from + QPointF(0, dy), from + QPointF(reach, dy * 0.4));
      }
  }
  MuzzleFlash(p, from, size, c);
}

// Wraps a rectangle in an ellipse whose height has a floor, so a flat ship does not get a sliver.
// A box of 200 by 50 gives rx 124 and ry 56, since 0.28 * 200 beats 0.9 * 50. The box must have
// some width, because ry is divided by rx.
void PaintShieldBubble(QPainter& p, const QRectF& around, bool hit, QColor colour) {
  const QPointF c = around.center();
  const double rx = around.width() * 0.62, ry = std::max(around.height() * 0.9, around.width() * 0.28);
  QRadialGradient g(c, 1.0);
  g.setCoordinateMode(QGradient::LogicalMode);
  QRadialGradient bubble(c, rx);
  bubble.setColorAt(0.7, QColor(colour.red(), colour.green(), colour.blue(), 0));
  bubble.setColorAt(0.93, QColor(colour.red(), colour.green(), colour.blue(), 120));
  bubble.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.save();
  // Scaling about the centre turns a circle into the ellipse and squashes the gradient with it, so
  // the bright band follows the rim all the way round. The rings of small circles are drawn inside
  // the same transform; the second ring is turned by half a step to sit between the first.
  p.translate(c);
  p.scale(1, ry / rx);
  p.translate(-c);
  p.setPen(Qt::NoPen);
  p.setBrush(bubble);
  p.drawEllipse(c, rx, rx);
  // A hexagon lattice on the rim.
  p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 50), 1));
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < 24; ++i) {
      const double a = 2 * kPi * (i + ring * 0.5) / 24, r = rx * (0.86 + ring * 0.08);
      p.drawEllipse(c + QPointF(std::cos(a) * r, std::sin(a) * r), rx * 0.05, rx * 0.05);
    }
  p.restore();
  if (hit) {  // the impact on the front
    // Drawn after the restore, so it uses plain pixel coordinates. The front is the positive x
    // side, where the nose points before any mirroring.
    const QPointF at(c.x() + rx * 0.93, c.y() - ry * 0.15);
    Glow(p, at, rx * 0.22, ry * 0.35, colour.lighter(130), 255);
  }
}

// Scorch marks are clipped to the hull, while the fires are drawn after the clip is lifted and may
// glow past the outline. The fires stay in the upper half of the box.
void PaintDamage(QPainter& p, const QPainterPath& shape, const QRectF& box, Rng& rng) {
  p.save();
  p.setClipPath(shape);
  for (int i = 0; i < 5; ++i) {
    const QPointF c(rng.Range(box.left(), box.right()), rng.Range(box.top(), box.bottom()));
    QRadialGradient g(c, box.height() * 0.4);
    g.setColorAt(0, QColor(10, 8, 6, 230));
    g.setColorAt(1, QColor(10, 8, 6, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, box.height() * 0.4, box.height() * 0.3);
  }
  p.restore();
  for (int i = 0; i < 3; ++i)
    Glow(p, QPointF(rng.Range(box.left(), box.right()), rng.Range(box.top(), box.center().y())), box.height() * 0.12,
         box.height() * 0.12, QColor(255, 140, 40));
}

// A conventional ship seen from the side or from above.
void PaintHull(QPainter& p, const Design& d, const Livery& livery, const View& v, const Variant& var, Rng& rng) {
  // Paints from back to front: flames, far wing, hull, near wing, guns and racks, glass, damage,
  // shots and shield. Moving a step changes what covers what; the hull, for example, has to hide
  // the root of the far wing and the front of the flames.
  const QTransform map = v.Map();
  const QPainterPath shape = map.map(var.top ? TopHull(d) : SideHull(d));
  const QRectF box = shape.boundingRect();
  const double hullHeight = v.scaleY * (var.top ? d.beam : 1.0);
  // Engine flames behind the tail.
  if (!var.wire && !var.adrift) {
    for (int i = 0; i < d.engines; ++i) {
      // Spreads the flames evenly about the axis: 3 engines give y of about -0.18, 0 and 0.18.
      // From above the offset is multiplied by twice the beam, since y is then in hull lengths and
      // not in hull heights.
      const double y = d.engines == 1 ? 0 : (i - (d.engines - 1) / 2.0) * 0.55 / d.engines * (var.top ? d.beam * 2 : 1);
      const QPointF at = v.At(-0.015, y);
      Glow(p, at - QPointF(hullHeight * 0.25, 0), hullHeight * 0.55, hullHeight * 0.16, livery.glow);
    }
  }
  QPainterPath nearWing, farWing;
  if (!var.top && d.wingSpan > 0) {
    // A generator of its own, so the wings do not depend on how many draws the metal has used.
    // Dividing by the depth turns a span in hull lengths into hull heights: span 0.6 at depth 0.24
    // gives 2.25, so the near wing reaches 0.45 + 0.675 = 1.125 and the far one about 0.91,
    // smaller as if further off.
    Rng wr(d.seed + 3);
    const double root = wr.Range(0.3, 0.5), chord = wr.Range(0.22, 0.34), span = d.wingSpan * 0.9 / d.depth;
    const double sweep = d.wingSweep * 0.5;
    auto wing = [&](double sign, double reach) {
      QPainterPath path;
      path.moveTo(root, sign * 0.1);
      path.lineTo(root - sweep, sign * reach);
      path.lineTo(root - sweep + chord * 0.35, sign * reach);
      path.lineTo(root + chord, sign * 0.1);
      path.closeSubpath();
      return map.map(path);
    };
    farWing = wing(-1, std::min(1.4, 0.35 + span * 0.25));
    nearWing = wing(1, std::min(1.6, 0.45 + span * 0.3));
    p.setPen(QPen(QColor(12, 14, 20), 1));
    p.setBrush(var.wire ? QBrush(QColor(40, 120, 170, 40)) : QBrush(livery.hull.darker(190)));
    if (var.wire) p.setPen(QPen(QColor(120, 220, 255, 160), 1));
    p.drawPath(farWing);
  }
  if (var.wire) {
    p.setPen(QPen(QColor(120, 220, 255, 230), 1.2));
    p.setBrush(QColor(40, 120, 170, 50));
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(QColor(120, 220, 255, 90), 1));
    // These lines run well past the hull in both directions, and the clip cuts them to the outline
    // so that they read as its frames.
    for (int i = 1; i < 8; ++i) p.drawLine(v.At(i / 8.0, -1), v.At(i / 8.0, 1));
    p.drawLine(v.At(0, 0), v.At(1, 0));
    p.restore();
  } else {
    FillHull(p, shape, box, livery, rng, !var.top);
  }
  if (!nearWing.isEmpty()) {
    if (var.wire) {
      p.setPen(QPen(QColor(120, 220, 255, 200), 1));
      p.setBrush(QColor(40, 120, 170, 50));
      p.drawPath(nearWing);
    } else {
      const QRectF wb = nearWing.boundingRect();
      QLinearGradient wg(0, wb.top(), 0, wb.bottom());
      wg.setColorAt(0, livery.hull.lighter(120));
      wg.setColorAt(1, livery.hull.darker(200));
      p.setPen(QPen(QColor(12, 14, 20), 1));
      p.setBrush(wg);
      p.drawPath(nearWing);
      p.setPen(QPen(livery.trim, std::max(1.0, wb.width() * 0.04)));
      p.drawLine(QPointF(wb.left() + wb.width() * 0.1, wb.bottom() - 1),
                 QPointF(wb.left() + wb.width() * 0.45, wb.bottom() - 1));
    }
  }
  // Guns along the back, missile racks under the hull.
  const double unit = std::max(1.5, std::min(hullHeight * 0.07, v.length * 0.018));
  QPen gunPen(var.wire ? QColor(150, 230, 255) : QColor(30, 34, 40), std::max(1.0, unit * 0.5));
  for (int i = 0; i < d.guns; ++i) {
    // Guns sit in the middle of equal slots between 0.35 and 0.85 of the length: 3 guns stand at
    // about 0.43, 0.6 and 0.77. From above they alternate sides.
    const double x = 0.35 + 0.5 * (i + 0.5) / d.guns;
    const QPointF base = var.top ? v.At(x, (i % 2 ? 1 : -1) * d.beam * 0.22) : v.At(x, -0.36);
    p.setPen(gunPen);
    p.setBrush(var.wire ? Qt::NoBrush : QBrush(livery.hull.darker(160)));
    p.drawEllipse(base, unit * 1.3, unit * 0.9);
    p.drawLine(base, base + QPointF(unit * 4, var.top ? 0 : -unit * 0.6));
  }
  for (int i = 0; i < d.missiles; ++i) {
    const double x = 0.3 + 0.12 * i;
    const QPointF at = var.top ? v.At(x, -d.beam * 0.05) : v.At(x, 0.2);
    p.setPen(QPen(var.wire ? QColor(150, 230, 255) : QColor(20, 22, 26), 1));
    p.setBrush(var.wire ? Qt::NoBrush : QBrush(livery.trim.darker(120)));
    p.drawRect(QRectF(at.x(), at.y(), unit * 4, unit * 1.4));
  }
  if (!var.wire) {  // the cockpit or bridge glass
    const QPointF glass = var.top ? v.At(1 - d.nose * 0.9, 0) : v.At(1 - d.nose * 0.85, -0.2);
    QRadialGradient g(glass, hullHeight * 0.18);
    g.setColorAt(0, QColor(220, 245, 255, 230));
    g.setColorAt(1, QColor(60, 140, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(glass, v.length * 0.05, hullHeight * 0.09);
    // Damage draws from the generator after the metal has been painted, so a damaged ship keeps
    // the seams and windows of the undamaged one at the same size.
    if (var.damaged) PaintDamage(p, shape, box, rng);
  }
  if (var.firing && !var.wire) {
    const QPointF nose = var.top ? v.At(1.0, 0) : v.At(0.98, -0.05);
    PaintShots(p, nose + QPointF(2, 0), v.length * 0.55, std::max(2.0, v.length * 0.016), var.gunKind);
  }
  // The impact flash shows just when the ship is not firing; a ship that fires with its shields up
  // gets the plain bubble.
  if (var.shields && !var.wire) PaintShieldBubble(p, box, var.firing == false, livery.glow);
}

// Draws the forms that are not ships, centred on c and about r in radius. Every measure is a share
// of r, so they scale freely. They use the type's colours but ignore its proportions, and the
// rock, its domes and the damage fires take their places from rng.
void PaintStation(QPainter& p, const Design& d, const Livery& livery, QPointF c, double r, const Variant& var,
                  Rng& rng) {
  const bool wire = var.wire;
  auto ring = [&](double rx, double ry, double width) {
    p.setPen(QPen(wire ? QColor(120, 220, 255) : livery.hull.darker(140), width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx, ry);
    if (!wire) {
      p.setPen(QPen(livery.hull.lighter(130), width * 0.35));
      p.drawEllipse(c - QPointF(0, width * 0.25), rx, ry);
    }
  };
  // Seen from the side, circles are flattened to 38% of their height; from above they stay round.
  const double tilt = var.top ? 1.0 : 0.38;
  switch (d.form) {
    case Form::Station: {  // a ring on spokes around a hub and a spire
      ring(r, r * tilt, r * 0.16);
      p.setPen(QPen(wire ? QColor(120, 220, 255) : livery.hull.darker(120), r * 0.05));
      for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        p.drawLine(c, c + QPointF(std::cos(a) * r, std::sin(a) * r * tilt));
      }
      QLinearGradient g(c.x() - r * 0.2, 0, c.x() + r * 0.2, 0);
      g.setColorAt(0, livery.hull.lighter(140));
      g.setColorAt(1, livery.hull.darker(250));
      p.setPen(QPen(QColor(10, 12, 16), 1));
      p.setBrush(wire ? QBrush(QColor(40, 120, 170, 60)) : QBrush(g));
      // From the side the spire is tall and off centre, from 0.75 r above the middle to 0.55 r
      // below it. From above it shrinks to a square of 0.24 r.
      p.drawRect(QRectF(c.x() - r * 0.12, c.y() - r * (var.top ? 0.12 : 0.75), r * 0.24, r * (var.top ? 0.24 : 1.3)));
      p.drawEllipse(c, r * 0.28, r * 0.28 * tilt + r * 0.05);
      break;
    }
    case Form::AsteroidBase: {  // a rock with domes and a dish
      QPainterPath rock;
      for (int i = 0; i < 14; ++i) {
        // Fourteen corners pulled in by up to 22% make the lump irregular, and 0.75 flattens it.
        const double a = 2 * kPi * i / 14, rr = r * rng.Range(0.78, 1.0);
        const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.75);
        i == 0 ? rock.moveTo(q) : rock.lineTo(q);
      }
      rock.closeSubpath();
      QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.5);
      g.setColorAt(0, QColor(150, 130, 110));
      g.setColorAt(1, QColor(30, 24, 20));
      p.setPen(QPen(wire ? QColor(120, 220, 255) : QColor(16, 12, 10), 1.2));
      p.setBrush(wire ? QBrush(QColor(40, 120, 170, 50)) : QBrush(g));
      p.drawPath(rock);
      for (int i = 0; i < 4; ++i) {
        const QPointF dome = c + QPointF(rng.Range(-0.5, 0.5) * r, rng.Range(-0.45, -0.1) * r);
        p.setBrush(wire ? Qt::NoBrush : QBrush(livery.hull));
        // Qt counts these angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse, closed by a flat base.
        p.drawChord(QRectF(dome.x() - r * 0.14, dome.y() - r * 0.12, r * 0.28, r * 0.24), 0, 180 * 16);
        if (!wire) Glow(p, dome, r * 0.05, r * 0.05, livery.glow);
      }
      break;
    }
    case Form::PirateBase: {  // a spiked hub with docking arms
      p.setPen(QPen(wire ? QColor(120, 220, 255) : QColor(14, 12, 12), 1.2));
      p.setBrush(wire ? QBrush(QColor(40, 120, 170, 50)) : QBrush(livery.hull.darker(120)));
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        QPainterPath arm;
        arm.moveTo(c + QPointF(std::cos(a - 0.18) * r * 0.3, std::sin(a - 0.18) * r * 0.3 * tilt * 1.6));
        arm.lineTo(c + QPointF(std::cos(a) * r, std::sin(a) * r * tilt * 1.6));
        arm.lineTo(c + QPointF(std::cos(a + 0.18) * r * 0.3, std::sin(a + 0.18) * r * 0.3 * tilt * 1.6));
        arm.closeSubpath();
        p.drawPath(arm);
      }
      QRadialGradient g(c - QPointF(r * 0.15, r * 0.15), r * 0.5);
      g.setColorAt(0, livery.hull.lighter(150));
      g.setColorAt(1, livery.hull.darker(300));
      p.setBrush(wire ? QBrush(QColor(40, 120, 170, 50)) : QBrush(g));
      p.drawEllipse(c, r * 0.42, r * 0.42 * (var.top ? 1.0 : 0.7));
      if (!wire) Glow(p, c, r * 0.12, r * 0.12, livery.trim.lighter(150));
      break;
    }
    // PaintDesign sends four forms here and the other three have cases of their own, so this
    // branch is the turret. Both barrels of each mount point right, the direction of fire.
    default: {  // orbital turrets: a platform with twin barrels
      p.setPen(QPen(wire ? QColor(120, 220, 255) : QColor(14, 14, 18), 1.2));
      QLinearGradient g(0, c.y() - r * 0.4, 0, c.y() + r * 0.4);
      g.setColorAt(0, livery.hull.lighter(140));
      g.setColorAt(1, livery.hull.darker(300));
      p.setBrush(wire ? QBrush(QColor(40, 120, 170, 50)) : QBrush(g));
      for (int i = -1; i <= 1; i += 2) {
        const QPointF t = c + QPointF(i * r * 0.55, 0);
        p.drawEllipse(t, r * 0.32, r * 0.22);
        p.drawRect(QRectF(t.x(), t.y() - r * 0.12, r * 0.7, r * 0.07));
        p.drawRect(QRectF(t.x(), t.y() + r * 0.03, r * 0.7, r * 0.07));
      }
      p.drawRect(QRectF(c.x() - r * 0.6, c.y() - r * 0.05, r * 1.2, r * 0.1));
    }
  }
  if (var.firing && !wire) PaintShots(p, c + QPointF(r * 0.9, 0), r * 1.2, std::max(1.5, r * 0.05), var.gunKind);
  if (var.shields && !wire) PaintShieldBubble(p, QRectF(c.x() - r, c.y() - r * 0.6, 2 * r, r * 1.2), true, livery.glow);
  if (var.damaged && !wire)
    for (int i = 0; i < 3; ++i)
      Glow(p, c + QPointF(rng.Range(-0.6, 0.6) * r, rng.Range(-0.3, 0.3) * r), r * 0.1, r * 0.1, QColor(255, 140, 40));
}

// tail is the middle of the missile's rear end and the body extends right from it. The flame goes
// first so that the body covers its front part. The firing, damaged and top flags have no effect
// here.
void PaintMissile(QPainter& p, const Livery& livery, QPointF tail, double length, const Variant& var) {
  const double h = length * 0.12;
  Glow(p, tail - QPointF(h * 0.6, 0), h * 2.5, h * 0.8, QColor(255, 170, 80));
  const QPainterPath body = MissileOutline(tail, length, h, 1.6);
  QLinearGradient g(0, tail.y() - h, 0, tail.y() + h);
  g.setColorAt(0, livery.hull.lighter(150));
  g.setColorAt(1, livery.hull.darker(300));
  p.setPen(QPen(var.wire ? QColor(120, 220, 255) : QColor(10, 10, 14), 1));
  p.setBrush(var.wire ? QBrush(QColor(40, 120, 170, 50)) : QBrush(g));
  p.drawPath(body);
  if (!var.wire) p.fillRect(QRectF(tail.x() + length * 0.62, tail.y() - h / 2, length * 0.06, h), livery.trim);
  if (var.shields && !var.wire) PaintShieldBubble(p, QRectF(tail.x(), tail.y() - h, length, 2 * h), true, livery.glow);
}

// Works out size and place for a form and calls its painter. A scene puts the middle a little
// below the centre of the picture. The forms with a fixed layout return early; ordinary ships go
// on to be measured.
void PaintDesign(QPainter& p, const Design& d, const Livery& livery, double w, double h, const Variant& var, Rng& rng) {
  const double cy = h * (var.scene ? 0.55 : 0.5);
  if (d.form == Form::Empty) {
    p.setPen(QPen(QColor(120, 220, 255, 120), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w * 0.2, h * 0.25, w * 0.6, h * 0.5));
    p.drawLine(QPointF(w * 0.2, h * 0.25), QPointF(w * 0.8, h * 0.75));
    p.drawLine(QPointF(w * 0.8, h * 0.25), QPointF(w * 0.2, h * 0.75));
    return;
  }
  if (d.form == Form::Station || d.form == Form::AsteroidBase || d.form == Form::PirateBase || d.form == Form::Turret) {
    PaintStation(p, d, livery, QPointF(w / 2, cy), std::min(w * 0.4, h * 0.45), var, rng);
    return;
  }
  if (d.form == Form::Missile) {
    PaintMissile(p, livery, QPointF(w * 0.14, cy), w * 0.72, var);
    return;
  }
  // A first estimate that can shrink the ship but not enlarge it. The factor 2.6 makes room for
  // the side-view wings PaintHull adds, which are missing from the outline measured below: a near
  // wing at its limit of 1.6 hull heights takes 1.6 * 0.8 / 2.6, about 0.49 of the picture height,
  // below the middle.
  const double fit = var.top ? std::min(1.0, h * 0.8 / (w * d.length * std::max(d.beam, d.wingSpan + 0.05)))
                             : std::min(1.0, h * 0.8 / (w * d.length * d.depth * (d.wingSpan > 0 ? 2.6 : 1.7)));
  const double length = w * d.length * fit;
  if (d.form == Form::Squadron) {  // a formation of the type's own small ships
    Design small = d;
    small.form = Form::Ship;
    small.length = 0.3;
    // The minimum gives each small ship wings whatever its type had. The seed is kept, so the
    // ships of a formation share one outline and differ just in details drawn from rng.
    small.wingSpan = std::max(0.5, d.wingSpan);
    small.tower = false;
    small.cargo = 0;
    const QPointF at[] = {{0.5, 0.5}, {0.22, 0.3}, {0.22, 0.72}, {0.02, 0.14}, {0.02, 0.88}};
    const int count = d.sizeClass >= 5 ? 5 : 3;
    // Counting down draws the leader, entry 0, last and so on top; it is also the largest, at 0.34
    // of the width against 0.26.
    for (int i = count - 1; i >= 0; --i) {
      const double l = w * (i == 0 ? 0.34 : 0.26);
      View v{QPointF(w * at[i].x() + w * 0.05, h * at[i].y()), l, l * (var.top ? 1.0 : small.depth)};
      PaintHull(p, small, livery, v, var, rng);
    }
    return;
  }
  // The whole outline, pods and wings reaching behind the tail included, is
  // centred and kept inside the picture.
  const QRectF unit = (var.top ? TopHull(d) : SideHull(d)).boundingRect();
  const double across = var.top ? 1.0 : d.depth;
  double fitted = length;
  // Each limit can only reduce the size, so checking the height after the width cannot undo the
  // first result.
  if (unit.width() * fitted > w * 0.92) fitted = w * 0.92 / unit.width();
  if (unit.height() * fitted * across > h * 0.92) fitted = h * 0.92 / (unit.height() * across);
  // Shifts the tail so that the outline, not the hull proper, is centred. With w 200, outline from
  // -0.03 to 1 and fitted 150, left is 22.75 + 4.5 = 27.25, and the outline runs from 22.75 to
  // 177.25. Vertically the hull's axis stays on cy, however far a tower rises.
  const double left = (w - unit.width() * fitted) / 2 - unit.left() * fitted;
  View v{QPointF(left, cy), fitted, fitted * across};
  PaintHull(p, d, livery, v, var, rng);
}

}  // namespace

// Gives code outside this file the same shots and flash as the ships' own guns, which are
// otherwise private to the unnamed namespace.
void PaintGunFire(QPainter& p, QPointF muzzle, double reach, double size, int kind) {
  PaintShots(p, muzzle, reach, size, kind);
}

// Height is that of the body alone; the fins reach height * finSpan from the axis, so a finSpan
// above 0.5 is needed for them to stand out. With height 10 and finSpan 1.6 the tips are 16 from
// the axis and 2.5 behind the tail, which callers should allow for.
QPainterPath MissileOutline(QPointF tail, double length, double height, double finSpan) {
  const double h = height;
  QPainterPath body;
  body.moveTo(tail + QPointF(0, -h / 2));
  body.lineTo(tail + QPointF(length * 0.8, -h / 2));
  body.quadTo(tail + QPointF(length, -h * 0.3), tail + QPointF(length, 0));
  body.quadTo(tail + QPointF(length, h * 0.3), tail + QPointF(length * 0.8, h / 2));
  body.lineTo(tail + QPointF(0, h / 2));
  body.closeSubpath();
  for (double s : {-1.0, 1.0}) {
    QPainterPath fin;
    fin.moveTo(tail + QPointF(0, s * h * 0.5));
    fin.lineTo(tail + QPointF(-h * 0.25, s * h * finSpan));
    fin.lineTo(tail + QPointF(h * 1.55, s * h * 0.5));
    fin.closeSubpath();
    body.addPath(fin);
  }
  return body.simplified();
}

namespace {

// The ship of an entry, drawn over its own backdrop or (for a scene that lays
// ships over a backdrop of its own) alone on a transparent image.
void DrawShip(QImage& image, const Entry& entry, Rng& scene, bool backdrop) {
  const double w = image.width(), h = image.height();
  const std::string file = Lower(entry.file);
  // Two texts are searched: file alone for the type, faction and view, and file plus caption for
  // states such as "damaged" or "adrift", so a caption cannot change which table row a recognised
  // name gives.
  const std::string words = Lower(entry.file + " " + entry.caption);
  const std::vector<std::string> parts = NameParts(file);
  std::string base;
  int type = TypeOf(file, &base);
  Rng byWords(SeedOf(file));
  // A name that matches no picture base falls back to its words. The base has to be fetched again
  // here, because TypeOf leaves it empty and DesignOf takes its seed from it.
  if (type == -2) {
    type = TypeByWords(words, byWords);
    base = GetShipPictureBase(type);
  }
  std::string faction;
  for (const char* f : kFactions)
    if (file.rfind(f, 0) == 0) faction = f;
  if (faction == "viraviv") faction = "syndicate";
  auto hasPart = [&](const char* part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
  Variant var;
  var.wire = Has(file, "wire");
  var.top = Has(file, "topwire");
  var.scene = Has(file, "scene");
  // An "r" part mirrors the ship at first. Names of exactly three parts that end in "l" or "r" and
  // have no "n" part are then read the other way round: with the parts pirate, orion, r the flag
  // turns true here and false below.
  var.facingLeft = hasPart("r") || hasPart("l") ? hasPart("r") : false;
  // The simulator's pictures name the side they face ("_R" faces right).
  if (parts.size() >= 2 && (parts.back() == "l" || parts.back() == "r") && !hasPart("n") && parts.size() == 3)
    var.facingLeft = parts.back() == "l";
  var.shields = hasPart("s") || Has(words, "shield");
  var.damaged = Has(words, "damaged");
  var.adrift = Has(words, "adrift");
  for (const std::string& part : parts)
    if (part.size() == 2 && part[0] == 'f' && std::isdigit(static_cast<unsigned char>(part[1]))) {
      var.firing = true;
      var.gunKind = part[1] - '0';
    }
  if (Has(words, "firing")) var.firing = true;
  // Firing takes precedence over a shield that is merely mentioned in the words; an explicit "s"
  // part keeps both.
  if (var.firing && var.shields && !hasPart("s")) var.shields = false;

  // The background: a wire drawing on a grid, a scene with a planet behind
  // the ship, or for a fight one flat colour, which the fight keys out; none
  // at all for a ship that a scene lays in.
  if (!backdrop) {
    // The image needs an alpha channel for this, which is why ShipCutout creates it in a different
    // format from ShipPicture.
    image.fill(Qt::transparent);
  } else if (var.wire) {
    image.fill(QColor(6, 14, 22));
    QPainter g(&image);
    g.setPen(QPen(QColor(60, 140, 190, 40), 1));
    for (double x = 0; x < w; x += 10) g.drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y = 0; y < h; y += 10) g.drawLine(QPointF(0, y), QPointF(w, y));
  } else {
    image.fill(QColor(2, 3, 8));
    if (var.scene) {
      PaintNebula(image, scene, 0.8);
      PaintStarfield(image, scene, 0.8);
      // This painter lives just for its block. It has to be gone before p is opened on the same
      // image below, since Qt allows one active painter per image.
      QPainter g(&image);
      g.setRenderHint(QPainter::Antialiasing);
      const double r = h * scene.Range(0.35, 0.6);
      PaintPlanet(g, scene, QPointF(scene.Chance(0.5) ? w * 0.1 : w * 0.9, h * scene.Range(0.75, 1.1)), r);
    }
  }
  const Design design = DesignOf(type, base);
  // An empty faction selects the plain metal, so wire drawings look alike for every owner.
  const Livery livery = LiveryOf(var.wire ? "" : faction);
  // Seams, windows and damage are seeded by base and faction, apart from the scene's generator, so
  // they do not change with the backdrop or the variant.
  Rng detail(SeedOf("detail " + Lower(base) + faction));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps x to w - x, so a nose at 180 in a picture 200 wide lands at 20. The background is already
  // painted and stays unmirrored.
  if (var.facingLeft) {
    p.translate(w, 0);
    p.scale(-1, 1);
  }
  PaintDesign(p, design, livery, w, h, var, detail);
}

// Expresses the request as a file name, because DrawShip reads type, faction and variant from
// nothing else here; the caption stays empty. The suffix carries the variant parts, separators
// included.
Entry ShipEntry(int type, const std::string& faction, const std::string& suffix, int width, int height) {
  Entry e;
  e.file = (faction.empty() ? "" : faction + "_") + GetShipPictureBase(type) + suffix;
  e.width = width;
  e.height = height;
  e.kind = "ship";
  return e;
}

}  // namespace

// Draws an entry with its backdrop. The scene generator is used just for the nebula, stars and
// planet of a "scene" picture, so for other ships it is left where it was.
void PaintShip(QImage& image, const Entry& entry, Rng& scene) { DrawShip(image, entry, scene, true); }

// The picture of a ship type for the contact sheets and the tests.
QImage ShipPicture(int type, const std::string& faction, const std::string& suffix, int width, int height) {
  const Entry e = ShipEntry(type, faction, suffix, width, height);
  // A new QImage holds undefined pixels; DrawShip fills it before drawing. The generator is seeded
  // from the built name, so equal arguments give equal pictures.
  QImage image(width, height, QImage::Format_RGB32);
  Rng rng(SeedOf(e.file));
  DrawShip(image, e, rng, true);
  return image;
}

// The same ship as ShipPicture would draw, but on a transparent ground, for laying over another
// backdrop.
QImage ShipCutout(int type, const std::string& faction, const std::string& suffix, int width, int height) {
  const Entry e = ShipEntry(type, faction, suffix, width, height);
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  Rng rng(SeedOf(e.file));
  DrawShip(image, e, rng, false);
  return image;
}

}  // namespace art
