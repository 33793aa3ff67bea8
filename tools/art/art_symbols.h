#pragma once
// The symbols of the icons, logos and markers: named shapes drawn in a box
// from -1 to 1, and the choice of one by the words of a picture's name.

#include <string>
#include <string_view>

#include <QImage>
#include <QPainterPath>

#include "tools/art/art.h"

namespace art {

constexpr double kPi = 3.14159265358979323846;

// The shape of a named symbol ("shield", "missile", "skull"...), or an empty
// path for a name that is not a symbol. "glyph X" is the sign X of the
// game's type face.
QPainterPath SymbolShape(std::string_view name);

// The symbol chosen for the words of an item ("fastecm", "mission_patrollogo",
// "company_mining_level3"): the first entry of the table whose word the item
// holds, "" when none does.
struct SymbolMatch {
  std::string symbol;
  std::string word;  // the word of the item that chose it
};
SymbolMatch MatchSymbol(const std::string& words);

// The number at the end of a name ("Fed-Ribbon7" is 7), or -1.
int TrailingNumber(const std::string& stem);

// A regular star in the box from -1 to 1: `points` tips of radius 1 and inner corners
// of radius `inner`, the first tip straight up.
QPainterPath StarPath(int points, double inner);

// The symbols of the pictures of each painter, as ChosenSymbol reports them.
SymbolChoice IconSymbol(const Entry& entry);
SymbolChoice LogoSymbol(const Entry& entry);
SymbolChoice HotSpotSymbol(const Entry& entry);
SymbolChoice DecorationSymbol(const std::string& file);  // ribbons, medals, insignia; empty for others
SymbolChoice MarkerSymbol(const std::string& file);      // the .bmp markers of fleets; empty for others

// Ribbons, medals, pilot wings and rank insignia; false for any other name.
bool PaintDecoration(QImage& image, const std::string& file);
// The markers of the fleet battle and the campaign: ship, station or star
// system in the side's colour; false for any other name.
bool PaintMarker(QImage& image, const std::string& file);

}  // namespace art
