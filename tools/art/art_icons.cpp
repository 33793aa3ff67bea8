// Icons: every ability, perk, equipment model and effect a symbol of its own.
// The words of the name choose the symbol (a shield, a torpedo, an engine...),
// the name's seed its colour and the small marks that tell models apart. The
// state in the name sets the tile: "_on" normal, "_over" highlighted,
// "_ActiveMod" active, "_off" disabled.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include <QRadialGradient>

#include "tools/art/art.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Symbols drawn in a box from -1 to 1.
using Symbol = void (*)(QPainterPath&);

void Shield(QPainterPath& g) {
  g.moveTo(0, -0.95);
  g.cubicTo(0.5, -0.7, 0.8, -0.75, 0.85, -0.7);
  g.cubicTo(0.85, 0.1, 0.5, 0.7, 0, 0.98);
  g.cubicTo(-0.5, 0.7, -0.85, 0.1, -0.85, -0.7);
  g.cubicTo(-0.8, -0.75, -0.5, -0.7, 0, -0.95);
  g.addRect(-0.08, -0.6, 0.16, 1.1);
}
void Missile(QPainterPath& g) {
  g.moveTo(-0.9, -0.15);
  g.lineTo(0.55, -0.15);
  g.quadTo(0.95, -0.1, 0.98, 0);
  g.quadTo(0.95, 0.1, 0.55, 0.15);
  g.lineTo(-0.9, 0.15);
  g.closeSubpath();
  g.moveTo(-0.9, -0.15);
  g.lineTo(-1.0, -0.55);
  g.lineTo(-0.55, -0.15);
  g.moveTo(-0.9, 0.15);
  g.lineTo(-1.0, 0.55);
  g.lineTo(-0.55, 0.15);
}
void Torpedo(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.85, -0.28, 1.7, 0.56), 0.28, 0.28);
  g.addRect(-0.95, -0.5, 0.18, 1.0);
  g.addEllipse(QPointF(0.3, 0), 0.14, 0.14);
}
void Mine(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.5, 0.5);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    g.addEllipse(QPointF(std::cos(a) * 0.72, std::sin(a) * 0.72), 0.12, 0.12);
  }
}
void Beam(QPainterPath& g) {
  g.addRect(-0.95, -0.1, 1.9, 0.2);
  g.addEllipse(QPointF(-0.75, 0), 0.28, 0.28);
  g.moveTo(0.6, -0.45);
  g.lineTo(0.95, 0);
  g.lineTo(0.6, 0.45);
  g.closeSubpath();
}
void Plasma(QPainterPath& g) {
  g.addEllipse(QPointF(0.2, 0), 0.5, 0.5);
  g.moveTo(-0.95, -0.12);
  g.lineTo(-0.25, -0.35);
  g.lineTo(-0.25, 0.35);
  g.lineTo(-0.95, 0.12);
  g.closeSubpath();
}
void Atom(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.2, 0.2);
  for (int i = 0; i < 3; ++i) {
    QPainterPath orbit;
    orbit.addEllipse(QPointF(0, 0), 0.9, 0.3);
    orbit.addEllipse(QPointF(0, 0), 0.78, 0.18);
    g.addPath(QTransform().rotate(i * 60).map(orbit));
  }
}
void Fang(QPainterPath& g) {
  g.moveTo(-0.8, -0.7);
  g.quadTo(0, -0.2, 0.8, -0.7);
  g.lineTo(0.35, 0.9);
  g.lineTo(0.1, -0.25);
  g.lineTo(-0.1, -0.25);
  g.lineTo(-0.35, 0.9);
  g.closeSubpath();
}
void Lightning(QPainterPath& g) {
  g.moveTo(0.2, -0.98);
  g.lineTo(-0.55, 0.1);
  g.lineTo(-0.05, 0.1);
  g.lineTo(-0.3, 0.98);
  g.lineTo(0.6, -0.2);
  g.lineTo(0.1, -0.2);
  g.closeSubpath();
}
void Barrels(QPainterPath& g) {
  for (int i = -1; i <= 1; ++i) g.addRoundedRect(QRectF(-0.6, i * 0.32 - 0.1, 1.55, 0.2), 0.08, 0.08);
  g.addRoundedRect(QRectF(-0.95, -0.5, 0.45, 1.0), 0.1, 0.1);
}
void Engine(QPainterPath& g) {
  g.moveTo(-0.2, -0.6);
  g.lineTo(0.6, -0.35);
  g.lineTo(0.6, 0.35);
  g.lineTo(-0.2, 0.6);
  g.closeSubpath();
  for (int i = 0; i < 3; ++i) {
    const double y = (i - 1) * 0.35;
    g.moveTo(-0.3, y - 0.1);
    g.lineTo(-0.95, y);
    g.lineTo(-0.3, y + 0.1);
    g.closeSubpath();
  }
}
void Battery(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.8, -0.45, 1.5, 0.9), 0.1, 0.1);
  g.addRect(0.7, -0.2, 0.2, 0.4);
  g.addRect(-0.6, -0.25, 0.3, 0.5);
  g.addRect(-0.2, -0.25, 0.3, 0.5);
  g.addRect(0.2, -0.25, 0.3, 0.5);
}
void Transmit(QPainterPath& g) {
  g.addEllipse(QPointF(-0.6, 0.5), 0.2, 0.2);
  for (int i = 1; i <= 3; ++i) {
    QPainterPath arc;
    const double r = 0.45 * i;
    arc.arcMoveTo(QRectF(-0.6 - r, 0.5 - r, 2 * r, 2 * r), 0);
    arc.arcTo(QRectF(-0.6 - r, 0.5 - r, 2 * r, 2 * r), 0, 90);
    const double r2 = r - 0.14;
    arc.arcTo(QRectF(-0.6 - r2, 0.5 - r2, 2 * r2, 2 * r2), 90, -90);
    arc.closeSubpath();
    g.addPath(arc);
  }
}
void Eye(QPainterPath& g) {
  g.moveTo(-0.95, 0);
  g.quadTo(0, -0.85, 0.95, 0);
  g.quadTo(0, 0.85, -0.95, 0);
  g.addEllipse(QPointF(0, 0), 0.3, 0.3);
}
void Cloak(QPainterPath& g) {
  for (int i = 0; i < 4; ++i) g.addRect(QRectF(-0.8 + i * 0.42, -0.8 + (i % 2) * 0.3, 0.26, 1.3 - (i % 2) * 0.5));
}
void Cross(QPainterPath& g) {
  g.addRect(-0.25, -0.85, 0.5, 1.7);
  g.addRect(-0.85, -0.25, 1.7, 0.5);
}
void Hook(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.9, -0.35, 1.1, 0.7), 0.3, 0.3);
  g.moveTo(0.2, -0.12);
  g.lineTo(0.7, -0.12);
  g.lineTo(0.95, -0.5);
  g.lineTo(0.95, 0.5);
  g.lineTo(0.7, 0.12);
  g.lineTo(0.2, 0.12);
  g.closeSubpath();
}
void Reticle(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.8, 0.8);
  g.addEllipse(QPointF(0, 0), 0.62, 0.62);
  g.addRect(-0.06, -1.0, 0.12, 0.6);
  g.addRect(-0.06, 0.4, 0.12, 0.6);
  g.addRect(-1.0, -0.06, 0.6, 0.12);
  g.addRect(0.4, -0.06, 0.6, 0.12);
  g.addEllipse(QPointF(0, 0), 0.12, 0.12);
}
void Jammer(QPainterPath& g) {
  g.moveTo(-0.95, 0);
  for (int i = 1; i <= 8; ++i) g.lineTo(-0.95 + i * 0.2375, i % 2 ? -0.6 : 0.6);
  g.lineTo(0.95, 0.1);
  for (int i = 7; i >= 0; --i) g.lineTo(-0.95 + i * 0.2375, (i % 2 ? -0.6 : 0.6) + 0.2);
  g.closeSubpath();
}
void FastJammer(QPainterPath& g) {
  QPainterPath j;
  Jammer(j);
  g.addPath(QTransform().translate(0, 0.3).scale(0.9, 0.6).map(j));
  g.moveTo(-0.6, -0.45);
  g.lineTo(0.5, -0.45);
  g.lineTo(0.5, -0.75);
  g.lineTo(0.95, -0.35);
  g.lineTo(0.5, 0.05);
  g.lineTo(0.5, -0.25);
  g.lineTo(-0.6, -0.25);
  g.closeSubpath();
}
void Radar(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.9, 0.9);
  g.addEllipse(QPointF(0, 0), 0.75, 0.75);
  g.addEllipse(QPointF(0, 0), 0.45, 0.45);
  g.addEllipse(QPointF(0, 0), 0.32, 0.32);
  g.moveTo(0, 0);
  g.lineTo(0.9, -0.35);
  g.lineTo(0.85, -0.05);
  g.closeSubpath();
}
void Droid(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.55, -0.7, 1.1, 0.8), 0.2, 0.2);
  g.addRoundedRect(QRectF(-0.7, 0.2, 1.4, 0.7), 0.15, 0.15);
  g.addRect(-0.05, -0.98, 0.1, 0.3);
}
void Crate(QPainterPath& g) {
  g.addRect(-0.85, -0.65, 1.7, 1.3);
  g.addRect(-0.7, -0.5, 1.4, 1.0);
  g.moveTo(-0.7, -0.5);
  g.lineTo(-0.55, -0.5);
  g.lineTo(0.7, 0.38);
  g.lineTo(0.7, 0.5);
  g.lineTo(0.55, 0.5);
  g.lineTo(-0.7, -0.38);
  g.closeSubpath();
}
void Volley(QPainterPath& g) {
  for (int i = 0; i < 3; ++i) {
    const double y = (i - 1) * 0.5;
    g.moveTo(-0.9, y - 0.08);
    g.lineTo(0.55, y - 0.08);
    g.lineTo(0.95, y);
    g.lineTo(0.55, y + 0.08);
    g.lineTo(-0.9, y + 0.08);
    g.closeSubpath();
  }
}
void Phase(QPainterPath& g) {
  for (int i = 0; i < 2; ++i) {
    QPainterPath wave;
    const double dy = i ? 0.25 : -0.25;
    wave.moveTo(-0.95, dy);
    for (int k = 0; k <= 20; ++k) wave.lineTo(-0.95 + k * 0.095, dy + std::sin(k * kPi / 5 + i * kPi) * 0.35);
    for (int k = 20; k >= 0; --k) wave.lineTo(-0.95 + k * 0.095, dy + 0.12 + std::sin(k * kPi / 5 + i * kPi) * 0.35);
    wave.closeSubpath();
    g.addPath(wave);
  }
}
void Swap(QPainterPath& g) {
  g.moveTo(-0.9, -0.35);
  g.lineTo(0.4, -0.35);
  g.lineTo(0.4, -0.7);
  g.lineTo(0.95, -0.2);
  g.lineTo(0.4, 0.3);
  g.lineTo(0.4, -0.05);
  g.lineTo(-0.9, -0.05);
  g.closeSubpath();
  g.addPath(QTransform().rotate(180).map(g));
}
void Chevrons(QPainterPath& g) {
  for (int i = 0; i < 3; ++i) {
    const double y = -0.75 + i * 0.5;
    g.moveTo(-0.8, y + 0.35);
    g.lineTo(0, y - 0.1);
    g.lineTo(0.8, y + 0.35);
    g.lineTo(0.8, y + 0.6);
    g.lineTo(0, y + 0.15);
    g.lineTo(-0.8, y + 0.6);
    g.closeSubpath();
  }
}
void Slash(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.8, 0.8);
  g.addEllipse(QPointF(0, 0), 0.62, 0.62);
  g.addPath(QTransform().rotate(45).map([] {
    QPainterPath bar;
    bar.addRect(-0.7, -0.08, 1.4, 0.16);
    return bar;
  }()));
}
void Star(QPainterPath& g) {
  for (int i = 0; i < 10; ++i) {
    const double a = kPi * i / 5 - kPi / 2, r = i % 2 ? 0.42 : 0.95;
    i == 0 ? g.moveTo(std::cos(a) * r, std::sin(a) * r) : g.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  g.closeSubpath();
}
void Fist(QPainterPath& g) {
  g.addRoundedRect(QRectF(-0.6, -0.5, 1.2, 0.9), 0.25, 0.25);
  for (int i = 0; i < 4; ++i) g.addRoundedRect(QRectF(-0.6 + i * 0.3, -0.75, 0.28, 0.4), 0.12, 0.12);
  g.addRect(-0.35, 0.4, 0.7, 0.5);
}
void Coin(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.85, 0.85);
  g.addEllipse(QPointF(0, 0), 0.68, 0.68);
  g.addRect(-0.08, -0.5, 0.16, 1.0);
  g.addRect(-0.35, -0.3, 0.7, 0.14);
  g.addRect(-0.35, 0.16, 0.7, 0.14);
}
void Heart(QPainterPath& g) {
  g.moveTo(0, 0.85);
  g.cubicTo(-1.1, 0.0, -0.6, -0.95, 0, -0.35);
  g.cubicTo(0.6, -0.95, 1.1, 0.0, 0, 0.85);
}
void Wrench(QPainterPath& g) {
  QPainterPath w;
  w.addRect(-0.12, -0.5, 0.24, 1.4);
  w.addEllipse(QPointF(0, -0.6), 0.38, 0.38);
  w.addRect(-0.1, -1.0, 0.2, 0.4);
  g.addPath(QTransform().rotate(40).map(w));
}
void Asteroid(QPainterPath& g) {
  const double r[] = {0.8, 0.65, 0.9, 0.7, 0.85, 0.6, 0.8, 0.75};
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    i == 0 ? g.moveTo(std::cos(a) * r[i], std::sin(a) * r[i]) : g.lineTo(std::cos(a) * r[i], std::sin(a) * r[i]);
  }
  g.closeSubpath();
  g.addEllipse(QPointF(0.2, -0.2), 0.16, 0.16);
}
void Sun(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0), 0.45, 0.45);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    g.moveTo(std::cos(a - 0.12) * 0.55, std::sin(a - 0.12) * 0.55);
    g.lineTo(std::cos(a) * 0.98, std::sin(a) * 0.98);
    g.lineTo(std::cos(a + 0.12) * 0.55, std::sin(a + 0.12) * 0.55);
    g.closeSubpath();
  }
}
void Cloud(QPainterPath& g) {
  g.addEllipse(QPointF(-0.4, 0.1), 0.45, 0.4);
  g.addEllipse(QPointF(0.15, -0.15), 0.55, 0.5);
  g.addEllipse(QPointF(0.5, 0.2), 0.4, 0.35);
}
void Spiral(QPainterPath& g) {
  g.moveTo(0, 0);
  for (int k = 0; k <= 60; ++k) {
    const double a = k * 0.22, r = 0.015 * k;
    g.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  for (int k = 60; k >= 0; --k) {
    const double a = k * 0.22, r = 0.015 * k + 0.1;
    g.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  g.closeSubpath();
}
void Mask(QPainterPath& g) {
  g.moveTo(-0.9, -0.4);
  g.quadTo(0, -0.7, 0.9, -0.4);
  g.quadTo(0.9, 0.5, 0.3, 0.4);
  g.quadTo(0, 0.1, -0.3, 0.4);
  g.quadTo(-0.9, 0.5, -0.9, -0.4);
  g.addEllipse(QPointF(-0.4, -0.1), 0.18, 0.12);
  g.addEllipse(QPointF(0.4, -0.1), 0.18, 0.12);
}
void Bug(QPainterPath& g) {
  g.addEllipse(QPointF(0, 0.1), 0.4, 0.6);
  g.addEllipse(QPointF(0, -0.6), 0.25, 0.2);
  for (int i = -1; i <= 1; ++i)
    for (double s : {-1.0, 1.0}) g.addRect(QRectF(s > 0 ? 0.35 : -0.85, i * 0.35 - 0.04, 0.5, 0.08));
}

struct Motif {
  const char* words;  // any of these words, separated by '|'
  Symbol symbol;
};

// The first motif whose word the name holds gives the symbol.
const Motif kMotifs[] = {
    // The mission kinds.
    {"searchanddestroy", Reticle}, {"patrol", Radar}, {"transport", Crate}, {"attackcap", Fist}, {"bounty", Coin},
    {"supply", Battery}, {"escort", Shield}, {"reportforduty", Chevrons}, {"infiltrate", Cloak}, {"recon", Eye},
    {"marine", Hook}, {"evacuation", Cross}, {"vipabduct", Mask}, {"analysis", Bug}, {"blitzkrieg", Lightning},
    {"flanking", Swap}, {"suppression", Barrels}, {"bombing", Torpedo}, {"mission_battle", Volley}, {"siege", Mine},
    {"mission_raiding", Engine}, {"flagship", Star},
    {"shipspecial|nothing", Slash},       {"shieldplus|shieldunit|supersafe|shielddrop|shieldcodes|shield", Shield},
    {"energyshift|shifting", Swap},              {"fastecm", FastJammer},
    {"aecm|ecm|quicklock|takedown|defender|jamm", Jammer},
    {"missiledrop|fastmissile|missle|missile|arrow|python|xasm|rocket", Missile},
    {"zeus|proton|torpedo|destroyer", Torpedo},   {"mine", Mine},
    {"gunvolley|volley", Volley},                {"minigun|gatling|gun", Barrels},
    {"longrange|turbolaser|laser|beam", Beam},   {"superfusion|fusion|plasma", Plasma},
    {"particle|quantum", Atom},                  {"leech", Fang},
    {"disruptor|emp|sunerruption", Lightning},   {"engine|booster|traveller|hellfire|tachyon|speed|closequarter", Engine},
    {"energytransmitter|transmitter", Transmit}, {"energy|battery|power", Battery},
    {"extendedsensor|sensor|scan|recon", Radar},
    {"antiphase|phase|spacetime", Phase},        {"cloak|hidden|stealth|infiltrat", Cloak},
    {"hospital|medic|heal", Cross},              {"raiding|boarding|marine", Hook},
    {"battledroid|droid", Droid},                {"target|aim|algorithm|precision|advantage", Reticle},
    {"cargo|trade|bay", Crate},                  {"credit|money|bank|bribe", Coin},
    {"repair|engineer|mechanic", Wrench},        {"charm|diplomac|marriage|love", Heart},
    {"attack|assault|melee|combat|fight", Fist}, {"rank|leader|command|promot", Chevrons},
    {"asteroid", Asteroid},                      {"sun", Sun},
    {"nebula", Cloud},                           {"ambush|traitor", Mask},
    {"virus|computer", Bug},                     {"eye|longrange", Eye},
    {"wormhole|warp|jump", Spiral},
};

// Abilities and passive skills drawn as a sign of the game's type face.
struct GlyphMotif {
  const char* words;
  const char* glyph;  // UTF-8
};
const GlyphMotif kGlyphs[] = {
    {"arithmetic", "Σ"}, {"amnesty", "⚖"}, {"cleanrecord", "✔"}, {"calmness", "☯"}, {"discipline", "⚔"},
    {"connections", "☍"}, {"rumors", "✉"}, {"tycoon", "♛"}, {"legendary", "✪"}, {"heroic_rush", "➤"},
    {"nuclearwarfare", "☢"}, {"mutilate", "☠"}, {"eviltaunt", "♨"}, {"taunt", "‼"}, {"battleship", "⚓"},
    {"hyperspacenavigation", "✈"}, {"rage", "☄"}, {"piratebuster", "♜"}, {"plunder", "⚒"}, {"outpost", "⌂"},
    {"reinforcements", "⚑"}, {"retreat", "↺"}, {"flee", "⇶"}, {"deflect", "⇆"}, {"reflect", "❖"},
    {"aceofaces", "♣"}, {"ace_", "♠"}, {"hitandrun", "➶"}, {"focusedshield", "◈"}, {"ramming", "⇛"},
    {"intelligence", "♞"}, {"tracking", "✇"}, {"mark_", "✜"}, {"lock_", "⚙"}, {"security", "⚜"},
    {"sacrifice", "⚕"}, {"syndicate", "♦"}, {"traitor", "✂"}, {"streetwise", "♻"}, {"criminalistics", "⚗"},
    {"evading", "➹"}, {"breakout", "✸"}, {"disguise", "☂"}, {"closedistance", "⇝"}, {"overload", "⚠"},
    {"fastrecharge", "☇"}, {"recharge", "♲"}, {"sosbuoy", "☎"}, {"rewards", "✯"}, {"combatpatrol", "☸"},
    {"trader", "⚘"}, {"spy", "✍"}, {"hideinnebula", "❄"}, {"minedetector", "✺"}, {"robbery", "✌"},
    {"shielddecoder", "⚛"}, {"shortcircuit", "⚡"}, {"radio_interference", "☏"}, {"tractorbeam", "➲"},
    {"spiderweb", "❋"}, {"energycage", "❒"}, {"disturb", "✲"}, {"cargomanager", "✒"}, {"cargodrop", "➘"},
    {"boardingship", "✥"}, {"bountyhunter", "✦"},
};
const char* const kAnyGlyph[] = {"✧", "✩", "✫", "✬", "✭", "✮", "✰", "✱", "✳", "✴", "✵", "✶", "✷", "✹",
                                 "✺", "✻", "✼", "✽", "✾", "❀", "❁", "❂", "❃", "❅", "❆", "❇", "❈", "❉"};

// A sign of the type face as a symbol, fitted into the box from -1 to 1.
QPainterPath GlyphSymbol(const char* glyph) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath text;
  text.addText(0, 0, font, QString::fromUtf8(glyph));
  const QRectF box = text.boundingRect();
  if (box.isEmpty()) return text;
  const double scale = 1.8 / std::max(box.width(), box.height());
  return QTransform().scale(scale, scale).translate(-box.center().x(), -box.center().y()).map(text);
}

bool HasAny(const std::string& name, const char* words) {
  std::string list = words;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t bar = std::min(list.find('|', start), list.size());
    if (bar > start && name.find(list.substr(start, bar - start)) != std::string::npos) return true;
    start = bar + 1;
  }
  return false;
}

