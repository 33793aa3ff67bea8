/*
 * Converts text between UTF-8 and Windows-1252 by way of Unicode code points, one character at a
 * time. Measuring and truncating walk the text with the same decoder as the conversion, so their
 * counts agree with the bytes it writes, even for broken input. The fixed-size records are built
 * on these conversions, while the ASCII test and the caption text work on raw bytes.
 */
#include "state/text_codec.h"

#include <algorithm>

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
  return b;
}

// Returns -1 when the code point has no Windows-1252 byte.
int CodePointToByte(char32_t cp) {
  // Code points 0x80 to 0x9F must go through the table: U+0081 is found at index 1 and gives 0x81,
  // but U+0080 is not in it and gives -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == cp) return 0x80 + i;
  return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For example, U+00E9 becomes 0xC3 0xA9: the top bits go in the lead byte, the low six in the
    // next.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 character at `i`; returns U+FFFD (and moves one byte) on a
// broken sequence.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length; 0 marks a byte that cannot start a character, such
  // as a stray continuation byte.
  int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is skipped, so a valid character right after it survives: 0xC3 followed
    // by "A" gives U+FFFD, then "A".
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // A character encoded in more bytes than it needs is refused: 0xC0 0x80 would otherwise decode
  // to zero.
  const bool overlong = (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return cp;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8, bool* lossy) {
  std::string out;
  out.reserve(utf8.size());
  bool lost = false;
  for (std::size_t i = 0; i < utf8.size();) {
    // U+FFFD has no byte in the code page either, so broken input takes the same '?' path.
    const int b = CodePointToByte(NextCodePoint(utf8, i));
    if (b < 0) {
      out += '?';
      lost = true;
    } else {
      out += static_cast<char>(b);
    }
  }
  // Written on success too, so the caller need not clear it first.
  if (lossy) *lossy = lost;
  return out;
}

std::size_t Cp1252Length(std::string_view utf8) {
  std::size_t n = 0;
  // Each decoded character becomes exactly one byte, '?' included, so counting characters counts
  // bytes.
  for (std::size_t i = 0; i < utf8.size(); ++n) NextCodePoint(utf8, i);
  return n;
}

std::string TruncateCp1252(std::string_view utf8, std::size_t maxBytes) {
  std::size_t i = 0;
  // The index moves by whole characters, so the cut never splits a valid sequence.
  for (std::size_t n = 0; n < maxBytes && i < utf8.size(); ++n) NextCodePoint(utf8, i);
  return std::string(utf8.substr(0, i));
}

ShortStringRecord EncodeShortString(std::string_view utf8) {
  ShortStringRecord record{};
  const std::string bytes = Utf8ToCp1252(utf8);
  // Bytes past 255 are dropped, which also keeps the count within the single length byte.
  const std::size_t n = std::min<std::size_t>(bytes.size(), kShortStringRecordSize - 1);
  record[0] = static_cast<std::uint8_t>(n);
  std::copy_n(bytes.begin(), n, record.begin() + 1);
  return record;
}

std::string DecodeShortString(std::span<const std::uint8_t, kShortStringRecordSize> record) {
  // A length byte is at most 255, so the view cannot run past the record.
  const std::size_t n = record[0];
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(record.data() + 1), n));
}

bool IsPlainAscii(std::string_view text) {
  // The high bit stays set once one byte has it; an empty text counts as plain.
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

std::string AsCaptionText(std::string_view text) {
  std::string caption;
  caption.reserve(text.size());
  for (char c : text) {
    caption += c;
    // Comparing bytes is enough in UTF-8, where the bytes of longer characters are all 0x80 or
    // above.
    if (c == '&') caption += '&';
  }
  return caption;
}
