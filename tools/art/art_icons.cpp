// Icons: every ability, perk, equipment model and effect a symbol of its own.
// The words of the name choose the symbol (a shield, a torpedo, an engine...),
// the name's seed its colour and the small marks that tell models apart. The
// state in the name sets the tile: "_on" normal, "_over" highlighted,
// "_ActiveMod" active, "_off" disabled. A few families are laid out for
// their place rather than on a tile: the tutorial's arrow, the galaxy map's
// blips, the reinforcement radars and the equipment screen's hot spots.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <QRadialGradient>

#include "tools/art/art.h"
#include "tools/art/art_symbols.h"

namespace art {

namespace {

enum class State { Normal, Highlighted, Active, Disabled };

// What the name of an icon says.
struct IconName {
  State state = State::Normal;
  bool big = false;       // "_g": the large picture
  std::string item;       // the parts without the state, each followed by '_'
  std::string words;      // the words that choose the symbol
  std::string seed;       // what the colour and the marks are seeded by
  bool advanced = false;  // "…Adv", "…II": an advanced rank
  int level = 0;          // "…_Level3": a company's level, shown as pips
};

// The item of an icon's name without the words every name of its family
// starts with ("Skill_", "Equipment_", "CombatEventIcon_").
std::string ItemWords(std::string item) {
  for (const char* prefix : {"skill_", "equipment_", "combateventicon_", "mission_"})
    if (item.rfind(prefix, 0) == 0) item = item.substr(std::string(prefix).size());
  return item;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

IconName ReadIconName(const std::string& originalFile) {
  IconName n;
  const std::string file = Lower(originalFile);
  std::vector<std::string> parts = NameParts(file);
  if (!parts.empty()) {
    const std::string& last = parts.back();
    if (last == "off" || last == "disabled")
      n.state = State::Disabled;
    else if (last == "over" || last == "highlighted")
      n.state = State::Highlighted;
    else if (last == "activemod" || last == "active")
      n.state = State::Active;
    else if (last == "g")
      n.big = true;
    if (n.state != State::Normal || n.big || last == "on") parts.pop_back();
  }
  if (!parts.empty() && n.state == State::Normal && !n.big) {
    std::string& last = parts.back();
    if (EndsWith(last, "mouseover")) {
      last.resize(last.size() - 9);
      n.state = State::Highlighted;
    } else {
      // "…ON" in capitals is the active picture ("Mission_MarineON"), unlike
      // a name that merely ends in "on" ("Mission_Evacuation").
      const std::string original = originalFile.substr(0, originalFile.find_last_of('.'));
      if (original.size() > 2 && original.compare(original.size() - 2, 2, "ON") == 0 && last.size() > 2) {
        last.resize(last.size() - 2);
        n.state = State::Active;
      }
    }
  }
  // A company's level is a mark of the group's one symbol and colour.
  if (parts.size() > 1 && parts.back().rfind("level", 0) == 0 && parts.back().size() > 5 &&
      std::isdigit(static_cast<unsigned char>(parts.back()[5]))) {
    n.level = parts.back()[5] - '0';
    parts.pop_back();
  }
  for (const std::string& part : parts) n.item += part + "_";
  n.seed = n.item;
  n.words = Has(n.item, "mission_") ? n.item : ItemWords(n.item);  // the mission kinds are matched whole
  // An advanced rank of an ability keeps the symbol of the first rank and
  // earns a gold mark.
  for (const std::string tail : {"adv_", "ii_"})
    if (EndsWith(n.words, tail)) {
      n.words.resize(n.words.size() - tail.size());
      n.words += "_";
      n.advanced = true;
    }
  return n;
}

const char* const kAnyGlyph[] = {"✧", "✩", "✫", "✬", "✭", "✮", "✰", "✱", "✳", "✴", "✵", "✶", "✷", "✹",
                                 "✺", "✻", "✼", "✽", "✾", "❀", "❁", "❂", "❃", "❅", "❆", "❇", "❈", "❉"};

// The symbol of a tile icon. A name no word of the table speaks for draws
// one of the spare signs by its seed, so it still differs from its
// neighbours; the manifests' names all have a word of their own.
SymbolChoice TileSymbol(const IconName& n, Rng& rng) {
  const SymbolMatch m = MatchSymbol(n.words);
  if (!m.symbol.empty()) return {m.symbol, m.word, true};
  return {std::string("glyph ") + kAnyGlyph[rng.Int(0, static_cast<int>(std::size(kAnyGlyph)) - 1)], "", false};
}

// The families laid out for their place.
bool IsBlip(const IconName& n) { return Has(n.item, "galaxymapblip") || Has(n.item, "battleicon"); }
bool IsRadar(const IconName& n) {
  return n.item.rfind("left_reinforcements_", 0) == 0 || n.item.rfind("right_reinforcements_", 0) == 0;
}
bool IsArrow(const IconName& n) { return Has(n.item, "tutorial_arrow"); }

// The colour of a faction named in the name, or of the side ("left": the
// player's, "right": the enemy's).
QColor SideColour(const std::string& item) {
  if (Has(item, "_fed")) return QColor(70, 150, 255);
  if (Has(item, "_outerr")) return QColor(255, 180, 60);
  if (Has(item, "_coal")) return QColor(90, 220, 110);
  if (Has(item, "_synd")) return QColor(200, 110, 255);
  if (Has(item, "_pirateempire")) return QColor(255, 80, 70);
  if (Has(item, "_neutral")) return QColor(175, 180, 190);
  if (Has(item, "right_")) return QColor(255, 86, 70);
  return QColor(80, 190, 255);
}

// A symbol fitted into `box` (its -1..1 square mapped on the box, keeping
// its shape unless `stretch`), with a soft glow, a lit fill and an edge.
void DrawSymbol(QPainter& p, const QPainterPath& unit, const QRectF& box, QColor colour, double glow,
                bool stretch = false) {
  const double sx = box.width() / 2, sy = box.height() / 2, s = std::min(sx, sy);
  const QPainterPath shape =
      QTransform().translate(box.center().x(), box.center().y()).scale(stretch ? sx : s, stretch ? sy : s).map(unit);
  for (int i = 3; i >= 1; --i) {
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), static_cast<int>(40 * glow)), i * s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
  }
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, colour.lighter(160));
  fill.setColorAt(1, colour.darker(130));
  p.setPen(QPen(QColor(0, 0, 0, 170), std::max(1.0, s * 0.05)));
  p.setBrush(fill);
  p.drawPath(shape);
}

