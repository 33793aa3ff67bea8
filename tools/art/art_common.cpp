/*
 * Shared groundwork for the painters: repeatable random numbers, smooth noise, name splitting,
 * fitted glowing text and JPEG output. A file name is lower-cased and hashed into a seed, and a
 * generator started from it yields the same draws on every run. Noise keeps no state at all: it
 * hashes lattice coordinates with a seed, so points can be sampled in any order. Text is measured
 * first and drawn second, both with the same font, so a size found by measuring holds when
 * drawing.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <jpeglib.h>

#include "tools/art/art.h"

namespace art {

std::uint32_t Rng::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// The largest draw, 4294967295, divided by 2^32 is still exact in a double and below 1, which
// keeps Int within its upper bound.
double Rng::Unit() { return Next() / 4294967296.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
// Int(2, 5) scales Unit to [0, 4) and truncates to 0..3, giving 2..5; the + 1 makes hi reachable.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Unit() * (hi - lo + 1)); }

std::uint64_t SeedOf(const std::string& text) {
  // FNV-1a over the lower-cased text, so names that differ only in letter case get the same seed.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : Lower(text)) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool Has(const std::string& lowerText, const char* word) { return lowerText.find(word) != std::string::npos; }

namespace {
double Hash2(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
  // floor, not a plain cast: -0.5 belongs to cell -1 with fraction 0.5, while truncation would
  // give cell 0 and a negative fraction.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double tx = Smooth(x - xi), ty = Smooth(y - yi);
  const double a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
  const double c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // Dividing by the summed weights keeps the result in [0, 1]: two octaves weigh 0.5 + 0.25 =
  // 0.75. At least one octave is needed, or this is 0 / 0.
  return sum / norm;
}

QPainterPath Chamfered(const QRectF& r, double cut) {
  QPainterPath path;
  path.moveTo(r.left() + cut, r.top());
  path.lineTo(r.right() - cut, r.top());
  path.lineTo(r.right(), r.top() + cut);
  path.lineTo(r.right(), r.bottom() - cut);
  path.lineTo(r.right() - cut, r.bottom());
  path.lineTo(r.left() + cut, r.bottom());
  path.lineTo(r.left(), r.bottom() - cut);
  path.lineTo(r.left(), r.top() + cut);
  path.closeSubpath();
  return path;
}

std::vector<std::string> NameParts(const std::string& file) {
  std::string base = file.substr(0, file.find_last_of('.'));
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Runs one step past the end to flush the last word; empty words are dropped, so "a__b.jpg"
  // gives "a" and "b".
  for (std::size_t i = 0; i <= base.size(); ++i)
    if (i == base.size() || base[i] == '_') {
      if (i > start) parts.push_back(base.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

namespace {
QFont GlowFont(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(bold);
  return font;
}
}  // namespace

int FittingPixelSize(const QRectF& box, const QString& text, int flags, int pixelSize, bool bold, int minSize) {
  QFont font = GlowFont(bold);
  // Shrink until the text fits the box.
  for (int size = std::max(6, pixelSize); size >= std::max(6, minSize); --size) {
    font.setPixelSize(size);
    const QRectF need = QFontMetricsF(font).boundingRect(box, flags, text);
    if (need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5) return size;
  }
  return 0;
}

bool GlowText(QPainter& p, const QRectF& box, const QString& text, int flags, QColor color, QColor glow, int pixelSize,
              bool bold, int minSize) {
  if (text.isEmpty()) return false;
  const int fitting = FittingPixelSize(box, text, flags, pixelSize, bold, minSize);
  // With minSize at 6 or less, text that fits at no size is still drawn at 6 pixels.
  if (fitting == 0 && minSize > 6) return false;
  QFont font = GlowFont(bold);
  font.setPixelSize(fitting > 0 ? fitting : 6);
  p.save();
  p.setFont(font);
  if (glow.alpha() > 0) {
    QColor g = glow;
    for (int radius = 3; radius >= 1; --radius) {
      // Wider rings are fainter: a glow alpha of 120 gives 30, 40 and 60 for radius 3, 2 and 1.
      g.setAlpha(glow.alpha() / (radius + 1));
      p.setPen(g);
      for (int dx = -radius; dx <= radius; dx += radius)
        for (int dy = -radius; dy <= radius; dy += radius)
          if (dx || dy) p.drawText(box.translated(dx, dy), flags, text);
    }
  }
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(box.translated(1, 1), flags, text);
  p.setPen(color);
  p.drawText(box, flags, text);
  p.restore();
  return true;
}

bool WriteJpeg(const QImage& source, const std::string& file, int quality, std::string* error) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;  // the byte order of a 32-bit Qt image
  // The defaults depend on in_color_space, so it is set before; they also reset the quality, so
  // that is set after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Closing flushes buffered bytes, so a failed write may first show here.
  return std::fclose(out) == 0;
}

}  // namespace art
