// Figures: portraits, ship silhouettes by class and faction logos.

#include <algorithm>
#include <cctype>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art.h"

namespace art {

namespace {
// Turns a file or character name into a painted figure. PaintPortrait and PaintBust lower the name
// and build a Person, from the fixed hero table or from a generator seeded by the name, then hand
// it to PaintDroid or PaintPerson; names of blank uniforms and award places go to PaintUniform
// instead. The same name gives the same figure because the traits come from that seed and the
// words in the name, so adding, dropping or reordering a random draw changes existing faces. The
// painters layer back to front in fractions of the box, so the order of the drawing calls decides
// what covers what.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

namespace {

// A person as the portrait painter draws them.
struct Person {
  // Hero fills this struct by position, from here through uniform, so a field inserted or moved in
  // that stretch shifts the values in its table without a compile error. The fields after uniform
  // keep their defaults there.
  bool female = false;
  int skin = 0;        // index into kSkins
  int hairColour = 0;  // index into kHairs
  int hairStyle = 0;   // 0 short, 1 swept, 2 long, 3 tied back, 4 shaved, 5 curls
  // Multipliers on the proportions in PaintPerson, except jaw, which is a blend weight: 0.3 gives
  // a jaw about 0.66 of the head's width and 0.7 about 0.8, before age is counted.
  double faceWidth = 0.86, jaw = 0.5, eyeSize = 1.0, noseLength = 1.0, browWeight = 1.0, mouthWidth = 1.0;
  // Index into kEyes, 0 to 3.
  int eyeColour = 0;
  int beard = 0;  // 0 none, 1 stubble, 2 moustache, 3 full
  // Index into kUniforms, 0 to 5. A droid shows it too, as the colour of its antenna.
  int uniform = 0;
  bool scar = false, eyepatch = false, bandana = false, droid = false, baby = false, gold = false;
  // In years. PaintPerson derives its ageing from this: maturing from 20 to 35, wrinkling from 35
  // to 80, and the extremes from 90 to 150.
  double age = 30;
  // Centre colour of the portrait backdrop. PaintPortrait uses it; PaintBust paints no backdrop.
  QColor back = QColor(18, 40, 64);
  QColor clothes;     // when valid, worn in place of the uniform
  bool veil = false;  // a bride's
};

// Person keeps plain indices into these tables with no bounds check. Character asks for skin, hair
// and uniform from 0 to 5 and for eyes from 0 to 3, so an entry removed here needs a narrower draw
// there.
const QColor kSkins[] = {QColor(238, 198, 170), QColor(222, 176, 140), QColor(196, 146, 106),
                         QColor(150, 100, 66),  QColor(104, 68, 46),   QColor(232, 206, 176)};
const QColor kHairs[] = {QColor(26, 20, 16),  QColor(86, 54, 28), QColor(196, 150, 84),
                         QColor(150, 46, 22), QColor(60, 40, 30), QColor(230, 210, 150)};
const QColor kEyes[] = {QColor(60, 100, 150), QColor(70, 50, 30), QColor(60, 120, 80), QColor(110, 110, 120)};
const QColor kUniforms[] = {QColor(34, 52, 86), QColor(80, 30, 34), QColor(40, 68, 50),
                            QColor(58, 58, 64), QColor(86, 66, 30), QColor(60, 34, 78)};

// The seven heroes a new pilot chooses from: 2, 5 and 7 are women.
Person Hero(int number) {
  Person h;
  // The values follow the field order of Person. Case 2 reads as a woman with skin 1, hair colour
  // 3, long hair (2), a narrow jaw of 0.3, eye colour 2, no beard and uniform 1.
  switch (number) {
    case 1: h = {false, 0, 1, 0, 0.84, 0.62, 0.95, 1.05, 1.2, 1.0, 0, 1, 0}; break;
    case 2: h = {true, 1, 3, 2, 0.8, 0.3, 1.15, 0.9, 0.7, 0.95, 2, 0, 1}; break;
    case 3: h = {false, 3, 0, 4, 0.9, 0.7, 0.9, 1.1, 1.3, 1.1, 1, 3, 2}; break;
    case 4: h = {false, 2, 4, 1, 0.82, 0.55, 1.0, 1.2, 1.0, 0.9, 1, 2, 3}; break;
    case 5: h = {true, 4, 0, 5, 0.84, 0.35, 1.1, 0.95, 0.8, 1.05, 1, 0, 4}; break;
    case 6: h = {false, 5, 5, 1, 0.86, 0.6, 1.0, 1.0, 0.9, 1.0, 0, 0, 5}; break;
    // Hero 7 is drawn here, along with any number that has no case of its own.
    default: h = {true, 5, 2, 3, 0.78, 0.28, 1.1, 0.9, 0.75, 0.9, 3, 0, 0}; break;
  }
  static const QColor backs[] = {QColor(20, 44, 70), QColor(50, 22, 48), QColor(20, 50, 40), QColor(56, 38, 20),
                                 QColor(24, 30, 60), QColor(52, 24, 24), QColor(28, 48, 58)};
  // Numbers 1 to 7 map to entries 0 to 6. The number must be at least 1, since 0 would give index
  // -1; PaintPortrait checks the range before it calls.
  h.back = backs[(number - 1) % 7];
  return h;
}

// Everyone else: seeded by the name, with the words of the name deciding who they are.
Person Character(const std::string& name, Rng& rng) {
  Person c;
  // The random draw is reached only when none of the words match, so such a word also shifts the
  // draws that follow.
  c.female = Has(name, "girl") || Has(name, "wedding") || Has(name, "bride") || rng.Chance(0.3);
  // These words settle the sex again and discard the chance result above: a pilot is a man unless
  // the name also has "girl" or "bride".
  if (Has(name, "gov") || Has(name, "barman") || Has(name, "pilot") || Has(name, "rogue") || Has(name, "officer") ||
      Has(name, "pirate") || Has(name, "trader") || Has(name, "crewman") || Has(name, "groom"))
    c.female = Has(name, "girl") || Has(name, "bride");
  c.skin = rng.Int(0, 5);
  c.hairColour = rng.Int(0, 5);
  // Women get long hair half the time, otherwise style 3 to 5. For men the remainder folds 5 back
  // to 0, so short hair comes up more often and curls do not occur.
  c.hairStyle = c.female ? (rng.Chance(0.5) ? 2 : rng.Int(3, 5)) : rng.Int(0, 5) % 5;
  // A woman's draw of shaved becomes tied back, which makes that style likelier than curls.
  if (c.female && c.hairStyle == 4) c.hairStyle = 3;
  c.faceWidth = rng.Range(0.78, 0.92);
  c.jaw = c.female ? rng.Range(0.25, 0.4) : rng.Range(0.5, 0.75);
  c.eyeSize = rng.Range(0.85, 1.15);
  c.noseLength = rng.Range(0.85, 1.2);
  c.browWeight = c.female ? rng.Range(0.6, 0.85) : rng.Range(0.9, 1.4);
  c.mouthWidth = rng.Range(0.85, 1.1);
  c.eyeColour = rng.Int(0, 3);
  c.beard = c.female ? 0 : rng.Int(0, 3);
  c.uniform = rng.Int(0, 5);
  c.age = rng.Range(25, 55);
  // From here on, words in the name overwrite traits already drawn. The blocks stack, and where
  // two set the same trait the later one wins: "pirategov" keeps a governor's age and gold but
  // takes the pirate's scar, beard and uniform.
  if (Has(name, "gov")) {
    c.age = rng.Range(52, 68);
    c.gold = true;
    c.hairStyle = c.female ? 3 : 1;
  }
  if (Has(name, "girl")) c.age = rng.Range(20, 27);
  if (Has(name, "rogue") || Has(name, "pirate")) {
    c.scar = true;
    // The draw stands first so that it is made whether or not the name forces the bandana, which
    // keeps the later draws in step.
    c.bandana = rng.Chance(0.6) || Has(name, "pirategov");
    c.eyepatch = Has(name, "pirate");
    c.beard = 1 + rng.Int(0, 2);
    c.uniform = 1;
  }
  if (Has(name, "bride")) {
    c.veil = true;
    c.age = rng.Range(24, 32);
    c.hairStyle = rng.Chance(0.5) ? 2 : 3;
    // Takes precedence over the uniform index in PaintPerson, so a faction word further down does
    // not change the gown.
    c.clothes = QColor(240, 238, 232);
  }
  if (Has(name, "groom")) {
    c.age = rng.Range(27, 36);
    // No beard in seven cases of ten, otherwise a moustache. PaintPerson still adds a faint shadow
    // to a clean-shaven man older than about 27.
    c.beard = rng.Chance(0.7) ? 0 : 2;
    c.hairStyle = rng.Int(0, 1);
  }
  if (Has(name, "droid")) c.droid = true;
  if (Has(name, "baby")) {
    c.baby = true;
    c.age = 1;
  }
  // Allegiance comes last and so replaces both the random uniform and the one given to rogues and
  // pirates. When several of these words occur, the lowest matching line decides.
  if (Has(name, "fed")) c.uniform = 0;
  if (Has(name, "outerrim") || Has(name, "orgov")) c.uniform = 4;
  if (Has(name, "coal")) c.uniform = 2;
  if (Has(name, "synd")) c.uniform = 5;
  static const QColor backs[] = {QColor(20, 44, 70), QColor(50, 22, 48), QColor(20, 50, 40), QColor(56, 38, 20)};
  c.back = backs[rng.Int(0, 3)];
  return c;
}

// Blends from a at t = 0 to b at t = 1. Clamping lets callers pass an age ramp that runs below 0
// or past 1. The alpha of both colours is dropped and the result is opaque.
QColor Mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(static_cast<int>(a.red() + (b.red() - a.red()) * t),
                static_cast<int>(a.green() + (b.green() - a.green()) * t),
                static_cast<int>(a.blue() + (b.blue() - a.blue()) * t));
}

// Draws in a box whose corner is at the painter's origin. Of the Person only the uniform is used;
// age, skin and clothes have no effect on a droid.
void PaintDroid(QPainter& p, double w, double h, const Person& c) {
  const double cx = w / 2, hy = h * 0.42, r = std::min(w, h) * 0.26;
  // The gradient is fixed in painter coordinates, not per shape, so chest, neck and head share one
  // light from the left. Parts wider than the head continue in the end colours.
  QLinearGradient g(cx - r, 0, cx + r, 0);
  g.setColorAt(0, QColor(190, 196, 206));
  g.setColorAt(1, QColor(50, 56, 66));
  p.setPen(QPen(QColor(10, 12, 16), 1.2));
  p.setBrush(g);
  // Chest, neck, then head: each covers the joint of the one before.
  p.drawRoundedRect(QRectF(cx - w * 0.36, h * 0.7, w * 0.72, h * 0.4), 8, 8);
  p.drawRect(QRectF(cx - r * 0.25, hy + r * 0.8, r * 0.5, h * 0.2));
  p.drawRoundedRect(QRectF(cx - r, hy - r, 2 * r, 1.8 * r), r * 0.5, r * 0.5);
  p.setBrush(QColor(16, 20, 28));
  p.drawRoundedRect(QRectF(cx - r * 0.8, hy - r * 0.35, r * 1.6, r * 0.5), r * 0.2, r * 0.2);
  for (double s : {-1.0, 1.0}) {
    // The glow fades to nothing exactly at the radius of the ellipse drawn with it, so no hard rim
    // shows.
    QRadialGradient e(QPointF(cx + s * r * 0.4, hy - r * 0.1), r * 0.25);
    e.setColorAt(0, QColor(255, 240, 200));
    e.setColorAt(0.4, QColor(255, 120, 40, 220));
    e.setColorAt(1, QColor(255, 120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(e);
    p.drawEllipse(QPointF(cx + s * r * 0.4, hy - r * 0.1), r * 0.25, r * 0.25);
  }
  p.setPen(QPen(QColor(30, 34, 40), 2));
  // Five upright bars of a mouth grille, spaced evenly from -0.4 r to +0.4 r around the centre.
  for (int i = 0; i < 5; ++i)
    p.drawLine(QPointF(cx - r * 0.4 + i * r * 0.2, hy + r * 0.45), QPointF(cx - r * 0.4 + i * r * 0.2, hy + r * 0.65));
  p.setPen(QPen(kUniforms[c.uniform].lighter(180), 2));
  p.drawLine(QPointF(cx, hy - r), QPointF(cx, hy - r * 1.35));
}

// Draws in a box at the painter's origin, so the caller has to translate and clip first. The
// layers run from back hair, neck and body to head, hair, headgear, face and beard; moving a block
// changes what hides what.
void PaintPerson(QPainter& p, double w, double h, const Person& c) {
  const double age = c.age;
  const double old = std::clamp((age - 35) / 45.0, 0.0, 1.0);      // 0 young .. 1 at 80
  const double ancient = std::clamp((age - 90) / 60.0, 0.0, 1.0);  // the very old
  // From 20 to 35 the face matures: the round cheeks and large eyes of youth
  // give way to cheekbones, a firmer jaw, the first lines and a man's stubble.
  const double youth = c.baby ? 0.0 : std::clamp((35 - age) / 15.0, 0.0, 1.0);  // 1 at 20, 0 from 35 on
  // For anyone but a baby, youth and grown add up to 1: at 26 they are 0.6 and 0.4. A baby has
  // both at 0, which switches off the flush, the lid lines and the creases that depend on them.
  const double grown = c.baby ? 0.0 : 1 - youth;
  QColor skin = kSkins[c.skin].lighter(100 + static_cast<int>(7 * youth));
  // Ageing dulls the skin in proportion to old. The palest tone's red of 238 drifts to about 222
  // by the age of 80.
  skin = Mix(skin,
             QColor(static_cast<int>(skin.red() * 0.85 + 20), static_cast<int>(skin.green() * 0.82 + 18),
                    static_cast<int>(skin.blue() * 0.8 + 22)),
             old);
  QColor hair = kHairs[c.hairColour];
  // Greying runs from 45 to 65, then whitening from 65 to 85. At 55 the blend is half, so a red of
  // 26 becomes 88. The second ramp starts at 0 where the first reaches 1, so there is no jump at
  // 65.
  if (age >= 45) hair = Mix(hair, QColor(150, 150, 152), (age - 45) / 20.0);
  if (age >= 65) hair = Mix(hair, QColor(232, 232, 236), (age - 65) / 20.0);
  const double scale = c.baby ? 1.15 : 1.0;
  // headR, headW and the centre (cx, hy) are the units for nearly everything on the face, so
  // features keep their places at any image size. A baby's head is larger and sits at mid-height
  // because no body is drawn under it.
  const double cx = w * 0.5, headR = std::min(w, h) * 0.22 * scale, hy = h * (c.baby ? 0.5 : 0.42);
  const double headW = headR * c.faceWidth * (c.female ? 0.95 : 1.0) * (1 + 0.06 * youth);
  const QColor uniform = c.clothes.isValid() ? c.clothes : kUniforms[c.uniform];
  if (!c.baby) {
    // Long hair falls behind the shoulders.
    if (c.hairStyle == 2 && age < 120) {
      // Painted before the body so that the shoulders cover the lower end. The locks in front are
      // drawn later under the same style and age test; change both together.
      p.setPen(Qt::NoPen);
      p.setBrush(hair.darker(115));
      QPainterPath back;
      back.moveTo(cx - headW * 1.15, hy - headR * 0.4);
      back.cubicTo(cx - headW * 1.4, hy + headR * 1.4, cx - headW * 1.1, hy + headR * 1.9, cx - headW * 0.6,
                   hy + headR * 2.0);
      back.lineTo(cx + headW * 0.6, hy + headR * 2.0);
      back.cubicTo(cx + headW * 1.1, hy + headR * 1.9, cx + headW * 1.4, hy + headR * 1.4, cx + headW * 1.15,
                   hy - headR * 0.4);
      back.closeSubpath();
      p.drawPath(back);
    }
    // Shoulders and the uniform.
    const double shoulder = c.female ? 0.42 : 0.48;
    QPainterPath body;
    body.moveTo(cx - w * shoulder, h);
    body.cubicTo(cx - w * shoulder, h * 0.76, cx - w * 0.3, h * 0.7, cx - headR * 0.5, h * 0.68);
    body.lineTo(cx + headR * 0.5, h * 0.68);
    body.cubicTo(cx + w * 0.3, h * 0.7, cx + w * shoulder, h * 0.76, cx + w * shoulder, h);
    body.closeSubpath();
    QLinearGradient bg(cx - w * 0.4, 0, cx + w * 0.4, 0);
    bg.setColorAt(0, uniform.lighter(150));
    bg.setColorAt(1, uniform.darker(230));
    QLinearGradient ng(cx - headR * 0.4, 0, cx + headR * 0.4, 0);
    ng.setColorAt(0, skin);
    ng.setColorAt(1, skin.darker(180));
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    // The neck reaches past both of its neighbours: the body drawn next covers its foot at 0.68 h,
    // and the head drawn later covers its top.
    p.drawRect(QRectF(cx - headR * (c.female ? 0.3 : 0.38), hy + headR * 0.6, headR * (c.female ? 0.6 : 0.76),
                      h * 0.7 - hy - headR * 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(bg);
    p.drawPath(body);
    const QColor trim = c.gold ? QColor(240, 200, 80) : palette::Amber.darker(120);
    // Line widths here and below have a floor of one unit, so thin strokes stay visible on small
    // images.
    p.setPen(QPen(trim, std::max(1.0, w * 0.014)));
    p.drawLine(QPointF(cx - headR * 0.5, h * 0.69), QPointF(cx - w * 0.14, h * 0.86));
    p.drawLine(QPointF(cx + headR * 0.5, h * 0.69), QPointF(cx + w * 0.14, h * 0.86));
    if (c.gold)
      for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(cx + w * 0.24, h * (0.8 + i * 0.04)), QPointF(cx + w * 0.36, h * (0.8 + i * 0.04)));
    p.setPen(Qt::NoPen);
    p.setBrush(uniform.lighter(200));
    p.drawEllipse(QPointF(cx - w * 0.27, h * 0.84), w * 0.022, w * 0.022);
  }
  // The head, lit from the left; the jaw widens it below.
  QPainterPath head;
  // Youth adds up to 0.14 to the factor for round cheeks and old age widens the jaw by up to 8
  // percent. The beard outline below uses the same width so that it follows the face.
  const double jawW = headW * (0.55 + c.jaw * 0.35 + 0.14 * youth) * (1 + old * 0.08);
  // Four curves, clockwise from the crown, meeting at the cheekbones and the chin. Left and right
  // must stay mirrored.
  head.moveTo(cx, hy - headR * 1.1);
  head.cubicTo(cx + headW * 1.05, hy - headR * 1.1, cx + headW * 1.05, hy + headR * 0.1, cx + headW * 0.95,
               hy + headR * 0.3);
  head.cubicTo(cx + jawW, hy + headR * 0.85, cx + jawW * 0.5, hy + headR * 1.12, cx, hy + headR * (1.12 + old * 0.04));
  head.cubicTo(cx - jawW * 0.5, hy + headR * 1.12, cx - jawW, hy + headR * 0.85, cx - headW * 0.95, hy + headR * 0.3);
  head.cubicTo(cx - headW * 1.05, hy + headR * 0.1, cx - headW * 1.05, hy - headR * 1.1, cx, hy - headR * 1.1);
  // Centred up and to the left of the face, which puts the shadow on the lower right.
  QRadialGradient hg(cx - headR * 0.35, hy - headR * 0.3, headR * 1.8);
  hg.setColorAt(0, skin.lighter(112));
  hg.setColorAt(0.55, skin);
  hg.setColorAt(1, skin.darker(250));
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));
  p.setBrush(hg);
  p.drawPath(head);
  // Ears.
  p.setBrush(skin.darker(115));
  for (double s : {-1.0, 1.0})
    p.drawEllipse(QPointF(cx + s * headW * 0.98, hy + headR * 0.05), headR * 0.12, headR * 0.22);
  // The flush of young cheeks, the hollows under grown cheekbones.
  if (!c.baby)
    for (double s : {-1.0, 1.0}) {
      const QPointF cheek(cx + s * headW * 0.55, hy + headR * 0.38);
      QRadialGradient g(cheek, headR * 0.42);
      // Any youth left gives a flush, with alpha 70 at 20 fading to 23 at 30. From 35 on it
      // switches to the hollow, at alpha 34.
      const QColor tint = youth > 0 ? QColor(235, 110, 110, static_cast<int>(70 * youth))
                                    : QColor(40, 20, 10, static_cast<int>(34 * grown));
      g.setColorAt(0, tint);
      g.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), 0));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(cheek, headR * 0.42, headR * 0.3);
    }
  // Hair: the hairline climbs with age on the men; the very old keep little.
  const double recede = c.female ? 0 : grown * 0.06 + old * 0.35 + ancient * 0.3;
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  if (c.baby) {
    p.drawEllipse(QPointF(cx, hy - headR * 0.95), headR * 0.25, headR * 0.12);
  } else if (c.hairStyle != 4 && !(ancient > 0.5 && !c.female)) {
    // Reached by everyone except babies, the shaved and men past 120, where ancient exceeds 0.5.
    // Those men match no hair branch and stay bald.
    QPainterPath top;
    const double line = hy - headR * (0.45 + recede);
    // The crown runs from the left temple over the top to the right; the curve back along the
    // forehead is what sets the styles apart. The hairline rises with recede: 0.51 headR above
    // centre for a man of 35, 0.86 at 80.
    top.moveTo(cx - headW * 1.04, hy - headR * 0.05);
    top.cubicTo(cx - headW * 1.15, hy - headR * 1.55, cx + headW * 1.15, hy - headR * 1.55, cx + headW * 1.04,
                hy - headR * 0.05);
    if (c.hairStyle == 1) {  // swept to one side
      top.cubicTo(cx + headW * 0.9, line - headR * 0.2, cx - headW * 0.2, line - headR * 0.1, cx - headW * 0.7,
                  line + headR * 0.15);
    } else if (c.hairStyle == 5) {  // curls
      top.cubicTo(cx + headW * 0.8, line, cx - headW * 0.8, line, cx - headW * 1.04, hy - headR * 0.05);
    } else {
      top.cubicTo(cx + headW * 0.7, line, cx - headW * 0.7, line, cx - headW * 1.04, hy - headR * 0.05);
    }
    top.closeSubpath();
    p.drawPath(top);
    if (c.hairStyle == 5)
      for (int i = 0; i < 9; ++i) {
        // Angles from 1.05 to 1.93 pi. With y pointing down the sine is negative there, so the
        // nine curls arch over the crown and not under the chin.
        const double a = kPi * (1.05 + i * 0.11);
        p.drawEllipse(QPointF(cx + std::cos(a) * headW * 1.05, hy - headR * 0.3 + std::sin(a) * headR * 1.0),
                      headR * 0.22, headR * 0.22);
      }
    if (c.hairStyle == 3) p.drawEllipse(QPointF(cx + headW * 0.9, hy - headR * 0.95), headR * 0.28, headR * 0.24);
    if (c.hairStyle == 2 && age < 120) {  // locks framing the face
      for (double s : {-1.0, 1.0}) {
        QPainterPath lock;
        lock.moveTo(cx + s * headW * 1.05, hy - headR * 0.6);
        lock.cubicTo(cx + s * headW * 1.2, hy + headR * 0.4, cx + s * headW * 1.1, hy + headR * 1.1,
                     cx + s * headW * 0.95, hy + headR * 1.4);
        lock.lineTo(cx + s * headW * 0.85, hy + headR * 0.2);
        lock.closeSubpath();
        p.drawPath(lock);
      }
    }
  } else if (c.hairStyle == 4 && age < 60) {  // shaved: a shadow of stubble
    QColor s = hair;
    s.setAlpha(90);
    p.setBrush(s);
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half.
    p.drawChord(QRectF(cx - headW * 1.02, hy - headR * 1.12, headW * 2.04, headR * 1.3), 0, 180 * 16);
  }
  if (c.bandana) {
    // Laid over the hair and before the eyes, so the brows stay on top.
    p.setBrush(QColor(150, 30, 30));
    p.drawChord(QRectF(cx - headW * 1.06, hy - headR * 1.2, headW * 2.12, headR * 1.2), 0, 180 * 16);
    p.drawEllipse(QPointF(cx + headW * 1.05, hy - headR * 0.55), headR * 0.14, headR * 0.1);
  }
  if (c.veil) {  // a bride's veil, falling from a circlet of blossoms
    QPainterPath veil;
    // One closed outline: down the outer left edge, up its inner edge, across the forehead, and
    // mirrored on the right. It is translucent and precedes the eyes, so the face shows clearly.
    veil.moveTo(cx - headW * 0.9, hy - headR * 0.85);
    veil.cubicTo(cx - headW * 1.5, hy + headR * 0.4, cx - headW * 1.7, hy + headR * 1.6, cx - headW * 1.9, h);
    veil.lineTo(cx - headW * 1.2, h);
    veil.cubicTo(cx - headW * 1.25, hy + headR * 1.0, cx - headW * 1.15, hy + headR * 0.2, cx - headW * 1.0,
                 hy - headR * 0.3);
    veil.lineTo(cx + headW * 1.0, hy - headR * 0.3);
    veil.cubicTo(cx + headW * 1.15, hy + headR * 0.2, cx + headW * 1.25, hy + headR * 1.0, cx + headW * 1.2, h);
    veil.lineTo(cx + headW * 1.9, h);
    veil.cubicTo(cx + headW * 1.7, hy + headR * 1.6, cx + headW * 1.5, hy + headR * 0.4, cx + headW * 0.9,
                 hy - headR * 0.85);
    veil.cubicTo(cx + headW * 0.5, hy - headR * 1.3, cx - headW * 0.5, hy - headR * 1.3, cx - headW * 0.9,
                 hy - headR * 0.85);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(QColor(250, 250, 255, 90));
    p.drawPath(veil);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
      // Seven blossoms from 1.15 to 1.85 pi, symmetric about 1.5 pi, which is the top of the head.
      const double a = kPi * (1.15 + i * 0.7 / 6);
      p.setBrush(i % 2 ? QColor(255, 250, 240) : QColor(250, 200, 210));
      p.drawEllipse(QPointF(cx + std::cos(a) * headW * 0.95, hy - headR * 0.35 + std::sin(a) * headR * 0.75),
                    headR * 0.1, headR * 0.1);
    }
  }
  // Brows, eyes and lids.
  const double ey = hy - headR * 0.08, ex = headW * 0.4;
  // Base radius for eyes, lids, lashes and brow height. Youth enlarges it by up to 14 percent and
  // a baby's is 1.4 times as large.
  const double er = headR * 0.1 * c.eyeSize * (c.baby ? 1.4 : 1.0) * (1 + 0.14 * youth);
  for (double s : {-1.0, 1.0}) {
    const QPointF e(cx + s * ex, ey);
    // The patch sits on the viewer's right, and the continue skips the brow and lid lines of that
    // eye too. The scar is drawn over the other eye, so a pirate shows both.
    if (c.eyepatch && s > 0) {
      p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, headR * 0.05)));
      p.drawLine(QPointF(cx - headW * 0.9, hy - headR * 0.6), QPointF(cx + headW * 1.0, hy + headR * 0.1));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(16, 16, 16));
      p.drawEllipse(e, er * 1.7, er * 1.3);
      continue;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 242, 236));
    p.drawEllipse(e, er * 1.5, er * (c.female ? 0.95 : 0.8) * (1 - old * 0.25));
    // Above 0.3 means older than 108. The test on s limits it to the viewer's left eye.
    if (ancient > 0.3 && s < 0) {  // a cybernetic eye on the oldest
      QRadialGradient g(e, er * 1.6);
      g.setColorAt(0, QColor(255, 90, 60));
      g.setColorAt(1, QColor(255, 90, 60, 0));
      p.setBrush(g);
      p.drawEllipse(e, er * 1.6, er * 1.6);
      p.setPen(QPen(QColor(170, 175, 185), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(e, er * 1.7, er * 1.4);
    } else {
      p.setBrush(kEyes[c.eyeColour]);
      p.drawEllipse(e, er * 0.7, er * 0.7);
      p.setBrush(QColor(10, 10, 12));
      p.drawEllipse(e, er * 0.32, er * 0.32);
      p.setBrush(QColor(255, 255, 255, 200));
      p.drawEllipse(e + QPointF(-er * 0.25, -er * 0.25), er * 0.14, er * 0.14);
    }
    if (c.female && !c.baby) {  // lashes
      p.setPen(QPen(QColor(20, 14, 12), std::max(1.0, er * 0.35)));
      p.setBrush(Qt::NoBrush);
      // From 20 to 160 degrees is the upper lid; the arcs starting at 200 and 210 degrees below
      // run along the lower one.
      p.drawArc(QRectF(e.x() - er * 1.5, e.y() - er * 0.95, er * 3, er * 1.9), 20 * 16, 140 * 16);
    }
    // Lids droop and bags gather with age.
    if (grown > 0) {
      p.setPen(QPen(QColor(0, 0, 0, static_cast<int>(40 * grown + old * 80)), 1));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(e.x() - er * 1.5, e.y() - er * 0.2, er * 3, er * 1.8), 200 * 16, 140 * 16);
      // Bags appear once old passes 0.5, at about 57 and a half years.
      if (old > 0.5) p.drawArc(QRectF(e.x() - er * 1.6, e.y() + er * 0.1, er * 3.2, er * 2.2), 210 * 16, 120 * 16);
    }
    if (!c.baby) {
      QColor brow = age >= 65 ? Mix(hair, QColor(230, 230, 230), 0.5) : hair.darker(130);
      // Brows are up to 30 percent thinner on the young and reach full weight at 35.
      p.setPen(QPen(brow, std::max(1.0, headR * 0.07 * c.browWeight * (1 - 0.3 * youth)), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(cx + s * ex * 0.45, ey - er * 1.9),
                 QPointF(cx + s * ex * 1.45, ey - er * (c.female ? 2.3 : 1.9)));
    }
  }
  // Nose, mouth, the lines of age.
  const double nose = headR * 0.32 * c.noseLength * (c.baby ? 0.5 : 1.0);
  p.setPen(QPen(skin.darker(165), std::max(1.0, headR * 0.04)));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(cx - headW * 0.02, ey + er), QPointF(cx - headW * 0.08, ey + nose));
  p.drawArc(QRectF(cx - headW * 0.16, ey + nose - headR * 0.05, headW * 0.32, headR * 0.12), 200 * 16, 140 * 16);
  // The mouth's height and half-width also place the moustache and the second mouth stroke after
  // the beard, so a change here moves them together.
  const double my = hy + headR * 0.6, mw = headW * 0.28 * c.mouthWidth * (c.baby ? 0.6 : 1.0);
  QColor lips = c.female ? QColor(176, 70, 80) : skin.darker(150);
  p.setPen(QPen(lips, std::max(1.0, headR * (c.female ? 0.07 : 0.045)), Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(cx - mw, my - headR * 0.12, 2 * mw, headR * 0.2), 200 * 16, 140 * 16);
  if (grown > 0) {
    p.setPen(QPen(QColor(0, 0, 0, static_cast<int>(30 * grown + old * 90)), 1));
    for (double s : {-1.0, 1.0}) {
      p.drawLine(QPointF(cx + s * headW * 0.28, ey + nose * 0.8), QPointF(cx + s * headW * 0.42, my + headR * 0.08));
      // Crow's feet start just before 51, where old passes 0.35.
      if (old > 0.35)
        p.drawLine(QPointF(cx + s * headW * 0.75, ey - er * 0.2), QPointF(cx + s * headW * 0.88, ey + er * 0.6));
    }
    // Truncation makes the forehead creases appear one at a time: the first at about 48, two at 65
    // (0.67 * 3.5 = 2.3), three at 80.
    for (int i = 0; i < static_cast<int>(old * 3.5); ++i) {
      const double y = hy - headR * (0.55 + i * 0.1);
      p.drawArc(QRectF(cx - headW * 0.45, y, headW * 0.9, headR * 0.12), 20 * 16, 140 * 16);
    }
  }
  // Beards; stubble and grey follow the hair. A grown man without a beard
  // shows its shadow; a young one's stubble is light.
  const int beard = c.beard == 0 && !c.female && grown > 0.5 ? 1 : c.beard;
  if (beard > 0 && !c.baby) {
    QColor b = hair;
    // Drawn stubble is denser than the shadow of a shaven man, 110 against 45, and both strengthen
    // with maturity: real stubble at 28 has alpha 74. Moustaches and full beards are nearly solid.
    b.setAlpha(beard == 1 ? static_cast<int>((c.beard == 1 ? 110 : 45) * (0.3 + 0.7 * grown)) : 235);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    if (beard == 2 || beard == 3)
      p.drawChord(QRectF(cx - mw * 1.3, my - headR * 0.25, mw * 2.6, headR * 0.3), 0, 180 * 16);
    if (beard == 1 || beard == 3) {
      QPainterPath chin;
      // The outer edge follows the jaw to the chin, ending at 1.13 headR for stubble, about level
      // with the face, or 1.5 for a full beard hanging below it. The inner edge returns beneath
      // the mouth.
      chin.moveTo(cx - headW * 0.9, hy + headR * 0.35);
      chin.cubicTo(cx - jawW, hy + headR * 0.9, cx - jawW * 0.5, hy + headR * (beard == 3 ? 1.45 : 1.12), cx,
                   hy + headR * (beard == 3 ? 1.5 : 1.13));
      chin.cubicTo(cx + jawW * 0.5, hy + headR * (beard == 3 ? 1.45 : 1.12), cx + jawW, hy + headR * 0.9,
                   cx + headW * 0.9, hy + headR * 0.35);
      chin.cubicTo(cx + headW * 0.5, hy + headR * 0.95, cx - headW * 0.5, hy + headR * 0.95, cx - headW * 0.9,
                   hy + headR * 0.35);
      p.drawPath(chin);
      p.setPen(QPen(lips, std::max(1.0, headR * 0.045)));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(cx - mw, my - headR * 0.12, 2 * mw, headR * 0.2), 200 * 16, 140 * 16);
    }
  }
  if (c.scar) {
    p.setPen(QPen(skin.darker(200), std::max(1.0, headR * 0.04)));
    p.drawLine(QPointF(cx - ex - er, ey - er * 2.5), QPointF(cx - ex + er * 0.5, ey + er * 2.8));
  }
  if (c.female && !c.baby && age < 120) {  // earrings
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 120));
    for (double s : {-1.0, 1.0})
      p.drawEllipse(QPointF(cx + s * headW * 0.98, hy + headR * 0.3), headR * 0.05, headR * 0.05);
  }
}

