#pragma once
// Colours of forms and controls.

#include <cstdint>

#include <QColor>

namespace ui {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
  QColor ToQColor() const { return QColor(r, g, b); }
};

constexpr Color Rgb(int r, int g, int b) {
  return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// A colour written the old way, $00BBGGRR (blue in the high byte).
constexpr Color FromBgr(std::uint32_t bgr) {
  return Rgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

namespace colors {
constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Yellow = Rgb(255, 255, 0);
constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Lime = Rgb(0, 255, 0);
constexpr Color Green = Rgb(0, 128, 0);
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Gray = Rgb(128, 128, 128);
constexpr Color Silver = Rgb(192, 192, 192);
constexpr Color Aqua = Rgb(0, 255, 255);
}  // namespace colors

}  // namespace ui
