#pragma once
// Texts are UTF-8 in memory and Windows-1252 in the game's files.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Every Windows-1252 byte maps to one character; the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so any byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// A character the code page cannot hold, or a broken UTF-8 sequence, becomes '?'.
// `lossy` (when given) is set when that happened.
std::string Utf8ToCp1252(std::string_view utf8, bool* lossy = nullptr);

// Whether every byte is below 0x80: the text is the same in UTF-8 and in
// Windows-1252, so the file readers and writers can copy it as it is.
bool IsPlainAscii(std::string_view text);

// The text written as a label caption that shows it as it stands: every "&"
// doubled (a caption shows "&&" as one "&" and hides a single one). For texts
// that hold what the player typed, such as a company's name.
std::string AsCaptionText(std::string_view text);

// Number of Windows-1252 bytes the text takes.
std::size_t Cp1252Length(std::string_view utf8);

// The text cut to at most `maxBytes` Windows-1252 bytes, returned as UTF-8.
std::string TruncateCp1252(std::string_view utf8, std::size_t maxBytes);

// The 256-byte text record of save games and general data: a length byte, then
// at most 255 Windows-1252 bytes; the rest of the record is zero.
inline constexpr std::size_t kShortStringRecordSize = 256;
using ShortStringRecord = std::array<std::uint8_t, kShortStringRecordSize>;

ShortStringRecord EncodeShortString(std::string_view utf8);
std::string DecodeShortString(std::span<const std::uint8_t, kShortStringRecordSize> record);