// The tutorial's arrow, pointing left at what the player must click (it
// stands just right of its target), or right ("_right": it stands just left
// of it). Its point, glow included, reaches the picture's edge, so that the
// arrow's place names the spot it points at.
void PaintArrow(QImage& image, const IconName& n) {
  const double w = image.width(), h = image.height();
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (Has(n.item, "_right")) p.setTransform(QTransform(-1, 0, 0, 1, w, 0));
  DrawSymbol(p, SymbolShape("arrow"), QRectF(0, 3, w - 4, h - 6), QColor(150, 255, 90), 1.5, true);
}

// A galaxy-map blip: a ring and a dot in the owner's colour; a system under
// invasion shows a burst of fire instead.
void PaintBlip(QImage& image, const IconName& n) {
  const double w = image.width(), h = image.height(), s = std::min(w, h);
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(w / 2, h / 2);
  const bool battle = Has(n.item, "battleicon");
  const QColor colour = battle ? QColor(255, 120, 40) : SideColour(n.item);
  QRadialGradient halo(c, s * 0.5);
  halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 120));
  halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, s * 0.5, s * 0.5);
  const double r = s * (battle ? 0.46 : 0.36);
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  DrawSymbol(p, SymbolShape(battle ? "burst" : "blip"), box, colour, 1.0);
  if (battle)
    DrawSymbol(p, SymbolShape("burst"), box.adjusted(r * 0.5, r * 0.5, -r * 0.5, -r * 0.5), QColor(255, 240, 160), 0);
}