// The jacket of a uniform, filling the panel its ribbons, medals and insignia
// are laid over: "Uni-Fed-blank-com-fem.jpg" is a Federation commander's
// jacket cut for a woman; the civilian ("Ind") numbers are ten outfits.
void PaintUniform(QImage& image, const std::string& file) {
  // The file name must already be lower case, since the words it is tested for are; both callers
  // pass it that way.
  const double w = image.width(), h = image.height();
  const bool commander = Has(file, "-com"), female = Has(file, "-fem");
  QColor cloth(58, 60, 66), trim(200, 200, 210);
  if (Has(file, "-fed-"))
    cloth = QColor(28, 44, 84);
  else if (Has(file, "-outerrim-"))
    cloth = QColor(96, 80, 46);
  else if (Has(file, "-coal-"))
    cloth = QColor(34, 66, 44);
  else if (Has(file, "-synd-"))
    cloth = QColor(60, 30, 72);
  else {
    // Seeding from the whole name keeps an outfit's colour the same on each run, while two names
    // that differ only in their ending are drawn separately.
    Rng rng(SeedOf("outfit " + file));
    static const QColor outfits[] = {
        QColor(90, 60, 40), QColor(40, 40, 44),   QColor(120, 30, 30), QColor(30, 70, 90),    QColor(80, 80, 60),
        QColor(60, 90, 60), QColor(140, 110, 70), QColor(70, 50, 90),  QColor(150, 150, 156), QColor(30, 30, 60)};
    cloth = outfits[rng.Int(0, 9)];
    trim = cloth.lighter(170);
  }
  // Comes after the colours are chosen so that a commander's gold also replaces the trim derived
  // from a civilian outfit.
  if (commander) trim = QColor(236, 196, 80);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Covers the whole image, so nothing already in it shows around the jacket.
  p.fillRect(QRectF(0, 0, w, h), QColor(16, 18, 24));
  // The jacket: shoulders, a collar and the front seam.
  const double waist = female ? 0.3 : 0.36;
  QPainterPath jacket;
  jacket.moveTo(w * 0.02, h);
  jacket.lineTo(w * 0.04, h * 0.22);
  jacket.quadTo(w * 0.1, h * 0.1, w * 0.34, h * 0.06);
  jacket.lineTo(w * 0.66, h * 0.06);
  jacket.quadTo(w * 0.9, h * 0.1, w * 0.96, h * 0.22);
  jacket.lineTo(w * 0.98, h);
  jacket.closeSubpath();
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, cloth.darker(160));
  g.setColorAt(0.35, cloth.lighter(125));
  g.setColorAt(1, cloth.darker(190));
  p.setPen(QPen(QColor(0, 0, 0, 180), 1.5));
  p.setBrush(g);
  p.drawPath(jacket);
  if (female) {  // a tailored waist
    // The seams lean inwards going down: the left one from 0.2 to 0.24 of the width, the right one
    // from 0.8 to 0.76.
    p.setPen(QPen(cloth.darker(200), 2));
    p.drawLine(QPointF(w * (0.5 - waist), h * 0.55), QPointF(w * (0.5 - waist + 0.04), h * 0.98));
    p.drawLine(QPointF(w * (0.5 + waist), h * 0.55), QPointF(w * (0.5 + waist - 0.04), h * 0.98));
  }
  // Collar and lapels.
  QPainterPath collar;
  collar.moveTo(w * 0.34, h * 0.06);
  collar.lineTo(w * 0.5, h * 0.3);
  collar.lineTo(w * 0.66, h * 0.06);
  collar.lineTo(w * 0.6, h * 0.04);
  collar.lineTo(w * 0.5, h * 0.18);
  collar.lineTo(w * 0.4, h * 0.04);
  collar.closeSubpath();
  p.setBrush(cloth.darker(140));
  p.drawPath(collar);
  p.setPen(QPen(trim, commander ? 3.0 : 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(collar);
  // The front: a seam and a row of buttons.
  p.setPen(QPen(cloth.darker(230), 2));
  p.drawLine(QPointF(w * 0.5, h * 0.3), QPointF(w * 0.5, h));
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.setBrush(commander ? QColor(236, 196, 80) : QColor(190, 194, 204));
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(w * 0.53, h * (0.38 + i * 0.12)), w * 0.014, w * 0.014);
  // Shoulder boards and the breast pocket where the awards go.
  for (double x : {0.1, 0.7}) {
    p.setPen(QPen(trim, commander ? 2.5 : 1.2));
    p.setBrush(cloth.darker(130));
    // With a width of 0.2 the boards cover 0.1 to 0.3 and 0.7 to 0.9, mirrored about the seam.
    p.drawRoundedRect(QRectF(w * x, h * 0.1, w * 0.2, h * 0.06), 3, 3);
  }
  p.setPen(QPen(cloth.darker(200), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(w * 0.12, h * 0.44, w * 0.24, h * 0.14));
  if (commander) {  // gold braid on the cuffs of the big ones
    p.setPen(QPen(trim, 3));
    p.drawLine(QPointF(w * 0.05, h * 0.92), QPointF(w * 0.3, h * 0.94));
    p.drawLine(QPointF(w * 0.7, h * 0.94), QPointF(w * 0.95, h * 0.92));
  }
}

}  // namespace

