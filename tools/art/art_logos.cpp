// Logos: the emblems of the factions and the professions. Each logo has a
// symbol and a colour of its own; the states of a profession's logo
// ("TraderLogo", "…MouseOver" hovered, "…ON" selected) keep them and only
// light the ring: steel at rest, glowing under the pointer, gold when chosen.

#include <algorithm>
#include <cmath>

#include <QRadialGradient>

#include "tools/art/art.h"
#include "tools/art/art_symbols.h"

namespace art {

namespace {

enum class LogoState { Normal, Hover, Selected };

struct LogoLook {
  const char* stem;    // the name without its state, lower case
  const char* symbol;  // a symbol of the symbol table
  QColor hue;
};

const LogoLook kLogos[] = {
    // The factions.
    {"civilianlogo", "globe", QColor(200, 210, 220)},
    {"federationlogo", "winged star", QColor(70, 150, 255)},
    {"outerrimlogo", "ringed planet", QColor(240, 170, 60)},
    {"coalitionlogo", "triad", QColor(90, 210, 120)},
    {"syndicatelogo", "diamond", QColor(190, 100, 250)},
    {"pirateempirelogo", "crown", QColor(235, 70, 60)},
    // The professions.
    {"traderlogo", "crates", QColor(240, 190, 70)},         // fleet trader
    {"combattraderlogo", "coin", QColor(90, 220, 140)},     // free trader
    {"mercenarylogo", "chevrons", QColor(80, 160, 255)},    // fleet officer
    {"bountyhunterlogo", "reticle", QColor(255, 140, 50)},  // bounty hunter
    {"smugglerlogo", "mask", QColor(190, 110, 250)},        // smuggler
    {"piratelogo", "skull", QColor(235, 70, 60)},           // pirate
};

// The fallback of a logo no table entry names: one of the emblems by seed.
const char* const kSpareSymbols[] = {"star", "winged star", "chevrons", "diamond", "triad"};
const QColor kSpareHues[] = {QColor(70, 170, 255), QColor(230, 80, 70),   QColor(240, 190, 70),
                             QColor(90, 220, 140), QColor(190, 110, 250), QColor(200, 210, 220)};

// The stem and state of a logo's name: "TraderLogoMouseOver.jpg" is the
// hovered "traderlogo".
std::string ReadLogoName(const std::string& file, LogoState* state) {
  std::string stem = Lower(file.substr(0, file.find_last_of('.')));
  *state = LogoState::Normal;
  const std::size_t logo = stem.rfind("logo");
  if (logo != std::string::npos) {
    const std::string tail = stem.substr(logo + 4);
    if (tail == "mouseover")
      *state = LogoState::Hover;
    else if (tail == "on")
      *state = LogoState::Selected;
    if (*state != LogoState::Normal) stem.resize(logo + 4);
  }
  return stem;
}

const LogoLook* FindLogo(const std::string& stem) {
  for (const LogoLook& look : kLogos)
    if (stem == look.stem) return &look;
  return nullptr;
}

}  // namespace

SymbolChoice LogoSymbol(const Entry& entry) {
  LogoState state;
  const std::string stem = ReadLogoName(entry.file, &state);
  if (const LogoLook* look = FindLogo(stem)) return {look->symbol, stem, true};
  Rng rng(SeedOf("logo " + stem));
  return {kSpareSymbols[rng.Int(0, static_cast<int>(std::size(kSpareSymbols)) - 1)], "", false};
}

void PaintLogo(QImage& image, const Entry& entry, Rng& /*unused*/) {
  const double w = image.width(), h = image.height();
  LogoState state;
  const std::string stem = ReadLogoName(entry.file, &state);
  const LogoLook* look = FindLogo(stem);
  Rng rng(SeedOf("logo " + stem));
  const std::string symbol =
      look ? look->symbol : kSpareSymbols[rng.Int(0, static_cast<int>(std::size(kSpareSymbols)) - 1)];
  const QColor hue = look ? look->hue : kSpareHues[rng.Int(0, static_cast<int>(std::size(kSpareHues)) - 1)];

  image.fill(QColor(4, 5, 9));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double d = std::min(w, h) * 0.9;
  const QPointF c(w / 2, h / 2);
  if (state != LogoState::Normal) {  // the glow round a hovered or chosen logo
    const QColor glow = state == LogoState::Selected ? QColor(255, 210, 90) : hue;
    QRadialGradient halo(c, d * 0.56);
    halo.setColorAt(0.75, QColor(glow.red(), glow.green(), glow.blue(), state == LogoState::Selected ? 200 : 140));
    halo.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, d * 0.56, d * 0.56);
  }
  // The ring: steel, lit in the hue under the pointer, gold when chosen.
  QRadialGradient ring(c - QPointF(d * 0.15, d * 0.15), d * 0.7);
  if (state == LogoState::Selected) {
    ring.setColorAt(0, QColor(255, 236, 160));
    ring.setColorAt(1, QColor(150, 100, 20));
  } else if (state == LogoState::Hover) {
    ring.setColorAt(0, hue.lighter(170));
    ring.setColorAt(1, hue.darker(220));
  } else {
    ring.setColorAt(0, QColor(200, 210, 222));
    ring.setColorAt(1, QColor(50, 58, 70));
  }
  p.setPen(QPen(QColor(10, 12, 16), 1.5));
  p.setBrush(ring);
  p.drawEllipse(c, d / 2, d / 2);
  QRadialGradient field(c, d * 0.45);
  field.setColorAt(0, hue.darker(state == LogoState::Normal ? 300 : 220));
  field.setColorAt(1, QColor(6, 8, 14));
  p.setBrush(field);
  p.drawEllipse(c, d * 0.42, d * 0.42);
  // The symbol, the same in every state.
  const double r = d * 0.32;
  const QPainterPath shape = QTransform().translate(c.x(), c.y()).scale(r, r).map(SymbolShape(symbol));
  for (int i = 3; i >= 1; --i) {
    p.setPen(QPen(QColor(hue.red(), hue.green(), hue.blue(), 45), i * d * 0.025));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
  }
  QLinearGradient sg(c.x(), c.y() - r, c.x(), c.y() + r);
  sg.setColorAt(0, hue.lighter(160));
  sg.setColorAt(1, hue.darker(130));
  p.setPen(QPen(hue.lighter(150), std::max(1.0, d * 0.01)));
  p.setBrush(sg);
  p.drawPath(shape);
}

}  // namespace art