enum class State { Normal, Highlighted, Active, Disabled };

// The faction colours of the decorations.
QColor FactionColour(const std::string& name) {
  if (name.rfind("fed", 0) == 0 || Has(name, "-fed-")) return QColor(50, 100, 200);
  if (name.rfind("outerrim", 0) == 0 || name.rfind("or_", 0) == 0 || Has(name, "-outerrim-")) return QColor(210, 150, 40);
  if (name.rfind("coal", 0) == 0 || Has(name, "-coal-")) return QColor(60, 150, 80);
  if (name.rfind("synd", 0) == 0 || Has(name, "-synd-")) return QColor(150, 70, 170);
  return QColor(150, 150, 160);
}

// The number at the end of a name ("Fed-Ribbon7" is 7), or -1.
int TrailingNumber(const std::string& stem) {
  std::size_t i = stem.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(stem[i - 1]))) --i;
  return i < stem.size() && stem.size() - i <= 3 ? std::stoi(stem.substr(i)) : -1;
}

// Ribbons, medals, rank insignia and pilot wings of the uniforms; false for
// any other name.
bool PaintDecoration(QImage& image, const std::string& file) {
  const std::string stem = file.substr(0, file.find_last_of('.'));
  const bool ribbon = Has(stem, "ribbon"), medal = Has(stem, "medal"), wings = Has(stem, "pilotwings");
  const bool insignia = Has(stem, "shoulder") || Has(stem, "collar") || Has(stem, "_rank");
  if (!ribbon && !medal && !wings && !insignia) return false;
  const double w = image.width(), h = image.height();
  const QColor faction = FactionColour(stem);
  Rng rng(SeedOf("decoration " + stem));
  image.fill(QColor(14, 16, 20));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (ribbon) {  // a bar of stripes, its own pattern for every number
    const QRectF bar(w * 0.06, h * 0.2, w * 0.88, h * 0.6);
    static const QColor stripes[] = {QColor(200, 40, 40), QColor(240, 240, 240), QColor(30, 60, 160), QColor(230, 190, 40),
                                     QColor(40, 140, 70),  QColor(20, 20, 24),   QColor(150, 70, 170), QColor(240, 130, 40)};
    p.fillRect(bar, faction);
    const int count = rng.Int(2, 5);
    for (int i = 0; i < count; ++i) {
      const QColor c = stripes[rng.Int(0, 7)];
      const double sw = bar.width() * rng.Range(0.04, 0.12), x = bar.width() * rng.Range(0.0, 0.45);
      p.fillRect(QRectF(bar.left() + x, bar.top(), sw, bar.height()), c);
      p.fillRect(QRectF(bar.right() - x - sw, bar.top(), sw, bar.height()), c);  // mirrored
    }
    QLinearGradient shine(0, bar.top(), 0, bar.bottom());
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(bar, shine);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
    return true;
  }
  if (medal) {  // a star or a cross on a short ribbon
    const bool gold = Has(stem, "gold") || Has(stem, "honor");
    p.fillRect(QRectF(w * 0.3, 0, w * 0.4, h * 0.35), faction);
    p.fillRect(QRectF(w * 0.45, 0, w * 0.1, h * 0.35), QColor(240, 240, 240));
    const QPointF c(w / 2, h * 0.64);
    const double r = std::min(w, h * 0.64) * 0.45;
    QPainterPath star;
    const int points = Has(stem, "honor") ? 8 : 5;
    for (int i = 0; i < points * 2; ++i) {
      const double a = kPi * i / points - kPi / 2, rr = i % 2 ? r * 0.45 : r;
      i == 0 ? star.moveTo(c + QPointF(std::cos(a) * rr, std::sin(a) * rr)) : star.lineTo(c + QPointF(std::cos(a) * rr, std::sin(a) * rr));
    }
    star.closeSubpath();
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, gold ? QColor(255, 240, 160) : QColor(240, 244, 250));
    g.setColorAt(1, gold ? QColor(160, 110, 20) : QColor(110, 116, 128));
    p.setPen(QPen(QColor(40, 30, 10), 0.8));
    p.setBrush(g);
    p.drawPath(star);
    return true;
  }
  if (wings) {
    QPainterPath wing;
    for (double s : {-1.0, 1.0}) {
      QPainterPath half;
      half.moveTo(w / 2, h * 0.5);
      half.cubicTo(w / 2 + s * w * 0.2, h * 0.1, w / 2 + s * w * 0.4, h * 0.2, w / 2 + s * w * 0.48, h * 0.3);
      half.lineTo(w / 2 + s * w * 0.2, h * 0.7);
      half.closeSubpath();
      wing.addPath(half);
    }
    wing.addEllipse(QPointF(w / 2, h * 0.5), h * 0.25, h * 0.25);
    p.setPen(QPen(QColor(60, 50, 20), 0.8));
    p.setBrush(QColor(220, 190, 90));
    p.drawPath(wing.simplified());
    p.setBrush(faction);
    p.drawEllipse(QPointF(w / 2, h * 0.5), h * 0.14, h * 0.14);
    return true;
  }
  // Rank insignia: bars for the lieutenants, stars for the commanders and up.
  static const char* const ranks[] = {"ensign", "2ndlt", "1stlt", "-lt-", "comm", "capt", "adm"};
  int rank = -1;
  for (int i = 0; i < 7; ++i)
    if (Has(stem, ranks[i])) rank = i;
  if (rank < 0) rank = std::max(0, TrailingNumber(stem));
  p.fillRect(QRectF(1, 1, w - 2, h - 2), faction.darker(250));
  p.setPen(QPen(faction, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  const QColor metal = rank >= 4 ? QColor(240, 200, 80) : QColor(220, 224, 232);
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  if (rank < 4) {
    const int bars = rank + 1;
    const double bw = std::min(w * 0.7 / bars, h * 0.3);
    for (int i = 0; i < bars; ++i)
      p.drawRect(QRectF(w / 2 - (bars * bw * 1.5) / 2 + i * bw * 1.5, h * 0.22, bw, h * 0.56));
  } else {
    const int stars = rank - 3;
    const double r = std::min(w / (stars * 2.6), h * 0.32);
    for (int k = 0; k < stars; ++k) {
      const QPointF c(w / 2 + (k - (stars - 1) / 2.0) * r * 2.4, h / 2);
      QPainterPath star;
      for (int i = 0; i < 10; ++i) {
        const double a = kPi * i / 5 - kPi / 2, rr = i % 2 ? r * 0.45 : r;
        i == 0 ? star.moveTo(c + QPointF(std::cos(a) * rr, std::sin(a) * rr)) : star.lineTo(c + QPointF(std::cos(a) * rr, std::sin(a) * rr));
      }
      star.closeSubpath();
      p.drawPath(star);
    }
  }
  return true;
}

// The item of an icon's name without the words every name of its family
// starts with ("Skill_", "Equipment_", "CombatEventIcon_").
std::string ItemWords(std::string item) {
  for (const char* prefix : {"skill_", "equipment_", "combateventicon_", "mission_"})
    if (item.rfind(prefix, 0) == 0) item = item.substr(std::string(prefix).size());
  return item;
}

}  // namespace