// Paints a figure into part of a larger picture. The lowered name is the only seed, so letter case
// does not matter and the same name looks alike wherever it is drawn. No background is painted,
// and a droid ignores the clothes.
void PaintBust(QPainter& p, const QRectF& at, const std::string& who, QColor clothes) {
  const std::string name = Lower(who);
  Rng rng(SeedOf(name));
  Person c = Character(name, rng);
  // Set after Character so that the caller's colour wins even over a bride's white.
  if (clothes.isValid()) c.clothes = clothes;
  // The save and restore pair keeps the shifted origin, the clip and the pens from leaking into
  // the caller's painting.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(at.topLeft());
  // Set after the translation, hence the origin of 0, 0. Shoulders and veil can reach the edge of
  // the box or beyond, and the clip keeps them off neighbouring artwork.
  p.setClipRect(QRectF(0, 0, at.width(), at.height()));
  if (c.droid)
    PaintDroid(p, at.width(), at.height(), c);
  else
    PaintPerson(p, at.width(), at.height(), c);
  p.restore();
}

// Uniform names are handled first and return early; the rest become a person. The scene generator
// feeds only the starfield, while the figure has its own, so the stars cannot alter a face.
void PaintPortrait(QImage& image, const Entry& entry, Rng& scene) {
  const double w = image.width(), h = image.height();
  const std::string file = Lower(entry.file);
  if (file.rfind("uni-", 0) == 0 && Has(file, "-blank")) {
    PaintUniform(image, file);
    return;
  }
  // "Uni-Fed-awardplace.jpg": the piece of a commander's jacket the medals of
  // the two highest ranks are pinned on (at 176, 8 of the uniform), so that
  // with no medal yet it shows the jacket and not an empty plate.
  if (const auto end = file.find("-awardplace"); file.rfind("uni-", 0) == 0 && end != std::string::npos) {
    QImage jacket(300, 300, QImage::Format_RGB32);
    // "uni-fed-awardplace.jpg" becomes "uni-fed-blank-com.jpg", so the same code paints the jacket
    // and the piece matches it in colour and gold.
    PaintUniform(jacket, file.substr(0, end) + "-blank-com.jpg");
    // The crop starts at 176, 8 of a 300 by 300 sheet, so it holds jacket for images up to 124
    // wide and 292 high.
    QPainter(&image).drawImage(QPointF(0, 0), jacket.copy(176, 8, image.width(), image.height()));
    return;
  }
  // "hero<N>_<age>y": one of the seven heroes at one of the ages; anyone
  // else is drawn from the words of the name.
  int hero = 0, age = 0;
  // Collects the name without its age. As this is the seed, one character keeps the same random
  // features at each age.
  std::string person;
  for (const std::string& part : NameParts(file)) {
    // Needs at least one digit before the "y", so a lone "y" counts as an ordinary word and stoi
    // is not given an empty string. "45y" sets the age to 45 and is left out of the seed.
    if (part.size() >= 2 && part.back() == 'y' && std::all_of(part.begin(), part.end() - 1, ::isdigit)) {
      age = std::stoi(part.substr(0, part.size() - 1));
      continue;
    }
    if (part.size() == 5 && part.rfind("hero", 0) == 0 && std::isdigit(static_cast<unsigned char>(part[4])))
      hero = part[4] - '0';
    person += part + "_";
  }
  Rng rng(SeedOf(person));
  // A part such as "hero8" is recognised above but falls outside 1 to 7, so it is drawn from its
  // name like anyone else.
  Person c = hero >= 1 && hero <= 7 ? Hero(hero) : Character(file, rng);
  // An age in the name overrides the one drawn or set by a word. Without it a hero stays at the
  // default of 30.
  if (age > 0) c.age = age;
  {
    // The inner scope ends this painter before PaintStarfield works on the image, because a QImage
    // can have only one active painter. The figure then needs a new one, and its order after the
    // stars keeps them behind it.
    QPainter p(&image);
    QRadialGradient g(w * 0.5, h * 0.35, std::max(w, h) * 0.8);
    g.setColorAt(0, c.back.lighter(180));
    g.setColorAt(1, QColor(4, 6, 10));
    p.fillRect(image.rect(), g);
  }
  PaintStarfield(image, scene, 0.25);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (c.droid)
    PaintDroid(p, w, h, c);
  else
    PaintPerson(p, w, h, c);
  // Holographic scan lines and a rim light.
  p.setPen(QPen(QColor(120, 220, 255, 14), 1));
  // A faint line on every third row, drawn after the figure so that it tints the person as well as
  // the backdrop.
  for (double y = 0; y < h; y += 3) p.drawLine(QPointF(0, y), QPointF(w, y));
  p.setPen(QPen(QColor(100, 200, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the one-pixel frame on the outermost pixels; on whole coordinates
  // antialiasing would smear it over two rows.
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

}  // namespace art
