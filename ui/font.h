#pragma once
// Fonts of labels and buttons. The forms were designed with Windows fonts;
// ToQFont maps each name to the nearest face installed here.

#include <string>

#include <QFont>

#include "ui/color.h"

namespace ui {

struct Font {
  std::string name = "Tahoma";
  int size = 8;         // points at 96 dots per inch, as designed
  int pixelHeight = 0;  // when not 0, the height in pixels wins over size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = colors::White;
  friend bool operator==(const Font&, const Font&) = default;
};

// The installed families tried for a designed font name, best first.
QStringList SubstituteFamilies(const std::string& designedName);
QFont ToQFont(const Font& font);

// A control's font as designed and the face it is drawn with, changed
// together; each change says whether anything changed (the control repaints
// only then).
class ControlFont {
 public:
  ControlFont() : face_(ToQFont(font_)) {}
  const Font& Designed() const { return font_; }
  const QFont& Face() const { return face_; }
  Color TextColor() const { return font_.color; }
  bool Set(const Font& font);
  bool SetColor(Color color);

 private:
  Font font_;
  QFont face_;
};

}  // namespace ui
