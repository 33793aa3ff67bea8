#pragma once
// Fonts of labels and buttons. The screens name their fonts by the common
// desktop faces (Tahoma, Arial...); ToQFont maps each name to the nearest face
// installed here, of the same widths where there is one.

#include <string>

#include <QFont>

#include "ui/color.h"

namespace ui {

struct Font {
  std::string name = "Tahoma";
  int size = 8;         // points at 96 dots per inch, the screens' layout
  int pixelHeight = 0;  // when not 0, the height in pixels wins over size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = colors::White;
  friend bool operator==(const Font&, const Font&) = default;
};

// The installed families tried for a font name a screen gives, best first.
QStringList SubstituteFamilies(const std::string& name);
QFont ToQFont(const Font& font);

// A control's font as the screen set it and the face it is drawn with, changed
// together; each change says whether anything changed (the control repaints
// only then).
class ControlFont {
 public:
  ControlFont() : face_(ToQFont(font_)) {}
  const Font& AsSet() const { return font_; }
  const QFont& Face() const { return face_; }
  Color TextColor() const { return font_.color; }
  bool Set(const Font& font);
  bool SetColor(Color color);

 private:
  Font font_;
  QFont face_;
};

}  // namespace ui
