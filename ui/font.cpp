#include "ui/font.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

struct Substitute {
  const char* name;  // as a screen names it, in lower case
  QStringList families;
  bool heavy;
};

const Substitute& Lookup(const std::string& name) {
  // Metric-compatible faces first, so that a text takes the width its label
  // was sized for.
  static const Substitute table[] = {
      {"arial black", {"DejaVu Sans"}, true},
      {"arial narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Nimbus Sans Narrow"}, false},
      {"arial", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}, false},
      {"tahoma", {"Liberation Sans", "DejaVu Sans", "Nimbus Sans"}, false},
      {"verdana", {"DejaVu Sans"}, false},
      {"ms sans serif", {"Liberation Sans", "DejaVu Sans", "Nimbus Sans"}, false},
      {"segoe ui", {"DejaVu Sans"}, false},
      {"courier new", {"Liberation Mono", "DejaVu Sans Mono", "Nimbus Mono PS"}, false},
      {"courier", {"Liberation Mono", "DejaVu Sans Mono", "Nimbus Mono PS"}, false},
      {"times new roman", {"Liberation Serif", "DejaVu Serif", "Nimbus Roman"}, false},
  };
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& row : table)
    if (lower == row.name) return row;
  return table[3];
}

}  // namespace

bool ControlFont::Set(const Font& font) {
  if (font == font_) return false;
  font_ = font;
  face_ = ToQFont(font_);
  return true;
}

bool ControlFont::SetColor(Color color) {
  if (color == font_.color) return false;
  font_.color = color;
  return true;
}

QStringList SubstituteFamilies(const std::string& name) { return Lookup(name).families; }

QFont ToQFont(const Font& font) {
  const Substitute& sub = Lookup(font.name);
  QFont f;
  f.setFamilies(sub.families);
  // Pixel sizes keep the screens' layout whatever the display's dots per inch.
  const int px = font.pixelHeight > 0 ? font.pixelHeight : std::max(1, (font.size * 96 + 36) / 72);
  f.setPixelSize(px);
  f.setWeight(sub.heavy ? QFont::Black : (font.bold ? QFont::Bold : QFont::Normal));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  // A narrow face is narrow by itself; the fallbacks are asked for their condensed width.
  if (std::string(sub.name) == "arial narrow") f.setStretch(QFont::Condensed);
  return f;
}

}  // namespace ui