void PaintIcon(QImage& image, const Entry& entry, Rng& /*unused*/) {
  const double w = image.width(), h = image.height(), s = std::min(w, h);
  const std::string file = Lower(entry.file);
  std::vector<std::string> parts = NameParts(file);
  State state = State::Normal;
  bool big = false;
  if (!parts.empty()) {
    const std::string& last = parts.back();
    if (last == "off" || last == "disabled") state = State::Disabled;
    else if (last == "over" || last == "highlighted") state = State::Highlighted;
    else if (last == "activemod" || last == "active") state = State::Active;
    else if (last == "g") big = true;
    if (state != State::Normal || big || last == "on") parts.pop_back();
  }
  if (PaintDecoration(image, file)) return;
  if (!parts.empty() && state == State::Normal && !big) {
    std::string& last = parts.back();
    auto endsWith = [&](const std::string& tail) {
      return last.size() > tail.size() && last.compare(last.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith("mouseover")) {
      last.resize(last.size() - 9);
      state = State::Highlighted;
    } else {
      // "…ON" in capitals is the active picture ("Mission_MarineON"), unlike
      // a name that merely ends in "on" ("Mission_Evacuation").
      const std::string original = entry.file.substr(0, entry.file.find_last_of('.'));
      if (original.size() > 2 && original.compare(original.size() - 2, 2, "ON") == 0 && last.size() > 2) {
        last.resize(last.size() - 2);
        state = State::Active;
      }
    }
  }
  std::string item;
  for (const std::string& part : parts) item += part + "_";
  // The item (not its state) chooses the symbol and colour.
  Rng rng(SeedOf("icon " + item));
  std::string words = ItemWords(item);
  if (Has(item, "mission_")) words = item;  // the mission kinds are matched whole
  // An advanced rank of an ability ("…Adv", "…II") keeps the symbol of the
  // first rank and earns a gold mark.
  bool advanced = false;
  for (const std::string tail : {"adv_", "ii_"})
    if (words.size() > tail.size() && words.compare(words.size() - tail.size(), tail.size(), tail) == 0) {
      words.resize(words.size() - tail.size());
      words += "_";
      advanced = true;
    }
  QPainterPath unit;
  for (const GlyphMotif& g : kGlyphs)
    if (HasAny(words, g.words)) {
      unit = GlyphSymbol(g.glyph);
      break;
    }
  if (unit.isEmpty())
    for (const Motif& m : kMotifs)
      if (HasAny(words, m.words)) {
        m.symbol(unit);
        break;
      }
  if (unit.isEmpty()) unit = GlyphSymbol(kAnyGlyph[rng.Int(0, static_cast<int>(std::size(kAnyGlyph)) - 1)]);
  static const QColor hues[] = {QColor(90, 210, 255), QColor(255, 176, 64), QColor(120, 255, 150), QColor(255, 96, 86),
                                QColor(200, 140, 255), QColor(255, 230, 110), QColor(90, 255, 230), QColor(255, 130, 200)};
  QColor glow = hues[rng.Int(0, 7)];
  // Models of one family share a symbol; the marks (one to four pips, a
  // ring or a bar) and the colour set them apart.
  const int pips = rng.Int(0, 4);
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
  unit.setFillRule(Qt::OddEvenFill);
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
  for (int i = 0; i < pips; ++i) p.drawEllipse(QPointF(tile.right() - s * 0.12 - i * s * 0.1, tile.bottom() - s * 0.12), s * 0.035, s * 0.035);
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

}  // namespace art