// A reinforcement radar: a sweep from the side's edge with the coming ships
// as blips, far out at step 1, close at step 2, arrived and ringed at step 3.
void PaintRadar(QImage& image, const IconName& n) {
  const double w = image.width(), h = image.height();
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool enemy = Has(n.item, "right_");
  const QColor colour = SideColour(n.item);
  const int step = std::clamp(TrailingNumber(n.item.substr(0, n.item.size() - 1)), 1, 3);
  const QRectF screen(1.5, 1.5, w - 3, h - 3);
  p.setPen(QPen(colour.darker(200), 1));
  p.setBrush(QColor(colour.red() / 10, colour.green() / 10, colour.blue() / 10));
  p.drawRoundedRect(screen, 4, 4);
  // The home point on the side's edge; the rings spread out from it.
  const QPointF home(enemy ? screen.right() - 4 : screen.left() + 4, screen.center().y());
  const double dir = enemy ? -1 : 1;
  p.save();
  p.setClipRect(screen.adjusted(1, 1, -1, -1));
  for (int i = 1; i <= 3; ++i) {
    const double r = screen.width() * 0.3 * i;
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(home, r, r);
  }
  QRadialGradient sweep(home, screen.width());
  sweep.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 110));
  sweep.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sweep);
  p.drawPie(QRectF(home.x() - screen.width(), home.y() - screen.width(), 2 * screen.width(), 2 * screen.width()),
            enemy ? 150 * 16 : -30 * 16, 60 * 16);
  p.restore();
  // The coming ships: three blips at the distance of the step.
  const double distance = screen.width() * (step == 1 ? 0.8 : step == 2 ? 0.45 : 0.14);
  const double spread = screen.height() * (step == 3 ? 0.18 : 0.28);
  const QColor blip = step == 3 ? QColor(255, 255, 255) : colour.lighter(150);
  for (int i = -1; i <= 1; ++i) {
    const QPointF at(home.x() + dir * (distance + std::abs(i) * screen.width() * 0.06), home.y() + i * spread);
    QRadialGradient g(at, h * 0.14);
    g.setColorAt(0, blip);
    g.setColorAt(1, QColor(blip.red(), blip.green(), blip.blue(), 0));
    p.setBrush(g);
    p.drawEllipse(at, h * 0.14, h * 0.14);
  }
  if (step == 3) {  // arrived: a bright ring round the home point
    p.setPen(QPen(QColor(255, 230, 120), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(home + QPointF(dir * screen.width() * 0.16, 0), h * 0.32, h * 0.32);
  }
}

// The tile of an ordinary icon: the symbol on a plate lit by its state.
void PaintTile(QImage& image, const IconName& n) {
  const double w = image.width(), h = image.height(), s = std::min(w, h);
  const State state = n.state;
  const bool big = n.big, advanced = n.advanced;
  // The item (not its state) chooses the symbol and colour.
  Rng rng(SeedOf("icon " + n.seed));
  const std::string symbol = TileSymbol(n, rng).symbol;
  const QPainterPath unit = SymbolShape(symbol);
  static const QColor hues[] = {QColor(90, 210, 255), QColor(255, 176, 64),  QColor(120, 255, 150),
                                QColor(255, 96, 86),  QColor(200, 140, 255), QColor(255, 230, 110),
                                QColor(90, 255, 230), QColor(255, 130, 200)};
  QColor glow = hues[rng.Int(0, 7)];
  // The company groups and the hideout's actions wear the colour of what
  // they are.
  static const std::pair<const char*, QColor> kFamilyHues[] = {
      {"wheat", QColor(250, 210, 90)},  {"pickaxe", QColor(255, 150, 70)},    {"factory", QColor(150, 200, 240)},
      {"skull", QColor(255, 96, 86)},   {"envelope", QColor(255, 230, 110)},  {"crates", QColor(230, 170, 90)},
      {"sabres", QColor(255, 130, 60)}, {"empty slot", QColor(120, 150, 175)}};
  for (const auto& [family, hue] : kFamilyHues)
    if (symbol == family) glow = hue;
  // Models of one family share a symbol; the marks (one to four pips, a
  // ring or a bar) and the colour set them apart.
  const int drawn = rng.Int(0, 4);
  const int pips = n.level > 0 ? n.level : drawn;
  const int badge = rng.Int(0, 2);
  const double tilt = rng.Range(-12, 12);

  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(1.5, 1.5, w - 3, h - 3);
  QColor tileTop(40, 50, 64), tileBottom(12, 16, 22), rim(90, 110, 134);
  switch (state) {
    case State::Highlighted:
      tileTop = QColor(70, 96, 124);
      tileBottom = QColor(22, 34, 48);
      rim = glow.lighter(130);
      break;
    case State::Active:
      tileTop = glow.darker(260);
      tileBottom = glow.darker(500);
      rim = QColor(255, 214, 90);
      break;
    case State::Disabled:
      tileTop = QColor(30, 32, 36);
      tileBottom = QColor(10, 11, 13);
      rim = QColor(60, 62, 66);
      glow = QColor(92, 96, 102);
      break;
    case State::Normal: break;
  }
  QLinearGradient g(tile.topLeft(), tile.bottomRight());
  g.setColorAt(0, tileTop);
  g.setColorAt(1, tileBottom);
  p.setPen(QPen(rim, state == State::Active ? std::max(2.0, s * 0.06) : state == State::Highlighted ? 2.0 : 1.0));
  p.setBrush(g);
  p.drawRoundedRect(tile, s * 0.15, s * 0.15);
  if (big) {  // the large picture: the symbol over a field of stars
    p.end();
    PaintStarfield(image, rng, 0.5);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
  }
  const QPointF c = tile.center();
  const double r = s * (big ? 0.34 : state == State::Active ? 0.3 : 0.32);
  const QPainterPath glyph = QTransform().translate(c.x(), c.y()).rotate(tilt).scale(r, r).map(unit);
  if (state == State::Highlighted || state == State::Active || big) {
    QRadialGradient halo(c, r * 1.5);
    halo.setColorAt(0, QColor(glow.red(), glow.green(), glow.blue(), state == State::Active ? 150 : 90));
    halo.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.5, r * 1.5);
  }
  for (int i = 3; i >= 1; --i) {
    p.setPen(QPen(QColor(glow.red(), glow.green(), glow.blue(), state == State::Disabled ? 0 : 40), i * s * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
  }
  QRadialGradient fill(c - QPointF(r * 0.3, r * 0.3), r * 1.6);
  fill.setColorAt(0, state == State::Highlighted ? glow.lighter(190) : glow.lighter(150));
  fill.setColorAt(1, glow.darker(state == State::Disabled ? 180 : 140));
  p.setPen(QPen(glow.lighter(130), std::max(1.0, s * 0.015)));
  p.setBrush(fill);
  p.drawPath(glyph);
  // The marks of the model.
  p.setPen(Qt::NoPen);
  p.setBrush(glow.lighter(120));
  for (int i = 0; i < pips; ++i)
    p.drawEllipse(QPointF(tile.right() - s * 0.12 - i * s * 0.1, tile.bottom() - s * 0.12), s * 0.035, s * 0.035);
  if (badge == 1) {
    p.setPen(QPen(glow, std::max(1.0, s * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(tile.left() + s * 0.16, tile.top() + s * 0.16), s * 0.07, s * 0.07);
  } else if (badge == 2) {
    p.fillRect(QRectF(tile.left() + s * 0.1, tile.top() + s * 0.1, s * 0.18, s * 0.05), glow);
  }
  if (advanced) {  // the gold mark of an advanced rank
    const QPointF at(tile.right() - s * 0.17, tile.top() + s * 0.17);
    QPainterPath chevron;
    chevron.moveTo(at + QPointF(-s * 0.09, s * 0.04));
    chevron.lineTo(at + QPointF(0, -s * 0.05));
    chevron.lineTo(at + QPointF(s * 0.09, s * 0.04));
    p.setPen(QPen(QColor(255, 210, 80), std::max(1.5, s * 0.04), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
    p.drawPath(chevron.translated(0, s * 0.06));
  }
  if (state == State::Disabled) {  // a dark veil
    p.fillRect(tile, QColor(0, 0, 0, 90));
  }
  if (state == State::Active) {  // corner brackets of an engaged system
    p.setPen(QPen(QColor(255, 214, 90), std::max(1.5, s * 0.04)));
    const double k = s * 0.2;
    for (const QPointF& corner : {tile.topLeft(), tile.topRight(), tile.bottomLeft(), tile.bottomRight()}) {
      const double dx = corner.x() < c.x() ? k : -k, dy = corner.y() < c.y() ? k : -k;
      const QPointF in = corner + QPointF(dx * 0.3, dy * 0.3);
      p.drawLine(in, in + QPointF(dx, 0));
      p.drawLine(in, in + QPointF(0, dy));
    }
  }
}

// The equipment screen's hot spots by class: the word of the name and the
// symbol of the class.
struct HotSpotClass {
  const char* word;
  const char* symbol;
};
const HotSpotClass kHotSpots[] = {{"gun", "barrels"},  {"missile", "missile"},   {"engine", "engine"},
                                  {"cargo", "crates"}, {"targeting", "reticle"}, {"ecm", "jammer"}};

// "equipment_<class>_<normal|selected|mouseover>": the class and the state,
// or a null class for any other name.
const HotSpotClass* ReadHotSpot(const std::string& file, State* state) {
  const std::vector<std::string> parts = NameParts(Lower(file));
  if (parts.size() != 3 || parts[0] != "equipment") return nullptr;
  if (parts[2] == "normal")
    *state = State::Normal;
  else if (parts[2] == "mouseover")
    *state = State::Highlighted;
  else if (parts[2] == "selected")
    *state = State::Active;
  else
    return nullptr;
  for (const HotSpotClass& c : kHotSpots)
    if (parts[1] == c.word) return &c;
  return nullptr;
}

}  // namespace

SymbolChoice IconSymbol(const Entry& entry) {
  const std::string file = Lower(entry.greyOf.empty() ? entry.file : entry.greyOf);
  if (SymbolChoice d = DecorationSymbol(file); !d.symbol.empty()) return d;
  if (SymbolChoice m = MarkerSymbol(file); !m.symbol.empty()) return m;
  const IconName n = ReadIconName(entry.greyOf.empty() ? entry.file : entry.greyOf);
  if (IsRadar(n)) return {"reinforcement radar", "reinforcements", true};
  Rng rng(SeedOf("icon " + n.seed));
  return TileSymbol(n, rng);
}

SymbolChoice HotSpotSymbol(const Entry& entry) {
  State state;
  const HotSpotClass* c = ReadHotSpot(entry.file, &state);
  if (!c) return {};
  return {c->symbol, c->word, true};
}

void PaintIcon(QImage& image, const Entry& entry, Rng& /*unused*/) {
  const std::string file = Lower(entry.file);
  if (PaintDecoration(image, file)) return;
  if (PaintMarker(image, file)) return;
  const IconName n = ReadIconName(entry.file);
  if (IsArrow(n)) return PaintArrow(image, n);
  if (IsBlip(n)) return PaintBlip(image, n);
  if (IsRadar(n)) return PaintRadar(image, n);
  PaintTile(image, n);
}

bool PaintHotSpot(QImage& image, const Entry& entry) {
  State state = State::Normal;
  const HotSpotClass* c = ReadHotSpot(entry.file, &state);
  if (!c) return false;
  const double w = image.width(), h = image.height();
  image.fill(QColor(6, 8, 12));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool hover = state == State::Highlighted, selected = state == State::Active;
  const double cut = std::clamp(h * 0.2, 3.0, 12.0);
  const QRectF plate(3.5, 3.5, w - 7, h - 7);
  const QColor rim = selected ? QColor(255, 206, 90) : hover ? palette::GlowHot : QColor(84, 104, 128);
  if (hover || selected) {  // the glow round the plate
    for (int i = 3; i >= 1; --i) {
      p.setPen(QPen(QColor(rim.red(), rim.green(), rim.blue(), 30 * (4 - i)), 2.0 * i));
      p.setBrush(Qt::NoBrush);
      p.drawPath(Chamfered(plate, cut));
    }
  }
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  g.setColorAt(0, selected ? QColor(70, 56, 26) : hover ? QColor(46, 104, 150) : QColor(44, 54, 70));
  g.setColorAt(1, selected ? QColor(22, 16, 6) : hover ? QColor(12, 36, 60) : QColor(16, 20, 28));
  p.setPen(QPen(rim, hover || selected ? 1.8 : 1.0));
  p.setBrush(g);
  p.drawPath(Chamfered(plate, cut));
  const QColor colour = selected ? QColor(255, 220, 120) : hover ? QColor(160, 240, 255) : QColor(120, 196, 236);
  const double r = std::min(plate.width(), plate.height()) * 0.44;
  const QPointF c0 = plate.center();
  if (hover || selected) {
    QRadialGradient halo(c0, r * 1.6);
    halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), selected ? 120 : 80));
    halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c0, r * 1.6, r * 1.6);
  }
  DrawSymbol(p, SymbolShape(c->symbol), QRectF(c0.x() - r, c0.y() - r, 2 * r, 2 * r), colour,
             hover || selected ? 1.4 : 0.9);
  return true;
}

}  // namespace art
